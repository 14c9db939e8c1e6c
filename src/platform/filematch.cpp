// SPDX-License-Identifier: GPL-3.0-or-later
// Listing the files a path or a wildcard pattern names.
#include "platform/filematch.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Turns a path into the files it names by cutting it after the last slash: the front part picks
// the folder, the rest is tested for wildcards and becomes the name filter. Without a slash the
// index is -1, so adding 1 makes the whole path the name.
int LastSlash(const QString& path) { return int(path.lastIndexOf(QLatin1Char('/'))); }

}  // namespace

bool HasWildcards(const QString& path) {
  const QString name = path.mid(LastSlash(path) + 1);
  return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')) || name.contains(QLatin1Char('['));
}

QStringList MatchingFiles(const QString& path) {
  if (path.isEmpty()) return {};
  if (!HasWildcards(path)) {
    const QFileInfo info(path);
    return info.isFile() ? QStringList{path} : QStringList{};
  }
  const int slash = LastSlash(path);
  const QString folderPart = path.left(slash + 1);  // up to and including the last "/"
  const QString pattern = path.mid(slash + 1);
  QDir dir(folderPart.isEmpty() ? QStringLiteral(".") : folderPart);
  dir.setNameFilters({pattern});
  dir.setFilter(QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
  dir.setSorting(QDir::Name);
  QStringList files;
  // The folder part goes back as the caller wrote it: "*.txt" gives "a.txt", not "./a.txt".
  for (const QString& name : dir.entryList()) files << folderPart + name;
  return files;
}
