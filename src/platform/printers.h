// SPDX-License-Identifier: GPL-3.0-or-later
// The printer list and the process's printer: the CUPS printers plus a built-in "Print to PDF"
// printer, so a printer is installed unless a test installs an empty list. The printer offers
// what a print job needs: the selected printer and its orientation, the sheet's geometry in
// device pixels, the job's title and copies, and the sheets themselves (begin, new page, end,
// abort), drawn through a painter. The program's sheets go to Qt's printer; tests install a print
// engine of their own that records each sheet.
#pragma once

#include <QPageSize>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QPaintDevice;
class QPrinter;

// Where the printer names come from. The program uses the system's list; tests install their own.
class TPrinterSource {
public:
  virtual ~TPrinterSource() = default;
  virtual QStringList PrinterNames() = 0;  // in the system's order
  virtual QString DefaultPrinterName() = 0;  // empty when there is none
  // Whether the list has a printer at all; a source that always lists one answers without
  // asking the print system.
  virtual bool HasPrinters() { return !PrinterNames().isEmpty(); }
};

// A fixed list, for tests and for tools that print without the system's printers.
class TFixedPrinterSource final : public TPrinterSource {
public:
  TFixedPrinterSource(QStringList names, QString defaultName)
      : FNames(std::move(names)), FDefault(std::move(defaultName)) {}
  QStringList PrinterNames() override { return FNames; }
  QString DefaultPrinterName() override { return FDefault; }

private:
  QStringList FNames;
  QString FDefault;
};

// The name of the built-in printer that writes PDF files. It names the printer in the
// configuration and on the command line, so it stays the same in every language.
QString PdfPrinterName();
// A printer's name as the user reads it: the PDF printer's in the user's language, any other
// printer's as the system names it.
QString PrinterDisplayName(const QString& name);

TPrinterSource& PrinterSource();
// Installs a source (not owned); nullptr restores the system's list. Selects the default printer
// of the new list.
void SetPrinterSource(TPrinterSource* source);

enum TPrinterOrientation { poPortrait, poLandscape };

// The sheets of print jobs on one printer at a time. Geometry is read for the printer and
// orientation last selected; a job draws through Canvas() from BeginDoc to EndDoc or Abort, with
// the painter's origin at the top-left of the printable area.
class TPrintEngine {
public:
  virtual ~TPrintEngine() = default;
  virtual void Select(const QString& printerName, TPrinterOrientation orientation) = 0;
  // The sheet jobs are measured for and printed on; an invalid size is the printer's own. An
  // engine without a choice of sheets keeps its one.
  virtual void SelectPaper(const QPageSize& paper) {}
  // The device pages are measured for and drawn on.
  virtual QPaintDevice* Device() = 0;
  virtual QSize PhysicalSize() = 0;    // the whole sheet, device pixels
  virtual QPoint PhysicalOffset() = 0; // the non-printable band at the left and top, device pixels
  virtual QSize PixelsPerInch() = 0;   // horizontal, vertical
  // Starts a job of one copy of each sheet (the caller makes copies); false when it cannot start.
  virtual bool BeginDoc(const QString& title, const QString& outputFile) = 0;
  virtual QPainter* Canvas() = 0;      // while a job runs; otherwise null
  virtual bool NewPage() = 0;
  virtual bool EndDoc() = 0;           // false when the job failed
  virtual void Abort() = 0;            // drops the job: nothing reaches the printer or the file
};

// The engine in use: Qt's printer unless a test installed one (not owned; nullptr restores).
TPrintEngine& PrintEngine();
void SetPrintEngine(TPrintEngine* engine);

// The process's printer: which listed printer is selected, its orientation, and its jobs.
class TPrinter {
public:
  QStringList Printers() const { return PrinterSource().PrinterNames(); }
  bool Installed() const { return PrinterSource().HasPrinters(); }
  // The index of the selected printer in Printers() (-1 when none is installed); setting -1 or an
  // index out of range selects the default printer.
  int PrinterIndex() const;
  void SetPrinterIndex(int index);
  // The selected printer's name; empty when no printer is installed.
  QString PrinterName() const;
  TPrinterOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TPrinterOrientation o) { FOrientation = o; }
  // The sheet chosen in Page Setup, upright; invalid (the default) for the printer's own.
  QPageSize PaperSize() const { return FPaper; }
  void SetPaperSize(const QPageSize& paper) { FPaper = paper; }
  // Configures a Qt printer for the selected printer (the PDF printer writes to a file, whose name
  // the caller sets), paper and orientation.
  void ApplyTo(QPrinter& printer) const;

  // Geometry of the selected printer in its orientation, device pixels.
  QPaintDevice* Handle() const;
  QSize PhysicalSize() const;
  QPoint PhysicalOffset() const;
  QSize PixelsPerInch() const;

  // The next job's title, copies and, for the PDF printer, the file it writes (a PDF job without
  // a file does not start).
  QString Title() const { return FTitle; }
  void SetTitle(const QString& title) { FTitle = title; }
  int Copies() const { return FCopies; }
  void SetCopies(int copies) { FCopies = copies < 1 ? 1 : copies; }
  QString OutputFileName() const { return FOutputFile; }
  void SetOutputFileName(const QString& file) { FOutputFile = file; }

  // A job: BeginDoc clears Aborted and returns false when the job could not start.
  bool BeginDoc();
  bool NewPage();
  bool EndDoc();
  void Abort();
  bool Printing() const { return FPrinting; }
  bool Aborted() const { return FAborted; }
  QPainter* Canvas() const;

private:
  friend void SetPrinterSource(TPrinterSource*);
  void SelectInEngine() const;
  QString FSelected;  // empty: the default printer
  TPrinterOrientation FOrientation = poPortrait;
  QPageSize FPaper;
  QString FTitle;
  int FCopies = 1;
  QString FOutputFile;
  bool FPrinting = false;
  bool FAborted = false;
};

TPrinter& Printer();

// Whether the next job of the printer writes a PDF file through Qt's printer: the PDF printer is
// selected, a file is named and no test engine is installed. Such a job may write the file
// itself instead, as long as the file is the same.
bool PrinterWritesPdfFile();
// Whether jobs that write a PDF file may write it themselves (on unless switched off): off, every
// page goes through Qt's printer, for comparing the two.
void SetOwnPdfWriting(bool on);

// A choice of printer that needs the system's printer list (the one saved in the configuration)
// and can wait for the printer's first use: the list is a round trip to the print system, which
// nothing needs while the program starts. The next call of Printer() makes the choice before it
// returns; a later call of this replaces a choice not yet made. Installing a printer source makes
// it first, on the list it was meant for.
void SetPendingPrinterSelection(std::function<void(TPrinter&)> select);

// Every access to the printer goes through these. RuxPrinter() runs the first-time check while it
// is pending and returns the printer. RuxPrinterValid(check) tells whether a printer is installed
// (a failure while asking counts as none), after the first-time check when check is true.
// RuxPrinterFirstTime() stays pending while printers are installed; when none is, it calls the
// no-printer handler once and is never pending again.
TPrinter& RuxPrinter();
bool RuxPrinterValid(bool check);
void RuxPrinterFirstTime();
// The handler called when no printer is installed; an empty one restores the default, which
// shows the "No Printer Installed" warning.
void SetNoPrinterHandler(std::function<void()> handler);
void RuxNoPrinterDefaultHandler();
// Makes the first-time check pending and the warning unshown again (for tests that install
// another printer list).
void ResetPrinterFirstTime();
