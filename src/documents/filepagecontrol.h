// The document tabs: every open document is one TFileTabSheet; all commands reach documents here.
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
class TFileTabSheet;
class TFont2;
class TProgressForm;
class TRuxRichEdit;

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
  TFileTabSheet* FindTab(const QString& fileName) const;
  bool IsOpenElsewhere(const QString& fileName, const TFileTabSheet* tab) const;

  void SetViewType(TFileTabSheet* tab, TViewType viewType);
  void SetWordWrap(TFileTabSheet* tab, TWordWrapTo mode);
  void SetTabStops(TFileTabSheet* tab, int spacing);
  void SetDocumentFont(TFileTabSheet* tab, const TFont2& font);
  void SetMultiLine(bool multiLine);
  bool MultiLine() const { return FMultiLine; }
  void SetAutoWordSelect(bool on);
  void SetSelectionBar(bool on);
  int64_t GetDumpOffset(TFileTabSheet* tab) const;
  void GoToPosition(TFileTabSheet* tab, int line, int column);
  void PasteFromClipboard(TFileTabSheet* tab);
  void PasteSpecial(TFileTabSheet* tab);
  void InsertObject(TFileTabSheet* tab);
  void ApplyPrintMargins();
  void ApplyPageStyle();

  // Accessors and forwarders (null or no tab: nothing, false, 0 or an empty string).
  QString GetTitle(TFileTabSheet* tab) const;
  QString GetFileName(TFileTabSheet* tab) const;
  QString GetCaption(TFileTabSheet* tab) const;
  TViewType GetViewType(TFileTabSheet* tab) const;
  TWordWrapTo GetWordWrap(TFileTabSheet* tab) const;
  int GetTabStops(TFileTabSheet* tab) const;
  bool GetInsertMode(TFileTabSheet* tab) const;
  bool GetModified(TFileTabSheet* tab) const;
  void SetModified(TFileTabSheet* tab, bool modified);
  bool GetReadOnly(TFileTabSheet* tab) const;
  int GetLine(TFileTabSheet* tab) const;
  int GetColumn(TFileTabSheet* tab) const;
  bool CanUndo(TFileTabSheet* tab) const;
  bool CanRedo(TFileTabSheet* tab) const;
  void Undo(TFileTabSheet* tab);
  void Redo(TFileTabSheet* tab);
  QString GetUndoName(TFileTabSheet* tab) const;
  QString GetRedoName(TFileTabSheet* tab) const;
  void CutToClipboard(TFileTabSheet* tab);
  void CopyToClipboard(TFileTabSheet* tab);
  void SelectAll(TFileTabSheet* tab);
  int GetSelLength(TFileTabSheet* tab) const;
  bool CanPasteFormat(TFileTabSheet* tab, unsigned format = 0) const;  // 0: any it takes
  void GetSelection(TFileTabSheet* tab, int& start, int& end) const;
  void SetSelection(TFileTabSheet* tab, int start, int end);
  void InsertText(TFileTabSheet* tab, const QString& text);
  void ScrollToCaret(TFileTabSheet* tab);
  int GetTextLength(TFileTabSheet* tab) const;
  void InsertTestLine(TFileTabSheet* tab);
  // Seams for the printing, preview, mail and converter work: they act when those parts exist.
  int PrintPreview(TFileTabSheet* tab);
  void SendMail(TFileTabSheet* tab);
  void ImportFile(const QString& fileName);
  void ExportFile(TFileTabSheet* tab, const QString& fileName);
  bool CloseActiveOleObjects(TFileTabSheet* tab, bool savePrompt);

  // The same operations on the active tab.
  int ActivePageIndex() const { return currentIndex(); }  // -1 without tabs
  QString GetTitle() const { return GetTitle(ActiveTab()); }
  QString GetFileName() const { return GetFileName(ActiveTab()); }
  QString GetCaption() const { return GetCaption(ActiveTab()); }
  TViewType GetViewType() const { return GetViewType(ActiveTab()); }
  bool GetInsertMode() const { return GetInsertMode(ActiveTab()); }
  bool GetModified() const { return GetModified(ActiveTab()); }
  bool GetReadOnly() const { return GetReadOnly(ActiveTab()); }
  int64_t GetDumpOffset() const { return GetDumpOffset(ActiveTab()); }
  void SetViewType(TViewType viewType) { SetViewType(ActiveTab(), viewType); }
  TWordWrapTo GetWordWrap() const { return GetWordWrap(ActiveTab()); }
  void SetWordWrap(TWordWrapTo mode) { SetWordWrap(ActiveTab(), mode); }
  int GetLine() const { return GetLine(ActiveTab()); }
  int GetColumn() const { return GetColumn(ActiveTab()); }
  bool CanUndo() const { return CanUndo(ActiveTab()); }
  bool CanRedo() const { return CanRedo(ActiveTab()); }
  QString GetUndoName() const { return GetUndoName(ActiveTab()); }
  QString GetRedoName() const { return GetRedoName(ActiveTab()); }
  void Undo() { Undo(ActiveTab()); }
  void Redo() { Redo(ActiveTab()); }
  void CutToClipboard() { CutToClipboard(ActiveTab()); }
  void CopyToClipboard() { CopyToClipboard(ActiveTab()); }
  void PasteFromClipboard() { PasteFromClipboard(ActiveTab()); }
  void SelectAll() { SelectAll(ActiveTab()); }
  bool CanPasteFormat(unsigned format = 0) const { return CanPasteFormat(ActiveTab(), format); }
  int GetSelLength() const { return GetSelLength(ActiveTab()); }
  void InsertText(const QString& text) { InsertText(ActiveTab(), text); }
  void InsertTestLine() { InsertTestLine(ActiveTab()); }

  // Opening and saving: the commands of the File menu and the questions they ask.
  bool OpenDocument(const QString& fileName, bool readOnly);
  void NewDocument(TViewType viewType);        // New: an untitled document
  void OpenDocuments();                        // Open: the open dialog, several files
  void SaveActiveDocument();                   // Save
  void SaveActiveDocumentAs();                 // Save As
  void SaveAllDocuments();                     // Save All
  bool CloseActiveDocument();                  // Close
  bool CloseAllDocuments();                    // Close All
  // Closing the main window: asks every tab in order; true when the window may close. Keeps
  // the remembered open files of the configuration; released, when given, receives the file
  // name of every tab that agreed (untitled ones have none).
  bool CloseQuery(QStringList* released = nullptr);
  void ViewAs(TViewType viewType);             // View As
  bool QuerySaveChanges(TFileTabSheet* tab, const QString& reason);
  bool SaveDocument(TFileTabSheet* tab);
  bool SaveDocumentAs(TFileTabSheet* tab);
  void ReportSaveError(TFileTabSheet* tab, const QString& fileName);
  bool CloseDocument(TFileTabSheet* tab);
  // Where the next Open dialog starts.
  QString OpenInitialDir() const { return FOpenDir; }
  void SetOpenInitialDir(const QString& dir) { FOpenDir = dir; }

  // Runs the change notification and focuses the active editor.
  void Change();

signals:
  // A document was closed: the main window puts its caption back to the plain title.
  void DocumentClosed();

private:
  TFileTabSheet* CreateTab(const QString& title, const QIcon& icon, TViewType viewType);
  void LoadInto(TFileTabSheet* tab, const QString& fileName, bool dump);
  int NextDuplicateNumber(const QString& title, const TFileTabSheet* except = nullptr);
  void SetTabTitle(TFileTabSheet* tab, const QString& title, int number);
  QString BuildCaption(const TFileTabSheet* tab) const;
  void SetTabIcon(TFileTabSheet* tab, const QIcon& icon);
  void RefreshTabIcons();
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
  QString FOpenDir;
};

// The icon of a file name's type (an empty name as "nul.txt"); a null icon when there is none.
QIcon FileTypeIcon(const QString& fileName);
