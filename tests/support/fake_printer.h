// SPDX-License-Identifier: GPL-3.0-or-later
// A printer for tests: one installed printer whose sheets are recorded instead of printed. Each
// sheet keeps the text runs, lines and rectangles drawn on it in device pixels of the sheet, so a
// test reads what a page shows and where.
#pragma once

#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <map>
#include <vector>

#include "platform/printers.h"

struct TDrawnText {
  QString Text;
  QPointF Pos;  // baseline start, device pixels from the sheet's top-left
  QFont Font;
};
struct TDrawnLine {
  QLineF Line;
  qreal Width = 0;  // pen width in device pixels
};

struct TRecordedSheet {
  std::vector<TDrawnText> Texts;
  std::vector<TDrawnLine> Lines;
  std::vector<QRectF> Rects;
  // The text runs in drawing order, joined by spaces.
  QString AllText() const;
  // The runs whose baseline lies within [top, bottom), joined by spaces, in drawing order.
  QString TextBetween(qreal top, qreal bottom) const;
};

struct TRecordedJob {
  QString Title;
  std::vector<TRecordedSheet> Sheets;
  bool Ended = false, Aborted = false;
};

class TRecordingDevice;

class TFakePrinter final : public TPrintEngine {
public:
  // Installs itself and a printer list of one ("Fake Printer") for its lifetime; the first-time
  // check starts pending. A Letter sheet at 600 pixels per inch with a quarter inch that cannot
  // be printed on every side, unless the test changes the geometry before printing.
  TFakePrinter();
  ~TFakePrinter() override;

  int Dpi = 600;
  QSize PortraitSize{5100, 6600};
  // Sheets of other sizes for printers of these names (their list is the test's own source).
  std::map<QString, QSize> PortraitSizes;
  QPoint Offset{150, 150};
  bool FailBegin = false;  // BeginDoc refuses

  std::vector<TRecordedJob> Jobs;
  const TRecordedJob& LastJob() const { return Jobs.back(); }
  TPrinterOrientation SelectedOrientation = poPortrait;
  QString SelectedPrinter;

  void Select(const QString& printerName, TPrinterOrientation orientation) override;
  QPaintDevice* Device() override;
  QSize PhysicalSize() override;
  QPoint PhysicalOffset() override { return Offset; }
  QSize PixelsPerInch() override { return {Dpi, Dpi}; }
  bool BeginDoc(const QString& title, const QString& outputFile) override;
  QPainter* Canvas() override;
  bool NewPage() override;
  bool EndDoc() override;
  void Abort() override;

private:
  void StartSheet();
  std::unique_ptr<TRecordingDevice> FDevice;
  std::unique_ptr<QPainter> FPainter;
  TFixedPrinterSource FSource{{QStringLiteral("Fake Printer")}, QStringLiteral("Fake Printer")};
};

// No printer installed for its lifetime (the first-time check pending again, the warning unshown).
class TNoPrinters {
public:
  TNoPrinters();
  ~TNoPrinters();

private:
  TFixedPrinterSource FNone{{}, {}};
};
