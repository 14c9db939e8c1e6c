// The printer list and the process's selected printer: the CUPS printers plus a built-in
// "Print to PDF" printer, so a printer is installed unless a test installs an empty list.
#pragma once

#include <QString>
#include <QStringList>

class QPrinter;

// Where the printer names come from. The program uses the system's list; tests install their own.
class TPrinterSource {
public:
  virtual ~TPrinterSource() = default;
  virtual QStringList PrinterNames() = 0;  // in the system's order
  virtual QString DefaultPrinterName() = 0;  // empty when there is none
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

// The name of the built-in printer that writes PDF files.
QString PdfPrinterName();

TPrinterSource& PrinterSource();
// Installs a source (not owned); nullptr restores the system's list. Selects the default printer
// of the new list.
void SetPrinterSource(TPrinterSource* source);

enum TPrinterOrientation { poPortrait, poLandscape };

// The process's printer: which listed printer is selected and its orientation.
class TPrinter {
public:
  QStringList Printers() const { return PrinterSource().PrinterNames(); }
  bool Installed() const { return !Printers().isEmpty(); }
  // The index of the selected printer in Printers() (-1 when none is installed); setting -1 or an
  // index out of range selects the default printer.
  int PrinterIndex() const;
  void SetPrinterIndex(int index);
  // The selected printer's name; empty when no printer is installed.
  QString PrinterName() const;
  TPrinterOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TPrinterOrientation o) { FOrientation = o; }
  // Configures a Qt printer for the selected printer (the PDF printer writes to a file, whose name
  // the caller sets) and orientation.
  void ApplyTo(QPrinter& printer) const;

private:
  friend void SetPrinterSource(TPrinterSource*);
  QString FSelected;  // empty: the default printer
  TPrinterOrientation FOrientation = poPortrait;
};

TPrinter& Printer();
