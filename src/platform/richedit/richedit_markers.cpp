// SPDX-License-Identifier: GPL-3.0-or-later
// The bullets of bulleted paragraphs, drawn where the document puts them: at the hanging indent
// left of the text, so that the tab after the bullet shows as the room up to the text (Qt would
// draw the bullet against the text).
#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

#include <algorithm>

#include "platform/richedit/textformats.h"

namespace {

// The hanging indent of a bulleted paragraph when the document gives none.
constexpr int DefaultHangingTwips = 360;

bool IsBulletStyle(int style) {
  return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
         style == QTextListFormat::ListSquare;
}

}  // namespace

bool DrawsOwnBullet(const QTextBlock& block) {
  const QTextList* list = block.textList();
  return list && IsBulletStyle(list->format().style()) && block.blockFormat().hasProperty(QTextFormat::ListStyle) &&
         block.blockFormat().intProperty(QTextFormat::ListStyle) == QTextListFormat::ListStyleUndefined;
}

// A bulleted paragraph keeps its first line's text at the left indent, where its other lines
// start: the hanging indent of the paragraph (the first line's negative indent) is the bullet's
// room left of it. Taking the bullet off gives the first line its hanging indent back.
void SetOwnBullet(QTextBlockFormat& format, bool bullet, int hangingTwips) {
  const bool own = format.hasProperty(RichListHanging);
  if (!bullet) {
    if (own)
      format.setTextIndent(TwipsToLayout(LayoutToTwips(format.textIndent()) - format.intProperty(RichListHanging)));
    format.clearProperty(QTextFormat::ListStyle);
    format.clearProperty(RichListHanging);
    return;
  }
  format.setProperty(QTextFormat::ListStyle, int(QTextListFormat::ListStyleUndefined));
  if (own) return;
  const int first = LayoutToTwips(format.textIndent());
  const int hanging = hangingTwips > 0 ? hangingTwips : first < 0 ? -first : DefaultHangingTwips;
  format.setProperty(RichListHanging, hanging);
  format.setTextIndent(TwipsToLayout(first + hanging));
}

void PaintListMarkers(QPainter& painter, const QTextDocument& document, const QRectF& clip, const QBrush& text) {
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  if (!layout) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  // From the paragraph at the clip's top to the first one below it: a repaint looks at the
  // paragraphs it shows only, and lays out none beyond them (a long document is laid out lazily).
  QTextBlock block = document.findBlock(std::max(0, layout->hitTest(clip.topLeft(), Qt::FuzzyHit)));
  if (!block.isValid()) block = document.begin();
  for (; block.isValid(); block = block.next()) {
    const QRectF bounds = layout->blockBoundingRect(block);
    if (bounds.top() > clip.bottom()) break;
    if (!block.textList() || !DrawsOwnBullet(block)) continue;
    if (bounds.bottom() < clip.top()) continue;
    const QTextLayout* textLayout = block.layout();
    if (!textLayout || textLayout->lineCount() == 0) continue;
    const QTextLine first = textLayout->lineAt(0);
    // The bullet takes the format of the text it stands before (the paragraph mark's format may
    // be another one), so that bullets of like paragraphs are alike.
    const QTextBlock::iterator start = block.begin();
    const QTextCharFormat mark = !start.atEnd() ? start.fragment().charFormat() : block.charFormat();
    const QFontMetricsF metrics(mark.font());
    const qreal size = metrics.lineSpacing() / 3;
    const qreal textLeft = textLayout->position().x() + first.naturalTextRect().left();
    qreal left = textLeft - TwipsToLayout(block.blockFormat().intProperty(RichListHanging));
    // No room at the hanging indent (the paragraph starts near the margin): against the text,
    // a blank's width before it.
    if (left < 0) left = std::max<qreal>(0, textLeft - metrics.horizontalAdvance(QLatin1Char(' ')) - size);
    // Centred on the middle of the small letters, which stand on the line's baseline.
    const qreal baseline = textLayout->position().y() + first.y() + first.ascent();
    const qreal top = baseline - metrics.xHeight() / 2 - size / 2;
    // A paragraph that began above the clip (on an earlier page) has its bullet there.
    if (top + size < clip.top()) continue;
    const QRectF r(left, top, size, size);
    const QBrush brush = mark.hasProperty(QTextFormat::ForegroundBrush) && mark.foreground().style() != Qt::NoBrush
                             ? mark.foreground()
                             : text;
    painter.setPen(QPen(brush, 1));
    switch (block.textList()->format().style()) {
      case QTextListFormat::ListCircle:
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(r);
        break;
      case QTextListFormat::ListSquare: painter.fillRect(r, brush); break;
      default:
        painter.setBrush(brush);
        painter.drawEllipse(r);
        break;
    }
  }
  painter.restore();
}
