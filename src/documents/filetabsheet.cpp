// SPDX-License-Identifier: GPL-3.0-or-later
// One document tab: its state and the operations on its document, most of them the editor's.
#include "documents/filetabsheet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>

#include "documents/filedump.h"
#include "documents/pagesetupdialog.h"
#include "documents/previewform.h"
#include "documents/printdialog.h"
#include "platform/dialogs.h"
#include "platform/mailclient.h"
#include "platform/printers.h"
#include "platform/richedit/editcore.h"
#include "platform/richedit/richeditdefs.h"
#include "printing/richeditprint.h"
#include "richedit/ruxrichedit.h"
#include "richedit/ruxricheditstrings.h"

namespace {

// A mask bit that is not set means the selection is mixed. For text that is half bold CFM_BOLD is
// missing, and the answer is tsMaybe whatever the effect bit says.
TThreeState Effect(const CHARFORMAT2& f, uint32_t mask, uint32_t effect) {
  if (!(f.dwMask & mask)) return tsMaybe;
  return (f.dwEffects & effect) ? tsYes : tsNo;
}

}  // namespace

// The page itself takes no focus; SetFocus passes it to the editor inside.
TFileTabSheet::TFileTabSheet(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

TFileTabSheet::~TFileTabSheet() = default;

void TFileTabSheet::SetFocus() {
  // The editor is created after the tab and assigned from outside, so there may be none yet.
  if (FEditor) FEditor->setFocus();
}

// ---- state

QString TFileTabSheet::GetCaption() const {
  // Number 0 means the title is unique among the tabs. "a.txt" with number 2 reads "a.txt(2)".
  if (FDuplicateNumber == 0) return FFileTitle;
  return FFileTitle + QLatin1Char('(') + QString::number(FDuplicateNumber) + QLatin1Char(')');
}

// Asks the editor, not FWordWrap: a dump is shown unwrapped while FWordWrap still holds the mode
// for text.
TWordWrapTo TFileTabSheet::GetWordWrap() const { return FEditor->GetWordWrap(); }
bool TFileTabSheet::GetInsertMode() const { return FEditor->GetInsertMode(); }
bool TFileTabSheet::GetModified() const { return FEditor->GetModified(); }
void TFileTabSheet::SetModified(bool modified) { FEditor->SetModified(modified); }
bool TFileTabSheet::GetReadOnly() const { return FEditor->GetReadOnly(); }
int TFileTabSheet::GetLine() const { return FEditor->GetLine(); }
int TFileTabSheet::GetColumn() const { return FEditor->GetColumn(); }

int64_t TFileTabSheet::GetDumpOffset() const {
  // Only a dump has offsets; -1 tells the caller that there is none to show.
  if (FViewType != vtFileDump) return -1;
  return DumpOffsetAt(FEditor->GetLine(), FEditor->GetColumn(), FFileSize);
}

bool TFileTabSheet::CanUndo() const { return FEditor->GetCanUndo(); }
bool TFileTabSheet::CanRedo() const { return FEditor->GetCanRedo(); }
QString TFileTabSheet::GetUndoName() const { return FEditor->GetUndoTypeString(); }
QString TFileTabSheet::GetRedoName() const { return FEditor->GetRedoTypeString(); }
int TFileTabSheet::GetSelLength() const { return FEditor->GetSelLength(); }
bool TFileTabSheet::CanPasteFormat(unsigned format) const { return FEditor->CanPaste(format); }

void TFileTabSheet::GetSelection(int& start, int& end) const {
  // Zeroed first, so both have a defined value whatever the editor fills in.
  start = end = 0;
  FEditor->GetExSel(start, end);
}

int TFileTabSheet::GetTextLength() const { return FEditor->GetTextLen(); }

TSelFormat TFileTabSheet::GetSelFormat() const {
  TSelFormat s;
  // Plain text and dumps have no formatting to report and get the default values.
  if (FViewType != vtRichText) return s;
  CHARFORMAT2 cf;
  FEditor->GetCharFormat(SCF_SELECTION, cf);
  s.Bold = Effect(cf, CFM_BOLD, CFE_BOLD);
  s.Italic = Effect(cf, CFM_ITALIC, CFE_ITALIC);
  s.Underline = Effect(cf, CFM_UNDERLINE, CFE_UNDERLINE);
  // The face name below is copied even for a mixed selection, so it may only be relied on when
  // this is true.
  s.FaceConsistent = (cf.dwMask & CFM_FACE) != 0;
  s.FaceName = cf.szFaceName;
  // Heights are in twips, twenty to a point: 240 gives 12. The division drops halves, so 210 (10.5
  // points) gives 10, and 0 stands for mixed sizes.
  s.SizePoints = (cf.dwMask & CFM_SIZE) ? cf.yHeight / 20 : 0;  // as SelAttributes.Size reads it
  PARAFORMAT2 pf;
  FEditor->GetParaFormat(pf);
  // The codes are 0 for left, 1 for centred and 2 for right. Paragraphs that differ, or that have
  // another alignment such as justified, give -1.
  if (!(pf.dwMask & PFM_ALIGNMENT)) s.Alignment = -1;
  else s.Alignment = pf.wAlignment == PFA_CENTER ? 1 : pf.wAlignment == PFA_RIGHT ? 2 : pf.wAlignment == PFA_LEFT ? 0 : -1;
  // Numbering of another kind than bullets counts as no bullets; only paragraphs that differ give
  // tsMaybe.
  s.Bullets = !(pf.dwMask & PFM_NUMBERING) ? tsMaybe : pf.wNumbering == PFN_BULLET ? tsYes : tsNo;
  return s;
}

// ---- commands

void TFileTabSheet::SetWordWrap(TWordWrapTo mode) {
  FEditor->SetWordWrapTo(mode);
  // Remembered for ReloadFile, which sets the editor's wrapping from it after reading the file
  // again.
  FWordWrap = mode;
}

void TFileTabSheet::SetTabStops(int spacing) {
  // Kept because the editor's stops depend on the font: SetDocumentFont and ReloadFile call this
  // again with the same spacing.
  FTabStops = spacing;
  FEditor->SetTabStops(spacing, FEditor->GetFont(), true);
}

// Tab stops are measured in characters of the font: they are set again for the new one.
void TFileTabSheet::SetDocumentFont(const TFont2& font) {
  FEditor->SetFont2(font);
  SetTabStops(FTabStops);
}

TFont2 TFileTabSheet::GetDocumentFont() const { return FEditor->GetFont(); }

void TFileTabSheet::GoToPosition(int line, int column) {
  // The line goes first, since the column is a place within it.
  FEditor->SetLine(line);
  FEditor->SetColumn(column);
}

// Keeps the caret's column, and takes a negative line as the first one.
void TFileTabSheet::GoToLine(int line) { GoToPosition(std::max(line, 0), GetColumn()); }

void TFileTabSheet::Undo() { FEditor->Undo(); }
void TFileTabSheet::Redo() { FEditor->Redo(); }
void TFileTabSheet::CutToClipboard() { FEditor->Cut(); }
void TFileTabSheet::CopyToClipboard() { FEditor->Copy(); }

void TFileTabSheet::PasteFromClipboard() {
  if (FViewType == vtFileDump) return;
  if (FViewType == vtRichText)
    FEditor->Paste();
  else
    FEditor->PasteSpecial(CF_UNICODETEXT);  // plain text takes only the clipboard's text
}

// By the rich edit convention, 0 to -1 stands for the whole text.
void TFileTabSheet::SelectAll() { FEditor->SetSel(0, -1); }
void TFileTabSheet::SetSelection(int start, int end) { FEditor->SetExSel(start, end); }
void TFileTabSheet::InsertText(const QString& text) { FEditor->ReplaceSelectedText(text, true); }
void TFileTabSheet::ScrollToCaret() { FEditor->ScrollToCaret(); }

bool TFileTabSheet::FindText(const QString& text, int from, unsigned options, int& foundStart, int& foundLength) const {
  return Find(text, from, options, foundStart, foundLength, true);
}

// The search goes through the text in slices, so that a long one can let the window repaint
// between them; user input waits, so nothing closes or edits the document meanwhile. Slices
// overlap by the text's length, so a match across a slice boundary is found.
bool TFileTabSheet::Find(const QString& text, int from, unsigned options, int& foundStart, int& foundLength,
                         bool letPaint) const {
  constexpr int Slice = 1 << 21;
  // Must come before the length is read, or the search would stop at what has been loaded so far.
  FEditor->FinishPlainLoad();  // a search goes through the whole file
  const bool forward = options & frDown;
  const int length = FEditor->GetTextLen();
  // Backward from before the start of the text there is nothing to find (the editor would
  // read a negative start as the end).
  if ((!forward && from < 0) || text.isEmpty()) return false;
  from = std::clamp(from, 0, length);
  // Measured with the breaks as the editor stores them, since that is the length a match has in
  // the document.
  const int overlap = int(FEditor->EditCore().NormaliseBreaks(text).size());
  unsigned flags = forward ? unsigned(FR_DOWN) : 0u;
  if (options & frMatchCase) flags |= FR_MATCHCASE;
  // Whole words are the ones the word breaks see (an apostrophe joins a word, as in "don't").
  if (options & frWholeWord) flags |= FR_WHOLEWORD;
  const TRichEditControl& control = *FEditor;
  QElapsedTimer sincePaint;
  sincePaint.start();
  for (int at = from;;) {
    FINDTEXTEX find;
    find.lpstrText = text;
    int next = 0;
    if (forward) {
      // With 5,000,000 characters and an overlap of 3, the first range runs from 0 to 2,097,155
      // and the next starts at 2,097,152. The sums are made in 64 bits, so they cannot overflow
      // near the largest int.
      next = int(std::min<qint64>(length, qint64(at) + Slice));
      find.chrg = {at, int(std::min<qint64>(length, qint64(next) + overlap))};
    } else {
      // Backward, the range is given from its high end to its low end. From 5,000,000 the slice
      // ends at 2,902,848, and the overlap of 3 takes the search down to 2,902,845.
      next = std::max(0, at - Slice);
      find.chrg = {at, std::max(0, next - overlap)};
    }
    if (control.FindTextEx(flags, find) >= 0) {
      // The results are written only on success; on failure the caller's values stay untouched.
      foundStart = find.chrgText.cpMin;
      foundLength = find.chrgText.cpMax - find.chrgText.cpMin;
      return true;
    }
    at = next;
    // Tested after the slice was searched, so at least one search is made even when it starts at
    // the very end.
    if (forward ? at >= length : at <= 0) return false;
    // Events run only after 30 ms without a repaint, so a short search finishes without running
    // any.
    if (letPaint && sincePaint.elapsed() >= 30) {
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      sincePaint.restart();
    }
  }
}

void TFileTabSheet::ReplaceSelection(const QString& text) {
  int start = 0, end = 0;
  GetSelection(start, end);
  FEditor->ReplaceSelectedText(text, true);
  // Selects what was inserted. The length is taken after the breaks are normalised, because the
  // raw text may be longer than what the document now holds.
  FEditor->SetExSel(start, start + int(FEditor->EditCore().NormaliseBreaks(text).size()));
}

int TFileTabSheet::ReplaceAll(const QString& text, const QString& replacement, unsigned options) {
  // Nothing to search for, or a document that may not change, counts as no replacements.
  if (text.isEmpty() || GetReadOnly()) return 0;
  FEditor->FinishPlainLoad();
  int selStart = 0, selEnd = 0;
  GetSelection(selStart, selEnd);
  // A selection limits the replacing only when its ends lie on different lines. One inside a
  // single line, such as a word just found, is ignored and the whole document is searched.
  const bool inSelection = FEditor->ExLineFromChar(selStart) != FEditor->ExLineFromChar(selEnd);
  const int from = inSelection ? selStart : 0;
  const int to = inSelection ? selEnd : FEditor->GetTextLen();
  // Goes in as the end of the range and is read back below as the end of the new selection, since
  // replacements can change the length of the text.
  int64_t end = to, caret = 0;
  const unsigned flags = ((options & frMatchCase) ? unsigned(FR_MATCHCASE) : 0u) |
                         ((options & frWholeWord) ? unsigned(FR_WHOLEWORD) : 0u);
  const int64_t count = FEditor->ReplaceAll(text, replacement, flags, from, end, caret);
  // Without a match the selection stays where the user had it.
  if (count == 0) return 0;
  if (inSelection) FEditor->SetSel64(selStart, end);
  else FEditor->SetSel64(caret, caret);
  // The count is kept in 64 bits and capped, so a huge one does not wrap to a negative int.
  return int(std::min<int64_t>(count, INT_MAX));
}

// Through the line list: before line 2 (zero-based), after line 1 when it is the last one,
// and nothing when the document has fewer lines or line 1 is empty.
void TFileTabSheet::InsertTestLine() { FEditor->Lines().Insert(2, QStringLiteral("Some Text")); }

// ---- mail

// Built from the paragraphs rather than the display lines, so that word wrap adds no breaks and
// long lines are not cut.
QString TFileTabSheet::MailText() const {
  QString text = FEditor->GetTextRange(0, FEditor->GetTextLen());
  // An empty document gives an empty body, not a single line break.
  if (text.isEmpty()) return text;
  // Added before the breaks are converted, so the last line ends like the others: "a\rb" becomes
  // "a\r\nb\r\n".
  if (!text.endsWith(u'\r')) text += u'\r';
  text.replace(u'\r', QStringLiteral("\r\n"));
  // A mail body is text: an embedded picture is named where it stands.
  text.replace(QChar::ObjectReplacementCharacter, QStringLiteral("[picture]"));
  return text;
}

int TFileTabSheet::SendMail() {
  const int code = SendMailMessage(GetTitle(), MailText());
  // The user's cancelling is no error, so it is returned as 0; other codes go through unchanged.
  return code == MAIL_USER_ABORT ? 0 : code;
}


// ---- formatting

void TFileTabSheet::Format(const std::function<void(TRuxRichEdit&)>& change) {
  if (FViewType != vtRichText) return;
  TUndoGroup step(FEditor->EditCore(), UID_UNKNOWN);
  change(*FEditor);
}

void TFileTabSheet::SetSelEffect(TSelEffect effect, bool on) {
  Format([effect, on](TRuxRichEdit& e) {
    const TThreeState v = on ? tsYes : tsNo;
    TRuxTextAttributes2& a = e.SelAttributes();
    switch (effect) {
      case seBold: a.SetBold2(v); break;
      case seItalic: a.SetItalic2(v); break;
      case seUnderline: a.SetUnderline2(v); break;
    }
  });
}

void TFileTabSheet::ToggleSelEffect(TSelEffect effect) {
  // Checked here as well as in Format, because the attributes are read before Format is reached.
  if (FViewType != vtRichText) return;
  const TRuxTextAttributes2& a = FEditor->SelAttributes();
  const TThreeState now = effect == seBold ? a.Bold2() : effect == seItalic ? a.Italic2() : a.Underline2();
  // Switches on only when no part of the selection has the effect. A half-bold selection reads
  // tsMaybe and so loses its bold.
  SetSelEffect(effect, now == tsNo);
}

void TFileTabSheet::SetSelFontName(const QString& name) {
  Format([&name](TRuxRichEdit& e) { e.SelAttributes().SetName(name); });
}

void TFileTabSheet::SetSelFontSize(int points) {
  Format([points](TRuxRichEdit& e) { e.SelAttributes().SetSize(points); });
}

void TFileTabSheet::SetSelColor(TColor color) {
  Format([color](TRuxRichEdit& e) { e.SelAttributes().SetColor(color); });
}

void TFileTabSheet::SetSelBackColor(TColor color) {
  Format([color](TRuxRichEdit& e) { e.SelAttributes().SetBackColor(color); });
}

void TFileTabSheet::SetSelFont(const TFont2& font) {
  Format([&font](TRuxRichEdit& e) { e.SelAttributes().Assign(font); });
}

void TFileTabSheet::GetSelFont(TFont2& font) const { FEditor->SelAttributes().AssignTo(font); }

void TFileTabSheet::SetParaAlignment(TAlignment alignment) {
  Format([alignment](TRuxRichEdit& e) { e.Paragraph().SetAlignment(alignment); });
}

void TFileTabSheet::SetParaBullets(bool on) {
  // Off means no numbering at all, so numbering of another kind is removed too.
  Format([on](TRuxRichEdit& e) { e.Paragraph().SetNumbering(on ? nsBullet : nsNone); });
}

void TFileTabSheet::IndentPara() {
  Format([](TRuxRichEdit& e) {
    TRuxParaAttributes2& p = e.Paragraph();
    // Moves the first-line indent to the tab stop after its present position; OutdentPara goes
    // back to the one before.
    p.SetFirstIndent2(p.NextTab(p.FirstIndent2()));
  });
}

void TFileTabSheet::OutdentPara() {
  Format([](TRuxRichEdit& e) {
    TRuxParaAttributes2& p = e.Paragraph();
    p.SetFirstIndent2(p.PriorTab(p.FirstIndent2()));
  });
}

// ---- embedded objects

// Any failure shows the command's warning box.
void TFileTabSheet::PasteSpecial() {
  // Allowed in plain text too, unlike InsertObject, which needs a rich-text document.
  if (FViewType == vtFileDump) return;
  try {
    FEditor->PasteSpecial();
  } catch (const std::exception&) {
    Dialogs().MessageBox(tr("Unable to paste requested format."), tr("Paste Special"), MB_OK | MB_ICONWARNING);
  }
}

void TFileTabSheet::InsertObject() {
  if (FViewType != vtRichText) return;
  try {
    FEditor->InsertObject();
  } catch (const std::exception&) {
    Dialogs().MessageBox(tr("Unable to insert the requested object."), tr("Insert Object"), MB_OK | MB_ICONWARNING);
  }
}

bool TFileTabSheet::CloseActiveOleObjects(bool savePrompt) {
  // An editor without object support has nothing to close, which counts as success.
  return !FEditor->GetOleSupport() || FEditor->CloseActiveOleObjects(savePrompt);
}


// ---- printing

int TFileTabSheet::PrintPreview(TRuxPreviewForm& form) { return form.Execute(FEditor); }

bool TFileTabSheet::Print(TRuxPrintDialog& dialog, const QString& untitledFolder) {
  dialog.SetRuxRichEdit(FEditor);
  // Empty for an untitled document, so the dialog is given a title and a folder for such documents
  // as well.
  dialog.DocumentFile = FFileName;
  dialog.DocumentTitle = FFileTitle;
  dialog.UntitledFolder = untitledFolder;
  return dialog.Execute();
}

bool TFileTabSheet::PrintAllPages(const QString& title) {
  // Without a print object or a valid printer nothing is started, and the answer is false.
  if (!FPrint || !RuxPrinterValid(true)) return false;
  // The printer's device context is set before rendering begins, so the pages are laid out for
  // that device.
  FPrint->SetRendDC(RuxPrinter().Handle());
  FPrint->BeginRender();
  // PrintToPrinter returns true when the document was not printed, hence the negation at the end.
  // EndRender comes before the result is looked at, so rendering is closed either way.
  const bool notPrinted = FPrint->PrintToPrinter(title, 1, TRuxRichEditPrint::AllPages, 1, false);
  FPrint->EndRender();
  return !notPrinted;
}

bool TFileTabSheet::PageSetup(TRuxPageSetupDialog& dialog) { return dialog.Execute(FEditor); }

// Without a print object all four margins are 0.
QMargins TFileTabSheet::PrintMargins() const { return FPrint ? FPrint->Margins() : QMargins(); }
