// SPDX-License-Identifier: GPL-3.0-or-later
// The version block: the fields of a real executable (this test program carries a block of its
// own), the numeric packing, and files that have no block or a damaged one.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstring>

#include "platform/exeversion.h"
#include "support/temp_files.h"

QOR_VERSION_BLOCK(
    QOR_VERSION_FIELD("CompanyName", "  Test Company ")
    QOR_VERSION_FIELD("ProductName", "Test Product")
    QOR_VERSION_FIELD("FileVersion", "3.0.0.10")
    QOR_VERSION_FIELD("Comments", "")
    QOR_VERSION_FIELD("Short", "3.0")
    QOR_VERSION_FIELD("Mixed", "0x10,010,7.300")
    QOR_VERSION_FIELD("Stops", "1.x.3")
    QOR_VERSION_FIELD("Trailing", "4.5 beta")
    QOR_VERSION_FIELD("Word", "beta"));

namespace {

QString Self() { return TExeVersion50::ProgramFile(); }

TEST(ExeVersionTest, ReadsTheFieldsOfTheRunningProgram) {
  TExeVersion50 v;
  EXPECT_EQ(v.GetCompanyName(), QStringLiteral("Test Company"));
  EXPECT_EQ(v.GetProductName(), QStringLiteral("Test Product"));
  EXPECT_EQ(v.GetFileVersion(), QStringLiteral("3.0.0.10"));
  EXPECT_EQ(v.GetMajorVersion(), QStringLiteral("3"));
  EXPECT_EQ(v.GetMinorVersion(), QStringLiteral("0"));
  EXPECT_EQ(v.GetRelease(), QStringLiteral("0"));
  EXPECT_EQ(v.GetBuild(), QStringLiteral("10"));
  EXPECT_EQ(v.GetComments(), QString());
  EXPECT_EQ(v.GetLegalCopyright(), QString());  // not in the block
}

TEST(ExeVersionTest, PacksUpToFourNumbersIntoBytes) {
  const struct {
    const char* Field;
    uint32_t Packed;
  } cases[] = {
    {"FileVersion", 0x0300000Au},
    {"Short", 0x03000000u},     // missing parts are zero
    {"Mixed", 0x1008072Cu},     // hexadecimal, octal, "," as separator, low eight bits of 300
    {"Stops", 0x01000000u},     // reading stops at the first part that is not a number
    {"Trailing", 0x04050000u},
    {"Word", 0u},
    {"Comments", 0u},
  };
  for (const auto& c : cases) {
    uint32_t packed = 0xFFFFFFFFu;
    char buffer[64];
    const int length = TExeVersion50::GetFileVersionField(Self(), c.Field, &packed, sizeof buffer, buffer);
    EXPECT_EQ(length, int(std::strlen(buffer))) << c.Field;
    EXPECT_EQ(packed, c.Packed) << c.Field;
  }
}

TEST(ExeVersionTest, TextIsCutToTheBufferAndTheFullLengthReturned) {
  char buffer[8];
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(TExeVersion50::GetFileVersionField(Self(), "ProductName", nullptr, 5, buffer), 12);
  EXPECT_STREQ(buffer, "Test");
  EXPECT_EQ(buffer[5], 'x');  // nothing written past the given length
  EXPECT_EQ(TExeVersion50::GetFileVersionField(Self(), "ProductName", nullptr, 1, buffer), 12);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(TExeVersion50::GetFileVersionField(Self(), "ProductName", nullptr, 0, nullptr), 12);
}

TEST(ExeVersionTest, MissingFieldOrFileGivesNothing) {
  QTemporaryDir dir;
  WriteFileBytes(dir.filePath("text"), "just some text\n");
  WriteFileBytes(dir.filePath("empty"), "");
  const QString files[] = {dir.filePath("text"), dir.filePath("empty"), dir.filePath("missing"), dir.path(),
                           QStringLiteral("/bin/sh")};
  for (const QString& f : files) {
    uint32_t packed = 7;
    char buffer[16] = "stale";
    EXPECT_EQ(TExeVersion50::GetFileVersionField(f, "FileVersion", &packed, sizeof buffer, buffer), 0) << f.toStdString();
    EXPECT_EQ(packed, 0u);
    EXPECT_STREQ(buffer, "");
    TExeVersion50 v(f);
    EXPECT_EQ(v.GetCompanyName(), QString());
    EXPECT_EQ(v.GetFileVersion(), QString());
    EXPECT_EQ(v.GetBuild(), QString());
  }
  EXPECT_EQ(TExeVersion50::GetFileVersionField(Self(), "NoSuchField", nullptr, 0, nullptr), 0);
  EXPECT_EQ(TExeVersion50::GetFileVersionField(Self(), "", nullptr, 0, nullptr), 0);
}

// A small ELF file of either class and byte order: a null section, the section-name table and
// one section with the given name and contents.
struct TElfImage {
  bool Is64 = true, Big = false;
  QByteArray SectionName = QOR_VERSION_SECTION;
  QByteArray Contents;

  QByteArray Bytes() const {
    QByteArray out;
    auto put = [this, &out](quint64 v, int width) {
      for (int i = 0; i < width; ++i) {
        const int shift = 8 * (Big ? width - 1 - i : i);
        out.append(char((v >> shift) & 0xFF));
      }
    };
    const int headerSize = Is64 ? 64 : 52, entrySize = Is64 ? 64 : 40, word = Is64 ? 8 : 4;
    const QByteArray names = QByteArray("\0.shstrtab\0", 11) + SectionName + '\0';
    const quint64 namesAt = quint64(headerSize), contentsAt = namesAt + quint64(names.size());
    const quint64 tableAt = contentsAt + quint64(Contents.size());
    out.append("\x7F" "ELF", 4);
    out.append(char(Is64 ? 2 : 1)).append(char(Big ? 2 : 1)).append(char(1));
    out.append(QByteArray(9, '\0'));
    put(2, 2);            // executable
    put(62, 2);           // machine
    put(1, 4);            // version
    put(0, word);         // entry
    put(0, word);         // program headers
    put(tableAt, word);   // section headers
    put(0, 4);            // flags
    put(quint64(headerSize), 2);
    put(0, 2);
    put(0, 2);
    put(quint64(entrySize), 2);
    put(3, 2);            // sections
    put(1, 2);            // the name table's index
    out.append(names).append(Contents);
    auto section = [&](quint64 name, quint64 type, quint64 at, quint64 size) {
      put(name, 4);
      put(type, 4);
      put(0, word);  // flags
      put(0, word);  // address
      put(at, word);
      put(size, word);
      put(0, 4);
      put(0, 4);
      put(1, word);
      put(0, word);
    };
    section(0, 0, 0, 0);
    section(1, 3, namesAt, quint64(names.size()));
    section(11, 1, contentsAt, quint64(Contents.size()));
    return out;
  }
};

const QByteArray kBlock = QByteArray(QOR_VERSION_MAGIC "\0" QOR_VERSION_FIELD("FileVersion", "3.0.0.10") "\0",
                                     sizeof(QOR_VERSION_MAGIC "\0" QOR_VERSION_FIELD("FileVersion", "3.0.0.10")));

int FieldLength(const QString& dir, const QByteArray& bytes, uint32_t* packed = nullptr) {
  const QString path = dir + QStringLiteral("/image");
  WriteFileBytes(path, bytes);
  char buffer[32];
  return TExeVersion50::GetFileVersionField(path, "FileVersion", packed, sizeof buffer, buffer);
}

TEST(ExeVersionTest, FindsTheBlockInEitherClassAndByteOrder) {
  QTemporaryDir dir;
  for (bool is64 : {false, true})
    for (bool big : {false, true}) {
      uint32_t packed = 0;
      EXPECT_EQ(FieldLength(dir.path(), TElfImage{is64, big, QOR_VERSION_SECTION, kBlock}.Bytes(), &packed), 8)
          << is64 << big;
      EXPECT_EQ(packed, 0x0300000Au);
    }
}

// Every cut of a good file and every damaged header field is read as "no block", never past the
// data that is there (the sanitizers watch the reads).
TEST(ExeVersionTest, DamagedFilesGiveNoBlock) {
  QTemporaryDir dir;
  for (bool is64 : {false, true}) {
    const QByteArray good = TElfImage{is64, false, QOR_VERSION_SECTION, kBlock}.Bytes();
    for (int cut = 0; cut < good.size(); ++cut)
      EXPECT_EQ(FieldLength(dir.path(), good.left(cut)), 0) << "cut at " << cut;
    // Each header and section-table byte set to 0xFF in turn.
    for (int at = 0; at < good.size(); ++at) {
      QByteArray bad = good;
      bad[at] = char(0xFF);
      FieldLength(dir.path(), bad);
    }
  }
  const struct {
    const char* Name;
    QByteArray Contents;
  } blocks[] = {
    {"no magic", QByteArray("FileVersion\0" "3.0\0\0", 17)},
    {"magic alone", QByteArray(QOR_VERSION_MAGIC)},
    {"name without end", QByteArray(QOR_VERSION_MAGIC "\0FileVers", sizeof(QOR_VERSION_MAGIC) + 9)},
    {"value without end", QByteArray(QOR_VERSION_MAGIC "\0FileVersion\0" "3.0", sizeof(QOR_VERSION_MAGIC) + 15)},
  };
  for (const auto& b : blocks)
    EXPECT_EQ(FieldLength(dir.path(), TElfImage{true, false, QOR_VERSION_SECTION, b.Contents}.Bytes()), 0) << b.Name;
  EXPECT_EQ(FieldLength(dir.path(), TElfImage{true, false, ".other", kBlock}.Bytes()), 0);
}

}  // namespace
