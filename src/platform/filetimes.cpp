// SPDX-License-Identifier: GPL-3.0-or-later
// File times through the file system's status record.
#include "platform/filetimes.h"

#include <QFileInfo>

std::optional<TFileTimes> ReadFileTimes(const QString& path) {
  QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) return std::nullopt;
  const QDateTime modified = info.lastModified();
  if (!modified.isValid()) return std::nullopt;
  const QDateTime born = info.birthTime();
  // Without a birth time both fields hold the same instant, so Created is a valid date in every
  // result returned.
  return TFileTimes{born.isValid() ? born.toLocalTime() : modified.toLocalTime(), modified.toLocalTime()};
}
