// SPDX-License-Identifier: GPL-3.0-or-later
// Headers, footers and border lines around the body text of printed pages.
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <functional>

#include "platform/printers.h"
#include "platform/richedit/textformats.h"
#include "platform/trace.h"
#include "printing/pdfcanvas.h"
#include "printing/richeditprint.h"
#include "printing/ruxparser.h"
#include "richedit/ruxrichedit.h"

namespace {

// A header part as it prints: fields expanded, trailing blanks and line breaks gone.
QString PrintedPart(const QStringList& lines) {
  // Fields are expanded before trimming, so a part whose fields leave only blanks becomes empty
  // and takes no height.
  QString text = RuxParser().Parse(lines.join(QStringLiteral("\r\n")), true);
  qsizetype end = text.size();
  while (end > 0 && (text[end - 1] == QLatin1Char(' ') || text[end - 1] == QLatin1Char('\t') ||
                     text[end - 1] == QLatin1Char('\r') || text[end - 1] == QLatin1Char('\n')))
    --end;
  text.truncate(end);
  return text;
}

// Lays one part out at the layout resolution, lines breaking only at line breaks, and draws it
// left, centred or right within `width` (layout units) when a painter is given. Returns the
// height it takes.
using TDrawLayout = std::function<void(const QTextLayout& layout, const QPointF& pos)>;

qreal LayOutPart(const TDrawLayout* draw, const QString& text, const QFont& font, const QTextOption& option,
                 qreal width, Qt::Alignment align) {
  // Splitting an empty text would still give one empty line, and with it a line's height for a
  // part that prints nothing.
  if (text.isEmpty()) return 0;
  qreal y = 0;
  // CR LF has to be replaced first; otherwise its CR would become a second line break and add an
  // empty line.
  const QStringList lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                .replace(QLatin1Char('\r'), QLatin1Char('\n')).split(QLatin1Char('\n'));
  for (const QString& lineText : lines) {
    QTextLayout layout(lineText, font);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // A width far beyond any page keeps the line whole, and the division keeps it within Qt's
    // fixed-point text coordinates. Alignment therefore cannot come from the layout and is worked
    // out below from the natural width.
    if (line.isValid()) line.setLineWidth(qreal(INT_MAX / 256));
    layout.endLayout();
    const qreal h = line.isValid() ? line.height() : QFontMetricsF(font).height();
    if (draw && line.isValid()) {
      const qreal w = line.naturalTextWidth();
      const qreal x = align == Qt::AlignRight ? width - w : align == Qt::AlignHCenter ? (width - w) / 2 : 0;
      (*draw)(layout, QPointF(x, y));
    }
    y += h;
  }
  return y;
}

}  // namespace

// The texts, border lines and margins must all be in place before CalcRects, which measures and
// insets with them. The editor is rewrapped last, and only when it wraps to the printer, because
// the body width may have changed.
void TRuxRichEditAdvPrint::SetPageStyle(const TRuxPageStyle& style) {
  TraceClass trace(tlWrite, "TRuxRichEditAdvPrint::SetPageStyle");
  FPageStyle = style;
  SetAHeader(FHeader, style.Header);
  SetAHeader(FFooter, style.Footer);
  SetAHeader(FFirstHeader, style.FirstPageHeader);
  SetAHeader(FFirstFooter, style.FirstPageFooter);
  FFirstPageDifferent = style.DifferentFirstPage;
  FBorderLines = style.Borders;
  // Thousandths of an inch become twips, 1440 to the inch: a margin of 100 gives 144, and a border
  // width of 10 gives 14.4, kept as 14.
  FBorderWidth = MulDiv(style.BorderWidth, 1440, 1000);
  FInsideMargin = MulDiv(style.InsideMargin, 1440, 1000);
  CalcRects();
  if (FEditor.GetWordWrap() == wwtPrinter) FEditor.SetWordWrapToPrinter();
}

// Works out both page layouts whether or not the first page differs; RendRect and the drawing code
// choose between them by FFirstPageDifferent. The base class's calculation runs before TextRect()
// is read.
void TRuxRichEditAdvPrint::CalcRects() {
  TraceClass trace(tlOperation, "TRuxRichEditAdvPrint::CalcRects");
  TRuxRichEditPrint::CalcRects();
  CalcRectsForPage(FFirstHeader, FFirstFooter, FFirstRects, FBorderLines, TextRect());
  CalcRectsForPage(FHeader, FFooter, FRects, FBorderLines, TextRect());
}

TTwipsRect TRuxRichEditAdvPrint::RendRect(int page) {
  TraceClass trace(tlOperation, "TRuxRichEditAdvPrint::RendRect");
  return page <= 1 && FFirstPageDifferent ? FFirstRects.BodyText : FRects.BodyText;
}

// "||" is the text form of three empty lists. The rectangle passed on only has to have different
// top and bottom edges, since DrawHeader returns 0 otherwise; its width matters only for
// alignment, which is skipped when measuring.
int TRuxRichEditAdvPrint::GetTextHeight(const TRuxHeaderText& text) {
  TraceClass trace(tlOperation, "TRuxRichEditAdvPrint::GetTextHeight");
  if (text.Text() == QLatin1String("||")) return 0;
  // Measured, not drawn: the layout resolution is the same for every device.
  return DrawHeader(nullptr, text, {0, 0, 1440, 1440});
}

namespace {

// The style's font colour; a screen colour of the desktop's (window text) is black on paper.
QColor PrintedColor(const TRuxHeaderText& text) {
  const TColor color = text.Font.Color();
  return IsSystemColor(color) ? QColor(Qt::black) : ColorToQColor(color);
}

// Lays the three parts of a header text out in a rectangle sx by sy device pixels to a layout
// unit wide and high, handing each laid-out line to draw (when given). Returns the tallest part
// in twips.
int LayOutHeader(const TRuxHeaderText& text, const TTwipsRect& rect, qreal sx, const TDrawLayout* draw) {
  const QString parts[3] = {PrintedPart(text.Left), PrintedPart(text.Center), PrintedPart(text.Right)};
  const Qt::Alignment aligns[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  const QFont font = text.Font.ToQFont();
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  // Tab stops follow the header's own font, so they widen with its size.
  option.setTabStopDistance(TRuxRichEdit::HeaderTabLength * QFontMetricsF(font).averageCharWidth());
  qreal tallest = 0;
  // The rectangle is in device pixels and the layout is not: with sx 5, a width of 4000 leaves 800
  // layout units to align in.
  for (int i = 0; i < 3; ++i)
    tallest = std::max(tallest, LayOutPart(draw, parts[i], font, option, rect.Width() / sx, aligns[i]));
  // At a layout resolution of 96, a part 16 units tall gives 16 * 1440 / 96 = 240 twips.
  return int(std::lround(tallest * 1440.0 / LayoutDpi()));
}

}  // namespace

// Without a painter this only measures. With one, rect is in that device's pixels, yet the result
// is still in twips.
int TRuxRichEditAdvPrint::DrawHeader(QPainter* dc, const TRuxHeaderText& text, const TTwipsRect& rect) {
  TraceClass trace(tlOperation, "TRuxRichEditAdvPrint::DrawHeader");
  // Drawing happens inside a job or preview, which has asked for the printer already.
  if ((!dc && !RuxPrinterValid(false)) || rect.Top == rect.Bottom) return 0;
  if (text.Left.isEmpty() && text.Center.isEmpty() && text.Right.isEmpty()) return 0;
  // Device pixels to layout units and back: header text is laid out like the body text.
  const qreal sx = dc && dc->device() ? dc->device()->logicalDpiX() / LayoutDpi() : 1;
  const qreal sy = dc && dc->device() ? dc->device()->logicalDpiY() / LayoutDpi() : 1;
  if (!dc) return LayOutHeader(text, rect, sx, nullptr);
  dc->save();
  // The translation comes before the scale because the corner is in device pixels; the other way
  // round it would be multiplied by sx and sy as well.
  dc->translate(rect.Left, rect.Top);
  dc->scale(sx, sy);
  dc->setPen(PrintedColor(text));
  const TDrawLayout draw = [dc](const QTextLayout& layout, const QPointF& pos) { layout.draw(dc, pos); };
  const int tallest = LayOutHeader(text, rect, sx, &draw);
  dc->restore();
  return tallest;
}

// The PDF counterpart of the painter version, placing the corner in points: a left edge of 600
// pixels at 600 dpi lies at 72 points. It returns no height, and a glyph it cannot draw shows up
// only in canvas.Failed().
void TRuxRichEditAdvPrint::DrawHeader(TPdfCanvas& canvas, const TRuxHeaderText& text, const TTwipsRect& rect,
                                      QSize dpi) {
  if (rect.Top == rect.Bottom || (text.Left.isEmpty() && text.Center.isEmpty() && text.Right.isEmpty())) return;
  // As the painter draws it: from the rectangle's corner in device pixels, layout units scaled.
  canvas.SetOrigin(QPointF(rect.Left * 72.0 / dpi.width(), rect.Top * 72.0 / dpi.height()), 72.0 / LayoutDpi());
  canvas.SetColor(PrintedColor(text));
  const TDrawLayout draw = [&canvas](const QTextLayout& layout, const QPointF& pos) { canvas.Layout(layout, pos); };
  LayOutHeader(text, rect, dpi.width() / LayoutDpi(), &draw);
  // The canvas keeps its colour until the next SetColor, so text drawn after the header would
  // otherwise take the header's colour.
  canvas.SetColor(Qt::black);
}

// Lays out header and footer around zero, the header downwards and the footer upwards, then moves
// them to the top and bottom of text and gives the body what lies between. For T 1440, a header
// 240 high, margin 144, border width 14 and a header top line, HeaderText is 1598 to 1838 and
// HeaderArea 1440 to 1982. All values are twips.
void TRuxRichEditAdvPrint::CalcRectsForPage(const TRuxHeaderText& header, const TRuxHeaderText& footer,
                                            tagTRuxPageRects& a, TRuxBorderLines lines, const TTwipsRect& text) {
  const int L = text.Left, T = text.Top, R = text.Right, B = text.Bottom;
  // g is the distance from a line's position to the text, border width included (144 + 14 = 158);
  // m is the margin alone.
  const int g = FInsideMargin + FBorderWidth;
  const int m = FInsideMargin;
  const int hH = GetTextHeight(header);
  const int hF = GetTextHeight(footer);
  auto has = [lines](TRuxBorderLine l) { return (lines & BorderBit(l)) != 0; };
  TTwipsRect* all[6] = {&a.HeaderArea, &a.BodyArea, &a.FooterArea, &a.HeaderText, &a.BodyText, &a.FooterText};
  for (TTwipsRect* r : all) *r = {L, 0, R, 0};
  // A side line on any one of the three areas moves the text of all three, so their edges stay
  // aligned. The areas keep L and R, where the lines themselves are drawn. Header and footer lines
  // count only when there is text to enclose.
  if (has(blBodyLeft) || (has(blHeaderLeft) && hH > 0) || (has(blFooterLeft) && hF > 0))
    a.HeaderText.Left = a.BodyText.Left = a.FooterText.Left = L + g;
  if (has(blBodyRight) || (has(blHeaderRight) && hH > 0) || (has(blFooterRight) && hF > 0))
    a.HeaderText.Right = a.BodyText.Right = a.FooterText.Right = R - g;
  // Without header text, HeaderArea stays empty at T: the body then starts at T, and DrawBorders
  // leaves out the header's top and side lines.
  if (hH > 0) {
    a.HeaderText.Bottom = hH;
    if (has(blHeaderTop)) a.HeaderText.Top += g, a.HeaderText.Bottom += g;
    a.HeaderArea.Bottom = a.HeaderText.Bottom + m;
  }
  // The mirror image of the header: with B 14400, a footer 240 high, margin 144 and no bottom
  // line, FooterText is 14160 to 14400 and FooterArea starts at 14016.
  if (hF > 0) {
    a.FooterText.Top = -hF;
    if (has(blFooterBottom)) a.FooterText.Top -= g, a.FooterText.Bottom -= g;
    a.FooterArea.Top = a.FooterText.Top - m;
  }
  // This move has to come before the body's edges are set, because those are read from the moved
  // areas.
  for (TTwipsRect* r : {&a.HeaderArea, &a.HeaderText}) r->Top += T, r->Bottom += T;
  for (TTwipsRect* r : {&a.FooterArea, &a.FooterText}) r->Top += B, r->Bottom += B;
  a.BodyArea.Top = a.HeaderArea.Bottom;
  a.BodyArea.Bottom = a.FooterArea.Top;
  // The header's bottom line and the body's top line are one and the same line, so either or both
  // add the gap once. In the example above, the body text would start at 1982 + 158 = 2140.
  a.BodyText.Top = a.HeaderArea.Bottom + (has(blHeaderBottom) || has(blBodyTop) ? g : 0);
  a.BodyText.Bottom = a.FooterArea.Top - (has(blFooterTop) || has(blBodyBottom) ? g : 0);
}

void TRuxRichEditAdvPrint::CalcDrawRects(QPainter* dc) {
  TraceClass trace(tlOperation, "TRuxRichEditAdvPrint::CalcDrawRects");
  // With no device, 1440 dots to the inch leaves the twips as they are.
  const int dx = dc && dc->device() ? dc->device()->logicalDpiX() : 1440;
  const int dy = dc && dc->device() ? dc->device()->logicalDpiY() : 1440;
  CalcDrawRects(QSize(dx, dy));
}

void TRuxRichEditAdvPrint::CalcDrawRects(QSize dpi) {
  // Each edge is converted by itself, so areas that share an edge in twips still share it in
  // device pixels, with no gap or overlap from rounding.
  auto target = [dpi](const TTwipsRect& t) {
    return TTwipsRect{MulDiv(t.Left, dpi.width(), 1440), MulDiv(t.Top, dpi.height(), 1440),
                      MulDiv(t.Right, dpi.width(), 1440), MulDiv(t.Bottom, dpi.height(), 1440)};
  };
  auto convert = [&target](const tagTRuxPageRects& in, tagTRuxPageRects& out) {
    out.HeaderArea = target(in.HeaderArea);
    out.BodyArea = target(in.BodyArea);
    out.FooterArea = target(in.FooterArea);
    out.HeaderText = target(in.HeaderText);
    out.BodyText = target(in.BodyText);
    out.FooterText = target(in.FooterText);
  };
  convert(FRects, FDraw);
  // FFirstDraw is filled only under this flag, so it may be read only under the same flag, as
  // AfterPage and DrawPageExtras do.
  if (FFirstPageDifferent) convert(FFirstRects, FFirstDraw);
}

void TRuxRichEditAdvPrint::StartPrint() {
  TraceClass trace(tlOperation, "TRuxRichEditAdvPrint::StartPrint");
  // The output resolution is taken from the device of the first page drawn, so the conversion to
  // device pixels waits until then and is done once for the job.
  FDrawAreasPending = true;
  CalcRects();
  // The same parser later expands the fields in PrintedPart, so its values must be set before the
  // base class starts the pages. A known page count is used directly; otherwise pages are counted
  // here only if a field needs the number and the count is not deferred.
  TRuxParser& parser = RuxParser();
  parser.SetName(FEditor.GetFileName(), true);
  // Only a {pages} field waits for the count; without one the pages go out as they are laid out.
  if (KnownPageCount() >= 0)
    parser.SetPages(KnownPageCount());
  else if (UsesPageCount() && !DeferPageCount())
    parser.SetPages(GetPageCount());
  parser.SetNow();
  TRuxRichEditPrint::StartPrint();
}

void TRuxRichEditAdvPrint::AfterPage(QPainter* dc, int page) {
  TraceClass trace(tlOperation, "TRuxRichEditAdvPrint::AfterPage");
  if (FDrawAreasPending) {
    CalcDrawRects(dc);
    FDrawAreasPending = false;
  }
  // The page number must be set before DrawHeader, which expands the fields anew on each page.
  RuxParser().SetPage(page);
  if (page <= 1 && FFirstPageDifferent) {
    DrawHeader(dc, FFirstHeader, FFirstDraw.HeaderText);
    DrawHeader(dc, FFirstFooter, FFirstDraw.FooterText);
    DrawBorders(dc, FFirstDraw, FBorderLines);
  } else {
    DrawHeader(dc, FHeader, FDraw.HeaderText);
    DrawHeader(dc, FFooter, FDraw.FooterText);
    DrawBorders(dc, FDraw, FBorderLines);
  }
  TRuxRichEditPrint::AfterPage(dc, page);
}

void TRuxRichEditAdvPrint::DrawBorders(QPainter* dc, const tagTRuxPageRects& a, TRuxBorderLines lines) {
  TraceClass trace(tlOperation, "TRuxRichEditAdvPrint::DrawBorders");
  if (!dc || lines == 0) return;
  const int dpi = dc->device() ? dc->device()->logicalDpiX() : 1440;
  dc->save();
  QPen pen(Qt::black);
  // The width in twips is converted at the horizontal resolution and used for horizontal and
  // vertical lines alike.
  pen.setWidth(MulDiv(FBorderWidth, dpi, 1440));
  // Square caps run half a pen width past each end, which fills the corners where two lines meet.
  pen.setCapStyle(Qt::SquareCap);
  dc->setPen(pen);
  DrawBorders([dc](int x1, int y1, int x2, int y2) { dc->drawLine(QLine(x1, y1, x2, y2)); }, a, lines);
  dc->restore();
}

// Holds the geometry for both the painter and the PDF canvas, each passing its own way to draw a
// line. Coordinates are those of the rectangles in a, device pixels in both cases.
void TRuxRichEditAdvPrint::DrawBorders(const std::function<void(int, int, int, int)>& line, const tagTRuxPageRects& a,
                                       TRuxBorderLines lines) {
  auto has = [lines](TRuxBorderLine l) { return (lines & BorderBit(l)) != 0; };
  const TTwipsRect& h = a.HeaderArea;
  const TTwipsRect& b = a.BodyArea;
  const TTwipsRect& f = a.FooterArea;
  if (h.Top < h.Bottom) {
    if (has(blHeaderTop)) line(h.Left, h.Top, h.Right, h.Top);
    if (has(blHeaderLeft)) line(h.Left, h.Top, h.Left, h.Bottom);
    if (has(blHeaderRight)) line(h.Right, h.Top, h.Right, h.Bottom);
  }
  // Drawn once even when both borders are set, and also when there is no header, since the body
  // then starts at the same edge.
  if (has(blHeaderBottom) || has(blBodyTop)) line(b.Left, b.Top, b.Right, b.Top);
  // The footer area's top is the body area's bottom, so this also draws the body's lower line on a
  // page without a footer.
  if (has(blBodyBottom) || has(blFooterTop)) line(f.Left, f.Top, f.Right, f.Top);
  if (has(blBodyLeft)) line(b.Left, b.Top, b.Left, b.Bottom);
  if (has(blBodyRight)) line(b.Right, b.Top, b.Right, b.Bottom);
  if (f.Top < f.Bottom) {
    if (has(blFooterBottom)) line(f.Left, f.Bottom, f.Right, f.Bottom);
    if (has(blFooterLeft)) line(f.Left, f.Top, f.Left, f.Bottom);
    if (has(blFooterRight)) line(f.Right, f.Top, f.Right, f.Bottom);
  }
}

// Does for the PDF canvas what AfterPage does for a painter, with the same choice of first-page
// texts and areas. A false result means the page could not be drawn exactly; parts of it may
// already have been written by then.
bool TRuxRichEditAdvPrint::DrawPageExtras(TPdfCanvas& canvas, int page, QSize dpi) {
  if (FDrawAreasPending) {
    CalcDrawRects(dpi);
    FDrawAreasPending = false;
  }
  RuxParser().SetPage(page);
  const bool first = page <= 1 && FFirstPageDifferent;
  const tagTRuxPageRects& areas = first ? FFirstDraw : FDraw;
  DrawHeader(canvas, first ? FFirstHeader : FHeader, areas.HeaderText, dpi);
  DrawHeader(canvas, first ? FFirstFooter : FFooter, areas.FooterText, dpi);
  if (FBorderLines != 0) {
    // A pen of no width is a hairline of the device, which the writer has no width for.
    const int width = MulDiv(FBorderWidth, dpi.width(), 1440);
    if (width <= 0) return false;
    // Points to a device pixel: 0.12 at 600 dpi, so a line at pixel 600 lies at 72 points and a
    // pen 6 pixels wide is 0.72 points.
    const qreal x = 72.0 / dpi.width(), y = 72.0 / dpi.height();
    DrawBorders([&](int x1, int y1, int x2, int y2) { canvas.Border(x1 * x, y1 * y, x2 * x, y2 * y, width * x); },
                areas, FBorderLines);
  }
  // The failure flag stays set once raised, so this also reports a failure from anything drawn
  // earlier on the canvas.
  return !canvas.Failed();
}
