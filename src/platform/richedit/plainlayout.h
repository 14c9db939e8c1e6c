// A fast layout for plain-text documents: every line has the height of the default font, blocks
// are laid out only when shown or asked about, and a block's place comes from the document's
// line numbers, so loading, scrolling and jumping to the end do not lay out the whole text.
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QFont>

#include <vector>

class TPlainTextLayout final : public QAbstractTextDocumentLayout {
  Q_OBJECT
public:
  explicit TPlainTextLayout(QTextDocument* doc);

  void draw(QPainter* painter, const PaintContext& context) override;
  int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
  int pageCount() const override { return 1; }
  QSizeF documentSize() const override;
  QRectF frameBoundingRect(QTextFrame* frame) const override;
  QRectF blockBoundingRect(const QTextBlock& block) const override;

  // Lays the block out if it is not yet; its line count is then exact.
  void EnsureBlockLayout(const QTextBlock& block) const;
  qreal LineHeight() const;
  // Lays out every block before `block` that is not yet, so that its first line number is exact.
  void EnsureExactBefore(const QTextBlock& block) const;
  // Lays out blocks until the one holding display line `line` (or the end) is reached.
  void EnsureExactThroughLine(int line) const;
  bool Wraps() const { return TextWidth() > 0; }
  // The page width taken by the space left and right of the text (for a given text width).
  qreal HorizontalInsets() const { return document()->documentMargin() + LeftInset(); }
  // Shows URLs as links, paragraph by paragraph as they are laid out.
  void SetUrlDetect(bool on);

protected:
  void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
  qreal TextWidth() const;  // <= 0: no wrap
  qreal LeftInset() const;  // where text starts: the margin and the selection bar
  void SizeChangedLater() const;
  bool FitsOnOneLine(const QTextBlock& block) const;
  void MakeCountExact(const QTextBlock& block) const;

  mutable qreal LineH = 0;
  mutable qreal MaxWidth = 0;
  mutable bool SizeSignalQueued = false;
  mutable int ExactBlocks = 0;
  mutable std::vector<qreal> Advances;  // of the Latin-1 characters in the default font
  mutable qreal TabBound = 0;  // blocks from the start whose layouts (and line counts) are current
  bool ContentDirty = true;
  // What the current layouts were made for; a relayout request with the same key keeps them.
  qreal KeyWidth = -2;
  QFont KeyFont;
  qreal KeyTab = -1;
  int KeyWrapMode = -1;
  qreal KeyInset = -1;
  bool UrlDetect = false;
  bool LineSeparators = false;  // some paragraph holds a line separator (U+2028)
};
