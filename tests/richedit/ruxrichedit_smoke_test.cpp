// First checks of the editor control: text, selection, lines and undo names.
#include <gtest/gtest.h>

#include <QTextDocument>
#include <climits>
#include <cstdio>

#include "richedit_test_util.h"

#include "richedit/ruxrichedit.h"



TEST(RuxRichEditSmoke, TextSelectionAndLines) {
  TRuxRichEdit e;
  e.SetTextValue("abc\r\ndef\nxyz");
  EXPECT_EQ(e.GetTextLen(), 11);
  EXPECT_EQ(e.Text(), "abc\r\ndef\r\nxyz");
  EXPECT_EQ(e.GetLineCount(), 3);
  EXPECT_EQ(e.LineIndex(1), 4);
  EXPECT_EQ(e.LineIndex(3), -1);
  EXPECT_EQ(e.ExLineFromChar(9), 2);
  EXPECT_EQ(e.GetLine(1), "def\r");
  e.SetSel(5, 100);
  EXPECT_EQ(e.GetSelStart(), 5);
  EXPECT_EQ(e.GetSelLength(), 6);
  e.SetSelStart(5);
  e.SetSelLength(INT_MAX);  // "to the end", without overflowing start + length
  EXPECT_EQ(e.GetSelStart(), 5);
  EXPECT_EQ(e.GetSelLength(), 6);
}

TEST(RuxRichEditSmoke, UndoNames) {
  TRuxRichEdit e;
  e.show();
  EXPECT_EQ(e.GetUndoTypeString(), "Cannot Undo");
  Type(&e, "ab");
  EXPECT_EQ(e.Text(), "ab");
  EXPECT_EQ(e.GetUndoTypeString(), "Undo Typing");
  Key(&e, Qt::Key_Backspace);
  EXPECT_EQ(e.GetUndoTypeString(), "Undo Delete");
  EXPECT_TRUE(e.Undo());
  EXPECT_EQ(e.Text(), "ab");
  EXPECT_EQ(e.GetRedoTypeString(), "Redo Delete");
  EXPECT_EQ(e.GetUndoTypeString(), "Undo Typing");
  EXPECT_TRUE(e.Undo());
  EXPECT_EQ(e.Text(), "");
  EXPECT_EQ(e.GetUndoTypeString(), "Cannot Undo");
}
