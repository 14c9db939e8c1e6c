// One document tab: the editor that shows the document, what the editor does not keep itself, and
// every operation on one document. The page control creates tabs; the main window acts on the
// active one.
#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>

#include "richedit/ruxtypes.h"

class TFont2;
class TRuxRichEdit;
class TRuxRichEditAdvPrint;

// Character and paragraph formatting of the selection, as the formatting bar shows it.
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

class TFileTabSheet : public QWidget {
  Q_OBJECT
public:
  explicit TFileTabSheet(QWidget* parent = nullptr);
  ~TFileTabSheet() override;

  // Gives the keyboard focus to the editor.
  void SetFocus();

  // State of the document.
  QString GetTitle() const { return FFileTitle; }
  QString GetFileName() const { return FFileName; }
  QString GetCaption() const;  // the title, with "(n)" when other tabs share it
  TViewType GetViewType() const { return FViewType; }
  TWordWrapTo GetWordWrap() const;
  int GetTabStops() const { return FTabStops; }
  bool GetInsertMode() const;
  bool GetModified() const;
  void SetModified(bool modified);
  bool GetReadOnly() const;
  int GetLine() const;                 // zero-based caret line
  int GetColumn() const;               // zero-based caret column
  // File offset of the byte under the caret in a file dump; -1 elsewhere and in other views.
  int64_t GetDumpOffset() const;
  bool CanUndo() const;
  bool CanRedo() const;
  QString GetUndoName() const;
  QString GetRedoName() const;
  int GetSelLength() const;
  bool CanPasteFormat(unsigned format = 0) const;  // 0: any format the editor takes
  void GetSelection(int& start, int& end) const;
  int GetTextLength() const;
  // Formatting of the selection; the defaults for a document that is not rich text.
  TSelFormat GetSelFormat() const;

  // Commands on the document.
  void SetWordWrap(TWordWrapTo mode);
  void SetTabStops(int spacing);
  void SetDocumentFont(const TFont2& font);
  void GoToPosition(int line, int column);
  // The caret goes to the line (zero-based; below 0 the first) and keeps its column where the
  // line is long enough; past the last line it goes to the end of the text.
  void GoToLine(int line);
  void Undo();
  void Redo();
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  void SelectAll();
  void SetSelection(int start, int end);
  void InsertText(const QString& text);  // replaces the selection
  void ScrollToCaret();
  void InsertTestLine();
  // Seams for embedded objects, preview, mail and converters: they act when those parts exist.
  void PasteSpecial();
  void InsertObject();
  int PrintPreview();
  void SendMail();
  void ExportFile(const QString& fileName);
  bool CloseActiveOleObjects(bool savePrompt);

  QString FFileTitle;          // display title: the file's name without its folder, or "untitled"
  int FDuplicateNumber = 0;    // shown in the caption when several tabs share a title; 0 = none
  QString FFileName;           // the document's file as its long path; empty until saved
  TRuxRichEdit* FEditor = nullptr;  // owned (a child), created with the tab
  TRuxRichEditAdvPrint* FPrint = nullptr;  // the editor's print object, owned by FEditor
  int FImageIndex = -1;        // index of the tab's icon in the page control's images
  TViewType FViewType = vtPlainText;
  int FTabStops = 0;           // tab-stop spacing in characters
  bool FSavedModified = false; // the editor's modified flag while the tab strip is rebuilt
  int64_t FFileSize = 0;       // bytes of the file shown as a file dump
  TWordWrapTo FWordWrap = wwtNone;
  bool FOpenedReadOnly = false;  // read-only state requested at opening; re-applied on reload
  int FLoading = 0;            // a file is being read into the tab (events run meanwhile)
};
