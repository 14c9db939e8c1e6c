// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted dialog service.
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {
// The innermost living TScriptedDialogs, or null. Each object remembers the one before it, so they
// form a stack.
TDialogService* installed = nullptr;
}

TScriptedDialogs::TScriptedDialogs() : Previous(installed) {
  installed = this;
  SetDialogs(this);
}

TScriptedDialogs::~TScriptedDialogs() {
  // Objects must go in reverse order of creation, or a destroyed one could be installed again. The
  // outermost hands back null.
  installed = Previous;
  SetDialogs(Previous);
}

TFolderDialogResult TScriptedDialogs::BrowseFolderDialog(const TFolderDialogRequest& request) {
  // Recorded before the queue is checked, so an unscripted request can be inspected too.
  FolderRequests.push_back(request);
  if (FolderResults.empty()) {
    // ADD_FAILURE marks the test as failed but lets it run on, so the caller still needs a result.
    if (!AllowUnscripted) ADD_FAILURE() << "unexpected folder dialog \"" << request.Title.toStdString() << "\"";
    return {};
  }
  TFolderDialogResult r = FolderResults.front();
  FolderResults.pop_front();
  return r;
}

int TScriptedDialogs::MessageBox(const QString& text, const QString& caption, unsigned flags) {
  Messages.push_back({text, caption, flags});
  if (Answers.empty()) {
    if (!AllowUnscripted)
      ADD_FAILURE() << "unexpected message box \"" << caption.toStdString() << "\": "
                    << text.toStdString();
    // The mask drops icon and other bits. A box with just an OK button gets IDOK; any other set
    // gets IDCANCEL, even Yes/No, which has no Cancel button.
    return (flags & MB_BUTTONMASK) == MB_OK ? IDOK : IDCANCEL;
  }
  const int answer = Answers.front();
  Answers.pop_front();
  return answer;
}

TFileDialogResult TScriptedDialogs::OpenFileDialog(const TFileDialogRequest& request) {
  OpenRequests.push_back(request);
  // An empty queue gives a default result without a test failure, so a test sees the dialog
  // through OpenRequests alone.
  if (OpenResults.empty()) return {};
  auto r = OpenResults.front();
  OpenResults.pop_front();
  return r;
}

TFileDialogResult TScriptedDialogs::SaveFileDialog(const TFileDialogRequest& request) {
  SaveRequests.push_back(request);
  if (SaveResults.empty()) return {};
  auto r = SaveResults.front();
  SaveResults.pop_front();
  return r;
}

bool TScriptedDialogs::FontDialog(QFont& font, QColor& color) {
  // Copies the values before an answer can overwrite them; false is a filler here.
  FontRequests.push_back({false, font, color});
  if (FontAnswers.empty()) {
    ADD_FAILURE() << "unexpected font dialog";
    return false;
  }
  const TFontDialogAnswer a = FontAnswers.front();
  FontAnswers.pop_front();
  // A scripted cancel leaves the caller's font and colour untouched.
  if (!a.Accepted) return false;
  font = a.Font;
  color = a.Color;
  return true;
}

int TScriptedDialogs::PasteSpecialDialog(const QList<TPasteSpecialEntry>& entries) {
  PasteSpecialRequests.push_back(entries);
  if (PasteSpecialAnswers.empty()) {
    ADD_FAILURE() << "unexpected Paste Special dialog";
    return -1;
  }
  const int a = PasteSpecialAnswers.front();
  PasteSpecialAnswers.pop_front();
  // The index is not checked against entries; the script must keep it in range.
  return a;
}

TInsertObjectAnswer TScriptedDialogs::InsertObjectDialog() {
  // This dialog gets no request data, so a count is all there is to record.
  ++InsertObjectRequests;
  if (InsertObjectAnswers.empty()) {
    ADD_FAILURE() << "unexpected Insert Object dialog";
    return {};
  }
  const TInsertObjectAnswer a = InsertObjectAnswers.front();
  InsertObjectAnswers.pop_front();
  return a;
}

TPrintDialogResult TScriptedDialogs::PrintDialog(const TPrintDialogRequest& request) {
  PrintRequests.push_back(request);
  if (PrintResults.empty()) {
    // AllowUnscripted silences the failure; the default result is returned either way.
    if (!AllowUnscripted) ADD_FAILURE() << "unexpected print dialog";
    return {};
  }
  TPrintDialogResult r = PrintResults.front();
  PrintResults.pop_front();
  return r;
}

TPageSetupResult TScriptedDialogs::PageSetupDialog(const TPageSetupRequest& request) {
  PageSetupRequests.push_back(request);
  if (PageSetupResults.empty()) {
    if (!AllowUnscripted) ADD_FAILURE() << "unexpected page setup dialog";
    return {};
  }
  TPageSetupResult r = PageSetupResults.front();
  PageSetupResults.pop_front();
  return r;
}

TFileDialogResult Chosen(QStringList files, int filterIndex, bool readOnly) {
  TFileDialogResult r;
  r.Accepted = true;
  // The list is taken by value, so it can be moved into the result without another copy.
  r.Files = std::move(files);
  r.FilterIndex = filterIndex;
  r.ReadOnly = readOnly;
  return r;
}
