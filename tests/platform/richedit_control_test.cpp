// SPDX-License-Identifier: GPL-3.0-or-later
// The rich edit control itself: streams, notifications, the text limit, formats, range
// formatting and the plain-text layout.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cstring>
#include <ostream>

#include "platform/richedit/richeditcontrol.h"
#include "platform/richedit/textformats.h"
#include "support/scripted_dialogs.h"

// Drives TRichEditControl through its public calls and checks what comes back: text and bytes,
// recorded notifications, formats, line numbers and page breaks. Source and Sink build the
// callbacks that feed and collect bytes in small blocks; In and Out wrap one whole transfer around
// them. Positions count characters, with a paragraph break counting as one. Tests that compare
// pixels render to a QImage, and those that depend on the view's geometry size the control first.
// Each test builds its own controls, so no state passes from one to the next.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A stream source delivering the bytes in blocks no larger than `chunk`.
EDITSTREAM Source(const QByteArray& bytes, qsizetype& offset, int chunk = 7) {
  EDITSTREAM es;
  // `bytes` and `offset` are held by reference, so both must outlive the returned stream; `chunk`
  // is copied because it is a local parameter.
  es.pfnCallback = [&bytes, &offset, chunk](uint8_t* buf, int cb, int* pcb) -> unsigned {
    // The smallest of the room offered, the chunk and what is left. Eight bytes at the default
    // chunk go out as 7, then 1, then 0, and a count of 0 with a return of 0 marks the end. Small
    // blocks make the reader join input that is split between calls.
    const qsizetype n = std::min<qsizetype>(std::min(cb, chunk), bytes.size() - offset);
    std::memcpy(buf, bytes.constData() + offset, size_t(n));
    offset += n;
    *pcb = int(n);
    return 0;
  };
  return es;
}

// Collects output but accepts at most `take` bytes of a block, reporting the count in *pcb. The
// writer has to carry on from that count: ten bytes offered to a sink taking 5 arrive complete
// only if the second five are offered again.
EDITSTREAM Sink(QByteArray& out, int take = 1 << 30) {
  EDITSTREAM es;
  es.pfnCallback = [&out, take](uint8_t* buf, int cb, int* pcb) -> unsigned {
    const int n = std::min(cb, take);
    out.append(reinterpret_cast<const char*>(buf), n);
    *pcb = n;
    return 0;
  };
  return es;
}

// Gives the stream's error as decimal text, so "0" is success. StreamIn's own return value is
// dropped; a test that needs it calls StreamIn directly.
QByteArray In(TRichEditControl& c, const QByteArray& bytes, unsigned format) {
  qsizetype offset = 0;
  EDITSTREAM es = Source(bytes, offset);
  c.StreamIn(format, es);
  return QByteArray::number(es.dwError);
}

QByteArray Out(const TRichEditControl& c, unsigned format) {
  QByteArray out;
  // Five bytes a call, so longer results depend on the control resuming after a partial write. The
  // error code is not returned: a failed transfer shows up as missing bytes.
  EDITSTREAM es = Sink(out, 5);
  c.StreamOut(format, es);
  return out;
}

// Logs notifications as strings in the order they arrive, so a test can compare the order and the
// ranges with one vector.
class TRecordingControl : public TRichEditControl {
public:
  std::vector<std::string> Events;
  // The answer to a protected-text query: nonzero refuses the edit, 0 lets it through.
  int ProtectAnswer = 0;
protected:
  void SelChangeNotify(const SELCHANGE& s) override {
    Events.push_back("sel " + std::to_string(s.chrg.cpMin) + "-" + std::to_string(s.chrg.cpMax));
  }
  void ChangeNotify() override { Events.push_back("change"); }
  int ProtectedNotify(const ENPROTECTED& p) override {
    // Logged before answering, so refused edits appear in the list too.
    Events.push_back("protected " + std::to_string(p.chrg.cpMin) + "-" + std::to_string(p.chrg.cpMax));
    return ProtectAnswer;
  }
};

}  // namespace

TEST(RichEditStream, PlainTextInAndOut) {
  struct Row { QByteArray bytes; unsigned format; QString text; unsigned codePage; QByteArray out; };
  // A lone \xe9 before a space is not valid UTF-8, so that row is read as Windows-1252, while
  // valid UTF-8 stays UTF-8. The last row forces the code page through the high word of the
  // format: the two bytes of one UTF-8 letter become two characters, and still write back as the
  // same two bytes. Line ends of each kind come out as CR LF, so "x\r" gains a byte.
  const Row rows[] = {
      {"a\r\nb\rc\nd", SF_TEXT, "a\nb\nc\nd", CP_UTF8, "a\r\nb\r\nc\r\nd"},
      {"caf\xc3\xa9", SF_TEXT, QString::fromUtf8("caf\xc3\xa9"), CP_UTF8, "caf\xc3\xa9"},
      {"caf\xe9 \x80\xa0", SF_TEXT, QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac\xc2\xa0"), CP_WINDOWS1252, "caf\xe9 \x80\xa0"},
      {"x\r", SF_TEXT, "x\n", CP_UTF8, "x\r\n"},
      {"caf\xc3\xa9", SF_TEXT | SF_USECODEPAGE | (CP_WINDOWS1252 << 16), QString::fromUtf8("caf\xc3\x83\xc2\xa9"), CP_WINDOWS1252, "caf\xc3\xa9"},
  };
  for (const Row& r : rows) {
    TRichEditControl c;
    EXPECT_EQ(In(c, r.bytes, r.format), "0");
    EXPECT_EQ(c.GetText("\n"), r.text) << r.bytes.toStdString();
    EXPECT_EQ(c.LastCodePage(), r.codePage);
    // Written in the code page the load settled on, since another one would give other bytes for
    // the accented characters.
    EXPECT_EQ(Out(c, SF_TEXT | SF_USECODEPAGE | (c.LastCodePage() << 16)), r.out);
    // Loading a whole document is not an edit: it leaves neither a modified mark nor an undo step.
    EXPECT_FALSE(c.GetModify());
    EXPECT_FALSE(c.CanUndo());
  }
}

TEST(RichEditStream, SelectionReplacesAndWritesOnlyTheSelection) {
  TRichEditControl c;
  c.SetText("one two three");
  c.SetSel(4, 7);
  EXPECT_EQ(Out(c, SF_TEXT | SFF_SELECTION), "two");
  // Replaces "two" at 4 to 7 with text that holds a paragraph break. The argument of GetText is
  // the string put in for each break, so the break shows as "|".
  In(c, "2\r\n2", SF_TEXT | SFF_SELECTION);
  EXPECT_EQ(c.GetText("|"), "one 2|2 three");
  EXPECT_TRUE(c.CanUndo());
  // A single undo must take back both the removal and the insertion.
  EXPECT_TRUE(c.Undo());
  EXPECT_EQ(c.GetText("|"), "one two three");
}

TEST(RichEditStream, FailingSourceAndUnreadableRtfChangeNothing) {
  TRichEditControl c;
  c.SetText("keep me");
  EDITSTREAM broken;
  // A nonzero return aborts the transfer, and that value is what dwError must hold afterwards.
  broken.pfnCallback = [](uint8_t*, int, int* pcb) -> unsigned { *pcb = 0; return 7; };
  EXPECT_EQ(c.StreamIn(SF_TEXT, broken), 0);
  EXPECT_EQ(broken.dwError, 7u);
  EXPECT_EQ(c.GetText(), "keep me");
  EXPECT_NE(In(c, "no RTF header here", SF_RTF), "0");  // damaged RTF is recovered; this is not RTF
  EXPECT_EQ(c.GetText(), "keep me");
  EXPECT_FALSE(c.LastStreamError().isEmpty());
  // A sink that fails stops the transfer and reports its error.
  EDITSTREAM failing;
  failing.pfnCallback = [](uint8_t*, int, int* pcb) -> unsigned { *pcb = 0; return 3; };
  c.StreamOut(SF_TEXT, failing);
  EXPECT_EQ(failing.dwError, 3u);
}

TEST(RichEditNotify, ChangeOncePerEditSelectionChangesAndMask) {
  TRecordingControl c;
  c.ReplaceSel("quiet");  // mask empty: nothing reported
  EXPECT_TRUE(c.Events.empty());
  c.SetEventMask(ENM_CHANGE | ENM_SELCHANGE);
  c.SetSel(0, 5);
  c.ReplaceSel("a\nb\nc");
  // Five characters replace the five selected, so the caret ends at 5. The change is reported
  // once, after the selection, although the new text spans three paragraphs.
  const std::vector<std::string> expected{"sel 0-5", "sel 5-5", "change"};
  EXPECT_EQ(c.Events, expected);
  c.Events.clear();
  c.SetSel(1, 1);
  c.SetSel(1, 1);
  // The second SetSel moves nothing, so it must not be reported.
  EXPECT_EQ(c.Events, std::vector<std::string>{"sel 1-1"});
}

TEST(RichEditNotify, ProtectedAnswerDecides) {
  TRecordingControl c;
  c.SetText("abcdef");
  c.SetSel(2, 4);
  CHARFORMAT2 cf;
  cf.dwMask = CFM_PROTECTED;
  cf.dwEffects = CFE_PROTECTED;
  c.SetCharFormat(SCF_SELECTION, cf);
  c.SetEventMask(ENM_PROTECTED);
  c.ProtectAnswer = 1;
  // Overlaps the protected "cd" by one character, which is enough for the control to ask; the
  // answer 1 then keeps the text whole.
  c.SetSel(3, 5);
  c.ReplaceSel("X");
  EXPECT_EQ(c.GetText(), "abcdef");
  // The accepted insertions shift the protected run. "Y" at 1 moves it from 2-4 to 3-5, so 3 is
  // its start, and "Z" typed there moves it to 4-6. Position 5 then lies between "c" and "d", the
  // one place of the three where the control asks.
  c.SetSel(1, 1);
  c.ReplaceSel("Y");  // next to, not inside, protected text
  c.SetSel(3, 3);
  c.ReplaceSel("Z");  // at the start of protected text: not inside it
  c.SetSel(5, 5);
  c.ReplaceSel("W");  // inside: asked
  EXPECT_EQ(c.GetText(), "aYbZcdef");
  const std::vector<std::string> expected{"protected 3-5", "protected 5-5"};
  EXPECT_EQ(c.Events, expected);
  c.ProtectAnswer = 0;
  // Now exactly the protected "cd"; with the answer 0 the replacement goes through.
  c.SetSel(4, 6);
  c.ReplaceSel("X");
  EXPECT_EQ(c.GetText(), "aYbZXef");
  // Changing only the protection itself is never asked about.
  c.Events.clear();
  c.SetSel(0, 6);
  cf.dwEffects = 0;
  c.SetCharFormat(SCF_SELECTION, cf);
  EXPECT_TRUE(c.Events.empty());
  EXPECT_FALSE(c.IsProtected(0, 6));
}

TEST(RichEditText, LimitAndPositionsClamp) {
  TScriptedDialogs dialogs;
  TRichEditControl c;
  c.ExLimitText(5);
  // Text over the limit is cut to what fits, not refused as a whole.
  c.ReplaceSel("abcdefgh");
  EXPECT_EQ(c.GetText(), "abcde");
  // With no room left nothing is inserted, and the refusal is heard as a beep, which `dialogs`
  // records.
  c.ReplaceSel("x");
  EXPECT_EQ(c.GetText(), "abcde");
  EXPECT_FALSE(dialogs.Beeps.empty());
  c.SetSel(3, 99);
  EXPECT_EQ(c.ExGetSel().cpMin, 3);
  EXPECT_EQ(c.ExGetSel().cpMax, 5);
  // An end of -1 means the end of the text.
  c.SetSel(0, -1);
  EXPECT_EQ(c.ExGetSel().cpMax, 5);
  c.SetText("a\nb");
  // The same break counts as one character here and as two with GTL_USECRLF, and GetTextRange
  // returns it as CR. Positions follow the one-character count.
  EXPECT_EQ(c.GetTextLengthEx(GTL_PRECISE), 3);
  EXPECT_EQ(c.GetTextLengthEx(GTL_USECRLF), 4);
  EXPECT_EQ(c.GetTextRange(0, -1), "a\rb");
  // A position past the end is taken to the last line here, yet LineLength gives 0 for it although
  // that line holds "b".
  EXPECT_EQ(c.ExLineFromChar(99), 1);
  EXPECT_EQ(c.LineLength(99), 0);
}

TEST(RichEditFormats, DefaultFormatAndAutomaticColours) {
  TRichEditControl c;
  CHARFORMAT2 def;
  def.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD;
  def.szFaceName = "Courier New";
  def.yHeight = 240;
  def.dwEffects = CFE_BOLD;
  // Set before any text exists, so the text put in next must pick it up.
  c.SetCharFormat(SCF_DEFAULT, def);
  c.SetText("text");
  CHARFORMAT2 got;
  c.SetSel(0, 4);
  c.GetCharFormat(SCF_SELECTION, got);
  EXPECT_EQ(got.szFaceName, "Courier New");
  EXPECT_EQ(got.yHeight, 240);
  EXPECT_TRUE(got.dwEffects & CFE_BOLD);
  // No colour was given, so both must read as automatic and not as some fixed colour.
  EXPECT_TRUE(got.dwEffects & CFE_AUTOCOLOR);
  EXPECT_TRUE(got.dwEffects & CFE_AUTOBACKCOLOR);

  CHARFORMAT2 colour;
  colour.dwMask = CFM_COLOR | CFM_BACKCOLOR | CFM_UNDERLINETYPE | CFM_UNDERLINE | CFM_OFFSET | CFM_SUPERSCRIPT;
  colour.crTextColor = RGB(1, 2, 3);
  colour.crBackColor = RGB(4, 5, 6);
  colour.bUnderlineType = CFU_UNDERLINEDOTTED;
  colour.dwEffects = CFE_UNDERLINE | CFE_SUPERSCRIPT;
  colour.yOffset = 40;
  c.SetCharFormat(SCF_SELECTION, colour);
  c.GetCharFormat(SCF_SELECTION, got);
  EXPECT_EQ(got.crTextColor, RGB(1, 2, 3));
  EXPECT_EQ(got.crBackColor, RGB(4, 5, 6));
  // Giving a colour has to clear the matching automatic flag, or the colour would not count.
  EXPECT_FALSE(got.dwEffects & (CFE_AUTOCOLOR | CFE_AUTOBACKCOLOR));
  EXPECT_EQ(got.bUnderlineType, CFU_UNDERLINEDOTTED);
  EXPECT_EQ(got.yOffset, 40);
  EXPECT_TRUE(got.dwEffects & CFE_SUPERSCRIPT);
  colour.dwEffects = CFE_AUTOCOLOR;  // back to automatic; sub/superscript off
  // The mask names subscript alone, yet superscript goes off as well: the two are one choice.
  // crTextColor still holds the old colour, and the automatic flag overrides it.
  colour.dwMask = CFM_COLOR | CFM_SUBSCRIPT;
  c.SetCharFormat(SCF_SELECTION, colour);
  c.GetCharFormat(SCF_SELECTION, got);
  EXPECT_TRUE(got.dwEffects & CFE_AUTOCOLOR);
  EXPECT_FALSE(got.dwEffects & (CFE_SUPERSCRIPT | CFE_SUBSCRIPT));
  EXPECT_EQ(got.crBackColor, RGB(4, 5, 6));  // not in the mask: kept
  // One undo step takes the whole format change back.
  EXPECT_TRUE(c.Undo());
  c.GetCharFormat(SCF_SELECTION, got);
  EXPECT_EQ(got.crTextColor, RGB(1, 2, 3));
}

TEST(RichEditFormats, ParagraphIndentsTabsAndSpacingRoundTrip) {
  TRichEditControl c;
  c.SetText("para");
  PARAFORMAT2 pf;
  pf.dwMask = PFM_STARTINDENT | PFM_OFFSET | PFM_RIGHTINDENT | PFM_TABSTOPS | PFM_SPACEBEFORE |
              PFM_LINESPACING | PFM_PAGEBREAKBEFORE | PFM_KEEPNEXT;
  pf.dxStartIndent = 720;
  pf.dxOffset = -360;   // a hanging first line
  pf.dxRightIndent = 144;
  // Tells how many entries of rgxTabs are in use.
  pf.cTabCount = 3;
  pf.rgxTabs[0] = 720;
  pf.rgxTabs[1] = 1440;
  pf.rgxTabs[2] = 2160;
  pf.dySpaceBefore = 120;
  pf.bLineSpacingRule = 4;
  pf.dyLineSpacing = 300;
  pf.wEffects = PFE_PAGEBREAKBEFORE | PFE_KEEPNEXT;
  ASSERT_TRUE(c.SetParaFormat(pf));
  PARAFORMAT2 got;
  c.GetParaFormat(got);
  EXPECT_EQ(got.dxStartIndent, 720);
  EXPECT_EQ(got.dxOffset, -360);
  EXPECT_EQ(got.dxRightIndent, 144);
  ASSERT_EQ(got.cTabCount, 3);
  EXPECT_EQ(got.rgxTabs[2], 2160);
  EXPECT_EQ(got.dySpaceBefore, 120);
  EXPECT_EQ(got.bLineSpacingRule, 4);
  EXPECT_EQ(got.dyLineSpacing, 300);
  EXPECT_EQ(got.wEffects, PFE_PAGEBREAKBEFORE | PFE_KEEPNEXT);
  // A relative indent moves the paragraph; the other lines keep their offset from the first.
  PARAFORMAT2 rel;
  rel.dwMask = PFM_OFFSETINDENT;
  // Added to the present indent: 720 + 100 = 820. The offset is relative to the first line, so it
  // stays at -360.
  rel.dxStartIndent = 100;
  c.SetParaFormat(rel);
  c.GetParaFormat(got);
  EXPECT_EQ(got.dxStartIndent, 820);
  EXPECT_EQ(got.dxOffset, -360);
  // Bullets.
  PARAFORMAT2 bullet;
  bullet.dwMask = PFM_NUMBERING;
  bullet.wNumbering = PFN_BULLET;
  c.SetParaFormat(bullet);
  c.GetParaFormat(got);
  EXPECT_EQ(got.wNumbering, PFN_BULLET);
  bullet.wNumbering = 0;
  c.SetParaFormat(bullet);
  c.GetParaFormat(got);
  EXPECT_EQ(got.wNumbering, 0);
}

TEST(RichEditFormatRange, WholeLinesPerPageAndTheSameBreaksAsTheScreen) {
  for (const bool plain : {false, true}) {
    TRichEditControl c;
    c.SetTextMode(plain ? TM_PLAINTEXT : TM_RICHTEXT);
    QString text;
    for (int i = 0; i < 200; ++i) text += QStringLiteral("Paragraph %1 with a few words to wrap around.\n").arg(i);
    c.SetText(text);
    QImage device(10, 10, QImage::Format_RGB32);
    // The same width as fr.rc below; with different widths the page and the screen could not break
    // at the same places.
    c.SetTargetDevice(&device, 1440 * 3);  // wrap at three inches
    FORMATRANGE fr;
    fr.hdcTarget = &device;
    // In twips, 1440 to the inch: a 3 by 2 inch area, half an inch from the left and top of a page
    // of 8.5 by 11 inches.
    fr.rc = QRect(720, 720, 1440 * 3, 1440 * 2);
    fr.rcPage = QRect(0, 0, 12240, 15840);
    int start = 0, pages = 0;
    std::vector<int> starts;
    while (start < c.GetTextLengthEx() && pages < 1000) {
      fr.chrg = {start, -1};
      // Returns the position after the last character that fitted, which is where the next page
      // starts.
      const int next = c.FormatRange(&fr, false);
      // Without progress the loop would ask for the same page again and again.
      ASSERT_GT(next, start);
      starts.push_back(next);
      start = next;
      ++pages;
    }
    EXPECT_GT(pages, 5);
    // Every page starts on a screen line start: the print breaks where the screen does.
    for (int s : starts) {
      // The last entry is the end of the text, not the start of a page.
      if (s >= c.GetTextLengthEx()) continue;
      EXPECT_EQ(c.LineIndex(c.ExLineFromChar(s)), s) << s;
    }
    // Drawing gives the same answer and puts ink on the page.
    QImage page(850, 1100, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    fr.hdc = &p;
    fr.chrg = {0, -1};
    // Drawing from 0 must stop where measuring stopped for the first page.
    EXPECT_EQ(c.FormatRange(&fr, true), starts[0]);
    p.end();
    bool ink = false;
    for (int y = 0; y < page.height() && !ink; ++y)
      for (int x = 0; x < page.width() && !ink; ++x) ink = page.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(ink);
    EXPECT_EQ(c.FormatRange(nullptr, false), 0);
  }
}

TEST(RichEditFormatRange, PagesWrapEvenWhenTheScreenDoesNot) {
  for (const bool plain : {false, true}) {
    TRichEditControl c;
    c.SetTextMode(plain ? TM_PLAINTEXT : TM_RICHTEXT);
    // A line width of -1 turns wrapping off on screen, so the whole text is one line.
    c.SetTargetDevice(nullptr, -1);
    // Turns every tenth "w" into a space, which gives 200 places to break.
    c.SetText(QString(2000, 'w').replace(QRegularExpression("(w{9})w"), "\\1 "));
    EXPECT_EQ(c.GetLineCount(), 1);
    FORMATRANGE fr;
    fr.rc = QRect(0, 0, 1440 * 2, 1440);
    fr.chrg = {0, -1};
    const int next = c.FormatRange(&fr, false);
    EXPECT_GT(next, 0);
    EXPECT_LT(next, c.GetTextLengthEx());
    EXPECT_EQ(c.GetTextRange(next - 1, next), " ");  // broken at a space
  }
}

// The page puts a tab where the text's stops say, as the screen does.
TEST(RichEditFormatRange, PlainTextTabsFollowTheStopsOnThePage) {
  // Draws "a", a tab and "b" with stops at each multiple of `stopTwips` and returns the column
  // where "b" begins, or the page width if it is not found.
  auto inkAfterTheTab = [](int stopTwips) {
    TRichEditControl c;
    c.SetTextMode(TM_PLAINTEXT);
    c.SetText("a\tb");
    PARAFORMAT2 pf;
    pf.dwMask = PFM_TABSTOPS;
    pf.cTabCount = 32;
    for (int i = 0; i < 32; ++i) pf.rgxTabs[i] = (i + 1) * stopTwips;
    c.SetParaFormat(pf);
    QImage page(600, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    FORMATRANGE fr;
    fr.hdc = &painter;
    fr.rc = QRect(0, 0, 1440 * 6, 1440);
    fr.chrg = {0, -1};
    c.FormatRange(&fr, true);
    painter.end();
    // The first inked column after a gap: where "b" begins.
    int x = 0;
    auto inked = [&](int col) {
      for (int y = 0; y < page.height(); ++y)
        if (qGray(page.pixel(col, y)) < 128) return true;
      return false;
    };
    while (x < page.width() && !inked(x)) ++x;  // "a"
    while (x < page.width() && inked(x)) ++x;
    while (x < page.width() && !inked(x)) ++x;  // the tab's gap
    return x;
  };
  const int narrow = inkAfterTheTab(720), wide = inkAfterTheTab(2 * 1440);
  // The stops are half an inch and two inches, so "b" should move by an inch and a half, about 144
  // pixels at 96 dpi. The margin of 50 leaves room for other resolutions.
  EXPECT_GT(wide, narrow + 50);
}

TEST(RichEditFormatRange, EmptyTextIsOnePage) {
  TRichEditControl c;
  FORMATRANGE fr;
  fr.rc = QRect(0, 0, 1440, 1440);
  fr.chrg = {0, -1};
  // The end of an empty text is 0, so the answer equals the start; a loop that runs while the
  // start is below the length never begins.
  EXPECT_EQ(c.FormatRange(&fr, false), 0);
}

TEST(RichEditPlainLayout, LinesHitTestAndCaretAtTheEnd) {
  TRichEditControl c;
  c.SetTextMode(TM_PLAINTEXT);
  c.resize(300, 200);
  c.show();
  QString text;
  for (int i = 0; i < 5000; ++i) text += QStringLiteral("line %1\n").arg(i);
  c.SetText(text + "end");
  c.SetTargetDevice(nullptr, -1);
  // 5000 numbered lines and "end"; with wrapping off, each line is one row.
  EXPECT_EQ(c.GetLineCount(), 5001);
  const int len = c.GetTextLengthEx();
  c.SetSel(len, len);
  c.ScrollCaret();
  QApplication::processEvents();
  // -1 asks for the line of the caret, which stands at the end: index 5000, counted from 0.
  EXPECT_EQ(c.ExLineFromChar(-1), 5000);
  // The caret is visible and a click on it lands on the same position.
  const QRect caret(c.PosFromChar(len), QSize(1, c.fontMetrics().height()));
  EXPECT_TRUE(c.viewport()->rect().intersects(caret));
  // Two pixels right of the caret is beyond the last character, so the hit must fall to the end of
  // the text.
  EXPECT_EQ(c.CharFromPos(caret.center() + QPoint(2, 0)), len);
  EXPECT_EQ(c.ExLineFromChar(c.CharFromPos(QPoint(5, caret.center().y()))), 5000);
  // Typing in plain mode lands in the document.
  c.ReplaceSel("!");
  EXPECT_TRUE(c.GetText().endsWith("end!"));
}

// Rows are counted line by line as they are needed, most lines without a layout: the counts
// and the rows' starts are those a full layout of every line gives.
TEST(RichEditPlainLayout, WrappedLineCountsMatchAFullLayout) {
  TRichEditControl c;
  c.SetTextMode(TM_PLAINTEXT);
  c.resize(320, 200);
  c.show();
  QString text;
  // A fixed seed gives the same text on every run, so a failing row can be found again.
  unsigned seed = 7;
  for (int i = 0; i < 400; ++i) {
    seed = seed * 1103515245u + 12345u;
    // 0 to 24 words: empty lines, short ones and ones that wrap. Words 3, 10 and 17 of a line are
    // a tab and wide letters, where the width is harder to tell without a layout.
    const int words = int((seed >> 16) % 25);
    for (int w = 0; w < words; ++w) text += (w % 7 == 3) ? QStringLiteral("\tWWW") : QStringLiteral("word ");
    text += '\n';
  }
  c.SetText(text);
  c.SetTargetDevice(nullptr, 0);
  QApplication::processEvents();
  const int counted = c.GetLineCount();
  // Lay every line out for real at the width the view wraps at and count again.
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Wrap mode, tab distance, font and width must equal the control's own, or the two counts would
  // differ for reasons that have nothing to do with counting.
  option.setTabStopDistance(c.Document()->defaultTextOption().tabStopDistance());
  const qreal width = c.viewport()->width() - 2 * c.Document()->documentMargin();
  int rows = 0;
  for (const QString& line : text.split('\n')) {
    QTextLayout layout(line, c.Document()->defaultFont());
    layout.setTextOption(option);
    layout.beginLayout();
    int start = rows;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine(), ++rows) {
      l.setLineWidth(width);
      // The first row of a line starts at 0 by definition; the rows after it are checked by their
      // distance from it.
      if (rows == start) continue;
      EXPECT_EQ(c.LineIndex(rows) - c.LineIndex(start), l.textStart()) << "row " << rows;
    }
    layout.endLayout();
    if (rows == start) ++rows;  // an empty line is one row
  }
  EXPECT_EQ(rows, counted);
  EXPECT_EQ(c.ExLineFromChar(c.GetTextLengthEx()), counted - 1);
  // The text ends with a break, so it has 401 lines. More rows than that shows that some really
  // wrapped.
  EXPECT_GT(counted, 401);
}

TEST(RichEditNotify, RequestResizeReportsTheContentSize) {
  struct : TRichEditControl {
    std::vector<QRect> Rects;
    void RequestResizeNotify(const QRect& r) override { Rects.push_back(r); }
  } c;
  c.resize(300, 100);
  c.SetEventMask(ENM_REQUESTRESIZE);
  c.SetText("one");
  // Asked for explicitly, so the latest rectangle belongs to the text just set.
  c.RequestResize();
  ASSERT_FALSE(c.Rects.empty());
  const int oneLine = c.Rects.back().height();
  c.SetText("one\ntwo\nthree\nfour");
  c.RequestResize();
  EXPECT_GT(c.Rects.back().height(), oneLine);
}

// Plain text breaks lines at CR, LF and CR LF only: a line separator is a character of its line
// (it starts a new row only where rows wrap).
TEST(RichEditPlainLayout, LineSeparatorIsACharacterOfItsLine) {
  TRichEditControl c;
  c.SetTextMode(TM_PLAINTEXT);
  c.SetTargetDevice(nullptr, -1);
  c.SetText("one\ntwo");
  c.SetSel(0, 0);
  c.ReplaceSel(QStringLiteral("a") + QChar::LineSeparator + "b\n");
  EXPECT_EQ(c.GetLineCount(), 3);
  EXPECT_EQ(c.ExLineFromChar(c.GetTextLengthEx()), 2);
  // The inserted text is four characters, separator included, and "one" with its break four more,
  // so "two" starts at 8. Had the separator ended a line, there would be four lines.
  EXPECT_EQ(c.LineIndex(2), 8);
  EXPECT_EQ(c.GetText("\n"), QStringLiteral("a") + QChar::LineSeparator + "b\none\ntwo");
}

namespace {
void Press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
  // Sent straight to the widget and handled before the call returns, so neither focus nor an event
  // loop is needed.
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
}
}  // namespace

// Read-only stops edits, not the caret: the keyboard still moves it and selects, in both modes.
TEST(RichEditKeys, ReadOnlyStillMovesTheCaretAndSelects) {
  for (const bool plain : {false, true}) {
    TRichEditControl c;
    c.SetTextMode(plain ? TM_PLAINTEXT : TM_RICHTEXT);
    c.resize(300, 200);
    c.SetText("first line\nsecond line\nthird");
    c.SetOptions(ECOOP_OR, ECO_READONLY);
    c.SetSel(0, 0);
    struct Row { int key; Qt::KeyboardModifiers mods; CHARRANGE sel; };
    const Row rows[] = {
        {Qt::Key_Right, Qt::NoModifier, {1, 1}},
        {Qt::Key_Right, Qt::ShiftModifier, {1, 2}},
        {Qt::Key_End, Qt::NoModifier, {10, 10}},
        {Qt::Key_Home, Qt::NoModifier, {0, 0}},
        {Qt::Key_Down, Qt::NoModifier, {11, 11}},
        {Qt::Key_End, Qt::ShiftModifier, {11, 22}},
        {Qt::Key_End, Qt::ControlModifier, {28, 28}},
        {Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, {0, 28}},
    };
    // Each key starts from the selection the one before left, so the order of the rows matters.
    // The lines start at 0, 11 and 23 and the text ends at 28: Down from 0 gives 11, and Shift+End
    // extends to 22, just before the break. The last row selects backwards from 28, and cpMin is
    // still the smaller end.
    for (const Row& r : rows) {
      Press(&c, r.key, r.mods);
      const CHARRANGE s = c.ExGetSel();
      EXPECT_EQ(s.cpMin, r.sel.cpMin) << "plain " << plain << " key " << r.key;
      EXPECT_EQ(s.cpMax, r.sel.cpMax) << "plain " << plain << " key " << r.key;
    }
    Press(&c, Qt::Key_X, Qt::NoModifier, "x");  // and it still refuses typing
    EXPECT_EQ(c.GetText("\n"), "first line\nsecond line\nthird");
  }
}

// An Alt chord that no menu takes types nothing and leaves the document unmodified; AltGr
// (Ctrl+Alt) still types its character.
TEST(RichEditKeys, AltChordsTypeNothing) {
  TRichEditControl c;
  // Cleared first, so the check below can only see what the key presses did.
  c.SetModify(false);
  for (const auto& [key, text] : {std::pair{int(Qt::Key_Q), "q"}, {int(Qt::Key_Z), "z"}, {int(Qt::Key_1), "1"}}) {
    Press(&c, key, Qt::AltModifier, QString::fromLatin1(text));
    Press(&c, key, Qt::AltModifier | Qt::ShiftModifier, QString::fromLatin1(text).toUpper());
  }
  EXPECT_EQ(c.GetText("\n"), "");
  EXPECT_FALSE(c.GetModify());
  Press(&c, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("€"));
  EXPECT_EQ(c.GetText("\n"), QStringLiteral("€"));
  // The switch to plain text is accepted although the control already holds a character.
  EXPECT_EQ(c.SetTextMode(TM_PLAINTEXT), 0);  // zero is success
}

// Loading RTF does not lay out the whole document before it returns (a large file would freeze
// the window): the end is laid out later, when the layout gets there or someone asks.
TEST(RichEditStream, RtfLoadLeavesTheLayoutForLater) {
  QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}";
  for (int i = 0; i < 4000; ++i) rtf += "Paragraph " + QByteArray::number(i) + " with {\\b some} words.\\par\n";
  rtf += "last}";
  TRichEditControl c;
  c.resize(400, 300);
  // With these on, the notifications of the load must not force the full layout either.
  c.SetEventMask(ENM_REQUESTRESIZE | ENM_CHANGE);
  qsizetype offset = 0;
  // Blocks of 64 KB in place of the default seven bytes, for a document this large.
  EDITSTREAM es = Source(rtf, offset, 1 << 16);
  ASSERT_GT(c.StreamIn(SF_RTF, es), 0);
  // Must come before GetLineCount, which lays out the whole text; no lines here means the last
  // paragraph has not been laid out yet.
  EXPECT_EQ(c.Document()->lastBlock().layout()->lineCount(), 0);
  EXPECT_EQ(c.ExGetSel().cpMin, 0);
  EXPECT_EQ(c.GetLineCount(), 4001);  // asking lays it out
}
