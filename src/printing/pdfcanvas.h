// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a printed page's text lines and border lines into the PDF writer at the places the
// painter puts them on Qt's PDF printer. What it cannot draw exactly (a glyph that is not its
// character's own, a font it cannot embed) marks the canvas failed; the job then goes to Qt's
// printer instead.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRawFont>

#include <vector>

#include "platform/pdfwriter.h"
#include "platform/richedit/bufferprint.h"

class QTextLayout;
class TTextBuffer;

class TPdfCanvas final : public TBufferRowSink {
public:
  explicit TPdfCanvas(TPdfWriter& writer) : FWriter(writer) {}

  // Where layout pixels go from here on: origin in points on the sheet, and points per layout
  // pixel.
  void SetOrigin(const QPointF& originPt, qreal scale) {
    FOrigin = originPt - FShift;
    FScale = scale;
  }
  // Moves everything drawn afterwards by -shift points (the sheet's non-printable band, which
  // page coordinates include).
  void SetShift(const QPointF& shiftPt) { FShift = shiftPt; }
  void SetColor(const QColor& color) { FColor = color; }

  void Clip(const QRectF& area) override;
  void Row(const QPointF& origin, const QRawFont& font, const quint32* glyphs, const QPointF* positions,
           QStringView text) override;
  void Line(const QTextLine& line, QStringView layoutText, const QPointF& offset) override;
  // Every line of a laid-out text, drawn at pos as QTextLayout::draw places them.
  void Layout(const QTextLayout& layout, const QPointF& pos);
  // A border line in points.
  void Border(qreal x1, qreal y1, qreal x2, qreal y2, qreal width);

  bool Failed() const { return FFailed; }
  void Fail() { FFailed = true; }

private:
  int FontOf(const QRawFont& font);
  // Writes the collected glyphs of one font and size.
  void Flush(int font, qreal size, qreal y);

  TPdfWriter& FWriter;
  QPointF FOrigin, FShift;
  qreal FScale = 1;
  QColor FColor = Qt::black;
  bool FFailed = false;
  QRawFont FLastRaw;
  int FLastFont = -1;
  std::vector<uchar> FCodes;
  std::vector<qreal> FXs;
};

// Whether every character of a plain text can be printed in a font by the PDF writer: printable
// Latin 1 characters (or tabs and breaks) that the font, TrueType outlines, has glyphs for.
bool PdfCanDraw(const TTextBuffer& text, const QFont& font);
