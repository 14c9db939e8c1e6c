// Forwards the main window's document operations to the document tab control.
#include "app/pagecontroltabs.h"

#include "documents/filepagecontrol.h"
#include "documents/filetabsheet.h"
#include "platform/richedit/richeditdefs.h"
#include "richedit/ruxrichedit.h"

namespace {

TThreeState Effect(const CHARFORMAT2& f, uint32_t mask, uint32_t effect) {
  if (!(f.dwMask & mask)) return tsMaybe;
  return (f.dwEffects & effect) ? tsYes : tsNo;
}

class TPageControlTabs final : public TDocumentTabs {
public:
  explicit TPageControlTabs(TFilePageControl* pc) : P(pc) {
    P->setObjectName(QStringLiteral("MainPageControlRunTime"));
  }

  QWidget* Widget() override { return P; }
  int PageCount() const override { return P->TabCount(); }
  int ActivePageIndex() const override { return P->currentIndex(); }
  void SetActivePageIndex(int index) override {
    if (index < 0 || index >= P->TabCount()) return;
    P->setCurrentIndex(index);
    P->Change();
  }
  QString GetCaption() const override { return P->GetCaption(); }
  QString GetFileName() const override { return P->GetFileName(); }
  TViewType GetViewType() const override { return P->GetViewType(); }
  TWordWrapTo GetWordWrap() const override { return P->GetWordWrap(P->ActiveTab()); }
  bool GetReadOnly() const override { return P->GetReadOnly(); }
  bool GetModified() const override { return P->GetModified(); }
  bool CanUndo() const override { return P->CanUndo(P->ActiveTab()); }
  QString GetUndoName() const override { return P->GetUndoName(P->ActiveTab()); }
  bool CanRedo() const override { return P->CanRedo(P->ActiveTab()); }
  QString GetRedoName() const override { return P->GetRedoName(P->ActiveTab()); }
  bool CanPasteFormat() const override { return P->CanPasteFormat(); }
  int GetSelLength() const override { return P->GetSelLength(P->ActiveTab()); }
  bool GetInsertMode() const override { return P->GetInsertMode(); }
  int GetLine() const override { return P->GetLine(P->ActiveTab()); }
  int GetColumn() const override { return P->GetColumn(P->ActiveTab()); }
  int64_t GetDumpOffset() const override { return P->GetDumpOffset(); }
  TSelFormat GetSelFormat() const override {
    TSelFormat s;
    TRuxRichEdit* e = P->ActiveEditor();
    if (!e || P->GetViewType() != vtRichText) return s;
    CHARFORMAT2 cf;
    e->GetCharFormat(SCF_SELECTION, cf);
    s.Bold = Effect(cf, CFM_BOLD, CFE_BOLD);
    s.Italic = Effect(cf, CFM_ITALIC, CFE_ITALIC);
    s.Underline = Effect(cf, CFM_UNDERLINE, CFE_UNDERLINE);
    s.FaceConsistent = (cf.dwMask & CFM_FACE) != 0;
    s.FaceName = cf.szFaceName;
    s.SizePoints = (cf.dwMask & CFM_SIZE) ? (cf.yHeight + 10) / 20 : 0;
    PARAFORMAT2 pf;
    e->GetParaFormat(pf);
    if (!(pf.dwMask & PFM_ALIGNMENT)) s.Alignment = -1;
    else s.Alignment = pf.wAlignment == PFA_CENTER ? 1 : pf.wAlignment == PFA_RIGHT ? 2 : pf.wAlignment == PFA_LEFT ? 0 : -1;
    s.Bullets = !(pf.dwMask & PFM_NUMBERING) ? tsMaybe : pf.wNumbering == PFN_BULLET ? tsYes : tsNo;
    return s;
  }

  void NewFile(const QString&, TViewType kind) override { P->NewDocument(kind); }
  bool OpenDocument(const QString& fileName, bool readOnly) override { return P->OpenDocument(fileName, readOnly); }
  void OpenDocumentDialog() override { P->OpenDocuments(); }
  void SetOpenInitialDir(const QString& dir) override { P->SetOpenInitialDir(dir); }
  bool SaveDocument() override {
    P->SaveActiveDocument();
    return true;
  }
  bool SaveDocumentAs() override {
    P->SaveActiveDocumentAs();
    return true;
  }
  void SaveAllDocuments() override { P->SaveAllDocuments(); }
  bool CloseDocument() override { return P->CloseActiveDocument(); }
  bool CloseAllDocuments() override { return P->CloseAllDocuments(); }
  bool QueryCloseAll(QStringList& fileNames) override { return P->CloseQuery(&fileNames); }
  // The tab control asks about unsaved changes itself when it changes the view.
  bool QuerySaveChangesReloading() override { return true; }
  void SetViewType(TViewType kind) override { P->ViewAs(kind); }
  void SetWordWrap(TWordWrapTo mode) override { P->SetWordWrap(P->ActiveTab(), mode); }
  void SetDocumentFont(const TFont2& font) override { P->SetDocumentFont(P->ActiveTab(), font); }
  void Undo() override { P->Undo(P->ActiveTab()); }
  void Redo() override { P->Redo(P->ActiveTab()); }
  void CutToClipboard() override { P->CutToClipboard(P->ActiveTab()); }
  void CopyToClipboard() override { P->CopyToClipboard(P->ActiveTab()); }
  void PasteFromClipboard() override { P->PasteFromClipboard(P->ActiveTab()); }
  void SelectAll() override { P->SelectAll(P->ActiveTab()); }
  void InsertText(const QString& text) override { P->InsertText(P->ActiveTab(), text); }
  void InsertTestLine() override { P->InsertTestLine(P->ActiveTab()); }
  void SetMultiLine(bool on) override { P->SetMultiLine(on); }
  void SetAutoWordSelect(bool on) override { P->SetAutoWordSelect(on); }
  void SetSelectionBar(bool on) override { P->SetSelectionBar(on); }

private:
  TFilePageControl* P;
};

}  // namespace

std::unique_ptr<TDocumentTabs> CreatePageControlTabs(TFilePageControl* pageControl) {
  return std::make_unique<TPageControlTabs>(pageControl);
}
