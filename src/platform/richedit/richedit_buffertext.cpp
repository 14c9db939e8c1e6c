// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a plain-text buffer as a line view's text: painted and measured by the buffer
// painter (visible lines only, long lines in pieces), searched and split into words by the
// buffer itself.
#include <QPainter>
#include <QPalette>

#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/richedit/bufferpainter.h"
#include "platform/richedit/richedit_internal.h"
#include "platform/richedit/richedit_lineview.h"
#include "platform/richedit/richeditdefs.h"
#include "platform/richedit/textbuffer.h"

namespace {

// Each question about a line first asks Wraps(line). Lines that do not wrap go to Painter; the
// others are laid out whole by Wrapped(), which keeps the layout in a small cache until the
// buffer's version, the font, the wrapping or the URL setting changes. Positions count from the
// start of the text, columns from the start of the line, and rows from the first row of the line.
class TBufferText final : public TViewText {
public:
  explicit TBufferText(TTextBuffer& buffer) : Buf(buffer), Painter(buffer) {}

  int64_t Length() const override { return Buf.Length(); }
  int64_t Lines() const override { return Buf.LineCount(); }
  int64_t LineStart(int64_t line) const override { return Buf.LineStart(line); }
  int64_t LineLength(int64_t line) const override { return Buf.LineLength(line); }
  int64_t LineOf(int64_t pos) const override { return Buf.LineOf(pos); }

  // Breaks in the buffer are single line feeds, so pieces pass through untouched when that is the
  // break asked for. Returns false once write has refused a piece.
  bool Emit(int64_t from, int64_t to, QStringView breakText,
            const std::function<bool(QStringView)>& write) const override {
    bool ok = true;
    QString chunk;
    Buf.Visit(from, to, [&](QStringView piece) {
      // The callback has no result with which to end the visit, so after a refusal the remaining
      // pieces are skipped here.
      if (!ok) return;
      if (breakText == u"\n") {
        ok = write(piece);
        return;
      }
      chunk.clear();
      // With CR LF as the break, "a\nb\n" becomes "a\r\nb\r\n"; text after the last break is
      // copied without one.
      for (qsizetype at = 0; at < piece.size();) {
        const qsizetype nl = piece.indexOf(u'\n', at);
        const qsizetype end = nl < 0 ? piece.size() : nl;
        chunk.append(piece.mid(at, end - at));
        if (nl < 0) break;
        chunk.append(breakText);
        at = nl + 1;
      }
      ok = write(chunk);
    });
    return ok;
  }

  int64_t Find(const QString& text, unsigned flags, int64_t lo, int64_t hi, bool down) const override {
    QString needle = text;
    needle.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return Buf.Find(needle, lo, hi, down, (flags & FR_MATCHCASE) ? Qt::CaseSensitive : Qt::CaseInsensitive,
                    flags & FR_WHOLEWORD);
  }
  int64_t WordBreak(int code, int64_t pos) const override { return Buf.WordBreak(code, pos); }

  // Widths and rows were all measured in the old font, so they are dropped along with it.
  void SetFont(const QFont& font, qreal tabStop) override {
    Painter.SetFont(font);
    Painter.SetTabStop(tabStop);
    Font = font;
    TabStop = tabStop;
    Widest = 0;
    Measured = {};
    const QFontMetricsF metrics(font);
    Average = metrics.averageCharWidth();
    WidestLatin = 0;
    // CountRows relies on this being the widest advance from U+0020 to U+00FF. A tab lies outside
    // the range and has no fixed width, which is why lines with tabs are kept from that shortcut.
    for (char16_t c = 0x20; c <= 0xFF; ++c) WidestLatin = std::max(WidestLatin, metrics.horizontalAdvance(QChar(c)));
    ForgetRows();
  }
  qreal XOf(int64_t line, int64_t column) override {
    if (!Wraps(line)) return Painter.XOf(line, column);
    const TWrapped& w = Wrapped(line);
    column = std::clamp<int64_t>(column, 0, LineLength(line));
    // The layout holds the whole line, so it takes the line's column and not one counted from the
    // row's start.
    return w.Layout->lineAt(RowIn(w, column)).cursorToX(int(column));
  }
  int64_t ColumnAt(int64_t line, int row, qreal x) override {
    if (!Wraps(line)) return Painter.ColumnAt(line, x);
    const TWrapped& w = Wrapped(line);
    row = std::clamp(row, 0, int(w.Starts.size()) - 1);
    int64_t column = w.Layout->lineAt(row).xToCursor(x);
    // Past the end of a row that is not the last: its last character, not the next row's start.
    if (row + 1 < int(w.Starts.size()) && column >= w.Starts[size_t(row) + 1]) column = w.Starts[size_t(row) + 1] - 1;
    // The result stays within the row asked for: with rows starting at 0, 10 and 20, row 1 gives
    // columns 10 to 19.
    return std::max<int64_t>(column, w.Starts[size_t(row)]);
  }

  void SetWrap(qreal width, qreal rowHeight) override {
    // Setting the same values again must not throw away the cached rows. The row height counts
    // too, as the layouts have it built into their positions.
    if (width == WrapWidth && rowHeight == RowHeight) return;
    WrapWidth = width;
    RowHeight = rowHeight;
    Widest = 0;
    Measured = {};
    ForgetRows();
  }
  bool Wrapping() const override { return WrapWidth > 0; }
  int Rows(int64_t line) override { return Wraps(line) ? int(Wrapped(line).Starts.size()) : 1; }
  int64_t RowStart(int64_t line, int row) override {
    if (!Wraps(line)) return 0;
    const TWrapped& w = Wrapped(line);
    return w.Starts[size_t(std::clamp(row, 0, int(w.Starts.size()) - 1))];
  }
  int RowOf(int64_t line, int64_t column) override { return Wraps(line) ? RowIn(Wrapped(line), column) : 0; }
  // Tries the cheap answers first: a layout already cached, then the Latin shortcut. Only then
  // does it lay the line out, or, when exact is false, estimate from the average character width.
  int CountRows(int64_t line, bool exact) override {
    if (!Wraps(line)) return 1;
    // Looks into the slot without filling it, so that counting many lines does not push out the
    // rows in use.
    const TWrapped& cached = Cache[size_t(line) % Cache.size()];
    if (cached.Line == line && cached.Version == Buf.Version()) return int(cached.Starts.size());
    // A line of Latin characters without tabs that fits even in its widest letters takes one
    // row: most lines are counted without laying them out.
    const int64_t len = LineLength(line);
    // With a widest letter of 10 and a wrap width of 800, lines of up to 80 characters qualify; an
    // empty line does too and takes one row.
    if (qreal(len) * WidestLatin <= WrapWidth) {
      bool latin = true;
      Buf.VisitChunks(LineStart(line), LineStart(line) + len, [&](const TTextChunk& chunk) {
        // A narrow chunk holds one byte a character, so only a tab needs looking for. It sets
        // latin afresh, so a false result has to end the visit.
        if (!chunk.Wide) return latin = !std::memchr(chunk.Data, '\t', size_t(chunk.Size));
        for (int64_t i = 0; latin && i < chunk.Size; ++i)
          if (const char16_t c = chunk[i]; c > 0xFF || c == u'\t') latin = false;
        return latin;
      });
      if (latin) return 1;
    }
    if (exact) return int(Wrapped(line).Starts.size());
    // 1000 characters of average width 8 in a width of 600 give 13.3, rounded up to 14 rows.
    return int(std::max<qreal>(1, std::ceil(qreal(len) * Average / WrapWidth)));
  }

  void Paint(QPainter& painter, const QRectF& area, int64_t top, int topRow, qreal lineHeight, qreal scrollX,
             int64_t selFrom, int64_t selTo, int64_t caret, const QPalette& palette, bool active) override {
    const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
    TBufferPaintState state;
    state.SelFrom = selFrom;
    state.SelTo = selTo;
    state.Caret = caret;
    state.Highlight = palette.color(group, QPalette::Highlight);
    state.HighlightedText = palette.color(group, QPalette::HighlightedText);
    const QPen text = palette.color(group, QPalette::Text);
    painter.setPen(text);
    painter.setFont(Painter.Font());
    if (!Wrapping()) {
      Painter.Paint(painter, area, top, scrollX, state);
    } else {
      qreal y = area.top();
      // Only the first line may begin at a later row; topRow goes back to 0 for those after it.
      for (int64_t line = top; line < Lines() && y < area.bottom(); ++line, topRow = 0) {
        if (!Wraps(line)) {  // too long to wrap: one row of its own, as without wrapping
          Painter.Paint(painter, QRectF(area.left(), y, area.width(), lineHeight), line, scrollX, state);
          y += lineHeight;
          continue;
        }
        y += PaintWrapped(painter, area, line, topRow, y, lineHeight, scrollX, state, text.color());
      }
    }
    // The widest line shown so far sizes the horizontal scroll bar; a long line is estimated
    // rather than measured to its end, and a wrapped line is never wider than its rows.
    // The same lines of the same text are not measured again (a caret move repaints them).
    const qreal height = Painter.LineHeight();
    // The two extra lines cover those partly shown at the top and bottom: an area 105 high with
    // lines of 20 measures 7. Wrapped lines take a row or more each, so this reaches at least as
    // far as what is shown.
    const int64_t last = std::min(Lines(), top + int64_t(area.height() / height) + 2);
    if (Measured.Version == Buf.Version() && Measured.Top == top && Measured.Last == last) return;
    Measured = {Buf.Version(), top, last};
    for (int64_t line = top; line < last; ++line) {
      const int64_t len = LineLength(line);
      const qreal width = Wraps(line) ? 0
                          : len <= TBufferPainter::DefaultPieceChars ? Painter.LineWidth(line)
                                                                    : qreal(len) * Average;
      // Only grows until SetFont or SetWrap resets it, so the width does not shrink when a long
      // line scrolls out of view.
      Widest = std::max(Widest, width);
    }
  }
  qreal ContentWidth() const override { return Widest; }
  TTextBuffer* Buffer() const override { return &Buf; }
  void SetUrlDetect(bool on) override {
    Painter.SetUrlDetect(on);
    UrlDetect = on;
    // The link formats are part of the cached layouts, which therefore have to be made again.
    ForgetRows();
  }

private:
  // A line laid out in rows: its layout and where each row starts (a column).
  struct TWrapped {
    // -1 marks a slot that holds no valid line.
    int64_t Line = -1;
    uint64_t Version = 0;
    std::unique_ptr<QTextLayout> Layout;
    std::vector<int64_t> Starts;
  };
  // Lines longer than this are not wrapped: laying out one whole would take seconds.
  static constexpr int64_t WrapChars = int64_t(64) << 10;

  // A line of exactly 65536 characters still wraps; one more and it is a single row that scrolls
  // sideways.
  bool Wraps(int64_t line) const { return WrapWidth > 0 && LineLength(line) <= WrapChars; }
  void ForgetRows() {
    for (TWrapped& w : Cache) w.Line = -1;
  }
  // The last row that starts at or before the column: with starts 0, 10 and 20, column 10 is in
  // row 1. Starts must not be empty and the column not negative, or the result would be -1.
  static int RowIn(const TWrapped& w, int64_t column) {
    return int(std::upper_bound(w.Starts.begin(), w.Starts.end(), column) - w.Starts.begin()) - 1;
  }
  const TWrapped& Wrapped(int64_t line) {
    TWrapped& w = Cache[size_t(line) % Cache.size()];
    // The version is compared as well, since an edit elsewhere can give this number to another
    // line.
    if (w.Line == line && w.Version == Buf.Version()) return w;
    w.Line = line;
    w.Version = Buf.Version();
    const QString text = Buf.LineText(line);
    w.Layout = std::make_unique<QTextLayout>(text, Font);
    if (UrlDetect) w.Layout->setFormats(UrlFormats(text));
    w.Layout->setTextOption(PlainTextOption(text, Font, TabStop, QTextOption::WrapAtWordBoundaryOrAnywhere, WrapWidth));
    w.Starts.clear();
    w.Layout->beginLayout();
    for (int row = 0;; ++row) {
      QTextLine l = w.Layout->createLine();
      if (!l.isValid()) break;
      l.setLineWidth(WrapWidth);
      // Rows stand at multiples of RowHeight, while PaintWrapped places the caret and the selected
      // break by the lineHeight it is given; the two have to agree.
      l.setPosition(QPointF(0, row * RowHeight + RowBaselineShift(l, Painter.Metrics())));
      w.Starts.push_back(l.textStart());
    }
    w.Layout->endLayout();
    // Callers clamp rows to size() - 1 and read Starts without checking, so there has to be at
    // least one row.
    if (w.Starts.empty()) w.Starts.push_back(0);
    return w;
  }
  // Draws the rows of a wrapped line from row `from` at y; returns the height drawn.
  qreal PaintWrapped(QPainter& painter, const QRectF& area, int64_t line, int from, qreal y, qreal lineHeight,
                     qreal scrollX, const TBufferPaintState& state, const QColor& text) {
    const TWrapped& w = Wrapped(line);
    const int64_t start = LineStart(line), len = LineLength(line);
    const int rows = int(w.Starts.size());
    from = std::clamp(from, 0, rows - 1);
    // The place of row 0, so that row `from` lands on y: from row 2, with a height of 20 and y at
    // 0, the layout begins at -40 and the clip below hides the first two rows.
    const QPointF origin(area.left() - scrollX, y - from * lineHeight);
    QList<QTextLayout::FormatRange> selections;
    // The selection may come with its ends reversed.
    const int64_t selFrom = std::min(state.SelFrom, state.SelTo), selTo = std::max(state.SelFrom, state.SelTo);
    // The part of the selection in this line, as columns: for a line at 100 with 50 characters, a
    // selection from 120 to 300 starts at 20 and is 30 long.
    if (selFrom < start + len && selTo > start) {
      QTextLayout::FormatRange r;
      r.start = int(std::max(selFrom, start) - start);
      r.length = int(std::min(selTo, start + len) - start) - r.start;
      r.format.setBackground(state.Highlight);
      r.format.setForeground(state.HighlightedText);
      selections.append(r);
    }
    painter.save();
    painter.setClipRect(QRectF(area.left(), y, area.width(), area.bottom() - y), Qt::IntersectClip);
    w.Layout->draw(&painter, origin, selections);
    const QTextLine lastRow = w.Layout->lineAt(rows - 1);
    // A selected break shows as a selected space after the line.
    if (line + 1 < Lines() && selFrom <= start + len && selTo > start + len) {
      const qreal x = origin.x() + lastRow.cursorToX(int(len));
      painter.fillRect(QRectF(x, origin.y() + (rows - 1) * lineHeight, QFontMetricsF(Font).horizontalAdvance(u' '),
                              lineHeight),
                       state.Highlight);
    }
    // The end is included, so a caret after the last character is drawn here; the next line starts
    // one further, after the break.
    if (state.Caret >= start && state.Caret <= start + len) {
      const int64_t column = state.Caret - start;
      const int row = RowIn(w, column);
      const qreal x = origin.x() + w.Layout->lineAt(row).cursorToX(int(column));
      painter.fillRect(QRectF(std::floor(x), origin.y() + row * lineHeight, 1, lineHeight), text);
    }
    painter.restore();
    // Rows below the area count too; the loop in Paint stops once y has passed the bottom.
    return (rows - from) * lineHeight;
  }

  TTextBuffer& Buf;
  TBufferPainter Painter;
  QFont Font;
  qreal TabStop = 0;
  qreal Widest = 0;
  struct {
    // Together with Top at -1 this matches no real view, so the first paint does measure.
    uint64_t Version = ~uint64_t(0);
    int64_t Top = -1, Last = -1;
  } Measured;  // the lines Widest last took in
  qreal Average = 8;
  qreal WidestLatin = 8;
  qreal WrapWidth = 0;
  qreal RowHeight = 1;
  bool UrlDetect = false;
  std::array<TWrapped, 256> Cache;
};

}  // namespace

// The view keeps a reference to the buffer, which must outlive it.
std::unique_ptr<TViewText> MakeBufferText(TTextBuffer& buffer) { return std::make_unique<TBufferText>(buffer); }
