// SPDX-License-Identifier: GPL-3.0-or-later
// Searching and replacing in a document, and the find and replace dialog components.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "documents/documentio.h"
#include "documents/finddialogs.h"
#include "documents_fixture.h"
#include "richedit/ruxrichedit.h"

// A line this long is never wrapped; a text this large loads in the background.
constexpr int64_t LongLineChars = int64_t(64) << 10;
constexpr int64_t LargeTextBytes = int64_t(8) << 20;

namespace {

// Tests open their documents here: Doc types the text into a new tab, while BufferDoc loads the
// same text as bytes with an over-long last line, so one table of cases can run against both
// backings.
class SearchTest : public DocumentsTest {
protected:
  TFileTabSheet& Doc(const QString& text, TViewType kind = vtPlainText) {
    TFileTabSheet* doc = Pages.NewFile(QStringLiteral("untitled"), kind);
    doc->InsertText(text);
    // Drops the insertion from the undo history, so that later CanUndo and Undo checks concern the
    // step under test and not the setup.
    doc->FEditor->EmptyUndoBuffer();
    return *doc;
  }
  // Paragraph breaks come back here as "\r\n", although positions in the searches and selections
  // below count a break as one character.
  static QString Text(const TFileTabSheet& doc) { return doc.FEditor->Text(); }
  // Plain text in the buffer that a text with a very long line goes to; the long line is the
  // last, out of the way.
  static QString LongLine() { return QStringLiteral("\r\n") + QString(int(LongLineChars) + 1, QLatin1Char('q')); }
  // Starts from an empty tab and loads the text through the document reader, because the very long
  // line has to arrive by loading. The added line is a break and 65537 characters, one more than
  // LongLineChars.
  TFileTabSheet& BufferDoc(const QString& text) {
    TFileTabSheet& doc = Doc(QString());
    // A non-fatal EXPECT is needed because gtest's ASSERT macros work only in functions returning
    // void.
    EXPECT_TRUE(LoadDocumentBytes(doc.FEditor, (text + LongLine()).toUtf8()));
    return doc;
  }
};

TEST_F(SearchTest, FindTextDirectionsAndWords) {
  const QString text = QStringLiteral("cat Cat concat cat_x cat\rcat. cat's");
  // Both tabs are opened before the loop starts, and the whole table then runs on the first and
  // again on the second.
  for (TFileTabSheet* doc : {&Doc(text), &BufferDoc(text)}) {
  // Positions in the text: cat 0, Cat 4, the end of concat 11, cat_x 15, cat 21, the break 24, cat
  // 25, cat's 30, end 35. Forward, From is the lowest start allowed; backward, it is the highest
  // end allowed, so 24 yields 21 because 21 + 3 = 24. With whole words and matching case, a search
  // from 8 passes 11 and 15 and stops at 21.
  const struct {
    const char* Name;
    const char* Needle;
    int From;
    unsigned Options;
    int Found;  // -1: none
  } cases[] = {
    {"forward from a match start finds it", "cat", 0, frDown, 0},
    {"forward ignores case by default", "cat", 1, frDown, 4},
    {"match case passes other cases", "cat", 1, frDown | frMatchCase, 11},
    {"whole word passes a word's end", "cat", 1, frDown | frWholeWord, 4},
    {"underscore joins a word", "cat", 8, frDown | frWholeWord | frMatchCase, 21},
    {"a paragraph break ends a word", "cat", 22, frDown | frWholeWord, 25},
    {"punctuation ends a word", "cat", 24, frDown | frWholeWord, 25},
    {"an apostrophe joins a word", "cat", 26, frDown | frWholeWord, -1},
    {"backward ends at or before from", "cat", 24, 0, 21},
    {"backward takes a match ending at from", "cat", 3, 0, 0},
    {"backward from before the start finds nothing", "cat", -1, 0, -1},
    {"an apostrophe joins a word, backward", "cat", 35, frWholeWord, 25},
    {"a word with its apostrophe", "cat's", 0, frDown | frWholeWord, 30},
    {"no wrap-around forward", "cat", 31, frDown, -1},
    {"empty text is never found", "", 0, frDown, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    SCOPED_TRACE(doc->FEditor->TextLength64() > LongLineChars ? "with a long line" : "short lines");
    // The start value -2 differs from every expected result, so a search that reports success
    // without setting its outputs fails the checks below.
    int at = -2, length = -2;
    const bool found = doc->FindText(QString::fromLatin1(c.Needle), c.From, c.Options, at, length);
    EXPECT_EQ(found ? at : -1, c.Found);
    if (found) {
      EXPECT_EQ(length, int(qstrlen(c.Needle)));
    }
  }
  }
}

// With the empty selection 4 to 4 the call is a plain insertion: four characters go in at 4, so
// the selection afterwards runs from 4 to 8.
TEST_F(SearchTest, ReplaceSelectionIsOneStepAndSelectsTheInsertion) {
  TFileTabSheet& doc = Doc(QStringLiteral("one two"));
  doc.SetSelection(4, 4);
  doc.ReplaceSelection(QStringLiteral("and "));
  EXPECT_EQ(Text(doc), QStringLiteral("one and two"));
  int start = 0, end = 0;
  doc.GetSelection(start, end);
  EXPECT_EQ(start, 4);
  EXPECT_EQ(end, 8);
  doc.Undo();
  EXPECT_EQ(Text(doc), QStringLiteral("one two"));
}

TEST_F(SearchTest, ReplaceAllCountsAndOneUndoRestoresTheText) {
  // In "a a\ra a\ra" the letters stand at 0, 2, 4, 6 and 8 with breaks at 3 and 7. The selection 2
  // to 7 spans a break, so 2, 4 and 6 are replaced and 0 and 8 stay. The selection 1 to 3 in "a a
  // a" lies within one line, so all three are replaced.
  const struct {
    const char* Name;
    const char* Text;
    int SelStart, SelEnd;
    const char* Find;
    const char* Replacement;
    unsigned Options;
    int Count;
    const char* After;
  } cases[] = {
    {"every match in the document", "a-b-a\ra", 2, 2, "a", "xy", 0, 3, "xy-b-xy\r\nxy"},
    {"a selection on one line is not a limit", "a a a", 1, 3, "a", "b", 0, 3, "b b b"},
    {"a selection over lines limits it", "a a\ra a\ra", 2, 7, "a", "b", 0, 3, "a b\r\nb b\r\na"},
    {"a replacement holding the text is not searched again", "aa", 0, 0, "a", "aa", 0, 2, "aaaa"},
    {"empty replacement deletes", "x.y.z", 0, 0, ".", "", 0, 2, "xyz"},
    {"whole words only", "cat concat cat", 0, 0, "cat", "dog", frWholeWord, 2, "dog concat dog"},
    {"whole words as the editor's word breaks see them", "cat cat's", 0, 0, "cat", "dog", frWholeWord, 1, "dog cat's"},
    {"match case", "Cat cat", 0, 0, "cat", "dog", frMatchCase, 1, "Cat dog"},
    {"nothing found changes nothing", "abc", 0, 0, "z", "y", 0, 0, "abc"},
    {"empty find text replaces nothing", "abc", 0, 0, "", "y", 0, 0, "abc"},
  };
  // Both backings of plain text: the document, and the buffer a text with a very long line goes
  // to (its last line here, out of the way of every case).
  for (const bool buffer : {false, true})
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    SCOPED_TRACE(buffer ? "buffer" : "document");
    // The tail is made of a break and the letter q, which no find text contains, so the expected
    // counts are the same for both backings and the tail must come through unchanged.
    const QString tail = buffer ? LongLine() : QString();
    TFileTabSheet& doc = buffer ? BufferDoc(QString::fromLatin1(c.Text)) : Doc(QString::fromLatin1(c.Text));
    // Read back from the editor and not taken from the table, since the editor returns breaks as
    // "\r\n" and the buffer also holds the tail.
    const QString before = Text(doc);
    doc.SetSelection(c.SelStart, c.SelEnd);
    EXPECT_EQ(doc.ReplaceAll(QString::fromLatin1(c.Find), QString::fromLatin1(c.Replacement), c.Options), c.Count);
    EXPECT_EQ(Text(doc), QString::fromLatin1(c.After) + tail);
    EXPECT_EQ(doc.CanUndo(), c.Count > 0) << "nothing replaced leaves no undo step";
    if (c.Count > 0) {
      doc.Undo();
      EXPECT_EQ(Text(doc), before) << "one Undo takes back every replacement";
      // An empty history after a single Undo shows that the replacements were not recorded as
      // several steps.
      EXPECT_FALSE(doc.CanUndo());
    }
    // Every pass opens its own tab, so it is closed here before the next case; doc must not be
    // used after this.
    Pages.CloseTab(&doc);
  }
}

// Same rule for the rich text view: two replacements are counted, and a single Undo brings both
// words back.
TEST_F(SearchTest, ReplaceAllInRichTextKeepsItOneStep) {
  TFileTabSheet& doc = Doc(QStringLiteral("red green red"), vtRichText);
  EXPECT_EQ(doc.ReplaceAll(QStringLiteral("red"), QStringLiteral("blue"), 0), 2);
  EXPECT_EQ(Text(doc), QStringLiteral("blue green blue"));
  doc.Undo();
  EXPECT_EQ(Text(doc), QStringLiteral("red green red"));
}

TEST_F(SearchTest, ReplaceAllLeavesAReadOnlyDocumentAlone) {
  TFileTabSheet& doc = Doc(QStringLiteral("aaa"));
  // Set after Doc has put the text in. Three matches exist, so the count of 0 below comes from the
  // read-only state and not from a failed search.
  doc.FEditor->SetReadOnly(true);
  EXPECT_EQ(doc.ReplaceAll(QStringLiteral("a"), QStringLiteral("b"), 0), 0);
  EXPECT_EQ(Text(doc), QStringLiteral("aaa"));
}

// ---- the dialog components

QStringList Items(const QComboBox* box) {
  // Collected from top to bottom, so comparing the lists checks the order of the entries as well
  // as their content.
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

TEST(FindDialogTest, HistoryTakesEachTextOnceNewestFirst) {
  TCustomFindDialog dialog;
  // The cast is unchecked: the form type has to match the dialog class, here and in the tests
  // below.
  auto* form = static_cast<TCustomFindForm*>(dialog.Form());
  // Without this, Find Next would close the form after the first step.
  dialog.KeepOpen = true;
  // Each row continues from the history the previous one left. Typing alpha again moves it from
  // second place to the front without a second entry, while Alpha counts as a different text
  // because the comparison heeds case.
  const struct {
    const char* Typed;
    QStringList After;
  } steps[] = {
    {"alpha", {"alpha"}},
    {"beta", {"beta", "alpha"}},
    {"alpha", {"alpha", "beta"}},
    {"alpha", {"alpha", "beta"}},
    {"Alpha", {"Alpha", "alpha", "beta"}},
    {"gamma", {"gamma", "Alpha", "alpha", "beta"}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.Typed);
    // The text has to be set before the click: the find buttons are disabled while the field is
    // empty, and click() does nothing on a disabled button.
    form->FDFindTextCB1->setEditText(QString::fromLatin1(s.Typed));
    form->FDFindNextBtn1->click();
    EXPECT_EQ(Items(form->FDFindTextCB1), s.After);
    EXPECT_EQ(dialog.GetItemIndex(), 0);
    EXPECT_EQ(dialog.GetFindText(), QString::fromLatin1(s.Typed));
  }
  // The dialog's own list must agree with the box after the last step, which is row 5.
  EXPECT_EQ(dialog.GetHistoryItems(), steps[5].After);
}

TEST(FindDialogTest, ButtonsSetTheDirectionAndRaiseTheirEvents) {
  TCustomReplaceDialog dialog;
  auto* form = static_cast<TCustomReplaceForm*>(dialog.Form());
  dialog.KeepOpen = true;
  QStringList raised;
  dialog.OnFindNext = [&](QObject*) { raised << "next"; };
  dialog.OnFindBack = [&](QObject*) { raised << "back"; };
  dialog.OnReplace = [&](QObject*) { raised << "replace"; };
  dialog.OnReplaceAll = [&](QObject*) { raised << "all"; };
  form->RDFindTextCB1->setEditText(QStringLiteral("x"));
  form->RDReplaceTextCB1->setEditText(QStringLiteral("y"));
  const struct {
    QPushButton* Button;
    // Set holds the bits that must be on after the click and Clear those that must be off; a bit
    // in neither, such as frFindNext in the Replace row, is not checked.
    unsigned Set, Clear;
    const char* Event;
  } cases[] = {
    {form->RDFindBackBtn1, 0, frDown | frReplace | frReplaceAll, "back"},
    {form->RDFindNextBtn1, frDown | frFindNext, frReplace | frReplaceAll, "next"},
    {form->RDReplaceBtn1, frReplace, frDown | frReplaceAll, "replace"},
    {form->RDReplaceAllBtn1, frReplaceAll, frDown | frReplace, "all"},
  };
  // The order of the rows matters, as the options carry over: Find Next turns frDown on, so the
  // Replace row shows that it is turned off again, and the last row shows the same for frReplace.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Event);
    raised.clear();
    c.Button->click();
    EXPECT_EQ(raised, QStringList{QString::fromLatin1(c.Event)});
    EXPECT_EQ(dialog.GetOptions() & (c.Set | c.Clear), c.Set);
  }
  // Four clicks with unchanged texts leave one entry in each history.
  EXPECT_EQ(dialog.GetReplaceHistoryItems(), QStringList{QStringLiteral("y")});
  EXPECT_EQ(dialog.GetFindHistoryItems(), QStringList{QStringLiteral("x")});
  // The last direction chosen stays the default button.
  form->RDFindBackBtn1->click();
  EXPECT_TRUE(form->RDFindBackBtn1->isDefault());
  EXPECT_FALSE(form->RDFindNextBtn1->isDefault());
}

TEST(FindDialogTest, OptionsDriveTheBoxesAndTheBoxesTheOptions) {
  TCustomFindDialog dialog;
  auto* form = static_cast<TCustomFindForm*>(dialog.Form());
  // The form must be showing, because isVisible() is false for any child of a hidden window.
  dialog.Show();
  dialog.SetOptions(frMatchCase | frHideWholeWord | frDisableMatchCase);
  EXPECT_TRUE(form->FDMatchCaseCB1->isChecked()) << "the box shows what the search uses";
  EXPECT_FALSE(form->FDMatchCaseCB1->isEnabled());
  EXPECT_FALSE(form->FDMatchWordCB1->isVisible());
  EXPECT_TRUE(form->FDFindBackBtn1->isDefault()) << "without frDown Find Back is the default";
  // Replaces the whole set of options: the hide and disable flags go, and match case is switched
  // off. The clicks below depend on that, since they toggle boxes that must start unchecked and
  // enabled.
  dialog.SetOptions(frDown);
  EXPECT_TRUE(form->FDMatchWordCB1->isVisible());
  EXPECT_TRUE(form->FDFindNextBtn1->isDefault());
  form->FDMatchWordCB1->click();
  form->FDMatchCaseCB1->click();
  EXPECT_EQ(dialog.GetOptions(), unsigned(frDown | frWholeWord | frMatchCase));
  form->FDMatchCaseCB1->click();
  EXPECT_EQ(dialog.GetOptions(), unsigned(frDown | frWholeWord));
  dialog.Close();
}

TEST(FindDialogTest, FindButtonsWaitForTextAndTheFormClosesUnlessKeptOpen) {
  TCustomFindDialog dialog;
  auto* form = static_cast<TCustomFindForm*>(dialog.Form());
  int closed = 0, found = 0;
  dialog.OnClose = [&](QObject*) { ++closed; };
  dialog.OnFindNext = [&](QObject*) { ++found; };
  dialog.Show();
  EXPECT_FALSE(form->FDFindNextBtn1->isEnabled());
  EXPECT_FALSE(form->FDFindBackBtn1->isEnabled());
  form->FDFindTextCB1->setEditText(QStringLiteral("q"));
  EXPECT_TRUE(form->FDFindNextBtn1->isEnabled());
  EXPECT_EQ(form->pos(), QPoint(0, 0)) << "the form opens at its dialog position";
  // One click does three things when KeepOpen is off: it raises the find event, hides the form and
  // raises OnClose.
  form->FDFindNextBtn1->click();
  EXPECT_EQ(found, 1);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(closed, 1);

  dialog.KeepOpen = true;
  dialog.Show();
  form->FDFindNextBtn1->click();
  EXPECT_TRUE(form->isVisible());
  form->FDCancelBtn1->click();
  EXPECT_FALSE(form->isVisible());
  // The count goes from 1 to 2 through Cancel alone, so the search with KeepOpen set did not raise
  // OnClose.
  EXPECT_EQ(closed, 2);
}

TEST(FindDialogTest, SettingTheHistoryKeepsTheTypedText) {
  TCustomReplaceDialog dialog;
  dialog.SetFindText(QStringLiteral("typed"));
  dialog.SetFindHistoryItems({QStringLiteral("a"), QStringLiteral("b")});
  EXPECT_EQ(dialog.GetFindText(), QStringLiteral("typed"));
  // The text "typed" is not among the new items, so no entry is selected; choosing index 1 next
  // replaces the text with that item.
  EXPECT_EQ(dialog.GetFindItemIndex(), -1);
  dialog.SetFindItemIndex(1);
  EXPECT_EQ(dialog.GetFindText(), QStringLiteral("b"));
  EXPECT_EQ(dialog.GetCaption(), QStringLiteral("Replace"));
}

}  // namespace

namespace {

// A long search goes through the text in slices of 2^21 characters; a match across the edge
// of a slice is still found, forward and backward.
TEST_F(SearchTest, MatchesAcrossSliceEdgesAreFound) {
  constexpr int Slice = 1 << 21;
  // Short lines keep the text well below the length of a line that would send it to the buffer.
  const QString line = QString(63, QLatin1Char('a')) + QLatin1Char('\r');  // 64 characters
  // Repeats enough lines to cover the length, cuts to it exactly, then overwrites six characters
  // with the six of "needle", so the length and all other positions stay as they were.
  auto text = [&](int length, int needleAt) {
    QString t = line.repeated(length / 64 + 1).left(length);
    t.replace(needleAt, 6, QStringLiteral("needle"));
    return t;
  };
  int at = 0, length = 0;
  // The needle covers Slice - 3 to Slice + 2, three characters on each side of the first edge when
  // searching from 0.
  TFileTabSheet& forward = Doc(text(Slice + 1000, Slice - 3));
  ASSERT_TRUE(forward.FindText(QStringLiteral("needle"), 0, frDown, at, length));
  EXPECT_EQ(at, Slice - 3);
  // Searching back from Slice + 1000, the first slice reaches down to 1000, so a needle at 997 to
  // 1002 lies across that edge.
  TFileTabSheet& backward = Doc(text(Slice + 1000, 997));
  ASSERT_TRUE(backward.FindText(QStringLiteral("needle"), Slice + 1000, 0, at, length));
  EXPECT_EQ(at, 997);
  // The same match is refused as a whole word: 997 is in the middle of a line, with the letter a
  // on both sides of the needle.
  EXPECT_FALSE(backward.FindText(QStringLiteral("needle"), Slice + 1000, frMatchCase | frWholeWord, at, length));
}

}  // namespace
