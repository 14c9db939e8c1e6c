// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window needs from its set of open documents: the tabs, the active document (on
// which every per-document command acts) and the commands that open, save, reload and close
// documents. The document tab control provides it; tests script it over real documents.
#pragma once

#include <QString>
#include <QStringList>

#include "documents/filetabsheet.h"
#include "printing/pagesettings.h"
#include "printing/pagestyles.h"

class QWidget;
class TDocumentJournals;
class TRtfConverterList;
struct TLeftDocument;

class TDocumentTabs {
public:
  virtual ~TDocumentTabs() = default;

  // The tab control widget that the main window places in its client area.
  virtual QWidget* Widget() = 0;
  virtual int PageCount() const = 0;
  virtual int ActivePageIndex() const = 0;   // -1 when there is no tab
  virtual void SetActivePageIndex(int index) = 0;
  // The document of the active tab; null when there is none.
  virtual TFileTabSheet* ActiveDocument() const = 0;

  // The set of files. Each command reports its own errors and asks its own questions.
  virtual void NewFile(const QString& title, TViewType kind) = 0;
  // Opens a file, or activates the tab that already shows it.
  virtual bool OpenDocument(const QString& fileName, bool readOnly) = 0;
  // File > Open...: the open dialog.
  virtual void OpenDocumentDialog() = 0;
  // The folder the next open dialog starts in.
  virtual void SetOpenInitialDir(const QString& dir) = 0;
  virtual bool SaveDocument(TFileTabSheet& doc) = 0;
  virtual bool SaveDocumentAs(TFileTabSheet& doc) = 0;
  virtual void SaveAllDocuments() = 0;
  virtual bool CloseDocument(TFileTabSheet& doc) = 0;   // after the save question; false when refused
  virtual bool CloseAllDocuments() = 0;
  // The close request of the window: asks tab by tab about unsaved changes; false on cancel.
  // Appends the file name of every tab that was let go, in tab order (never-saved ones have none).
  virtual bool QueryCloseAll(QStringList& fileNames) = 0;
  // View As: asks about unsaved changes, then reloads the document in the other view.
  virtual void ViewAs(TFileTabSheet& doc, TViewType kind) = 0;

  // The tab change notification: the active document's editor takes the keyboard focus.
  virtual void Change() {}
  // The window was activated: documents whose files another program changed may be reloaded.
  virtual void CheckChangedFiles() {}

  // File > Import... and File > Export... over the converter lists: each asks its own dialog
  // and reports its own failures.
  virtual void ImportDocuments(const TRtfConverterList& converters) {}
  virtual bool ExportDocument(TFileTabSheet& doc, const TRtfConverterList& converters) { return false; }
  // Page-wide settings.
  virtual void SetMultiLine(bool multiLine) = 0;
  virtual void SetAutoWordSelect(bool on) = 0;
  virtual void SetSelectionBar(bool on) = 0;
  // Every open document and every new one prints with these page settings, or with the list's
  // current page style.
  virtual void ApplyPrintMargins(const TPageSettings& page) {}
  virtual void ApplyPageStyle(const TRuxPageStyleList& styles) {}
  // The folder the open dialog starts in (an untitled document's files go there).
  virtual QString OpenInitialDir() const { return {}; }

  // Unsaved work: every document's is journalled in journals from now on (not owned; it must
  // outlive the tabs), and a document a gone copy left opens again as TDocumentJournals::Recover
  // tells.
  virtual void KeepJournals(TDocumentJournals& journals) {}
  virtual bool RecoverDocument(TDocumentJournals& journals, const TLeftDocument& left, QString* error) { return false; }
};
