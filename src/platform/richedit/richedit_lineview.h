// The rich edit control's view over a line source (not for use outside the control): 64-bit
// positions, the text of any range, search, word breaks, painting and the read-only caret and
// selection by keyboard and mouse.
#pragma once

#include <QBasicTimer>
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/richedit/linesource.h"

class QFontMetricsF;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class TRichEditControl;

class TLineView final : public QObject {
public:
  TLineView(TRichEditControl& owner, std::shared_ptr<TLineSource> source);
  ~TLineView() override;

  TLineSource& Source() const { return *Src; }

  // Positions count a break as one character: line L starts at L * Stride(). The last line is
  // the empty one after the last break.
  int64_t Stride() const { return int64_t(Width) + 1; }
  int64_t Lines() const { return DataLines + 1; }
  int64_t Length() const { return DataLines * Stride(); }
  int64_t LineOf(int64_t pos) const;
  int64_t LineStart(int64_t line) const { return line * Stride(); }
  int LineLength(int64_t line) const { return line < DataLines ? Width : 0; }
  int64_t Clamp(int64_t pos) const { return pos < 0 ? 0 : pos > Length() ? Length() : pos; }

  int64_t Anchor() const { return FAnchor; }
  int64_t Caret() const { return FCaret; }
  int64_t SelMin() const { return FAnchor < FCaret ? FAnchor : FCaret; }
  int64_t SelMax() const { return FAnchor < FCaret ? FCaret : FAnchor; }
  // Anchor and caret, clamped into the text; tells the control when they moved.
  void SetSel(int64_t anchor, int64_t caret);

  // The characters of [from, to) as Latin-1, every break written as breakText.
  QByteArray Chars(int64_t from, int64_t to, const char* breakText) const;
  // Writes [from, to) with CR LF breaks to write, in pieces; false as soon as a write fails.
  bool Write(int64_t from, int64_t to, const std::function<bool(const char*, size_t)>& write) const;
  // FR_MATCHCASE and FR_WHOLEWORD as in the document's search; the match lies within [lo, hi),
  // the first from lo when down, else the last before hi. Returns the start or -1.
  int64_t Find(const QString& text, unsigned flags, int64_t lo, int64_t hi, bool down) const;
  int64_t WordBreak(int code, int64_t pos) const;

  // Geometry: viewport points of positions and back.
  QPoint PointOf(int64_t pos) const;
  int64_t PosAt(const QPoint& viewportPoint) const;
  void EnsureVisible(int64_t pos);
  void AdjustScrollBars();

  // Events of the control and its viewport in this mode; true when handled.
  void Paint(QPaintEvent* event);
  bool Key(QKeyEvent* event);
  void MousePress(QMouseEvent* event, bool selectionBar);
  void MouseMove(QMouseEvent* event);
  void MouseRelease(QMouseEvent* event);
  void MouseDoubleClick(QMouseEvent* event);

protected:
  void timerEvent(QTimerEvent* event) override;

private:
  // Hands the characters of [from, to), every break as breakText, to write in pieces.
  bool Emit(int64_t from, int64_t to, std::string_view breakText,
            const std::function<bool(const char*, size_t)>& write) const;
  QString LineText(int64_t line) const;
  qreal LineHeight() const;
  qreal Margin() const;
  int VisibleLines() const;
  qreal XOfColumn(const QFontMetricsF& fm, const QString& text, int column) const;
  int ColumnAtX(const QFontMetricsF& fm, const QString& text, qreal x) const;
  void MoveCaret(int64_t pos, bool extend, bool keepGoal = false);
  void DragTo(const QPoint& viewportPoint);

  TRichEditControl& Owner;
  std::shared_ptr<TLineSource> Src;
  int Width = 0;
  int64_t DataLines = 0;
  int64_t FAnchor = 0;
  int64_t FCaret = 0;
  int GoalColumn = -1;           // the column vertical moves keep, -1 when none
  qreal ContentWidth = 0;        // widest line painted so far in PaintedFont
  QFont PaintedFont;
  bool Dragging = false;
  bool DraggingLines = false;    // a drag that started in the selection bar
  int64_t DragLineAnchor = 0;
  QPoint LastDragPoint;
  QBasicTimer AutoScroll;
};
