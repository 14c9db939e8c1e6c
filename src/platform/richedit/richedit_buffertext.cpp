// The lines of a plain-text buffer as a line view's text: painted and measured by the buffer
// painter (visible lines only, long lines in pieces), searched and split into words by the
// buffer itself.
#include <QPainter>
#include <QPalette>

#include <algorithm>

#include "platform/richedit/bufferpainter.h"
#include "platform/richedit/richedit_lineview.h"
#include "platform/richedit/richeditdefs.h"
#include "platform/richedit/textbuffer.h"

namespace {

class TBufferText final : public TViewText {
public:
  explicit TBufferText(TTextBuffer& buffer) : Buf(buffer), Painter(buffer) {}

  int64_t Length() const override { return Buf.Length(); }
  int64_t Lines() const override { return Buf.LineCount(); }
  int64_t LineStart(int64_t line) const override { return Buf.LineStart(line); }
  int64_t LineLength(int64_t line) const override { return Buf.LineLength(line); }
  int64_t LineOf(int64_t pos) const override { return Buf.LineOf(pos); }

  bool Emit(int64_t from, int64_t to, QStringView breakText,
            const std::function<bool(QStringView)>& write) const override {
    bool ok = true;
    QString chunk;
    Buf.Visit(from, to, [&](QStringView piece) {
      if (!ok) return;
      if (breakText == u"\n") {
        ok = write(piece);
        return;
      }
      chunk.clear();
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

  void SetFont(const QFont& font, qreal tabStop) override {
    Painter.SetFont(font);
    Painter.SetTabStop(tabStop);
    Widest = 0;
    Average = QFontMetricsF(font).averageCharWidth();
  }
  qreal XOf(int64_t line, int64_t column) override { return Painter.XOf(line, column); }
  int64_t ColumnAt(int64_t line, qreal x) override { return Painter.ColumnAt(line, x); }

  void Paint(QPainter& painter, const QRectF& area, int64_t top, qreal, qreal scrollX, int64_t selFrom,
             int64_t selTo, int64_t caret, const QPalette& palette, bool active) override {
    const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
    TBufferPaintState state;
    state.SelFrom = selFrom;
    state.SelTo = selTo;
    state.Caret = caret;
    state.Highlight = palette.color(group, QPalette::Highlight);
    state.HighlightedText = palette.color(group, QPalette::HighlightedText);
    painter.setPen(palette.color(group, QPalette::Text));
    painter.setFont(Painter.Font());
    Painter.Paint(painter, area, top, scrollX, state);
    // The widest line shown so far sizes the horizontal scroll bar; a long line is estimated
    // rather than measured to its end.
    const qreal height = Painter.LineHeight();
    const int64_t last = std::min(Lines(), top + int64_t(area.height() / height) + 2);
    for (int64_t line = top; line < last; ++line) {
      const int64_t len = LineLength(line);
      Widest = std::max(Widest, len <= TBufferPainter::DefaultPieceChars ? Painter.LineWidth(line)
                                                                         : qreal(len) * Average);
    }
  }
  qreal ContentWidth() const override { return Widest; }
  TTextBuffer* Buffer() const override { return &Buf; }
  void SetUrlDetect(bool on) override { Painter.SetUrlDetect(on); }

private:
  TTextBuffer& Buf;
  TBufferPainter Painter;
  qreal Widest = 0;
  qreal Average = 8;
};

}  // namespace

std::unique_ptr<TViewText> MakeBufferText(TTextBuffer& buffer) { return std::make_unique<TBufferText>(buffer); }
