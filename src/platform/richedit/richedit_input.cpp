// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard, mouse, clipboard and drag-and-drop handling of the rich edit control: every user edit
// goes through the control's edit door so that it is named for undo and checked for protection.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextBoundaryFinder>
#include <QTextFrame>

#include "platform/dialogs.h"
#include "platform/richedit/edittext.h"
#include "platform/richedit/richedit_internal.h"
#include "platform/richedit/bufferloader.h"
#include "platform/richedit/richedit_lineview.h"
#include "platform/richedit/textbuffer.h"
#include "platform/richedit/richeditcontrol.h"
#include "platform/richedit/textformats.h"
#include "platform/richedit/rtf/rtfreader.h"
#include "platform/richedit/rtf/rtfwriter.h"
#include "platform/trace.h"

namespace {
// Decides whether a key press is typing. Shift, keypad and group-switch are masked out first
// because they only choose which character results; Ctrl alone, Alt alone and Meta mark a chord.
// The text must then consist wholly of printable characters or tabs, so the control character that
// Backspace or Escape carries is refused. EditKey asks this only after its shortcuts have had
// their turn.
bool IsTextKey(const QKeyEvent* e) {
  const QString t = e->text();
  if (t.isEmpty()) return false;
  const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier);
  // Ctrl+Alt is AltGr on many keyboards and types characters.
  if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) return false;
  if (mods & Qt::MetaModifier) return false;
  if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier)) return false;  // a menu chord
  for (QChar c : t)
    if (!c.isPrint() && c != QLatin1Char('\t')) return false;
  return true;
}
}  // namespace

// Replaces the selection with text, or inserts at the caret when nothing is selected, as one
// typing edit. Enter, Tab, ordinary characters and, with a line view, input method commits all
// come through here. The load is completed before the selection is read, so the positions refer to
// the whole text.
void TRichEditControl::TypeText(const QString& text) {
  CompleteLoad();
  const int64_t from = SelStart64();
  int64_t to = SelEnd64();
  const bool lineBreak = text == QLatin1String("\n") || text == QString(QChar::LineSeparator);
  if (overwriteMode() && from == to && !lineBreak) {
    // Overwrite replaces the next characters but never the paragraph break; Enter replaces nothing.
    const int64_t line = Content->LineOf(from);
    // Stops at the end of the line's text. With a line starting at 10 and 5 characters long,
    // typing "ab" at 14 gives min(16, 15) = 15: one character is replaced and the break at 15
    // stays. At the end of the line the range is empty and the text is simply inserted.
    to = std::min(from + int64_t(text.size()), Content->LineStart(line) + Content->LineLength(line));
  }
  // A refused edit leaves the view where it is; only a successful one scrolls to the caret.
  if (!Edit(from, to, text, UID_TYPING, WM_CHAR, true, true)) return;
  ScrollCaret();
}

// Gives the end of the character that starts at pos, for the forward Delete key. Only a window of
// 32 UTF-16 units is examined, so a long line costs no more than a short one. At the end of the
// text pos comes back unchanged, which DeleteKey treats as nothing to delete.
int64_t TRichEditControl::NextCharacter(int64_t pos) const {
  // A whole character as the eye sees it: a letter with its marks, a surrogate pair together.
  constexpr int64_t Window = 32;
  const QString around = Content->Range(pos, pos + Window, u"\r");
  if (around.isEmpty()) return pos;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, around);
  const qsizetype next = finder.toNextBoundary();
  // If the finder reports no boundary past the start, one unit is taken, so that Delete still
  // makes progress.
  return pos + (next > 0 ? next : 1);
}

// Deletes the selection if there is one, whatever backward and word say; they only choose the
// range when there is none. Backspace at 0, Delete at the end of the text, and a word search that
// does not move all return without an edit.
void TRichEditControl::DeleteKey(bool backward, bool word) {
  CompleteLoad();
  int64_t from = SelStart64(), to = SelEnd64();
  // Taken before the range is widened below, so that Edit can still be told whether the deletion
  // started from a bare caret.
  const bool single = from == to;
  if (single) {
    if (backward) {
      if (to == 0) return;
      from = word ? Content->WordBreak(WB_MOVEWORDLEFT, to) : to - 1;
      // Backspace removes one character (a surrogate pair together), not a whole cluster.
      if (!word && from > 0) {
        // Looks at the two units before the caret. With a surrogate pair at 4 and 5 and the caret
        // at 6, from is 5, the range 4 to 6 holds both halves, and from moves to 4. Without this
        // step half a pair would stay in the text.
        const QString pair = Content->Range(from - 1, from + 1, u"\r");
        if (pair.size() == 2 && pair.at(0).isHighSurrogate() && pair.at(1).isLowSurrogate()) --from;
      }
    } else {
      if (from >= Content->Length()) return;
      to = word ? Content->WordBreak(WB_MOVEWORDRIGHT, from) : NextCharacter(from);
    }
    if (from == to) return;
  }
  Edit(from, to, QString(), UID_DELETE, WM_KEYDOWN, true, single);
  ScrollCaret();
}

// Serves the control while it shows its document. With a line view, event() gives key presses to
// LineViewEvent, which calls EditKey itself and sends the remaining keys to the view.
void TRichEditControl::keyPressEvent(QKeyEvent* e) {
  TraceClass trace(tlMessage, "TRichEditControl::keyPressEvent");
  if (!EditKey(e)) QTextEdit::keyPressEvent(e);
}

// Handles the keys that edit or copy. True means the key is settled, whether accepted here or
// ignored on purpose so that it travels to the parent; false leaves it to the caller, for caret
// movement and the like. The tests are ordered: shortcuts come before text, and the commands
// allowed in read-only text come before the read-only test.
bool TRichEditControl::EditKey(QKeyEvent* e) {
  if (e->key() == Qt::Key_Insert && (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0) {
    // The mode is switched before ControlKeyDown runs, so anything that call reaches already sees
    // the new mode. The keypad modifier is not tested, so Insert on the keypad toggles as well.
    setOverwriteMode(!overwriteMode());
    ControlKeyDown(e);
    e->accept();
    return true;
  }
  ControlKeyDown(e);
  auto done = [e] { e->accept(); return true; };
  // Returns true although the event is ignored: true keeps the base class or line view from acting
  // on the key, and the ignored state lets it go on to the parent widget.
  auto passOn = [e] { e->ignore(); return true; };
  if (e == QKeySequence::Undo) { Undo(); return done(); }
  if (e == QKeySequence::Redo) { Redo(); return done(); }
  if (e == QKeySequence::Copy) { Copy(); return done(); }
  // Everything below changes the text. Returning false here, rather than swallowing the key, keeps
  // navigation working in read-only text.
  if (isReadOnly()) return false;
  if (e == QKeySequence::Cut) { Cut(); return done(); }
  if (e == QKeySequence::Paste) { Paste(); return done(); }
  if (e == QKeySequence::Delete) { DeleteKey(false, false); return done(); }
  if (e == QKeySequence::DeleteEndOfWord) { DeleteKey(false, true); return done(); }
  if (e == QKeySequence::DeleteStartOfWord) { DeleteKey(true, true); return done(); }
  // The X11 key schemes' line-deleting chords (Ctrl+K, Ctrl+U) would delete past the edit door,
  // protected text included; the control has no such keys, so they go on to the window.
  if (e == QKeySequence::DeleteEndOfLine || e == QKeySequence::DeleteCompleteLine) return passOn();
  // Shift+Backspace counts as plain Backspace. A Backspace with any other modifier does not match
  // here and must be caught by one of the key sequences above to delete anything.
  if (e->key() == Qt::Key_Backspace && !(e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
    DeleteKey(true, false);
    return done();
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // When the control does not want returns, a plain Enter goes on to the window, while
    // Ctrl+Enter still breaks the line.
    if (!WantReturns && !(e->modifiers() & Qt::ControlModifier)) return passOn();
    // Shift+Enter makes a line break within the paragraph, which only rich text can hold; in plain
    // mode it starts a new line exactly as Enter does.
    TypeText((e->modifiers() & Qt::ShiftModifier) && !PlainMode ? QString(QChar::LineSeparator) : QStringLiteral("\n"));
    return done();
  }
  if (e->key() == Qt::Key_Tab && !tabChangesFocus() && !(e->modifiers() & Qt::ControlModifier)) {
    TypeText(QStringLiteral("\t"));
    return done();
  }
  if (IsTextKey(e)) {
    TypeText(e->text());
    return done();
  }
  // An Alt chord that no menu took is no typing either: Alt+Q must not type a "q".
  if ((e->modifiers() & Qt::AltModifier) && !(e->modifiers() & Qt::ControlModifier) && !e->text().isEmpty())
    return passOn();
  // A Meta chord carrying text is no typing; the base class would insert it past the edit door
  // (no protection check, no text limit, no typing step).
  if ((e->modifiers() & Qt::MetaModifier) && !e->text().isEmpty() &&
      (e->text().at(0).isPrint() || e->text().at(0) == QLatin1Char('\t')))
    return passOn();
  return false;
}

// With a line view, committed text goes through TypeText and the composition is only drawn, never
// stored in the text. Without one, the base class does the inserting, so the protection check and
// the undo name have to be put around it here.
void TRichEditControl::inputMethodEvent(QInputMethodEvent* e) {
  TraceClass trace(tlMessage, "TRichEditControl::inputMethodEvent");
  if (LineView) {
    // What the input method commits is typed; what it composes shows at the caret until then.
    if (isReadOnly() || !Content->Editable()) {
      e->ignore();
      return;
    }
    if (!e->commitString().isEmpty()) {
      // The old composition is removed before its result is typed, so the view does not show both
      // at once.
      LineView->SetPreedit(QString(), 0);
      TypeText(e->commitString());
    }
    // The caret sits at the end of the composition unless the input method sends a cursor
    // attribute.
    int cursor = int(e->preeditString().size());
    for (const QInputMethodEvent::Attribute& a : e->attributes())
      if (a.type == QInputMethodEvent::Cursor) cursor = a.start;
    LineView->SetPreedit(e->preeditString(), cursor);
    e->accept();
    return;
  }
  if (!e->commitString().isEmpty()) {
    const CHARRANGE s = ExGetSel();
    // A refused commit drops the whole event but still accepts it, so that it is not offered
    // elsewhere.
    if (!CheckProtected(s.cpMin, s.cpMax, WM_CHAR)) { e->accept(); return; }
  }
  TUndoGroup group(*Core, UID_TYPING);
  QTextEdit::inputMethodEvent(e);
}

QVariant TRichEditControl::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (!LineView) return QTextEdit::inputMethodQuery(query);
  // The input method reads the text around the caret in its line (at most a few thousand
  // characters of it) and places its window at the caret.
  constexpr int64_t Around = 1024;
  const int64_t caret = LineView->Caret(), anchor = LineView->Anchor();
  const int64_t line = LineView->LineOf(caret);
  const int64_t lineStart = LineView->LineStart(line), lineEnd = lineStart + LineView->LineLength(line);
  // All positions below count from this window's start, so caret, anchor and surrounding text must
  // use the same from. With a line from 5000 to 15000 and the caret at 8000, the window is 6976 to
  // 9024 and the caret is reported as 1024; an anchor at 5500 is clamped to 0.
  const int64_t from = std::max(lineStart, caret - Around), to = std::min(lineEnd, caret + Around);
  switch (query) {
    case Qt::ImEnabled: return !isReadOnly() && Content->Editable();
    case Qt::ImCursorRectangle: return LineView->CaretRect();
    case Qt::ImFont: return Doc->defaultFont();
    case Qt::ImCursorPosition: return int(caret - from);
    case Qt::ImAnchorPosition: return int(std::clamp(anchor, from, to) - from);
    case Qt::ImSurroundingText: return Content->Range(from, to, u"\n");
    case Qt::ImCurrentSelection:
      return Content->Range(LineView->SelMin(), std::min(LineView->SelMax(), LineView->SelMin() + Around), u"\n");
    case Qt::ImHints: return QVariant(int(inputMethodHints()));
    default: return QTextEdit::inputMethodQuery(query);
  }
}

// ---- clipboard ---------------------------------------------------------------------------

QMimeData* TRichEditControl::createMimeDataFromSelection() const {
  TraceClass trace(tlMessage, "TRichEditControl::createMimeDataFromSelection");
  const CHARRANGE s = ExGetSel();
  auto* data = new QMimeData;
  QString text = RawRange(s.cpMin, s.cpMax);
  // In the plain flavour paragraph breaks and line breaks within a paragraph both become a
  // newline; the difference survives only in the rich flavours added below.
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  data->setText(text);
  if (!PlainMode) {
    const QByteArray rtf = WriteRtf(*Doc, s.cpMin, s.cpMax);
    // An empty result is not offered: a reader that prefers RTF, as PasteText does, would
    // otherwise choose a flavour with nothing in it.
    if (!rtf.isEmpty()) data->setData(QStringLiteral("text/rtf"), rtf);
    QTextCursor c(Doc);
    c.setPosition(s.cpMin);
    c.setPosition(s.cpMax, QTextCursor::KeepAnchor);
    data->setHtml(c.selection().toHtml());
    const QImage picture = SelectedPicture();
    if (!picture.isNull()) data->setImageData(picture);
  }
  return data;
}

// Plain mode takes only sources that offer text, so a picture or a source with HTML alone is
// refused there. CanPaste and PasteSpecial use the same answer.
bool TRichEditControl::canInsertFromMimeData(const QMimeData* source) const {
  TraceClass trace(tlMessage, "TRichEditControl::canInsertFromMimeData");
  if (!source) return false;
  if (PlainMode) return source->hasText();
  return source->hasText() || source->hasHtml() || source->hasFormat(QStringLiteral("text/rtf")) || source->hasImage();
}

// Replaces the selection with the best flavour of source: RTF first, then HTML or a picture if
// there is no plain text beside it, then text. A source offering HTML and text but no RTF
// therefore goes in as plain text. The kind names the undo step and picks the message, drop or
// paste, under which protection is asked about.
void TRichEditControl::PasteText(const QMimeData* source, int kind) {
  const CHARRANGE s = ExGetSel();
  if (!source) return;
  if (!PlainMode && source->hasFormat(QStringLiteral("text/rtf"))) {
    if (!CheckProtected(s.cpMin, s.cpMax, kind == UID_DRAGDROP ? WM_DROP : WM_PASTE)) return;
    QTextCursor c = textCursor();
    bool ok = false;
    {
      // Removing the selection belongs to the same group as the reading, so cancelling brings the
      // selected text back too. The inner scope ends the group before the code goes on, so a
      // fallback to another flavour begins a step of its own over the range saved in s.
      TUndoGroup group(*Core, kind);
      if (c.hasSelection()) c.removeSelectedText();
      QString error;
      ok = ReadRtf(source->data(QStringLiteral("text/rtf")), c, &error);
      if (!ok) group.Cancel();  // nothing of a failed reading stays
    }
    if (ok) {
      setTextCursor(c);
      return;
    }
  }
  if (!PlainMode && source->hasHtml() && !source->hasText()) {
    if (!CheckProtected(s.cpMin, s.cpMax, kind == UID_DRAGDROP ? WM_DROP : WM_PASTE)) return;
    QTextCursor c = textCursor();
    {
      TUndoGroup group(*Core, kind);
      // Inserting a fragment replaces the cursor's selection, so no separate removal is needed
      // here.
      c.insertFragment(QTextDocumentFragment::fromHtml(source->html(), Doc));
    }
    setTextCursor(c);
    return;
  }
  if (!PlainMode && source->hasImage() && !source->hasText()) {
    InsertPicture(qvariant_cast<QImage>(source->imageData()), kind);
    return;
  }
  if (source->hasText())
    Edit(s.cpMin, s.cpMax, source->text(), kind, kind == UID_DRAGDROP ? WM_DROP : WM_PASTE);
}

// The base class calls this for drops as well as pastes and does not say which; the InDrop flag,
// raised by dropEvent, tells them apart.
void TRichEditControl::insertFromMimeData(const QMimeData* source) {
  TraceClass trace(tlMessage, "TRichEditControl::insertFromMimeData");
  PasteText(source, InDrop ? UID_DRAGDROP : UID_PASTE);
}

// Copies the selection and then deletes it as a step named for cutting. For the document,
// protection is asked about before the copy, so a refused cut leaves the clipboard as it was.
void TRichEditControl::Cut() {
  TraceClass trace(tlOperation, "TRichEditControl::Cut");
  const CHARRANGE s = ExGetSel();
  if (s.cpMin == s.cpMax || isReadOnly()) return;
  if (!LineView && !CheckProtected(s.cpMin, s.cpMax, WM_CUT)) return;
  Copy();
  const uint32_t mask = EventMask;
  // With the bit still set, Edit would put the same question a second time for one cut.
  EventMask &= ~ENM_PROTECTED;  // already answered
  Edit(s.cpMin, s.cpMax, QString(), UID_CUT, WM_CUT);
  EventMask = mask;
}

void TRichEditControl::Copy() const {
  TraceClass trace(tlOperation, "TRichEditControl::Copy");
  if (LineView) {
    LineCopy();
    return;
  }
  const CHARRANGE s = ExGetSel();
  // An empty selection leaves the clipboard's present contents alone.
  if (s.cpMin == s.cpMax) return;
  QMimeData* data = createMimeDataFromSelection();
  QGuiApplication::clipboard()->setMimeData(data);
  // The clipboard owns the data from setMimeData on; this pointer only remembers which object came
  // from this control and must not be deleted here.
  OwnClipboard = data;
}

void TRichEditControl::Paste() {
  TraceClass trace(tlOperation, "TRichEditControl::Paste");
  if (isReadOnly()) return;
  PasteText(QGuiApplication::clipboard()->mimeData(), UID_PASTE);
  ScrollCaret();
}

// Deletes the selection without touching the clipboard. The context menu's Delete uses it.
void TRichEditControl::ClearSel() {
  TraceClass trace(tlOperation, "TRichEditControl::ClearSel");
  const CHARRANGE s = ExGetSel();
  if (s.cpMin != s.cpMax && !isReadOnly()) Edit(s.cpMin, s.cpMax, QString(), UID_DELETE, WM_CLEAR);
}

// Format 0 asks whether anything on the clipboard can go in. The RTF, HTML and picture formats
// answer false in plain mode even when the clipboard holds them, and an unlisted format is always
// false.
bool TRichEditControl::CanPaste(unsigned format) const {
  TraceClass trace(tlRead, "TRichEditControl::CanPaste", "format = %u", format);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return false;
  switch (format) {
    case 0: return canInsertFromMimeData(data);
    case CF_TEXT:
    case CF_UNICODETEXT: return data->hasText();
    case CF_RTF: return !PlainMode && data->hasFormat(QStringLiteral("text/rtf"));
    case CF_HTML: return !PlainMode && data->hasHtml();
    case CF_BITMAP:
    case CF_DIB: return !PlainMode && data->hasImage();
    default: return false;
  }
}

bool TRichEditControl::PasteSpecial(unsigned format) {
  TraceClass trace(tlOperation, "TRichEditControl::PasteSpecial", "format = %u", format);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || isReadOnly()) return false;
  // Asking for text takes the text flavour even if RTF lies beside it, which PasteText would
  // prefer. In plain mode every format ends up here, so a request for a picture pastes the text,
  // or fails if there is none.
  if (format == CF_TEXT || format == CF_UNICODETEXT || PlainMode) {
    if (!data->hasText()) return false;
    const CHARRANGE s = ExGetSel();
    return Edit(s.cpMin, s.cpMax, data->text(), UID_PASTE, WM_PASTE);
  }
  // Only the presence of RTF is tested here; the insertion happens in the PasteText call at the
  // end, which tries RTF first.
  if (format == CF_RTF && !data->hasFormat(QStringLiteral("text/rtf"))) return false;
  // HTML asked for by name goes in even when the clipboard also has text, a case in which
  // PasteText would choose the text.
  if (format == CF_HTML) {
    const CHARRANGE s = ExGetSel();
    if (!data->hasHtml() || !CheckProtected(s.cpMin, s.cpMax, WM_PASTE)) return false;
    QTextCursor c = textCursor();
    {
      TUndoGroup group(*Core, UID_PASTE);
      c.insertFragment(QTextDocumentFragment::fromHtml(data->html(), Doc));
    }
    setTextCursor(c);
    return true;
  }
  if (format == CF_BITMAP || format == CF_DIB)
    return data->hasImage() && InsertPicture(qvariant_cast<QImage>(data->imageData()), UID_PASTE);
  if (!canInsertFromMimeData(data)) return false;
  PasteText(data, UID_PASTE);
  return true;
}

// ---- mouse ---------------------------------------------------------------------------------

bool TRichEditControl::SelectionBarHit(const QPoint& p) const {
  // The point is in viewport coordinates. The bar lies directly left of the viewport, hence the
  // negative x.
  return (Options & ECO_SELECTIONBAR) && p.x() < 0 && p.y() >= 0 && p.y() < viewport()->height();
}

bool TRichEditControl::event(QEvent* e) {
  TraceClass trace(tlMessage, "TRichEditControl::event");
  // The line view gets the event first; what it does not take still passes through the selection
  // bar code below.
  if (LineView && LineViewEvent(e)) return true;
  // The selection bar lies outside the view: its mouse events reach this widget, and its
  // background is painted here.
  if (Options & ECO_SELECTIONBAR) {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseMove:
      case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        const QPointF p = viewport()->mapFrom(this, me->position().toPoint());
        // A press must hit the bar, but once lines are being selected, moves and the release count
        // wherever the pointer is. Otherwise a drag that strays off the bar would stop following,
        // and SelectingLines could stay set.
        if (!SelectionBarHit(p.toPoint()) && !(SelectingLines && e->type() != QEvent::MouseButtonPress)) break;
        // The handlers expect viewport coordinates, so they get a copy of the event with the
        // mapped position; its negative x is what lets SelectionBarHit recognise the bar again.
        QMouseEvent inner(e->type(), p, me->globalPosition(), me->button(), me->buttons(), me->modifiers());
        if (e->type() == QEvent::MouseButtonPress) mousePressEvent(&inner);
        else if (e->type() == QEvent::MouseMove) mouseMoveEvent(&inner);
        else mouseReleaseEvent(&inner);
        if (e->type() == QEvent::MouseMove && !SelectingLines) setCursor(Qt::ArrowCursor);
        return true;
      }
      case QEvent::Paint: {
        // The base class paints first and the strip is filled over it, in the text background
        // colour, so that the bar looks like part of the page.
        const bool handled = QTextEdit::event(e);
        QPainter p(this);
        const QRect vr = viewport()->geometry();
        p.fillRect(QRect(vr.left() - SelectionBarWidth, vr.top(), SelectionBarWidth, vr.height()), palette().base());
        return handled;
      }
      default: break;
    }
  }
  return QTextEdit::event(e);
}

// Gives the link covering the character at pos as start and end, the end exclusive, or {-1, -1} if
// there is none. Formatted links take precedence over URLs detected in the text.
CHARRANGE TRichEditControl::LinkAt(int pos) const {
  TraceClass trace(tlRead, "TRichEditControl::LinkAt", "pos = %i", pos);
  if (pos < 0 || pos >= TextLength()) return {-1, -1};
  if (LineView) {
    // Plain text in the buffer has links only where URLs are shown: found in the text around pos.
    if (!UrlDetect || !Content->Editable()) return {-1, -1};
    constexpr int64_t Around = 4096;  // no URL is longer
    const int64_t line = Content->LineOf(pos);
    // Bounds the scan in very long lines: for pos 10000 in a line from 0 to 50000 only 5904 to
    // 14096 is searched. The offsets found count from this point, so from is added back to them.
    const int64_t from = std::max(Content->LineStart(line), int64_t(pos) - Around);
    const int64_t to = std::min(Content->LineStart(line) + Content->LineLength(line), int64_t(pos) + Around);
    for (const auto& [start, length] : FindUrls(Content->Range(from, to, u"\n")))
      if (pos >= from + start && pos < from + start + length)
        return {ClampToInt(from + start), ClampToInt(from + start + length)};
    return {-1, -1};
  }
  const QTextBlock block = Doc->findBlock(pos);
  if (!block.isValid()) return {-1, -1};
  // Text formatted as a link.
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment f = it.fragment();
    if (pos < f.position() || pos >= f.position() + f.length()) continue;
    // Text that is not a formatted link may still be a detected URL, so this leaves the loop
    // instead of returning.
    if (!f.charFormat().isAnchor()) break;
    const QString href = f.charFormat().anchorHref();
    int start = f.position(), end = f.position() + f.length();
    // Neighbouring fragments of the same link belong to it.
    for (auto jt = block.begin(); !jt.atEnd(); ++jt) {
      const QTextFragment g = jt.fragment();
      if (!g.charFormat().isAnchor() || g.charFormat().anchorHref() != href) continue;
      if (g.position() + g.length() == start) start = g.position();
    }
    // Fragments come in text order, so one pass follows the chain to the right: with end at 12,
    // neighbours 12 to 15 and 15 to 20 move it to 15 and then 20.
    for (auto jt = block.begin(); !jt.atEnd(); ++jt) {
      const QTextFragment g = jt.fragment();
      if (g.charFormat().isAnchor() && g.charFormat().anchorHref() == href && g.position() == end)
        end += g.length();
    }
    return {start, end};
  }
  if (UrlDetect) {
    // FindUrls counts from the start of the paragraph. In a block at 100, pos 112 gives 12; a URL
    // at 8 with length 20 covers it and is returned as 108 to 128.
    const int rel = pos - block.position();
    for (const auto& [start, length] : FindUrls(block.text()))
      if (rel >= start && rel < start + length) return {block.position() + start, block.position() + start + length};
  }
  return {-1, -1};
}

// Sets the pointer shape for what lies under the mouse and, over a link, notifies the window. True
// means that the window took the event, and the press, release and double-click handlers then skip
// their own action. The shape changes even when the window has not asked for link events.
bool TRichEditControl::HandleLinkMouse(QMouseEvent* e, unsigned msg) {
  // The character under the pointer: the one after the caret position, or before when nearer.
  int pos = 0;
  if (LineView) {
    const QPoint at = e->position().toPoint();
    pos = ClampToInt(LineView->PosAt(at));
    // The hit test gives the nearest gap between characters. If that is gap 8 and the pointer is
    // left of it, the character under the pointer is number 7.
    if (at.x() < LineView->PointOf(pos).x() && pos > 0) --pos;
  } else {
    const QTextCursor hit = cursorForPosition(e->position().toPoint());
    pos = hit.position();
    QRect r = cursorRect(hit);
    if (e->position().x() < r.left() && pos > 0) --pos;
  }
  const CHARRANGE link = LinkAt(pos);
  if (link.cpMin < 0) {
    viewport()->setCursor(Qt::IBeamCursor);
    return false;
  }
  viewport()->setCursor(Qt::PointingHandCursor);
  if (!(EventMask & ENM_LINK)) return false;
  ENLINK info;
  info.msg = msg;
  info.chrg = link;
  return LinkNotify(info) != 0;
}

void TRichEditControl::mousePressEvent(QMouseEvent* e) {
  TraceClass trace(tlMessage, "TRichEditControl::mousePressEvent");
  // The picture's resize handle is asked first in press, move and release alike, so a resize in
  // progress never turns into a selection.
  if (PictureResizeMouse(e)) return;
  if (e->button() == Qt::LeftButton && SelectionBarHit(e->position().toPoint())) {
    // The pointer is left of the text, so the line is looked up at x = 0 with the pointer's
    // height.
    const int pos = cursorForPosition(QPoint(0, int(e->position().y()))).position();
    int start = 0, length = 0;
    const int line = ExLineFromChar(pos);
    if (LineRange(line, start, length)) {
      SelectingLines = true;
      LineAnchor = line;
      int end = start + length;
      const QTextBlock b = Doc->findBlock(start);
      // A block's length includes its break. For a block at 20 with length 11, a line ending at 30
      // meets 20 + 11 - 1 and the selection runs to 31. A wrapped line ending inside its paragraph
      // has no break to add, nor has the last paragraph.
      if (end == b.position() + b.length() - 1 && b.next().isValid()) ++end;  // with its break
      if (e->modifiers() & Qt::ControlModifier) SetSel(0, -1);
      else SetSel(start, end);
    }
    e->accept();
    return;
  }
  if (e->button() == Qt::LeftButton && HandleLinkMouse(e, WM_LBUTTONDOWN)) { e->accept(); return; }
  if (e->button() == Qt::RightButton && HandleLinkMouse(e, WM_RBUTTONDOWN)) { e->accept(); return; }
  // Shift is left out because a Shift press extends the selection. Collapsing the selection before
  // the base class sees the press leaves it nothing to drag.
  if (!TextDragAllowed && e->button() == Qt::LeftButton && !(e->modifiers() & Qt::ShiftModifier)) {
    // A press inside the selection would start dragging it: it places the caret instead.
    const CHARRANGE s = ExGetSel();
    const int pos = cursorForPosition(e->position().toPoint()).position();
    if (s.cpMin != s.cpMax && pos >= s.cpMin && pos <= s.cpMax) {
      QTextCursor c = textCursor();
      c.setPosition(pos);
      setTextCursor(c);
    }
  }
  QTextEdit::mousePressEvent(e);
  if (e->button() == Qt::LeftButton && (Options & ECO_AUTOWORDSELECTION)) {
    const int pos = textCursor().position();
    // Looking left from pos + 1 finds the word that begins at pos. In "one two" with the caret at
    // 4, searching from 5 gives 4, while searching from 4 would skip the space and give 0. The
    // right break gives 7, so the anchor is 4 to 7.
    WordAnchor = {FindWordBreak(WB_MOVEWORDLEFT, std::min(TextLength(), pos + 1)),
                  FindWordBreak(WB_RIGHTBREAK, pos)};
  } else {
    // A negative start switches off the whole-word growth in mouseMoveEvent.
    WordAnchor = {-1, -1};
  }
}

void TRichEditControl::mouseMoveEvent(QMouseEvent* e) {
  TraceClass trace(tlMessage, "TRichEditControl::mouseMoveEvent");
  if (PictureResizeMouse(e)) return;
  if (SelectingLines && (e->buttons() & Qt::LeftButton)) {
    const int pos = cursorForPosition(QPoint(0, int(e->position().y()))).position();
    const int line = ExLineFromChar(pos);
    int aStart = 0, aLen = 0, bStart = 0, bLen = 0;
    if (LineRange(LineAnchor, aStart, aLen) && LineRange(line, bStart, bLen)) {
      // Dragging down, the anchor is the start of the first line; dragging up, it is the end of
      // that line and the caret goes to the start of the line under the pointer. The line first
      // pressed thus stays selected both ways.
      if (line >= LineAnchor) SetSel(aStart, bStart + bLen + (LineIndex(line + 1) >= 0 ? 1 : 0));
      else SetSel(aStart + aLen + (LineIndex(LineAnchor + 1) >= 0 ? 1 : 0), bStart);
    }
    e->accept();
    return;
  }
  if (!(e->buttons() & Qt::LeftButton)) {
    if (SelectionBarHit(e->position().toPoint())) viewport()->setCursor(Qt::ArrowCursor);
    else HandleLinkMouse(e, WM_MOUSEMOVE);
  }
  QTextEdit::mouseMoveEvent(e);
  // The base class has already selected up to the pointer character by character; this widens the
  // result. While the caret is still within the first word, that selection stands.
  if ((e->buttons() & Qt::LeftButton) && (Options & ECO_AUTOWORDSELECTION) && WordAnchor.cpMin >= 0) {
    // Once the selection leaves the word it started in, it grows by whole words.
    QTextCursor c = textCursor();
    const int pos = c.position();
    if (pos > WordAnchor.cpMax) {
      // With "one two three" and the anchor word at 4 to 7, a caret at 9 moves on to 13 and the
      // selection becomes 4 to 13.
      const int end = FindWordBreak(WB_RIGHTBREAK, pos);
      c.setPosition(WordAnchor.cpMin);
      c.setPosition(end, QTextCursor::KeepAnchor);
      setTextCursor(c);
    } else if (pos < WordAnchor.cpMin) {
      const int start = FindWordBreak(WB_MOVEWORDLEFT, std::min(TextLength(), pos + 1));
      // Going left, the anchor is the end of the first word, so that word stays selected. In the
      // same text a caret at 1 gives a start of 0 and a selection from 7 back to 0.
      c.setPosition(WordAnchor.cpMax);
      c.setPosition(start, QTextCursor::KeepAnchor);
      setTextCursor(c);
    }
  }
}

void TRichEditControl::mouseReleaseEvent(QMouseEvent* e) {
  TraceClass trace(tlMessage, "TRichEditControl::mouseReleaseEvent");
  if (PictureResizeMouse(e)) return;
  // The base class never saw the press that began the line selection, so it is not given the
  // release either.
  if (SelectingLines) {
    SelectingLines = false;
    e->accept();
    return;
  }
  if (e->button() == Qt::LeftButton && HandleLinkMouse(e, WM_LBUTTONUP)) { e->accept(); return; }
  QTextEdit::mouseReleaseEvent(e);
}

void TRichEditControl::mouseDoubleClickEvent(QMouseEvent* e) {
  TraceClass trace(tlMessage, "TRichEditControl::mouseDoubleClickEvent");
  if (e->button() == Qt::LeftButton && HandleLinkMouse(e, WM_LBUTTONDBLCLK)) { e->accept(); return; }
  QTextEdit::mouseDoubleClickEvent(e);
}

void TRichEditControl::dragEnterEvent(QDragEnterEvent* e) {
  TraceClass trace(tlMessage, "TRichEditControl::dragEnterEvent");
  if (!DropAccepted || LineView) { e->ignore(); return; }  // a view takes drops at its viewport
  QTextEdit::dragEnterEvent(e);
}

void TRichEditControl::dragMoveEvent(QDragMoveEvent* e) {
  TraceClass trace(tlMessage, "TRichEditControl::dragMoveEvent");
  if (!DropAccepted || LineView) { e->ignore(); return; }  // a view takes drops at its viewport
  QTextEdit::dragMoveEvent(e);
}

void TRichEditControl::dropEvent(QDropEvent* e) {
  TraceClass trace(tlMessage, "TRichEditControl::dropEvent");
  if (!DropAccepted || LineView) { e->ignore(); return; }  // a view takes drops at its viewport
  // Ask about protected text before anything moves: a refused drop must not lose the source.
  const int at = cursorForPosition(e->position().toPoint()).position();
  // A move within the control also takes text away from the selection, so that range needs its own
  // protection check besides the drop position.
  const bool moveHere = e->source() == this && e->dropAction() == Qt::MoveAction;
  const CHARRANGE s = ExGetSel();
  if (isReadOnly() || !CheckProtected(at, at, WM_DROP) || (moveHere && !CheckProtected(s.cpMin, s.cpMax, WM_DROP))) {
    e->ignore();
    return;
  }
  const uint32_t mask = EventMask;
  EventMask &= ~ENM_PROTECTED;  // answered above
  // Set only while the base class handles the drop, because insertFromMimeData reads it to name
  // the insertion.
  InDrop = true;
  {
    // The inner scope closes the undo group before the flag and the event mask are put back, so
    // inserting the text and removing it from its old place undo together.
    TUndoGroup group(*Core, UID_DRAGDROP);
    QTextEdit::dropEvent(e);
  }
  InDrop = false;
  EventMask = mask;
}

void TRichEditControl::contextMenuEvent(QContextMenuEvent* e) {
  TraceClass trace(tlMessage, "TRichEditControl::contextMenuEvent");
  // The standard menu, with its editing commands routed through the control so that they are
  // named for undo and respect protection.
  QMenu menu(this);
  // The selection and the enabled states are taken once, before the menu opens. Copy and Select
  // All stay available in read-only text.
  const CHARRANGE s = ExGetSel();
  const bool editable = !isReadOnly();
  menu.addAction(tr("&Undo"), this, [this] { Undo(); })->setEnabled(editable && CanUndo());
  menu.addAction(tr("&Redo"), this, [this] { Redo(); })->setEnabled(editable && CanRedo());
  menu.addSeparator();
  menu.addAction(tr("Cu&t"), this, [this] { Cut(); })->setEnabled(editable && s.cpMin != s.cpMax);
  menu.addAction(tr("&Copy"), this, [this] { Copy(); })->setEnabled(s.cpMin != s.cpMax);
  menu.addAction(tr("&Paste"), this, [this] { Paste(); })->setEnabled(editable && CanPaste(0));
  menu.addAction(tr("Delete"), this, [this] { ClearSel(); })->setEnabled(editable && s.cpMin != s.cpMax);
  menu.addSeparator();
  menu.addAction(tr("Select All"), this, [this] { SetSel(0, -1); });
  menu.exec(e->globalPos());
}

void TRichEditControl::paintEvent(QPaintEvent* e) {
  TraceClass trace(tlMessage, "TRichEditControl::paintEvent");
  // With redrawing off nothing is painted at all, neither the text nor the handle and markers
  // drawn over it.
  if (!RedrawOn) return;
  QTextEdit::paintEvent(e);
  QPainter painter(viewport());
  PaintPictureHandle(painter);
  const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
  // The picture handle is painted before this shift, the list markers after it in document
  // coordinates. The exposed rectangle is moved the opposite way to match: scrolled down by 300,
  // an area at y = 20 is 320 in the document.
  painter.translate(-scroll);
  PaintListMarkers(painter, *Doc, QRectF(e->rect()).translated(scroll), palette().text());
}


void TRichEditControl::AutoUrlDetect(bool on) {
  TraceClass trace(tlOperation, "TRichEditControl::AutoUrlDetect", "on = %i", int(on));
  if (on == UrlDetect) return;
  UrlDetect = on;
  ApplyUrlDetect();
  // Without tracking, Qt sends moves only while a button is down, and the pointer could not change
  // when it merely passes over a link.
  viewport()->setMouseTracking(true);
}

// Brings the highlighter and the line view into step with UrlDetect and PlainMode. Repeating the
// call is harmless: an existing highlighter is kept, and a missing one is not deleted again.
void TRichEditControl::ApplyUrlDetect() {
  // Plain text marks links as it paints lines, so a large file is not scanned at once; rich text
  // uses a highlighter over the document.
  const bool highlighter = UrlDetect && !PlainMode;
  if (highlighter && !UrlHighlighter) UrlHighlighter = new TUrlHighlighter(Doc);
  if (!highlighter && UrlHighlighter) {
    // Destroying the highlighter also takes its link formats off the document's layout; clearing
    // the pointer lets a later call create a new one.
    delete UrlHighlighter;
    UrlHighlighter = nullptr;
  }
  if (LineView) LineView->Text().SetUrlDetect(UrlDetect);
}
