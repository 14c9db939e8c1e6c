// SPDX-License-Identifier: GPL-3.0-or-later
// File identity.
#include "platform/shellpaths.h"

#include <QDir>
#include <QFileInfo>

// Reduces a file name to one spelling, canonical when the file exists and lexically cleaned
// otherwise, so that two names compare as plain strings.
QString LongPathName(const QString& fileName) {
  if (fileName.isEmpty()) return fileName;
  const QFileInfo info(fileName);
  const QString canonical = info.canonicalFilePath();
  if (!canonical.isEmpty()) return canonical;
  return QDir::cleanPath(info.absoluteFilePath());
}

bool SameFileName(const QString& a, const QString& b) { return LongPathName(a) == LongPathName(b); }
