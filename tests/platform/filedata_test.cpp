// SPDX-License-Identifier: GPL-3.0-or-later
// One directory entry of a file as a value.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/filedata.h"
#include "support/temp_files.h"

namespace {

TEST(FileDataTest, ReadsTheEntryOfAFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral(".notes.txt"));
  WriteFileBytes(path, "12345");
  const TW95FileData data(path);
  EXPECT_EQ(data.FileName(), QStringLiteral(".notes.txt"));
  EXPECT_EQ(data.ShortFileName(), QString()) << "no short names here";
  // The size is the five bytes written above, and the leading dot in the name is what makes the
  // file count as hidden.
  EXPECT_EQ(data.FileBytes(), 5u);
  EXPECT_TRUE(data.IsHiddenSet());
  EXPECT_FALSE(data.IsDirectorySet());
  EXPECT_FALSE(data.IsCompressedSet());
  EXPECT_FALSE(data.IsOfflineSet());
  EXPECT_EQ(data.LastWriteTime(), QFileInfo(path).lastModified());
  EXPECT_EQ(data.LastWriteTime().timeSpec(), Qt::LocalTime);
  // Rebuilding a value from the raw entry of the first must lose nothing that the comparison looks
  // at.
  EXPECT_EQ(data, TW95FileData(data.Data()));

  // Leaving the owner read access alone takes away every write permission, which must show as
  // read-only in a value built afterwards.
  QFile::setPermissions(path, QFile::ReadOwner);
  EXPECT_TRUE(TW95FileData(path).IsReadonlySet());
  EXPECT_TRUE(TW95FileData(dir.path()).IsDirectorySet());
  // Same size but another name, so equal lengths alone must not make two entries equal.
  WriteFileBytes(dir.filePath(QStringLiteral("other")), "12345");
  EXPECT_FALSE(data == TW95FileData(dir.filePath(QStringLiteral("other"))));
}

TEST(FileDataTest, SizeJoinsBothHalves) {
  TFindData entry;
  // The high half counts in units of 2^32: 1 and 0 give 4294967296, and a full low half adds
  // 4294967295 to make 8589934591.
  entry.SizeHigh = 1;
  entry.SizeLow = 0;
  EXPECT_EQ(TW95FileData(entry).FileBytes(), 4294967296u);
  entry.SizeLow = 0xFFFFFFFFu;
  EXPECT_EQ(TW95FileData(entry).FileBytes(), 8589934591u);
}

TEST(FileDataTest, AMissingNameRaisesItsMessage) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("gone.txt"));
  try {
    TW95FileData data(path);
    ADD_FAILURE() << "no error";
  } catch (const EFileDataError& e) {
    EXPECT_EQ(e.Message, QStringLiteral("FindFirstFile(\"") + path + QStringLiteral("\") failed."));
  }
  EXPECT_THROW(TW95FileData{QString()}, EFileDataError);
}

}  // namespace
