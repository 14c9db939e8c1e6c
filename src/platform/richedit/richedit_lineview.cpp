// The control's view over a line source: only the lines on screen (or being copied, searched or
// written) are asked for, so a text of any length shows at once and positions are 64-bit.
#include "platform/richedit/richedit_lineview.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimerEvent>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/richedit/richedit_internal.h"
#include "platform/richedit/richeditcontrol.h"

namespace {

// Lines fetched from the source at a time when a range is read, written or searched.
constexpr int64_t ChunkLines = 4096;
constexpr int AutoScrollMs = 50;

// Case folding of Latin-1 characters for searches that ignore case.
struct TFold {
  std::array<char, 256> Lower{};
  TFold() {
    for (int c = 0; c < 256; ++c) {
      const QChar l = QChar(char16_t(c)).toLower();
      Lower[size_t(c)] = char(l.unicode() < 256 ? l.unicode() : c);
    }
  }
};
const TFold& Fold() {
  static const TFold fold;
  return fold;
}

}  // namespace

TLineView::TLineView(TRichEditControl& owner, std::shared_ptr<TLineSource> source)
    : Owner(owner), Src(std::move(source)) {
  Width = std::max(0, Src->LineWidth());
  DataLines = std::max<int64_t>(0, Src->LineCount());
}

TLineView::~TLineView() = default;

int64_t TLineView::LineOf(int64_t pos) const {
  pos = Clamp(pos);
  return std::min(pos / Stride(), DataLines);
}

void TLineView::SetSel(int64_t anchor, int64_t caret) {
  anchor = Clamp(anchor);
  caret = Clamp(caret);
  if (anchor == FAnchor && caret == FCaret) return;
  FAnchor = anchor;
  FCaret = caret;
  Owner.viewport()->update();
  Owner.LineSelectionChanged();
}

// ---- text -------------------------------------------------------------------------------------

QByteArray TLineView::Chars(int64_t from, int64_t to, const char* breakText) const {
  from = Clamp(from);
  to = Clamp(to);
  QByteArray out;
  if (to <= from) return out;
  const auto breakLen = qsizetype(std::strlen(breakText));
  const int64_t breaks = LineOf(to) - LineOf(from);
  out.reserve(qsizetype(to - from - breaks + breaks * breakLen));
  Emit(from, to, std::string_view(breakText, size_t(breakLen)), [&](const char* data, size_t n) {
    out.append(data, qsizetype(n));
    return true;
  });
  return out;
}

bool TLineView::Write(int64_t from, int64_t to,
                      const std::function<bool(const char*, size_t)>& write) const {
  return Emit(from, to, "\r\n", write);
}

bool TLineView::Emit(int64_t from, int64_t to, std::string_view breakText,
                     const std::function<bool(const char*, size_t)>& write) const {
  from = Clamp(from);
  to = Clamp(to);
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
      if (a < Width) text.insert(text.end(), chars + a, chars + std::min<int64_t>(b, Width));
      if (b > Width) text.insert(text.end(), breakText.begin(), breakText.end());
    }
    if (!text.empty() && !write(text.data(), text.size())) return false;
    line += count;
  }
  return true;
}

int64_t TLineView::Find(const QString& text, unsigned flags, int64_t lo, int64_t hi, bool down) const {
  // The needle in the text's own terms: Latin-1, every break as one CR.
  QString normal = text;
  normal.replace(QLatin1String("\r\n"), QLatin1String("\r"));
  normal.replace(QLatin1Char('\n'), QLatin1Char('\r'));
  normal.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
  if (normal.isEmpty()) return -1;
  std::string needle;
  needle.reserve(size_t(normal.size()));
  for (QChar c : normal) {
    if (c.unicode() > 0xFF) return -1;  // the lines hold Latin-1 only
    needle.push_back(char(c.unicode()));
  }
  const bool matchCase = flags & FR_MATCHCASE;
  const bool whole = flags & FR_WHOLEWORD;
  const auto& fold = Fold().Lower;
  if (!matchCase)
    for (char& c : needle) c = fold[uchar(c)];
  lo = Clamp(lo);
  hi = Clamp(hi);
  const auto n = int64_t(needle.size());
  if (hi - lo < n) return -1;
  const int64_t len = Length();
  const int64_t window = ChunkLines * Stride();

  // Searches [s, e) with one character of context either side for the whole-word test.
  auto search = [&](int64_t s, int64_t e) -> int64_t {
    const int64_t base = std::max<int64_t>(0, s - 1);
    QByteArray chunk = Chars(base, std::min(len, e + 1), "\r");
    if (!matchCase)
      for (char& c : chunk) c = fold[uchar(c)];
    const std::string_view view(chunk.constData(), size_t(chunk.size()));
    const auto wordOk = [&](int64_t at) {
      if (!whole) return true;
      const int64_t i = at - base;
      const bool before = i > 0 && IsWordChar(QChar(char16_t(uchar(view[size_t(i - 1)]))));
      const bool after = i + n < int64_t(view.size()) &&
                         IsWordChar(QChar(char16_t(uchar(view[size_t(i + n)]))));
      return !before && !after;
    };
    if (down) {
      for (size_t at = view.find(needle, size_t(s - base)); at != std::string_view::npos;
           at = view.find(needle, at + 1)) {
        const int64_t p = base + int64_t(at);
        if (p + n > e) break;
        if (wordOk(p)) return p;
      }
    } else {
      size_t from = size_t(e - n - base);
      for (size_t at = view.rfind(needle, from); at != std::string_view::npos;
           at = at > 0 ? view.rfind(needle, at - 1) : std::string_view::npos) {
        const int64_t p = base + int64_t(at);
        if (p < s) break;
        if (wordOk(p)) return p;
      }
    }
    return -1;
  };

  if (down) {
    for (int64_t s = lo; s + n <= hi;) {
      const int64_t e = std::min(hi, s + window + n - 1);
      if (const int64_t p = search(s, e); p >= 0) return p;
      if (e >= hi) break;
      s = e - n + 1;
    }
  } else {
    for (int64_t e = hi; e - n >= lo;) {
      const int64_t s = std::max(lo, e - window - n + 1);
      if (const int64_t p = search(s, e); p >= 0) return p;
      if (s <= lo) break;
      e = s + n - 1;
    }
  }
  return -1;
}

int64_t TLineView::WordBreak(int code, int64_t pos) const {
  const int64_t len = Length();
  pos = Clamp(pos);
  // Classes come from the line at hand, read once while the walk stays on it.
  int64_t cachedLine = -1;
  QString cached;
  auto cls = [&](int64_t p) {
    if (p < 0 || p >= len) return 3;
    const int64_t line = p / Stride();
    const int64_t col = p % Stride();
    if (col >= Width) return 3;
    if (line != cachedLine) {
      cached = LineText(line);
      cachedLine = line;
    }
    return WordBreakClassOf(cached.at(qsizetype(col)));
  };
  return WordBreakWalk(code, pos, len, cls);
}

QString TLineView::LineText(int64_t line) const {
  if (line < 0 || line >= DataLines) return QString();
  std::vector<char> chars(static_cast<size_t>(Width));
  Src->ReadLines(line, 1, chars.data());
  return QString::fromLatin1(chars.data(), Width);
}

// ---- geometry ---------------------------------------------------------------------------------

qreal TLineView::LineHeight() const {
  return std::max<qreal>(1, std::ceil(QFontMetricsF(Owner.Document()->defaultFont()).lineSpacing()));
}

qreal TLineView::Margin() const { return Owner.Document()->documentMargin(); }

int TLineView::VisibleLines() const {
  const qreal h = Owner.viewport()->height() - 2 * Margin();
  return std::max(1, int(h / LineHeight()));
}

qreal TLineView::XOfColumn(const QFontMetricsF& fm, const QString& text, int column) const {
  if (column <= 0) return 0;
  if (column >= text.size()) return fm.horizontalAdvance(text);
  return fm.horizontalAdvance(text.left(column));
}

int TLineView::ColumnAtX(const QFontMetricsF& fm, const QString& text, qreal x) const {
  // The column boundary nearest to x (boundaries grow with the column).
  int lo = 0, hi = int(text.size());
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    if (XOfColumn(fm, text, mid) <= x) lo = mid;
    else hi = mid - 1;
  }
  if (lo < text.size()) {
    const qreal left = XOfColumn(fm, text, lo), right = XOfColumn(fm, text, lo + 1);
    if (x - left > right - x) ++lo;
  }
  return lo;
}

QPoint TLineView::PointOf(int64_t pos) const {
  pos = Clamp(pos);
  const int64_t line = LineOf(pos);
  const int column = int(pos - LineStart(line));
  const QFontMetricsF fm(Owner.Document()->defaultFont());
  const qreal x = Margin() + XOfColumn(fm, LineText(line), column) - Owner.horizontalScrollBar()->value();
  const qreal y = Margin() + qreal(line - Owner.verticalScrollBar()->value()) * LineHeight();
  return QPoint(int(std::lround(x)), int(std::clamp<qreal>(std::round(y), INT_MIN / 2, INT_MAX / 2)));
}

int64_t TLineView::PosAt(const QPoint& p) const {
  const qreal y = p.y() - Margin();
  int64_t line = int64_t(Owner.verticalScrollBar()->value()) + int64_t(std::floor(y / LineHeight()));
  line = std::clamp<int64_t>(line, 0, Lines() - 1);
  const QFontMetricsF fm(Owner.Document()->defaultFont());
  const qreal x = p.x() - Margin() + Owner.horizontalScrollBar()->value();
  return LineStart(line) + ColumnAtX(fm, LineText(line), x);
}

void TLineView::AdjustScrollBars() {
  const int visible = VisibleLines();
  QScrollBar* v = Owner.verticalScrollBar();
  const int64_t maxTop = std::max<int64_t>(0, Lines() - visible);
  v->setRange(0, int(std::min<int64_t>(maxTop, INT_MAX)));
  v->setPageStep(visible);
  v->setSingleStep(1);
  const QFontMetricsF fm(Owner.Document()->defaultFont());
  ContentWidth = std::max(ContentWidth, fm.horizontalAdvance(QString(Width, QLatin1Char('0'))));
  QScrollBar* h = Owner.horizontalScrollBar();
  const int view = Owner.viewport()->width();
  h->setRange(0, std::max(0, int(std::ceil(ContentWidth + 2 * Margin() + 1)) - view));
  h->setPageStep(view);
  h->setSingleStep(std::max(1, int(fm.averageCharWidth())));
}

void TLineView::EnsureVisible(int64_t pos) {
  QScrollBar* v = Owner.verticalScrollBar();
  const int64_t line = LineOf(pos);
  const int visible = VisibleLines();
  if (line < v->value()) v->setValue(int(line));
  else if (line >= int64_t(v->value()) + visible) v->setValue(int(line - visible + 1));
  QScrollBar* h = Owner.horizontalScrollBar();
  const QFontMetricsF fm(Owner.Document()->defaultFont());
  const qreal x = XOfColumn(fm, LineText(line), int(pos - LineStart(line)));
  const int view = Owner.viewport()->width() - int(2 * Margin());
  if (x < h->value()) h->setValue(int(x));
  else if (x + 2 > h->value() + view) h->setValue(int(x + 2) - view);
}

// ---- painting ---------------------------------------------------------------------------------

void TLineView::Paint(QPaintEvent* event) {
  QScrollBar* v = Owner.verticalScrollBar();
  const QFont font = Owner.Document()->defaultFont();
  if (font != PaintedFont) {  // a new font: widths are measured again
    PaintedFont = font;
    ContentWidth = 0;
    AdjustScrollBars();
  }
  // The text edit base class sizes the bars for its (empty) document now and then.
  if (v->maximum() != int(std::min<int64_t>(std::max<int64_t>(0, Lines() - VisibleLines()), INT_MAX)) ||
      v->pageStep() != VisibleLines())
    AdjustScrollBars();
  QPainter p(Owner.viewport());
  const QPalette& pal = Owner.palette();
  const QPalette::ColorGroup group = Owner.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
  p.fillRect(event->rect(), pal.brush(group, QPalette::Base));
  p.setFont(font);
  const QFontMetricsF fm(font, Owner.viewport());
  const qreal lh = LineHeight();
  const qreal margin = Margin();
  const int64_t top = v->value();
  const int rows = int(std::ceil(Owner.viewport()->height() / lh)) + 1;
  const int64_t last = std::min(Lines(), top + rows);
  const int64_t dataEnd = std::min(last, DataLines);
  std::vector<char> chars(size_t(std::max<int64_t>(0, dataEnd - top) * Width));
  if (dataEnd > top) Src->ReadLines(top, dataEnd - top, chars.data());
  const qreal x0 = margin - Owner.horizontalScrollBar()->value();
  const int64_t selMin = SelMin(), selMax = SelMax();
  const qreal breakWidth = fm.horizontalAdvance(QLatin1Char(' '));
  for (int64_t line = top; line < last; ++line) {
    const qreal y = margin + qreal(line - top) * lh;
    const QString text = line < DataLines
                             ? QString::fromLatin1(chars.data() + (line - top) * Width, Width)
                             : QString();
    const qreal width = fm.horizontalAdvance(text);
    if (width > ContentWidth) {
      ContentWidth = width;
      AdjustScrollBars();
    }
    p.setPen(pal.color(group, QPalette::Text));
    p.drawText(QPointF(x0, y + fm.ascent()), text);
    // The selected part of the line, its break shown as one blank.
    const int64_t start = LineStart(line);
    const int64_t a = std::clamp<int64_t>(selMin - start, 0, Stride());
    const int64_t b = std::clamp<int64_t>(selMax - start, 0, Stride());
    if (a < b && line <= LineOf(selMax)) {
      const qreal left = x0 + XOfColumn(fm, text, int(a));
      const qreal right = x0 + XOfColumn(fm, text, int(std::min<int64_t>(b, Width))) +
                          (b > Width && line < DataLines ? breakWidth : 0);
      const QRectF sel(left, y, right - left, lh);
      p.fillRect(sel, pal.brush(group, QPalette::Highlight));
      p.save();
      p.setClipRect(sel);
      p.setPen(pal.color(group, QPalette::HighlightedText));
      p.drawText(QPointF(x0, y + fm.ascent()), text);
      p.restore();
    }
    if (Owner.hasFocus() && LineOf(FCaret) == line) {
      const qreal x = x0 + XOfColumn(fm, text, int(FCaret - start));
      p.fillRect(QRectF(x, y, 1, lh), pal.color(group, QPalette::Text));
    }
  }
}

// ---- keyboard and mouse -----------------------------------------------------------------------

void TLineView::MoveCaret(int64_t pos, bool extend, bool keepGoal) {
  if (!keepGoal) GoalColumn = -1;
  pos = Clamp(pos);
  SetSel(extend ? FAnchor : pos, pos);
  EnsureVisible(pos);
}

bool TLineView::Key(QKeyEvent* e) {
  using K = QKeySequence;
  const int64_t caret = FCaret;
  const int64_t line = LineOf(caret);
  const int column = int(caret - LineStart(line));
  const int goal = GoalColumn >= 0 ? GoalColumn : column;
  auto vertical = [&](int64_t target, bool extend) {
    target = std::clamp<int64_t>(target, 0, Lines() - 1);
    MoveCaret(LineStart(target) + std::min(goal, LineLength(target)), extend, true);
    GoalColumn = goal;
  };
  const int page = VisibleLines();
  auto pageMove = [&](int64_t delta, bool extend) {
    QScrollBar* v = Owner.verticalScrollBar();
    v->setValue(int(std::clamp<int64_t>(int64_t(v->value()) + delta, 0, v->maximum())));
    vertical(line + delta, extend);
  };
  const bool hasSel = FAnchor != FCaret;
  if (e == K::SelectAll) { SetSel(0, Length()); return true; }
  if (e == K::MoveToNextChar) { MoveCaret(hasSel ? SelMax() : caret + 1, false); return true; }
  if (e == K::MoveToPreviousChar) { MoveCaret(hasSel ? SelMin() : caret - 1, false); return true; }
  if (e == K::SelectNextChar) { MoveCaret(caret + 1, true); return true; }
  if (e == K::SelectPreviousChar) { MoveCaret(caret - 1, true); return true; }
  if (e == K::MoveToNextWord) { MoveCaret(WordBreak(WB_MOVEWORDRIGHT, caret), false); return true; }
  if (e == K::MoveToPreviousWord) { MoveCaret(WordBreak(WB_MOVEWORDLEFT, caret), false); return true; }
  if (e == K::SelectNextWord) { MoveCaret(WordBreak(WB_MOVEWORDRIGHT, caret), true); return true; }
  if (e == K::SelectPreviousWord) { MoveCaret(WordBreak(WB_MOVEWORDLEFT, caret), true); return true; }
  if (e == K::MoveToNextLine) { vertical(line + 1, false); return true; }
  if (e == K::MoveToPreviousLine) { vertical(line - 1, false); return true; }
  if (e == K::SelectNextLine) { vertical(line + 1, true); return true; }
  if (e == K::SelectPreviousLine) { vertical(line - 1, true); return true; }
  if (e == K::MoveToNextPage) { pageMove(page, false); return true; }
  if (e == K::MoveToPreviousPage) { pageMove(-page, false); return true; }
  if (e == K::SelectNextPage) { pageMove(page, true); return true; }
  if (e == K::SelectPreviousPage) { pageMove(-page, true); return true; }
  if (e == K::MoveToStartOfLine || e == K::MoveToStartOfBlock) { MoveCaret(LineStart(line), false); return true; }
  if (e == K::MoveToEndOfLine || e == K::MoveToEndOfBlock) { MoveCaret(LineStart(line) + LineLength(line), false); return true; }
  if (e == K::SelectStartOfLine || e == K::SelectStartOfBlock) { MoveCaret(LineStart(line), true); return true; }
  if (e == K::SelectEndOfLine || e == K::SelectEndOfBlock) { MoveCaret(LineStart(line) + LineLength(line), true); return true; }
  if (e == K::MoveToStartOfDocument) { MoveCaret(0, false); return true; }
  if (e == K::MoveToEndOfDocument) { MoveCaret(Length(), false); return true; }
  if (e == K::SelectStartOfDocument) { MoveCaret(0, true); return true; }
  if (e == K::SelectEndOfDocument) { MoveCaret(Length(), true); return true; }
  // Ctrl+Up and Ctrl+Down scroll a line and leave the caret where it is.
  if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && e->modifiers() == Qt::ControlModifier) {
    QScrollBar* v = Owner.verticalScrollBar();
    v->setValue(v->value() + (e->key() == Qt::Key_Up ? -1 : 1));
    return true;
  }
  return false;
}

void TLineView::MousePress(QMouseEvent* e, bool selectionBar) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint at = e->position().toPoint();
  const int64_t pos = PosAt(at);
  GoalColumn = -1;
  if (selectionBar) {
    // Whole lines: this one with its break, or everything with Ctrl.
    const int64_t line = LineOf(pos);
    if (e->modifiers() & Qt::ControlModifier) {
      SetSel(0, Length());
      return;
    }
    DraggingLines = true;
    DragLineAnchor = line;
    SetSel(LineStart(line), std::min(Length(), LineStart(line + 1)));
    return;
  }
  Dragging = true;
  LastDragPoint = at;
  SetSel((e->modifiers() & Qt::ShiftModifier) ? FAnchor : pos, pos);
}

void TLineView::DragTo(const QPoint& p) {
  const int64_t pos = PosAt(p);
  if (DraggingLines) {
    const int64_t line = LineOf(pos);
    if (line >= DragLineAnchor) SetSel(LineStart(DragLineAnchor), std::min(Length(), LineStart(line + 1)));
    else SetSel(std::min(Length(), LineStart(DragLineAnchor + 1)), LineStart(line));
  } else {
    SetSel(FAnchor, pos);
  }
  EnsureVisible(FCaret);
}

void TLineView::MouseMove(QMouseEvent* e) {
  if (!(e->buttons() & Qt::LeftButton) || (!Dragging && !DraggingLines)) return;
  LastDragPoint = e->position().toPoint();
  DragTo(LastDragPoint);
  // Outside the view the selection goes on growing while the button is held.
  if (!Owner.viewport()->rect().contains(LastDragPoint)) {
    if (!AutoScroll.isActive()) AutoScroll.start(AutoScrollMs, this);
  } else {
    AutoScroll.stop();
  }
}

void TLineView::MouseRelease(QMouseEvent*) {
  Dragging = DraggingLines = false;
  AutoScroll.stop();
}

void TLineView::MouseDoubleClick(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const int64_t pos = PosAt(e->position().toPoint());
  const int64_t start = WordBreak(WB_MOVEWORDLEFT, std::min(Length(), pos + 1));
  const int64_t end = std::max(start, WordBreak(WB_RIGHTBREAK, pos));
  SetSel(start, end);
  Dragging = false;
}

void TLineView::timerEvent(QTimerEvent* e) {
  if (e->timerId() != AutoScroll.timerId()) return;
  if (!Dragging && !DraggingLines) {
    AutoScroll.stop();
    return;
  }
  QScrollBar* v = Owner.verticalScrollBar();
  const QRect view = Owner.viewport()->rect();
  if (LastDragPoint.y() < view.top()) v->setValue(v->value() - 1);
  else if (LastDragPoint.y() > view.bottom()) v->setValue(v->value() + 1);
  DragTo(LastDragPoint);
}
