// SPDX-License-Identifier: GPL-3.0-or-later
// A file's creation and last-write times, as document properties and page headers show them.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

struct TFileTimes {
  QDateTime Created;   // local time; the last write where the file system keeps no birth time
  QDateTime Modified;  // local time
};

// None when the file cannot be read (missing, no access).
std::optional<TFileTimes> ReadFileTimes(const QString& path);
