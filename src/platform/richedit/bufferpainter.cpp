// SPDX-License-Identifier: GPL-3.0-or-later
// Painting and measuring the lines of a plain-text buffer, long lines in pieces.
#include "platform/richedit/bufferpainter.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/richedit/richedit_internal.h"
#include "platform/richedit/textbuffer.h"

// Measures and paints the rows of a plain-text buffer, turning columns into x positions and back.
// A line of up to FPieceChars characters is laid out whole; a longer one is cut into pieces whose
// start columns and x offsets are kept in FCache, for one line at a time. XOf, ColumnAt and Paint
// get that cache from PiecesOf, which checks it against the buffer's version, and then have Extend
// measure only as far as they need. Drawing and locating a column within a short line share LayOut
// and its tab stops, so caret and text agree.
QTextOption PlainTextOption(QStringView text, const QFont& font, qreal tabStop, QTextOption::WrapMode wrap,
                            qreal rowWidth) {
  QTextOption option;
  option.setWrapMode(wrap);
  if (tabStop > 0) option.setTabStopDistance(tabStop);
  if (!text.contains(u'\t')) return option;
  // 80 is QTextOption's own default distance, so the stops computed here match an option whose
  // distance was left alone.
  const qreal distance = tabStop > 0 ? tabStop : 80;
  const QFontMetricsF metrics(font);
  const qreal least = metrics.horizontalAdvance(QLatin1Char(' ')) / 2;
  QList<QTextOption::Tab> tabs;
  qreal x = 0;
  for (qsizetype at = 0;;) {
    const qsizetype tab = text.indexOf(u'\t', at);
    x += metrics.horizontalAdvance(text.mid(at, (tab < 0 ? text.size() : tab) - at).toString());
    if (tab < 0) break;
    // The next multiple of distance strictly after x, or the one after it if the gap would be
    // under half a space. With distance 80 and a space of 4, x=30 goes to 80, x=80 to 160, and
    // x=79 also to 160, because a gap of 1 is less than 2.
    qreal next = (std::floor(x / distance) + 1) * distance;
    if (next - x < least) next += distance;
    tabs.append(QTextOption::Tab(next, QTextOption::LeftTab));
    x = next;
    at = tab + 1;
  }
  // The stops were worked out as if all text stood on one row. Text wider than the row will wrap,
  // so only the plain tab distance is kept for it.
  if (rowWidth > 0 && x > rowWidth) return option;
  option.setTabs(tabs);
  return option;
}

namespace {

// One unwrapped line of text laid out at the origin, its baseline where the text's face puts it.
void LayOut(QTextLayout& layout, const QString& text, qreal tabStop, const QFontMetricsF& metrics,
            const QList<QTextLayout::FormatRange>& formats = QList<QTextLayout::FormatRange>()) {
  layout.setText(text);
  layout.setFormats(formats);
  layout.setTextOption(PlainTextOption(text, layout.font(), tabStop, QTextOption::NoWrap));
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) {
    // A finite width far beyond real text stands for no limit. Only one line is created, and
    // callers rely on finding all the text in lineAt(0).
    line.setLineWidth(std::numeric_limits<float>::max() / 4);
    line.setPosition(QPointF(0, RowBaselineShift(line, metrics)));
  }
  layout.endLayout();
}

}  // namespace

// At least 2 characters, so that a piece has room for a surrogate pair and Extend moves forward
// with each one.
TBufferPainter::TBufferPainter(const TTextBuffer& buffer, int64_t pieceChars)
    : FBuffer(buffer), FPieceChars(std::max<int64_t>(2, pieceChars)), FMetrics(FFont) {}

void TBufferPainter::SetFont(const QFont& font) {
  FFont = font;
  FMetrics = QFontMetricsF(font);
  FCache = TPieces();
  // One entry for each UTF-16 unit, so a character can index the table directly; -1 marks a width
  // not measured yet.
  FAdvance.assign(0x10000, -1.0f);
}

// Adds up widths character by character, without kerning. Single units are measured once per font;
// surrogate pairs do not fit the table and are measured each time.
qreal TBufferPainter::Advances(QStringView text) {
  qreal width = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size()) {
      width += FMetrics.horizontalAdvance(text.mid(i, 2).toString());
      ++i;
      continue;
    }
    float& a = FAdvance[c];
    if (a < 0) a = float(FMetrics.horizontalAdvance(QChar(c)));
    width += a;
  }
  return width;
}

int64_t TBufferPainter::NextBoundary(int64_t line, int64_t start) const {
  const int64_t len = FBuffer.LineLength(line);
  // With pieces of 4 in a line of 10, start 0 gives 4, or 5 when character 3 is the first half of
  // a pair. A piece can thus be one character longer than FPieceChars.
  int64_t end = std::min(len, start + FPieceChars);
  // Never between the halves of a surrogate pair.
  if (end < len && FBuffer.CharAt(FBuffer.LineStart(line) + end - 1).isHighSurrogate()) ++end;
  return end;
}

TBufferPainter::TPieces& TBufferPainter::PiecesOf(int64_t line) {
  // LastChange describes one edit only, so the cache must be exactly one version behind, and the
  // line must still start at the same place.
  if (FCache.Line == line && FCache.Version + 1 == FBuffer.Version() && FCache.LineStart == FBuffer.LineStart(line)) {
    // One edit since: what was measured before the place it changed still stands.
    const TTextBuffer::TChangeInfo change = FBuffer.LastChange();
    const int64_t column = change.Pos - FCache.LineStart;
    if (column >= 0) {
      // With starts 0, 100, 200, 300 and a change at column 250, keep is 3: the starts 0, 100 and
      // 200 stay, and the piece from 200 on is measured again.
      size_t keep = size_t(std::upper_bound(FCache.Starts.begin(), FCache.Starts.end(), column) - FCache.Starts.begin());
      keep = std::max<size_t>(1, keep);  // pieces that start at or before the change keep their x
      FCache.Starts.resize(keep);
      FCache.Xs.resize(keep);
      FCache.Complete = FBuffer.LineLength(line) == 0;
      FCache.Version = FBuffer.Version();
    }
  }
  if (FCache.Line != line || FCache.Version != FBuffer.Version()) {
    FCache = TPieces();
    FCache.Line = line;
    FCache.LineStart = FBuffer.LineStart(line);
    FCache.Version = FBuffer.Version();
    FCache.Starts.push_back(0);
    FCache.Xs.push_back(0);
    FCache.Complete = FBuffer.LineLength(line) == 0;
  }
  return FCache;
}

// Stops as soon as one limit is passed or the line ends; a caller with one limit gives infinity or
// the maximum for the other. Afterwards the last entry lies beyond the limit, or Complete is set.
void TBufferPainter::Extend(TPieces& p, qreal x, int64_t column) {
  const int64_t lineStart = FBuffer.LineStart(p.Line);
  const int64_t len = FBuffer.LineLength(p.Line);
  while (!p.Complete && p.Xs.back() <= x && p.Starts.back() <= column) {
    const int64_t s = p.Starts.back();
    // Happens after an edit when PiecesOf kept a start equal to the line's length but cleared
    // Complete.
    if (s >= len) {
      p.Complete = true;
      break;
    }
    const int64_t e = NextBoundary(p.Line, s);
    p.Starts.push_back(e);
    p.Xs.push_back(p.Xs.back() + Advances(FBuffer.Text(lineStart + s, lineStart + e)));
    if (e >= len) p.Complete = true;
  }
}

qreal TBufferPainter::XOf(int64_t line, int64_t column) {
  if (line < 0 || line >= FBuffer.LineCount()) return 0;
  const int64_t lineStart = FBuffer.LineStart(line);
  const int64_t len = FBuffer.LineLength(line);
  column = std::clamp<int64_t>(column, 0, len);
  if (len <= FPieceChars) {
    // Laid out as it is drawn, so that tabs stand where the painting puts them.
    QTextLayout layout(QString(), FFont);
    LayOut(layout, FBuffer.Text(lineStart, lineStart + len), FTabStop, FMetrics);
    return layout.lineAt(0).cursorToX(int(column));
  }
  TPieces& p = PiecesOf(line);
  Extend(p, std::numeric_limits<qreal>::infinity(), column);
  // The piece holding column: the last start at or before it.
  const size_t k = size_t(std::upper_bound(p.Starts.begin(), p.Starts.end(), column) - p.Starts.begin()) - 1;
  // The x of a piece's start is already known. This also answers the end of the line, whose column
  // is the last start.
  if (p.Starts[k] == column) return p.Xs[k];
  return p.Xs[k] + FMetrics.horizontalAdvance(FBuffer.Text(lineStart + p.Starts[k], lineStart + column));
}

int64_t TBufferPainter::ColumnAt(int64_t line, qreal x) {
  if (line < 0 || line >= FBuffer.LineCount() || x <= 0) return 0;
  const int64_t lineStart = FBuffer.LineStart(line);
  const int64_t len = FBuffer.LineLength(line);
  int64_t from = 0, to = len;
  qreal pieceX = 0;
  if (len > FPieceChars) {
    TPieces& p = PiecesOf(line);
    Extend(p, x, std::numeric_limits<int64_t>::max());
    // Past the measured end the answer is the line's end. Below this test the last x is greater
    // than x, so the entry k + 1 exists.
    if (x >= p.Xs.back()) return p.Complete ? len : p.Starts.back();
    const size_t k = size_t(std::upper_bound(p.Xs.begin(), p.Xs.end(), x) - p.Xs.begin()) - 1;
    from = p.Starts[k];
    to = p.Starts[k + 1];
    pieceX = p.Xs[k];
  }
  QTextLayout layout(QString(), FFont);
  LayOut(layout, FBuffer.Text(lineStart + from, lineStart + to), FTabStop, FMetrics);
  // The layout begins at the piece: with offsets 0, 700, 1400 and x=900, the second piece is asked
  // for x=200 and its start column is added back.
  return from + layout.lineAt(0).xToCursor(x - pieceX);
}

QList<QTextLayout::FormatRange> TBufferPainter::Links(int64_t from, int64_t to) const {
  QList<QTextLayout::FormatRange> links;
  if (!FUrlDetect) return links;
  // A piece of a long line is searched with a piece's worth of its neighbours on each side.
  const int64_t line = FBuffer.LineOf(from);
  const int64_t lineStart = FBuffer.LineStart(line), lineEnd = lineStart + FBuffer.LineLength(line);
  // A link across a boundary is found from both sides. With pieces of 100 and a link over 190 to
  // 230, the piece 100 to 200 marks 10 characters from its position 90, and the next piece marks
  // its first 30.
  const int64_t a = std::max(lineStart, from - FPieceChars), b = std::min(lineEnd, to + FPieceChars);
  for (const auto& [start, length] : FindUrls(FBuffer.Text(a, b))) {
    const int64_t s = std::max(from, a + start), e = std::min(to, a + start + length);
    if (s >= e) continue;
    QTextLayout::FormatRange r;
    r.start = int(s - from);
    r.length = int(e - s);
    r.format.setForeground(QColor(0, 0, 255));
    r.format.setFontUnderline(true);
    links.append(r);
  }
  return links;
}

void TBufferPainter::Paint(QPainter& painter, const QRectF& area, int64_t topLine, qreal scrollX,
                           const TBufferPaintState& state) {
  const qreal height = LineHeight();
  // A selection made backwards has SelFrom after SelTo; the tests below need them in order.
  const int64_t selFrom = std::min(state.SelFrom, state.SelTo), selTo = std::max(state.SelFrom, state.SelTo);
  QTextLayout layout(QString(), FFont);
  auto draw = [&](int64_t from, int64_t to, qreal x, qreal y) {
    LayOut(layout, FBuffer.Text(from, to), FTabStop, FMetrics, Links(from, to));
    QList<QTextLayout::FormatRange> selections;
    if (selFrom < to && selTo > from) {
      QTextLayout::FormatRange r;
      // Clipped to the piece and counted from its start: a selection of 150 to 300 in the piece
      // 100 to 200 gives start 50 and length 50.
      r.start = int(std::max(selFrom, from) - from);
      r.length = int(std::min(selTo, to) - from) - r.start;
      r.format.setBackground(state.Highlight);
      r.format.setForeground(state.HighlightedText);
      selections.append(r);
    }
    layout.draw(&painter, QPointF(x, y), selections);
  };
  qreal y = area.top();
  for (int64_t line = std::max<int64_t>(0, topLine); line < FBuffer.LineCount() && y < area.bottom();
       ++line, y += height) {
    const int64_t lineStart = FBuffer.LineStart(line);
    const int64_t len = FBuffer.LineLength(line);
    if (len <= FPieceChars) {
      if (len > 0) draw(lineStart, lineStart + len, area.left() - scrollX, y);
    } else {
      TPieces& p = PiecesOf(line);
      const qreal right = scrollX + area.width();
      Extend(p, right, std::numeric_limits<int64_t>::max());
      // Only the pieces that reach into the area are laid out.
      size_t k = size_t(std::upper_bound(p.Xs.begin(), p.Xs.end(), scrollX) - p.Xs.begin());
      // Steps back to the piece that holds scrollX. With offsets 0, 700, 1400, 2100 and a view
      // from 800 to 1300, only the piece at 700 is drawn. The last offset is just an end, hence
      // the test of k + 1 below.
      k = k > 0 ? k - 1 : 0;
      for (; k + 1 < p.Xs.size() && p.Xs[k] < right; ++k)
        draw(lineStart + p.Starts[k], lineStart + p.Starts[k + 1], area.left() + p.Xs[k] - scrollX, y);
    }
    const bool hasBreak = line + 1 < FBuffer.LineCount();
    // The break has no glyph, so a selection that covers the position after the last character is
    // shown as a bar one space wide. The last line has no break to select.
    const bool breakSelected = hasBreak && selFrom <= lineStart + len && selTo > lineStart + len;
    const bool caretHere = state.Caret >= lineStart && state.Caret <= lineStart + len;
    if (!breakSelected && !caretHere) continue;
    // Both need an x on the line. A long line has been measured through the right edge of the
    // area: a column past what was measured lies beyond that edge.
    auto visibleX = [&](int64_t column, qreal& x) {
      // PiecesOf has put this line into FCache above. Without this early answer, XOf would measure
      // a huge line up to a caret far outside the view.
      if (len > FPieceChars && !FCache.Complete && column > FCache.Starts.back()) return false;
      x = area.left() - scrollX + XOf(line, column);
      return x < area.right();
    };
    const qreal space = FMetrics.horizontalAdvance(QLatin1Char(' '));
    qreal x = 0;
    if (breakSelected && visibleX(len, x) && x + space > area.left())
      painter.fillRect(QRectF(x, y, space, height), state.Highlight);
    // Filled after the text and the selection so that the caret stays on top; floor sets its left
    // edge on a whole coordinate.
    if (caretHere && visibleX(state.Caret - lineStart, x) && x >= area.left())
      painter.fillRect(QRectF(std::floor(x), y, 1, height), painter.pen().color());
  }
}
