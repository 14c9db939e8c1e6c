// SPDX-License-Identifier: GPL-3.0-or-later
// The system printer list through Qt's CUPS support, the selected printer, and its jobs on Qt's
// printer.
#include "platform/printers.h"

#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>
#include <utility>

#include "platform/dialogs.h"
#include "platform/trace.h"

namespace {

// Keeps the process's one printer and carries its choices to the engine that prints. TPrinter's
// setters just store name, orientation, paper, title and file; SelectInEngine() pushes the first
// three before a geometry read or a job's start, but not while a job runs. Names come from the
// installed source or from the system's list, which ends with the PDF printer. Printer() first
// makes a waiting choice, and RuxPrinter() puts the first-time check before that. The installed
// pointers, flags and handlers are shared by the whole process.
class TSystemPrinterSource final : public TPrinterSource {
public:
  QStringList PrinterNames() override {
    QStringList names = QPrinterInfo::availablePrinterNames();
    // A system printer of the same name is dropped before the built-in one is added, so the name
    // is listed once: A, Print to PDF, B becomes A, B, Print to PDF.
    names.removeAll(PdfPrinterName());
    names << PdfPrinterName();
    return names;
  }
  QString DefaultPrinterName() override {
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? PdfPrinterName() : name;
  }
  bool HasPrinters() override { return true; }  // the PDF printer is always listed
};

// Jobs on Qt's printer at the printer's own resolution. Text is laid out at the one layout
// resolution and drawn scaled, so the resolution only sets how finely it is placed.
class TQtPrintEngine final : public TPrintEngine {
public:
  void Select(const QString& name, TPrinterOrientation orientation) override {
    if (FPrinter && name == FName && orientation == FOrientation) return;
    if (FPainter.isActive()) return;  // a running job keeps its printer
    if (!FPrinter || name != FName) {
      FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
      if (name == PdfPrinterName()) {
        FPrinter->setOutputFormat(QPrinter::PdfFormat);
        FPrinter->setPageMargins(QMarginsF(0, 0, 0, 0));  // a file has no non-printable band
      } else {
        FPrinter->setOutputFormat(QPrinter::NativeFormat);
        FPrinter->setPrinterName(name);
      }
    }
    FName = name;
    FOrientation = orientation;
    if (FPaper.isValid()) FPrinter->setPageSize(FPaper);
    FPrinter->setPageOrientation(orientation == poPortrait ? QPageLayout::Portrait : QPageLayout::Landscape);
  }
  void SelectPaper(const QPageSize& paper) override {
    // Two invalid sizes both mean the printer's own sheet, so the last test counts them as no
    // change.
    if (FPainter.isActive() || paper.isEquivalentTo(FPaper) || (!paper.isValid() && !FPaper.isValid())) return;
    FPaper = paper;
    if (!FPrinter) return;
    // Back to the printer's own sheet: a fresh printer of the same name has it.
    if (!paper.isValid()) {
      const QString name = FName;
      // Without the reset Select() would see the same name and orientation and return at once.
      FPrinter.reset();
      Select(name, FOrientation);
      return;
    }
    FPrinter->setPageSize(paper);
    FPrinter->setPageOrientation(FOrientation == poPortrait ? QPageLayout::Portrait : QPageLayout::Landscape);
  }
  QPaintDevice* Device() override { return Ensure(); }
  QSize PhysicalSize() override { return Ensure()->paperRect(QPrinter::DevicePixel).size().toSize(); }
  QPoint PhysicalOffset() override {
    QPrinter* p = Ensure();
    return (p->pageRect(QPrinter::DevicePixel).topLeft() - p->paperRect(QPrinter::DevicePixel).topLeft()).toPoint();
  }
  QSize PixelsPerInch() override {
    QPrinter* p = Ensure();
    return {p->logicalDpiX(), p->logicalDpiY()};
  }
  bool BeginDoc(const QString& title, const QString& outputFile) override {
    QPrinter* p = Ensure();
    if (p->outputFormat() == QPrinter::PdfFormat) {
      if (outputFile.isEmpty()) return false;
      p->setOutputFileName(outputFile);
    } else {
      p->setOutputFileName(QString());
    }
    FOutputFile = p->outputFileName();
    p->setDocName(title);
    p->setCopyCount(1);
    p->setFullPage(false);
    // The active painter marks a running job: if begin fails, Canvas() stays null and NewPage()
    // and EndDoc() return false.
    return FPainter.begin(p);
  }
  QPainter* Canvas() override { return FPainter.isActive() ? &FPainter : nullptr; }
  bool NewPage() override { return FPainter.isActive() && FPrinter->newPage(); }
  bool EndDoc() override { return FPainter.isActive() && FPainter.end(); }
  void Abort() override {
    // FOutputFile outlives its job, so without this test an abort after a finished PDF job would
    // delete the finished file.
    if (!FPainter.isActive()) return;
    FPrinter->abort();
    if (FPainter.isActive()) FPainter.end();
    // The PDF engine cannot abort a file it has begun: the job's file goes.
    if (FPrinter->outputFormat() == QPrinter::PdfFormat && !FOutputFile.isEmpty()) QFile::remove(FOutputFile);
  }

private:
  // Geometry may be asked for before any Select(); the portrait PDF printer is then made, so the
  // result is never null.
  QPrinter* Ensure() {
    if (!FPrinter) Select(PdfPrinterName(), poPortrait);
    return FPrinter.get();
  }
  std::unique_ptr<QPrinter> FPrinter;
  // Declared after FPrinter so that it is destroyed first: a painter must not outlive the device
  // it draws on.
  QPainter FPainter;
  QString FName;
  TPrinterOrientation FOrientation = poPortrait;
  QPageSize FPaper;  // invalid: the printer's own
  QString FOutputFile;
};

TPrinterSource* installed = nullptr;
TPrintEngine* installedEngine = nullptr;

bool firstTimePending = true;
bool warningShown = false;
std::function<void()> noPrinterHandler;
std::function<void(TPrinter&)> pendingSelection;

}  // namespace

QString PdfPrinterName() { return QStringLiteral("Print to PDF"); }

QString PrinterDisplayName(const QString& name) {
  return name == PdfPrinterName() ? QCoreApplication::translate("TPrinter", "Print to PDF") : name;
}

TPrinterSource& PrinterSource() {
  static TSystemPrinterSource system;
  return installed ? *installed : system;
}

void SetPrinterSource(TPrinterSource* source) {
  TPrinter& printer = Printer();  // a pending choice is made on the list it was read for
  installed = source;
  printer.FSelected.clear();
}

TPrintEngine& PrintEngine() {
  static TQtPrintEngine qt;
  return installedEngine ? *installedEngine : qt;
}

void SetPrintEngine(TPrintEngine* engine) { installedEngine = engine; }

TPrinter& Printer() {
  static TPrinter printer;
  // The function is taken out before it runs, so it can call Printer() itself without being
  // started again.
  if (pendingSelection) std::exchange(pendingSelection, nullptr)(printer);
  return printer;
}

namespace {
bool ownPdfWriting = true;
}  // namespace

void SetOwnPdfWriting(bool on) { ownPdfWriting = on; }

bool PrinterWritesPdfFile() {
  const TPrinter& printer = Printer();
  // The two flags come before PrinterName() because that reads the printer list, which may mean
  // asking the print system.
  return ownPdfWriting && !installedEngine && printer.PrinterName() == PdfPrinterName() &&
         !printer.OutputFileName().isEmpty();
}

void SetPendingPrinterSelection(std::function<void(TPrinter&)> select) { pendingSelection = std::move(select); }

int TPrinter::PrinterIndex() const {
  return int(Printers().indexOf(PrinterName()));
}

void TPrinter::SetPrinterIndex(int index) {
  const QStringList names = Printers();
  // Stores the name, not the index, so the choice survives a change in the list's order. With
  // three printers, 2 picks the last, while 3 and -1 clear the choice.
  FSelected = index >= 0 && index < names.size() ? names[index] : QString();
}

// Resolves the choice against the current list on each call: the selected printer if listed, else
// the default if listed, else the first. With A and B listed, C selected and B the default, the
// result is B; with no default it is A. FSelected is left as it is, so C is used again once it is
// back.
QString TPrinter::PrinterName() const {
  const QStringList names = Printers();
  if (names.isEmpty()) return QString();
  if (!FSelected.isEmpty() && names.contains(FSelected)) return FSelected;
  const QString def = PrinterSource().DefaultPrinterName();
  return names.contains(def) ? def : names.first();
}

void TPrinter::ApplyTo(QPrinter& printer) const {
  const QString name = PrinterName();
  if (name == PdfPrinterName()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
  } else {
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(name);
  }
  if (FPaper.isValid()) printer.setPageSize(FPaper);
  printer.setPageOrientation(FOrientation == poPortrait ? QPageLayout::Portrait : QPageLayout::Landscape);
}

// The setters do not reach the engine, so geometry reads and BeginDoc() call this first. During a
// job it does nothing: geometry goes on describing the sheet being printed, and new choices wait
// until the job is over.
void TPrinter::SelectInEngine() const {
  if (FPrinting) return;
  PrintEngine().Select(PrinterName(), FOrientation);
  PrintEngine().SelectPaper(FPaper);
}

QPaintDevice* TPrinter::Handle() const {
  SelectInEngine();
  return PrintEngine().Device();
}

QSize TPrinter::PhysicalSize() const {
  SelectInEngine();
  return PrintEngine().PhysicalSize();
}

QPoint TPrinter::PhysicalOffset() const {
  SelectInEngine();
  return PrintEngine().PhysicalOffset();
}

QSize TPrinter::PixelsPerInch() const {
  SelectInEngine();
  return PrintEngine().PixelsPerInch();
}

bool TPrinter::BeginDoc() {
  if (FPrinting) return false;
  FAborted = false;
  // Has to come before FPrinting is set, since SelectInEngine() does nothing during a job.
  SelectInEngine();
  FPrinting = PrintEngine().BeginDoc(FTitle, FOutputFile);
  return FPrinting;
}

bool TPrinter::NewPage() { return FPrinting && PrintEngine().NewPage(); }

bool TPrinter::EndDoc() {
  if (!FPrinting) return false;
  // Cleared whatever the engine answers, so a job that fails at its end does not block the next
  // BeginDoc().
  FPrinting = false;
  return PrintEngine().EndDoc();
}

void TPrinter::Abort() {
  // With no job running FAborted keeps its value, so a finished job is not marked as aborted.
  if (!FPrinting) return;
  FPrinting = false;
  FAborted = true;
  PrintEngine().Abort();
}

QPainter* TPrinter::Canvas() const { return FPrinting ? PrintEngine().Canvas() : nullptr; }

// ---- guarded access ----------------------------------------------------------------------------

void RuxNoPrinterDefaultHandler() {
  TraceClass trace(tlCreate, "RuxNoPrinterDefaultHandler");
  if (warningShown) return;
  // Set before the box opens, so a call made while it is showing returns at once.
  warningShown = true;
  Dialogs().MessageBox(QCoreApplication::translate(
                           "TPrinter",
                           "Warning:  No printer is installed in Windows.  Therefore, some program functions may not "
                           "be available or may not operate properly.  For the best results, it is recommended that "
                           "you install at least one printer driver.\r\n\r\nIf you do not have a printer available, "
                           "please install the \"Generic / Text Only\" printer and set the port to \"FILE:\".  "
                           "\r\n\r\nAfter installing a default printer, exit and restart this program.  If you "
                           "continue to encounter errors, please contact technical support."),
                       QCoreApplication::translate("TPrinter", "No Printer Installed"), MB_OK | MB_ICONWARNING);
}

void SetNoPrinterHandler(std::function<void()> handler) { noPrinterHandler = std::move(handler); }

void ResetPrinterFirstTime() {
  firstTimePending = true;
  warningShown = false;
}

bool RuxPrinterValid(bool check) {
  TraceClass trace(tlCreate, "RuxPrinterValid", "check = %i", int(check));
  // RuxPrinterFirstTime() calls back with check false, which keeps the two from calling each other
  // without end.
  if (check && firstTimePending) RuxPrinterFirstTime();
  try {
    return Printer().Installed();
  } catch (...) {
    return false;
  }
}

void RuxPrinterFirstTime() {
  TraceClass trace(tlCreate, "RuxPrinterFirstTime");
  if (!firstTimePending) return;
  if (RuxPrinterValid(false)) return;  // stays pending: the next access checks again
  // Cleared before the handler runs, so a handler that uses RuxPrinter() does not start the check
  // again.
  firstTimePending = false;
  if (noPrinterHandler) noPrinterHandler();
  else RuxNoPrinterDefaultHandler();
}

TPrinter& RuxPrinter() {
  TraceClass trace(tlCreate, "RuxPrinter");
  if (firstTimePending) RuxPrinterFirstTime();
  return Printer();
}
