// SPDX-License-Identifier: GPL-3.0-or-later
// Lines and columns, search, words, file tests, format masks, protection and tab stops of the
// editor control.
#include <gtest/gtest.h>

#include <climits>

#include <sys/stat.h>

#include <QFile>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include "platform/richedit/textformats.h"
#include "platform/urlopener.h"
#include "richedit_test_util.h"
#include "richedit/ruxrichedit.h"
#include "support/scripted_dialogs.h"

// Sets a text, moves the selection or calls an operation, and compares the positions, formats or
// text read back. Positions start at 0 and a paragraph break takes one of them, which the expected
// numbers throughout rely on. Many checks read the format at the selection, so the order of SetSel
// and the following call matters. Table rows cover the edge cases of searching, word finding and
// file tests, while scripted dialogs and a replaced URL opener record effects that would otherwise
// leave the test.
TEST(RuxRichEditLines, LineAndColumnWithoutWrap) {
  for (const bool plain : {false, true}) {
    TRuxRichEdit e;
    e.SetPlainText(plain);
    e.SetTextValue("first line\nsecond\nthird one");
    e.SetSel(13, 13);
    EXPECT_EQ(e.GetLine(), 1);
    EXPECT_EQ(e.GetColumn(), 2);
    EXPECT_EQ(e.GetCaretPos(), QPoint(2, 1));

    e.SetLine(2);
    EXPECT_EQ(e.GetSelStart(), 18);
    e.SetLine(7);  // past the last line: the end of the text
    EXPECT_EQ(e.GetSelStart(), e.GetTextLen());

    e.SetLine(1);
    e.SetColumn(3);
    EXPECT_EQ(e.GetSelStart(), 14);
    e.SetColumn(50);  // past a middle line's end: its last position before the break
    EXPECT_EQ(e.GetSelStart(), 11 + 6);
    e.SetLine(2);
    e.SetColumn(50);  // the last line: the text end clamps
    EXPECT_EQ(e.GetSelStart(), e.GetTextLen());

    EXPECT_EQ(e.LineIndex(3), -1);
    // The argument is a character position, not a line number: 12 lies in "second", whose length
    // of 6 leaves out the break.
    EXPECT_EQ(e.LineLength(12), 6);
    EXPECT_EQ(e.GetLine(0, 5), "first");
    EXPECT_EQ(e.GetLine(2), "third one");
  }
}

TEST(RuxRichEditLines, WrappedParagraphIsSeveralLines) {
  for (const bool plain : {false, true}) {
    TRuxRichEdit e;
    e.SetPlainText(plain);
    e.resize(400, 300);
    e.show();
    // Ten words of six characters and thirty of seven, trailing spaces included, make one
    // paragraph of 270 characters, too wide for the 400 pixel window.
    QString para;
    for (int i = 0; i < 40; ++i) para += QStringLiteral("word%1 ").arg(i);
    e.SetTextValue(para + "\nshort");
    e.SetWordWrapTo(wwtNone);
    EXPECT_EQ(e.GetLineCount(), 2);
    e.SetWordWrapTo(wwtWindow);
    EXPECT_EQ(e.GetWordWrap(), wwtWindow);
    const int lines = e.GetLineCount();
    ASSERT_GT(lines, 3) << plain;
    // Line starts are increasing, lines cover the paragraph, the last one is "short".
    int covered = 0;
    // A wrap inserts no character, so each line must start exactly where the previous one ended.
    // The last line is left out because the paragraph break before it takes a position that
    // LineLength does not count.
    for (int l = 0; l < lines - 1; ++l) {
      const int start = e.LineIndex(l);
      EXPECT_EQ(start, covered) << l;
      EXPECT_EQ(e.ExLineFromChar(start), l);
      covered = start + e.LineLength(start);
    }
    EXPECT_EQ(covered, para.size());
    EXPECT_EQ(e.GetLine(lines - 1), "short");
    // Only the line that ends a paragraph carries the break character; a line ended by wrapping
    // does not.
    EXPECT_TRUE(e.GetLine(lines - 2).endsWith('\r'));
    EXPECT_FALSE(e.GetLine(0).endsWith('\r'));
    // SetColumn past a wrapped line's end stops before its last character.
    e.SetLine(1);
    const int start1 = e.GetSelStart();
    e.SetColumn(1000);
    // The position after a wrapped line's last character is also the start of the next line. Going
    // there would make GetLine report 2, so the column stops one position earlier.
    EXPECT_EQ(e.GetSelStart(), e.LineIndex(2) - 1);
    EXPECT_EQ(e.GetLine(), 1);
    EXPECT_GT(e.GetSelStart(), start1);
    // Without a print object, printer wrapping falls back to none.
    e.SetWordWrapTo(wwtPrinter);
    EXPECT_EQ(e.GetWordWrap(), wwtNone);
    EXPECT_EQ(e.GetLineCount(), 2);
  }
}

TEST(RuxRichEditFind, BothDirectionsWithOptions) {
  TRuxRichEdit e;
  // The matches for "cat" without regard to case start at 0, 4 (inside "catalog"), 12, 16 and 24,
  // and the text is 27 long.
  e.SetTextValue("Cat catalog cat\nCAT dog cat");
  //               0123456789012345 6789012345
  struct Row { const char* what; int start; TFindOptions opts; bool found; int at; };
  // Without frDown the search runs backward and the whole match must lie before the start. From 26
  // the match at 24 would end at 27, so 16 is found; from 27 it fits. Searching forward, a match
  // may begin at the start itself.
  const Row rows[] = {
      {"cat", 0, frDown, true, 0},                              // case ignored
      {"cat", 1, frDown, true, 4},
      {"cat", 1, frDown | frMatchCase, true, 4},
      {"cat", 1, frDown | frWholeWord, true, 12},               // not "catalog"
      {"CAT", 0, frDown | frMatchCase | frWholeWord, true, 16},
      {"cat", 20, frDown | frWholeWord | frMatchCase, true, 24},
      {"cat", 25, frDown, false, -1},
      {"cat", 27, 0, true, 24},                                 // backward from the end
      {"cat", 26, 0, true, 16},
      {"cat", 24, 0, true, 16},                                 // a match must end before start
      {"cat", 24, frMatchCase, true, 12},
      {"cat", 12, frWholeWord, true, 0},
      {"cat", 3, frMatchCase, false, -1},
      {"dog", 10, 0, false, -1},
      {"log cat\ncat", 0, frDown, true, 8},                   // across a paragraph break
  };
  for (const Row& r : rows) {
    // -7 is neither a valid position nor the usual -1, so a failed search that wrote anything to
    // its outputs would show.
    int at = -7, len = -7;
    EXPECT_EQ(e.FindTextEx(r.what, r.start, r.opts, at, len), r.found) << r.what << " from " << r.start;
    if (r.found) {
      EXPECT_EQ(at, r.at) << r.what << " from " << r.start;
      EXPECT_EQ(len, int(QString(r.what).size()));
    } else {
      EXPECT_EQ(at, -7);  // untouched
      EXPECT_EQ(len, -7);
    }
  }
  TSearchTypes2 backward{st2Backward | st2WholeWord};
  int at = 0, len = 0;
  // The match at 12 ends exactly at 15 and still counts. Passing the found position back as the
  // next start steps to the previous match, and whole-word search skips "catalog" at 4 on the way
  // to 0.
  EXPECT_TRUE(e.FindTextEx("cat", 15, backward, at, len));
  EXPECT_EQ(at, 12);
  EXPECT_TRUE(e.FindTextEx("cat", 12, backward, at, len));
  EXPECT_EQ(at, 0);
}

// FindText searches [start, start + length); a length reaching past the largest position means
// "to the end" and must not overflow.
TEST(RuxRichEditFind, RangeWithAHugeLength) {
  TRuxRichEdit e;
  e.SetTextValue("a cat and a cat");
  // Adding 3 to INT_MAX would overflow an int, so the end has to be limited before or without that
  // addition.
  EXPECT_EQ(e.FindText("cat", 3, INT_MAX, {}), 12);
  EXPECT_EQ(e.FindText("cat", 0, 6, {}), 2);
  // The range is [3, 12), and the second "cat" begins at 12, just outside it.
  EXPECT_EQ(e.FindText("cat", 3, 9, {}), -1);
}

TEST(RuxRichEditWords, FindWordOnTexts) {
  TScriptedDialogs dialogs;
  struct Row { const char* text; int start; int from, to; };
  // A word takes its trailing spaces with it, so "hello " is 0 to 6. Punctuation forms a word of
  // its own, as ", " does at 3 to 5, leading spaces are one too, and a paragraph break is never
  // included.
  const Row rows[] = {
      {"hello world", 0, 0, 6},
      {"hello world", 3, 0, 6},
      {"hello world", 6, 6, 11},
      {"one, two", 1, 0, 3},
      {"one, two", 3, 3, 5},
      {"  lead", 0, 0, 2},
      {"line\nnext", 2, 0, 4},
  };
  for (const Row& r : rows) {
    TRuxRichEdit e;
    e.SetTextValue(r.text);
    // The preset -5 lets the check after the loop tell an untouched range from one that was set to
    // an empty result.
    CHARRANGE range{-5, -5};
    e.FindWord(range, r.start, true);
    EXPECT_EQ(range.cpMin, r.from) << r.text << " @" << r.start;
    EXPECT_EQ(range.cpMax, r.to) << r.text << " @" << r.start;
    EXPECT_EQ(e.GetSelStart(), r.from);
    EXPECT_EQ(e.GetSelLength(), r.to - r.from);
  }
  // At the end there is no word: a beep and the range stays.
  TRuxRichEdit e;
  e.SetTextValue("word");
  CHARRANGE range{-5, -5};
  e.FindWord(range, 4, true);
  EXPECT_EQ(range.cpMin, -5);
  // The dialogs object lives through the whole test, so a count of one also proves that no row of
  // the table beeped.
  EXPECT_EQ(dialogs.Beeps.size(), 1u);
  EXPECT_EQ(e.SelectWord(0), 0);
  EXPECT_EQ(e.GetSelLength(), 4);
}

TEST(RuxRichEditFiles, RtfAndBinaryTests) {
  QTemporaryDir dir;
  // The QFile is destroyed when the lambda returns, which closes it and flushes the bytes before a
  // test opens the path.
  auto file = [&](const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
  };
  // The two arrays mark the edge of the examined part: a zero byte at index 8191, the last of the
  // first 8192 bytes, makes a file binary, while one at index 8192 is no longer seen.
  QByteArray zero8191(8192, 'a');
  zero8191[8191] = '\0';
  QByteArray zero8192(9000, 'a');
  zero8192[8192] = '\0';
  const QString fifo = dir.filePath("fifo");
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  struct Row { QString path; bool rtf; bool binary; };
  // The RTF test needs the five characters of the lower-case opening in full: four are too few,
  // and upper case does not match. Paths that cannot be read as a regular file answer false to
  // both questions instead of throwing.
  const Row rows[] = {
      {file("four", "{\\rt"), false, false},
      {file("upper", "{\\RTF1 hello}"), false, false},
      {file("rtf", "{\\rtf1\\ansi hi}"), true, false},
      {file("exact", "{\\rtf"), true, false},
      {file("zero8191", zero8191), false, true},
      {file("zero8192", zero8192), false, false},
      {file("empty", ""), false, false},
      {dir.filePath("missing"), false, false},
      {dir.path(), false, false},                       // a folder
      {fifo, false, false},                             // must not block waiting for a writer
  };
  for (const Row& r : rows) {
    EXPECT_EQ(TRuxRichEdit::IsRtfFile(r.path), r.rtf) << r.path.toStdString();
    EXPECT_EQ(TRuxRichEdit::IsLikelyBinaryFile(r.path), r.binary) << r.path.toStdString();
  }
  // The content would pass the RTF test if it could be read, so a false result here comes from the
  // refused open.
  const QString locked = file("locked", "{\\rtf1 \0}");
  QFile::setPermissions(locked, QFileDevice::Permissions());
  if (!QFile(locked).open(QIODevice::ReadOnly)) {  // (root can read anything)
    EXPECT_FALSE(TRuxRichEdit::IsRtfFile(locked));
    EXPECT_FALSE(TRuxRichEdit::IsLikelyBinaryFile(locked));
  }
}

TEST(RuxRichEditFormats, MixedSelectionClearsTheMasksOfDifferingFields) {
  TRuxRichEdit e;
  e.SetTextValue("plain bold");
  e.SetSel(6, 10);
  // dwMask names the fields that SetCharFormat may apply; the values of the others are ignored.
  CHARFORMAT2 bold;
  bold.dwMask = CFM_BOLD | CFM_COLOR;
  bold.dwEffects = CFE_BOLD;
  bold.crTextColor = RGB(200, 0, 0);
  ASSERT_TRUE(e.SetCharFormat(SCF_SELECTION, bold));

  CHARFORMAT2 got;
  e.SetSel(0, 10);
  // The selection now spans plain and bold red text. Fields that differ within it lose their mask
  // bit, so a caller must look at the mask before using a value, while italic, face and size are
  // uniform and keep theirs.
  const uint32_t mask = e.GetCharFormat(SCF_SELECTION, got);
  EXPECT_FALSE(mask & CFM_BOLD);
  EXPECT_FALSE(mask & CFM_COLOR);
  EXPECT_TRUE(mask & CFM_ITALIC);
  EXPECT_TRUE(mask & CFM_FACE);
  EXPECT_TRUE(mask & CFM_SIZE);

  e.SetSel(6, 10);
  EXPECT_EQ(e.GetCharFormat(SCF_SELECTION, got), uint32_t(CFM_ALL2));
  EXPECT_TRUE(got.dwEffects & CFE_BOLD);
  EXPECT_EQ(got.crTextColor, RGB(200, 0, 0));
  EXPECT_EQ(got.yHeight, 200);  // untouched: the default 10 points

  // Only masked fields change: italics over everything keeps the bold part bold.
  CHARFORMAT2 italic;
  italic.dwMask = CFM_ITALIC;
  italic.dwEffects = CFE_ITALIC;
  e.SetSel(0, 10);
  e.SetCharFormat(SCF_SELECTION, italic);
  EXPECT_TRUE(e.GetCharFormat(SCF_SELECTION, got) & CFM_ITALIC);
  EXPECT_TRUE(got.dwEffects & CFE_ITALIC);
  e.SetSel(7, 8);
  e.GetCharFormat(SCF_SELECTION, got);
  EXPECT_TRUE(got.dwEffects & CFE_BOLD);

  // Paragraphs: alignment of one of two paragraphs.
  e.SetTextValue("one\ntwo");
  // An empty selection is enough, since paragraph formats apply to the whole paragraph holding the
  // caret.
  e.SetSel(0, 0);
  PARAFORMAT2 centre;
  centre.dwMask = PFM_ALIGNMENT;
  centre.wAlignment = PFA_CENTER;
  e.SetParaFormat(centre);
  PARAFORMAT2 pf;
  // Positions 0 to 5 reach into "two", which starts at 4, so the centred and the uncentred
  // paragraph are both covered.
  e.SetSel(0, 5);
  EXPECT_FALSE(e.GetParaFormat(pf) & PFM_ALIGNMENT);
  EXPECT_TRUE(pf.dwMask & PFM_STARTINDENT);
  e.SetSel(1, 2);
  EXPECT_TRUE(e.GetParaFormat(pf) & PFM_ALIGNMENT);
  EXPECT_EQ(pf.wAlignment, PFA_CENTER);
}

TEST(RuxRichEditProtection, RefusedWithoutHandlersAllowedByThem) {
  // Protects "LOCKED", positions 5 to 11. The editor is shown first because some cases send it key
  // presses.
  auto make = [](TRuxRichEdit& e) {
    e.show();
    e.SetTextValue("open LOCKED open");
    e.SetSel(5, 11);
    CHARFORMAT2 cf;
    cf.dwMask = CFM_PROTECTED;
    cf.dwEffects = CFE_PROTECTED;
    e.SetCharFormat(SCF_SELECTION, cf);
  };
  {
    TRuxRichEdit e;
    make(e);
    e.SetSel(6, 8);
    e.ReplaceSel("xx");
    Type(&e, "y");
    Key(&e, Qt::Key_Delete);
    Key(&e, Qt::Key_Q, "q", Qt::MetaModifier);  // a Meta chord is no typing, and no way round
    Key(&e, Qt::Key_Tab, "\t", Qt::MetaModifier);
    // The line-deleting chords of the X11 key schemes (Ctrl+K, Ctrl+U; none offscreen).
    for (auto seq : {QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine})
      for (const QKeySequence& k : QKeySequence::keyBindings(seq)) {
        // The caret goes to the start of the line before each chord, so that a deletion to the end
        // of the line or of the whole line would run into the protected text.
        e.SetSel(0, 0);
        Key(&e, k[0].key(), QString(), k[0].keyboardModifiers());
      }
    EXPECT_EQ(e.Text(), "open LOCKED open");  // read-only without handlers
    e.SetSel(0, 2);
    e.ReplaceSel("OP");                        // outside the protected text
    EXPECT_EQ(e.Text(), "OPen LOCKED open");
  }
  {
    TRuxRichEdit e;
    make(e);
    int asked = 0;
    // A non-zero Result refuses the change and zero allows it. The range passed is that of the
    // attempted edit, starting at 6, not that of the protected run, which starts at 5.
    e.OnProtectEvent = [&](TRuxRichEdit*, TProtectMessage& m) {
      ++asked;
      EXPECT_EQ(m.Info.chrg.cpMin, 6);
      m.Result = asked == 1 ? 1 : 0;  // refuse the first, allow the second
    };
    e.SetSel(6, 8);
    e.ReplaceSel("xx");
    EXPECT_EQ(e.Text(), "open LOCKED open");
    // Selects again so that the second attempt covers the same range regardless of where the
    // refused one left the selection.
    e.SetSel(6, 8);
    e.ReplaceSel("xx");
    EXPECT_EQ(e.Text(), "open LxxKED open");
    // Two attempts, two questions: one replacement asks the handler once, even though it both
    // removes and inserts text.
    EXPECT_EQ(asked, 2);
  }
  {
    TRuxRichEdit e;
    make(e);
    bool allow = false;
    // This handler answers through its reference parameter, where true allows the change, the
    // reverse of the Result value above.
    e.OnProtectChange = [&](TRuxRichEdit*, int start, int end, bool& allowChange) {
      EXPECT_EQ(start, 5);
      EXPECT_EQ(end, 11);
      allowChange = allow;
    };
    e.SetSel(5, 11);
    e.ClearSel();
    EXPECT_EQ(e.Text(), "open LOCKED open");
    allow = true;
    // Nothing is selected again here, so this also relies on the refused ClearSel having kept the
    // selection 5 to 11.
    e.ClearSel();
    EXPECT_EQ(e.Text(), "open  open");
  }
}

TEST(RuxRichEditTabs, StopsEveryNCharacters) {
  TRuxRichEdit e;
  // The paragraphs start at 0, 4 and 8, so positions 0, 5 and 9 used below each lie in a different
  // one.
  e.SetTextValue("a\tb\nc\td\ne\tf");
  QFont font(QStringLiteral("Courier New"));
  font.setPointSize(10);
  const QFontMetricsF fm(font);
  // Converts the width of four characters from pixels to twips, 1440 to the inch: 32 pixels at 96
  // dpi would give 32 * 1440 / 96 = 480. The product is formed in 64 bits.
  const int expected = int((qint64(std::lround(fm.horizontalAdvance("XXXX"))) * 1440) / std::lround(LayoutDpi()));

  e.SetSel(5, 5);  // in the second paragraph only
  e.SetTabStops(4, font, false);
  EXPECT_EQ(e.GetSelStart(), 5);
  // Reading the stops moves the caret, so the selection has to be set anew before a later check
  // depends on it.
  auto stopsOf = [&](int pos) {
    e.SetSel(pos, pos);
    PARAFORMAT2 pf;
    e.GetParaFormat(pf);
    return pf;
  };
  PARAFORMAT2 pf = stopsOf(0);
  EXPECT_EQ(pf.cTabCount, 0);
  EXPECT_EQ(stopsOf(9).cTabCount, 0);
  pf = stopsOf(5);
  // The full table of 32 stops is filled, with entry i at (i + 1) times the spacing; entry 2 is
  // therefore three spacings in.
  ASSERT_EQ(pf.cTabCount, 32);
  EXPECT_NEAR(pf.rgxTabs[0], expected, 1);
  EXPECT_NEAR(pf.rgxTabs[2], 3 * expected, 1);

  e.SetSel(1, 2);
  e.SetTabStops(4, font, true);  // the whole document; the selection stays
  EXPECT_EQ(e.GetSelStart(), 1);
  EXPECT_EQ(e.GetSelLength(), 1);
  for (int pos : {0, 5, 9}) {
    pf = stopsOf(pos);
    EXPECT_EQ(pf.cTabCount, 32) << pos;
    // Rounding may be off by up to one twip per stop, and over 32 stops that adds up, hence the
    // wider tolerance.
    EXPECT_NEAR(pf.rgxTabs[31], 32 * expected, 32) << pos;
  }
  int stops[32];
  EXPECT_EQ(e.GetTabStops(stops), 32);
}

// Plain text has one set of stops: set with the caret in any line, they move every tab on the
// screen, and the paragraph format reads them back.
TEST(RuxRichEditTabs, PlainTextStopsMoveTheTabsOnScreen) {
  TRuxRichEdit e;
  e.SetPlainText(true);
  e.resize(600, 200);
  e.show();
  e.SetTextValue("a\tb\nc\td\ne\tf");
  // In each line the character after the tab is at start + 2, so its distance from the line start
  // is the place where the tab ended.
  auto tabEnd = [&](int line) {
    const int start = e.LineIndex(line);
    return e.PosFromChar(start + 2).x() - e.PosFromChar(start).x();
  };
  // The second, smaller value shows that new stops replace the old ones: a leftover stop at 2880
  // or a kept spacing would fail the check at 720.
  for (const int twips : {2 * 1440, 720}) {
    e.SetSel(5, 5);  // the caret in the second line
    e.SetTabStops(twips);
    for (int line = 0; line < 3; ++line) EXPECT_NEAR(tabEnd(line), TwipsToLayout(twips), 2) << twips << " " << line;
    PARAFORMAT2 pf;
    // Reads the stops from the third line although they were set from the second, which works only
    // if they are shared by the document.
    e.SetSel(9, 9);
    e.GetParaFormat(pf);
    ASSERT_GT(pf.cTabCount, 0);
    EXPECT_NEAR(pf.rgxTabs[0], twips, 1);
  }
}

TEST(RuxRichEditLinks, ClickRunsHandlersAndOpensOnlySafeUrls) {
  std::vector<QUrl> opened;
  // The opener is global and captures a local vector by reference, so it must be reset before this
  // test returns.
  SetUrlOpener([&](const QUrl& u) { opened.push_back(u); return true; });
  // The using declaration makes LinkNotify callable from the test, which can then deliver a click
  // without a mouse event.
  struct Probe : TRuxRichEdit {
    using TRuxRichEdit::LinkNotify;
  } e;
  e.SetAutoUrlDetect(true);
  e.SetTextValue("see http://example.com/a now");
  ENLINK link;
  link.msg = WM_LBUTTONDOWN;
  link.chrg = e.LinkAt(6);
  ASSERT_EQ(link.chrg.cpMin, 4);
  ASSERT_EQ(link.chrg.cpMax, 24);

  auto& probe = e;
  QString clicked;
  e.OnUrlClick = [&](TRuxRichEdit*, const QString& url) { clicked = url; };
  // OnUrlClick does not replace the opening of the link: the handler runs, the URL is also opened,
  // and 1 is returned.
  EXPECT_EQ(probe.LinkNotify(link), 1);
  EXPECT_EQ(clicked, "http://example.com/a");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].toString(), "http://example.com/a");

  // With only OnLinkEvent, nothing else runs, even with AutoUrlExecute on.
  e.OnUrlClick = nullptr;
  int raw = 0;
  e.OnLinkEvent = [&](TRuxRichEdit*, TLinkMessage&) { ++raw; };
  EXPECT_EQ(probe.LinkNotify(link), 0);
  EXPECT_EQ(raw, 1);
  EXPECT_EQ(opened.size(), 1u);

  TRuxRichEdit::ExecuteUrl(nullptr, "javascript:alert(1)");
  TRuxRichEdit::ExecuteUrl(nullptr, "smb://server/share");
  TRuxRichEdit::ExecuteUrl(nullptr, "www.example.org");
  TRuxRichEdit::ExecuteUrl(nullptr, "mailto:someone@example.org");
  // One URL was opened by the click earlier, so only two of these four got through: the script and
  // the file share are dropped, the bare host name gets the http scheme, and the mail link passes.
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[1].toString(), "http://www.example.org");
  EXPECT_EQ(opened[2].scheme(), "mailto");
  SetUrlOpener(nullptr);
}

TEST(RuxRichEditText, ClearResetsFileNameAndModified) {
  TRuxRichEdit e;
  EXPECT_EQ(e.GetFileName(), "(untitled)");
  e.SetFileName("/tmp/some/file.txt");
  EXPECT_EQ(e.GetFileTitle(), "file.txt");
  // An edit through ReplaceSel sets the modified flag, so the check after Clear tests a real reset
  // and not the initial state.
  e.ReplaceSel("text");
  EXPECT_TRUE(e.GetModified());
  e.Clear();
  EXPECT_EQ(e.Text(), "");
  EXPECT_EQ(e.GetFileName(), "(untitled)");
  EXPECT_FALSE(e.GetModified());
  QChar buf[4];
  e.SetTextValue("abcdef");
  e.SetSel(1, 6);
  // A buffer of four holds three characters and the terminator. The selection has five, so the
  // copy is cut short, and the result counts characters without the terminator.
  EXPECT_EQ(e.GetSelTextBuf(buf, 4), 3);
  EXPECT_EQ(QString(buf, 3), "bcd");
  EXPECT_EQ(buf[3], QChar(0));
}
