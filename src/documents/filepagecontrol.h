// SPDX-License-Identifier: GPL-3.0-or-later
// The document tabs: the set of open documents, each one TFileTabSheet, and the commands that
// create, open, save, reload and close them. Operations on one document are the tab's own.
#pragma once

#include <QIcon>
#include <QList>
#include <QTabWidget>

#include <cstdint>

#include "config/settings.h"
#include "printing/pagesettings.h"
#include "printing/pagestyles.h"
#include "richedit/ruxtypes.h"

class DEFAULTS;
class TDocumentJournals;
class TFont2;
class TFileTabSheet;
class TProgressForm;
class TRuxRichEdit;
class TRtfConverterList;

class TFilePageControl : public QTabWidget {
  Q_OBJECT
public:
  // config is the record the control writes: the recent files, the remembered open files and
  // the selection options; it also reads the program's title, the untitled name and the
  // document types from it. Not owned; it must outlive the control. The editor defaults, page
  // settings and page styles start as the record's and are handed again when they change.
  explicit TFilePageControl(DEFAULTS& config, QWidget* parent = nullptr);
  ~TFilePageControl() override;

  // What new tabs get: each view's font, wrap mode and tab stops, the Save As extensions, the
  // print margins and orientation, and the current page style. Tabs already open keep theirs
  // until ApplyPrintMargins or ApplyPageStyle.
  void SetEditorDefaults(const TEditorDefaults& defaults) { FEditorDefaults = defaults; }
  void SetPageSettings(const TPageSettings& page) { FPageSettings = page; }
  void SetPageStyles(const TRuxPageStyleList& styles) { FPageStyles = styles; }

  // The progress window for file dumps (not owned; one is created on first use when none is set).
  void SetProgressForm(TProgressForm* form) { FProgress = form; }
  TProgressForm& ProgressForm();

  // Tabs.
  int TabCount() const { return count(); }
  TFileTabSheet* Tab(int index) const;
  TFileTabSheet* ActiveTab() const;
  void SetActiveTab(TFileTabSheet* tab);
  TRuxRichEdit* ActiveEditor() const;

  TFileTabSheet* NewFile(const QString& title, TViewType viewType);
  // Creates a tab and loads the file into it; raises EOpenError (and leaves no tab) on failure.
  TFileTabSheet* OpenFile(const QString& fileName, bool readOnly, TViewType viewType);
  void ReloadFile(TFileTabSheet* tab);
  bool SaveFile(TFileTabSheet* tab);
  bool SaveFileAs(TFileTabSheet* tab, const QString& fileName);
  void RenameFile(TFileTabSheet* tab, const QString& fileName);
  void CloseTab(TFileTabSheet* tab);
  // The tab's text becomes an untitled document's (a copy of the file it was read from).
  void MakeUntitled(TFileTabSheet* tab);
  // Journals the unsaved work of every tab, open and to come, in journals (not owned; null: none).
  void SetJournals(TDocumentJournals* journals);
  TDocumentJournals* Journals() const { return FJournals; }
  TFileTabSheet* FindTab(const QString& fileName) const;
  bool IsOpenElsewhere(const QString& fileName, const TFileTabSheet* tab) const;

  // Reloads the tab's document in the view (no question asked; View As asks first).
  void SetViewType(TFileTabSheet* tab, TViewType viewType);
  // Page-wide settings, given to every tab's editor.
  void SetMultiLine(bool multiLine);
  bool MultiLine() const { return FMultiLine; }
  void SetAutoWordSelect(bool on);
  void SetSelectionBar(bool on);
  // Every tab's print object takes the page settings (margins and orientation) or the current
  // page style as given last.
  void ApplyPrintMargins();
  void ApplyPageStyle();
  // Imports the file through the converter library into a new rich-text tab titled title.
  // False, with the reason in error, when it fails; no tab is left behind then. A converter's
  // notice on a success (what it left out) goes to notice, else it is emptied.
  bool ImportFile(const QString& title, const QString& fileName, const QString& libraryPath, bool readOnly,
                  QString* error = nullptr, QString* notice = nullptr);
  // File > Import...: the open dialog over the import converters, then each chosen file into a
  // tab of its own; each failure in an "Import Error" box, each converter's notice in a box of
  // its own.
  void ImportDocuments(const TRtfConverterList& converters);
  // File > Export...: the save dialog over the export converters, then the tab's document into
  // the chosen file; false when cancelled or failed.
  bool ExportDocument(TFileTabSheet* tab, const TRtfConverterList& converters);

  // Opening and saving: the commands of the File menu and the questions they ask.
  bool OpenDocument(const QString& fileName, bool readOnly);
  void NewDocument(TViewType viewType);        // New: an untitled document
  void OpenDocuments();                        // Open: the open dialog, several files
  void SaveAllDocuments();                     // Save All
  bool CloseAllDocuments();                    // Close All
  // Closing the main window: asks every tab in order; true when the window may close. Keeps
  // the remembered open files of the configuration; released, when given, receives the file
  // name of every tab that agreed (untitled ones have none).
  bool CloseQuery(QStringList* released = nullptr);
  void ViewAs(TFileTabSheet* tab, TViewType viewType);  // View As: asks, then reloads
  bool QuerySaveChanges(TFileTabSheet* tab, const QString& reason);
  bool SaveDocument(TFileTabSheet* tab);       // Save
  bool SaveDocumentAs(TFileTabSheet* tab);     // Save As
  void ReportSaveError(TFileTabSheet* tab, const QString& fileName);
  bool CloseDocument(TFileTabSheet* tab);      // Close, after the save question
  // When the window is activated: every unmodified text document whose file another program
  // changed since it was read or saved is offered a reload, once for each change.
  void CheckChangedFiles();
  // Whether another program changed the tab's file since the document read or wrote it.
  bool ChangedOnDisk(const TFileTabSheet* tab) const;
  // Where the next Open dialog starts.
  QString OpenInitialDir() const { return FOpenDir; }
  void SetOpenInitialDir(const QString& dir) { FOpenDir = dir; }

  // Gives the keyboard focus to the active tab's editor, when there is an active tab.
  void SetFocus();
  // Runs the change notification and focuses the active editor.
  void Change();

signals:
  // A document was closed: the main window puts its caption back to the plain title.
  void DocumentClosed();

private:
  TFileTabSheet* CreateTab(const QString& title, const QIcon& icon, TViewType viewType);
  // Reads the file into the tab's editor; text takes the font given, or its kind's default.
  void LoadInto(TFileTabSheet* tab, const QString& fileName, bool dump, const TFont2* font = nullptr);
  int NextDuplicateNumber(const QString& title, const TFileTabSheet* except = nullptr);
  void SetTabTitle(TFileTabSheet* tab, const QString& title, int number);
  void SetTabIcon(TFileTabSheet* tab, const QIcon& icon);
  void RefreshTabIcons();
  // Insert mode is shared by all tabs: the active tab's, or insert when there is none.
  bool ActiveInsertMode() const;
  void InsertModeChanged();
  static TFileTabSheet* Sheet(QWidget* w);

  DEFAULTS& FConfig;
  TEditorDefaults FEditorDefaults;
  TPageSettings FPageSettings;
  TRuxPageStyleList FPageStyles;
  QList<QIcon> FImages;
  TProgressForm* FProgress = nullptr;
  TProgressForm* FOwnProgress = nullptr;
  bool FMultiLine = false;
  TDocumentJournals* FJournals = nullptr;
  QString FOpenDir;
  bool FCheckingFiles = false;
};

// The icon of a file name's type (an empty name as "nul.txt"); a null icon when there is none.
QIcon FileTypeIcon(const QString& fileName);
