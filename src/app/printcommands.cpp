// SPDX-License-Identifier: GPL-3.0-or-later
// The printing commands of the main window: Print, Page Setup, Print Preview, the style sheets,
// and what they hand on to the configuration and every open document.
#include "app/mainform.h"
#include "config/configuration.h"
#include "documents/pagesetupdialog.h"
#include "documents/previewform.h"
#include "documents/printdialog.h"
#include "documents/styleform.h"
#include "platform/printers.h"

void TQorMainForm::CreatePrintDialogs() {
  RuxPrintDialog1 = new TRuxPrintDialog(this, AppTitle());
  RuxPrintDialog1->setObjectName(QStringLiteral("RuxPrintDialog1"));
  RuxPageSetupDialog1 = std::make_unique<TRuxPageSetupDialog>();
  RuxPageSetupDialog1->Options = {psoDefaultMinMargins, psoMargins};
  RuxPageSetupDialog1->Units = psuInches1000ths;
  // The preview and the style sheets are made when first opened: the start need not wait for them.
  RuxPreviewForm.MakeWith([this] { return new TRuxPreviewForm(AppTitle(), this); });
  StyleForm.MakeWith([this] { return new TStyleForm(this); });
}

void TQorMainForm::PrintClick(TFileTabSheet& doc) { doc.Print(*RuxPrintDialog1, FDocuments->OpenInitialDir()); }

// Confirmed margins and orientation become the configuration's and every open document's.
void TQorMainForm::PageSetupClick(TFileTabSheet& doc) {
  if (!doc.PageSetup(*RuxPageSetupDialog1)) return;
  DEFAULTS& c = Configuration();
  c.PageMargins = doc.PrintMargins();
  c.Portrait = Printer().Orientation() == poPortrait;
  FDocuments->ApplyPrintMargins(c.PageSettings());
}

// The preview's Print and Page Setup buttons run those commands on the document.
void TQorMainForm::PreviewClick(TFileTabSheet& doc) {
  const int result = doc.PrintPreview(*RuxPreviewForm);
  if (result == TRuxPreviewForm::mrPrint) PrintClick(doc);
  else if (result == TRuxPreviewForm::mrPageSetup) PageSetupClick(doc);
}

// The style chosen (or the current one changed by Apply) reaches every open document.
void TQorMainForm::PageStyleClick() {
  DEFAULTS& c = Configuration();
  if (StyleForm->Execute(c.Styles) == QDialog::Accepted) FDocuments->ApplyPageStyle(c.Styles);
}
