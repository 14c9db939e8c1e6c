// SPDX-License-Identifier: GPL-3.0-or-later
// The document tab control as the main window's document set.
#include "app/pagecontroltabs.h"

#include "documents/docjournal.h"
#include "documents/filepagecontrol.h"

namespace {

// Adapts a TFilePageControl to the TDocumentTabs interface. Most calls go straight to the control,
// with document references turned into pointers, and the adapter keeps no state besides its
// pointer to the control. Choosing a page and recovering a document also end with the control's
// Change, while margins and page styles are handed to the control before it is told to apply them.
class TPageControlTabs final : public TDocumentTabs {
public:
  explicit TPageControlTabs(TFilePageControl* pc) : P(pc) {
    P->setObjectName(QStringLiteral("MainPageControl"));
  }

  QWidget* Widget() override { return P; }
  int PageCount() const override { return P->TabCount(); }
  int ActivePageIndex() const override { return P->currentIndex(); }
  // An index outside the tabs is ignored: with three tabs 0 to 2 are taken, -1 and 3 do nothing.
  // Change runs even when the page was already the current one.
  void SetActivePageIndex(int index) override {
    if (index < 0 || index >= P->TabCount()) return;
    P->setCurrentIndex(index);
    P->Change();
  }
  TFileTabSheet* ActiveDocument() const override { return P->ActiveTab(); }

  // The name is dropped; only the view kind reaches the control.
  void NewFile(const QString&, TViewType kind) override { P->NewDocument(kind); }
  bool OpenDocument(const QString& fileName, bool readOnly) override { return P->OpenDocument(fileName, readOnly); }
  void OpenDocumentDialog() override { P->OpenDocuments(); }
  void SetOpenInitialDir(const QString& dir) override { P->SetOpenInitialDir(dir); }
  bool SaveDocument(TFileTabSheet& doc) override { return P->SaveDocument(&doc); }
  bool SaveDocumentAs(TFileTabSheet& doc) override { return P->SaveDocumentAs(&doc); }
  void SaveAllDocuments() override { P->SaveAllDocuments(); }
  bool CloseDocument(TFileTabSheet& doc) override { return P->CloseDocument(&doc); }
  bool CloseAllDocuments() override { return P->CloseAllDocuments(); }
  bool QueryCloseAll(QStringList& fileNames) override { return P->CloseQuery(&fileNames); }
  void ViewAs(TFileTabSheet& doc, TViewType kind) override { P->ViewAs(&doc, kind); }
  void CheckChangedFiles() override { P->CheckChangedFiles(); }
  void Change() override { P->Change(); }
  void ImportDocuments(const TRtfConverterList& converters) override { P->ImportDocuments(converters); }
  bool ExportDocument(TFileTabSheet& doc, const TRtfConverterList& converters) override {
    return P->ExportDocument(&doc, converters);
  }
  void SetMultiLine(bool on) override { P->SetMultiLine(on); }
  void SetAutoWordSelect(bool on) override { P->SetAutoWordSelect(on); }
  void SetSelectionBar(bool on) override { P->SetSelectionBar(on); }
  void ApplyPrintMargins(const TPageSettings& page) override {
    // ApplyPrintMargins takes no argument, so the settings must be in the control first.
    P->SetPageSettings(page);
    P->ApplyPrintMargins();
  }
  void ApplyPageStyle(const TRuxPageStyleList& styles) override {
    P->SetPageStyles(styles);
    P->ApplyPageStyle();
  }
  QString OpenInitialDir() const override { return P->OpenInitialDir(); }
  void KeepJournals(TDocumentJournals& journals) override { P->SetJournals(&journals); }
  bool RecoverDocument(TDocumentJournals& journals, const TLeftDocument& left, QString* error) override {
    const bool ok = journals.Recover(*P, left, error);
    // Runs after a failed recovery too; the result is kept beforehand and returned unchanged.
    P->Change();
    return ok;
  }

private:
  // Not owned: nothing here deletes it, so the control must outlive this adapter.
  TFilePageControl* P;
};

}  // namespace

std::unique_ptr<TDocumentTabs> CreatePageControlTabs(TFilePageControl* pageControl) {
  return std::make_unique<TPageControlTabs>(pageControl);
}
