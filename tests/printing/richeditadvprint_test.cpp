// SPDX-License-Identifier: GPL-3.0-or-later
// Headers, footers and border lines: the six areas of a page from a style, the different first
// page, what empty headers and trailing empty lines add, and what a printed sheet shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/clock.h"
#include "printed_editor.h"
#include "printing/ruxparser.h"
#include "support/fake_printer.h"

namespace {

// The printer first: the print object reads its sheet when it is made.
struct TAdvFixture {
  TFakePrinter Printer;
  TPrintedEditor Printed;
  // These two are initialised from Printed, so they must stay declared after it: Print copies the
  // pointer that the constructor of Printed has set.
  TRuxRichEdit& Editor = Printed.Editor;
  TRuxRichEditAdvPrint* Print = Printed.Print;
};

// Inside margin 100 and border width 10 thousandths: 144 and 14 twips.
TRuxPageStyle StyleWith(const QString& header, TRuxBorderLines lines, const QString& footer = QStringLiteral("||")) {
  // A fresh style already carries both widths: 100 × 1440 / 1000 = 144, and 10 × 1440 / 1000 =
  // 14.4, which becomes 14. The bars separate the left, middle and right parts, so "||" is a
  // header or footer without text and takes no height.
  TRuxPageStyle s;
  s.Header.SetText(header);
  s.Footer.SetText(footer);
  s.Borders = lines;
  return s;
}

}  // namespace

TEST(RichEditAdvPrint, TheBodyStartsBelowTheHeaderItsMarginAndItsLine) {
  TAdvFixture f;
  f.Print->SetPageStyle(StyleWith(QStringLiteral("Header||"), 0));
  EXPECT_EQ(f.Print->PageInsideMargin(), 144);
  EXPECT_EQ(f.Print->PageBorderWidth(), 14);
  const TTwipsRect text = f.Print->TextRect();
  const int hH = f.Print->GetTextHeight(f.Print->Header());
  // With a height of zero the header would count as empty, and the sums below would not apply.
  ASSERT_GT(hH, 0);
  // A 200-twip header puts the body 344 twips below the top margin, 502 with a line below it.
  struct Row { TRuxBorderLines lines; int below; };
  // Each line costs 158 twips, its width of 14 plus another inside margin of 144. The bottom of
  // the header and the top of the body give the same sum because they are one line between the two
  // areas. With a 200-twip header the last row comes to 200 + 158 + 144 + 158 = 660.
  const Row rows[] = {
      {0, hH + 144},
      {BorderBit(blHeaderBottom), hH + 144 + 158},
      {BorderBit(blBodyTop), hH + 144 + 158},
      {BorderBit(blHeaderTop), hH + 158 + 144},
      {BorderBit(blHeaderTop) | BorderBit(blHeaderBottom), hH + 158 + 144 + 158},
  };
  for (const Row& r : rows) {
    f.Print->SetPageStyle(StyleWith(QStringLiteral("Header||"), r.lines));
    const tagTRuxPageRects& a = f.Print->PageRects();
    EXPECT_EQ(a.BodyText.Top - text.Top, r.below) << r.lines;
    EXPECT_EQ(a.HeaderText.Bottom - a.HeaderText.Top, hH) << r.lines;
    EXPECT_EQ(a.HeaderArea.Top, text.Top) << r.lines;
    EXPECT_EQ(a.BodyArea.Top, a.HeaderArea.Bottom) << r.lines;
    EXPECT_EQ(a.BodyText.Bottom, text.Bottom) << r.lines;  // no footer
    // The text is laid out in the body's text rectangle, so a header that moves this rectangle
    // also moves the page breaks.
    EXPECT_EQ(f.Print->RendRect(2), a.BodyText);
  }
  // A footer mirrors it at the bottom margin.
  f.Print->SetPageStyle(StyleWith(QStringLiteral("||"), BorderBit(blFooterBottom) | BorderBit(blFooterTop),
                                  QStringLiteral("|Footer|")));
  // Counted up from the bottom margin with a 200-twip footer: the line and its margin end at 158,
  // the footer text at 358, its area at 502 with the inside margin, and the body text stops at
  // 660, above the upper line and its margin.
  const tagTRuxPageRects& a = f.Print->PageRects();
  const int hF = f.Print->GetTextHeight(f.Print->Footer());
  EXPECT_EQ(a.FooterText.Bottom, text.Bottom - 158);
  EXPECT_EQ(a.FooterText.Top, text.Bottom - 158 - hF);
  EXPECT_EQ(a.FooterArea.Top, a.FooterText.Top - 144);
  EXPECT_EQ(a.BodyText.Bottom, a.FooterArea.Top - 158);
  EXPECT_EQ(a.BodyText.Top, text.Top);  // no header

  // No header, footer or line: the body is the text rectangle.
  f.Print->SetPageStyle(TRuxPageStyle());
  EXPECT_EQ(f.Print->RendRect(1), text);
}

TEST(RichEditAdvPrint, SideLinesInsetTheTextsOnlyWhereTheirAreaHasText) {
  TAdvFixture f;
  const TTwipsRect text = f.Print->TextRect();
  struct Row { const char* header; TRuxBorderLines lines; bool leftInset, rightInset; };
  // An inset is 158 twips, the line's 14 plus the inside margin of 144. The second row shows that
  // a side line of the header alone also moves the body text, which keeps the left edges of both
  // texts aligned. The first and last rows have no text in the line's area, so nothing moves.
  const Row rows[] = {
      {"||", BorderBit(blHeaderLeft) | BorderBit(blHeaderRight), false, false},
      {"H||", BorderBit(blHeaderLeft), true, false},
      {"||", BorderBit(blBodyRight), false, true},
      {"||", BorderBit(blFooterLeft), false, false},
  };
  for (const Row& r : rows) {
    f.Print->SetPageStyle(StyleWith(QString::fromUtf8(r.header), r.lines));
    const tagTRuxPageRects& a = f.Print->PageRects();
    EXPECT_EQ(a.BodyText.Left, text.Left + (r.leftInset ? 158 : 0)) << r.header << r.lines;
    EXPECT_EQ(a.BodyText.Right, text.Right - (r.rightInset ? 158 : 0)) << r.header << r.lines;
    EXPECT_EQ(a.HeaderText.Left, a.BodyText.Left);
    EXPECT_EQ(a.BodyArea.Left, text.Left);  // lines run along the full width
  }
  // An empty header with its side line draws nothing there.
  f.Editor.SetTextValue(QStringLiteral("body"));
  // The top line is asked for as well, so the check covers both directions: an area without text
  // loses all its lines, not just the side ones.
  f.Print->SetPageStyle(StyleWith(QStringLiteral("||"), BorderBit(blHeaderLeft) | BorderBit(blHeaderTop)));
  f.Print->PrintToPrinter(QStringLiteral("t"), 1, 1, 1, false);
  EXPECT_TRUE(f.Printer.LastJob().Sheets.at(0).Lines.empty());
}

TEST(RichEditAdvPrint, TrailingEmptyLinesAndBlanksAddNoHeight) {
  TAdvFixture f;
  TRuxHeaderText one, padded, two;
  one.Left = {"A"};
  // Four lines on the left and two on the right, yet each column counts as one line once the empty
  // and blank lines at its end are dropped. The height must therefore equal that of "A" alone.
  padded.Left = {"A", "", "  ", ""};
  padded.Right = {"B  ", ""};
  two.Left = {"A", "B"};
  EXPECT_GT(f.Print->GetTextHeight(one), 0);
  EXPECT_EQ(f.Print->GetTextHeight(padded), f.Print->GetTextHeight(one));
  EXPECT_GT(f.Print->GetTextHeight(two), f.Print->GetTextHeight(one));
  // Zero, without even a minimum line height, is what lets the body start right at the top margin
  // when there is no header.
  EXPECT_EQ(f.Print->GetTextHeight(TRuxHeaderText()), 0);
  // A bigger font is taller.
  TRuxHeaderText big = one;
  big.Font.SetSize(20);
  EXPECT_GT(f.Print->GetTextHeight(big), f.Print->GetTextHeight(one));
}

TEST(RichEditAdvPrint, AnEmptyFirstHeaderLetsPageOneStartAtTheTopMargin) {
  TAdvFixture f;
  // The first page's own header is left empty here, so only the later pages have header text to
  // make room for.
  TRuxPageStyle s = StyleWith(QStringLiteral("Other pages||"), 0);
  s.DifferentFirstPage = true;
  f.Print->SetPageStyle(s);
  const TTwipsRect text = f.Print->TextRect();
  EXPECT_EQ(f.Print->RendRect(1).Top, text.Top);
  EXPECT_EQ(f.Print->RendRect(2).Top, text.Top + f.Print->GetTextHeight(s.Header) + 144);
  // Without the flag page 1 is like the others.
  f.Editor.SetFirstPageDifferent(false);
  EXPECT_EQ(f.Print->RendRect(1), f.Print->RendRect(2));
}

TEST(RichEditAdvPrint, SheetsShowExpandedHeadersAndBorderLinesInPlace) {
  TAdvFixture f;
  QString text;
  // Enough lines for three pages or more, so that there is a sheet after the first with the
  // ordinary header.
  for (int i = 0; i < 300; ++i) text += QStringLiteral("line %1\n").arg(i);
  f.Editor.SetTextValue(text);
  TRuxPageStyle s = StyleWith(QStringLiteral("Page {page} of {pages}|{title}|right"), AllBorderLines,
                              QStringLiteral("|{Page}|"));
  s.DifferentFirstPage = true;
  s.FirstPageHeader.SetText(QStringLiteral("First page"));
  f.Print->SetPageStyle(s);
  f.Editor.SetFileName(QStringLiteral("/nowhere/report.txt"));
  // The count is taken after the style is set, because header and footer shrink the body and so
  // change the number of pages. The same number is expected in place of {pages} below.
  const int pages = f.Print->GetPageCount();
  ASSERT_GE(pages, 3);
  ASSERT_FALSE(f.Print->PrintToPrinter(QStringLiteral("t"), 1, pages, 1, false));
  const TRecordedJob& job = f.Printer.LastJob();
  ASSERT_EQ(int(job.Sheets.size()), pages);

  const int dpi = f.Printer.Dpi;
  // Twips to printer pixels, 1440 twips to the inch: at 600 dots per inch 720 twips are 300
  // pixels. The divisor is a floating-point number, so fractions survive for the comparisons with
  // a tolerance.
  auto px = [dpi](int twips) { return twips * dpi / 1440.0; };
  const tagTRuxPageRects& a = f.Print->PageRects();
  const TRecordedSheet& second = job.Sheets[1];
  const QString expected = QStringLiteral("Page 2 of %1").arg(pages);
  // The whole left part must be one run with its fields already replaced; a run that still held
  // {page} would not match.
  const auto found = std::find_if(second.Texts.begin(), second.Texts.end(),
                                  [&](const TDrawnText& t) { return t.Text == expected; });
  ASSERT_NE(found, second.Texts.end()) << second.AllText().left(200).toStdString();
  EXPECT_NEAR(found->Pos.x(), px(a.HeaderText.Left), 2);
  EXPECT_GT(found->Pos.y(), px(a.HeaderText.Top));
  EXPECT_LT(found->Pos.y(), px(a.HeaderText.Bottom));
  EXPECT_TRUE(second.AllText().contains("report.txt"));
  // The footer's field is spelled {Page} and the header's {page}, so this also checks that the
  // case of a field name does not matter.
  EXPECT_TRUE(second.TextBetween(px(a.FooterText.Top), px(a.FooterText.Bottom) + 1).contains("2"));
  EXPECT_FALSE(second.AllText().contains("First page"));
  EXPECT_TRUE(job.Sheets[0].AllText().startsWith("First page") || job.Sheets[0].AllText().contains("First page"));
  EXPECT_FALSE(job.Sheets[0].AllText().contains("Page 1 of"));

  // All twelve lines, 14 twips wide, along the areas: the header's top edge among them.
  const qreal width = std::lround(14.0 * dpi / 1440);
  bool headerTop = false;
  for (const TDrawnLine& l : second.Lines) {
    EXPECT_NEAR(l.Width, width, 0.01);
    // Only a level line that spans the header area from edge to edge counts, each end within a
    // pixel.
    if (std::abs(l.Line.y1() - px(a.HeaderArea.Top)) < 1 && std::abs(l.Line.y2() - l.Line.y1()) < 0.01 &&
        std::abs(l.Line.x1() - px(a.HeaderArea.Left)) < 1 && std::abs(l.Line.x2() - px(a.HeaderArea.Right)) < 1)
      headerTop = true;
  }
  EXPECT_TRUE(headerTop);
  EXPECT_EQ(second.Lines.size(), 10u);  // two of the twelve share the lines between the areas
}

TEST(RichEditAdvPrintFields, EveryPageOfAJobShowsTheMomentItStarted) {
  TAdvFixture f;
  QString text;
  for (int i = 0; i < 200; ++i) text += QStringLiteral("line %1\n").arg(i);
  f.Editor.SetTextValue(text);
  f.Print->SetPageStyle(StyleWith(QStringLiteral("{today} {now}|{page}|{title}"), 0));
  TFixedClock clock(QDateTime(QDate(2026, 7, 1), QTime(9, 30, 0)));
  TClockOverride use(clock);
  // The clock moves on 61 seconds after each page, so both minutes and seconds change. A header
  // that read the clock for every sheet would show 09:31:01 on the second one.
  f.Print->OnAfterPage = [&](TRuxRichEditPrint*, QPainter*, int) { clock.Time = clock.Time.addSecs(61); };
  ASSERT_FALSE(f.Print->PrintToPrinter(QStringLiteral("t"), 1, TRuxRichEditPrint::AllPages, 1, false));
  const TRecordedJob& job = f.Printer.LastJob();
  // The first sheet is drawn before the clock moves, so only a second one can show a difference.
  ASSERT_GE(job.Sheets.size(), 2u);
  // The parser formats the expected stamp too, so the test is about the moment and not about the
  // format. In these patterns nn stands for minutes, as mm is the month.
  const QString stamp = RuxParser().FormatDateTime(QStringLiteral("mm/dd/yy"), QDateTime(QDate(2026, 7, 1), QTime(9, 30, 0))) +
                        QLatin1Char(' ') +
                        RuxParser().FormatDateTime(QStringLiteral("hh:nn:ss"), QDateTime(QDate(2026, 7, 1), QTime(9, 30, 0)));
  for (const TRecordedSheet& sheet : job.Sheets) {
    EXPECT_TRUE(sheet.AllText().contains(stamp)) << stamp.toStdString();
    EXPECT_TRUE(sheet.AllText().contains("(untitled)"));  // never saved
  }
}

// A header prints in its style's font colour; the desktop's window-text colour prints black.
TEST(RichEditAdvPrint, HeadersPrintInTheirFontsColour) {
  TAdvFixture f;
  const struct {
    TColor Color;
    QColor Printed;
  } cases[] = {{clRed, QColor(Qt::red)}, {clWindowText, QColor(Qt::black)}};
  for (const auto& c : cases) {
    TRuxHeaderText header;
    header.Left = {"WWWW"};
    // Large, heavy letters leave pixels that lie wholly inside a stroke and carry the pure colour;
    // thin strokes might give only blended ones.
    header.Font.SetSize(40);
    header.Font.SetColor(c.Color);
    QImage sheet(800, 200, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
      // The inner block ends the painter before the pixels are read. The rectangle uses 15 twips a
      // pixel, 1440 / 96, so it covers the image at 96 pixels per inch.
      QPainter p(&sheet);
      f.Print->DrawHeader(&p, header, TTwipsRect{0, 0, 800 * 15, 200 * 15});
    }
    // The most saturated ink on the sheet is the text's own colour (edges are blended).
    QColor darkest(Qt::white);
    for (int y = 0; y < sheet.height(); ++y)
      for (int x = 0; x < sheet.width(); ++x) {
        // Blending with the white sheet only makes a colour lighter: pure red has a lightness of
        // 127 and a half-covered red pixel about 191. The least light pixel is therefore the
        // unblended ink, for red as well as for black.
        const QColor px = sheet.pixelColor(x, y);
        if (px.lightness() < darkest.lightness()) darkest = px;
      }
    EXPECT_EQ(darkest, c.Printed) << darkest.name().toStdString();
  }
}
