// SPDX-License-Identifier: GPL-3.0-or-later
// The rich edit control over a line source: what its int operations answer, in a text that fits
// them and in one far beyond them, and the way back to an ordinary document.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/richedit/richeditcontrol.h"

namespace {

// Input for the tests: line i reads "L" and i in nine digits.
class TNumberedLines final : public TLineSource {
public:
  explicit TNumberedLines(int64_t count) : Count(count) {}
  int64_t LineCount() const override { return Count; }
  int LineWidth() const override { return 10; }
  void ReadLines(int64_t first, int64_t count, char* out) override {
    char line[16];
    for (int64_t i = 0; i < count; ++i, out += 10) {
      std::snprintf(line, sizeof line, "L%09lld", static_cast<long long>(first + i));
      std::memcpy(out, line, 10);
    }
  }

private:
  int64_t Count;
};

QByteArray StreamedOut(TRichEditControl& edit, unsigned format) {
  QByteArray out;
  EDITSTREAM es;
  es.pfnCallback = [&](uint8_t* buf, int cb, int* pcb) -> unsigned {
    out.append(reinterpret_cast<const char*>(buf), cb);
    *pcb = cb;
    return 0;
  };
  edit.StreamOut(format, es);
  return out;
}

}  // namespace

TEST(RichEditLineSource, IntOperationsAnswerFromTheLines) {
  TRichEditControl edit;
  edit.SetText("old text");
  edit.SetLineSource(std::make_shared<TNumberedLines>(3));
  // Three lines of ten characters, each with its break, and the empty line after the last.
  EXPECT_EQ(edit.GetTextLengthEx(GTL_PRECISE), 33);
  EXPECT_EQ(edit.GetTextLengthEx(GTL_USECRLF), 36);
  EXPECT_EQ(edit.GetLineCount(), 4);
  struct Case {
    int line, index;
  };
  for (Case c : {Case{0, 0}, Case{1, 11}, Case{3, 33}, Case{4, -1}, Case{-1, 0}})  // -1: the caret's line
    EXPECT_EQ(edit.LineIndex(c.line), c.index) << c.line;
  EXPECT_EQ(edit.ExLineFromChar(15), 1);
  EXPECT_EQ(edit.ExLineFromChar(10), 0) << "the break belongs to its line";
  EXPECT_EQ(edit.LineLength(15), 10);
  EXPECT_EQ(edit.LineLength(33), 0);
  EXPECT_EQ(edit.GetLine(1), "L000000001\r");
  EXPECT_EQ(edit.GetLine(3), "");
  EXPECT_EQ(edit.GetLine(1, 4), "L000");
  EXPECT_EQ(edit.GetTextRange(5, 15), "00000\rL000");
  EXPECT_EQ(edit.GetText(), "L000000000\r\nL000000001\r\nL000000002\r\n");
  EXPECT_EQ(StreamedOut(edit, SF_TEXT), "L000000000\r\nL000000001\r\nL000000002\r\n");
  edit.SetSel(12, 25);
  EXPECT_EQ(StreamedOut(edit, SF_TEXT | SFF_SELECTION), "000000001\r\nL00");
  EXPECT_EQ(edit.LineLength(-1), 1 + 7) << "the unselected characters of the selected lines";
  EXPECT_EQ(edit.FindWordBreak(WB_MOVEWORDRIGHT, 0), 10);
  EXPECT_EQ(edit.FindWordBreak(WB_MOVEWORDLEFT, 15), 11);

  // Read-only: nothing edits the lines.
  EXPECT_TRUE(edit.isReadOnly());
  edit.ReplaceSel("x");
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
  QApplication::sendEvent(&edit, &typed);
  EXPECT_EQ(edit.GetTextLengthEx(GTL_PRECISE), 33);
  EXPECT_FALSE(edit.GetModify());
  EXPECT_FALSE(edit.CanUndo());

  edit.SetSel(0, -1);
  EXPECT_EQ(edit.ExGetSel().cpMin, 0);
  EXPECT_EQ(edit.ExGetSel().cpMax, 33);
  edit.SetSel(-1, 0);
  EXPECT_EQ(edit.ExGetSel().cpMax, 0) << "cpMin -1 leaves the caret at the selection's start";

  // Text set again: back to an ordinary, editable document.
  edit.SetText("abc");
  EXPECT_EQ(edit.GetLineSource(), nullptr);
  EXPECT_EQ(edit.GetText(), "abc");
  edit.setReadOnly(false);
  edit.SetSel(3, 3);
  edit.ReplaceSel("d");
  EXPECT_EQ(edit.GetText(), "abcd");
}

TEST(RichEditLineSource, PositionsBeyondIntStayExactIn64Bits) {
  TRichEditControl edit;
  const int64_t lines = 300'000'000;  // 3.3 G characters, made only when asked for
  edit.SetLineSource(std::make_shared<TNumberedLines>(lines));
  const int64_t length = lines * 11;
  EXPECT_EQ(edit.TextLength64(), length);
  EXPECT_EQ(edit.GetTextLengthEx(GTL_PRECISE), INT_MAX) << "as much as an int says";
  EXPECT_EQ(edit.GetLineCount(), lines + 1);
  edit.SetSel(0, -1);
  EXPECT_EQ(edit.SelEnd64(), length);
  EXPECT_EQ(edit.ExGetSel().cpMax, INT_MAX);
  EXPECT_EQ(edit.GetSelText(), "") << "too large to make into one string";
  EXPECT_EQ(edit.LineIndex(250'000'000), -1) << "its start does not fit an int";
  EXPECT_EQ(edit.LineIndex64(250'000'000), int64_t(250'000'000) * 11);
  EXPECT_EQ(edit.ExLineFromChar(INT_MAX), INT_MAX / 11);
  edit.SetSel64(length - 5, length - 5);
  EXPECT_EQ(edit.LineFromChar64(edit.SelStart64()), lines - 1);
  EXPECT_EQ(edit.GetLine(int(lines - 1)), "L299999999\r");
  EXPECT_EQ(edit.TextRange64(length - 22, length), "L299999998\rL299999999\r");
  EXPECT_EQ(edit.FindText64(FR_DOWN, "L299999999", length - 40, -1), length - 11);
  EXPECT_EQ(edit.FindText64(0, "99998\rL2", -1, -1), length - 17) << "backwards, over a break";
}
