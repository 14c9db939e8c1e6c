// The empty document set: a tab control that never gets a tab.
#include "app/emptydocuments.h"

#include <QTabWidget>

namespace {

// Stands in for the tab control in a window that has no documents: queries give fixed answers and
// commands change nothing. Opening and saving report failure, while closing everything reports
// success, so that the window's own close request goes through. The tab widget is the only state,
// and the window places it in its panel. The class is local to this unit, so callers reach it
// through CreateEmptyDocumentTabs and the interface.
class TEmptyDocumentTabs final : public TDocumentTabs {
public:
  TEmptyDocumentTabs() { FTabs.setObjectName(QStringLiteral("MainPageControl")); }
  // Points to a member, so the widget lives just as long as this object. The window gives it a
  // parent, yet the set must be destroyed before that parent, which would otherwise delete a
  // widget that was not allocated on its own; ~TQorMainForm resets its documents first for this
  // reason.
  QWidget* Widget() override { return &FTabs; }
  int PageCount() const override { return 0; }
  // The interface's answer for no tab; 0 would name a first page.
  int ActivePageIndex() const override { return -1; }
  void SetActivePageIndex(int) override {}
  QString GetCaption() const override { return {}; }
  QString GetFileName() const override { return {}; }
  TViewType GetViewType() const override { return vtPlainText; }
  TWordWrapTo GetWordWrap() const override { return wwtNone; }
  bool GetReadOnly() const override { return false; }
  bool GetModified() const override { return false; }
  bool CanUndo() const override { return false; }
  QString GetUndoName() const override { return QStringLiteral("Undo"); }
  bool CanRedo() const override { return false; }
  QString GetRedoName() const override { return QStringLiteral("Redo"); }
  bool CanPasteFormat() const override { return false; }
  int GetSelLength() const override { return 0; }
  bool GetInsertMode() const override { return true; }
  int GetLine() const override { return 0; }
  int GetColumn() const override { return 0; }
  int GetDumpOffset() const override { return -1; }
  TSelFormat GetSelFormat() const override { return {}; }
  void NewFile(const QString&, TViewType) override {}
  bool OpenDocument(const QString&, bool) override { return false; }
  void OpenDocumentDialog() override {}
  void SetOpenInitialDir(const QString&) override {}
  bool SaveDocument() override { return false; }
  bool SaveDocumentAs() override { return false; }
  void SaveAllDocuments() override {}
  bool CloseDocument() override { return false; }
  bool CloseAllDocuments() override { return true; }
  // Leaves the list untouched, as no tab is let go; true lets the window close.
  bool QueryCloseAll(QStringList&) override { return true; }
  bool QuerySaveChangesReloading() override { return true; }
  void SetViewType(TViewType) override {}
  void SetWordWrap(TWordWrapTo) override {}
  void Undo() override {}
  void Redo() override {}
  void CutToClipboard() override {}
  void CopyToClipboard() override {}
  void PasteFromClipboard() override {}
  void SelectAll() override {}
  void InsertText(const QString&) override {}
  void InsertTestLine() override {}
  void SetMultiLine(bool) override {}
  void SetAutoWordSelect(bool) override {}
  void SetSelectionBar(bool) override {}

private:
  // Owned through the widget tree once the window adopts it; deleted here only if never adopted.
  QTabWidget FTabs;
};

}  // namespace

// Deleting through the base pointer is correct because TDocumentTabs has a virtual destructor.
std::unique_ptr<TDocumentTabs> CreateEmptyDocumentTabs() { return std::make_unique<TEmptyDocumentTabs>(); }
