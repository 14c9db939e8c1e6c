// What the main window needs from its set of open documents: the active tab's state for the idle
// refresh and the per-document commands. The document tab control provides it; tests script it.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

#include "richedit/font2.h"
#include "richedit/ruxtypes.h"

class QWidget;

// Character and paragraph formatting of the active selection, as the formatting bar shows it.
struct TSelFormat {
  TThreeState Bold = tsNo;                   // tsMaybe: the selection mixes both states
  TThreeState Italic = tsNo;
  TThreeState Underline = tsNo;
  bool FaceConsistent = true;
  QString FaceName;
  int SizePoints = 0;                        // 0: the size differs within the selection
  int Alignment = 0;                         // 0 left, 1 centre, 2 right, -1 mixed
  TThreeState Bullets = tsNo;                // tsMaybe: the numbering differs
};

class TDocumentTabs {
public:
  virtual ~TDocumentTabs() = default;

  // The tab control widget that the main window places in its client area.
  virtual QWidget* Widget() = 0;
  virtual int PageCount() const = 0;
  virtual int ActivePageIndex() const = 0;   // -1 when there is no tab
  virtual void SetActivePageIndex(int index) = 0;

  // State of the active tab; harmless defaults when there is none.
  virtual QString GetCaption() const = 0;
  virtual QString GetFileName() const = 0;
  virtual TViewType GetViewType() const = 0;
  virtual TWordWrapTo GetWordWrap() const = 0;
  virtual bool GetReadOnly() const = 0;
  virtual bool GetModified() const = 0;
  virtual bool CanUndo() const = 0;
  virtual QString GetUndoName() const = 0;
  virtual bool CanRedo() const = 0;
  virtual QString GetRedoName() const = 0;
  virtual bool CanPasteFormat() const = 0;   // the clipboard holds a format the editor can paste
  virtual int GetSelLength() const = 0;
  virtual bool GetInsertMode() const = 0;
  virtual int GetLine() const = 0;           // zero-based caret line
  virtual int GetColumn() const = 0;         // zero-based caret column
  virtual int64_t GetDumpOffset() const = 0; // byte under the caret in a file dump, or -1
  virtual TSelFormat GetSelFormat() const = 0;

  // Commands; each acts on the active tab and does nothing without one.
  virtual void NewFile(const QString& title, TViewType kind) = 0;
  // Opens a file, or activates the tab that already shows it; reports its own errors.
  virtual bool OpenDocument(const QString& fileName, bool readOnly) = 0;
  // File > Open...: the open dialog.
  virtual void OpenDocumentDialog() = 0;
  // The folder the next open dialog starts in.
  virtual void SetOpenInitialDir(const QString& dir) = 0;
  virtual bool SaveDocument() = 0;
  virtual bool SaveDocumentAs() = 0;
  virtual void SaveAllDocuments() = 0;
  virtual bool CloseDocument() = 0;          // after the save question; false when refused
  virtual bool CloseAllDocuments() = 0;
  // The close request of the window: asks tab by tab about unsaved changes; false on cancel.
  // Appends the file name of every tab that was let go, in tab order (never-saved ones have none).
  virtual bool QueryCloseAll(QStringList& fileNames) = 0;
  // Asks about unsaved changes before the document is reloaded in another view.
  virtual bool QuerySaveChangesReloading() = 0;
  virtual void SetViewType(TViewType kind) = 0;
  virtual void SetWordWrap(TWordWrapTo mode) = 0;
  virtual void SetDocumentFont(const TFont2& font) = 0;
  virtual void Undo() = 0;
  virtual void Redo() = 0;
  virtual void CutToClipboard() = 0;
  virtual void CopyToClipboard() = 0;
  virtual void PasteFromClipboard() = 0;
  virtual void SelectAll() = 0;
  virtual void InsertText(const QString& text) = 0;
  virtual void InsertTestLine() = 0;
  // Page-wide settings.
  virtual void SetMultiLine(bool multiLine) = 0;
  virtual void SetAutoWordSelect(bool on) = 0;
  virtual void SetSelectionBar(bool on) = 0;
};
