// SPDX-License-Identifier: GPL-3.0-or-later
// The document core without any widget: edits and undo against a string model (also for the
// plain-text buffer), undo groups, protection inside a group, search and word breaks.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <ostream>
#include <random>
#include <sstream>

#include "platform/richedit/editcore.h"
#include "platform/richedit/textbuffer.h"
#include "platform/richedit/textformats.h"
#include "support/scripted_dialogs.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

bool Replace(TEditCore& core, int from, int to, const QString& text, int kind = UID_UNKNOWN) {
  TEditRequest r;
  r.From = from;
  r.To = to;
  r.Text = text;
  r.Kind = kind;
  return core.Edit(r);
}

QString Text(const TEditCore& core) { return core.Text(QStringLiteral("\n")); }

// Marks [from, to) protected and makes every question about it answer no.
void Protect(TEditCore& core, int from, int to) {
  QTextCursor c(core.Document());
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  QTextCharFormat f;
  f.setProperty(RichProtected, true);
  c.mergeCharFormat(f);
  core.EmptyUndoBuffer();
  core.SetProtectionQuery([](int, int, unsigned) { return false; });
}

}  // namespace

// Random inserts, deletes, replaces, undos and redos against a plain string; undoing everything
// gives back the original exactly. Reproducible: the seed is fixed and the log shows each step.
// Runs against any text with Replace, Undo, Redo, CanUndo, CanRedo and Text ('\n' breaks).
namespace {

template <class Target>
void RandomEditsAgainstAStringModel(Target& target, const QString& original) {
  std::vector<QString> done{original}, undone;
  std::mt19937 rng(20261222);
  std::ostringstream log;
  for (int step = 0; step < 600; ++step) {
    const QString& model = done.back();
    const int len = int(model.size());
    const int a = len ? int(rng() % (len + 1)) : 0;
    const int b = std::min(len, a + int(rng() % 6));
    const int op = int(rng() % 12);
    static const char* const pieces[] = {"x", "yz", "\n", "hello ", "\n\n", "q"};
    if (op < 7) {
      const QString text = (op < 3) ? QString() : QString::fromLatin1(pieces[rng() % 6]);
      if (a == b && text.isEmpty()) continue;  // no change, no undo step
      log << "replace " << a << ".." << b << " by '" << text.toStdString() << "'\n";
      ASSERT_TRUE(target.Replace(a, b, text)) << log.str();
      QString next = model;
      next.replace(a, b - a, text);
      done.push_back(next);
      undone.clear();
    } else if (op < 10 && done.size() > 1) {
      log << "undo\n";
      ASSERT_TRUE(target.Undo()) << log.str();
      undone.push_back(done.back());
      done.pop_back();
    } else if (op >= 10 && !undone.empty()) {
      log << "redo\n";
      ASSERT_TRUE(target.Redo()) << log.str();
      done.push_back(undone.back());
      undone.pop_back();
    }
    ASSERT_EQ(target.Text(), done.back()) << "after step " << step << "\n" << log.str();
    ASSERT_EQ(target.CanRedo(), !undone.empty()) << log.str();
  }
  while (target.CanUndo()) ASSERT_TRUE(target.Undo());
  EXPECT_EQ(target.Text(), original) << log.str();
}

struct TCoreTarget {
  TEditCore& Core;
  bool Replace(int from, int to, const QString& text) { return ::Replace(Core, from, to, text); }
  bool Undo() { return Core.Undo(); }
  bool Redo() { return Core.Redo(); }
  bool CanUndo() const { return Core.CanUndo(); }
  bool CanRedo() const { return Core.CanRedo(); }
  QString Text() const { return ::Text(Core); }
};

// The plain-text buffer, whose line index must agree with its text after every step.
struct TBufferTarget {
  TTextBuffer& Buffer;
  bool Replace(int from, int to, const QString& text) { return Buffer.Replace(from, to, text); }
  bool Undo() { return Buffer.Undo(); }
  bool Redo() { return Buffer.Redo(); }
  bool CanUndo() const { return Buffer.CanUndo(); }
  bool CanRedo() const { return Buffer.CanRedo(); }
  QString Text() const {
    const QString text = Buffer.Text(0, Buffer.Length());
    QStringList lines;
    for (int64_t l = 0; l < Buffer.LineCount(); ++l) lines << Buffer.LineText(l);
    return lines.join(QLatin1Char('\n')) == text ? text : QStringLiteral("<line index disagrees>");
  }
};

}  // namespace

TEST(EditCore, RandomEditsUndoAndRedoAgainstAStringModel) {
  const QString original = "The quick brown fox\njumps over\n\nthe lazy dog.";
  for (const bool plain : {false, true}) {
    SCOPED_TRACE(plain ? "plain" : "rich");
    TEditCore core;
    core.SetPlainMode(plain);
    core.SetUndoLimit(100000);
    core.SetText(original);
    TCoreTarget target{core};
    RandomEditsAgainstAStringModel(target, original);
  }
  SCOPED_TRACE("plain-text buffer");
  TTextBuffer buffer;
  buffer.SetUndoLimit(100000);
  buffer.SetText(original);
  TBufferTarget target{buffer};
  RandomEditsAgainstAStringModel(target, original);
}

// Three edits of different kinds and a format change inside one group: one step with the
// group's name; one Undo restores the exact text and formats, one Redo the exact result.
TEST(EditCore, UndoGroupMakesOneNamedStep) {
  TEditCore core;
  core.SetText("alpha beta gamma");
  ASSERT_TRUE(Replace(core, 0, 0, ">", UID_TYPING));  // an earlier step that must stay
  const QString before = Text(core);
  int changes = 0;
  QObject::connect(&core, &TEditCore::Changed, [&] { ++changes; });
  {
    TUndoGroup group(core, UID_PASTE);
    ASSERT_TRUE(Replace(core, 1, 6, "ALPHA", UID_TYPING));   // replace
    ASSERT_TRUE(Replace(core, 6, 11, QString(), UID_DELETE));  // delete " beta"
    ASSERT_TRUE(Replace(core, core.TextLength(), core.TextLength(), "\ndelta", UID_CUT));  // insert
    QTextCursor c(core.Document());
    c.setPosition(1);
    c.setPosition(6, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.mergeCharFormat(bold);
    EXPECT_FALSE(group.Failed());
  }
  const QString after = Text(core);
  EXPECT_EQ(after, ">ALPHA gamma\ndelta");
  EXPECT_EQ(changes, 1);  // one notification for the whole group
  EXPECT_EQ(core.UndoName(), UID_PASTE);
  ASSERT_TRUE(core.Undo());
  EXPECT_EQ(Text(core), before);
  QTextCursor probe(core.Document());
  probe.setPosition(3);
  EXPECT_NE(probe.charFormat().fontWeight(), QFont::Bold);
  EXPECT_EQ(core.UndoName(), UID_TYPING);  // the step before the group is next
  EXPECT_EQ(core.RedoName(), UID_PASTE);
  ASSERT_TRUE(core.Redo());
  EXPECT_EQ(Text(core), after);
  probe.setPosition(3);
  EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
}

TEST(EditCore, NestedGroupsJoinTheOutermost) {
  TEditCore core;
  core.SetText("abc");
  {
    TUndoGroup outer(core, UID_DRAGDROP);
    ASSERT_TRUE(Replace(core, 0, 1, "X"));
    {
      TUndoGroup inner(core, UID_CUT);  // its kind yields to the outer one
      ASSERT_TRUE(Replace(core, 1, 2, "Y"));
      TUndoGroup innermost(core, UID_PASTE);
      ASSERT_TRUE(Replace(core, 2, 3, "Z"));
    }
    ASSERT_TRUE(Replace(core, 3, 3, "!"));
  }
  EXPECT_EQ(Text(core), "XYZ!");
  EXPECT_EQ(core.UndoName(), UID_DRAGDROP);
  ASSERT_TRUE(core.Undo());
  EXPECT_EQ(Text(core), "abc");
  EXPECT_FALSE(core.CanUndo());
}

// A refused edit inside a group takes back what the group did before it, refuses what follows
// and leaves no step; the history before the group is untouched. Also without undo.
TEST(EditCore, RefusedEditInsideAGroupLeavesNothingHalfDone) {
  TScriptedDialogs dialogs;
  for (const int limit : {100, 0}) {
    TEditCore core;
    core.SetUndoLimit(limit);
    core.SetText("free [locked] free");
    Protect(core, 5, 13);
    ASSERT_TRUE(Replace(core, 0, 0, "1", UID_TYPING));
    const QString before = Text(core);
    const bool couldUndo = core.CanUndo();
    {
      TUndoGroup group(core, UID_PASTE);
      EXPECT_TRUE(Replace(core, 0, 5, "FREE "));
      EXPECT_FALSE(Replace(core, 6, 8, "xx"));  // protected: refused
      EXPECT_TRUE(group.Failed());
      EXPECT_FALSE(Replace(core, core.TextLength(), core.TextLength(), "tail"));
    }
    EXPECT_EQ(Text(core), before) << "limit " << limit;
    EXPECT_EQ(core.CanUndo(), couldUndo);
    EXPECT_FALSE(core.CanRedo());
    if (limit > 0) {
      EXPECT_EQ(core.UndoName(), UID_TYPING);
      ASSERT_TRUE(core.Undo());
      EXPECT_EQ(Text(core), "free [locked] free");
    }
  }
}

TEST(EditCore, CancelledGroupIsTakenBack) {
  TEditCore core;
  core.SetText("keep");
  {
    TUndoGroup group(core, UID_PASTE);
    Replace(core, 0, 4, "gone");
    group.Cancel();
  }
  EXPECT_EQ(Text(core), "keep");
  EXPECT_FALSE(core.CanUndo());
  EXPECT_FALSE(core.CanRedo());
}

// Typing joins one step while the caret stays at its end; a moved caret or another kind starts
// a new one; the depth limit drops the oldest steps.
TEST(EditCore, TypingGroupsAndTheDepthLimit) {
  TEditCore core;
  core.SetText("");
  auto type = [&core](const QString& s) {
    TEditRequest r;
    r.From = r.To = core.TextLength();
    r.Text = s;
    r.Kind = UID_TYPING;
    r.Groupable = true;
    return core.Edit(r);
  };
  ASSERT_TRUE(type("a"));
  ASSERT_TRUE(type("b"));
  ASSERT_TRUE(type("c"));
  core.CaretMoved(0, 0);  // the caret left the group's end
  core.CaretMoved(3, 3);
  ASSERT_TRUE(type("d"));
  ASSERT_TRUE(core.Undo());
  EXPECT_EQ(Text(core), "abc");
  ASSERT_TRUE(core.Undo());
  EXPECT_EQ(Text(core), "");
  EXPECT_FALSE(core.CanUndo());

  core.SetUndoLimit(2);
  for (const char* s : {"1", "2", "3"}) ASSERT_TRUE(Replace(core, core.TextLength(), core.TextLength(), s));
  EXPECT_TRUE(core.Undo());
  EXPECT_TRUE(core.Undo());
  EXPECT_FALSE(core.Undo());
  EXPECT_EQ(Text(core), "1");
}

TEST(EditCore, FindBothDirectionsWithOptions) {
  TEditCore core;
  core.SetText("Cat catalog cat\nCAT dog cat");
  //            0123456789012345 6789012345
  struct Row { const char* what; CHARRANGE range; unsigned flags; int at; };
  const Row rows[] = {
      {"cat", {0, -1}, FR_DOWN, 0},                                // case ignored
      {"cat", {1, -1}, FR_DOWN, 4},
      {"cat", {1, -1}, FR_DOWN | FR_MATCHCASE, 4},
      {"cat", {1, -1}, FR_DOWN | FR_WHOLEWORD, 12},                // not "catalog"
      {"CAT", {0, -1}, FR_DOWN | FR_MATCHCASE | FR_WHOLEWORD, 16},
      {"cat", {25, -1}, FR_DOWN, -1},
      {"cat", {1, 11}, FR_DOWN | FR_WHOLEWORD, -1},                // the range ends before 12
      {"cat", {27, 0}, 0, 24},                                     // backward from the end
      {"cat", {24, 0}, 0, 16},                                     // a match must end before start
      {"cat", {24, 0}, FR_MATCHCASE, 12},
      {"cat", {24, 14}, FR_MATCHCASE, -1},                         // backward, bounded below
      {"log cat\ncat", {0, -1}, FR_DOWN, 8},                       // across a paragraph break
      {"log cat\r\ncat", {0, -1}, FR_DOWN, 8},                     // any break style in the needle
      {"", {0, -1}, FR_DOWN, -1},
  };
  for (const Row& r : rows) {
    FINDTEXTEX find;
    find.chrg = r.range;
    find.lpstrText = QString::fromLatin1(r.what);
    EXPECT_EQ(core.FindText(r.flags, find), r.at) << r.what << " from " << r.range.cpMin;
    if (r.at >= 0) EXPECT_EQ(find.chrgText.cpMax - find.chrgText.cpMin, int(core.NormaliseBreaks(r.what).size()));
    else EXPECT_EQ(find.chrgText.cpMin, -1);
  }
}

TEST(EditCore, WordBreaks) {
  TEditCore core;
  core.SetText("one, two\nthree");
  //            012345678 9
  struct Row { int code, pos, expected; };
  const Row rows[] = {
      {WB_MOVEWORDRIGHT, 0, 3},  // to the comma
      {WB_MOVEWORDRIGHT, 3, 5},  // past the comma and the space
      {WB_MOVEWORDRIGHT, 5, 8},  // to the paragraph break
      {WB_MOVEWORDRIGHT, 8, 9},  // the break is a word of its own
      {WB_MOVEWORDLEFT, 9, 8},
      {WB_MOVEWORDLEFT, 7, 5},
      {WB_LEFTBREAK, 5, 4},
      {WB_RIGHTBREAK, 9, 14},
      {WB_ISDELIMITER, 4, 1},
      {WB_ISDELIMITER, 1, 0},
      {WB_MOVEWORDRIGHT, 99, 14},  // positions past the end clamp
  };
  for (const Row& r : rows)
    EXPECT_EQ(core.FindWordBreak(r.code, r.pos), r.expected) << "code " << r.code << " at " << r.pos;
}
