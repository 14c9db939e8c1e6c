// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo names, typing groups, the insert mode and a random edit/undo run against a string.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>

#include <random>
#include <sstream>

#include "richedit_test_util.h"
#include "richedit/ruxrichedit.h"
#include "support/scripted_dialogs.h"

// Drives a real rich edit control through typing, key presses, cut, paste, drops and direct
// replacements, then compares its text and the names of its next undo and redo steps with fixed
// expectations. Each test builds its own control, so no undo history carries over from one to the
// next. The insert mode tests use the same helpers to check when the mode flips and when its event
// fires. The last test keeps a stack of strings beside the control, one entry per undo step, and
// requires both to agree after each edit or undo.
TEST(RuxRichEditUndo, BuildUndoTypeStringTable) {
  // Ids 1 to 5 have a name of their own; 0 and ids past the table, such as 6 and 1000, give the
  // "Cannot" form.
  const struct { int id; const char* undo; const char* redo; } rows[] = {
      {0, "Cannot Undo", "Cannot Redo"}, {1, "Undo Typing", "Redo Typing"},
      {2, "Undo Delete", "Redo Delete"}, {3, "Undo Drop Object", "Redo Drop Object"},
      {4, "Undo Cut", "Redo Cut"},       {5, "Undo Paste", "Redo Paste"},
      {6, "Cannot Undo", "Cannot Redo"}, {1000, "Cannot Undo", "Cannot Redo"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(TRuxRichEdit::BuildUndoTypeString("Undo", r.id), r.undo) << r.id;
    EXPECT_EQ(TRuxRichEdit::BuildUndoTypeString("Redo", r.id), r.redo) << r.id;
  }
}

TEST(RuxRichEditUndo, NamesFollowTheStepsAndTheirUndo) {
  TRuxRichEdit e;
  e.show();
  EXPECT_EQ(e.GetUndoTypeString(), "Cannot Undo");
  EXPECT_EQ(e.GetRedoTypeString(), "Cannot Redo");

  Type(&e, "hello world");
  EXPECT_EQ(e.GetUndoTypeString(), "Undo Typing");

  Key(&e, Qt::Key_Backspace);
  Key(&e, Qt::Key_Backspace);
  EXPECT_EQ(e.Text(), "hello wor");
  EXPECT_EQ(e.GetUndoTypeString(), "Undo Delete");

  e.SetSel(0, 5);
  e.Cut();
  EXPECT_EQ(e.Text(), " wor");
  EXPECT_EQ(e.GetUndoTypeString(), "Undo Cut");

  e.SetSel(4, 4);
  // Pastes what the cut above put on the clipboard, so the two steps depend on their order.
  e.Paste();
  EXPECT_EQ(e.Text(), " worhello");
  EXPECT_EQ(e.GetUndoTypeString(), "Undo Paste");

  e.SetSel(0, 1);
  e.ReplaceSel("X");
  // The bare verb still means that a step exists; an empty history would read "Cannot Undo".
  EXPECT_EQ(e.GetUndoTypeString(), "Undo");  // a step of unknown kind

  EXPECT_TRUE(e.Undo());
  EXPECT_EQ(e.GetRedoTypeString(), "Redo");
  EXPECT_EQ(e.GetUndoTypeString(), "Undo Paste");
  EXPECT_TRUE(e.Undo());
  EXPECT_EQ(e.GetRedoTypeString(), "Redo Paste");
  EXPECT_TRUE(e.Undo());
  EXPECT_EQ(e.Text(), "hello wor");
  EXPECT_EQ(e.GetRedoTypeString(), "Redo Cut");
  EXPECT_TRUE(e.Undo());
  EXPECT_EQ(e.Text(), "hello world");  // both backspaces were one step
  EXPECT_TRUE(e.Undo());
  EXPECT_EQ(e.Text(), "");
  EXPECT_EQ(e.GetUndoTypeString(), "Cannot Undo");
  EXPECT_FALSE(e.Undo());
  EXPECT_EQ(e.GetRedoTypeString(), "Redo Typing");
  EXPECT_TRUE(e.Redo());
  EXPECT_EQ(e.Text(), "hello world");
  EXPECT_EQ(e.GetRedoTypeString(), "Redo Delete");
}

TEST(RuxRichEditUndo, DropIsNamedAndRefusedOnProtectedText) {
  // The using-declaration makes dropEvent callable from here, so the drop needs no real drag.
  struct : TRuxRichEdit {
    using TRichEditControl::dropEvent;
  } e;
  e.resize(300, 200);
  e.show();
  e.SetOleAcceptDrop(true);
  e.SetTextValue("target");
  QMimeData data;
  data.setText("dropped ");
  QDropEvent drop(QPointF(5, 8), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  e.dropEvent(&drop);
  EXPECT_EQ(e.Text(), "dropped target");
  EXPECT_EQ(e.GetUndoTypeString(), "Undo Drop Object");

  // Protects the whole text, so the second drop meets protected text wherever its point falls.
  e.SetSel(0, -1);
  CHARFORMAT2 cf;
  cf.dwMask = CFM_PROTECTED;
  cf.dwEffects = CFE_PROTECTED;
  e.SetCharFormat(SCF_SELECTION, cf);
  QDropEvent again(QPointF(30, 8), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  e.dropEvent(&again);
  EXPECT_EQ(e.Text(), "dropped target");
}

TEST(RuxRichEditUndo, TypingGroupEndsWhenTheCaretMovesOrOnStopGroupTyping) {
  TRuxRichEdit e;
  e.show();
  Type(&e, "abc");
  Key(&e, Qt::Key_Left);
  Key(&e, Qt::Key_Right);  // back where it was: still a new group
  Type(&e, "def");
  // The caret does not move here, so only this call can separate "ghi" from "def".
  e.StopGroupTyping();
  Type(&e, "ghi");
  EXPECT_EQ(e.Text(), "abcdefghi");
  EXPECT_TRUE(e.Undo());
  EXPECT_EQ(e.Text(), "abcdef");
  EXPECT_TRUE(e.Undo());
  EXPECT_EQ(e.Text(), "abc");
  EXPECT_TRUE(e.Undo());
  EXPECT_EQ(e.Text(), "");
}

TEST(RuxRichEditUndo, LimitKeepsOnlyTheLastSteps) {
  TRuxRichEdit e;
  e.SetUndoLimit(2);
  EXPECT_EQ(e.GetUndoLimit(), 2);
  for (const char* s : {"a", "b", "c"}) {
    e.SetSel(-1, -1);
    e.SetSel(e.GetTextLen(), e.GetTextLen());
    e.ReplaceSel(s);
  }
  // With a limit of 2 the step for "a" was discarded when "c" arrived: the undos remove "c" and
  // "b", the third fails and "a" stays.
  EXPECT_TRUE(e.Undo());
  EXPECT_TRUE(e.Undo());
  EXPECT_FALSE(e.Undo());
  EXPECT_EQ(e.Text(), "a");
  EXPECT_EQ(e.GetUndoTypeString(), "Cannot Undo");
  e.SetUndoLimit(0);
  e.ReplaceSel("z");
  EXPECT_FALSE(e.GetCanUndo());
}

TEST(RuxRichEditUndo, ReplaceWithoutUndoEmptiesTheHistory) {
  TRuxRichEdit e;
  e.ReplaceSel("one");
  // The step already recorded for "one" goes too, not just the one this call would have added.
  e.ReplaceSel(" two", false);
  EXPECT_EQ(e.Text(), "one two");
  EXPECT_FALSE(e.GetCanUndo());
}

TEST(RuxRichEditInsertMode, InsertKeyRules) {
  TRuxRichEdit e;
  e.show();
  int fired = 0;
  e.OnInsertModeChange = [&](TRuxRichEdit*) { ++fired; };
  EXPECT_TRUE(e.GetInsertMode());

  Key(&e, Qt::Key_Insert);
  EXPECT_FALSE(e.GetInsertMode());
  EXPECT_TRUE(e.GetOverwrite());
  EXPECT_EQ(fired, 1);

  // The mode is overwrite at this point, so a modified Insert that toggled it would show up as
  // insert mode.
  for (auto mod : {Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier}) {
    Key(&e, Qt::Key_Insert, QString(), mod);
    EXPECT_FALSE(e.GetInsertMode()) << int(mod);
  }
  EXPECT_EQ(fired, 1);

  e.SetInsertMode(false);  // unchanged: nothing happens
  EXPECT_FALSE(e.GetInsertMode());
  e.ToggleInsertMode();    // programmatic: no event
  EXPECT_TRUE(e.GetInsertMode());
  EXPECT_FALSE(e.GetOverwrite());
  e.SetInsertMode(false);
  EXPECT_FALSE(e.GetInsertMode());
  EXPECT_TRUE(e.GetOverwrite());
  // Still 1 from the plain Insert key, although the calls above changed the mode twice.
  EXPECT_EQ(fired, 1);
}

TEST(RuxRichEditInsertMode, OverwriteReplacesCharactersButNotTheParagraphBreak) {
  TRuxRichEdit e;
  e.show();
  e.SetTextValue("ab\ncd");
  e.SetInsertMode(false);
  e.SetSel(1, 1);
  // X takes the place of "b"; Y and Z then meet the paragraph break and are inserted before it.
  Type(&e, "XYZ");
  EXPECT_EQ(e.Text(), "aXYZ\r\ncd");
  e.SetSel(1, 1);
  Key(&e, Qt::Key_Return, "\r");  // Enter adds a break and replaces nothing
  EXPECT_EQ(e.Text(), "a\r\nXYZ\r\ncd");
}

// Random inserts, deletes, replaces and undos against a plain string; undoing everything must
// give back the original text exactly. Plain text also runs with a 9 MiB tail after the edited
// lines, so that a large text keeps to the same rules.
TEST(RuxRichEditUndo, RandomEditsAgainstAStringModel) {
  const QString tail = QStringLiteral("\n") + QStringLiteral("tail line of a large text\n").repeated((9 << 20) / 26);
  // Run 0 is rich text, run 1 plain text, run 2 plain text with the large tail.
  for (const int run : {0, 1, 2}) {
    const bool plain = run > 0;
    const QString after = run == 2 ? tail : QString();
    TRuxRichEdit e;
    e.SetPlainText(plain);
    // Far above the 400 steps, so no step is dropped and the final unwinding can reach the
    // original.
    e.SetUndoLimit(100000);
    const QString original = "The quick brown fox\njumps over\n\nthe lazy dog.";
    e.SetTextValue(original + after);
    // The bottom entry is the original and has no undo step, hence the size test before an undo.
    std::vector<QString> history{original};
    QString model = original;
    // A fixed seed repeats the same edits on each run, so a logged failure can be reproduced.
    std::mt19937 rng(20261222);
    std::ostringstream log;
    log << (plain ? "plain" : "rich") << (after.isEmpty() ? "" : " with a large tail") << "\n";
    for (int step = 0; step < 400; ++step) {
      const int len = int(model.size());
      const int a = len ? int(rng() % (len + 1)) : 0;
      // The range covers up to 5 characters and is cut at the model's end, so it never reaches
      // into the tail.
      const int b = std::min(len, a + int(rng() % 6));
      // Values 0 to 2 delete, 3 to 6 insert or replace, and 7 to 9 undo.
      const int op = int(rng() % 10);
      static const char* const pieces[] = {"x", "yz", "\n", "hello ", "\n\n", "q"};
      if (op < 7) {
        const QString text = (op < 3) ? QString() : QString::fromLatin1(pieces[rng() % 6]);
        if (a == b && text.isEmpty()) continue;  // no change, no undo step
        log << "replace " << a << ".." << b << " by '" << text.toStdString() << "'\n";
        e.SetSel(a, b);
        e.ReplaceSel(text);
        model.replace(a, b - a, text);
        history.push_back(model);
      } else if (history.size() > 1) {
        log << "undo\n";
        ASSERT_TRUE(e.Undo()) << log.str();
        history.pop_back();
        model = history.back();
      }
      // A paragraph break counts as one position in the control, as "\n" does in the model, so
      // lengths and offsets match directly.
      ASSERT_EQ(e.TextLength64(), model.size() + after.size()) << "after step " << step << "\n" << log.str();
      ASSERT_EQ(e.TextRange64(0, model.size()).replace('\r', '\n'), model) << "after step " << step << "\n" << log.str();
    }
    while (e.GetCanUndo()) ASSERT_TRUE(e.Undo());
    // Compared as a bool so that a failure does not print megabytes of text.
    EXPECT_EQ(e.GetText("\n") == original + after, true) << log.str();
  }
}
