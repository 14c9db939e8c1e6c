// SPDX-License-Identifier: GPL-3.0-or-later
// The rich edit control: selection, display lines, the one door for edits, named undo steps,
// modes, word wrap, notifications and the keyboard and mouse handling that feeds them.
#include "platform/richedit/richeditcontrol.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>

#include "platform/dialogs.h"
#include "platform/richedit/bufferloader.h"
#include "platform/richedit/edittext.h"
#include "platform/richedit/richedit_internal.h"
#include "platform/richedit/richedit_lineview.h"
#include "platform/richedit/textbuffer.h"
#include "platform/richedit/textformats.h"
#include "platform/trace.h"


// Implements a rich edit control on top of QTextEdit that shows its text in one of two ways:
// through the QTextDocument supplied by Core, or through LineView when one is set. Queries about
// positions and display lines test LineView first and otherwise walk the document's blocks and
// their layouts. Edits and undo steps go to Content, which hands back a caret position, and
// TextEdited then brings the visible view in line with the change. FireChange and OnCursorMoved
// check EventMask before they call the notify methods.
TRichEditControl::TRichEditControl(QWidget* parent) : QTextEdit(parent) {
  TraceClass trace(tlCreate, "TRichEditControl::TRichEditControl");
  Core = new TEditCore(this);
  Doc = Core->Document();
  Content = MakeDocumentEditText(*Core);
  // Core puts its questions about protected ranges to AskProtected, which weighs the event mask
  // and the answer of ProtectedNotify.
  Core->SetProtectionQuery([this](int from, int to, unsigned msg) { return AskProtected(from, to, msg); });
  connect(Core, &TEditCore::Changed, this, &TRichEditControl::FireChange);
  QTextOption option = Doc->defaultTextOption();
  option.setTabStopDistance(TwipsToLayout(720));  // the classic default tab of half an inch
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  Doc->setDefaultTextOption(option);
  setDocument(Doc);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setTabStopDistance(TwipsToLayout(720));
  setAcceptRichText(true);
  // The selection can change while the caret stays put, and the caret can move without a
  // selection, so both signals are needed. When both fire for one move, OnCursorMoved drops the
  // repeat.
  connect(this, &QTextEdit::cursorPositionChanged, this, &TRichEditControl::OnCursorMoved);
  connect(this, &QTextEdit::selectionChanged, this, &TRichEditControl::OnCursorMoved);
  connect(Doc->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
          &TRichEditControl::OnDocumentSizeChanged);
  // Starting value for the comparison in OnCursorMoved, so the first selection notice reports a
  // real change.
  LastSel = ExGetSel();
  UpdateSelectionVisibility();
}

TRichEditControl::~TRichEditControl() {
  TraceClass trace(tlCreate, "TRichEditControl::~TRichEditControl");
  // Does nothing here if ReleaseClipboard has already run for this control.
  ReleaseClipboard();
  // The document is a child of this widget; detach the highlighter first.
  delete UrlHighlighter;
  UrlHighlighter = nullptr;
}

// Settles what becomes of clipboard content this control still owns. The flag is set first, so a
// second call returns at once. The pointer comparison makes sure that content placed there since
// by someone else is left alone. SaveClipboardNotify then decides: 0 keeps the content, another
// value clears it.
void TRichEditControl::ReleaseClipboard() {
  if (ClipboardReleased) return;
  ClipboardReleased = true;
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!OwnClipboard || !clipboard || clipboard->mimeData() != OwnClipboard.data()) return;
  const int chars = OwnClipboard->text().size();
  if (SaveClipboardNotify(0, chars) != 0) clipboard->clear();
}

// ---- selection and text ----------------------------------------------------------------------

CHARRANGE TRichEditControl::ExGetSel() const {
  TraceClass trace(tlOperation, "TRichEditControl::ExGetSel");
  // View positions are 64-bit and are clamped to int here; code that needs the exact range uses
  // SelStart64 and SelEnd64.
  if (LineView) return {ClampToInt(LineView->SelMin()), ClampToInt(LineView->SelMax())};
  // Start and end come back in ascending order, so the result does not tell at which end the caret
  // stands.
  const QTextCursor c = textCursor();
  return {c.selectionStart(), c.selectionEnd()};
}

// A negative cpMin collapses the selection to its start, 0 with -1 selects the whole text, and
// another negative cpMax means "to the end". In a document of 10 characters, {4, 50} selects 4 to
// 10.
void TRichEditControl::ExSetSel(CHARRANGE range) {
  TraceClass trace(tlOperation, "TRichEditControl::ExSetSel");
  if (LineView) {
    const int64_t len = LineView->Length();
    if (range.cpMin < 0) LineView->SetSel(LineView->SelMin(), LineView->SelMin());
    else if (range.cpMin == 0 && range.cpMax == -1) LineView->SetSel(0, len);
    else LineView->SetSel(range.cpMin, range.cpMax < 0 ? len : range.cpMax);
    LineView->EnsureVisible(LineView->Caret());  // as the document's caret is shown
    return;
  }
  QTextCursor c = textCursor();
  const int len = TextLength();
  if (range.cpMin < 0) {
    const int at = c.selectionStart();
    c.setPosition(at);
  } else if (range.cpMin == 0 && range.cpMax == -1) {
    c.setPosition(0);
    c.setPosition(len, QTextCursor::KeepAnchor);
  } else {
    // QTextCursor refuses a position past the end and would stay where it was, so both ends are
    // limited to the text length first.
    const int anchor = std::min(range.cpMin, len);
    const int pos = range.cpMax < 0 ? len : std::min(range.cpMax, len);
    c.setPosition(anchor);
    // The caret lands on cpMax, so a cpMin above cpMax gives a selection with the caret at its
    // front.
    c.setPosition(pos, QTextCursor::KeepAnchor);
  }
  setTextCursor(c);
}

int TRichEditControl::GetTextLengthEx(unsigned flags) const {
  TraceClass trace(tlRead, "TRichEditControl::GetTextLengthEx", "flags = %u", flags);
  // A line break counts as one character in Length() and as two when written as CR LF, so one is
  // added per break: 5 characters on 3 lines give 7.
  return ClampToInt(Content->Length() + ((flags & GTL_USECRLF) ? Content->Lines() - 1 : 0));
}

QString TRichEditControl::GetTextRange(int from, int to) const {
  TraceClass trace(tlRead, "TRichEditControl::GetTextRange", "from = %i, to = %i", from, to);
  return TextRange64(from, to);
}

QString TRichEditControl::GetSelText() const {
  TraceClass trace(tlRead, "TRichEditControl::GetSelText");
  return TextRange64(SelStart64(), SelEnd64());
}

QString TRichEditControl::GetText(const QString& breakText) const {
  TraceClass trace(tlRead, "TRichEditControl::GetText", [&] { return QStringLiteral("breakText = ") + breakText.left(TraceTextLimit); });
  // Loading has to finish first, or the length check and the copy below would see part of the
  // text.
  CompleteLoad();
  // A text above the copy limit gives a null string, which isEmpty() cannot tell from an empty
  // text.
  if (Content->Length() > MaxCopyChars()) return QString();
  return Content->Range(0, Content->Length(), breakText);
}

void TRichEditControl::SetText(const QString& text) {
  TraceClass trace(tlWrite, "TRichEditControl::SetText", [&] { return QStringLiteral("text = ") + text.left(TraceTextLimit); });
  // A source's lines, or a large text a rich-text control was given, go; plain text stays in
  // the buffer.
  if (LineView && !(PlainMode && TextBuf)) ShowView(nullptr);
  if (TextBuf) {
    // The loader goes before the text is replaced, since what it was still bringing in belongs to
    // the old text.
    BufLoader.reset();
    // Taken before the replacement, because TextChanged needs the number of characters removed as
    // well as the number added.
    const int64_t before = TextBuf->Length();
    TextBuf->SetText(text);
    // The old undo steps refer to positions in a text that is gone.
    Content->EmptyUndo();
    // The view learns of the new text before its selection is set, so that position 0 is looked up
    // in the new lines.
    LineView->TextChanged(0, before, TextBuf->Length());
    LineView->SetSel(0, 0);
    // Cleared before the notice goes out, so a handler that asks GetModify sees the final state.
    SetModify(false);
    FireChange();
    return;
  }
  Core->SetText(text);
  // A fresh cursor stands at position 0, which drops the former selection.
  setTextCursor(QTextCursor(Doc));
}

void TRichEditControl::ReplaceSel(const QString& text, bool canUndo) {
  TraceClass trace(tlOperation, "TRichEditControl::ReplaceSel");
  const CHARRANGE s = ExGetSel();
  Edit(s.cpMin, s.cpMax, text, UID_UNKNOWN, EM_REPLACESEL, canUndo, false);
}

// Without ENM_PROTECTED in the mask the owner is not asked and the change is allowed. With it, a
// nonzero answer from ProtectedNotify refuses the change.
bool TRichEditControl::AskProtected(int from, int to, unsigned msg) {
  if (!(EventMask & ENM_PROTECTED)) return true;
  ENPROTECTED info;
  info.msg = msg;
  info.chrg = {from, to};
  return ProtectedNotify(info) == 0;
}

// Carries out one replacement of from..to by text. It returns false if the content is not editable
// or refuses the request, and in that case caret, selection and notices are left alone. ReplaceSel
// and plain-text streaming into the selection both come through here.
bool TRichEditControl::Edit(int64_t from, int64_t to, const QString& text, int undoKind, unsigned msg,
                            bool canUndo, bool groupable) {
  if (!Content->Editable()) return false;  // the lines of a source
  CompleteLoad();
  const QTextCharFormat typed = textCursor().charFormat();  // rich text typed takes the caret's format
  TEditRequest request;
  request.From = from;
  request.To = to;
  request.Text = text;
  request.Kind = undoKind;
  request.Msg = msg;
  request.CanUndo = canUndo;
  request.Groupable = groupable;
  request.SelectionEmpty = SelStart64() == SelEnd64();
  // Points at the local above, so the format is valid just for the duration of the Content->Edit
  // call.
  request.InsertFormat = &typed;
  // Stays -1 unless Content sets it, and TextEdited takes a negative caret as "nothing changed";
  // Edit can still return true then.
  int64_t caret = -1;
  if (!Content->Edit(request, caret)) return false;
  TextEdited(caret);
  return true;
}

// Follow-up to a change made by Edit or UndoStep. With the document showing, it just places the
// caret, as the change notice comes through Core's Changed signal. A line view has to be told of
// the change, and the notice is fired here.
void TRichEditControl::TextEdited(int64_t caret) {
  if (caret < 0) return;  // nothing changed
  if (!LineView) {
    // The document's own view follows its text; the caret goes after the change.
    QTextCursor c(Doc);
    c.setPosition(ClampPos(ClampToInt(caret)));
    setTextCursor(c);
    return;
  }
  // The caret is a position in the new text, so the view must take in the change before SetSel and
  // EnsureVisible use it.
  const TEditChange change = Content->LastChange();
  LineView->TextChanged(change.Pos, change.Removed, change.Added);
  LineView->SetSel(caret, caret);
  LineView->EnsureVisible(caret);
  FireChange();
}

// ---- display lines ---------------------------------------------------------------------------

void TRichEditControl::EnsureBlockLaidOut(const QTextBlock& block) const {
  // Blocks are laid out on demand, so one not reached yet has no lines. Asking for its rectangle
  // makes the layout create them; the rectangle itself is not needed.
  if (block.layout() && block.layout()->lineCount() == 0 && block.isVisible())
    Doc->documentLayout()->blockBoundingRect(block);
}

// A hidden block counts 0 lines and a visible one at least 1, so an empty paragraph still takes a
// line. Line numbering in both directions relies on this count.
int TRichEditControl::BlockLines(const QTextBlock& block) const {
  if (!block.isVisible()) return 0;
  EnsureBlockLaidOut(block);
  return std::max(1, block.layout()->lineCount());
}

int TRichEditControl::FirstLineOfBlock(const QTextBlock& target) const {
  int line = 0;
  for (QTextBlock b = Doc->begin(); b.isValid() && b != target; b = b.next()) line += BlockLines(b);
  return line;
}

int TRichEditControl::GetLineCount() const {
  TraceClass trace(tlRead, "TRichEditControl::GetLineCount");
  if (LineView) return ClampToInt(LineView->RowCount());
  int lines = 0;
  for (QTextBlock b = Doc->begin(); b.isValid(); b = b.next()) lines += BlockLines(b);
  // At least one line is reported, even if the blocks add up to none.
  return std::max(1, lines);
}

// Maps a position to its display line, counted from 0, and on request gives that line's start and
// length. For a block that starts at position 20, has 2 lines before it and wraps after 8
// characters, position 30 lies at offset 10: second line of the block, start 28, result 3. The two
// outputs stay unset if no block is found.
int TRichEditControl::DisplayLineOfPos(int pos, int* lineStart, int* lineLength) const {
  pos = ClampPos(pos);
  const QTextBlock block = Doc->findBlock(pos);
  if (!block.isValid()) return 0;
  const int first = FirstLineOfBlock(block);
  EnsureBlockLaidOut(block);
  QTextLayout* tl = block.layout();
  const int rel = pos - block.position();
  int index = 0;
  QTextLine line;
  if (tl && tl->lineCount() > 0) {
    line = tl->lineForTextPosition(rel);
    // An offset that matches no line is taken to be on the block's last one.
    if (!line.isValid()) line = tl->lineAt(tl->lineCount() - 1);
    index = line.lineNumber();
  }
  if (lineStart) *lineStart = block.position() + (line.isValid() ? line.textStart() : 0);
  // QTextBlock::length() includes the paragraph separator, which is no part of the line's text.
  if (lineLength) *lineLength = line.isValid() ? line.textLength() : block.length() - 1;
  return first + index;
}

bool TRichEditControl::LineRange(int line, int& start, int& length) const {
  if (line < 0) return false;
  QTextBlock block;
  int first = 0;
  for (QTextBlock b = Doc->begin(); b.isValid(); b = b.next()) {
    const int n = BlockLines(b);
    if (line < first + n) { block = b; break; }
    first += n;
  }
  if (!block.isValid()) return false;
  QTextLayout* tl = block.layout();
  const int index = line - first;
  if (!tl || tl->lineCount() == 0) {
    if (index != 0) return false;
    start = block.position();
    length = block.length() - 1;
    return true;
  }
  if (index >= tl->lineCount()) return false;
  const QTextLine l = tl->lineAt(index);
  start = block.position() + l.textStart();
  length = l.textLength();
  return true;
}

int TRichEditControl::ExLineFromChar(int pos) const {
  TraceClass trace(tlOperation, "TRichEditControl::ExLineFromChar", "pos = %i", pos);
  if (LineView) return ClampToInt(LineView->RowIndexOf(pos < 0 ? LineView->SelMin() : pos));
  // A negative position stands for the start of the selection, as in the view branch above.
  if (pos < 0) pos = ExGetSel().cpMin;
  return DisplayLineOfPos(pos);
}

// A negative line means the line holding the caret. The result is -1 when the document has no such
// line.
int TRichEditControl::LineIndex(int line) const {
  TraceClass trace(tlOperation, "TRichEditControl::LineIndex", "line = %i", line);
  if (LineView) {
    const int64_t start = LineIndex64(line < 0 ? LineView->RowIndexOf(LineView->Caret()) : line);
    // A clamped value would name a place in some other line, so a start beyond the int range is
    // reported as -1.
    return start > INT_MAX ? -1 : int(start);
  }
  if (line < 0) {
    int start = 0;
    DisplayLineOfPos(textCursor().position(), &start);
    return start;
  }
  int start = 0, length = 0;
  return LineRange(line, start, length) ? start : -1;
}

// With a position, gives the length of its display line, or 0 past the end of the text. With a
// negative one, counts the unselected characters on the first and last line of the selection. For
// lines at 0 (length 10) and 11 (length 8), a selection of 4 to 15 gives 4 before it and 4 after
// it, so 8. An empty selection gives the whole line's length.
int TRichEditControl::LineLength(int pos) const {
  TraceClass trace(tlOperation, "TRichEditControl::LineLength", "pos = %i", pos);
  if (LineView) {
    const TLineView& v = *LineView;
    auto row = [&v](int64_t at, int64_t& start, int64_t& length) {
      // Zeroed first, so a row that cannot be found counts as empty and does not leave the outputs
      // uninitialized.
      start = length = 0;
      v.RowRange(v.RowIndexOf(at), start, length);
    };
    int64_t firstStart, firstLength, lastStart, lastLength;
    if (pos >= 0) {
      if (pos > v.Length()) return 0;
      row(pos, lastStart, lastLength);
      return ClampToInt(lastLength);
    }
    row(v.SelMin(), firstStart, firstLength);
    row(v.SelMax(), lastStart, lastLength);
    if (v.SelMin() == v.SelMax()) return ClampToInt(lastLength);
    return ClampToInt((v.SelMin() - firstStart) + std::max<int64_t>(0, lastStart + lastLength - v.SelMax()));
  }
  if (pos < 0) {
    const CHARRANGE s = ExGetSel();
    int firstStart = 0, lastStart = 0, lastLen = 0;
    DisplayLineOfPos(s.cpMin, &firstStart);
    DisplayLineOfPos(s.cpMax, &lastStart, &lastLen);
    if (s.cpMin == s.cpMax) return lastLen;
    // The maximum keeps a selection end beyond the line's text from subtracting from the part
    // before the selection.
    return (s.cpMin - firstStart) + std::max(0, lastStart + lastLen - s.cpMax);
  }
  if (pos > TextLength()) return 0;
  int length = 0;
  DisplayLineOfPos(pos, nullptr, &length);
  return length;
}

// Returns one display line with at most maxChars characters, the trailing '\r' included. The line
// "abc" followed by a break gives "abc" for maxChars 3 and "abc\r" from 4 on. An unknown line or a
// limit of 0 or less gives a null string.
QString TRichEditControl::GetLine(int line, int maxChars) const {
  TraceClass trace(tlRead, "TRichEditControl::GetLine", "line = %i, maxChars = %i", line, maxChars);
  if (LineView) {
    int64_t start = 0, length = 0;
    bool lineEnd = false;
    if (maxChars <= 0 || !LineView->RowRange(line, start, length, &lineEnd)) return QString();
    // Reads no more than the caller can take, as a row may be very long.
    QString s = TextRange64(start, start + std::min<int64_t>(length, maxChars));
    // A row that ends its line carries the line's break.
    if (lineEnd && start + length < LineView->Length()) s += QLatin1Char('\r');
    // The break was added after the text was limited, so the result can be one character too long.
    if (s.size() > maxChars) s.truncate(maxChars);
    return s;
  }
  int start = 0, length = 0;
  if (maxChars <= 0 || !LineRange(line, start, length)) return QString();
  QString s = GetTextRange(start, start + length);
  // A line that ends its paragraph carries the paragraph break.
  const QTextBlock block = Doc->findBlock(start);
  // A line that wraps inside its paragraph gets no '\r', and neither does the end of the last
  // paragraph, which has no break after it.
  if (start + length == block.position() + block.length() - 1 && block.next().isValid())
    s += QLatin1Char('\r');
  if (s.size() > maxChars) s.truncate(maxChars);
  return s;
}

QPoint TRichEditControl::PosFromChar(int pos) const {
  TraceClass trace(tlRead, "TRichEditControl::PosFromChar", "pos = %i", pos);
  if (LineView) return LineView->PointOf(pos);
  // A separate cursor is used for measuring, so the user's caret and selection do not move.
  QTextCursor c(Doc);
  c.setPosition(ClampPos(pos));
  // The point is in viewport coordinates, the same that CharFromPos takes, and lies outside the
  // visible area for text scrolled away.
  return cursorRect(c).topLeft();
}

int TRichEditControl::CharFromPos(const QPoint& viewportPoint) const {
  TraceClass trace(tlRead, "TRichEditControl::CharFromPos");
  if (LineView) return ClampToInt(LineView->PosAt(viewportPoint));
  return cursorForPosition(viewportPoint).position();
}

void TRichEditControl::ScrollCaret() {
  TraceClass trace(tlOperation, "TRichEditControl::ScrollCaret");
  if (LineView) LineView->EnsureVisible(LineView->Caret());
  else ensureCursorVisible();
}

void TRichEditControl::SetRedraw(bool on) {
  TraceClass trace(tlWrite, "TRichEditControl::SetRedraw", "on = %i", int(on));
  RedrawOn = on;
  viewport()->setUpdatesEnabled(on);
  // What changed while updates were off has not been painted, so the whole viewport is drawn
  // again.
  if (on) viewport()->update();
}

// ---- modes and options -------------------------------------------------------------------

int TRichEditControl::SetTextMode(unsigned mode) {
  TraceClass trace(tlWrite, "TRichEditControl::SetTextMode", "mode = %u", mode);
  if (mode & TM_SINGLELEVELUNDO) SetUndoLimit(1);
  const bool plain = (mode & TM_PLAINTEXT) != 0;
  // A mode that names neither plain nor rich text, just an undo level for example, leaves the text
  // where it is.
  if ((mode & (TM_PLAINTEXT | TM_RICHTEXT)) && plain != PlainMode) {
    // Plain text lives in the buffer, rich text in the document: the text moves across (its
    // formats and the undo history do not), keeping the selection and the modified state.
    const bool source = GetLineSource() != nullptr;
    // State and text are read while the old storage is still in use; after the switch below, the
    // same calls would answer for the new one.
    const bool modified = GetModify();
    const CHARRANGE sel = ExGetSel();
    const QString text = source ? QString() : GetText(QStringLiteral("\n"));
    // Must come before SetText, which tests PlainMode to decide whether the view may stay.
    PlainMode = plain;
    Core->SetPlainMode(plain);
    if (!source) {
      ShowView(nullptr);
      SetText(text);
      // SetText puts the caret at the start and can clear the modified state, so both are restored
      // after it.
      SetModify(modified);
      ExSetSel(sel);
    }
  }
  return 0;
}

unsigned TRichEditControl::GetTextMode() const {
  TraceClass trace(tlRead, "TRichEditControl::GetTextMode");
  // The undo level is derived from the limit, so SetUndoLimit(1) also makes the mode read as
  // single-level.
  return (PlainMode ? TM_PLAINTEXT : TM_RICHTEXT) | (Core->UndoLimit() == 1 ? TM_SINGLELEVELUNDO : TM_MULTILEVELUNDO);
}

// Combines the options with the current ones and returns the result. An unknown op changes
// nothing, which makes it a way to read them.
unsigned TRichEditControl::SetOptions(int op, unsigned options) {
  TraceClass trace(tlWrite, "TRichEditControl::SetOptions", "op = %i, options = %u", op, options);
  unsigned next = Options;
  switch (op) {
    case ECOOP_SET: next = options; break;
    case ECOOP_OR: next |= options; break;
    case ECOOP_AND: next &= options; break;
    case ECOOP_XOR: next ^= options; break;
    default: break;
  }
  // Just the bits that flipped are acted on: setting an option that is already on does no work.
  const unsigned changed = next ^ Options;
  Options = next;
  if (changed & ECO_SELECTIONBAR) {
    // The bar is a margin left of the view; clicks there select lines (see event()).
    setViewportMargins((Options & ECO_SELECTIONBAR) ? SelectionBarWidth : 0, 0, 0, 0);
    // The margin alters the width of the viewport, which window wrapping is based on.
    ApplyWrap();
  }
  if (changed & ECO_READONLY) {
    // setReadOnly chooses interaction flags of its own, so the flags for keyboard selection have
    // to be set after it.
    setReadOnly(Options & ECO_READONLY);
    // Read-only stops edits only: the keyboard still moves the caret and selects.
    if (Options & ECO_READONLY)
      setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::LinksAccessibleByMouse);
  }
  if (changed & ECO_NOHIDESEL) HideSelection(!(Options & ECO_NOHIDESEL));
  return Options;
}

void TRichEditControl::HideSelection(bool hide) {
  TraceClass trace(tlOperation, "TRichEditControl::HideSelection", "hide = %i", int(hide));
  HideSel = hide;
  UpdateSelectionVisibility();
}

// QTextEdit paints a selection with the inactive colours while it lacks the focus. Hiding it gives
// those the look of ordinary text; the active colours are not touched.
void TRichEditControl::UpdateSelectionVisibility() {
  QPalette p = palette();
  // This widget's palette may already hold the hiding colours, so the normal ones are fetched from
  // the application's palette.
  const QPalette base = QApplication::palette(this);
  if (HideSel) {
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Base));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::Text));
  } else {
    p.setColor(QPalette::Inactive, QPalette::Highlight, base.color(QPalette::Inactive, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, base.color(QPalette::Inactive, QPalette::HighlightedText));
  }
  setPalette(p);
}

// Sets the background and returns the colour it had before this call.
COLORREF TRichEditControl::SetBkgndColor(bool useSystem, COLORREF color) {
  TraceClass trace(tlWrite, "TRichEditControl::SetBkgndColor", "useSystem = %i, color = %u", int(useSystem), unsigned(color));
  QPalette p = palette();
  const QColor old = p.color(QPalette::Base);
  const QColor next = useSystem ? QApplication::palette(this).color(QPalette::Base)
                                : QColor(GetRValue(color), GetGValue(color), GetBValue(color));
  p.setColor(QPalette::Active, QPalette::Base, next);
  p.setColor(QPalette::Inactive, QPalette::Base, next);
  setPalette(p);
  // A hidden selection is painted in a copy of the background colour, so that copy has to be
  // renewed.
  UpdateSelectionVisibility();
  return RGB(old.red(), old.green(), old.blue());
}

bool TRichEditControl::GetModify() const {
  TraceClass trace(tlRead, "TRichEditControl::GetModify");
  // Modified unless the text is the one last saved (undone back to it, say); for plain text the
  // document holds only formats, which are no part of the file.
  return Content->Modified();
}
void TRichEditControl::SetModify(bool modified) {
  TraceClass trace(tlWrite, "TRichEditControl::SetModify", "modified = %i", int(modified));
  Content->SetModified(modified);
}
bool TRichEditControl::GetOverwrite() const {
  TraceClass trace(tlRead, "TRichEditControl::GetOverwrite");
  return overwriteMode();
}
void TRichEditControl::SetOverwrite(bool overwrite) {
  TraceClass trace(tlWrite, "TRichEditControl::SetOverwrite", "overwrite = %i", int(overwrite));
  setOverwriteMode(overwrite);
}

// ---- word wrap ---------------------------------------------------------------------------

bool TRichEditControl::SetTargetDevice(QPaintDevice* device, int lineWidthTwips) {
  TraceClass trace(tlWrite, "TRichEditControl::SetTargetDevice");
  TargetDevice = device;
  TargetWidth = lineWidthTwips;
  // The two values just stored select the wrapping mode, and ApplyWrap puts it into effect.
  ApplyWrap();
  return true;
}

// Chooses between three modes: no device with width 0 wraps at the window, a device with a
// positive width wraps at that width, and other combinations do not wrap. No device with width 1
// therefore turns wrapping off. The result depends on the viewport width, so it has to run again
// when that changes.
void TRichEditControl::ApplyWrap() {
  if (LineView && LineView->Buffer()) {
    // The buffer's rows wrap at the window (less the view's margins) or at the printer's width.
    const qreal margins = 2 * Doc->documentMargin();
    if (!TargetDevice && TargetWidth == 0) LineView->SetWrap(viewport()->width() - margins);
    else if (TargetDevice && TargetWidth > 0) LineView->SetWrap(std::round(TwipsToLayout(TargetWidth)));
    else LineView->SetWrap(0);
  }
  // The base class's own wrapping is for the document alone: changing it while a view shows
  // would resize the viewport, which wraps again, without end.
  if (LineView) return;
  // Printer wrapping lays lines out exactly as wide as range formatting does: the target width
  // in whole layout pixels, whatever the layout keeps beside the text.
  const qreal margins = 2 * Doc->documentMargin();
  if (!TargetDevice && TargetWidth == 0) {
    setLineWrapMode(QTextEdit::WidgetWidth);
    Doc->setPageSize(QSizeF(viewport()->width(), -1));
  } else if (TargetDevice && TargetWidth > 0) {
    // The page width includes the document margin on both sides. If the target comes to 600 layout
    // pixels and the margin is 4, the page is 608 wide and the text keeps its 600.
    const int width = int(std::lround(TwipsToLayout(TargetWidth) + margins));
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(width);
    Doc->setPageSize(QSizeF(width, -1));
  } else {
    setLineWrapMode(QTextEdit::NoWrap);
    Doc->setPageSize(QSizeF(viewport()->width(), -1));
  }
}

// ---- undo --------------------------------------------------------------------------------

int TRichEditControl::SetUndoLimit(int limit) {
  TraceClass trace(tlWrite, "TRichEditControl::SetUndoLimit", "limit = %i", limit);
  // The core keeps the setting; a text of the control's own takes the depth granted.
  const int granted = Core->SetUndoLimit(limit);
  // Content gets the granted depth, which may differ from the one asked for, so that both
  // histories have the same limit.
  Content->SetUndoLimit(granted);
  return granted;
}
bool TRichEditControl::CanUndo() const {
  TraceClass trace(tlRead, "TRichEditControl::CanUndo");
  return Content->CanUndo();
}
bool TRichEditControl::CanRedo() const {
  TraceClass trace(tlRead, "TRichEditControl::CanRedo");
  return Content->CanRedo();
}

// Shared path of Undo and Redo. It refuses when read-only and returns false when there is no step
// to take. Otherwise TextEdited updates view and caret before the caret is scrolled into sight.
bool TRichEditControl::UndoStep(bool undo) {
  if (isReadOnly()) return false;
  CompleteLoad();
  int64_t caret = -1;
  if (!(undo ? Content->Undo(caret) : Content->Redo(caret))) return false;
  TextEdited(caret);
  ScrollCaret();
  return true;
}

bool TRichEditControl::Undo() {
  TraceClass trace(tlOperation, "TRichEditControl::Undo");
  return UndoStep(true);
}

bool TRichEditControl::Redo() {
  TraceClass trace(tlOperation, "TRichEditControl::Redo");
  return UndoStep(false);
}

int TRichEditControl::GetUndoName() const {
  TraceClass trace(tlRead, "TRichEditControl::GetUndoName");
  return Content->UndoName();
}
int TRichEditControl::GetRedoName() const {
  TraceClass trace(tlRead, "TRichEditControl::GetRedoName");
  return Content->RedoName();
}
void TRichEditControl::StopGroupTyping() {
  TraceClass trace(tlOperation, "TRichEditControl::StopGroupTyping");
  Content->StopGroupTyping();
}
void TRichEditControl::EmptyUndoBuffer() {
  TraceClass trace(tlOperation, "TRichEditControl::EmptyUndoBuffer");
  // The document's history is kept by Core, while Content may be a text with its own, so both are
  // emptied.
  Core->EmptyUndoBuffer();
  Content->EmptyUndo();
}

// ---- notifications -----------------------------------------------------------------------

uint32_t TRichEditControl::SetEventMask(uint32_t mask) {
  TraceClass trace(tlWrite, "TRichEditControl::SetEventMask", "mask = %u", unsigned(mask));
  const uint32_t old = EventMask;
  EventMask = mask;
  return old;
}

void TRichEditControl::SelChangeNotify(const SELCHANGE&) {
  TraceClass trace(tlMessage, "TRichEditControl::SelChangeNotify");
}
void TRichEditControl::ChangeNotify() {
  TraceClass trace(tlMessage, "TRichEditControl::ChangeNotify");
}
int TRichEditControl::ProtectedNotify(const ENPROTECTED&) {
  TraceClass trace(tlMessage, "TRichEditControl::ProtectedNotify");
  // Zero lets the edit go ahead, see AskProtected.
  return 0;
}
int TRichEditControl::LinkNotify(const ENLINK&) {
  TraceClass trace(tlMessage, "TRichEditControl::LinkNotify");
  return 0;
}
void TRichEditControl::RequestResizeNotify(const QRect&) {
  TraceClass trace(tlMessage, "TRichEditControl::RequestResizeNotify");
}
int TRichEditControl::SaveClipboardNotify(int, int) {
  TraceClass trace(tlMessage, "TRichEditControl::SaveClipboardNotify");
  // Zero leaves the content on the clipboard, see ReleaseClipboard.
  return 0;
}

void TRichEditControl::FireChange() {
  if (EventMask & ENM_CHANGE) ChangeNotify();
}

void TRichEditControl::OnCursorMoved() {
  const CHARRANGE s = ExGetSel();
  // Content hears of the move before the duplicate test, and with the unclamped positions: two
  // places beyond the int range would look the same in s.
  Content->CaretMoved(SelStart64(), SelEnd64());
  if (s.cpMin == LastSel.cpMin && s.cpMax == LastSel.cpMax) return;
  // Stored even when the notice is masked, so that turning the mask on later does not report an
  // old move.
  LastSel = s;
  if (!(EventMask & ENM_SELCHANGE)) return;
  SELCHANGE change;
  change.chrg = s;
  // SEL_MULTICHAR needs two characters or more: 5 to 6 is SEL_TEXT alone, 5 to 7 has both flags.
  change.seltyp = s.cpMin == s.cpMax ? unsigned(SEL_EMPTY) : unsigned(SEL_TEXT) | (s.cpMax - s.cpMin > 1 ? unsigned(SEL_MULTICHAR) : 0u);
  SelChangeNotify(change);
}

void TRichEditControl::OnDocumentSizeChanged(const QSizeF& size) {
  // The size laid out so far: asking the layout for the whole document's size would lay out
  // all of it at once, and nobody may be listening.
  if ((EventMask & ENM_REQUESTRESIZE) && WantsResizeRequests()) NotifyResize(size);
}

// Answers an explicit request, so the event mask is not consulted, and the full document size is
// worth its layout cost here.
void TRichEditControl::RequestResize() {
  TraceClass trace(tlOperation, "TRichEditControl::RequestResize");
  NotifyResize(Doc->documentLayout()->documentSize());
}

void TRichEditControl::NotifyResize(const QSizeF& size) {
  // Fractions are rounded up so nothing is cut off, and the frame is added to the height: 120.3 by
  // 40.2 with a frame of 1 gives 121 by 43.
  const QRect rect(0, 0, int(std::ceil(size.width())), int(std::ceil(size.height())) + 2 * frameWidth());
  if (rect.size() == LastRequestedSize) return;
  // Stored before the call, so a handler that resizes the control and gets back here with the same
  // size does not start another round.
  LastRequestedSize = rect.size();
  RequestResizeNotify(rect);
}
