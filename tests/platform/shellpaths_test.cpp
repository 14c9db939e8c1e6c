// SPDX-License-Identifier: GPL-3.0-or-later
// File identity: different spellings of one file give one long path.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/shellpaths.h"
#include "support/temp_files.h"

// Checks that LongPathName brings dotted, linked and relative spellings of a file to one string,
// and that it still answers for a path that does not exist. Each test works in its own temporary
// directory.
TEST(LongPathName, SpellingsOfOneFileAgree) {
  QTemporaryDir dir;
  const QString real = dir.path() + "/sub/x.txt";
  WriteFileBytes(real, "x");
  QFile::link(real, dir.path() + "/link.txt");
  const QString canonical = LongPathName(real);
  EXPECT_EQ(LongPathName(dir.path() + "/sub/../sub/./x.txt"), canonical);
  EXPECT_EQ(LongPathName(dir.path() + "/link.txt"), canonical);
  const QString old = QDir::currentPath();
  QDir::setCurrent(dir.path() + "/sub");
  EXPECT_EQ(LongPathName("x.txt"), canonical);
  EXPECT_EQ(LongPathName("./x.txt"), canonical);
  // The current directory belongs to the whole process, so later tests would otherwise inherit
  // this one.
  QDir::setCurrent(old);
}

TEST(LongPathName, MissingFilesAndCase) {
  QTemporaryDir dir;
  WriteFileBytes(dir.path() + "/a.txt", "a");
  EXPECT_EQ(LongPathName(dir.path() + "/none/../b.txt"), QDir(dir.path()).canonicalPath() + "/b.txt");
  EXPECT_EQ(LongPathName(""), "");
  EXPECT_FALSE(SameFileName(dir.path() + "/a.txt", dir.path() + "/A.txt"));
}
