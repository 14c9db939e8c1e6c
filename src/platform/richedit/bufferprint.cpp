// SPDX-License-Identifier: GPL-3.0-or-later
// Page layout of a plain-text buffer for printing: each line of the buffer is laid out on its own
// as a paragraph of the document layout would be, and only the lines of the page are laid out.
#include "platform/richedit/bufferprint.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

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
  TPage(const TBufferPageLayout& page, int64_t stop, QPainter* painter)
      : Layout(page), Stop(stop), Painter(painter) {}
  ~TPage() {
    if (Clipped) Painter->restore();
  }
  TPage(const TPage&) = delete;
  TPage& operator=(const TPage&) = delete;

  // Takes the display line that begins at pos, drawing it; false when the page ends before it
  // (Next is then where the next page starts). The first line is always taken.
  bool Take(const QTextLine& line, int64_t pos, bool endsParagraph) {
    if (pos >= Stop) {
      Next = Stop;
      return false;
    }
    const qreal height = line.height();
    if (!First && Y + height > Layout.Height) {
      Next = pos;
      return false;
    }
    if (Painter) {
      if (!Clipped) {
        Painter->save();
        Clipped = true;
        Painter->setClipRect(QRectF(0, 0, Layout.Width, std::max(Layout.Height, height) + 1), Qt::IntersectClip);
      }
      line.draw(Painter, QPointF(0, Y - line.y()));
    }
    First = false;
    const qreal step = std::ceil(line.ascent() + line.descent() + line.leading());
    Y += endsParagraph ? std::max(step, height) : step;
    return true;
  }

  int64_t Next = -1;

private:
  const TBufferPageLayout& Layout;
  const int64_t Stop;
  QPainter* const Painter;
  qreal Y = 0;
  bool First = true;
  bool Clipped = false;
};

// Takes the display lines of a line laid out whole, from the one holding column `from` on;
// false when the page ended.
bool TakeWholeLine(TPage& page, const TTextBuffer& buffer, const TBufferPageLayout& layout,
                   QTextLayout& tl, int64_t lineStart, int64_t len, int64_t from) {
  LayOut(tl, buffer.Text(lineStart, lineStart + len), layout);
  QTextLine first = tl.lineForTextPosition(int(from));
  const int firstLine = first.isValid() ? first.lineNumber() : 0;
  for (int i = firstLine; i < tl.lineCount(); ++i) {
    const QTextLine l = tl.lineAt(i);
    if (!page.Take(l, lineStart + l.textStart(), i + 1 == tl.lineCount())) return false;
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
    const bool last = end == len;
    const int count = last ? tl.lineCount() : std::min(tl.lineCount(), std::max(1, tl.lineCount() - 1));
    int64_t next = end;
    for (int i = 0; i < count; ++i) {
      const QTextLine l = tl.lineAt(i);
      if (!page.Take(l, lineStart + from + l.textStart(), last && i + 1 == tl.lineCount())) return false;
      next = from + l.textStart() + l.textLength();
    }
    if (last) return true;
    from = std::max(next, from + 1);
  }
  return true;
}

}  // namespace

int64_t FormatBufferRange(const TTextBuffer& buffer, const TBufferPageLayout& page,
                          int64_t start, int64_t stop, QPainter* painter) {
  const int64_t len = buffer.Length();
  start = std::clamp<int64_t>(start, 0, len);
  stop = stop < 0 ? len : std::clamp<int64_t>(stop, start, len);
  if (start >= len) return len;
  if (stop <= start || page.Width <= 0 || page.Height <= 0) return start;
  TPage lines(page, stop, painter);
  QTextLayout tl(QString(), page.Font);
  for (int64_t line = buffer.LineOf(start); line < buffer.LineCount(); ++line) {
    const int64_t lineStart = buffer.LineStart(line);
    const int64_t lineLen = buffer.LineLength(line);
    const int64_t from = std::max<int64_t>(0, start - lineStart);
    const bool more = lineLen <= BufferPrintWholeLineChars
                          ? TakeWholeLine(lines, buffer, page, tl, lineStart, lineLen, from)
                          : TakeLongLine(lines, buffer, page, tl, lineStart, lineLen, from);
    if (!more) return lines.Next;
  }
  return len;
}
