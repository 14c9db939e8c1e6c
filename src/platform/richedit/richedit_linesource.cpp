// SPDX-License-Identifier: GPL-3.0-or-later
// The rich edit control with a line view (a source's lines or the plain-text buffer): switching
// views, the 64-bit operations, search, copy, dragging and the events that go to the line view
// instead of the text edit base class.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>

#include "platform/dialogs.h"
#include "platform/richedit/edittext.h"
#include "platform/richedit/richedit_internal.h"
#include "platform/richedit/richedit_lineview.h"
#include "platform/richedit/bufferloader.h"
#include "platform/richedit/textbuffer.h"
#include "platform/richedit/richeditcontrol.h"
#include "platform/sysmemory.h"
#include "platform/trace.h"

void TRichEditControl::SetLineSource(std::shared_ptr<TLineSource> source) {
  if (!source && !LineView) return;
  const bool shown = source != nullptr;
  ShowView(shown ? MakeSourceText(std::move(source)) : nullptr);
  if (shown) setReadOnly(true);
}

void TRichEditControl::ShowView(std::unique_ptr<TViewText> text, std::unique_ptr<TTextBuffer> buffer) {
  const int undoLimit = Core->UndoLimit();
  Content.reset();
  BufLoader.reset();
  LineView.reset();
  TextBuf.reset();
  Core->SetText(QString());
  Doc->setModified(false);  // nothing typed: the lines are the source's
  setTextCursor(QTextCursor(Doc));
  // Plain text lives in a buffer at every size: without a source, plain mode shows an empty one.
  if (!text && PlainMode) buffer = std::make_unique<TTextBuffer>();
  if (buffer && !text) text = MakeBufferText(*buffer);
  TextBuf = std::move(buffer);
  // While the view shows its text, the base class must not size the scroll bars for its empty
  // document.
  Doc->documentLayout()->blockSignals(bool(text));
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  if (text) {
    LineView = std::make_unique<TLineView>(*this, std::move(text));
    Content = MakeViewEditText(LineView->Text(), TextBuf.get(), [this] { return Core->TextLimit(); });
    Content->SetUndoLimit(undoLimit);
    Content->SetRecorder(Recorder);
    if (TextBuf) LineView->Text().SetUrlDetect(UrlDetect);
    LineView->AdjustScrollBars();
  } else {
    Content = MakeDocumentEditText(*Core);
    verticalScrollBar()->setRange(0, 0);
    horizontalScrollBar()->setRange(0, 0);
  }
  ApplyWrap();
  viewport()->update();
  OnCursorMoved();
}

TLineSource* TRichEditControl::GetLineSource() const { return LineView ? LineView->Source() : nullptr; }

int TRichEditControl::TextLength() const { return ClampToInt(Content->Length()); }

int64_t TRichEditControl::TextLength64() const { return Content->Length(); }
int64_t TRichEditControl::SelStart64() const { return LineView ? LineView->SelMin() : ExGetSel().cpMin; }
int64_t TRichEditControl::SelEnd64() const { return LineView ? LineView->SelMax() : ExGetSel().cpMax; }

// The view clamps both ends into the text, so there a negative position means 0 and not the end:
// (0, -1) gives an empty selection at 0.
void TRichEditControl::SetSel64(int64_t anchor, int64_t caret) {
  if (!LineView) {
    SetSel(ClampToInt(anchor), ClampToInt(caret));
    return;
  }
  LineView->SetSel(anchor, caret);
  // Scrolls to the caret as the view stored it, since the argument may lie outside the text.
  LineView->EnsureVisible(LineView->Caret());
}

int64_t TRichEditControl::LineFromChar64(int64_t pos) const {
  return LineView ? LineView->RowIndexOf(pos) : ExLineFromChar(ClampToInt(pos));
}

int64_t TRichEditControl::LineIndex64(int64_t line) const {
  if (!LineView) return line > INT_MAX ? -1 : LineIndex(int(line));
  int64_t start = 0, length = 0;
  return LineView->RowRange(line, start, length) ? start : -1;
}

QString TRichEditControl::TextRange64(int64_t from, int64_t to) const {
  if (to < 0) to = Content->Length();
  if (to - from > MaxCopyChars()) return QString();
  return Content->Range(from, to, u"\r");
}

// The limit is the smaller of 268,435,456 characters and a sixteenth of the physical memory: 2 GiB
// gives 134,217,728, and from 4 GiB on the fixed cap holds. A memory size of 0 selects the cap, as
// dividing it would refuse every copy.
int64_t TRichEditControl::MaxCopyChars() {
  // A character costs two bytes in the text and about as much again on its way to the clipboard.
  constexpr int64_t cap = int64_t(256) << 20;
  const uint64_t memory = PhysicalMemoryBytes();
  return memory == 0 ? cap : std::min<int64_t>(cap, int64_t(memory / 16));
}

int64_t TRichEditControl::FindText64(unsigned flags, const QString& text, int64_t from, int64_t to) const {
  CompleteLoad();
  const int64_t len = Content->Length();
  int64_t lo, hi;
  if (flags & FR_DOWN) {
    lo = std::clamp<int64_t>(from, 0, len);
    hi = to < 0 ? len : std::clamp<int64_t>(to, 0, len);
  } else {
    hi = from < 0 ? len : std::clamp<int64_t>(from, 0, len);
    lo = to < 0 ? 0 : std::clamp<int64_t>(to, 0, len);
    if (lo > hi) std::swap(lo, hi);
  }
  const qsizetype length = NormaliseBreaks(text).size();
  if (length == 0 || hi - lo < length) return -1;
  return Content->Find(text, flags, lo, hi, flags & FR_DOWN);
}

int TRichEditControl::FindText(unsigned flags, FINDTEXTEX& find) const {
  TraceClass trace(tlOperation, "TRichEditControl::FindText");
  // Only the part of the text that int positions name is searched: "the end" is INT_MAX there.
  find.chrgText = {-1, -1};
  const bool down = flags & FR_DOWN;
  const int64_t from = find.chrg.cpMin < 0 ? (down ? 0 : INT_MAX) : find.chrg.cpMin;
  const int64_t to = find.chrg.cpMax < 0 ? (down ? INT_MAX : 0) : find.chrg.cpMax;
  const int64_t at = FindText64(flags, find.lpstrText, from, to);
  if (at < 0) return -1;
  const int64_t end = at + NormaliseBreaks(find.lpstrText).size();
  if (end > INT_MAX) return -1;
  find.chrgText = {int(at), int(end)};
  return int(at);
}

int TRichEditControl::FindWordBreak(int code, int pos) const {
  return ClampToInt(Content->WordBreak(code, pos));
}

void TRichEditControl::LineSelectionChanged() {
  OnCursorMoved();
}

void TRichEditControl::LineCopy() const {
  const int64_t from = LineView->SelMin(), to = LineView->SelMax();
  if (from == to) return;
  if (to - from > MaxCopyChars()) {
    Dialogs().MessageBox(tr("The selection is too large to be copied to the clipboard."),
                         QGuiApplication::applicationDisplayName(), MB_OK | MB_ICONWARNING);
    return;
  }
  auto* data = new QMimeData;
  data->setText(LineView->Range(from, to, u"\n"));
  QGuiApplication::clipboard()->setMimeData(data);
  OwnClipboard = data;
}

bool TRichEditControl::LineViewEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress: {
      // The keys that edit (or copy) go where they go for the document; the rest move the caret.
      auto* key = static_cast<QKeyEvent*>(e);
      if (EditKey(key)) return true;
      if (!LineView->Key(key)) {
        // An ignored key can travel on to the parent widget, while the true result still reports
        // it as dealt with here.
        key->ignore();
        return true;
      }
      key->accept();
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
      // Outside the view only the selection bar takes the mouse.
      auto* me = static_cast<QMouseEvent*>(e);
      const QPoint p = viewport()->mapFrom(this, me->position().toPoint());
      if (!SelectionBarHit(p)) return false;
      // The view's mouse methods take viewport points, so the event is rebuilt with the mapped
      // position. A double click in the bar matches no branch below and is swallowed.
      QMouseEvent inner(e->type(), QPointF(p), me->globalPosition(), me->button(), me->buttons(), me->modifiers());
      if (e->type() == QEvent::MouseButtonPress) LineView->MousePress(&inner, true);
      else if (e->type() == QEvent::MouseMove) LineView->MouseMove(&inner);
      else if (e->type() == QEvent::MouseButtonRelease) LineView->MouseRelease(&inner);
      return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      viewport()->update();  // the caret shows only with the focus
      return false;
    default:
      return false;
  }
}

bool TRichEditControl::viewportEvent(QEvent* e) {
  if (!LineView) return QTextEdit::viewportEvent(e);
  switch (e->type()) {
    case QEvent::Paint:
      if (RedrawOn) LineView->Paint(static_cast<QPaintEvent*>(e));
      return true;
    case QEvent::MouseButtonPress: {
      auto* me = static_cast<QMouseEvent*>(e);
      if (me->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
      // A link the window takes is not a click into the text.
      if (UrlDetect && (me->button() == Qt::LeftButton || me->button() == Qt::RightButton) &&
          HandleLinkMouse(me, me->button() == Qt::LeftButton ? WM_LBUTTONDOWN : WM_RBUTTONDOWN))
        return true;
      LineView->MousePress(me, false);
      return true;
    }
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(e);
      if (UrlDetect && !(me->buttons() & Qt::LeftButton)) HandleLinkMouse(me, WM_MOUSEMOVE);
      LineView->MouseMove(me);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* me = static_cast<QMouseEvent*>(e);
      LineView->MouseRelease(me);
      if (UrlDetect && me->button() == Qt::LeftButton) HandleLinkMouse(me, WM_LBUTTONUP);
      return true;
    }
    case QEvent::MouseButtonDblClick: {
      auto* me = static_cast<QMouseEvent*>(e);
      if (UrlDetect && me->button() == Qt::LeftButton && HandleLinkMouse(me, WM_LBUTTONDBLCLK)) return true;
      LineView->MouseDoubleClick(me);
      return true;
    }
    case QEvent::Wheel:
      // No zooming of the read-only view: Ctrl+wheel does nothing.
      if (static_cast<QWheelEvent*>(e)->modifiers() & Qt::ControlModifier) return true;
      return QTextEdit::viewportEvent(e);
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
      // Text dropped on an editable buffer goes in where it is dropped; files and everything
      // else pass to the window below.
      auto* de = static_cast<QDropEvent*>(e);
      const QMimeData* data = de->mimeData();
      if (!LineView->Buffer() || !DropAccepted || isReadOnly() || !data || !data->hasText() || data->hasUrls()) {
        e->ignore();
        return true;
      }
      const int64_t at = LineView->PosAt(de->position().toPoint());
      // Text dragged from this view moves, unless Ctrl copies it; into itself it goes nowhere.
      const bool own = de->source() == this;
      const bool move = own && !(de->modifiers() & Qt::ControlModifier);
      if (own && at > LineView->SelMin() && at < LineView->SelMax()) {
        de->setDropAction(Qt::IgnoreAction);
        de->accept();
        return true;
      }
      if (e->type() == QEvent::Drop) {
        LineView->SetSel(at, at);
        if (Edit(at, at, data->text(), UID_DRAGDROP, WM_DROP) && own)
          DroppedInSelf = {at, Content->LastChange().Added};
      }
      de->setDropAction(move ? Qt::MoveAction : Qt::CopyAction);
      de->accept();
      return true;
    }
    default:
      return QTextEdit::viewportEvent(e);
  }
}

void TRichEditControl::resizeEvent(QResizeEvent* e) {
  if (!LineView) {
    QTextEdit::resizeEvent(e);
    return;
  }
  // Skips QTextEdit's own handler, which would lay out the empty document. Wrapping is applied
  // before the bars are set because their range depends on it.
  QAbstractScrollArea::resizeEvent(e);
  if (LineView->Buffer()) ApplyWrap();
  LineView->AdjustScrollBars();
}

void TRichEditControl::scrollContentsBy(int dx, int dy) {
  if (LineView) {
    // Only a vertical move drops the row offset within the top line; scrolling sideways keeps it.
    if (dy != 0) LineView->Scrolled();
    viewport()->update();
  } else {
    QTextEdit::scrollContentsBy(dx, dy);
  }
}

void TRichEditControl::DragSelection() {
  const int64_t from = LineView->SelMin(), to = LineView->SelMax();
  if (from == to || to - from > MaxCopyChars()) return;
  auto* data = new QMimeData;
  data->setText(LineView->Range(from, to, u"\n"));
  auto* drag = new QDrag(this);
  drag->setMimeData(data);
  const bool movable = Content->Editable() && !isReadOnly();
  DroppedInSelf = {-1, 0};
  // A move is one undo step: the text dropped and the text taken away.
  if (TextBuf) TextBuf->BeginStep();
  const Qt::DropAction action =
      drag->exec(movable ? Qt::CopyAction | Qt::MoveAction : Qt::CopyAction, movable ? Qt::MoveAction : Qt::CopyAction);
  if (action == Qt::MoveAction && movable) {
    int64_t a = from, b = to;
    if (DroppedInSelf.first >= 0 && DroppedInSelf.first <= from) {
      a += DroppedInSelf.second;
      b += DroppedInSelf.second;
    }
    Edit(a, b, QString(), UID_DRAGDROP, WM_DROP);
  }
  if (TextBuf) TextBuf->EndStep();
}
