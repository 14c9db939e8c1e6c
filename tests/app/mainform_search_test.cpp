// SPDX-License-Identifier: GPL-3.0-or-later
// The Search menu of the main window, driving the real find and replace dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "documents/finddialogs.h"
#include "mainform_fixture.h"
#include "richedit/ruxrichedit.h"

namespace {

// Runs script on the next modal dialog once it is shown; the script closes it. A dialog of
// another kind is rejected, so a wrong turn fails the test instead of blocking it.
template <class TForm>
void WhenShown(std::function<void(TForm&)> script) {
  // The timer fires only once an event loop runs, which here is the dialog's own. WhenShown
  // therefore has to be called before the command that opens the dialog, because trigger does not
  // return until the dialog has closed.
  QTimer::singleShot(0, [script] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* form = qobject_cast<TForm*>(modal)) {
      script(*form);
      return;
    }
    ADD_FAILURE() << "expected dialog not shown";
    // With no modal widget at all both casts give null, so the failure is recorded and nothing is
    // rejected.
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
}

class SearchCommandsTest : public MainFormTest {
protected:
  TFileTabSheet& Doc(const QString& text) {
    TFileTabSheet& doc = Docs->Add();
    doc.InsertText(text);
    return doc;
  }
  // Find...: types the text, ticks the boxes as asked and presses Find Next or Find Back.
  void Find(const QString& text, bool forward = true, bool wholeWord = false, bool matchCase = false) {
    WhenShown<TCustomFindForm>([=](TCustomFindForm& f) {
      f.FDFindTextCB1->setEditText(text);
      // A click toggles the box, so it is sent only when the state differs. The box ends up as
      // asked whatever an earlier search left in it.
      if (f.FDMatchWordCB1->isChecked() != wholeWord) f.FDMatchWordCB1->click();
      if (f.FDMatchCaseCB1->isChecked() != matchCase) f.FDMatchCaseCB1->click();
      (forward ? f.FDFindNextBtn1 : f.FDFindBackBtn1)->click();
    });
    // Returns after the script has run and the dialog has closed, so callers can check the
    // selection on the next line.
    Item("SearchFindItem")->trigger();
  }
  std::pair<int, int> Selection() {
    int start = 0, end = 0;
    Docs->ActiveDocument()->GetSelection(start, end);
    return {start, end};
  }
  // Messages shown since the last call.
  QStringList Shown() {
    // Reading also empties the record, so a later call reports only what was shown in between.
    QStringList texts;
    for (const TAskedMessage& m : Dialogs.Messages) texts << m.Caption + ": " + m.Text;
    Dialogs.Messages.clear();
    return texts;
  }
  QStringList FindDialogHistory() const { return Form->FindDialog1->GetHistoryItems(); }
  static QString Text(const TFileTabSheet& doc) { return doc.FEditor->Text(); }
};

TEST_F(SearchCommandsTest, FindStepsFromMatchToMatchWithoutWrapping) {
  Dialogs.AllowUnscripted = true;
  TFileTabSheet& doc = Doc(QStringLiteral("abc abc abc"));
  // Covers "ab" of the second match, which starts at 4. The search must go on to 8 instead of
  // completing the match it stands on.
  doc.SetSelection(4, 6);
  Find(QStringLiteral("abc"));
  EXPECT_EQ(Selection(), std::pair(8, 11)) << "the match at the caret itself is passed over";
  EXPECT_FALSE(Form->FSearchDialogOpen) << "the find dialog closes after searching";

  // The steps form a chain: each one starts from the selection the previous one left. A search
  // that finds nothing keeps the selection, so after the failed forward step at 8 the backward
  // step finds 4, then 0, and the forward step after the second failure returns to 4.
  const struct {
    const char* Name;
    const char* Command;
    std::pair<int, int> Selected;
    bool NotFound;
  } steps[] = {
    {"forward past the last match", "SearchForwardItem", {8, 11}, true},
    {"backward after a forward match", "SearchBackwardItem", {4, 7}, false},
    {"backward again", "SearchBackwardItem", {0, 3}, false},
    {"backward past the first match", "SearchBackwardItem", {0, 3}, true},
    {"forward after backward", "SearchForwardItem", {4, 7}, false},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.Name);
    Item(s.Command)->trigger();
    EXPECT_EQ(Selection(), s.Selected);
    EXPECT_EQ(Shown(), s.NotFound ? QStringList{"Search For Text: Text not found."} : QStringList{});
  }
  EXPECT_EQ(Dialogs.Messages.size(), 0u);
}

TEST_F(SearchCommandsTest, FindHonoursWholeWordAndCaseAndTheHistory) {
  Dialogs.AllowUnscripted = true;
  // The matches lie at 3 (inside concat), 7 (Cat), 11 (cat_) and 16 (cat before the full stop).
  // Whole word with case skips the first for its position, the second for its capital and the
  // third because the underscore counts as part of the word, which leaves 16 to 19.
  TFileTabSheet& doc = Doc(QStringLiteral("concat Cat cat_ cat."));
  const struct {
    const char* Name;
    const char* Text;
    bool WholeWord, MatchCase;
    std::pair<int, int> Selected;
  } cases[] = {
    {"plain", "cat", false, false, {3, 6}},
    {"whole word", "cat", true, false, {7, 10}},
    {"whole word and case", "cat", true, true, {16, 19}},
    {"case only", "Cat", false, true, {7, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Back to the start, so the result of a row doesn't depend on where the previous one stopped.
    doc.SetSelection(0, 0);
    Find(QString::fromLatin1(c.Text), true, c.WholeWord, c.MatchCase);
    EXPECT_EQ(Selection(), c.Selected);
  }
  EXPECT_EQ(FindDialogHistory(), (QStringList{"Cat", "cat"})) << "each text once, newest first";
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(SearchCommandsTest, RepeatingBeforeAnySearchBeeps) {
  Doc(QStringLiteral("text"));
  Item("SearchForwardItem")->trigger();
  Item("SearchBackwardItem")->trigger();
  // One beep for each of the two commands, and no dialog opens to ask for a text.
  EXPECT_EQ(Dialogs.Beeps, (std::vector<unsigned>{MB_ICONWARNING, MB_ICONWARNING}));
}

TEST_F(SearchCommandsTest, ReplaceDialogReplacesFindsAndReplacesAll) {
  Dialogs.AllowUnscripted = true;
  TFileTabSheet& doc = Doc(QStringLiteral("one two one two one"));
  // An empty selection right behind the first "one", so that the first Replace has nothing to
  // replace.
  doc.SetSelection(3, 3);
  QStringList seen;
  bool openWhileShown = false;
  // Capturing by reference works because the script runs inside the trigger call below, while
  // these locals are alive.
  WhenShown<TCustomReplaceForm>([&](TCustomReplaceForm& f) {
    openWhileShown = Form->FSearchDialogOpen;
    f.RDFindTextCB1->setEditText(QStringLiteral("one"));
    f.RDReplaceTextCB1->setEditText(QStringLiteral("1"));
    // Replace on an empty selection inserts at the caret and selects the insertion.
    f.RDReplaceBtn1->click();
    seen << Text(doc) << QStringLiteral("%1-%2").arg(Selection().first).arg(Selection().second);
    // Find Next starts from the selection's start and passes over the match there.
    f.RDFindNextBtn1->click();
    seen << QStringLiteral("%1-%2").arg(Selection().first).arg(Selection().second);
    // Find Next has selected the "one" at 9 to 12, so this time Replace exchanges the selected
    // text for "1" instead of inserting.
    f.RDReplaceBtn1->click();
    seen << Text(doc);
    // Replaces from the beginning of the text and not from the caret: the "one" at 0 lies before
    // it and is changed too. With the last one that makes the two occurrences in the message.
    f.RDReplaceAllBtn1->click();
    seen << Text(doc);
    EXPECT_TRUE(f.isVisible()) << "the replace dialog stays open";
    f.RDCancelBtn1->click();
  });
  Item("SearchReplaceItem")->trigger();
  EXPECT_TRUE(openWhileShown);
  EXPECT_FALSE(Form->FSearchDialogOpen);
  EXPECT_EQ(seen, (QStringList{"one1 two one two one", "3-4", "9-12", "one1 two 1 two one", "11 two 1 two 1"}));
  EXPECT_EQ(Shown(), QStringList{"Qor3 - Replace All: 2 occurrences replaced."});
  doc.Undo();
  EXPECT_EQ(Text(doc), QStringLiteral("one1 two 1 two one")) << "one Undo takes back Replace All";
  doc.Undo();
  // The second Undo takes back the single Replace at 9 to 12, so that was a step of its own.
  EXPECT_EQ(Text(doc), QStringLiteral("one1 two one two one"));

  // The replace dialog's search is repeated through its own handler, and it shares the
  // find history with the find dialog.
  doc.SetSelection(0, 0);
  Item("SearchForwardItem")->trigger();
  // From the caret at 0 the match there is passed over, and the next "one" in "one1 two one two
  // one" starts at 9.
  EXPECT_EQ(Selection(), std::pair(9, 12));
  // The find dialog has not been opened in this test, so its own list is still empty. The shared
  // history reaches it when it is shown, as the script below sees.
  EXPECT_EQ(FindDialogHistory(), QStringList{});
  WhenShown<TCustomFindForm>([&](TCustomFindForm& f) {
    seen = QStringList{f.FDFindTextCB1->currentText()};
    for (int i = 0; i < f.FDFindTextCB1->count(); ++i) seen << f.FDFindTextCB1->itemText(i);
    f.FDCancelBtn1->click();
  });
  Item("SearchFindItem")->trigger();
  // The first "one" is the text in the edit field, the second the single entry in the list.
  EXPECT_EQ(seen, (QStringList{"one", "one"}));
}

TEST_F(SearchCommandsTest, ReadOnlyDocumentRepeatsThroughTheFindHandler) {
  Dialogs.AllowUnscripted = true;
  TFileTabSheet& doc = Doc(QStringLiteral("x y x y"));
  doc.SetSelection(0, 0);
  WhenShown<TCustomReplaceForm>([](TCustomReplaceForm& f) {
    f.RDFindTextCB1->setEditText(QStringLiteral("y"));
    f.RDFindNextBtn1->click();
    f.RDCancelBtn1->click();
  });
  Item("SearchReplaceItem")->trigger();
  EXPECT_EQ(Selection(), std::pair(2, 3));
  // Made read-only after the replace dialog has done its search, so the repeated search starts
  // from a text that only that dialog was given.
  doc.FEditor->SetReadOnly(true);
  Item("SearchForwardItem")->trigger();
  EXPECT_EQ(Selection(), std::pair(6, 7));
  // The find dialog was never shown here, so its text can only have been taken over from the
  // replace dialog's search.
  EXPECT_EQ(Form->FindDialog1->GetFindText(), QStringLiteral("y"));
  EXPECT_TRUE(Shown().isEmpty());
}

}  // namespace
