// SPDX-License-Identifier: GPL-3.0-or-later
// The Search menu: find, replace, replace all and repeating the last search in the active
// document, through the find and replace dialog components.
#include "app/mainform.h"
#include "documents/finddialogs.h"
#include "platform/dialogs.h"

// The dialogs are made when the Search menu first needs one.
void TQorMainForm::CreateSearchDialogs() {
  FindDialog1.MakeWith([this] {
    auto* dialog = new TCustomFindDialog(this);
    dialog->setObjectName(QStringLiteral("FindDialog1"));
    dialog->SetCaption(tr("Find"));
    dialog->SetOptions(frDown);
    dialog->KeepOpen = false;
    dialog->OnFindNext = dialog->OnFindBack = [this](QObject*) { FindDialog1Find(); };
    dialog->OnClose = [this](QObject*) { FindReplaceDialogClose(); };
    return dialog;
  });
  ReplaceDialog1.MakeWith([this] {
    auto* dialog = new TCustomReplaceDialog(this);
    dialog->setObjectName(QStringLiteral("ReplaceDialog1"));
    dialog->SetCaption(tr("Replace"));
    dialog->SetOptions(frDown);
    dialog->KeepOpen = true;
    dialog->OnFindNext = dialog->OnFindBack = [this](QObject*) { ReplaceDialog1Find(); };
    dialog->OnReplace = [this](QObject*) { ReplaceDialog1Replace(); };
    dialog->OnReplaceAll = [this](QObject*) { ReplaceDialog1ReplaceAll(); };
    dialog->OnClose = [this](QObject*) { FindReplaceDialogClose(); };
    return dialog;
  });

  LastSearchText = [this] { return FSearch.FindText; };
}

namespace {

void CollapseToStart(TFileTabSheet& doc) {
  int start = 0, end = 0;
  doc.GetSelection(start, end);
  doc.SetSelection(start, start);
}

}  // namespace

// Both dialogs are modal; the find dialog closes after each search, the replace dialog stays.
void TQorMainForm::FindItemClick(TFileTabSheet& doc) {
  CollapseToStart(doc);
  FSearch.Repeat = srFind;
  GiveLastSearch(*FindDialog1);
  FSearchDialogOpen = true;
  FindDialog1->ShowModal();
}

// The replacement text and its history stay as the dialog last had them.
void TQorMainForm::ReplaceItemClick(TFileTabSheet& doc) {
  CollapseToStart(doc);
  FSearch.Repeat = srReplace;
  GiveLastSearch(*ReplaceDialog1);
  FSearchDialogOpen = true;
  ReplaceDialog1->ShowModal();
}

// The history first: choosing an entry of it changes the box's text.
void TQorMainForm::GiveLastSearch(TCustomFindDialog& dialog) {
  dialog.SetHistoryItems(FSearch.FindHistory);
  dialog.SetItemIndex(FSearch.HistoryIndex);
  dialog.SetFindText(FSearch.FindText);
  dialog.SetOptions(FSearch.Options);
}

void TQorMainForm::TakeReplaceDialogTexts() {
  FSearch.FindText = ReplaceDialog1->GetFindText();
  FSearch.ReplaceText = ReplaceDialog1->GetReplaceText();
  FSearch.FindHistory = ReplaceDialog1->GetFindHistoryItems();
  FSearch.HistoryIndex = ReplaceDialog1->GetFindItemIndex();
}

void TQorMainForm::FindDialog1Find() {
  OnActiveDocument([this](TFileTabSheet& doc) {
    int start = 0, end = 0;
    doc.GetSelection(start, end);
    FSearch.FindText = FindDialog1->GetFindText();
    FSearch.FindHistory = FindDialog1->GetHistoryItems();
    FSearch.HistoryIndex = FindDialog1->GetItemIndex();
    FSearch.Options = FindDialog1->GetOptions();
    const bool forward = FSearch.Options & frDown;
    SearchFrom(doc, forward ? start : end, forward);
  });
}

void TQorMainForm::ReplaceDialog1Find() {
  OnActiveDocument([this](TFileTabSheet& doc) {
    int start = 0, end = 0;
    doc.GetSelection(start, end);
    doc.SetSelection(start, start);
    TakeReplaceDialogTexts();
    FSearch.Options = ReplaceDialog1->GetOptions();
    const bool forward = FSearch.Options & frDown;
    SearchFrom(doc, forward ? start : end, forward);
  });
}

// A forward search begins one past the position and a backward one one before it, so a match
// at the selection itself is passed over and repeating steps from match to match.
void TQorMainForm::SearchFrom(TFileTabSheet& doc, int position, bool forward) {
  if (forward)
    FSearch.Options |= frDown;
  else
    FSearch.Options &= ~unsigned(frDown);
  int at = 0, length = 0;
  if (doc.FindText(FSearch.FindText, forward ? position + 1 : position - 1, FSearch.Options, at, length)) {
    doc.SetSelection(at, at + length);
    doc.ScrollToCaret();
  } else {
    Dialogs().MessageBox(tr("Text not found."), tr("Search For Text"), MB_OK | MB_ICONWARNING);
  }
}

// Replaces the selection whatever it holds; the user presses Find Next for the next match.
void TQorMainForm::ReplaceDialog1Replace() {
  OnActiveDocument([this](TFileTabSheet& doc) {
    TakeReplaceDialogTexts();
    if (doc.GetReadOnly()) return;
    doc.ReplaceSelection(FSearch.ReplaceText);
    doc.ScrollToCaret();
  });
}

void TQorMainForm::ReplaceDialog1ReplaceAll() {
  OnActiveDocument([this](TFileTabSheet& doc) {
    TakeReplaceDialogTexts();
    const int count = doc.ReplaceAll(FSearch.FindText, FSearch.ReplaceText, ReplaceDialog1->GetOptions());
    doc.ScrollToCaret();
    // English says "1 occurrence" in a text of its own; the count form covers every other
    // number and gives each language its plural.
    const QString counted = count == 1 ? tr("1 occurrence replaced.") : tr("%n occurrences replaced.", nullptr, count);
    //: The caption of the message: %1 is the program's title.
    Dialogs().MessageBox(counted, tr("%1 - Replace All").arg(AppTitle()), MB_OK | MB_ICONINFORMATION);
  });
}

// Search Forward and Search Backward repeat the last search with the texts and settings its
// dialog last had. A read-only document is searched through the find handler, which then
// takes the last search's text and options.
void TQorMainForm::SearchRepeatClick(TFileTabSheet& doc, bool forward) {
  if (doc.GetReadOnly() && FSearch.Repeat == srReplace) {
    FSearch.Repeat = srFind;
    GiveLastSearch(*FindDialog1);
  }
  for (TCustomFindDialog* dialog : {static_cast<TCustomFindDialog*>(FindDialog1), static_cast<TCustomFindDialog*>(ReplaceDialog1)}) {
    const unsigned options = dialog->GetOptions();
    dialog->SetOptions(forward ? (options | frDown) : (options & ~unsigned(frDown)));
  }
  switch (FSearch.Repeat) {
    case srFind: FindDialog1Find(); break;
    case srReplace: ReplaceDialog1Find(); break;
    case srNone: Dialogs().Beep(MB_ICONWARNING); break;
  }
}

void TQorMainForm::FindReplaceDialogClose() { FSearchDialogOpen = false; }
