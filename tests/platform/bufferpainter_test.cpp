// SPDX-License-Identifier: GPL-3.0-or-later
// Painting a plain-text buffer: a long line measured in pieces gives the same positions as
// measured whole, columns and x map back and forth, pieces never split a surrogate pair, the far
// end of a long line paints, and selection, caret and links show where they are.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include <cmath>

#include "platform/richedit/bufferpainter.h"
#include "platform/richedit/textbuffer.h"

namespace {

QFont FixedFont() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

// Whether anything but the background was drawn.
bool HasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
  return false;
}

// The pixels of a colour (within a tolerance for anti-aliasing) in columns [x0, x1).
int CountColour(const QImage& image, QColor colour, int x0 = 0, int x1 = -1) {
  if (x1 < 0) x1 = image.width();
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = std::max(0, x0); x < std::min(x1, image.width()); ++x) {
      const QColor c = QColor::fromRgb(image.pixel(x, y));
      if (std::abs(c.red() - colour.red()) < 60 && std::abs(c.green() - colour.green()) < 60 &&
          std::abs(c.blue() - colour.blue()) < 60)
        ++n;
    }
  return n;
}

QImage PaintImage(TBufferPainter& painter, int width, int height, qreal scrollX = 0,
                  const TBufferPaintState& state = TBufferPaintState()) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(Qt::black);
  painter.Paint(p, QRectF(0, 0, width, height), 0, scrollX, state);
  return image;
}

}  // namespace

TEST(BufferPainter, PiecesMeasureLikeTheWholeLine) {
  QString line;
  for (int i = 0; i < 400; ++i) line += QStringLiteral("word%1 \t").arg(i % 10);
  line.remove(QLatin1Char('\t'));  // tabs depend on where a piece starts
  line += QString::fromUtf16(u"\U0001F600\U0001F601\U0001F602");  // surrogate pairs at the end
  TTextBuffer buffer;
  buffer.SetText(QStringLiteral("short\n") + line + QStringLiteral("\nlast"));
  TBufferPainter whole(buffer, 1 << 20), pieces(buffer, 7);
  whole.SetFont(FixedFont());
  pieces.SetFont(FixedFont());
  const int64_t len = buffer.LineLength(1);
  for (int64_t column = 0; column <= len; column += 37) {
    if (buffer.CharAt(buffer.LineStart(1) + column).isLowSurrogate()) continue;  // inside a pair
    EXPECT_NEAR(pieces.XOf(1, column), whole.XOf(1, column), 1.0) << column;
    const qreal x = pieces.XOf(1, column) + 0.1;
    EXPECT_EQ(pieces.ColumnAt(1, x), column) << column;
  }
  EXPECT_NEAR(pieces.LineWidth(1), whole.LineWidth(1), 1.0);
  EXPECT_EQ(pieces.ColumnAt(1, 1e9), len);
  // No piece ends inside a pair: the last columns map back to pair boundaries.
  for (qreal x = pieces.XOf(1, len - 6); x < pieces.LineWidth(1); x += 1)
    EXPECT_FALSE(buffer.CharAt(buffer.LineStart(1) + pieces.ColumnAt(1, x)).isLowSurrogate()) << x;
}

TEST(BufferPainter, TheFarEndOfALongLinePaints) {
  TTextBuffer buffer;
  buffer.SetText(QString(200000, QLatin1Char('x')) + QStringLiteral("END"));
  TBufferPainter painter(buffer, 512);
  painter.SetFont(FixedFont());
  QImage image(200, 40, QImage::Format_RGB32);
  const qreal width = painter.LineWidth(0);
  for (const qreal scroll : {qreal(0), width / 2, width - 100}) {
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    painter.Paint(p, QRectF(0, 0, 200, 40), 0, scroll);
    p.end();
    EXPECT_TRUE(HasInk(image)) << scroll;
  }
  // Past the end of the line nothing is drawn.
  image.fill(Qt::white);
  QPainter p(&image);
  painter.Paint(p, QRectF(0, 0, 200, 40), 0, width + 10);
  p.end();
  EXPECT_FALSE(HasInk(image));
}

// After an edit the measures of a long line equal those of a painter that never saw it before:
// what the edit moved is measured again, what lies before it is kept.
TEST(BufferPainter, EditsInALongLineRemeasureFromTheChange) {
  TTextBuffer buffer;
  buffer.SetText(QStringLiteral("first\n") + QString(5000, QLatin1Char('i')) + QStringLiteral("\nlast"));
  TBufferPainter cached(buffer, 64);
  cached.SetFont(FixedFont());
  const int64_t line = 1;
  cached.LineWidth(line);
  struct Edit {
    int64_t column, removed;
    const char16_t* text;
  };
  const Edit edits[] = {{5000, 0, u"WWWW"}, {100, 0, u"MMMMMMMM"}, {64, 10, u""}, {0, 0, u"W"}, {3000, 0, u"\n"}};
  for (const Edit& e : edits) {
    const int64_t at = buffer.LineStart(line) + e.column;
    ASSERT_TRUE(buffer.Replace(at, at + e.removed, e.text));
    TBufferPainter fresh(buffer, 64);
    fresh.SetFont(FixedFont());
    EXPECT_DOUBLE_EQ(cached.LineWidth(line), fresh.LineWidth(line)) << e.column;
    EXPECT_DOUBLE_EQ(cached.XOf(line, 2000), fresh.XOf(line, 2000)) << e.column;
  }
}

// The selection is drawn in the highlight colour over the selected columns only, a selected
// break as a space after its line; the caret is a line at its column.
TEST(BufferPainter, SelectionAndCaret) {
  TTextBuffer buffer;
  buffer.SetText(u"hello world\nnext");
  TBufferPainter painter(buffer);
  painter.SetFont(FixedFont());
  const QColor red(255, 0, 0);
  TBufferPaintState state;
  state.Highlight = red;
  const int h = int(painter.LineHeight());
  EXPECT_EQ(CountColour(PaintImage(painter, 300, h, 0, state), red), 0);  // nothing selected
  state.SelFrom = 0;
  state.SelTo = 5;  // "hello"
  QImage image = PaintImage(painter, 300, h, 0, state);
  const int hello = int(painter.XOf(0, 5));
  EXPECT_GT(CountColour(image, red, 0, hello), hello * h / 2);
  EXPECT_EQ(CountColour(image, red, hello + 1), 0);
  state.SelFrom = 6;
  state.SelTo = 12;  // "world" and the break
  image = PaintImage(painter, 300, h, 0, state);
  const int end = int(painter.XOf(0, 11));
  EXPECT_GT(CountColour(image, red, end + 1, end + 4), 0);  // the break
  state = TBufferPaintState();
  state.Caret = 3;
  image = PaintImage(painter, 300, h, 0, state);
  const int caret = int(painter.XOf(0, 3));
  int dark = 0;
  for (int y = 0; y < h; ++y) dark += qGray(image.pixel(caret, y)) < 64;
  EXPECT_GE(dark, h - 2);
}

// Links are blue and underlined when detection is on, also where a link runs across two pieces
// of a long line.
TEST(BufferPainter, LinksAcrossPieces) {
  const QString line = QString(40, QLatin1Char('a')) + QStringLiteral(" https://example.com/a/long/path ") +
                       QString(40, QLatin1Char('b'));
  TTextBuffer buffer;
  buffer.SetText(line);
  TBufferPainter painter(buffer, 50);  // the link starts before column 50 and ends after it
  painter.SetFont(FixedFont());
  const QColor blue(0, 0, 255);
  const int width = int(painter.LineWidth(0)) + 10, h = int(painter.LineHeight());
  EXPECT_EQ(CountColour(PaintImage(painter, width, h), blue), 0);
  painter.SetUrlDetect(true);
  const QImage image = PaintImage(painter, width, h);
  const int border = int(painter.XOf(0, 50));
  EXPECT_GT(CountColour(image, blue, int(painter.XOf(0, 41)), border), 0);
  EXPECT_GT(CountColour(image, blue, border, int(painter.XOf(0, 72))), 0);
  EXPECT_EQ(CountColour(image, blue, 0, int(painter.XOf(0, 40))), 0);
}

// A line with a character from a taller fallback face (CJK beside Latin) keeps its baseline where
// the text's own face puts it, so that rows stay one line height apart on screen: its Latin
// letters stand at the same height in their row as those of a line without it.
TEST(BufferPainter, AFallbackFaceKeepsTheRowsBaseline) {
  const QFont font(QStringLiteral("Courier New"), 10);  // the plain text's default face
  QTextLayout probe(QString::fromUtf16(u"abc\u6F22"), font);
  probe.beginLayout();
  QTextLine row = probe.createLine();
  row.setLineWidth(1000);
  probe.endLayout();
  if (row.ascent() < QFontMetricsF(font).ascent() + 1) GTEST_SKIP() << "no taller face for CJK here";
  TTextBuffer buffer;
  buffer.SetText(QString::fromUtf16(u"abc\nabc\u6F22\nabc"));
  TBufferPainter painter(buffer);
  painter.SetFont(font);
  const int height = int(painter.LineHeight());
  const QImage image = PaintImage(painter, 200, 3 * height);
  const int latinRight = int(QFontMetricsF(font).horizontalAdvance(QStringLiteral("abc")));
  // The lowest inked pixel of "abc" in each row, counted from the row's top.
  auto bottom = [&](int r) {
    for (int y = (r + 1) * height - 1; y >= r * height; --y)
      for (int x = 0; x < latinRight; ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) return y - r * height;
    return -1;
  };
  ASSERT_GE(bottom(0), 0);
  EXPECT_EQ(bottom(1), bottom(0));
  EXPECT_EQ(bottom(2), bottom(0));
}
