// SPDX-License-Identifier: GPL-3.0-or-later
// The dump text byte for byte, and the caret-to-offset mapping.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

#include "documents/filedump.h"

namespace {

// 111 bytes, like the data lines: 11 for the label, a blank, 64 for the hex block, a blank, 32 for
// the characters and 2 for CR LF.
const QByteArray Heading =
    "Offset----- Hexadecimal-----------------------------------------------------"
    " ASCII---------------------------\r\n";

// One data line from its parts, padded as the format pads a short last line.
QByteArray Line(const QByteArray& label, const QByteArray& hex, const QByteArray& shown) {
  // leftJustified pads but does not cut, so a part that is too long makes the expected line longer
  // than 111 bytes instead of hiding the mistake.
  return label + ' ' + hex.leftJustified(64, ' ') + ' ' + shown.leftJustified(32, ' ') + "\r\n";
}

// Splitting at LF leaves CR on the lines, and the LF is put back so that sizes count whole lines.
// Text ending in LF yields an empty last element, which is dropped. Without that ending, pop_back
// would drop real text, hence the check before it.
QList<QByteArray> Lines(const QByteArray& text) {
  QList<QByteArray> lines = text.split('\n');
  EXPECT_TRUE(lines.back().isEmpty()) << "text must end with CR LF";
  lines.pop_back();
  for (auto& l : lines) l += '\n';
  return lines;
}

}  // namespace

// No bytes means no data line at all, not a blank one labelled with offset 0.
TEST(FileDump, HeadingIsTheWholeDumpOfAnEmptyFile) {
  EXPECT_EQ(Heading.size(), 111);
  EXPECT_EQ(BuildFileDump({}), Heading);
  EXPECT_EQ(DumpTextSize(0), 111u);
}

TEST(FileDump, ShortFullAndSpilledLines) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QByteArray expected;
  };
  // 26 small letters and 5 capitals: one byte short of a full line. With 'F' the line is exactly
  // full, and one more byte must open a second line at offset 0x20.
  const QByteArray b31 = QByteArray("abcdefghijklmnopqrstuvwxyzABCDE");
  const QByteArray b32 = b31 + 'F';
  // The last sample holds a zero byte, so its length of 23 is given; otherwise the array would end
  // there. Its 46 hex digits need 18 blanks to reach 64, and its 23 characters need 9 to reach 32.
  const Case cases[] = {
      {"one byte", "A", Heading + Line("[0000:0000]", "41", "A")},
      {"31 bytes", b31, Heading + Line("[0000:0000]", b31.toHex(), b31)},
      {"32 bytes fill one line", b32, Heading + Line("[0000:0000]", b32.toHex(), b32)},
      {"33 bytes spill one byte", b32 + '~',
       Heading + Line("[0000:0000]", b32.toHex(), b32) + Line("[0000:0020]", "7e", "_")},
      {"the documented example", QByteArray("Hello, world!\x0d\x0a{|}~\x00\x7f\x80\xff", 23),
       Heading + "[0000:0000] 48656c6c6f2c20776f726c64210d0a7b7c7d7e007f80ff" +
           QByteArray(18, ' ') + " Hello, world!__________" + QByteArray(9, ' ') + "\r\n"},
  };
  for (const Case& c : cases) {
    const QByteArray text = BuildFileDump(c.bytes);
    EXPECT_EQ(text, c.expected) << c.name;
    // The size computed beforehand must match the text built: 33 bytes take the heading and two
    // lines, 3 * 111 = 333.
    EXPECT_EQ(uint64_t(text.size()), DumpTextSize(uint64_t(c.bytes.size()))) << c.name;
    for (const QByteArray& l : Lines(text)) EXPECT_EQ(l.size(), 111) << c.name << ": " << l.constData();
  }
}

TEST(FileDump, EveryByteValue) {
  QByteArray bytes;
  for (int b = 0; b < 256; ++b) bytes += char(b);
  const QList<QByteArray> lines = Lines(BuildFileDump(bytes));
  // 256 bytes at 32 a line make 8 data lines below the heading, so data line k is at index k + 1.
  ASSERT_EQ(lines.size(), 9);
  const QByteArray shown[8] = {
      QByteArray(32, '_'),
      " !\"#$%&'()*+,-./0123456789:;<=>?",
      "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_",
      "`abcdefghijklmnopqrstuvwxyz_____",  // { | } ~ and 127 are not shown
      QByteArray(32, '_'), QByteArray(32, '_'), QByteArray(32, '_'), QByteArray(32, '_'),
  };
  for (int k = 0; k < 8; ++k) {
    // The offset is padded to two hex digits: k = 0 gives "00", k = 1 gives "20" and k = 7 gives
    // "e0".
    const QByteArray label = "[0000:00" + QByteArray::number(k * 32, 16).rightJustified(2, '0') + "]";
    EXPECT_EQ(lines[k + 1], Line(label, bytes.mid(k * 32, 32).toHex(), shown[k])) << "line " << k + 1;
  }
}

TEST(FileDump, OffsetLabelsCrossSixteenBits) {
  // 65536 bytes fill 2048 lines, and the other 33 take one full line and one of a single byte.
  // Index 2048 is the last line below 64 K, at 2047 * 32 = 0xffe0; the next label carries into its
  // upper half.
  QByteArray bytes(65536 + 33, 'x');
  const QList<QByteArray> lines = Lines(BuildFileDump(bytes));
  ASSERT_EQ(lines.size(), 1 + 2048 + 2);
  EXPECT_TRUE(lines[2048].startsWith("[0000:ffe0] ")) << lines[2048].constData();
  EXPECT_TRUE(lines[2049].startsWith("[0001:0000] ")) << lines[2049].constData();
  EXPECT_TRUE(lines[2050].startsWith("[0001:0020] 78 ")) << lines[2050].constData();
}

TEST(FileDump, WriteLinesLabelsFromTheGivenOffset) {
  // A block far into a file: the label carries the block's offset, line by line.
  const unsigned char data[40] = {0};
  // Room for exactly two lines and no terminating zero, so the text is compared by length. The 40
  // bytes split into 32 and 8, and the short second line still takes its full width, which the
  // returned end pointer shows.
  char out[2 * DumpLineSize];
  char* end = WriteDumpLines(out, data, 40, 0x12345678u);
  ASSERT_EQ(end - out, 2 * DumpLineSize);
  EXPECT_EQ(QByteArray(out, 12), "[1234:5678] ");
  EXPECT_EQ(QByteArray(out + DumpLineSize, 12), "[1234:5698] ");
}

TEST(FileDump, CaretToOffset) {
  struct Case {
    int64_t line, column, fileSize, offset;
    const char* what;
  };
  const Case cases[] = {
      {0, 20, 1000, -1, "heading line"},
      {1, 0, 1000, -1, "offset label"},
      {1, 11, 1000, -1, "blank after the label"},
      {1, 12, 1000, 0, "first digit of byte 0"},
      {1, 13, 1000, 0, "second digit of byte 0"},
      {1, 14, 1000, 1, "first digit of byte 1"},
      {1, 75, 1000, 31, "last hex column"},
      {1, 76, 1000, -1, "blank between the blocks"},
      {1, 77, 1000, 0, "first character"},
      {1, 108, 1000, 31, "last character"},
      {1, 109, 1000, -1, "past the line"},
      {2, 12, 1000, 32, "second line"},
      {32, 84, 1000, 999, "last byte of the file"},
      {32, 27, 1000, 999, "its second hex digit"},
      {32, 85, 1000, -1, "character column past the end"},
      {32, 12 + 16, 1000, -1, "hex column past the end"},
      {1, 12, 0, -1, "empty file"},
      {200000000, 77, int64_t(1) << 33, int64_t(199999999) * 32, "offsets beyond 32 bits"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DumpOffsetAt(c.line, c.column, c.fileSize), c.offset) << c.what;
}
