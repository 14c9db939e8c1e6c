// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog service for tests: answers come from a script, every question is recorded, and a
// question the script did not expect fails the test instead of blocking it.
#pragma once

#include <deque>
#include <vector>

#include "platform/dialogs.h"

struct TAskedMessage {
  QString Text;
  QString Caption;
  unsigned Flags = 0;
};

struct TFontDialogAnswer {
  bool Accepted = false;
  QFont Font;
  QColor Color;
};

class TScriptedDialogs final : public TDialogService {
public:
  TScriptedDialogs();            // installs itself as the program's dialog service
  ~TScriptedDialogs() override;  // restores the previous service

  // Queues the answer to the next message box.
  TScriptedDialogs& Answer(int answer) { Answers.push_back(answer); return *this; }
  TScriptedDialogs& OpenAnswer(TFileDialogResult r) { OpenResults.push_back(std::move(r)); return *this; }
  TScriptedDialogs& SaveAnswer(TFileDialogResult r) { SaveResults.push_back(std::move(r)); return *this; }

  int MessageBox(const QString& text, const QString& caption, unsigned flags) override;
  // Records the font and colour it opened with; an unscripted font dialog fails the test.
  bool FontDialog(QFont& font, QColor& color) override;
  TFileDialogResult OpenFileDialog(const TFileDialogRequest& request) override;
  TFileDialogResult SaveFileDialog(const TFileDialogRequest& request) override;
  void Beep(unsigned kind) override { Beeps.push_back(kind); }
  // Answers with the next queued folder answer; without one the user cancels.
  TFolderDialogResult BrowseFolderDialog(const TFolderDialogRequest& request) override;
  std::vector<TFolderDialogRequest> FolderRequests;
  std::deque<TFolderDialogResult> FolderResults;
  // Record what they offered; an unscripted one fails the test and cancels.
  int PasteSpecialDialog(const QList<TPasteSpecialEntry>& entries) override;
  TInsertObjectAnswer InsertObjectDialog() override;

  // Print and page-setup dialogs: each request is recorded; without a queued answer the user
  // cancels, and an unexpected one fails the test unless AllowUnscripted.
  TPrintDialogResult PrintDialog(const TPrintDialogRequest& request) override;
  TPageSetupResult PageSetupDialog(const TPageSetupRequest& request) override;
  std::vector<TPrintDialogRequest> PrintRequests;
  std::deque<TPrintDialogResult> PrintResults;
  std::vector<TPageSetupRequest> PageSetupRequests;
  std::deque<TPageSetupResult> PageSetupResults;

  std::vector<TAskedMessage> Messages;
  std::vector<TFileDialogRequest> OpenRequests, SaveRequests;
  std::vector<unsigned> Beeps;
  std::deque<int> Answers;
  std::deque<TFileDialogResult> OpenResults, SaveResults;
  std::vector<TFontDialogAnswer> FontRequests;  // Accepted unused: what each dialog opened with
  std::deque<TFontDialogAnswer> FontAnswers;
  std::vector<QList<TPasteSpecialEntry>> PasteSpecialRequests;
  std::deque<int> PasteSpecialAnswers;  // index chosen, -1 Cancel
  std::deque<TInsertObjectAnswer> InsertObjectAnswers;
  int InsertObjectRequests = 0;
  // When true, a message box without a queued answer is allowed and answers OK/Cancel.
  bool AllowUnscripted = false;

private:
  TDialogService* Previous;
};

// A file dialog answer that accepts the given files.
TFileDialogResult Chosen(QStringList files, int filterIndex = 1, bool readOnly = false);
