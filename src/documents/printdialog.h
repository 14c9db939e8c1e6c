// SPDX-License-Identifier: GPL-3.0-or-later
// The Print command's dialogs: TRuxPrintDialog asks for the page range, copies and collation and
// prints the document through its print object; TRuxPrintCancelDialog shows the job's progress
// with a Cancel button while the pages go to the printer.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "printing/richeditprint.h"
#include "richedit/ruxrichedit.h"

class QLabel;
class QProgressBar;
class QPushButton;
class TPrinter;
class TProgressForm;

class TRuxPrintCancelDialog : public QDialog {
  Q_OBJECT
public:
  explicit TRuxPrintCancelDialog(QWidget* parent = nullptr);

  void SetDocName(const QString& text);
  void SetDocFile(const QString& text);
  void SetPrintRange(const QString& text);
  // Below 1 counts as 1; the progress bar's maximum.
  void SetPagesToPrint(int n);
  int PagesToPrint() const { return FPagesToPrint; }
  void SetPagesPrinted(int n);
  int PagesPrinted() const { return FPagesPrinted; }
  void SetPrinter(TPrinter* printer) { FPrinter = printer; }
  std::function<void(QObject* sender)> OnCancel;

  QLabel *DocNameLbl, *DocFileLbl, *PrinterNameLbl, *FormInfoLbl, *OrientationLbl, *CopiesLbl, *CollateLbl,
      *PrintRangeLbl, *PagesToPrintLbl, *PagesPrintedLbl;
  QProgressBar* ProgressBar;
  QPushButton* CancelBtn;

  // The paper's name for the Form label, from the printer's sheet.
  static QString PaperName(const TPrinter& printer);

public slots:
  void reject() override;  // Esc: the Cancel button

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;  // the window's close: the Cancel button

private:
  int FPagesToPrint = 0;
  int FPagesPrinted = 0;
  TPrinter* FPrinter = nullptr;
};

class TRuxPrintDialog : public QObject {
  Q_OBJECT
public:
  // owner: the form that holds the editor, disabled while a job runs. appTitle begins the job
  // title and captions the cancellation message.
  TRuxPrintDialog(QWidget* owner, QString appTitle);
  ~TRuxPrintDialog() override;

  // The document to print; cleared when its editor goes.
  void SetRuxRichEdit(TRuxRichEdit* editor) { FEditor = editor; }
  TRuxRichEdit* RuxRichEdit() const { return FEditor; }
  // Where "Print to PDF" proposes its file: the document's file (empty for an untitled one), its
  // title, and the folder an untitled document's file goes to.
  QString DocumentFile, DocumentTitle, UntitledFolder;

  // The whole flow; false when nothing was attempted (no printer, no editor, a dialog cancelled).
  bool Execute();
  void AbortPrint(QObject* sender);
  void PageEnded(TRuxRichEditPrint* sender, QPainter* device, int page);
  void PrintingEnded(TRuxRichEditPrint* sender);

  TRuxPrintCancelDialog* CancelDialog() const { return FCancelDialog; }
  // "Pages %d-%d" for a first page below the last, else "Page %d".
  static QString PageRangeText(int first, int last);
  // The progress window of a page count that takes longer than this moment; made on first use.
  int CountMomentMs = 300;
  TProgressForm* CountProgress() const { return FCountProgress.get(); }

private:
  // Counts the pages of the document from the event loop; past a moment the progress window
  // shows and its Cancel stops the count. Nothing when cancelled.
  std::optional<int> CountPages();
  // The file a "Print to PDF" job writes; empty when the user cancelled.
  QString AskPdfFile() const;

  QWidget* FOwner;
  QString FAppTitle;
  QPointer<TRuxRichEdit> FEditor;
  TRuxRichEditAdvPrint* FPrint = nullptr;
  TRuxRichEditPrint::TPageEvent FSavedPage;
  TRuxRichEditPrint::TNotifyEvent FSavedEnd;
  // A window of its own: disabling the owner for the job leaves it usable. Owned.
  TRuxPrintCancelDialog* FCancelDialog;
  std::unique_ptr<TProgressForm> FCountProgress;
};
