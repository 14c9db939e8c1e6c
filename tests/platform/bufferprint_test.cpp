// SPDX-License-Identifier: GPL-3.0-or-later
// Printing a plain-text buffer: pages break where the control's range formatting breaks the same
// text, a page may start inside a wrapped line, a line of many megabytes prints page by page
// with the breaks of the line laid out whole, and drawing puts only the page's lines in the area.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>
#include <vector>

#include "platform/richedit/bufferpainter.h"
#include "platform/richedit/bufferprint.h"
#include "platform/richedit/richeditcontrol.h"
#include "platform/richedit/textbuffer.h"
#include "platform/richedit/textformats.h"

namespace {

// Paragraphs of every kind: long ones that wrap (with a word longer than a line), short ones of
// many lengths, empty ones and ones with tabs; the last has no break.
QString MixedText() {
  static const char* const words[] = {"print", "a", "page", "of", "plain", "text,", "wrapping", "lines",
                                      "at", "word", "boundaries", "or", "anywhere", "else", "when", "needed"};
  QString text;
  for (int p = 0; p < 120; ++p) {
    switch (p % 6) {
      case 0:
      case 3:
        for (int w = 0; w < 20 + p % 37; ++w) text += QString::fromLatin1(words[(p * 7 + w * 3) % 16]) + ' ';
        break;
      // Lines of every length about a page's width, which ends them on one display line or two.
      case 1: text += QStringLiteral("short %1 ").arg(p) + QString((p * 7) % 90, QChar('m')); break;
      case 2: break;  // empty
      case 4: text += QStringLiteral("col\t%1\tend\t\tx").arg(p); break;
      case 5: text += QString(150 + p, QChar('a' + p % 26)) + QStringLiteral(" tail"); break;
    }
    if (p + 1 < 120) text += '\n';
  }
  return text;
}

// Whether a pixel is anything but the white background.
bool Ink(const QImage& image, int x, int y) { return image.pixel(x, y) != qRgb(255, 255, 255); }

// The lowest row with ink, -1 when none.
int LastInkRow(const QImage& image) {
  for (int y = image.height() - 1; y >= 0; --y)
    for (int x = 0; x < image.width(); ++x)
      if (Ink(image, x, y)) return y;
  return -1;
}

int FirstInkRow(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Ink(image, x, y)) return y;
  return -1;
}

QImage WhitePage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

TBufferPageLayout Page(qreal width, qreal height, const QFont& font = QFont(), qreal tab = 0) {
  TBufferPageLayout page;
  page.Font = font;
  page.TabStop = tab;
  page.Width = width;
  page.Height = height;
  return page;
}

struct TFormatCase {
  const char* Face;  // nullptr: the control's default
  int SizeTwips;
  int WidthTwips;
  int HeightTwips;
};

}  // namespace

TEST(BufferPrint, BreaksWhereTheControlBreaksTheSameText) {
  // Fonts with and without leading (and one with a negative leading), at two widths; a page
  // lower than a line takes one line at a time.
  const TFormatCase cases[] = {
      {nullptr, 0, 1440 * 3, 1440 * 2},
      {nullptr, 0, 1440 * 13 / 2, 1440 * 9},
      {"Nimbus Roman", 274, 1440 * 3, 1440 * 2},
      {"Nimbus Roman", 180, 1440 * 13 / 2, 1440 * 9},
      {"C059", 210, 1440 * 4, 1440 * 3},
      {"DejaVu Sans", 200, 1440 * 5, 10},
      // Fixed-pitch faces, whose one-line paragraphs are measured without a layout.
      {"Liberation Mono", 200, 1440 * 3, 1440 * 2},
      {"Courier New", 200, 1440 * 13 / 2, 1440 * 9},
      {"DejaVu Sans Mono", 190, 1440 * 4, 1440 * 3},
  };
  const QString text = MixedText();
  TTextBuffer buffer;
  buffer.SetText(text);
  for (const TFormatCase& k : cases) {
    SCOPED_TRACE(testing::Message() << (k.Face ? k.Face : "default") << " " << k.SizeTwips << " at "
                                    << k.WidthTwips << "x" << k.HeightTwips);
    TRichEditControl c;
    c.SetTextMode(TM_PLAINTEXT);
    if (k.Face) {
      CHARFORMAT2 def;
      def.dwMask = CFM_FACE | CFM_SIZE;
      def.szFaceName = k.Face;
      def.yHeight = k.SizeTwips;
      c.SetCharFormat(SCF_DEFAULT, def);
    }
    c.SetText(text);
    ASSERT_EQ(c.GetTextLengthEx(), buffer.Length());
    const TBufferPageLayout page = Page(std::round(TwipsToLayout(k.WidthTwips)), TwipsToLayout(k.HeightTwips),
                                        c.Document()->defaultFont(), c.Document()->defaultTextOption().tabStopDistance());
    FORMATRANGE fr;
    fr.rc = QRect(720, 720, k.WidthTwips, k.HeightTwips);
    fr.rcPage = QRect(0, 0, 12240, 15840);
    auto control = [&](int start, int stop) {
      fr.chrg = {start, stop};
      return int64_t(c.FormatRange(&fr, false));
    };
    // Every page of the text, one after the other.
    int64_t start = 0;
    int pages = 0;
    while (start < buffer.Length() && pages < 5000) {
      const int64_t next = FormatBufferRange(buffer, page, start, -1, nullptr);
      ASSERT_EQ(next, control(int(start), -1)) << "page " << pages << " from " << start;
      ASSERT_GT(next, start);
      start = next;
      ++pages;
    }
    EXPECT_EQ(start, buffer.Length());
    EXPECT_GT(pages, 2);
    // The bottom of the area at every pixel over more than a line: the page ends after the
    // same line whatever the heights of its lines and the steps between them.
    for (int dh = 0; dh < 600; dh += 10) {
      fr.rc.setHeight(k.HeightTwips + dh);
      TBufferPageLayout taller = page;
      taller.Height = TwipsToLayout(k.HeightTwips + dh);
      ASSERT_EQ(FormatBufferRange(buffer, taller, 0, -1, nullptr), control(0, -1)) << "height " << taller.Height;
      ASSERT_EQ(FormatBufferRange(buffer, taller, 1000, -1, nullptr), control(1000, -1)) << "height " << taller.Height;
    }
    fr.rc.setHeight(k.HeightTwips);
    // Pages that start anywhere, inside wrapped lines too, and ranges that stop early.
    for (int64_t s = 0; s < buffer.Length(); s += 97) {
      ASSERT_EQ(FormatBufferRange(buffer, page, s, -1, nullptr), control(int(s), -1)) << "from " << s;
      const int64_t stop = s + 150;
      ASSERT_EQ(FormatBufferRange(buffer, page, s, stop, nullptr), control(int(s), int(stop))) << s << " to " << stop;
    }
  }
}

TEST(BufferPrint, EdgesOfTheRange) {
  TTextBuffer empty;
  EXPECT_EQ(FormatBufferRange(empty, Page(300, 300), 0, -1, nullptr), 0);
  TTextBuffer buffer;
  buffer.SetText(QStringLiteral("one\ntwo\n\nfour\n"));
  struct {
    qreal Width, Height;
    int64_t Start, Stop, Next;
  } const cases[] = {
      {300, 300, 0, -1, 14},    // everything fits: the length
      {300, 300, 99, -1, 14},   // past the end: the length
      {300, 300, -5, 6, 6},     // before the start: from 0; a line that starts before the stop is whole
      {300, 300, 4, 4, 4},      // an empty range takes nothing
      {300, 300, 8, 2, 8},      // nor does one that stops before it starts
      {0, 300, 4, -1, 4},       // no width: nothing fits
      {300, 0, 4, -1, 4},       // no height: nothing fits
      {300, 1, 4, -1, 8},       // a line taller than the area is still taken
      {300, 1, 8, -1, 9},       // an empty line too
  };
  for (const auto& k : cases)
    EXPECT_EQ(FormatBufferRange(buffer, Page(k.Width, k.Height), k.Start, k.Stop, nullptr), k.Next)
        << k.Width << "x" << k.Height << " [" << k.Start << ", " << k.Stop << ")";
}

TEST(BufferPrint, DrawsOnlyTheLinesOfThePageInThePen) {
  TTextBuffer buffer;
  buffer.SetText(MixedText());
  const TBufferPageLayout page = Page(300, 100);
  const QFontMetricsF metrics(page.Font);
  int64_t start = 0;
  QImage previous;
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    QImage image = WhitePage(400, 400);
    QPainter p(&image);
    p.translate(20, 150);
    p.setPen(Qt::red);
    const int64_t next = FormatBufferRange(buffer, page, start, -1, &p);
    p.end();
    EXPECT_EQ(next, FormatBufferRange(buffer, page, start, -1, nullptr));  // drawing measures the same
    ASSERT_GT(next, start);
    // Ink from the top of the area down to no further than its bottom, none left of it.
    EXPECT_GE(FirstInkRow(image), 150);
    EXPECT_LT(FirstInkRow(image), 150 + metrics.height());
    EXPECT_LE(LastInkRow(image), 150 + 100);
    bool red = false;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor colour = QColor::fromRgb(image.pixel(x, y));
        red = red || (colour.red() > 200 && colour.green() < 80 && colour.blue() < 80);
        ASSERT_FALSE(x < 20 && Ink(image, x, y)) << x << "," << y;
      }
    EXPECT_TRUE(red);
    EXPECT_NE(image, previous);
    previous = image;
    start = next;
  }
}

namespace {

// A line of about size characters: words, or one word without a place to break at a boundary.
QString LongLine(int64_t size, bool words) {
  QString line;
  line.reserve(qsizetype(size + 16));
  static const char* const parts[] = {"lorem ", "ipsum ", "dolor ", "sit ", "amet, ", "consectetur ", "adipiscing ", "elit "};
  for (int i = 0; line.size() < size; ++i) {
    if (words) line += QLatin1String(parts[(i * 5) % 8]);
    else line += QChar('a' + i % 26);
  }
  return line;
}

}  // namespace

TEST(BufferPrint, LongLineBreaksAsTheLineLaidOutWhole) {
  // Pages of a line too long to be laid out whole break and draw as the same text laid out
  // whole does; each page holds more than the piece (16K characters) a long line is laid out in.
  for (const bool words : {true, false}) {
    SCOPED_TRACE(words ? "words" : "one word");
    const QString line = LongLine(BufferPrintWholeLineChars * 3, words);
    TTextBuffer whole, pieces;
    whole.SetText(QStringView(line).left(BufferPrintWholeLineChars));
    pieces.SetText(line);
    const TBufferPageLayout page = Page(300, 8000);
    int64_t start = 0;
    for (int n = 0; n < 2; ++n) {
      SCOPED_TRACE(n);
      QImage drawnWhole = WhitePage(300, 8000), drawnInPieces = WhitePage(300, 8000);
      QPainter p(&drawnWhole), q(&drawnInPieces);
      const int64_t next = FormatBufferRange(pieces, page, start, -1, &q);
      ASSERT_EQ(next, FormatBufferRange(whole, page, start, -1, &p));
      p.end();
      q.end();
      EXPECT_GT(next - start, 17000);
      EXPECT_TRUE(drawnWhole == drawnInPieces);
      start = next;
    }
    EXPECT_LT(start, BufferPrintWholeLineChars - 5000);  // clear of where the whole line was cut
  }
}

TEST(BufferPrint, TwentyMegabyteLinePrintsPageByPage) {
  TTextBuffer buffer;
  buffer.SetText(LongLine(20 << 20, true) + QStringLiteral("\nlast"));
  const TBufferPageLayout page = Page(500, 700);
  // Pages from the start, and from far inside the line.
  for (int64_t start : {int64_t(0), int64_t(15 << 20) + 3}) {
    for (int n = 0; n < 4; ++n) {
      const int64_t next = FormatBufferRange(buffer, page, start, -1, nullptr);
      ASSERT_GT(next, start);
      ASSERT_LT(next, 20 << 20);
      start = next;
    }
    QImage image = WhitePage(500, 700);
    QPainter p(&image);
    EXPECT_EQ(FormatBufferRange(buffer, page, start, -1, &p), FormatBufferRange(buffer, page, start, -1, nullptr));
    p.end();
    EXPECT_GE(LastInkRow(image), 600);  // a full page of text
  }
}

TEST(BufferPrint, OneRowLinesDrawAsTheirOwnLayoutDrawsThem) {
  // Rows of printable ASCII in a fixed-pitch face are drawn without shaping where the face
  // allows it; whatever the face and the text, the picture is the one the line's layout draws.
  // Faces with and without ligatures and contextual forms, at a size whose advances are not
  // whole pixels; lines that keep to the rows' glyphs, and ones that leave them: tabs,
  // accented letters, a character the face lacks.
  const struct {
    const char* Face;
    qreal Points;
  } faces[] = {{"Liberation Mono", 10},  {"Liberation Mono", 9.5}, {"Courier New", 11}, {"Nimbus Mono PS", 10},
               {"DejaVu Sans Mono", 10}, {"Noto Sans Mono", 10},   {"DejaVu Sans", 10}};
  const QString lines[] = {
      QStringLiteral("The quick brown fox -> fi == != 0O1lI www"),
      QStringLiteral("  spaces before and after  "),
      QStringLiteral("~!@#$%^&*()_+{}|:\"<>?`-=[]\\;',./"),
      QStringLiteral("x"),
      QStringLiteral("col\tone\ttwo"),
      QStringLiteral("caf\u00e9 na\u00efve"),
      QStringLiteral("\u4e2d\u6587 and ASCII"),
  };
  for (const auto& face : faces) {
    QFont font(QString::fromLatin1(face.Face));
    font.setPointSizeF(face.Points);
    const TBufferPageLayout page = Page(400, 40, font);
    for (const QString& line : lines) {
      SCOPED_TRACE(testing::Message() << face.Face << " " << face.Points << ": " << line.toStdString());
      TTextBuffer buffer;
      buffer.SetText(line);
      QImage drawn = WhitePage(400, 40);
      {
        QPainter p(&drawn);
        p.setPen(Qt::black);
        ASSERT_EQ(FormatBufferRange(buffer, page, 0, -1, &p), buffer.Length());
      }
      QImage expected = WhitePage(400, 40);
      {
        QTextLayout layout(line, font);
        layout.setTextOption(PlainTextOption(line, font, 0, QTextOption::WrapAtWordBoundaryOrAnywhere, page.Width));
        layout.beginLayout();
        QTextLine row = layout.createLine();
        row.setLeadingIncluded(true);
        row.setLineWidth(page.Width);
        layout.endLayout();
        ASSERT_EQ(layout.lineCount(), 1);
        QPainter p(&expected);
        p.setPen(Qt::black);
        row.draw(&p, QPointF(0, 0));
      }
      EXPECT_GE(LastInkRow(drawn), 0);
      EXPECT_EQ(drawn, expected);
    }
  }
}
