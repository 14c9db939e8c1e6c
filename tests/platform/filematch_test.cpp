// SPDX-License-Identifier: GPL-3.0-or-later
// The files a favorite names: a file itself, or the files a pattern in its last part matches.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/filematch.h"
#include "support/temp_files.h"

TEST(MatchingFiles, PatternsTakeFilesOfTheirFolderOnly) {
  QTemporaryDir dir;
  const QString d = dir.path() + "/";
  for (const char* name : {"b.txt", "a.txt", "README", ".hidden", "C.TXT", "notes.txt.bak"})
    WriteFileBytes(d + name, "x");
  QFile::setPermissions(d + "README", QFile::ReadOwner);  // read-only files count too
  QDir().mkpath(d + "folder.txt");
  WriteFileBytes(d + "folder.txt/inner.txt", "x");

  const struct { QString Path; QStringList Expected; } cases[] = {
    {d + "*", {d + ".hidden", d + "C.TXT", d + "README", d + "a.txt", d + "b.txt", d + "notes.txt.bak"}},
    {d + "*.txt", {d + "a.txt", d + "b.txt"}},  // letters match in their own case; no folders
    {d + "?.txt", {d + "a.txt", d + "b.txt"}},
    {d + "*.none", {}},
    {d + "a.txt", {d + "a.txt"}},
    {d + "missing.txt", {}},
    {d + "folder.txt", {}},
    {d + "gone/*", {}},
    {QString(), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchingFiles(c.Path), c.Expected) << c.Path.toStdString();
}

TEST(MatchingFiles, WildcardsCountOnlyInTheLastPart) {
  EXPECT_TRUE(HasWildcards("/a/b/*"));
  EXPECT_TRUE(HasWildcards("/a/b/x?.txt"));
  EXPECT_TRUE(HasWildcards("/a/[ab].txt"));
  EXPECT_FALSE(HasWildcards("/a*/b.txt"));
  EXPECT_FALSE(HasWildcards("/a/b.txt"));
}
