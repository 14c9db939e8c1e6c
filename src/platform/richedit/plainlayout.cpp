// The uniform-line layout of plain-text documents.
#include "platform/richedit/plainlayout.h"

#include "platform/richedit/richedit_internal.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTimer>

#include <climits>
#include <cmath>

// Places a plain-text document on a grid of equally high lines, so that a block's top is its first
// line number times the line height. A block gets its QTextLayout only when it is drawn, hit or
// asked about, and until then it counts as one line. When wrapping or line separators make that
// count uncertain, the exact-count methods work forward from the start, and ExactBlocks marks how
// far they got. A document change drops the layouts it touches, or all of them when width, font,
// tab step, wrap mode or inset differ. Size changes found during a layout are announced later from
// the event loop.
TPlainTextLayout::TPlainTextLayout(QTextDocument* doc) : QAbstractTextDocumentLayout(doc) {
  // A content edit is announced by contentsChange before the layout hears of it; a page size or
  // font change reaches documentChanged alone.
  connect(doc, &QTextDocument::contentsChange, this, [this](int from, int, int added) {
    // documentChanged takes this flag back; without it and with an unchanged key, that method
    // returns early and keeps every layout.
    ContentDirty = true;
    // A line separator makes a paragraph more than one line even without wrapping; from the
    // first one on, line numbers are counted from layouts.
    if (!LineSeparators && added > 0) {
      QTextCursor c(document());
      c.setPosition(from);
      // The last cursor position is characterCount() - 1, so an added count that reaches beyond it
      // is cut there.
      c.setPosition(std::min(from + added, document()->characterCount() - 1), QTextCursor::KeepAnchor);
      if (c.selectedText().contains(QChar::LineSeparator)) LineSeparators = true;
    }
  });
  setProperty("contentHasAlignment", false);  // without wrap the text edit gives a page width of 0
}

// Cached until documentChanged zeroes LineH. Rounding up puts lines on whole pixels (15.3 becomes
// 16), and the minimum of 1 keeps divisions by the height valid.
qreal TPlainTextLayout::LineHeight() const {
  if (LineH <= 0) {
    QFontMetricsF fm(document()->defaultFont());
    LineH = std::max<qreal>(1.0, std::ceil(fm.height()));
  }
  return LineH;
}

// A result of 0 stands for no wrapping, so a very narrow page still yields at least 1. With a page
// of 400, a margin of 4 and a frame margin of 10, the text gets 400 - 4 - 14 = 382.
qreal TPlainTextLayout::TextWidth() const {
  const qreal page = document()->pageSize().width();
  if (page <= 0) return 0;
  return std::max<qreal>(1.0, page - document()->documentMargin() - LeftInset());
}

qreal TPlainTextLayout::LeftInset() const {
  return document()->documentMargin() + document()->rootFrame()->frameFormat().leftMargin();
}

// Called from const methods in the middle of a layout or paint, where an immediate signal could
// re-enter them. The flag merges many changes into one signal, and the timer is bound to this
// object, so it cannot fire after destruction.
void TPlainTextLayout::SizeChangedLater() const {
  if (SizeSignalQueued) return;
  SizeSignalQueued = true;
  auto* self = const_cast<TPlainTextLayout*>(this);
  QTimer::singleShot(0, self, [self] {
    // Cleared before the signal, so that a size change found while it is handled queues another
    // one.
    self->SizeSignalQueued = false;
    emit self->documentSizeChanged(self->documentSize());
  });
}

// Does nothing for a block that already has lines, so whoever makes a layout stale must call
// clearLayout on it.
void TPlainTextLayout::EnsureBlockLayout(const QTextBlock& block) const {
  QTextLayout* tl = block.layout();
  if (!tl || tl->lineCount() > 0) return;
  QTextDocument* doc = document();
  const qreal width = TextWidth();
  QTextOption option = doc->defaultTextOption();
  const auto tabs = block.blockFormat().tabPositions();
  if (!tabs.isEmpty()) option.setTabs(tabs);
  option.setWrapMode(width > 0 ? doc->defaultTextOption().wrapMode() : QTextOption::NoWrap);
  tl->setTextOption(option);
  if (UrlDetect) {
    tl->setFormats(UrlFormats(block.text()));
  } else if (!tl->formats().isEmpty()) {
    tl->clearFormats();
  }
  const qreal lh = LineHeight();
  int n = 0;
  qreal widest = 0;
  tl->beginLayout();
  for (;;) {
    QTextLine line = tl->createLine();
    if (!line.isValid()) break;
    // Without wrapping the width is 8388607 pixels, which in practice leaves only line separators
    // to end a line.
    line.setLineWidth(width > 0 ? width : qreal(INT_MAX / 256));
    line.setPosition(QPointF(0, n * lh));
    widest = std::max(widest, line.naturalTextWidth());
    ++n;
  }
  tl->endLayout();
  // A hidden block takes no lines, so the blocks after it move up.
  if (!block.isVisible()) n = 0;
  if (block.lineCount() != n) {
    // The document sums these counts into line numbers: a block going from 1 to 3 lines moves
    // every later block down by two, and the document size changes too.
    const_cast<QTextBlock&>(block).setLineCount(n);
    SizeChangedLater();
  }
  // Unwrapped width only grows as wider blocks are met; a key change in documentChanged starts it
  // again from 0.
  if (width <= 0 && widest > MaxWidth) {
    MaxWidth = widest;
    SizeChangedLater();
  }
}

void TPlainTextLayout::SetUrlDetect(bool on) {
  if (on == UrlDetect) return;
  UrlDetect = on;
  // EnsureBlockLayout skips blocks that have lines, so the old layouts must go for the formats to
  // be set anew.
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) b.clearLayout();
  ExactBlocks = 0;
  emit update();
}

void TPlainTextLayout::EnsureExactBefore(const QTextBlock& target) const {
  // Unwrapped plain text without line separators has one line per block: the document's counts
  // are exact without any layout.
  if (!Wraps() && !LineSeparators) return;
  // An invalid target means the whole document. With ExactBlocks at 40 and a target of block 100,
  // blocks 40 to 99 are made exact.
  const int stop = target.isValid() ? target.blockNumber() : document()->blockCount();
  if (ExactBlocks >= stop) return;
  QTextBlock b = document()->findBlockByNumber(ExactBlocks);
  for (; b.isValid() && b.blockNumber() < stop; b = b.next()) MakeCountExact(b);
  ExactBlocks = std::max(ExactBlocks, stop);
}

// Answers true only when one line is certain; false merely means that a real layout has to decide.
bool TPlainTextLayout::FitsOnOneLine(const QTextBlock& block) const {
  const qreal width = TextWidth();
  if (LineSeparators && block.text().contains(QChar::LineSeparator)) return false;
  if (width <= 0) return true;
  if (!block.blockFormat().tabPositions().isEmpty()) return false;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const auto props = it.fragment().charFormat().properties();
    // The advances below are those of the default font, so a fragment with any font property of
    // its own cannot be judged by them.
    for (auto p = props.cbegin(); p != props.cend(); ++p)
      if (p.key() >= QTextFormat::FirstFontProperty && p.key() <= QTextFormat::LastFontProperty) return false;
  }
  if (Advances.empty()) {
    const QFontMetricsF fm(document()->defaultFont());
    Advances.resize(256);
    for (int c = 0; c < 256; ++c) Advances[c] = fm.horizontalAdvance(QChar(c));
    const QTextOption option = document()->defaultTextOption();
    // The widest step a tab can take: with a default distance of 80 and stops at 40 and 200, the
    // gap of 160 wins.
    TabBound = option.tabStopDistance();
    qreal last = 0;
    for (const QTextOption::Tab& t : option.tabs()) {
      TabBound = std::max(TabBound, t.position - last);
      last = t.position;
    }
  }
  // A generous bound on the width: every character at its own advance, every tab a full step.
  const qreal limit = (width - 1) / 1.02;
  // A width of 409 gives a limit of 400; a paragraph summing to 401 is laid out even though it
  // might fit.
  qreal sum = 0;
  const QString text = block.text();
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == u'\t') sum += TabBound;
    else if (u < 256) sum += Advances[u];
    else return false;
    if (sum > limit) return false;
  }
  return true;
}

void TPlainTextLayout::MakeCountExact(const QTextBlock& block) const {
  // Counting wrapped lines does not need a layout for a paragraph that surely fits on one line;
  // it keeps the count of one that every paragraph starts with.
  if (block.layout()->lineCount() > 0) return;
  // The shortcut leaves the stored count alone, so it holds only for a visible block whose count
  // is already one.
  if (block.isVisible() && block.lineCount() == 1 && FitsOnOneLine(block)) return;
  EnsureBlockLayout(block);
}

void TPlainTextLayout::EnsureExactThroughLine(int line) const {
  if (!Wraps() && !LineSeparators) return;
  QTextBlock b = document()->findBlockByNumber(ExactBlocks);
  for (; b.isValid(); b = b.next()) {
    MakeCountExact(b);
    ExactBlocks = b.blockNumber() + 1;
    if (b.firstLineNumber() + b.lineCount() > line) break;
  }
}

QSizeF TPlainTextLayout::documentSize() const {
  QTextDocument* doc = document();
  const qreal margin = doc->documentMargin();
  const qreal width = TextWidth();
  const qreal w = width > 0 ? width : MaxWidth + 1;
  // Under wrapping the height is an estimate, as blocks not yet counted stand for one line each.
  // 100 lines of 16 with a margin of 4 make 1608.
  return QSizeF(w + margin + LeftInset(), doc->lineCount() * LineHeight() + 2 * margin);
}

QRectF TPlainTextLayout::frameBoundingRect(QTextFrame*) const {
  return QRectF(QPointF(0, 0), documentSize());
}

// Only this block is laid out here. Under wrapping its top is exact only if the blocks before it
// were counted first, as EnsureExactBefore does.
QRectF TPlainTextLayout::blockBoundingRect(const QTextBlock& block) const {
  if (!block.isValid()) return QRectF();
  EnsureBlockLayout(block);
  const qreal margin = document()->documentMargin();
  const qreal lh = LineHeight();
  const qreal top = margin + block.firstLineNumber() * lh;
  const qreal width = TextWidth();
  return QRectF(LeftInset(), top, width > 0 ? width : MaxWidth + 1, block.lineCount() * lh);
}

int TPlainTextLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const {
  QTextDocument* doc = document();
  const qreal margin = doc->documentMargin();
  const qreal lh = LineHeight();
  const int lines = doc->lineCount();
  if (lines <= 0) return accuracy == Qt::ExactHit ? -1 : 0;
  int lineNo = int(std::floor((point.y() - margin) / lh));
  if (accuracy == Qt::ExactHit && (lineNo < 0 || lineNo >= lines)) return -1;
  if (lineNo < 0) return 0;
  if (lineNo >= lines) return doc->characterCount() - 1;
  QTextBlock block = doc->findBlockByLineNumber(lineNo);
  if (!block.isValid()) block = doc->lastBlock();
  EnsureBlockLayout(block);
  // Laying the block out may have changed its line count; look again.
  block = doc->findBlockByLineNumber(std::min(lineNo, doc->lineCount() - 1));
  if (!block.isValid()) block = doc->lastBlock();
  EnsureBlockLayout(block);
  QTextLayout* tl = block.layout();
  // Line within the block, kept inside its layout in case the point's line falls outside the block
  // after the second lookup.
  const int inBlock = std::clamp(lineNo - block.firstLineNumber(), 0, std::max(0, tl->lineCount() - 1));
  if (tl->lineCount() == 0) return block.position();
  QTextLine line = tl->lineAt(inBlock);
  const qreal x = point.x() - LeftInset();
  if (accuracy == Qt::ExactHit && (x < 0 || x > line.naturalTextWidth())) return -1;
  return block.position() + line.xToCursor(x);
}

void TPlainTextLayout::draw(QPainter* painter, const PaintContext& context) {
  QTextDocument* doc = document();
  const qreal margin = doc->documentMargin();
  const qreal lh = LineHeight();
  QRectF clip = context.clip;
  if (!clip.isValid()) clip = QRectF(QPointF(0, 0), documentSize());
  const int first = std::max(0, int(std::floor((clip.top() - margin) / lh)));
  QTextBlock block = doc->findBlockByLineNumber(std::min(first, std::max(0, doc->lineCount() - 1)));
  if (!block.isValid()) block = doc->begin();
  const int cursorWidth = property("cursorWidth").isValid() ? property("cursorWidth").toInt() : 1;
  painter->setPen(context.palette.color(QPalette::Text));
  for (; block.isValid(); block = block.next()) {
    if (!block.isVisible()) continue;
    EnsureBlockLayout(block);
    // Read after this block and those above it were laid out, since each of them may have moved
    // it.
    const qreal top = margin + block.firstLineNumber() * lh;
    if (top > clip.bottom()) break;
    if (top + block.lineCount() * lh < clip.top()) continue;
    const int bpos = block.position();
    const int blen = block.length();
    QList<QTextLayout::FormatRange> selections;
    for (const auto& sel : context.selections) {
      const int a = sel.cursor.selectionStart() - bpos;
      const int b = sel.cursor.selectionEnd() - bpos;
      // Positions are relative to the block, whose length includes its break. A selection of 5 to
      // 30 over a block at 20 with length 8 gives a = -15 and b = 10, cut to start 0, length 8.
      if (a < blen && b > 0 && a < b) {
        QTextLayout::FormatRange r;
        r.start = std::max(a, 0);
        r.length = std::min(b, blen) - r.start;
        r.format = sel.format;
        selections.append(r);
      }
    }
    QTextLayout* tl = block.layout();
    const QPointF origin(LeftInset(), top);
    tl->draw(painter, origin, selections, clip);
    const int cp = context.cursorPosition;
    // The position after the break belongs to the next block, so the cursor is drawn in one block
    // only.
    if (cp >= bpos && cp < bpos + blen) tl->drawCursor(painter, origin, cp - bpos, cursorWidth);
  }
}

void TPlainTextLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
  QTextDocument* doc = document();
  const qreal width = TextWidth();
  const QFont font = doc->defaultFont();
  const qreal tab = doc->defaultTextOption().tabStopDistance();
  const int wrapMode = int(doc->defaultTextOption().wrapMode());
  const bool keyChanged = width != KeyWidth || font != KeyFont || tab != KeyTab || wrapMode != KeyWrapMode ||
                          LeftInset() != KeyInset;
  if (!ContentDirty && !keyChanged) return;  // a relayout request that changes nothing
  ContentDirty = false;
  QTextBlock block, last;
  if (keyChanged) {
    KeyWidth = width;
    KeyFont = font;
    KeyTab = tab;
    KeyWrapMode = wrapMode;
    KeyInset = LeftInset();
    // These were derived from the old font or width and must go before documentSize() below reads
    // them.
    LineH = 0;
    MaxWidth = 0;
    Advances.clear();
    block = doc->begin();
    last = doc->lastBlock();
  } else {
    block = doc->findBlock(from);
    last = doc->findBlock(std::max(from, from + charsAdded));
    if (!last.isValid()) last = doc->lastBlock();
  }
  if (!block.isValid()) block = doc->begin();
  // Counts before the first changed block stay valid: a change in block 30 pulls a mark of 100
  // back to 30. Later blocks that still have layouts pass quickly when counted again.
  ExactBlocks = std::min(ExactBlocks, block.blockNumber());
  for (; block.isValid(); block = block.next()) {
    block.clearLayout();
    // Back to the assumed single line, which is the count MakeCountExact relies on for its
    // shortcut.
    block.setLineCount(block.isVisible() ? 1 : 0);
    if (block == last) break;
  }
  emit documentSizeChanged(documentSize());
  emit update();
}
