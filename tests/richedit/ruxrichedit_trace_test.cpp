// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's operations as a trace monitor sees them: nested scopes with balanced Enter and
// Exit lines, also when an operation fails, and the same results with a monitor as without.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <stdexcept>

#include "richedit/ruxrichedit.h"
#include "richedit/ruxricheditstrings.h"
#include "richedit_test_util.h"
#include "support/trace_collector.h"

namespace {

// Checks that every Enter has its Exit in nesting order, each with one "+" per open scope; an
// empty text when the lines are sound, otherwise the first fault.
std::string NestingFault(const QByteArrayList& lines) {
  // A stack of the names of the scopes still open; its size is the depth that the next line is
  // compared with.
  QByteArrayList open;
  for (const QByteArray& line : lines) {
    int plus = 0;
    while (plus < line.size() && line[plus] == '+') ++plus;
    const qsizetype close = line.indexOf("] ");
    if (line.size() <= plus || line[plus] != '[' || close < 0) return "not a scope line: " + line.toStdString();
    const QByteArray name = line.mid(plus + 1, close - plus - 1);
    const QByteArray what = line.mid(close + 2);
    if (what.startsWith("Enter")) {
      // Enter is written at the depth before the scope opens: with one scope open it carries one
      // "+", and only then is the name pushed.
      if (plus != open.size()) return "wrong prefix: " + line.toStdString();
      open << name;
    } else if (what == "Exit") {
      // The empty test must come first, as back() needs an element. An Exit carries the prefix of
      // its own Enter, one less than the current stack size.
      if (open.isEmpty() || open.back() != name || plus != open.size() - 1) return "unmatched: " + line.toStdString();
      open.pop_back();
    } else if (plus != open.size() - 1) {
      // Other text belongs to the innermost open scope and shares its prefix. With no scope open
      // the expected depth is -1, so such a line is always reported.
      return "text at the wrong depth: " + line.toStdString();
    }
  }
  return open.isEmpty() ? std::string() : "left open: " + open.back().toStdString();
}

TEST(RuxRichEditTrace, OperationShowsNestedScopes) {
  TRuxRichEdit edit;
  TTraceCollector monitor;
  // Listening starts after the editor is built, so the first line comes from SetInsertMode and not
  // from the constructor.
  ASSERT_TRUE(monitor.Start()) << monitor.Error().toStdString();
  edit.SetInsertMode(false);
  const QByteArrayList lines = monitor.Take();
  ASSERT_GE(lines.size(), 4);
  // The trailing space belongs to the argument format, and the comparison is exact.
  EXPECT_EQ(lines.front(), "[TRuxRichEdit::SetInsertMode] Enter: v = 0 ");
  EXPECT_EQ(lines.back(), "[TRuxRichEdit::SetInsertMode] Exit");
  EXPECT_TRUE(lines.contains("+[TRuxRichEdit::ToggleInsertMode] Enter"));
  EXPECT_EQ(NestingFault(lines), "");

  edit.SetTextValue(QStringLiteral("one\r\ntwo"));
  edit.SetSel(4, 7);
  edit.ReplaceSelectedText(QStringLiteral("three"), true);
  edit.Undo();
  const QByteArrayList more = monitor.Take();
  EXPECT_EQ(NestingFault(more), "");
  // Whole lines are compared, so the prefixes fix the depth too: ReplaceSel is an outermost scope
  // and Edit runs directly inside another.
  EXPECT_TRUE(more.contains("[TRichEditControl::ReplaceSel] Enter"));
  EXPECT_TRUE(more.contains("+[TEditCore::Edit] Enter"));
  EXPECT_TRUE(more.contains("[TRichEditControl::Undo] Enter"));
}

TEST(RuxRichEditTrace, FailedOperationStillExitsEveryScope) {
  TRuxRichEdit edit;
  QTemporaryDir dir;
  TTraceCollector monitor;
  ASSERT_TRUE(monitor.Start());
  const QString missing = dir.filePath(QStringLiteral("missing.txt"));
  EXPECT_THROW(edit.Lines().LoadFromFile(missing), std::exception);
  const QByteArrayList lines = monitor.Take();
  // The exception leaves through the open scopes, and each must still write its Exit while the
  // stack unwinds.
  EXPECT_EQ(NestingFault(lines), "");
  EXPECT_TRUE(lines.contains("[TRuxRichEditStrings::LoadFromFile] Enter: filepath = " + missing.toUtf8() + " "));
  EXPECT_EQ(lines.back(), "[TRuxRichEditStrings::LoadFromFile] Exit");
  // A depth left above zero would give later trace lines extra "+" signs, even in other tests.
  EXPECT_EQ(TraceClass::Depth(), 0);
}

// The same steps on two editors, one while a monitor listens: the same results.
TEST(RuxRichEditTrace, MonitorChangesNothing) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("a.txt"));
  struct TResult {
    QString Text, UndoName;
    int SelStart = 0, SelLength = 0, Line = 0, Column = 0;
    bool Modified = false, Failed = false;
    // The defaulted comparison covers every member, so a field added to TResult is compared
    // without further work.
    bool operator==(const TResult&) const = default;
  };
  // Both runs save to the same file, so the second overwrites the first. The failing load comes
  // last, so the results read afterwards also show what it leaves behind.
  auto run = [&file](TRuxRichEdit& edit) {
    TResult r;
    edit.SetTextValue(QStringLiteral("alpha beta\r\ngamma"));
    edit.SetSel(6, 10);
    edit.ReplaceSelectedText(QStringLiteral("delta"), true);
    Key(&edit, Qt::Key_End);
    Type(&edit, QStringLiteral(" typed"));
    edit.SetWordWrapTo(wwtWindow);
    // Line and column are set explicitly, giving the caret a known place before the file
    // operations.
    edit.SetLine(1);
    edit.SetColumn(3);
    edit.Lines().SaveToFile(file);
    try {
      edit.Lines().LoadFromFile(file + QStringLiteral(".missing"));
    } catch (const std::exception&) {
      r.Failed = true;
    }
    r.Text = edit.Text();
    r.UndoName = edit.GetUndoTypeString();
    r.SelStart = edit.GetSelStart();
    r.SelLength = edit.GetSelLength();
    r.Line = edit.GetLine();
    r.Column = edit.GetColumn();
    r.Modified = edit.GetModified();
    return r;
  };
  TRuxRichEdit quiet;
  // This run has to finish before the monitor starts, or it would no longer be the untraced half
  // of the comparison.
  const TResult without = run(quiet);
  TTraceCollector monitor;
  ASSERT_TRUE(monitor.Start());
  TRuxRichEdit traced;
  const TResult with = run(traced);
  const QByteArrayList lines = monitor.Take();
  // Guards against an empty success: with a monitor that heard nothing, the nesting check and the
  // comparison would both pass.
  EXPECT_GT(lines.size(), 20);
  EXPECT_EQ(NestingFault(lines), "");
  EXPECT_TRUE(without == with) << without.Text.toStdString() << " / " << with.Text.toStdString();
  // The results are equal, so this one check shows that the load failed in both runs.
  EXPECT_TRUE(with.Failed);
}

}  // namespace
