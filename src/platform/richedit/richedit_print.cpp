// SPDX-License-Identifier: GPL-3.0-or-later
// Range formatting of the rich edit control: lays a copy of the text out at the width of a
// rectangle (at the one layout resolution) and measures or draws whole lines of it, so that a
// printer page breaks lines exactly where the screen does when it wraps to the printer width.
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <cmath>
#include <memory>

#include "platform/richedit/bufferprint.h"
#include "platform/richedit/richedit_internal.h"
#include "platform/richedit/richeditcontrol.h"
#include "platform/richedit/textbuffer.h"
#include "platform/richedit/textformats.h"
#include "platform/trace.h"

namespace {

// What a range record asks of a plain text's buffer: the range [Start, Stop) and the page it is
// laid out on, in the text's default font and tab stops at the one layout resolution. Done is
// the answer (the first character not laid out) when there is nothing to lay out, else -1.
struct TBufferRange {
  TBufferPageLayout Page;
  int64_t Start = 0, Stop = 0;
  int Done = -1;
};

TBufferRange BufferRangeOf(const FORMATRANGE& fr, const TTextBuffer& buffer, const QTextDocument& doc) {
  TBufferRange r;
  const int64_t len = buffer.Length();
  r.Start = std::clamp<int64_t>(fr.chrg.cpMin, 0, len);
  r.Stop = fr.chrg.cpMax < 0 ? len : std::clamp<int64_t>(fr.chrg.cpMax, 0, len);
  if (r.Start >= len) {
    r.Done = ClampToInt(len);
    return r;
  }
  r.Page.Font = doc.defaultFont();
  r.Page.TabStop = doc.defaultTextOption().tabStopDistance();
  r.Page.Width = std::round(TwipsToLayout(fr.rc.width()));
  r.Page.Height = TwipsToLayout(fr.rc.height());
  if (r.Page.Width <= 0 || r.Page.Height <= 0) r.Done = ClampToInt(r.Start);
  return r;
}

}  // namespace

int TRichEditControl::BufferFormatRange(const FORMATRANGE& fr, bool render) {
  // The buffer's lines are laid out page by page: no copy of a text of any size.
  FinishPlainLoad();
  const TBufferRange r = BufferRangeOf(fr, *TextBuf, *Doc);
  if (r.Done >= 0) return r.Done;
  QPainter* p = render ? fr.hdc : nullptr;
  if (p) {
    const qreal dpiX = p->device() ? p->device()->logicalDpiX() : LayoutDpi();
    const qreal dpiY = p->device() ? p->device()->logicalDpiY() : LayoutDpi();
    p->save();
    p->translate(fr.rc.left() * dpiX / 1440.0, fr.rc.top() * dpiY / 1440.0);
    p->scale(dpiX / LayoutDpi(), dpiY / LayoutDpi());
    p->setPen(Qt::black);
  }
  const int64_t next = FormatBufferRange(*TextBuf, r.Page, r.Start, r.Stop, p);
  if (p) p->restore();
  return ClampToInt(next);
}

int TRichEditControl::FormatRange(const FORMATRANGE& fr, TBufferRowSink& sink) {
  if (!TextBuf) return -1;
  FinishPlainLoad();
  const TBufferRange r = BufferRangeOf(fr, *TextBuf, *Doc);
  if (r.Done >= 0) return r.Done;
  return ClampToInt(FormatBufferRange(*TextBuf, r.Page, r.Start, r.Stop, sink));
}

const TTextBuffer* TRichEditControl::PlainTextBuffer() {
  if (!TextBuf) return nullptr;
  FinishPlainLoad();
  return TextBuf.get();
}

QFont TRichEditControl::PlainTextFont() const { return Doc->defaultFont(); }

int TRichEditControl::FormatRange(const FORMATRANGE* fr, bool render) {
  TraceClass trace(tlOperation, "TRichEditControl::FormatRange");
  if (!fr) {
    PrintDoc.reset();
    PrintVersion = 0;
    PrintWidth = -1;
    return 0;
  }
  if (TextBuf) return BufferFormatRange(*fr, render);
  if (LineView) return 0;  // the lines of a source are printed by their owner
  const int len = TextLength();
  const int start = std::clamp(fr->chrg.cpMin, 0, len);
  const int stop = fr->chrg.cpMax < 0 ? len : std::clamp(fr->chrg.cpMax, 0, len);
  if (start >= len) return len;
  // Whole layout pixels, as wrapping to the printer width on screen has them.
  const qreal width = std::round(TwipsToLayout(fr->rc.width()));
  const qreal height = TwipsToLayout(fr->rc.height());
  if (width <= 0 || height <= 0) return start;
  if (PrintDoc && PrintVersion == Core->ContentVersion() && PrintWidth != width &&
      PrintDoc->defaultFont() == Doc->defaultFont() &&
      PrintDoc->defaultTextOption().tabs() == Doc->defaultTextOption().tabs()) {
    PrintDoc->setTextWidth(width);  // the same text at another width
    PrintWidth = width;
  }
  if (!PrintDoc || PrintVersion != Core->ContentVersion() || PrintWidth != width ||
      PrintDoc->defaultFont() != Doc->defaultFont() ||
      PrintDoc->defaultTextOption().tabs() != Doc->defaultTextOption().tabs()) {
    PrintDoc.reset(Doc->clone());
    PrintDoc->setDocumentMargin(0);
    QTextFrameFormat root = PrintDoc->rootFrame()->frameFormat();
    root.setLeftMargin(0);
    PrintDoc->rootFrame()->setFrameFormat(root);
    PrintDoc->setDefaultFont(Doc->defaultFont());
    // The page always wraps, whatever the screen does.
    QTextOption option = Doc->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    PrintDoc->setDefaultTextOption(option);
    PrintDoc->setTextWidth(width);
    PrintVersion = Core->ContentVersion();
    PrintWidth = width;
  }
  QAbstractTextDocumentLayout* layout = PrintDoc->documentLayout();
  // The top of the line holding the first character.
  QTextBlock block = PrintDoc->findBlock(start);
  QRectF br = layout->blockBoundingRect(block);
  QTextLine line = block.layout()->lineForTextPosition(start - block.position());
  if (!line.isValid()) line = block.layout()->lineAt(0);
  const qreal top = br.top() + line.y();
  // Walk whole lines until one does not fit.
  int next = len;
  qreal bottom = top;
  bool firstLine = true;
  for (QTextBlock b = block; b.isValid(); b = b.next()) {
    const QRectF r = layout->blockBoundingRect(b);
    QTextLayout* tl = b.layout();
    if (!firstLine && b != block && (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)) {
      next = b.position();
      break;
    }
    bool stopped = false;
    for (int i = 0; i < tl->lineCount(); ++i) {
      const QTextLine l = tl->lineAt(i);
      const int lineStart = b.position() + l.textStart();
      if (b == block && lineStart + l.textLength() <= start && l.lineNumber() < line.lineNumber()) continue;
      if (lineStart >= stop) { next = stop; stopped = true; break; }
      const qreal lineBottom = r.top() + l.y() + l.height();
      if (lineBottom - top > height && !firstLine) { next = lineStart; stopped = true; break; }
      bottom = lineBottom;
      firstLine = false;
    }
    if (stopped) break;
  }
  if (next > len) next = len;
  if (render && fr->hdc) {
    QPainter* p = fr->hdc;
    const qreal dpiX = p->device() ? p->device()->logicalDpiX() : LayoutDpi();
    const qreal dpiY = p->device() ? p->device()->logicalDpiY() : LayoutDpi();
    p->save();
    p->translate(fr->rc.left() * dpiX / 1440.0, fr->rc.top() * dpiY / 1440.0);
    p->scale(dpiX / LayoutDpi(), dpiY / LayoutDpi());
    p->setClipRect(QRectF(0, 0, width, bottom - top + 1), Qt::IntersectClip);
    p->translate(0, -top);
    // Only the lines measured for this page: a line drawn outside them, clipped away or not,
    // would be in the output twice (as text a PDF reader extracts). The document layout draws
    // a paragraph from the line above its clip, so the lines of the paragraph the page starts
    // inside are drawn one by one, and the layout draws from the next paragraph on.
    qreal from = top;
    if (line.lineNumber() > 0) {
      p->setPen(Qt::black);
      QTextLayout* tl = block.layout();
      for (int i = line.lineNumber(); i < tl->lineCount(); ++i) {
        const QTextLine l = tl->lineAt(i);
        if (br.top() + l.y() + l.height() > bottom + 0.25) break;
        l.draw(p, br.topLeft());
      }
      from = br.bottom();
    }
    if (from < bottom - 0.25) {
      QAbstractTextDocumentLayout::PaintContext ctx;
      ctx.clip = QRectF(0, from + 0.25, width, bottom - from - 0.5);
      ctx.palette.setColor(QPalette::Text, Qt::black);
      layout->draw(p, ctx);
    }
    PaintListMarkers(*p, *PrintDoc, QRectF(0, top, width, bottom - top + 1), QBrush(Qt::black));
    p->restore();
  }
  return next;
}
