// SPDX-License-Identifier: GPL-3.0-or-later
// Journals of the unsaved work of open documents, and the documents a copy that ended without
// closing them left behind.
//
// A plain text's journal holds the edits that passed its editor's door since the text was last
// the file's (or empty), so a text of any size costs what its edits cost; it reaches the file
// at most half a second after a change. A rich text's holds snapshots of its RTF, taken half a
// second into a pause of the typing (or after five seconds of typing that goes on). Both reach
// the disk within a few seconds more. Saving, reloading, discarding or closing a
// document removes its journal; so does undoing back to the text saved.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

#include "platform/recoveryjournal.h"
#include "richedit/ruxtypes.h"

class TFilePageControl;
class TFileTabSheet;

// One document a gone copy left unsaved.
struct TLeftDocument {
  QString Journal;   // its journal in the recovery folder
  QString FileName;  // the document's file; empty for an untitled document
  QString Title;     // the tab's title it had
  TViewType ViewType = vtPlainText;
  bool FileChanged = false;  // the file on disk is no longer the one the journal began from
};

class TDocumentJournals {
  Q_DECLARE_TR_FUNCTIONS(TDocumentJournals)

public:
  explicit TDocumentJournals(QString folder = RecoveryFolder());
  ~TDocumentJournals();

  TRecoveryStore& Store() { return FStore; }
  // Journals the tab's unsaved work from now on (not a file dump, nor while read-only).
  void Attach(TFileTabSheet* tab);
  // The tab's text is the file's again (saved, reloaded) or given up: its journal goes.
  void Forget(TFileTabSheet* tab);
  // Writes what the tab's journal holds now, and syncs it (a test's "the second has passed").
  void FlushNow(TFileTabSheet* tab);

  // The documents that copies no longer running left; journals that cannot be read are set
  // aside (their names in unreadable) and never deleted.
  std::vector<TLeftDocument> LeftDocuments(QStringList* unreadable = nullptr);
  // Opens the document in pages as a modified tab with the text it had, its undo history
  // starting there, and removes the old journal once the tab's own holds the text. A document
  // whose file changed opens as an untitled copy beside the file's own tab. False (the journal
  // set aside, error saying why) when the text cannot be made again.
  bool Recover(TFilePageControl& pages, const TLeftDocument& left, QString* error = nullptr);
  // The user gave the document up.
  void Discard(const TLeftDocument& left);

private:
  TRecoveryStore FStore;
};
