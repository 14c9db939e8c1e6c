// SPDX-License-Identifier: GPL-3.0-or-later
// Which view a file opens in, and which files are refused before being opened.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "richedit/fileclassify.h"
#include "support/temp_files.h"

namespace {

// Encodes text with the named codec. A QStringEncoder built without flags writes no byte order
// mark, so the cases below that need one put its bytes in front themselves, and the others really
// test text without a mark.
QByteArray Wide(QStringConverter::Encoding codec, const QString& text) {
  QStringEncoder encode(codec);
  return encode(text);
}

// Gives size bytes of 'a' with a single zero at index at, which must be below size. A negative at
// leaves the bytes without a zero.
QByteArray ZeroAt(int size, int at) {
  QByteArray b(size, 'a');
  if (at >= 0) b[at] = '\0';
  return b;
}

}  // namespace

TEST(Classify, ByFirstBytes) {
  struct Case {
    const char* name;
    QByteArray bytes;
    TViewType view;
  };
  // Literals with zero bytes inside pass their length, because a QByteArray made from a plain
  // literal ends at the first zero. The pair 8191 and 8192 fixes the limit: a zero counts only
  // within the first 8192 bytes. In the unpaired surrogate case the bytes 00 DC read as the
  // little-endian unit 0xDC00, a low surrogate with no high one before it.
  const Case cases[] = {
      {"empty file", {}, vtPlainText},
      {"plain text", "hello\r\nworld\n", vtPlainText},
      {"rtf with zero bytes after it", QByteArray("{\\rtf1 x\0\0\0", 11), vtRichText},
      {"rtf prefix cut short is binary", QByteArray("{\\rt\0", 5), vtFileDump},
      {"RTF in capitals is not rtf", "{\\RTF1}", vtPlainText},
      {"zero at offset 0", ZeroAt(10, 0), vtFileDump},
      {"zero at offset 8191", ZeroAt(9000, 8191), vtFileDump},
      {"first zero at offset 8192", ZeroAt(9000, 8192), vtPlainText},
      {"short file judged on its bytes", ZeroAt(5, 4), vtFileDump},
      // Text in UTF-16 and UTF-32 has zero bytes of its own.
      {"utf-16 le with mark", "\xFF\xFE" + Wide(QStringConverter::Utf16LE, "text\r\n"), vtPlainText},
      {"utf-16 be with mark", "\xFE\xFF" + Wide(QStringConverter::Utf16BE, "text\r\n"), vtPlainText},
      {"utf-16 le without a mark", Wide(QStringConverter::Utf16LE, QString::fromUtf8("Grüße, 世界\n")), vtPlainText},
      {"utf-16 be without a mark", Wide(QStringConverter::Utf16BE, "some text\n"), vtPlainText},
      {"utf-32 le with mark", QByteArray("\xFF\xFE\0\0", 4) + Wide(QStringConverter::Utf32LE, "text"), vtPlainText},
      {"utf-32 be with mark", QByteArray("\0\0\xFE\xFF", 4) + Wide(QStringConverter::Utf32BE, "text"), vtPlainText},
      {"rtf in utf-16 is plain text", "\xFF\xFE" + Wide(QStringConverter::Utf16LE, "{\\rtf1 }"), vtPlainText},
      // Binaries that look a little like it stay dumps.
      {"utf-16 mark before binary", QByteArray("\xFF\xFE\x01\0\0\0\x02\0\0\0\x03\0", 12), vtFileDump},
      {"every second byte zero but controls", QByteArray("\x01\0\x02\0\x03\0\x04\0\x05\0", 10), vtFileDump},
      {"zeros on both sides", QByteArray("a\0b\0\0c\0d", 8), vtFileDump},
      {"unpaired surrogate", Wide(QStringConverter::Utf16LE, "text") + QByteArray("\x00\xDC\x61\0", 4), vtFileDump},
      {"one unit", QByteArray("a\0", 2), vtFileDump},
  };
  QTemporaryDir dir;
  int n = 0;
  for (const Case& c : cases) {
    // Each case is judged twice, from memory and then from a file holding the same bytes, so the
    // two entry points cannot drift apart.
    EXPECT_EQ(ClassifyBytes(c.bytes), c.view) << c.name;
    // The counter gives every case a file of its own.
    const QString path = dir.filePath(QString::number(n++));
    WriteFileBytes(path, c.bytes);
    EXPECT_TRUE(IsRegularFile(path)) << c.name;
    EXPECT_EQ(ClassifyFile(path), c.view) << c.name << " (from its file)";
  }
}

TEST(Classify, OnlyRegularFilesAreOpened) {
  QTemporaryDir dir;
  const QString file = dir.filePath("x.txt");
  WriteFileBytes(file, "x");
  const QString link = dir.filePath("link.txt");
  ASSERT_TRUE(QFile::link(file, link));
  const QString fifo = dir.filePath("fifo");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString socketName = dir.filePath("sock");
  // The socket stays open until the end of the test, but it is the bind below that puts its name
  // into the folder.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const QByteArray encoded = QFile::encodeName(socketName);
  // sun_path is a small fixed array, so a long temporary folder name must stop the test before the
  // copy. The strict comparison also leaves room for the closing zero that addr{} has already put
  // there.
  ASSERT_LT(size_t(encoded.size()), sizeof addr.sun_path);
  std::memcpy(addr.sun_path, encoded.constData(), size_t(encoded.size()));
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);

  EXPECT_TRUE(IsRegularFile(file));
  EXPECT_TRUE(IsRegularFile(link)) << "a link to a regular file";
  EXPECT_FALSE(IsRegularFile(dir.path())) << "folder";
  EXPECT_FALSE(IsRegularFile(fifo)) << "FIFO";
  // Reading this device never reaches an end.
  EXPECT_FALSE(IsRegularFile("/dev/zero")) << "device";
  EXPECT_FALSE(IsRegularFile(socketName)) << "socket";
  EXPECT_FALSE(IsRegularFile(dir.filePath("missing"))) << "missing file";
  EXPECT_FALSE(IsRegularFile({})) << "empty name";
  // Classifying a FIFO must not block on it.
  EXPECT_EQ(ClassifyFile(fifo), vtPlainText);
  ::close(fd);
}
