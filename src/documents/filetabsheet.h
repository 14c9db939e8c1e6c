// SPDX-License-Identifier: GPL-3.0-or-later
// One document tab: the editor that shows the document, what the editor does not keep itself, and
// every operation on one document. The page control creates tabs; the main window acts on the
// active one.
#pragma once

#include <QDateTime>
#include <QMargins>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/filestamp.h"
#include "richedit/font2.h"
#include "richedit/ruxattributes.h"
#include "richedit/ruxtypes.h"

class TFileDumpSource;
class TRuxRichEdit;
class TRuxRichEditAdvPrint;
class TRuxPageSetupDialog;
class TRuxPrintDialog;
class TRuxPreviewForm;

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

// The character effects the formatting commands switch on and off.
enum TSelEffect : quint8 { seBold, seItalic, seUnderline };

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
  TFont2 GetDocumentFont() const;  // the editor's whole-document font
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
  // The caret goes to the line (zero-based; below 0 the first; past the last line the last) and
  // keeps its column where the line is long enough, else goes to the line's end.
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
  // Searches for text from a position, forward toward the end when options (a set of
  // TFindOption) hold frDown, otherwise back toward the start, with frMatchCase and frWholeWord
  // (a word as the editor's word breaks see it) as named; no wrap-around. A forward match begins at or after from; a backward one ends at or
  // before it (so nothing is found backward from a position below 0).
  bool FindText(const QString& text, int from, unsigned options, int& foundStart, int& foundLength) const;
  // Replaces the selection by text as one undo step and selects the inserted text.
  void ReplaceSelection(const QString& text);
  // Replaces every match of text (options as for FindText; the direction is ignored) by
  // replacement, from the start of the document to its end, or within the selection when it
  // spans more than one line, as one undo step. Returns how many were replaced; 0 and no change
  // in a read-only document or when an edit is refused.
  int ReplaceAll(const QString& text, const QString& replacement, unsigned options);
  void InsertTestLine();
  // Formatting of the selection (or of what is typed next at an empty one) in a rich text
  // document; other views are left alone. Each command over a selection is one undo step.
  void SetSelEffect(TSelEffect effect, bool on);
  void ToggleSelEffect(TSelEffect effect);  // on where it was off throughout, else off
  void SetSelFontName(const QString& name);
  void SetSelFontSize(int points);
  void SetSelColor(TColor color);           // clWindowText: the automatic colour
  void SetSelBackColor(TColor color);       // clWindow: no background of its own
  void SetSelFont(const TFont2& font);      // every attribute of the font
  void GetSelFont(TFont2& font) const;      // the selection's attributes
  void SetParaAlignment(TAlignment alignment);
  void SetParaBullets(bool on);
  void IndentPara();                        // the first line to the next tab stop
  void OutdentPara();                       // the first line to the prior tab stop
  // Seams for embedded objects, preview and converters: they act when those parts exist.
  void PasteSpecial();
  void InsertObject();
  // Shows the document in the print preview; its result (9: print, 10: page setup).
  int PrintPreview(TRuxPreviewForm& form);
  // Prints the document through the print dialog; an untitled document's PDF file is proposed
  // in untitledFolder. False when nothing was attempted.
  bool Print(TRuxPrintDialog& dialog, const QString& untitledFolder);
  // Prints every page on the process's printer without a dialog, as the print dialog's job
  // does (a script's print); false when there is no printer or the job failed.
  bool PrintAllPages(const QString& title);
  // Page setup on the document's print object; true when confirmed.
  bool PageSetup(TRuxPageSetupDialog& dialog);
  // The print object's margins in twips.
  QMargins PrintMargins() const;
  // Hands the document to the mail client as a new message: the title as its subject, the text
  // (each paragraph followed by CR LF) as its body. 0 when sent or when the user cancelled or no
  // client is installed; otherwise the client's error code.
  int SendMail();
  // The mail body: the whole text, each paragraph followed by CR LF, whatever the word wrap.
  QString MailText() const;
  // Writes the document into fileName through the converter library as format className;
  // a failure is shown in an "Export Error" box and gives false. Success clears the modified flag.
  // With progress, a conversion that takes a while shows it, and its Cancel stops the export
  // (false with cancelled set, no box, nothing written).
  bool ExportFile(const QString& fileName, const QString& libraryPath, const QString& className,
                  class TProgressForm* progress = nullptr, bool* cancelled = nullptr);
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
  std::shared_ptr<TFileDumpSource> FDump;  // the file dump shown, if any
  TWordWrapTo FWordWrap = wwtNone;
  bool FOpenedReadOnly = false;  // read-only state requested at opening; re-applied on reload
  int FLoading = 0;            // a file is being read into the tab (events run meanwhile)
  // The file as the document last read or wrote it (FDiskKnown false: never read, or gone).
  TFileStamp FDiskStamp;
  bool FDiskKnown = false;
  class TTabJournal* FJournal = nullptr;  // its journal of unsaved work, when journals are kept

private:
  // Runs a formatting change of a rich text document as one undo step.
  void Format(const std::function<void(TRuxRichEdit&)>& change);
  // FindText; letPaint: a long search lets the window repaint.
  bool Find(const QString& text, int from, unsigned options, int& foundStart, int& foundLength, bool letPaint) const;
};
