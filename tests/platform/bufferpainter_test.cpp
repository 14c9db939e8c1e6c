// Painting a plain-text buffer: a long line measured in pieces gives the same positions as
// measured whole, columns and x map back and forth, pieces never split a surrogate pair, and
// the far end of a long line paints.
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
