// SPDX-License-Identifier: GPL-3.0-or-later
// The rich edit control's view over text it does not keep in its document (not for use outside
// the control): the lines of a line source (a file dump) or of a plain-text buffer, with 64-bit
// positions, the text of any range, search, word breaks, painting and the caret and selection by
// keyboard and mouse.
#pragma once

#include <QBasicTimer>
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/richedit/linesource.h"

class QKeyEvent;
class QMouseEvent;
class QPainter;
class QPaintEvent;
class QPalette;
class QRect;
class QRectF;
class TRichEditControl;
class TTextBuffer;
class TBufferPainter;

// The text a line view shows. Positions count a break as one character; the last line has no
// break (it may be empty).
class TViewText {
public:
  virtual ~TViewText() = default;
  virtual int64_t Length() const = 0;
  virtual int64_t Lines() const = 0;
  virtual int64_t LineStart(int64_t line) const = 0;
  virtual int64_t LineLength(int64_t line) const = 0;  // without its break
  virtual int64_t LineOf(int64_t pos) const = 0;        // the end: the last line
  // Hands the characters of [from, to) to write in pieces, every break as breakText; false as
  // soon as write does.
  virtual bool Emit(int64_t from, int64_t to, QStringView breakText,
                    const std::function<bool(QStringView)>& write) const = 0;
  // FR_MATCHCASE and FR_WHOLEWORD as in the document's search; the match lies within [lo, hi),
  // the first from lo when down, else the last before hi. Returns the start or -1.
  virtual int64_t Find(const QString& text, unsigned flags, int64_t lo, int64_t hi, bool down) const = 0;
  virtual int64_t WordBreak(int code, int64_t pos) const = 0;

  // Geometry in the font last set: the x of a column within its row (0 at the row's start), the
  // column of a row nearest to an x, and the width of the widest line measured so far.
  virtual void SetFont(const QFont& font, qreal tabStop) = 0;
  virtual qreal XOf(int64_t line, int64_t column) = 0;
  virtual int64_t ColumnAt(int64_t line, int row, qreal x) = 0;
  // Rows: with wrapping (the width of a row; 0: none) a line may take several rows. A text that
  // does not wrap keeps one row per line.
  virtual void SetWrap(qreal width, qreal rowHeight) {}
  virtual bool Wrapping() const { return false; }
  virtual int Rows(int64_t line) { return 1; }
  virtual int64_t RowStart(int64_t line, int row) { return 0; }  // a column
  virtual int RowOf(int64_t line, int64_t column) { return 0; }
  // The rows of a line for counting over the whole text: exact, or (when not exact) an
  // estimate where finding out would mean laying the line out.
  virtual int CountRows(int64_t line, bool exact) { return Rows(line); }
  // Draws the rows from row topRow of line top on, lineHeight apart, into area (shifted left by
  // scrollX), with the selection [selFrom, selTo) and the caret (-1: none).
  virtual void Paint(QPainter& painter, const QRectF& area, int64_t top, int topRow, qreal lineHeight,
                     qreal scrollX, int64_t selFrom, int64_t selTo, int64_t caret, const QPalette& palette,
                     bool active) = 0;
  // The widest line painted or measured so far.
  virtual qreal ContentWidth() const = 0;

  // Shows URLs as links where the text can.
  virtual void SetUrlDetect(bool) {}

  // What stands behind the text: a line source or an editable buffer (null when not).
  virtual TLineSource* Source() const { return nullptr; }
  virtual TTextBuffer* Buffer() const { return nullptr; }
};

// The lines of a source: all of one width, read on demand.
std::unique_ptr<TViewText> MakeSourceText(std::shared_ptr<TLineSource> source);
// The lines of a buffer the view shares with its owner (who keeps it alive).
std::unique_ptr<TViewText> MakeBufferText(TTextBuffer& buffer);

class TLineView final : public QObject {
public:
  TLineView(TRichEditControl& owner, std::unique_ptr<TViewText> text);
  ~TLineView() override;

  TViewText& Text() const { return *FText; }
  TLineSource* Source() const { return FText->Source(); }
  TTextBuffer* Buffer() const { return FText->Buffer(); }

  int64_t Lines() const { return FText->Lines(); }
  int64_t Length() const { return FText->Length(); }
  int64_t LineOf(int64_t pos) const { return FText->LineOf(Clamp(pos)); }
  int64_t LineStart(int64_t line) const { return FText->LineStart(line); }
  int64_t LineLength(int64_t line) const { return FText->LineLength(line); }
  // The position after the line's break (the end for the last line).
  int64_t LineEnd(int64_t line) const;
  int64_t Clamp(int64_t pos) const { const int64_t n = Length(); return pos < 0 ? 0 : pos > n ? n : pos; }

  int64_t Anchor() const { return FAnchor; }
  int64_t Caret() const { return FCaret; }
  int64_t SelMin() const { return FAnchor < FCaret ? FAnchor : FCaret; }
  int64_t SelMax() const { return FAnchor < FCaret ? FCaret : FAnchor; }
  // Anchor and caret, clamped into the text; tells the control when they moved.
  void SetSel(int64_t anchor, int64_t caret);
  // The text changed under the selection: [pos, pos + removed) became added characters. The
  // selection moves with the text, the scroll bars follow, the view repaints.
  void TextChanged(int64_t pos, int64_t removed, int64_t added);

  // The characters of [from, to), every break written as breakText.
  QString Range(int64_t from, int64_t to, QStringView breakText) const;
  int64_t Find(const QString& text, unsigned flags, int64_t lo, int64_t hi, bool down) const {
    return FText->Find(text, flags, Clamp(lo), Clamp(hi), down);
  }
  int64_t WordBreak(int code, int64_t pos) const { return FText->WordBreak(code, Clamp(pos)); }

  // Wraps the text's rows at width (0: no wrapping), where the text can.
  void SetWrap(qreal width);
  // The bar moved by the user: the top row is the first row of the line it names.
  void Scrolled();

  // Display rows over the whole text (a line is one row when the text does not wrap), numbered
  // from 0. Texts below ExactRowChars count every line's rows exactly, laying out what has not
  // been laid out; larger ones estimate the rows of long lines not yet laid out, so that a
  // question about the end of the text does not lay out all of it.
  static constexpr int64_t ExactRowChars = int64_t(8) << 20;
  int64_t RowCount() const { return RowsBefore(Lines()); }
  int64_t RowIndexOf(int64_t pos) const;
  // The first position and the length (its break excluded) of a row; false when there is none.
  // atLineEnd tells whether the row ends its line.
  bool RowRange(int64_t row, int64_t& start, int64_t& length, bool* atLineEnd = nullptr) const;

  // Geometry: viewport points of positions and back.
  qreal LineHeight() const;
  QPoint PointOf(int64_t pos) const;
  int64_t PosAt(const QPoint& viewportPoint) const;
  void EnsureVisible(int64_t pos);
  void AdjustScrollBars();

  // What an input method is composing at the caret (shown there, not yet in the text) and the
  // composing cursor within it; and the caret's rectangle in viewport coordinates, for the
  // input method's window.
  void SetPreedit(const QString& text, int cursor);
  const QString& Preedit() const { return FPreedit; }
  QRect CaretRect() const;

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
  // A row of the text: a line and one of its rows.
  struct TRow {
    int64_t Line = 0;
    int Row = 0;
    bool operator<(const TRow& o) const { return Line < o.Line || (Line == o.Line && Row < o.Row); }
  };
  TRow Top() const;
  void SetTop(TRow top);
  TRow RowOfPos(int64_t pos) const;
  // The row delta rows away (clamped to the text).
  TRow Step(TRow from, int64_t delta) const;
  // How many rows b lies below a (negative above), counted up to cap.
  int64_t RowsBetween(TRow a, TRow b, int64_t cap) const;
  qreal Margin() const;
  int LineRows(int64_t line) const;  // counted once, until the text, the font or the wrap changes
  int64_t RowsBefore(int64_t line) const;
  void ForgetRowCounts() const;
  int64_t MaxTop() const;  // the last line the vertical bar puts at the top
  // The text's shift to the left in pixels, and the horizontal bar set to show scrollX.
  qreal ScrollX() const;
  void FitHorizontal(qreal scrollX);
  int VisibleLines() const;
  void UseFont();
  void MoveCaret(int64_t pos, bool extend, bool keepGoal = false);
  void DragTo(const QPoint& viewportPoint);

  TRichEditControl& Owner;
  std::unique_ptr<TViewText> FText;
  int64_t FAnchor = 0;
  int64_t FCaret = 0;
  qreal GoalX = -1;              // the x vertical moves keep, -1 when none
  qreal HUnit = 1;               // pixels per step of the horizontal bar
  int TopRow = 0;                // the first row shown of the line the vertical bar names
  bool SettingTop = false;
  QFont ShownFont;
  qreal ShownTab = 0;
  bool FontSet = false;
  bool Dragging = false;
  bool DraggingLines = false;    // a drag that started in the selection bar
  bool DragPending = false;      // pressed in the selection: a drag of it may start
  int64_t DragLineAnchor = 0;
  QPoint LastDragPoint;
  QBasicTimer AutoScroll;
  QString FPreedit;
  int FPreeditCursor = 0;
  // Rows counted per line (0: not yet) and the rows before each line, valid as far as computed.
  mutable std::vector<int32_t> RowCounts;
  mutable std::vector<int64_t> RowPrefix{0};
};
