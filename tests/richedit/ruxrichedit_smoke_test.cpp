// SPDX-License-Identifier: GPL-3.0-or-later
// First checks of the editor control: text, selection, lines and undo names.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextDocument>
#include <climits>
#include <cstdio>

#include "richedit_test_util.h"

#include "richedit/ruxrichedit.h"



// Checks the editor from outside: text goes in through SetTextValue or synthetic keys, and text,
// selection, line and undo state are read back through the getters. Positions count a paragraph
// break as one character, although Text() spells it as two. A recording subclass then compares the
// calls that reach the overridable operations with the events fired, which works because each
// override hands on to the base operation.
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
  // The end is clamped to the text length, 11, which leaves 11 - 5 = 6 characters selected.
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
  // Backspace starts an undo step of its own. The first Undo therefore brings back only the "b",
  // and the second removes both typed letters together.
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

namespace {

// An editor that records its notification operations and keeps their behaviour.
class TRecordingEdit : public TRuxRichEdit {
public:
  QStringList Calls;

protected:
  void RequestSize(const QRect& rect) override {
    Calls << "RequestSize";
    TRuxRichEdit::RequestSize(rect);
  }
  void SelectionChange() override {
    Calls << "SelectionChange";
    TRuxRichEdit::SelectionChange();
  }
  void KeyDown(QKeyEvent* event) override {
    Calls << "KeyDown";
    TRuxRichEdit::KeyDown(event);
  }
};

}  // namespace

// Subclasses see the control's size requests, selection changes and key presses through the
// editor's own operations, which still fire the events.
TEST(RuxRichEditSmoke, NotificationsReachTheEditorsOperations) {
  TRecordingEdit e;
  int resized = 0, selections = 0, keys = 0;
  e.OnResizeRequest = [&](TRuxRichEdit*, const QRect&) { ++resized; };
  e.OnSelectionChange = [&](TRuxRichEdit*) { ++selections; };
  e.OnKeyDown = [&](TRuxRichEdit*, QKeyEvent*) { ++keys; };
  e.resize(300, 200);
  e.show();
  e.SetTextValue("abc\r\ndef");
  e.SetSel(1, 2);
  const bool insert = e.GetInsertMode();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
  QCoreApplication::sendEvent(&e, &press);
  // Handles events still waiting in the queue, so the counts below include notifications that
  // arrive that way.
  QCoreApplication::processEvents();
  EXPECT_TRUE(e.Calls.contains("SelectionChange"));
  EXPECT_TRUE(e.Calls.contains("KeyDown"));
  EXPECT_TRUE(e.Calls.contains("RequestSize")) << e.Calls.join(' ').toStdString();
  // Equal counts show that each pass through the operation fired the event once, and that no event
  // bypassed the operation.
  EXPECT_EQ(selections, e.Calls.count("SelectionChange"));
  EXPECT_EQ(keys, 1);
  EXPECT_EQ(resized, e.Calls.count("RequestSize"));
  EXPECT_NE(e.GetInsertMode(), insert) << "the Insert key still flips the mode";
}
