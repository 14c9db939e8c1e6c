// SPDX-License-Identifier: GPL-3.0-or-later
// Page layout of a plain-text buffer for printing: each line of the buffer is laid out on its own
// as a paragraph of the document layout would be, and only the lines of the page are laid out.
#include "platform/richedit/bufferprint.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/richedit/bufferpainter.h"
#include "platform/richedit/textbuffer.h"

namespace {

// A long line is laid out this many characters at a time.
constexpr int64_t PieceChars = 16384;

// Lays text out in lines of the page's width, with leading as the document layout includes it.
void LayOut(QTextLayout& layout, const QString& text, const TBufferPageLayout& page) {
  layout.setText(text);
  layout.setTextOption(PlainTextOption(text, layout.font(), page.TabStop, QTextOption::WrapAtWordBoundaryOrAnywhere,
                                       page.Width));
  layout.beginLayout();
  for (;;) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLeadingIncluded(true);
    line.setLineWidth(page.Width);
  }
  layout.endLayout();
}

// The lines of one page from top to bottom, as the document layout stacks them: within a
// paragraph each line is a whole number of pixels (ascent, descent and leading rounded up) below
// the one above; a paragraph ends at the bottom of its last line's height.
class TPage {
public:
  TPage(const TBufferPageLayout& page, int64_t stop, QPainter* painter, TBufferRowSink* sink = nullptr)
      : Layout(page), Stop(stop), Painter(painter), Sink(sink) {}
  ~TPage() {
    if (Clipped && Painter) Painter->restore();
  }
  TPage(const TPage&) = delete;
  TPage& operator=(const TPage&) = delete;

  // Takes the display line that begins at pos, drawing it; false when the page ends before it
  // (Next is then where the next page starts). The first line is always taken.
  bool Take(const QTextLine& line, int64_t pos, bool endsParagraph, QStringView layoutText = {}) {
    const qreal step = std::ceil(line.ascent() + line.descent() + line.leading());
    return Take(line.height(), step, pos, endsParagraph, &line, nullptr, 0, layoutText);
  }
  // The same for a line measured without a layout: a paragraph of one display line, drawn (when
  // run is given) as its glyphs with their baseline that far below the line's top.
  bool TakeRow(qreal height, qreal step, int64_t pos, const QGlyphRun* run = nullptr, qreal baseline = 0,
               QStringView text = {}) {
    return Take(height, step, pos, true, nullptr, run, baseline, text);
  }

  int64_t Next = -1;
  // The glyphs and positions of the row handed to TakeRow (for a sink).
  const quint32* RowGlyphs = nullptr;
  const QPointF* RowPositions = nullptr;

private:
  bool Take(qreal height, qreal step, int64_t pos, bool endsParagraph, const QTextLine* drawn, const QGlyphRun* run,
            qreal baseline, QStringView text) {
    if (pos >= Stop) {
      Next = Stop;
      return false;
    }
    if (!First && Y + height > Layout.Height) {
      Next = pos;
      return false;
    }
    if (Sink && (drawn || run)) {
      const QRectF clip(0, 0, Layout.Width, std::max(Layout.Height, height) + 1);
      if (!Clipped) Sink->Clip(clip);
      Clipped = true;
      if (drawn)
        Sink->Line(*drawn, text, QPointF(0, Y - drawn->y()));
      else
        Sink->Row(QPointF(0, Y + baseline), run->rawFont(), RowGlyphs, RowPositions, text);
    } else if (Painter && (drawn || run)) {
      if (!Clipped) {
        Painter->save();
        Clipped = true;
        Painter->setClipRect(QRectF(0, 0, Layout.Width, std::max(Layout.Height, height) + 1), Qt::IntersectClip);
      }
      if (drawn)
        drawn->draw(Painter, QPointF(0, Y - drawn->y()));
      else
        Painter->drawGlyphRun(QPointF(0, Y + baseline), *run);
    }
    First = false;
    Y += endsParagraph ? std::max(step, height) : step;
    return true;
  }

  const TBufferPageLayout& Layout;
  const int64_t Stop;
  QPainter* const Painter;
  TBufferRowSink* const Sink;
  qreal Y = 0;
  bool First = true;
  bool Clipped = false;
};

// Measuring pages would lay most lines out only to learn that each is one display line: shaping
// is most of a page's cost. A line of printable ASCII characters in a fixed-pitch font whose
// advances add up to clearly less than the width is one display line, as high as every such line
// (one font, no fallback): its height is taken once from a laid-out line of the same font.
//
// Drawing such a line shapes it too, though in a font without substitutions or positioning that
// shaping applies (ligatures, contextual forms, kerning) each character is always the same glyph
// with the same advance. Where the font is such a font, the glyphs and advances are taken once
// from a laid-out sample of every printable character, and a row is drawn as those glyphs.
class TQuickRows {
public:
  explicit TQuickRows(const TBufferPageLayout& page) {
    if (!QFontInfo(page.Font).fixedPitch()) return;
    const QFontMetricsF metrics(page.Font);
    for (int c = 0; c < kCount; ++c) Advance[c] = metrics.horizontalAdvance(QChar(kFirst + c));
    QTextLayout sample(QString(), page.Font);
    LayOut(sample, QStringLiteral("x"), page);
    if (sample.lineCount() != 1) return;
    const QTextLine line = sample.lineAt(0);
    Height = line.height();
    Step = std::ceil(line.ascent() + line.descent() + line.leading());
    // A margin for the rounding of advances within a layout.
    Limit = page.Width * 0.98;
    Usable = Limit > 0;
    const QList<QGlyphRun> runs = sample.glyphRuns();
    // A row drawn from its glyphs starts at the left edge, as a left-aligned line does.
    if (Usable && runs.size() == 1 && runs[0].positions().size() == 1 && runs[0].positions()[0].x() == 0) {
      Baseline = runs[0].positions()[0].y();
      LearnGlyphs(page);
    }
  }
  // Whether the line lays out as one display line of Height; its text is left in text.
  bool OneRow(const TTextBuffer& buffer, int64_t lineStart, int64_t len, std::u16string& text) const {
    if (!Usable || len > kMaxChars) return false;
    text.clear();
    buffer.Visit(lineStart, lineStart + len, [&](QStringView part) { text.append(part.utf16(), size_t(part.size())); });
    qreal x = 0;
    for (const char16_t u : text) {
      if (u < kFirst || u >= kFirst + kCount) return false;
      x += Advance[u - kFirst];
      if (x > Limit) return false;
    }
    return true;
  }
  // Whether rows that OneRow took can be drawn from their glyphs.
  bool Drawable() const { return Font.isValid(); }
  // The glyphs of a row that OneRow took, placed as the row's layout places them, in run (the
  // arrays hold them; run refers to them until they change).
  void Glyphs(const std::u16string& text, std::vector<quint32>& indexes, std::vector<QPointF>& positions,
              QGlyphRun& run) const {
    if (run.rawFont() != Font) run.setRawFont(Font);
    indexes.resize(text.size());
    positions.resize(text.size());
    qreal x = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const int c = text[i] - kFirst;
      indexes[i] = Glyph[c];
      positions[i] = QPointF(x, 0);
      x += DrawAdvance[c];
    }
    run.setRawData(indexes.data(), positions.data(), int(text.size()));
  }
  qreal Height = 0, Step = 0;
  // The baseline's distance below the top of a row.
  qreal Baseline = 0;

private:
  // Shaping that changes glyphs or their places; a font without any can be drawn from a table.
  static bool Shapes(const QRawFont& font) {
    if (!font.fontTable("kern").isEmpty() || !font.fontTable("morx").isEmpty() || !font.fontTable("mort").isEmpty())
      return true;
    static const char* const substitutions[] = {"ccmp", "locl", "rlig", "liga", "clig", "calt", "rclt"};
    static const char* const positioning[] = {"kern", "dist", "curs"};
    return HasFeature(font.fontTable("GSUB"), substitutions) || HasFeature(font.fontTable("GPOS"), positioning);
  }
  // Whether an OpenType layout table lists one of the features (unreadable: assumed to).
  template <size_t N>
  static bool HasFeature(const QByteArray& table, const char* const (&tags)[N]) {
    if (table.isEmpty()) return false;
    auto u16 = [&](qsizetype at) { return (uchar(table[at]) << 8) | uchar(table[at + 1]); };
    if (table.size() < 10) return true;
    const qsizetype list = u16(6);
    if (list + 2 > table.size()) return true;
    const int count = u16(list);
    if (list + 2 + 6 * qsizetype(count) > table.size()) return true;
    for (int i = 0; i < count; ++i) {
      const QByteArray tag = table.mid(list + 2 + 6 * i, 4);
      for (const char* t : tags)
        if (tag == t) return true;
    }
    return false;
  }
  // Takes each printable character's glyph and advance from a layout of all of them, if the
  // font draws each as one glyph of its own (no fallback to another font), and the same
  // characters in another order are placed by those advances.
  void LearnGlyphs(const TBufferPageLayout& page) {
    const QFont& font = page.Font;
    if (font.underline() || font.overline() || font.strikeOut() || font.capitalization() != QFont::MixedCase) return;
    QString forward, backward;
    for (int c = 0; c < kCount; ++c) forward += QChar(kFirst + c);
    for (int c = kCount - 1; c >= 0; --c) backward += QChar(kFirst + c);
    auto runOf = [&](const QString& text) -> std::optional<QGlyphRun> {
      QTextLayout layout(text, font);
      QTextOption option(PlainTextOption(text, font, page.TabStop, QTextOption::NoWrap));
      layout.setTextOption(option);
      layout.beginLayout();
      QTextLine line = layout.createLine();
      if (!line.isValid()) return std::nullopt;
      line.setLeadingIncluded(true);
      line.setLineWidth(1e6);
      layout.endLayout();
      if (layout.lineCount() != 1) return std::nullopt;
      const QList<QGlyphRun> runs = layout.glyphRuns();
      if (runs.size() != 1 || runs[0].glyphIndexes().size() != text.size()) return std::nullopt;
      return runs[0];
    };
    const std::optional<QGlyphRun> ahead = runOf(forward), back = runOf(backward);
    if (!ahead || !back || Shapes(ahead->rawFont())) return;
    const QList<quint32> glyphs = ahead->glyphIndexes();
    const QList<QPointF> at = ahead->positions();
    const QList<quint32> backGlyphs = back->glyphIndexes();
    const QList<QPointF> backAt = back->positions();
    for (int c = 0; c < kCount; ++c) {
      if (glyphs[c] == 0) return;  // a character the font lacks
      Glyph[c] = glyphs[c];
      DrawAdvance[c] = c + 1 < kCount ? at[c + 1].x() - at[c].x() : backAt[1].x() - backAt[0].x();
    }
    if (at[0].x() != 0 || backAt[0].x() != 0) return;
    qreal x = 0;
    for (int i = 0; i < kCount; ++i) {
      const int c = kCount - 1 - i;
      if (backGlyphs[i] != Glyph[c] || backAt[i].x() != x || backAt[i].y() != at[0].y()) return;
      x += DrawAdvance[c];
    }
    Font = ahead->rawFont();
  }

  static constexpr char16_t kFirst = 0x20;
  static constexpr int kCount = 0x7f - 0x20;
  static constexpr int64_t kMaxChars = 1024;
  qreal Advance[kCount] = {};
  quint32 Glyph[kCount] = {};
  qreal DrawAdvance[kCount] = {};
  QRawFont Font;
  qreal Limit = 0;
  bool Usable = false;
};

// The quick rows of the page's font and width; pages of one job share them.
const TQuickRows& QuickRows(const TBufferPageLayout& page) {
  struct TCached {
    QFont Font;
    qreal Width = -1;
    std::optional<TQuickRows> Rows;
  };
  static thread_local TCached cached;
  if (!cached.Rows || cached.Width != page.Width || cached.Font != page.Font) {
    cached.Rows.emplace(page);
    cached.Font = page.Font;
    cached.Width = page.Width;
  }
  return *cached.Rows;
}

// Takes the display lines of a line laid out whole, from the one holding column `from` on;
// false when the page ended.
bool TakeWholeLine(TPage& page, const TTextBuffer& buffer, const TBufferPageLayout& layout,
                   QTextLayout& tl, int64_t lineStart, int64_t len, int64_t from) {
  LayOut(tl, buffer.Text(lineStart, lineStart + len), layout);
  const QString text = tl.text();
  QTextLine first = tl.lineForTextPosition(int(from));
  const int firstLine = first.isValid() ? first.lineNumber() : 0;
  for (int i = firstLine; i < tl.lineCount(); ++i) {
    const QTextLine l = tl.lineAt(i);
    if (!page.Take(l, lineStart + l.textStart(), i + 1 == tl.lineCount(), text)) return false;
  }
  return true;
}

// Takes the display lines of a long line from column `from` on, laying it out a piece at a time.
// Each piece starts where a display line of the piece before it started, and the last display
// line of a piece is laid out again at the head of the next one (the piece's end may have cut a
// word that would not have fitted), so the breaks are those of laying the line out from `from`,
// except that shaping does not reach across a piece's end, a piece takes its writing direction
// from its own text, and a piece that is all one display line (characters without width) is
// broken at its end.
bool TakeLongLine(TPage& page, const TTextBuffer& buffer, const TBufferPageLayout& layout,
                  QTextLayout& tl, int64_t lineStart, int64_t len, int64_t from) {
  while (from < len) {
    int64_t end = std::min(len, from + PieceChars);
    if (end < len && buffer.CharAt(lineStart + end - 1).isHighSurrogate()) ++end;
    LayOut(tl, buffer.Text(lineStart + from, lineStart + end), layout);
    const QString text = tl.text();
    const bool last = end == len;
    const int count = last ? tl.lineCount() : std::min(tl.lineCount(), std::max(1, tl.lineCount() - 1));
    int64_t next = end;
    for (int i = 0; i < count; ++i) {
      const QTextLine l = tl.lineAt(i);
      if (!page.Take(l, lineStart + from + l.textStart(), last && i + 1 == tl.lineCount(), text)) return false;
      next = from + l.textStart() + l.textLength();
    }
    if (last) return true;
    from = std::max(next, from + 1);
  }
  return true;
}

int64_t FormatRange(const TTextBuffer& buffer, const TBufferPageLayout& page, int64_t start, int64_t stop,
                    QPainter* painter, TBufferRowSink* sink) {
  const int64_t len = buffer.Length();
  start = std::clamp<int64_t>(start, 0, len);
  stop = stop < 0 ? len : std::clamp<int64_t>(stop, start, len);
  if (start >= len) return len;
  if (stop <= start || page.Width <= 0 || page.Height <= 0) return start;
  TPage lines(page, stop, painter, sink);
  const bool draws = painter || sink;
  QTextLayout tl(QString(), page.Font);
  // Measuring lays out only the lines that may take more than one display line, and drawing
  // too where the font's glyphs can be drawn without shaping.
  const TQuickRows* quick = &QuickRows(page);
  if (draws && !quick->Drawable()) quick = nullptr;
  std::u16string text;
  std::vector<quint32> glyphs;
  std::vector<QPointF> positions;
  QGlyphRun run;
  for (int64_t line = buffer.LineOf(start); line < buffer.LineCount(); ++line) {
    const int64_t lineStart = buffer.LineStart(line);
    const int64_t lineLen = buffer.LineLength(line);
    const int64_t from = std::max<int64_t>(0, start - lineStart);
    if (quick && from == 0 && quick->OneRow(buffer, lineStart, lineLen, text)) {
      const QGlyphRun* drawn = nullptr;
      if (draws && !text.empty()) {
        quick->Glyphs(text, glyphs, positions, run);
        drawn = &run;
      }
      const QStringView rowText(text.data(), qsizetype(text.size()));
      lines.RowGlyphs = glyphs.data();
      lines.RowPositions = positions.data();
      if (!lines.TakeRow(quick->Height, quick->Step, lineStart, drawn, quick->Baseline, rowText)) return lines.Next;
      continue;
    }
    const bool more = lineLen <= BufferPrintWholeLineChars
                          ? TakeWholeLine(lines, buffer, page, tl, lineStart, lineLen, from)
                          : TakeLongLine(lines, buffer, page, tl, lineStart, lineLen, from);
    if (!more) return lines.Next;
  }
  return len;
}

}  // namespace

int64_t FormatBufferRange(const TTextBuffer& buffer, const TBufferPageLayout& page, int64_t start, int64_t stop,
                          QPainter* painter) {
  return FormatRange(buffer, page, start, stop, painter, nullptr);
}

int64_t FormatBufferRange(const TTextBuffer& buffer, const TBufferPageLayout& page, int64_t start, int64_t stop,
                          TBufferRowSink& sink) {
  return FormatRange(buffer, page, start, stop, nullptr, &sink);
}
