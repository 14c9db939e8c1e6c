// SPDX-License-Identifier: GPL-3.0-or-later
// The control's view over text it does not keep in its document: only the lines on screen (or
// being copied, searched or written) are asked for, so a text of any length shows at once and
// positions are 64-bit.
#include "platform/richedit/richedit_lineview.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimerEvent>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/richedit/richedit_internal.h"
#include "platform/richedit/richeditcontrol.h"

namespace {
// At one row a tick this gives a drag held outside the view a scroll of at most 20 rows a second.
constexpr int AutoScrollMs = 50;
}  // namespace

// The font goes to the text before anything is measured. It is read from the owner's document, so
// the owner must already have one.
TLineView::TLineView(TRichEditControl& owner, std::unique_ptr<TViewText> text)
    : Owner(owner), FText(std::move(text)) {
  UseFont();
}

TLineView::~TLineView() = default;

// The end takes in the line's break: it is the start of the next line, or the text's length for
// the last line, which has no line after it.
int64_t TLineView::LineEnd(int64_t line) const {
  return line + 1 < Lines() ? LineStart(line + 1) : Length();
}

// The two ends may stand in either order; the caret is the end that moves. Both are clamped before
// they are compared, so a call that changes nothing neither repaints nor tells the owner.
void TLineView::SetSel(int64_t anchor, int64_t caret) {
  anchor = Clamp(anchor);
  caret = Clamp(caret);
  if (anchor == FAnchor && caret == FCaret) return;
  FAnchor = anchor;
  FCaret = caret;
  Owner.viewport()->update();
  Owner.LineSelectionChanged();
}

// Must run after the text has changed, since Lines and LineOf are asked about the new text here.
// An end inside the replaced part goes to the end of what was added: with 3 characters at 10
// replaced by 5, position 10 stays, 11 becomes 15 and 20 becomes 22.
void TLineView::TextChanged(int64_t pos, int64_t removed, int64_t added) {
  auto move = [&](int64_t p) {
    if (p <= pos) return p;
    if (p >= pos + removed) return p - removed + added;
    return pos + added;
  };
  FAnchor = Clamp(move(FAnchor));
  FCaret = Clamp(move(FCaret));
  if (!RowCounts.empty()) {
    // The lines the change touched are counted again; the others keep their rows.
    const int64_t delta = Lines() - int64_t(RowCounts.size());
    const int64_t first = LineOf(pos), lastNew = LineOf(pos + added), lastOld = lastNew - delta;
    // The old counts do not fit this change, so all of them are dropped and made again on demand.
    if (lastOld < first || lastOld >= int64_t(RowCounts.size())) {
      ForgetRowCounts();
    } else {
      RowCounts.erase(RowCounts.begin() + first, RowCounts.begin() + lastOld + 1);
      RowCounts.insert(RowCounts.begin() + first, size_t(lastNew - first + 1), 0);
      // The entry at first sums only the lines before it, so it still holds; every later sum
      // includes a touched line and must go.
      RowPrefix.resize(std::min(RowPrefix.size(), size_t(first) + 1));
    }
  }
  AdjustScrollBars();
  Owner.viewport()->update();
}

QString TLineView::Range(int64_t from, int64_t to, QStringView breakText) const {
  from = Clamp(from);
  to = Clamp(to);
  QString out;
  if (to <= from) return out;
  // Only a first guess at the size, as breakText need not be as long as the break it stands for.
  out.reserve(qsizetype(to - from));
  FText->Emit(from, to, breakText, [&](QStringView piece) {
    out.append(piece);
    return true;
  });
  return out;
}

// ---- geometry ---------------------------------------------------------------------------------

void TLineView::UseFont() {
  const QFont font = Owner.Document()->defaultFont();
  const qreal tab = Owner.Document()->defaultTextOption().tabStopDistance();
  if (FontSet && font == ShownFont && tab == ShownTab) return;
  ShownFont = font;
  ShownTab = tab;
  FontSet = true;
  FText->SetFont(font, tab);
  ForgetRowCounts();
  GoalX = -1;
}

// Rounded up to whole pixels, and at least 1 because other methods divide by it.
qreal TLineView::LineHeight() const {
  return std::max<qreal>(1, std::ceil(QFontMetricsF(Owner.Document()->defaultFont()).lineSpacing()));
}

// The result is a line, not a row, because the vertical bar counts lines even when they wrap.
int64_t TLineView::MaxTop() const {
  const int64_t visible = VisibleLines();
  if (!FText->Wrapping()) return std::max<int64_t>(0, Lines() - visible);
  // Wrapped, the last lines may take many rows: in a large text any line may stand at the top.
  // A text counted exactly stops where its last row reaches the bottom.
  if (Length() >= ExactRowChars) return Lines() - 1;
  const int64_t rows = RowCount();
  if (rows <= visible) return 0;
  int64_t start = 0, length = 0;
  if (!RowRange(rows - visible, start, length)) return Lines() - 1;
  const int64_t line = LineOf(start);
  return std::min(Lines() - 1, start == LineStart(line) ? line : line + 1);
}

qreal TLineView::Margin() const { return Owner.Document()->documentMargin(); }

// Only whole rows count: 192 usable pixels at a height of 18 make 10. At least 1 is returned even
// in a view too low for a row, so page steps never become zero.
int TLineView::VisibleLines() const {
  const qreal h = Owner.viewport()->height() - 2 * Margin();
  return std::max(1, int(h / LineHeight()));
}

// ---- rows ---------------------------------------------------------------------------------------

void TLineView::SetWrap(qreal width) {
  if (width <= 0 && !FText->Wrapping()) return;
  const int64_t caret = FCaret;
  FText->SetWrap(std::max<qreal>(0, width), LineHeight());
  ForgetRowCounts();
  TopRow = 0;
  AdjustScrollBars();
  EnsureVisible(caret);
  Owner.viewport()->update();
}

// A bar moved by anything but SetTop shows its line from the first row. SetTop stores its row
// before it moves the bar, and without the flag that row would be lost here.
void TLineView::Scrolled() {
  if (!SettingTop) TopRow = 0;
}

// RowPrefix keeps a leading 0 even when nothing is counted, so back() is valid and entry n is the
// number of rows before line n.
void TLineView::ForgetRowCounts() const {
  RowCounts.clear();
  RowPrefix.assign(1, 0);
}

// Lines are counted when first asked for. A stored 0 means not yet counted, which is why a count
// is raised to at least 1. The line must lie within the text.
int TLineView::LineRows(int64_t line) const {
  if (!FText->Wrapping()) return 1;
  // Counts made for another number of lines cannot be matched to these, so both tables start
  // again.
  if (RowCounts.size() != size_t(Lines())) {
    RowCounts.assign(size_t(Lines()), 0);
    RowPrefix.assign(1, 0);
  }
  int32_t& rows = RowCounts[size_t(line)];
  if (rows == 0) rows = std::max(1, FText->CountRows(line, Length() < ExactRowChars));
  return rows;
}

// Sums are extended only as far as needed and then kept. Lines of 2, 5 and 1 rows give 0, 2, 7, 8;
// passing Lines() itself gives the total, 8.
int64_t TLineView::RowsBefore(int64_t line) const {
  if (!FText->Wrapping()) return line;
  line = std::clamp<int64_t>(line, 0, Lines());
  // This must come before the loop, because LineRows may reset RowPrefix, and the loop reads its
  // size and last entry.
  if (line > 0) LineRows(0);  // sizes the counts for this text
  while (int64_t(RowPrefix.size()) <= line) {
    const int64_t counted = int64_t(RowPrefix.size()) - 1;
    RowPrefix.push_back(RowPrefix.back() + LineRows(counted));
  }
  return RowPrefix[size_t(line)];
}

int64_t TLineView::RowIndexOf(int64_t pos) const {
  pos = Clamp(pos);
  const int64_t line = LineOf(pos);
  if (!FText->Wrapping()) return line;
  // The row found by layout is held within the rows counted for the line, so that the index cannot
  // run on into the next line's rows.
  const int row = std::min(FText->RowOf(line, pos - LineStart(line)), LineRows(line) - 1);
  return RowsBefore(line) + row;
}

// Turns a row index over the whole text into a position and length, without the line break. It
// returns false, leaving the outputs alone, for a negative row or one past the end.
bool TLineView::RowRange(int64_t row, int64_t& start, int64_t& length, bool* atLineEnd) const {
  if (row < 0) return false;
  int64_t line = row;
  int inLine = 0;
  if (FText->Wrapping()) {
    // Count on until the rows counted pass the one asked for.
    const int64_t lines = Lines();
    while (int64_t(RowPrefix.size()) <= lines && RowPrefix.back() <= row) RowsBefore(int64_t(RowPrefix.size()));
    if (RowPrefix.back() <= row) return false;
    // The first sum greater than the row belongs to the line after the wanted one. With sums 0, 2,
    // 7, 8 and row 4, that is the 7 at index 2, so the line is 1 and the row within it 4 - 2 = 2.
    line = int64_t(std::upper_bound(RowPrefix.begin(), RowPrefix.end(), row) - RowPrefix.begin()) - 1;
    inLine = int(row - RowPrefix[size_t(line)]);
  } else if (row >= Lines()) {
    return false;
  }
  const int rows = LineRows(line);
  const int64_t lineStart = LineStart(line), lineLength = LineLength(line);
  const int64_t from = inLine == 0 ? 0 : std::min(FText->RowStart(line, inLine), lineLength);
  // A row is also the last when the next would start no further on, which keeps the length from
  // going negative; it then runs to the line's end.
  const bool last = inLine + 1 >= rows || FText->RowStart(line, inLine + 1) <= from;
  const int64_t to = last ? lineLength : std::min(FText->RowStart(line, inLine + 1), lineLength);
  start = lineStart + from;
  length = to - from;
  if (atLineEnd) *atLineEnd = last;
  return true;
}

// The bar's value and TopRow can both be out of date after the text or its wrapping changes, so
// each is clamped when read. The text must have at least one line for the range to be valid.
TLineView::TRow TLineView::Top() const {
  const int64_t line = std::clamp<int64_t>(Owner.verticalScrollBar()->value(), 0, Lines() - 1);
  return {line, FText->Wrapping() ? std::clamp(TopRow, 0, FText->Rows(line) - 1) : 0};
}

void TLineView::SetTop(TRow top) {
  SettingTop = true;
  TopRow = top.Row;
  Owner.verticalScrollBar()->setValue(int(std::min<int64_t>(top.Line, INT_MAX)));
  SettingTop = false;
  // Moving between rows of one line leaves the bar's value as it was, so the repaint has to be
  // asked for here.
  Owner.viewport()->update();
}

// Gives the line and the row inside it, so unlike RowIndexOf it needs no count of the rows before
// that line.
TLineView::TRow TLineView::RowOfPos(int64_t pos) const {
  pos = Clamp(pos);
  const int64_t line = LineOf(pos);
  return {line, FText->Wrapping() ? FText->RowOf(line, pos - LineStart(line)) : 0};
}

TLineView::TRow TLineView::Step(TRow p, int64_t delta) const {
  const int64_t last = Lines() - 1;
  if (!FText->Wrapping()) return {std::clamp<int64_t>(p.Line + delta, 0, last), 0};
  // Row by row: only as many lines are laid out as the rows walked cross.
  while (delta > 0) {
    const int rows = FText->Rows(p.Line);
    if (p.Row + delta < rows) return {p.Line, int(p.Row + delta)};
    if (p.Line == last) return {p.Line, rows - 1};
    delta -= rows - p.Row;
    p = {p.Line + 1, 0};
  }
  while (delta < 0) {
    if (p.Row + delta >= 0) return {p.Line, int(p.Row + delta)};
    if (p.Line == 0) return {0, 0};
    // One step more than p.Row, as going from row 0 to the last row of the line before is itself a
    // step.
    delta += p.Row + 1;
    p = {p.Line - 1, FText->Rows(p.Line - 1) - 1};
  }
  return p;
}

// Negative when b comes before a. The count is exact only up to cap: beyond it the caller learns
// just that b is far off, which saves laying out every line between.
int64_t TLineView::RowsBetween(TRow a, TRow b, int64_t cap) const {
  if (!FText->Wrapping()) return b.Line - a.Line;
  if (b < a) return -RowsBetween(b, a, cap);
  if (b.Line - a.Line > cap) return b.Line - a.Line;  // far away: a line a row is near enough
  int64_t rows = 0;
  // The first line adds only its rows from a.Row on; the lines after it add all of theirs.
  for (TRow p = a; p.Line < b.Line && rows <= cap; p = {p.Line + 1, 0}) rows += FText->Rows(p.Line) - p.Row;
  if (a.Line == b.Line) return b.Row - a.Row;
  return rows + b.Row;
}

// ---- geometry (points) --------------------------------------------------------------------------

QPoint TLineView::PointOf(int64_t pos) const {
  pos = Clamp(pos);
  const int64_t line = LineOf(pos);
  const qreal x = Margin() + FText->XOf(line, pos - LineStart(line)) - ScrollX();
  const qreal y = Margin() + qreal(RowsBetween(Top(), RowOfPos(pos), 4 * int64_t(VisibleLines()) + 64)) * LineHeight();
  // Clamped before the cast, since a value too large for an int has no defined result; half the
  // range leaves room for offsets added later.
  return QPoint(int(std::clamp<qreal>(std::lround(x), INT_MIN / 2, INT_MAX / 2)),
                int(std::clamp<qreal>(std::round(y), INT_MIN / 2, INT_MAX / 2)));
}

int64_t TLineView::PosAt(const QPoint& p) const {
  const qreal y = p.y() - Margin();
  // Rounding down matters above the top: at a row height of 18, y = -5 gives row -1, where a plain
  // cast would give 0 and an upward drag would stay on the top row.
  const TRow row = Step(Top(), int64_t(std::floor(y / LineHeight())));
  const qreal x = p.x() - Margin() + ScrollX();
  return LineStart(row.Line) + std::clamp<int64_t>(FText->ColumnAt(row.Line, row.Row, x), 0, LineLength(row.Line));
}

// The font comes first because the visible lines depend on its height. The horizontal place is
// handed over in pixels, so it survives a change of HUnit.
void TLineView::AdjustScrollBars() {
  UseFont();
  const int visible = VisibleLines();
  QScrollBar* v = Owner.verticalScrollBar();
  v->setRange(0, int(std::min<int64_t>(MaxTop(), INT_MAX)));
  v->setPageStep(visible);
  v->setSingleStep(1);
  FitHorizontal(ScrollX());
}

qreal TLineView::ScrollX() const { return qreal(Owner.horizontalScrollBar()->value()) * HUnit; }

void TLineView::FitHorizontal(qreal scrollX) {
  // The bar counts pixels, or steps of several pixels when a line is wider than an int counts
  // comfortably; never less than where the view is to stand.
  const int view = Owner.viewport()->width();
  const qreal widest = std::max({qreal(0), FText->ContentWidth() + 2 * Margin() + 1 - view, scrollX});
  constexpr qreal Span = 1e9;
  // A width of 2.5e9 pixels gives steps of 3 and a maximum of 833333334, which fits an int.
  HUnit = widest > Span ? std::ceil(widest / Span) : 1;
  QScrollBar* h = Owner.horizontalScrollBar();
  // The range must be set before the value, as the bar cuts a value down to its current range.
  h->setRange(0, int(std::ceil(widest / HUnit)));
  h->setValue(int(std::lround(scrollX / HUnit)));
  h->setPageStep(std::max(1, int(view / HUnit)));
  h->setSingleStep(std::max(1, int(QFontMetricsF(ShownFont).averageCharWidth() / HUnit)));
}

// Scrolls no further than needed: a row above the view becomes the top one, a row below it the
// bottom one. With 10 rows visible, a target 10 rows below the top moves the view by 1.
void TLineView::EnsureVisible(int64_t pos) {
  const int64_t line = LineOf(pos);
  const int visible = VisibleLines();
  const TRow target = RowOfPos(pos), top = Top();
  if (target < top) SetTop(target);
  else if (RowsBetween(top, target, visible) >= visible) SetTop(Step(target, -(visible - 1)));
  const qreal x = FText->XOf(line, Clamp(pos) - LineStart(line));
  const qreal view = Owner.viewport()->width() - 2 * Margin();
  const qreal scrollX = ScrollX();
  // A caret beyond what the bar reaches (a long line not yet measured) widens it.
  if (x < scrollX) FitHorizontal(x);
  else if (x + 2 > scrollX + view) FitHorizontal(x + 2 - view);
}

// ---- painting ---------------------------------------------------------------------------------

void TLineView::Paint(QPaintEvent* event) {
  QScrollBar* v = Owner.verticalScrollBar();
  if (!FontSet || Owner.Document()->defaultFont() != ShownFont ||
      Owner.Document()->defaultTextOption().tabStopDistance() != ShownTab)
    AdjustScrollBars();
  // The text edit base class sizes the bars for its (empty) document now and then.
  if (v->maximum() != int(std::min<int64_t>(MaxTop(), INT_MAX)) ||
      v->pageStep() != VisibleLines())
    AdjustScrollBars();
  QPainter p(Owner.viewport());
  const QPalette& pal = Owner.palette();
  const bool active = Owner.isActiveWindow();
  p.fillRect(event->rect(), pal.brush(active ? QPalette::Active : QPalette::Inactive, QPalette::Base));
  p.setFont(ShownFont);
  const qreal margin = Margin();
  const QRectF area(margin, margin, std::max<qreal>(0, Owner.viewport()->width() - margin),
                    std::max<qreal>(0, Owner.viewport()->height() - margin));
  const qreal before = FText->ContentWidth();
  // Read after the bars are adjusted, as fitting their range can move the value.
  const TRow top = Top();
  FText->Paint(p, area, top.Line, top.Row, LineHeight(), ScrollX(), SelMin(), SelMax(),
               Owner.hasFocus() ? FCaret : -1, pal, active);
  // Painting can measure lines wider than those seen so far; the horizontal bar then has to reach
  // further.
  if (FText->ContentWidth() > before) AdjustScrollBars();
  if (!FPreedit.isEmpty()) {
    // The composition stands over the text at the caret, underlined, with its own caret.
    const QPoint at = PointOf(FCaret);
    const QFontMetricsF metrics(ShownFont);
    const QRectF box(at, QSizeF(metrics.horizontalAdvance(FPreedit) + 1, LineHeight()));
    p.fillRect(box, pal.brush(QPalette::Base));
    QFont underlined = ShownFont;
    underlined.setUnderline(true);
    p.setFont(underlined);
    p.setPen(pal.color(QPalette::Text));
    // Text is drawn from its baseline, so the ascent is added to the row's top.
    p.drawText(QPointF(at.x(), at.y() + metrics.ascent()), FPreedit);
    const qreal x = at.x() + metrics.horizontalAdvance(FPreedit.left(FPreeditCursor));
    p.fillRect(QRectF(std::floor(x), at.y(), 1, LineHeight()), pal.color(QPalette::Text));
  }
}

void TLineView::SetPreedit(const QString& text, int cursor) {
  if (text == FPreedit && cursor == FPreeditCursor) return;
  FPreedit = text;
  // Kept within the text because left() returns the whole string for a negative count, which would
  // put the caret at the end.
  FPreeditCursor = std::clamp(cursor, 0, int(text.size()));
  Owner.viewport()->update();
}

// While a composition is shown, the rectangle follows the cursor inside it, not the caret's place
// in the text.
QRect TLineView::CaretRect() const {
  const QPoint at = PointOf(FCaret);
  const int x = FPreedit.isEmpty() ? 0 : int(QFontMetricsF(ShownFont).horizontalAdvance(FPreedit.left(FPreeditCursor)));
  return QRect(at + QPoint(x, 0), QSize(1, int(LineHeight())));
}

// ---- keyboard and mouse -----------------------------------------------------------------------

void TLineView::MoveCaret(int64_t pos, bool extend, bool keepGoal) {
  if (!keepGoal) GoalX = -1;
  pos = Clamp(pos);
  SetSel(extend ? FAnchor : pos, pos);
  EnsureVisible(pos);
}

bool TLineView::Key(QKeyEvent* e) {
  using K = QKeySequence;
  const int64_t caret = FCaret;
  const int64_t line = LineOf(caret);
  // Up and down go by rows, keeping the x they started from.
  const TRow row = RowOfPos(caret);
  auto vertical = [&](int64_t delta, bool extend) {
    // A goal left by an earlier vertical move wins over the caret's own x, so a caret pushed left
    // by a short row returns to its old x on a longer one.
    const qreal goal = GoalX >= 0 ? GoalX : FText->XOf(line, caret - LineStart(line));
    const TRow target = Step(row, delta);
    MoveCaret(LineStart(target.Line) +
                  std::clamp<int64_t>(FText->ColumnAt(target.Line, target.Row, goal), 0, LineLength(target.Line)),
              extend, true);
    GoalX = goal;
  };
  const int page = VisibleLines();
  auto pageMove = [&](int64_t delta, bool extend) {
    // View and caret move by the same number of rows, so the caret keeps its height on screen
    // unless an end of the text is reached.
    SetTop(Step(Top(), delta));
    vertical(delta, extend);
  };
  // The start and end of the caret's row (of its line when rows are lines).
  const int rows = FText->Wrapping() ? FText->Rows(line) : 1;
  const int64_t rowStart = LineStart(line) + (row.Row > 0 ? FText->RowStart(line, row.Row) : 0);
  // The start of the next row already counts as that row, so the end of a wrapped row is one
  // position before it.
  const int64_t rowEnd = row.Row + 1 < rows ? LineStart(line) + FText->RowStart(line, row.Row + 1) - 1
                                            : LineStart(line) + LineLength(line);
  const bool hasSel = FAnchor != FCaret;
  if (e == K::SelectAll) { SetSel(0, Length()); return true; }
  // With a selection, a plain move only closes it at the edge on that side. Steps past either end
  // of the text are clamped in MoveCaret.
  if (e == K::MoveToNextChar) { MoveCaret(hasSel ? SelMax() : caret + 1, false); return true; }
  if (e == K::MoveToPreviousChar) { MoveCaret(hasSel ? SelMin() : caret - 1, false); return true; }
  if (e == K::SelectNextChar) { MoveCaret(caret + 1, true); return true; }
  if (e == K::SelectPreviousChar) { MoveCaret(caret - 1, true); return true; }
  if (e == K::MoveToNextWord) { MoveCaret(WordBreak(WB_MOVEWORDRIGHT, caret), false); return true; }
  if (e == K::MoveToPreviousWord) { MoveCaret(WordBreak(WB_MOVEWORDLEFT, caret), false); return true; }
  if (e == K::SelectNextWord) { MoveCaret(WordBreak(WB_MOVEWORDRIGHT, caret), true); return true; }
  if (e == K::SelectPreviousWord) { MoveCaret(WordBreak(WB_MOVEWORDLEFT, caret), true); return true; }
  if (e == K::MoveToNextLine) { vertical(1, false); return true; }
  if (e == K::MoveToPreviousLine) { vertical(-1, false); return true; }
  if (e == K::SelectNextLine) { vertical(1, true); return true; }
  if (e == K::SelectPreviousLine) { vertical(-1, true); return true; }
  if (e == K::MoveToNextPage) { pageMove(page, false); return true; }
  if (e == K::MoveToPreviousPage) { pageMove(-page, false); return true; }
  if (e == K::SelectNextPage) { pageMove(page, true); return true; }
  if (e == K::SelectPreviousPage) { pageMove(-page, true); return true; }
  if (e == K::MoveToStartOfLine) { MoveCaret(rowStart, false); return true; }
  if (e == K::MoveToEndOfLine) { MoveCaret(rowEnd, false); return true; }
  if (e == K::SelectStartOfLine) { MoveCaret(rowStart, true); return true; }
  if (e == K::SelectEndOfLine) { MoveCaret(rowEnd, true); return true; }
  if (e == K::MoveToStartOfBlock) { MoveCaret(LineStart(line), false); return true; }
  if (e == K::MoveToEndOfBlock) { MoveCaret(LineStart(line) + LineLength(line), false); return true; }
  if (e == K::SelectStartOfBlock) { MoveCaret(LineStart(line), true); return true; }
  if (e == K::SelectEndOfBlock) { MoveCaret(LineStart(line) + LineLength(line), true); return true; }
  if (e == K::MoveToStartOfDocument) { MoveCaret(0, false); return true; }
  if (e == K::MoveToEndOfDocument) { MoveCaret(Length(), false); return true; }
  if (e == K::SelectStartOfDocument) { MoveCaret(0, true); return true; }
  if (e == K::SelectEndOfDocument) { MoveCaret(Length(), true); return true; }
  // Ctrl+Up and Ctrl+Down scroll a line and leave the caret where it is.
  if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && e->modifiers() == Qt::ControlModifier) {
    SetTop(Step(Top(), e->key() == Qt::Key_Up ? -1 : 1));
    return true;
  }
  return false;
}

// A press starts one of three states that later events act on: dragging by lines, a pending drag
// of the selected text, or dragging by characters.
void TLineView::MousePress(QMouseEvent* e, bool selectionBar) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint at = e->position().toPoint();
  const int64_t pos = PosAt(at);
  GoalX = -1;
  if (selectionBar) {
    // Whole lines: this one with its break, or everything with Ctrl.
    const int64_t line = LineOf(pos);
    if (e->modifiers() & Qt::ControlModifier) {
      SetSel(0, Length());
      return;
    }
    DraggingLines = true;
    DragLineAnchor = line;
    SetSel(LineStart(line), LineEnd(line));
    return;
  }
  // A press in the selection may start dragging it away: the caret goes there only when the
  // button comes up without a drag.
  if (!(e->modifiers() & Qt::ShiftModifier) && Owner.GetTextDragAllowed() && SelMin() < SelMax() &&
      pos >= SelMin() && pos < SelMax()) {
    DragPending = true;
    LastDragPoint = at;
    return;
  }
  Dragging = true;
  LastDragPoint = at;
  // With Shift the old anchor stays and the selection is stretched or shrunk to the press.
  SetSel((e->modifiers() & Qt::ShiftModifier) ? FAnchor : pos, pos);
}

void TLineView::DragTo(const QPoint& p) {
  const int64_t pos = PosAt(p);
  if (DraggingLines) {
    const int64_t line = LineOf(pos);
    // The line first pressed stays selected in both directions: going up, the anchor changes to
    // its end and the caret to the start of the line under the mouse.
    if (line >= DragLineAnchor) SetSel(LineStart(DragLineAnchor), LineEnd(line));
    else SetSel(LineEnd(DragLineAnchor), LineStart(line));
  } else {
    SetSel(FAnchor, pos);
  }
  EnsureVisible(FCaret);
}

void TLineView::MouseMove(QMouseEvent* e) {
  if (DragPending && (e->buttons() & Qt::LeftButton)) {
    if ((e->position().toPoint() - LastDragPoint).manhattanLength() < QApplication::startDragDistance()) return;
    // Cleared before the drag begins, so that a later release does not close the selection.
    DragPending = false;
    Owner.DragSelection();
    return;
  }
  if (!(e->buttons() & Qt::LeftButton) || (!Dragging && !DraggingLines)) return;
  LastDragPoint = e->position().toPoint();
  DragTo(LastDragPoint);
  // Outside the view the selection goes on growing while the button is held.
  if (!Owner.viewport()->rect().contains(LastDragPoint)) {
    // Started only when idle, as a restart on each mouse move would keep putting off the next
    // tick.
    if (!AutoScroll.isActive()) AutoScroll.start(AutoScrollMs, this);
  } else {
    AutoScroll.stop();
  }
}

void TLineView::MouseRelease(QMouseEvent* e) {
  // Still pending means the button came up without a drag, so the press was a plain click and the
  // caret goes to it now.
  if (DragPending) {
    const int64_t pos = PosAt(e->position().toPoint());
    MoveCaret(pos, false);
  }
  DragPending = Dragging = DraggingLines = false;
  AutoScroll.stop();
}

void TLineView::MouseDoubleClick(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const int64_t pos = PosAt(e->position().toPoint());
  // Searching left from one past the click finds the start of the word even when its first
  // character was clicked; from the click itself the search could reach the word before.
  const int64_t start = WordBreak(WB_MOVEWORDLEFT, std::min(Length(), pos + 1));
  const int64_t end = std::max(start, WordBreak(WB_RIGHTBREAK, pos));
  SetSel(start, end);
  // Mouse moves before the release must not replace the selected word.
  Dragging = false;
}

// Each tick scrolls one row when the mouse is above or below the view, then repeats the drag at
// the last point, which now has other text under it. To the left or right, only DragTo moves the
// view, through EnsureVisible.
void TLineView::timerEvent(QTimerEvent* e) {
  if (e->timerId() != AutoScroll.timerId()) return;
  if (!Dragging && !DraggingLines) {
    AutoScroll.stop();
    return;
  }
  const QRect view = Owner.viewport()->rect();
  if (LastDragPoint.y() < view.top()) SetTop(Step(Top(), -1));
  else if (LastDragPoint.y() > view.bottom()) SetTop(Step(Top(), 1));
  DragTo(LastDragPoint);
}
