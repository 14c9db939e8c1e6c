// SPDX-License-Identifier: GPL-3.0-or-later
// The print flow: the print dialog, the PDF printer's output file, the job with its cancel
// dialog, and the messages for a cancelled or failed job.
#include "documents/printdialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPageSize>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <exception>

#include "documents/progressform.h"
#include "platform/dialogs.h"
#include "platform/printers.h"
#include "richedit/ruxrichedit.h"

// ---- cancel dialog -----------------------------------------------------------------------------

TRuxPrintCancelDialog::TRuxPrintCancelDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RuxPrintCancelDialog"));
  setWindowTitle(tr("Printing"));
  setModal(false);
  auto* outer = new QVBoxLayout(this);
  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* grid = new QGridLayout(panel);
  int row = 0;
  auto value = [&](const QString& caption, const char* name) {
    grid->addWidget(new QLabel(caption, panel), row, 0);
    auto* label = new QLabel(panel);
    label->setObjectName(QString::fromLatin1(name));
    grid->addWidget(label, row++, 1);
    return label;
  };
  DocNameLbl = value(tr("Document:"), "DocNameLbl");
  DocFileLbl = value(tr("File:"), "DocFileLbl");
  PrinterNameLbl = value(tr("Printer:"), "PrinterNameLbl");
  FormInfoLbl = value(tr("Form:"), "FormInfoLbl");
  OrientationLbl = value(tr("Orientation"), "OrientationLbl");
  CopiesLbl = value(tr("Copies:"), "CopiesLbl");
  CollateLbl = value(tr("Collate:"), "CollateLbl");
  PrintRangeLbl = value(tr("Print Range:"), "PrintRangeLbl");
  PagesToPrintLbl = value(tr("Pages To Print:"), "PagesToPrintLbl");
  PagesPrintedLbl = value(tr("Pages Printed:"), "PagesPrintedLbl");
  outer->addWidget(panel);
  ProgressBar = new QProgressBar(this);
  ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
  ProgressBar->setRange(0, 100);
  outer->addWidget(ProgressBar);
  CancelBtn = new QPushButton(tr("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  outer->addWidget(CancelBtn, 0, Qt::AlignHCenter);
  connect(CancelBtn, &QPushButton::clicked, this, [this] {
    if (OnCancel) OnCancel(CancelBtn);
  });
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Esc and the window's close button are the Cancel button: the window stays up, with its
// Cancel, until the job has stopped after the current page.
void TRuxPrintCancelDialog::reject() { CancelBtn->click(); }

void TRuxPrintCancelDialog::closeEvent(QCloseEvent* event) {
  event->ignore();
  CancelBtn->click();
}

void TRuxPrintCancelDialog::SetDocName(const QString& text) { DocNameLbl->setText(text); }
void TRuxPrintCancelDialog::SetDocFile(const QString& text) { DocFileLbl->setText(text); }
void TRuxPrintCancelDialog::SetPrintRange(const QString& text) { PrintRangeLbl->setText(text); }

void TRuxPrintCancelDialog::SetPagesToPrint(int n) {
  // At least 1, since a QProgressBar whose minimum and maximum are both 0 shows a busy indicator
  // instead of progress.
  FPagesToPrint = n < 1 ? 1 : n;
  PagesToPrintLbl->setText(QString::number(FPagesToPrint));
  ProgressBar->setMaximum(FPagesToPrint);
}

void TRuxPrintCancelDialog::SetPagesPrinted(int n) {
  FPagesPrinted = n;
  PagesPrintedLbl->setText(QString::number(n));
  // The label shows the true count; the bar is capped because QProgressBar ignores a value above
  // its maximum.
  ProgressBar->setValue(std::min(n, ProgressBar->maximum()));
}

// Finds the paper's name from the sheet's size in pixels divided by the resolution; without a
// usable resolution the result is empty. A landscape sheet is turned upright before the lookup:
// 6600 by 5100 pixels at 600 dpi are 11 by 8.5 inches, looked up as 8.5 by 11.
QString TRuxPrintCancelDialog::PaperName(const TPrinter& printer) {
  const QSize size = printer.PhysicalSize();
  const QSize dpi = printer.PixelsPerInch();
  if (dpi.width() <= 0 || dpi.height() <= 0) return QString();
  QSizeF inches(double(size.width()) / dpi.width(), double(size.height()) / dpi.height());
  if (inches.width() > inches.height()) inches.transpose();
  return QPageSize(inches, QPageSize::Inch, QString(), QPageSize::FuzzyMatch).name();
}

void TRuxPrintCancelDialog::showEvent(QShowEvent* event) {
  // The document's name stays as the flow set it: the printer's job title still names the
  // previous job at this point.
  if (FPrinter && RuxPrinterValid(false)) {
    PrinterNameLbl->setText(FPrinter->PrinterName());
    OrientationLbl->setText(FPrinter->Orientation() == poLandscape ? tr("Landscape") : tr("Portrait"));
    CopiesLbl->setText(QString::number(FPrinter->Copies()));
  }
  SetPagesPrinted(0);
  if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
  QDialog::showEvent(event);
}

// ---- print dialog ------------------------------------------------------------------------------

TRuxPrintDialog::TRuxPrintDialog(QWidget* owner, QString appTitle)
    : QObject(owner), FOwner(owner), FAppTitle(std::move(appTitle)), FCancelDialog(new TRuxPrintCancelDialog) {}

// The dialog was created without a parent, so no Qt parent deletes it.
TRuxPrintDialog::~TRuxPrintDialog() { delete FCancelDialog; }

std::optional<int> TRuxPrintDialog::CountPages() {
  // A short count shows nothing; past a moment the window says what takes the time.
  QElapsedTimer clock;
  clock.start();
  bool shown = false;
  const std::optional<int> count = FPrint->CountPages([&](double done) {
    if (!shown && clock.elapsed() >= CountMomentMs) {
      // A window of its own, as the cancel dialog is: disabling the owner leaves its Cancel usable.
      if (!FCountProgress) FCountProgress = std::make_unique<TProgressForm>(FAppTitle);
      //: %1 is the application's title, %2 the document's file
      FCountProgress->SetMessage(
          tr("%1 is counting the pages of \"%2\".\n\nPress Cancel to abort.").arg(FAppTitle, FEditor->GetFileName()));
      FCountProgress->SetRange(0, 1000);
      FCountProgress->Show();
      // The text stays as it is being counted: the window takes no input meanwhile.
      if (FOwner) FOwner->setEnabled(false);
      shown = true;
    }
    if (shown) {
      FCountProgress->SetPosition(int(done * 1000));
      // The window paints and its Cancel arrives between slices of the count.
      QApplication::processEvents();
      if (FCountProgress->Cancelled()) return false;
    }
    return true;
  });
  if (shown) {
    FCountProgress->Close();
    if (FOwner) FOwner->setEnabled(true);
  }
  return count;
}

QString TRuxPrintDialog::PageRangeText(int first, int last) {
  return first < last ? tr("Pages %1-%2").arg(first).arg(last) : tr("Page %1").arg(first);
}

// During a job this runs while PrintToPrinter is still on the stack, when PageEnded lets the click
// through. It only asks the print object to cancel; Execute learns the outcome from Aborted() and
// shows the message.
void TRuxPrintDialog::AbortPrint(QObject*) {
  if (FPrint) FPrint->Cancel();
}

void TRuxPrintDialog::PageEnded(TRuxRichEditPrint* sender, QPainter* device, int page) {
  // Counts finished pages rather than using the page number, so that with several copies the count
  // runs on towards the total Execute set. A handler installed before the job still gets its call.
  FCancelDialog->SetPagesPrinted(FCancelDialog->PagesPrinted() + 1);
  if (FSavedPage) FSavedPage(sender, device, page);
  // The window stays responsive between pages, so that a click on Cancel arrives.
  QApplication::processEvents();
}

void TRuxPrintDialog::PrintingEnded(TRuxRichEditPrint* sender) {
  if (FSavedEnd) FSavedEnd(sender);
  // The owner is enabled before the dialog disappears, so that it can become the active window
  // again.
  if (FOwner) FOwner->setEnabled(true);
  FCancelDialog->hide();
}

namespace {
// The same file on disk; a file that does not exist yet is no document.
bool SameFile(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  // canonicalFilePath resolves links and relative parts and is empty for a missing file, so two
  // missing files would compare equal without the test for an empty path.
  const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
  return !ca.isEmpty() && ca == cb;
}
}  // namespace

QString TRuxPrintDialog::AskPdfFile() const {
  TFileDialogRequest request;
  request.Title = tr("Print to PDF");
  // The pattern after the bar is the dialog's, not a text.
  request.Filter = tr("PDF Files (*.pdf)") + QStringLiteral("|*.pdf");
  request.DefaultExt = QStringLiteral("pdf");
  request.OverwritePrompt = true;
  const QString title = DocumentTitle.isEmpty() ? QStringLiteral("untitled") : DocumentTitle;
  const QString base = QFileInfo(title).completeBaseName().isEmpty() ? title : QFileInfo(title).completeBaseName();
  request.FileName = base + QStringLiteral(".pdf");
  request.InitialDir = DocumentFile.isEmpty() ? UntitledFolder : QFileInfo(DocumentFile).absolutePath();
  for (;;) {
    const TFileDialogResult answer = Dialogs().SaveFileDialog(request);
    if (!answer.Accepted || answer.Files.isEmpty()) return QString();
    const QString file = answer.Files.first();
    if (!SameFile(file, DocumentFile)) return file;
    Dialogs().MessageBox(tr("The PDF file may not replace the document being printed.\r\n\r\n"
                            "Choose another name for the PDF file."),
                         FAppTitle, MB_OK | MB_ICONERROR);
    request.FileName = QFileInfo(file).fileName();
    request.InitialDir = QFileInfo(file).absolutePath();
  }
}

bool TRuxPrintDialog::Execute() {
  if (!RuxPrinterValid(true) || !FEditor) return false;
  FPrint = dynamic_cast<TRuxRichEditAdvPrint*>(FEditor->PrintLayout());
  if (!FPrint) return false;
  TPrinter& printer = RuxPrinter();

  FPrint->SetRendDC(printer.Handle());
  const std::optional<int> counted = CountPages();
  if (!counted) return false;
  const int firstCount = std::max(1, *counted);
  TPrintDialogRequest request;
  request.MinPage = 1;
  request.FromPage = 1;
  request.MaxPage = request.ToPage = firstCount;
  request.Copies = printer.Copies();
  const TPrintDialogResult answer = Dialogs().PrintDialog(request);
  if (!answer.Accepted) return false;
  int pageCount = firstCount;
  int knownCount = *counted;  // 0 for a text without pages
  if (!answer.PrinterName.isEmpty() && answer.PrinterName != printer.PrinterName()) {
    const int index = int(printer.Printers().indexOf(answer.PrinterName));
    if (index >= 0) {
      printer.SetPrinterIndex(index);
      // Another printer has its own sheet and margins: the pages are counted on it.
      FPrint->SetRendDC(printer.Handle());
      const std::optional<int> recounted = CountPages();
      if (!recounted) return false;
      knownCount = *recounted;
      pageCount = std::max(1, knownCount);
    }
  }
  if (printer.PrinterName() == PdfPrinterName()) {
    const QString file = AskPdfFile();
    if (file.isEmpty()) return false;
    printer.SetOutputFileName(file);
  }
  printer.SetCopies(answer.Copies);

  const QString title = FAppTitle + QStringLiteral(" - ") + FEditor->GetFileName();
  int from = 1, to = TRuxRichEditPrint::AllPages;
  QString rangeText;
  if (answer.PageRange) {
    from = std::clamp(answer.FromPage, 1, pageCount);
    to = std::clamp(answer.ToPage, from, pageCount);
    //: %1 is the pages chosen ("Pages 2-5")
    rangeText = tr("Range (%1)").arg(PageRangeText(from, to));
  } else {
    //: %1 is every page of the document ("Pages 1-12")
    rangeText = tr("All (%1)").arg(PageRangeText(1, pageCount));
  }
  const int copies = std::max(1, answer.Copies);

  // The job's title, as the printer's queue shows it.
  FCancelDialog->SetDocName(title);
  FCancelDialog->SetDocFile(FEditor->GetFileName());
  FCancelDialog->SetPrintRange(rangeText);
  FCancelDialog->SetPagesToPrint((std::min(to, pageCount) - from + 1) * copies);
  FCancelDialog->SetPagesPrinted(0);
  FCancelDialog->FormInfoLbl->setText(TRuxPrintCancelDialog::PaperName(printer));
  FCancelDialog->CollateLbl->setText(answer.Collate ? tr("Yes") : tr("No"));
  FCancelDialog->SetPrinter(&printer);
  FCancelDialog->OnCancel = [this](QObject* sender) { AbortPrint(sender); };

  FSavedPage = FPrint->OnAfterPage;
  FSavedEnd = FPrint->OnEndPrint;
  FPrint->OnAfterPage = [this](TRuxRichEditPrint* s, QPainter* dc, int page) { PageEnded(s, dc, page); };
  FPrint->OnEndPrint = [this](TRuxRichEditPrint* s) { PrintingEnded(s); };

  // The job's {pages} field takes the count made above: the text is not counted again.
  FPrint->SetKnownPageCount(knownCount);
  FPrint->BeginRender();
  FCancelDialog->show();
  if (FOwner) FOwner->setEnabled(false);
  // Painted before the first page is laid out.
  QApplication::processEvents();
  try {
    const bool notPrinted = FPrint->PrintToPrinter(title, from, to, copies, answer.Collate);
    if (FPrint->Aborted())
      Dialogs().MessageBox(tr("Print cancelled by user"), FAppTitle, MB_OK | MB_ICONINFORMATION);
    else if (notPrinted)
      Dialogs().MessageBox(tr("The document could not be printed on \"%1\".").arg(printer.PrinterName()),
                           tr("Printer Exception"), MB_OK | MB_ICONERROR);
  } catch (const std::exception& e) {
    Dialogs().MessageBox(QString::fromLocal8Bit(e.what()), tr("External Exception"), MB_OK | MB_ICONERROR);
  } catch (...) {
    Dialogs().MessageBox(tr("Got no idea what went wrong..."), tr("Unknown Exception"), MB_OK | MB_ICONERROR);
  }
  FPrint->EndRender();
  FPrint->OnAfterPage = FSavedPage;
  FPrint->OnEndPrint = FSavedEnd;
  FSavedPage = nullptr;
  FSavedEnd = nullptr;
  // A later job to the PDF printer asks for its own file.
  printer.SetOutputFileName(QString());
  return true;
}
