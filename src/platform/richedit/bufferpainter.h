// Draws the lines of a plain-text buffer without wrapping, laying out only what is visible and
// long lines in pieces, so that a line of any length paints and scrolls.
#pragma once

#include <QFont>
#include <QFontMetricsF>

#include <cstdint>
#include <vector>

class QPainter;
class QRectF;
class TTextBuffer;

class TBufferPainter {
public:
  // No layout holds more characters than this: Qt's line layout fails on lines of many millions.
  static constexpr int64_t DefaultPieceChars = 4096;

  explicit TBufferPainter(const TTextBuffer& buffer, int64_t pieceChars = DefaultPieceChars);

  void SetFont(const QFont& font);
  const QFont& Font() const { return FFont; }
  qreal LineHeight() const { return FMetrics.lineSpacing(); }

  // The x of a column of a line (0 at the line's start) and the column nearest to an x.
  qreal XOf(int64_t line, int64_t column);
  int64_t ColumnAt(int64_t line, qreal x);
  // The width of a whole line (measures all of a long line once; cached until the text changes).
  qreal LineWidth(int64_t line) { return XOf(line, INT64_MAX); }

  // Draws the lines from topLine on into area, the text shifted left by scrollX, in pen.
  void Paint(QPainter& painter, const QRectF& area, int64_t topLine, qreal scrollX);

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

  const TTextBuffer& FBuffer;
  int64_t FPieceChars;
  QFont FFont;
  QFontMetricsF FMetrics;
  TPieces FCache;
  std::vector<float> FAdvance;  // of each BMP character, measured when first met (-1: not yet)
};
