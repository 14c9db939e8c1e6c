// SPDX-License-Identifier: GPL-3.0-or-later
// Page layout of a plain-text buffer for printing: measures or draws the whole lines of a range
// that fit on a page, laying out only the lines of that page.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QStringView>
#include <QtGlobal>

#include <cstdint>

class QRawFont;
class QPainter;
class QTextLine;
class TTextBuffer;

// What a page of plain text is laid out with: the font, the tab stop distance in layout pixels
// (0: Qt's default), and the area width and height in layout pixels. Lines break where the
// control's range formatting breaks them when Width is the whole number of pixels it wraps at.
struct TBufferPageLayout {
  QFont Font;
  qreal TabStop = 0;
  qreal Width = 0;
  qreal Height = 0;
};

// Measures (painter null) or draws the whole lines of [start, stop) that fit in the area, each
// line wrapped at word boundaries or anywhere (QTextOption::WrapAtWordBoundaryOrAnywhere), and
// returns the first position that did not fit (stop or the length when all did; stop < 0: the
// length). At least one line is taken even when it does not fit, so printing always advances.
// Drawing uses the painter's current pen, with the area's top-left at the painter's origin, and
// is clipped to the area's width.
//
// A page that starts inside a wrapped line starts with the display line that holds start. A
// line longer than BufferPrintWholeLineChars is laid out in pieces from start instead: its page
// begins exactly at start, so pages chained by the returned positions neither skip nor repeat.
int64_t FormatBufferRange(const TTextBuffer& buffer, const TBufferPageLayout& page,
                          int64_t start, int64_t stop, QPainter* painter);

// What a page's lines are drawn into in place of a painter: the same lines at the same places,
// in layout pixels from the area's top-left.
class TBufferRowSink {
public:
  virtual ~TBufferRowSink() = default;
  // The area's clip, before the first line is drawn.
  virtual void Clip(const QRectF& area) = 0;
  // A row drawn from its glyphs: glyphs of font, one for each character of text, at positions
  // from origin (the baseline's left end).
  virtual void Row(const QPointF& origin, const QRawFont& font, const quint32* glyphs, const QPointF* positions,
                   QStringView text) = 0;
  // A display line of a layout, drawn at offset from the layout's origin.
  virtual void Line(const QTextLine& line, QStringView layoutText, const QPointF& offset) = 0;
};

// The same as drawing with a painter, into a sink.
int64_t FormatBufferRange(const TTextBuffer& buffer, const TBufferPageLayout& page, int64_t start, int64_t stop,
                          TBufferRowSink& sink);

// Lines up to this many characters are laid out whole, as the document layout does.
inline constexpr int64_t BufferPrintWholeLineChars = 65536;
