// The system printer list through Qt's CUPS support, and the selected printer.
#include "platform/printers.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

class TSystemPrinterSource final : public TPrinterSource {
public:
  QStringList PrinterNames() override {
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.removeAll(PdfPrinterName());
    names << PdfPrinterName();
    return names;
  }
  QString DefaultPrinterName() override {
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? PdfPrinterName() : name;
  }
};

TPrinterSource* installed = nullptr;

}  // namespace

QString PdfPrinterName() { return QStringLiteral("Print to PDF"); }

TPrinterSource& PrinterSource() {
  static TSystemPrinterSource system;
  return installed ? *installed : system;
}

void SetPrinterSource(TPrinterSource* source) {
  installed = source;
  Printer().FSelected.clear();
}

TPrinter& Printer() {
  static TPrinter printer;
  return printer;
}

int TPrinter::PrinterIndex() const {
  return int(Printers().indexOf(PrinterName()));
}

void TPrinter::SetPrinterIndex(int index) {
  const QStringList names = Printers();
  FSelected = index >= 0 && index < names.size() ? names[index] : QString();
}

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
  printer.setPageOrientation(FOrientation == poPortrait ? QPageLayout::Portrait : QPageLayout::Landscape);
}
