// SPDX-License-Identifier: GPL-3.0-or-later
// The recording printer: a paint device whose engine notes text runs, lines and rectangles.
#include "support/fake_printer.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

// Records into the current sheet, in the device's own pixels.
class TRecordingEngine final : public QPaintEngine {
public:
  // AllFeatures makes QPainter leave transforms and pens to the engine, so shapes arrive in
  // logical coordinates and the draw methods map them to device pixels.
  TRecordingEngine() : QPaintEngine(AllFeatures) {}
  TRecordedSheet* Sheet = nullptr;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }
  void updateState(const QPaintEngineState& state) override {
    // Keeps copies of just the parts flagged as changed; the draw calls that follow rely on them.
    if (state.state() & DirtyTransform) Transform = state.transform();
    if (state.state() & DirtyPen) Pen = state.pen();
  }
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    // With the origin moved by (150, 150), text drawn at (100, 200) is recorded at (250, 350). The
    // font is kept as set, without scaling.
    if (Sheet) Sheet->Texts.push_back({item.text(), Transform.map(p), item.font()});
  }
  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count && Sheet; ++i) Sheet->Lines.push_back({Transform.map(lines[i]), PenWidth()});
  }
  void drawLines(const QLine* lines, int count) override {
    for (int i = 0; i < count; ++i) {
      // Goes through the floating-point overload, so both kinds of line get the same mapping and
      // pen width.
      const QLineF line(lines[i]);
      drawLines(&line, 1);
    }
  }
  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count && Sheet; ++i) Sheet->Rects.push_back(Transform.mapRect(rects[i]));
  }
  void drawRects(const QRect* rects, int count) override {
    for (int i = 0; i < count && Sheet; ++i) Sheet->Rects.push_back(Transform.mapRect(QRectF(rects[i])));
  }
  // Pixmaps and polygons leave no trace in a sheet.
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}

private:
  qreal PenWidth() const {
    // A pen of width 0 still draws one pixel wide. Other pens grow with the horizontal scale
    // unless cosmetic: width 2 at scale 3 gives 6.
    const qreal w = Pen.widthF() <= 0 ? 1 : Pen.widthF();
    return Pen.isCosmetic() ? w : w * Transform.m11();
  }
  QTransform Transform;
  QPen Pen;
};

class TRecordingDevice final : public QPaintDevice {
public:
  QSize Size;
  int Dpi = 600;
  TRecordingEngine Engine;
  QPaintEngine* paintEngine() const override { return const_cast<TRecordingEngine*>(&Engine); }

protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return Size.width();
      case PdmHeight: return Size.height();
      // 25.4 mm per inch in whole numbers, rounded down: 5100 pixels at 600 dpi give 215 mm.
      case PdmWidthMM: return Size.width() * 254 / (Dpi * 10);
      case PdmHeightMM: return Size.height() * 254 / (Dpi * 10);
      case PdmNumColors: return 2;
      case PdmDepth: return 1;
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return Dpi;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
      default: return 0;
    }
  }
};

QString TRecordedSheet::AllText() const {
  QStringList parts;
  for (const TDrawnText& t : Texts) parts << t.Text;
  return parts.join(QLatin1Char(' '));
}

QString TRecordedSheet::TextBetween(qreal top, qreal bottom) const {
  QStringList parts;
  for (const TDrawnText& t : Texts)
    if (t.Pos.y() >= top && t.Pos.y() < bottom) parts << t.Text;
  return parts.join(QLatin1Char(' '));
}

TFakePrinter::TFakePrinter() : FDevice(std::make_unique<TRecordingDevice>()) {
  // The list and the engine are in place before Printer() is used, so the orientation is set with
  // both in force.
  SetPrinterSource(&FSource);
  SetPrintEngine(this);
  ResetPrinterFirstTime();
  Printer().SetOrientation(poPortrait);
}

TFakePrinter::~TFakePrinter() {
  // Painting ends while the device still exists; then the global pointers to this object and its
  // member FSource are withdrawn.
  FPainter.reset();
  SetPrintEngine(nullptr);
  SetPrinterSource(nullptr);
  ResetPrinterFirstTime();
}

void TFakePrinter::Select(const QString& printerName, TPrinterOrientation orientation) {
  SelectedPrinter = printerName;
  SelectedOrientation = orientation;
}

QSize TFakePrinter::PhysicalSize() {
  const auto own = PortraitSizes.find(SelectedPrinter);
  // A size listed under the selected name wins over PortraitSize. Sizes are stored upright, so
  // landscape swaps them: 5100 x 6600 becomes 6600 x 5100.
  const QSize portrait = own != PortraitSizes.end() ? own->second : PortraitSize;
  return SelectedOrientation == poPortrait ? portrait : portrait.transposed();
}

QPaintDevice* TFakePrinter::Device() {
  // Refreshed on every call, so geometry a test changed after construction takes effect.
  FDevice->Size = PhysicalSize();
  FDevice->Dpi = Dpi;
  return FDevice.get();
}

void TFakePrinter::StartSheet() {
  Jobs.back().Sheets.emplace_back();
  // Adding a sheet can move the earlier ones in memory, so the engine's pointer must be taken anew
  // each time. Needs a job in Jobs.
  FDevice->Engine.Sheet = &Jobs.back().Sheets.back();
}

bool TFakePrinter::BeginDoc(const QString& title, const QString&) {
  if (FailBegin) return false;
  Jobs.push_back({title, {}, false, false});
  // Called for its side effect: the device needs its size and resolution before the painter opens
  // on it.
  Device();
  StartSheet();
  FPainter = std::make_unique<QPainter>(FDevice.get());
  // Like a printer's, the origin is the printable area's top-left.
  FPainter->translate(Offset);
  return true;
}

QPainter* TFakePrinter::Canvas() { return FPainter.get(); }

bool TFakePrinter::NewPage() {
  if (!FPainter) return false;
  // The painter stays open across pages, so its pen, font and translation carry over; just the
  // recording target changes.
  StartSheet();
  return true;
}

bool TFakePrinter::EndDoc() {
  // Without an open painter, as after Abort, there is no document to end.
  if (!FPainter) return false;
  FPainter.reset();
  FDevice->Engine.Sheet = nullptr;
  Jobs.back().Ended = true;
  return true;
}

void TFakePrinter::Abort() {
  FPainter.reset();
  FDevice->Engine.Sheet = nullptr;
  // Sheets recorded before the abort stay in the job for the test to read.
  if (!Jobs.empty()) Jobs.back().Aborted = true;
}

TNoPrinters::TNoPrinters() {
  SetPrinterSource(&FNone);
  ResetPrinterFirstTime();
}

TNoPrinters::~TNoPrinters() {
  // Clears the source instead of restoring an earlier one, so a TFakePrinter alive at the same
  // time would lose its list.
  SetPrinterSource(nullptr);
  ResetPrinterFirstTime();
}
