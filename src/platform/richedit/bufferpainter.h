// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the lines of a plain-text buffer without wrapping, laying out only what is visible and
// long lines in pieces, so that a line of any length paints and scrolls.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

class QPainter;
class QRectF;
class TTextBuffer;

// The layout option of one line of plain text: tabs to stops tabStop apart (0: Qt's default),
// and no tab drawn narrower than half a space: one that would end closer than that to where its
// text ends goes on to the following stop (a stop measured in whole pixels lies a fraction past
// the characters it was measured on). The stops are laid down for this line as one row; a line
// wider than rowWidth (0: no limit), which wraps, keeps the plain distance.
QTextOption PlainTextOption(QStringView text, const QFont& font, qreal tabStop, QTextOption::WrapMode wrap,
                            qreal rowWidth = 0);

// Where a laid-out row goes within its row of the text: a row whose characters come partly from a
// taller fallback face (CJK beside Latin) is raised so that its baseline stays where the text's own
// face puts it, since every row is one line height apart; any other row stays where it is.
inline qreal RowBaselineShift(const QTextLine& row, const QFontMetricsF& metrics) {
  const qreal shift = std::round(metrics.ascent() - row.ascent());  // whole pixels keep it crisp
  return std::min<qreal>(0, shift);
}

// What is drawn over the text: the selection [SelFrom, SelTo) (a selected break shows as a
// selected space after its line) and the caret (-1: none), positions of the buffer.
struct TBufferPaintState {
  int64_t SelFrom = 0;
  int64_t SelTo = 0;
  int64_t Caret = -1;
  QColor Highlight = QColor(0, 120, 215);
  QColor HighlightedText = Qt::white;
};

class TBufferPainter {
public:
  // No layout holds more characters than this: Qt's line layout fails on lines of many millions.
  static constexpr int64_t DefaultPieceChars = 4096;

  explicit TBufferPainter(const TTextBuffer& buffer, int64_t pieceChars = DefaultPieceChars);

  void SetFont(const QFont& font);
  const QFont& Font() const { return FFont; }
  const QFontMetricsF& Metrics() const { return FMetrics; }
  // The distance between tab stops (0: Qt's default).
  void SetTabStop(qreal distance) { FTabStop = distance; FCache = TPieces(); }
  // Whole pixels, so that lines stay on pixel rows however far down they are.
  qreal LineHeight() const { return std::max<qreal>(1, std::ceil(FMetrics.lineSpacing())); }

  // The x of a column of a line (0 at the line's start) and the column nearest to an x.
  qreal XOf(int64_t line, int64_t column);
  int64_t ColumnAt(int64_t line, qreal x);
  // The width of a whole line (measures all of a long line once; cached until the text changes).
  qreal LineWidth(int64_t line) { return XOf(line, INT64_MAX); }

  // Shows URLs as links (blue, underlined); a URL that runs across pieces of a long line is
  // found as long as it is shorter than a piece.
  void SetUrlDetect(bool on) { FUrlDetect = on; }

  // Draws the lines from topLine on into area, the text shifted left by scrollX, in the
  // painter's pen, with the selection and caret of state.
  void Paint(QPainter& painter, const QRectF& area, int64_t topLine, qreal scrollX,
             const TBufferPaintState& state = TBufferPaintState());

private:
  // The pieces of a long line: where each starts (column) and its x, with one entry past the
  // last piece measured. Filled as far as asked.
  struct TPieces {
    int64_t Line = -1;
    int64_t LineStart = 0;
    uint64_t Version = 0;
    std::vector<int64_t> Starts;
    std::vector<qreal> Xs;
    bool Complete = false;
  };
  TPieces& PiecesOf(int64_t line);
  // Measures pieces until one reaches past x or column (whichever comes first), or the end.
  void Extend(TPieces& p, qreal x, int64_t column);
  int64_t NextBoundary(int64_t line, int64_t start) const;
  // The width of a piece as the sum of its characters' advances: shaping millions of characters
  // would take seconds, and pieces are placed where this puts them.
  qreal Advances(QStringView text);
  // The link formats of [from, to), found in the text around it.
  QList<QTextLayout::FormatRange> Links(int64_t from, int64_t to) const;

  const TTextBuffer& FBuffer;
  int64_t FPieceChars;
  QFont FFont;
  QFontMetricsF FMetrics;
  TPieces FCache;
  bool FUrlDetect = false;
  qreal FTabStop = 0;
  std::vector<float> FAdvance;  // of each BMP character, measured when first met (-1: not yet)
};
