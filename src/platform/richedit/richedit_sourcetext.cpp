// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a line source as a line view's text: every line LineWidth() Latin-1 characters
// and a break, read from the source only as far as they are shown, copied, searched or written.
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/richedit/richedit_internal.h"
#include "platform/richedit/richedit_lineview.h"
#include "platform/richedit/textsearch.h"

namespace {

// Lines fetched from the source at a time when a range is read, written or searched.
constexpr int64_t ChunkLines = 4096;

// Positions are pure arithmetic here: each data line takes Stride() positions, so finding a line
// or its start needs no index and no read. After the data lines comes one empty line without a
// break, which the source knows nothing of; reads therefore stop at DataLines while Lines() counts
// one more.
class TSourceText final : public TViewText {
public:
  // Width and line count are asked for once, and negative ones count as 0; a source that changes
  // them later is not followed.
  explicit TSourceText(std::shared_ptr<TLineSource> source)
      : Src(std::move(source)), Width(std::max(0, Src->LineWidth())),
        DataLines(std::max<int64_t>(0, Src->LineCount())), Metrics(QFont()) {}

  // At least 1 even for lines of no width, so dividing by it cannot fail.
  int64_t Stride() const { return int64_t(Width) + 1; }
  // Three lines of 80 characters make 243 positions, and the empty last line starts at 243.
  int64_t Length() const override { return DataLines * Stride(); }
  int64_t Lines() const override { return DataLines + 1; }
  int64_t LineStart(int64_t line) const override { return line * Stride(); }
  int64_t LineLength(int64_t line) const override { return line < DataLines ? Width : 0; }
  int64_t LineOf(int64_t pos) const override { return std::min(std::max<int64_t>(0, pos) / Stride(), DataLines); }

  bool Emit(int64_t from, int64_t to, QStringView breakText,
            const std::function<bool(QStringView)>& write) const override {
    // The bytes are kept in a local because the view passed on only points at them.
    const QByteArray breakBytes = breakText.toString().toLatin1();
    return EmitLatin1(from, to, std::string_view(breakBytes.constData(), size_t(breakBytes.size())),
                      [&](const char* data, size_t n) {
      return write(QString::fromLatin1(data, qsizetype(n)));
    });
  }

  int64_t Find(const QString& text, unsigned flags, int64_t lo, int64_t hi, bool down) const override;
  int64_t WordBreak(int code, int64_t pos) const override;

  void SetFont(const QFont& font, qreal) override {
    Metrics = QFontMetricsF(font);
    // A line of zeros is the first guess at the widest line; Paint raises it when the text proves
    // wider in a proportional font.
    Widest = Metrics.horizontalAdvance(QString(Width, QLatin1Char('0')));
  }
  // The line is read from the source on each call. The column of the break gives the right edge of
  // the text.
  qreal XOf(int64_t line, int64_t column) override { return XOfColumn(LineText(line), int(std::clamp<int64_t>(column, 0, Width))); }
  int64_t ColumnAt(int64_t line, int row, qreal x) override;
  void Paint(QPainter& painter, const QRectF& area, int64_t top, int topRow, qreal lineHeight, qreal scrollX,
             int64_t selFrom, int64_t selTo, int64_t caret, const QPalette& palette, bool active) override;
  qreal ContentWidth() const override { return Widest; }
  TLineSource* Source() const override { return Src.get(); }

private:
  bool EmitLatin1(int64_t from, int64_t to, std::string_view breakText,
                  const std::function<bool(const char*, size_t)>& write) const;
  QString LineText(int64_t line) const;
  qreal XOfColumn(const QString& text, int column) const {
    if (column <= 0) return 0;
    if (column >= text.size()) return Metrics.horizontalAdvance(text);
    return Metrics.horizontalAdvance(text.left(column));
  }

  // Has to stay declared before Width and DataLines: members are initialised in this order, and
  // both are read through it.
  std::shared_ptr<TLineSource> Src;
  int Width = 0;
  int64_t DataLines = 0;
  QFontMetricsF Metrics;
  qreal Widest = 0;
};

bool TSourceText::EmitLatin1(int64_t from, int64_t to, std::string_view breakText,
                             const std::function<bool(const char*, size_t)>& write) const {
  // An empty or reversed range counts as success, without a call of write.
  from = std::clamp<int64_t>(from, 0, Length());
  to = std::clamp<int64_t>(to, 0, Length());
  if (to <= from) return true;
  const int64_t stride = Stride();
  std::vector<char> lines;
  std::vector<char> text;
  // Lines past the text's end (its last, empty line) have nothing to write.
  for (int64_t line = LineOf(from); line < DataLines && LineStart(line) < to;) {
    const int64_t count = std::min({ChunkLines, DataLines - line, (to - LineStart(line) + stride - 1) / stride});
    lines.resize(size_t(count * Width));
    Src->ReadLines(line, count, lines.data());
    text.clear();
    for (int64_t k = 0; k < count; ++k) {
      const int64_t start = LineStart(line + k);
      // The part of this line (and its break) within [from, to).
      const int64_t a = std::max(from, start) - start;
      const int64_t b = std::min(to, start + stride) - start;
      if (b <= a) continue;
      const char* chars = lines.data() + k * Width;
      // A range that starts at the break itself takes no characters of the line.
      if (a < Width) text.insert(text.end(), chars + a, chars + std::min<int64_t>(b, Width));
      if (b > Width) text.insert(text.end(), breakText.begin(), breakText.end());
    }
    if (!text.empty() && !write(text.data(), text.size())) return false;
    line += count;
  }
  return true;
}

int64_t TSourceText::Find(const QString& text, unsigned flags, int64_t lo, int64_t hi, bool down) const {
  // The lines as the search reads them: Latin-1 as the source gives it, every break one '\n'.
  class TReader final : public TChunkReader {
  public:
    explicit TReader(const TSourceText& text) : Text(text) {}
    int64_t Length() const override { return Text.Length(); }
    void Read(int64_t from, int64_t to, const std::function<bool(const TTextChunk&)>& visit) const override {
      // The break has to be one character here, so that offsets in the chunks match positions in
      // the text.
      Text.EmitLatin1(from, to, "\n", [&](const char* data, size_t n) { return visit(TTextChunk(data, int64_t(n))); });
    }
    char16_t At(int64_t pos) const override {
      if (pos < 0 || pos >= Length()) return 0;
      if (pos % Text.Stride() >= Text.Width) return u'\n';
      // A single character costs the read of its whole line.
      return Text.LineText(pos / Text.Stride()).at(qsizetype(pos % Text.Stride())).unicode();
    }

  private:
    const TSourceText& Text;
  };
  return SearchText(TReader(*this), SearchNeedle(text), lo, hi, down, flags);
}

int64_t TSourceText::WordBreak(int code, int64_t pos) const {
  const int64_t len = Length();
  // Classes come from the line at hand, read once while the walk stays on it.
  int64_t cachedLine = -1;
  QString cached;
  // Breaks and everything outside the text share class 3, so neither needs a character read.
  auto cls = [&](int64_t p) {
    if (p < 0 || p >= len) return 3;
    const int64_t line = p / Stride();
    const int64_t col = p % Stride();
    if (col >= Width) return 3;
    // The initial -1 matches no line, so the first character asked for always causes a read.
    if (line != cachedLine) {
      cached = LineText(line);
      cachedLine = line;
    }
    return WordBreakClassOf(cached.at(qsizetype(col)));
  };
  return WordBreakWalk(code, pos, len, cls);
}

QString TSourceText::LineText(int64_t line) const {
  // The empty last line and lines out of range give an empty string, so callers such as ColumnAt
  // need no check of their own.
  if (line < 0 || line >= DataLines) return QString();
  std::vector<char> chars(static_cast<size_t>(Width));
  Src->ReadLines(line, 1, chars.data());
  return QString::fromLatin1(chars.data(), Width);
}

int64_t TSourceText::ColumnAt(int64_t line, int, qreal x) {
  // The column boundary nearest to x (boundaries grow with the column).
  const QString text = LineText(line);
  int lo = 0, hi = int(text.size());
  while (lo < hi) {
    // Rounded up so that the search ends: with lo = 3 and hi = 4, rounding down would try 3 again
    // for ever.
    const int mid = (lo + hi + 1) / 2;
    if (XOfColumn(text, mid) <= x) lo = mid;
    else hi = mid - 1;
  }
  if (lo < text.size()) {
    const qreal left = XOfColumn(text, lo), right = XOfColumn(text, lo + 1);
    // Between boundaries at 30 and 40, an x of 36 goes to the right one; 35, just halfway, stays
    // at the left one.
    if (x - left > right - x) ++lo;
  }
  return lo;
}

void TSourceText::Paint(QPainter& p, const QRectF& area, int64_t top, int, qreal lh, qreal scrollX,
                        int64_t selMin, int64_t selMax, int64_t caret, const QPalette& pal, bool active) {
  const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
  // One row more than fits, so that the area is covered to its bottom: 100 pixels at 16 a row give
  // 7 + 1 rows. The line height must be above 0.
  const int rows = int(std::ceil(area.height() / lh)) + 1;
  const int64_t last = std::min(Lines(), top + rows);
  const int64_t dataEnd = std::min(last, DataLines);
  std::vector<char> chars(size_t(std::max<int64_t>(0, dataEnd - top) * Width));
  // All visible data lines come in a single read; the empty last line is drawn without one.
  if (dataEnd > top) Src->ReadLines(top, dataEnd - top, chars.data());
  const qreal x0 = area.left() - scrollX;
  const qreal breakWidth = Metrics.horizontalAdvance(QLatin1Char(' '));
  for (int64_t line = top; line < last; ++line) {
    const qreal y = area.top() + qreal(line - top) * lh;
    const QString text = line < DataLines
                             ? QString::fromLatin1(chars.data() + (line - top) * Width, Width)
                             : QString();
    Widest = std::max(Widest, Metrics.horizontalAdvance(text));
    p.setPen(pal.color(group, QPalette::Text));
    // Text is drawn from its baseline, hence the ascent added to the row's top.
    p.drawText(QPointF(x0, y + Metrics.ascent()), text);
    // The selected part of the line, its break shown as one blank.
    const int64_t start = LineStart(line);
    // Offsets within the line, where Stride() means up to and including the break. On a line
    // outside the selection both clamp to the same value and nothing is highlighted.
    const int64_t a = std::clamp<int64_t>(selMin - start, 0, Stride());
    const int64_t b = std::clamp<int64_t>(selMax - start, 0, Stride());
    if (a < b && line <= LineOf(selMax)) {
      const qreal left = x0 + XOfColumn(text, int(a));
      const qreal right = x0 + XOfColumn(text, int(std::min<int64_t>(b, Width))) +
                          (b > Width && line < DataLines ? breakWidth : 0);
      const QRectF sel(left, y, right - left, lh);
      p.fillRect(sel, pal.brush(group, QPalette::Highlight));
      p.save();
      // The whole line is drawn again under a clip, not just the selected piece, so that the
      // characters keep exactly the places they had.
      p.setClipRect(sel);
      p.setPen(pal.color(group, QPalette::HighlightedText));
      p.drawText(QPointF(x0, y + Metrics.ascent()), text);
      p.restore();
    }
    // Drawn after the highlight so that it stays visible at the selection's edge; at the end of
    // the text it falls on the empty last line.
    if (caret >= 0 && LineOf(caret) == line) {
      const qreal x = x0 + XOfColumn(text, int(caret - start));
      p.fillRect(QRectF(x, y, 1, lh), pal.color(group, QPalette::Text));
    }
  }
}

}  // namespace

// The view shares ownership of the source, which must not be null: the constructor asks it for its
// size at once.
std::unique_ptr<TViewText> MakeSourceText(std::shared_ptr<TLineSource> source) {
  return std::make_unique<TSourceText>(std::move(source));
}
