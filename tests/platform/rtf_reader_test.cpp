// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF reader: one small fixture per feature, the damaged-input cases, and insertion at a
// cursor as one undoable edit.
#include <gtest/gtest.h>

#include "platform/richedit/rtf/rtfreader.h"
#include "platform/richedit/textformats.h"
#include "rtf_describe.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Feeds short RTF strings to ReadRtf and checks the text and formats of the document that results.
// TRead reads one string into a document of its own, and Check compares one run or block of it
// with a compact expectation, using the descriptions from rtf_describe.h. Most features are rows
// of one table; code pages, deep nesting, the range of Unicode numbers, refused input, insertion
// at a cursor and the end of a list have tests of their own. Pictures are encoded when the tests
// run and put into the RTF as hex digits or raw bytes.
QByteArray Hex(const QByteArray& bytes) { return bytes.toHex(); }

// The sides differ, so swapped width and height would show. The solid red gives the PNG rows a
// known centre pixel, ffff0000; the JPEG row checks only the sizes, as that format is lossy.
QByteArray ImageBytes(const char* format) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(QColor(255, 0, 0));
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return data;
}

// The constructor stores the outcome in ok and error instead of asserting, because gtest's fatal
// assertions cannot be used in a constructor. A test that depends on success checks ok itself.
struct TRead {
  QTextDocument doc;
  bool ok = false;
  QString error;
  explicit TRead(const QByteArray& rtf) {
    QTextCursor cursor(&doc);
    ok = ReadRtf(rtf, cursor, &error);
  }
  QString Text() const { return DocumentText(doc); }
  // The description of the run that holds `text`.
  QString Run(const QString& text) const {
    // The index found in the text serves directly as a document position, since DocumentText gives
    // each break one character. The first occurrence is taken, so an expectation should name text
    // that does not appear earlier.
    const int at = Text().indexOf(text);
    return at < 0 ? QStringLiteral("<no run '%1'>").arg(text) : DescribeCharAt(doc, at);
  }
  QString Block(int index) const {
    // One line stands for one block, so the index is the block number counted from 0; a number
    // past the end gives an empty description.
    const QStringList lines = DescribeDocument(doc).split(u'\n');
    return index < lines.size() ? lines[index] : QString();
  }
};

// Each expectation is "text:token,token,!absent": the run holding text must show every token
// and none marked with '!'. Block expectations name the block by number: "#2:center".
struct TCase {
  const char* name;
  QByteArray rtf;
  QString text;
  // May be empty: the row then checks only that the read succeeds and the whole text matches.
  QStringList expect;
};

void Check(const TRead& r, const QString& expectation) {
  const qsizetype colon = expectation.indexOf(u':', 1);
  const QString subject = expectation.left(colon);
  const QString description = subject.startsWith(u'#') ? r.Block(subject.mid(1).toInt()) : r.Run(subject);
  // Tokens are compared whole, after cutting at spaces, commas, braces and brackets. A font name
  // with a space therefore becomes two tokens, which is why Courier New is expected as
  // "Courier,New", and a picture's description yields img, its size and px3x2 separately.
  const QStringList parts = description.split(QRegularExpression(QStringLiteral("[ ,{}\\[\\]]")));
  for (const QString& token : expectation.mid(colon + 1).split(u',')) {
    if (token.startsWith(u'!'))
      EXPECT_FALSE(parts.contains(token.mid(1))) << expectation.toStdString() << " in " << description.toStdString();
    else
      EXPECT_TRUE(parts.contains(token)) << expectation.toStdString() << " in " << description.toStdString();
  }
}

QString U(const char16_t* s) { return QString::fromUtf16(s); }

TEST(RtfReader, FixturesPerFeature) {
  // Picture data in RTF is written as hex digits unless \bin introduces it. The binary row instead
  // gives the exact byte count after \bin and then the raw bytes, which may include braces and
  // zeros.
  const QByteArray png = Hex(ImageBytes("PNG"));
  const QByteArray jpeg = Hex(ImageBytes("JPEG"));
  const TCase cases[] = {
      {"plain text", "{\\rtf1 Hello}", "Hello", {}},
      {"groups restore state", "{\\rtf1 a{\\b b}c}", "abc", {"b:b", "c:!b"}},
      {"character effects",
       "{\\rtf1 {\\b B}{\\i I}{\\strike S}{\\super P}{\\sub Q}{\\caps C}{\\scaps M}{\\v H}{\\protect R}}",
       "BISPQCMHR",
       {"B:b,!i", "I:i,!b", "S:strike", "P:super", "Q:sub", "C:caps", "M:scaps", "H:hidden", "R:protected"}},
      {"underline kinds",
       "{\\rtf1 {\\ul a}{\\ulw b}{\\uldb c}{\\uld d}{\\uldash e}{\\uldashd f}{\\uldashdd g}{\\ulwave h}{\\ulth "
       "i}{\\ul\\ulnone j}{\\ul\\ul0 k}}",
       "abcdefghijk",
       {"a:ul1/1", "b:ul2/1", "c:ul3/1", "d:ul4/3", "e:ul5/2", "f:ul6/4", "g:ul7/5", "h:ul8/6", "i:ul9/1",
        "j:!ul1/1", "k:!ul1/1"}},
      {"plain resets characters only", "{\\rtf1\\pard\\qc\\b\\i x\\plain y}", "xy", {"x:b,i", "y:!b,!i", "#0:center"}},
      {"font table, size and default font",
       "{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss\\fprq2 Arial;}{\\f1\\fmodern Courier New;}}{\\fs40 Big}{\\f1 Mono}}",
       "BigMono",
       {"Big:Arial,20,pitch2", "Mono:Courier,New,!Arial"}},
      {"font table without groups", "{\\rtf1{\\fonttbl\\f0 Alpha;\\f1 Beta;}\\f1 x}", "x", {"x:Beta"}},
      {"colour table", "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}{\\cf1 R}{\\highlight2 H}{\\cb1 C}{\\cf0 A}}",
       "RHCA", {"R:fg#ff0000", "H:bg#0000ff", "C:bg#ff0000", "A:!fg#ff0000"}},
      {"windows-1252 escapes", "{\\rtf1\\ansi\\ansicpg1252 caf\\'e9 \\'80\\'93}", U(u"café €“"), {}},
      {"other ansi code page", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}", U(u"При"), {}},
      {"font character set", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Cyr;}}\\f1 \\'cf\\f0 \\'cf}",
       U(u"ПÏ"), {U(u"П:Cyr,charset204")}},
      {"double-byte code page", "{\\rtf1\\ansi\\ansicpg932 \\'93\\'fa\\'96\\'7b}", U(u"日本"), {}},
      {"mac and dos code pages", "{\\rtf1\\mac \\'8e{\\pc}}", U(u"é"), {}},
      {"dos code page", "{\\rtf1\\pc \\'82}", U(u"é"), {}},
      {"unicode with fallbacks", "{\\rtf1\\uc1 \\u8364?x{\\uc2 \\u26085\\'93\\'fa!}\\u-10179?\\u-8704?\\u-3?}",
       U(u"€x日!😀\uFFFD"), {}},
      {"lone surrogate", "{\\rtf1 a\\u-8704?b\\u-10179?c}", U(u"a\uFFFDb\uFFFDc"), {}},
      {"zero fallback count", "{\\rtf1\\uc0 \\u955 x}", U(u"λx"), {}},
      {"special characters",
       "{\\rtf1 a\\tab b\\line c\\~d\\-e\\_f\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\\\\\{\\}}",
       U(u"a\tb\u2028c\u00A0d\u00ADe\u2011f—–•‘’“”\\{}"), {}},
      {"paragraph formats",
       "{\\rtf1\\pard\\qc C\\par\\pard\\qr R\\par\\pard\\qj J\\par\\pard\\li720\\ri360\\fi-360\\sb120\\sa240 M\\par"
       "\\pard\\sl360\\slmult1 S\\par\\pard\\sl-300\\slmult0 F\\par\\pard\\qd D}",
       "C\nR\nJ\nM\nS\nF\nD",
       {"#0:center", "#1:right", "#2:justify", "#3:li720,ri360,fi-360,sb120,sa240", "#4:sl360/1,lh1/1500",
        "#5:sl-300/0,lh2/200", "#6:justify"}},
      {"paragraph formats last until pard",
       "{\\rtf1\\pard\\qc a\\par b\\par\\pard c}", "a\nb\nc", {"#0:center", "#1:center", "#2:left"}},
      {"tab stops", "{\\rtf1\\pard\\tx720\\tqr\\tx2880\\tqc\\tx4320\\tqdec\\tx5760\\tb6000 a}", "a",
       {"#0:tab0@720,tab1@2880,tab2@4320,tab3@5760,tab0@6000"}},
      {"pn bullets",
       "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{"
       "\\pntxtb\\'b7}}\\fi-360\\li720 one\\par{\\pntext\\f1\\'b7\\tab}two\\par\\pard three}",
       "one\ntwo\nthree",
       // The bullet's list adds no indentation: the paragraph keeps the file's left indent.
       {"#0:list-1/0''", "#0:li720", "#1:list-1/0''", "#2:!list-1/0''"}},
      {"pn numbering",
       "{\\rtf1\\pard{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}a\\par{\\pntext 2.\\tab}b\\par"
       "\\pard{\\*\\pn\\pnlvl2\\pnlcrm{\\pntxta )}}c}",
       "a\nb\nc",
       {"#0:list-4/1'1.'", "#1:list-4/1'2.'", "#2:list-7/2'i)'"}},
      {"list text of a list override",
       "{\\rtf1{\\listtext\\pard\\plain 1.\\tab}\\pard\\ls1\\ilvl0\\fi-360\\li720 a\\par{\\listtext\\pard\\plain "
       "2.\\tab}b\\par{\\listtext o\\tab}\\ls2\\ilvl1 c\\par\\pard d}",
       "a\nb\nc\nd",
       {"#0:list-4/1'1.'", "#1:list-4/1'2.'", "#2:list-2/0''", "#3:left"}},
      {"outline numbering restarts below a higher level",
       "{\\rtf1{\\listtext 1.\\tab}\\pard\\ls1 a\\par{\\listtext 1.1.\\tab}\\pard\\ls1\\ilvl1 b\\par"
       "{\\listtext 2.\\tab}\\pard\\ls1 c\\par{\\listtext 2.1.\\tab}\\pard\\ls1\\ilvl1 d}",
       "a\nb\nc\nd", {"#0:list-4/1'1.'", "#1:list-4/2'1.'", "#2:list-4/1'2.'", "#3:list-4/2'1.'"}},
      {"hyperlink field",
       "{\\rtf1 see {\\field{\\*\\fldinst{HYPERLINK \"http://example.com/a\"}}{\\fldrslt{\\ul link}}} end}",
       "see link end",
       {"link:href=http://example.com/a,ul1/1", "end:!href=http://example.com/a"}},
      {"hyperlink to a bookmark", "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \\\\l \"sec\" }{\\fldrslt x}}}", "x",
       {"x:href=#sec"}},
      {"other fields show their result", "{\\rtf1 p{\\field{\\*\\fldinst PAGE}{\\fldrslt 7}}}", "p7", {"7:!href="}},
      {"skipped destinations",
       "{\\rtf1{\\*\\unknown junk}{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}{\\header H}{\\footnote N}a{\\*"
       "\\bkmkstart x}b}",
       "ab", {}},
      {"unknown words ignored", "{\\rtf1 \\foo12 a\\bar b\\|\\:c}", "abc", {}},
      {"binary data is not parsed", "{\\rtf1 a{\\*\\x\\bin3 }{}}b}", "ab", {}},
      {"binary data longer than the stream", "{\\rtf1 a\\bin999999 xyz", "a", {}},
      {"unclosed groups keep their text", "{\\rtf1 {\\b bold", "bold", {"bold:b"}},
      {"stray closing braces", "{\\rtf1 a}}}}", "a", {}},
      {"text after the last brace", "{\\rtf1 a} trailing", "a", {}},
      {"huge numbers", "{\\rtf1\\fs99999999999999 a\\pard\\li-99999999999\\sl99999999999 b}", "ab",
       {"a:1638", "#0:li-31680,sl31680/0"}},
      {"png picture",
       "{\\rtf1 a{\\pict\\pngblip\\picw3\\pich2\\picwgoal600\\pichgoal400 " + png + "}b}", U(u"a\uFFFCb"),
       {U(u"\uFFFC:img,600x400,px3x2,pixffff0000")}},
      {"scaled jpeg picture",
       "{\\rtf1{\\pict\\jpegblip\\picscalex50\\picscaley200\\picwgoal600\\pichgoal400 " + jpeg + "}}", U(u"\uFFFC"),
       {U(u"\uFFFC:img,300x800,px3x2")}},
      {"binary picture", "{\\rtf1{\\pict\\pngblip\\bin" + QByteArray::number(ImageBytes("PNG").size()) + " " +
                             ImageBytes("PNG") + "}}",
       U(u"\uFFFC"), {U(u"\uFFFC:img,45x30,px3x2")}},
      {"metafile as placeholder", "{\\rtf1 a{\\pict\\wmetafile8\\picwgoal1440\\pichgoal720 0102}b}", U(u"a\uFFFCb"),
       {U(u"\uFFFC:placeholder,1440x720,48B")}},
      {"damaged png as placeholder", "{\\rtf1{\\pict\\pngblip 0102}}", U(u"\uFFFC"),
       {U(u"\uFFFC:placeholder,480x480,20B")}},
      {"shape picture preferred to its fallback",
       "{\\rtf1{\\*\\shppict{\\pict\\pngblip " + png + "}}{\\nonshppict{\\pict\\wmetafile8 00}}}", U(u"\uFFFC"),
       {U(u"\uFFFC:img,45x30,px3x2")}},
      {"object result shown", "{\\rtf1{\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 0102}{\\result R}}}", "R", {}},
      {"page break", "{\\rtf1 a\\page b}", "a\nb", {"#0:!pagebreak", "#1:pagebreak"}},
      {"tables flatten to tabbed lines",
       "{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl A\\cell B\\cell\\row\\pard after}", "A\tB\nafter", {}},
      {"unicode font table alternative", "{\\rtf1{\\upr{\\fonttbl{\\f0 Ansi;}}{\\*\\ud{\\fonttbl{\\f0 Uni;}}}}\\f0 x}",
       "x", {"x:Uni"}},
      {"effects without a Qt property",
       "{\\rtf1 {\\up4 u}{\\dn d}{\\outl\\shad o}{\\embo\\impr\\revised\\revauth2 e}\\pard\\keep\\keepn\\nowidctlpar"
       "\\hyphpar0\\rtlpar x}",
       "udoex", {"u:off40", "d:off-60", "o:fx600", "e:fx5800,rev2", "#0:pfx66,rtl"}},
      {"backslash before a line end is a paragraph", "{\\rtf1 a\\\nb}", "a\nb", {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TRead r(c.rtf);
    // A failed read ends the whole test here, naming the row through the trace; wrong text or
    // formats are only noted, and the remaining rows still run.
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.Text(), c.text);
    for (const QString& e : c.expect) Check(r, e);
  }
}

TEST(RtfReader, EveryCodePageDecodes) {
  struct TPage {
    int page;
    // Holds RTF escapes, not raw bytes. The last three rows need two escapes for their single
    // character, since those code pages use byte pairs.
    QByteArray bytes;
    char16_t expected;
  };
  // The same byte tells many of the pages apart: C1 is U+0411 in 1251, U+0391 in 1253 and U+0621
  // in 1256.
  const TPage pages[] = {
      {437, "\\'c1", 0x2534},   {850, "\\'c1", 0x2534},   {852, "\\'c1", 0x2534},   {855, "\\'c1", 0x2534},
      {857, "\\'c1", 0x2534},   {860, "\\'c1", 0x2534},   {861, "\\'c1", 0x2534},   {862, "\\'c1", 0x2534},
      {863, "\\'c1", 0x2534},   {864, "\\'c1", 0xFE80},   {865, "\\'c1", 0x2534},   {866, "\\'c1", 0x2534},
      {869, "\\'c1", 0x2534},   {874, "\\'c1", 0x0E21},   {932, "\\'c1", 0xFF81},   {1250, "\\'c1", 0x00C1},
      {1251, "\\'c1", 0x0411},  {1252, "\\'c1", 0x00C1},  {1253, "\\'c1", 0x0391},  {1254, "\\'c1", 0x00C1},
      {1255, "\\'c1", 0x05B1},  {1256, "\\'c1", 0x0621},  {1257, "\\'c1", 0x012E},  {1258, "\\'c1", 0x00C1},
      {10000, "\\'c1", 0x00A1}, {10006, "\\'c1", 0x039D}, {10007, "\\'c1", 0x0405}, {10029, "\\'c1", 0x0143},
      {10079, "\\'c1", 0x00A1}, {10081, "\\'c1", 0x00A1}, {10001, "\\'c1", 0xFF81},
      {936, "\\'c4\\'e3", 0x4F60}, {949, "\\'c7\\'d1", 0xD55C}, {950, "\\'a4\\'a4", 0x4E2D},
  };
  for (const TPage& p : pages) {
    SCOPED_TRACE(p.page);
    // The space only ends the number of \ansicpg and is not text. The letter A shows that plain
    // ASCII comes through beside the decoded character.
    TRead r("{\\rtf1\\ansi\\ansicpg" + QByteArray::number(p.page) + " A" + p.bytes + "}");
    EXPECT_EQ(r.Text(), QStringLiteral("A") + QChar(p.expected));
  }
}

TEST(RtfReader, DeepNestingKeepsItsTextWithTheDeepestKeptFormat) {
  // Deep enough that a reader calling itself once for each group would be likely to run out of
  // stack.
  const int depth = 100000;
  // Opens and closes the same number of groups, so whatever follows the result is back at the
  // outer level.
  auto nested = [](int n, const QByteArray& inner) { return QByteArray(n, '{') + inner + QByteArray(n, '}'); };
  const QByteArray rtf = "{\\rtf1 a" + nested(depth, "deep") + " tail}";
  TRead r(rtf);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.Text(), "adeep tail");
  // Past the cap the text takes the format of the deepest kept group; formatting set inside an
  // overflow group ends with it, and a destination there is skipped whole.
  TRead bold("{\\rtf1 {\\b " + nested(400, "x{\\i y}z{\\*\\unknown {j}unk}{\\fonttbl{\\f0 F;}}w") + "}n}");
  ASSERT_TRUE(bold.ok);
  // The unknown destination is skipped along with its inner group {j}, and so is the font table.
  // The "w" after them must still arrive, so skipping has to stop at the right brace even past the
  // cap.
  EXPECT_EQ(bold.Text(), "xyzwn");
  Check(bold, "x:b,!i");
  Check(bold, "y:b,i");
  Check(bold, "z:b,!i");
  // "n" comes after the bold group has closed. It is plain only if the braces of the groups past
  // the cap are counted, so that their ends do not restore formats of the kept groups too early.
  Check(bold, "n:!b");
  // Moderate nesting, as real files have, keeps its text.
  TRead moderate("{\\rtf1 " + nested(100, "x") + "}");
  EXPECT_EQ(moderate.Text(), "x");
}

TEST(RtfReader, UnicodeOutsideTheSixteenBitRangeIsNoCharacter) {
  // -32769 and 65536 lie just outside the accepted numbers, and the last two are the ends of a
  // 32-bit int. Each gives exactly one U+FFFD, and the "?" behind it is still dropped as the
  // fallback.
  for (const QByteArray n : {"-65536", "-32769", "65536", "2147483647", "-2147483648"}) {
    TRead r("{\\rtf1 a\\u" + n + "?b}");
    EXPECT_EQ(r.Text(), U(u"a\uFFFDb")) << n.constData();
  }
  // The outermost accepted numbers: -32768 plus 65536 is 8000 in hex, and 65535 is FFFF.
  TRead edge("{\\rtf1 \\u-32768?\\u65535?}");
  EXPECT_EQ(edge.Text(), U(u"\u8000\uFFFF"));
}

TEST(RtfReader, NotRtfIsRefusedAndChangesNothing) {
  QTextDocument doc;
  doc.setPlainText("keep");
  QTextCursor cursor(&doc);
  // With everything selected, a reader that removed the selection before checking the header would
  // lose "keep".
  cursor.select(QTextCursor::Document);
  QString error;
  // An RTF header further on does not count; the input has to start with it.
  EXPECT_FALSE(ReadRtf("plain text {\\rtf1 later}", cursor, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(doc.toPlainText(), "keep");
  EXPECT_FALSE(ReadRtf("", cursor));
  EXPECT_EQ(doc.toPlainText(), "keep");
}

TEST(RtfReader, InsertsAtTheCursorReplacingTheSelectionAsOneUndoStep) {
  QTextDocument doc;
  doc.setPlainText("abcdef");
  QTextBlockFormat original;
  // The margin marks the original paragraph, so that the check after the read can tell whose
  // format the tail has.
  original.setLeftMargin(TwipsToLayout(1440));
  QTextCursor(&doc).setBlockFormat(original);
  QTextCursor cursor(&doc);
  cursor.setPosition(2);
  // Selects "cd", which the read replaces; "ab" and "ef" stay on either side.
  cursor.setPosition(4, QTextCursor::KeepAnchor);
  ASSERT_TRUE(ReadRtf("{\\rtf1\\pard\\qc {\\b X}\\par\\pard\\qr Y}", cursor));
  EXPECT_EQ(doc.toPlainText(), "abX\nYef");
  // The paragraph ended inside the inserted text takes its format; the tail keeps the old one.
  EXPECT_EQ(doc.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // "Yef" ends with the document's own paragraph mark, so it keeps the margin of 1440 twips and
  // does not take its format from the inserted \qr.
  EXPECT_EQ(LayoutToTwips(doc.begin().next().blockFormat().leftMargin()), 1440);
  // X goes in at 2, the break at 3 and Y at 4, so the cursor ends at 5.
  EXPECT_EQ(cursor.position(), 5);  // after the inserted text
  // A single undo has to bring back the removed "cd" and take out both the text and the new
  // paragraph; edits not joined into one step would leave part of them behind.
  doc.undo();
  EXPECT_EQ(doc.toPlainText(), "abcdef");
  EXPECT_EQ(doc.blockCount(), 1);
}

TEST(RtfReader, FinalParagraphMarkDoesNotAddAListItem) {
  TRead r("{\\rtf1\\pard{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}a\\par}");
  // The closing \par leaves an empty second block behind the item, which is the break at the end
  // of this text.
  EXPECT_EQ(r.Text(), "a\n");
  EXPECT_NE(r.doc.begin().textList(), nullptr);
  // The empty block must stay outside the list, or a bullet without text would appear below the
  // item.
  EXPECT_EQ(r.doc.lastBlock().textList(), nullptr);
}

}  // namespace
