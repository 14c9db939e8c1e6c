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
#include "platform/richedit/plainlayout.h"
#include "platform/richedit/richedit_internal.h"
#include "platform/richedit/textformats.h"


TRichEditControl::TRichEditControl(QWidget* parent) : QTextEdit(parent) {
  Doc = new QTextDocument(this);
  QTextOption option = Doc->defaultTextOption();
  option.setTabStopDistance(TwipsToLayout(720));  // the classic default tab of half an inch
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  Doc->setDefaultTextOption(option);
  setDocument(Doc);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setTabStopDistance(TwipsToLayout(720));
  setAcceptRichText(true);
  connect(Doc, &QTextDocument::contentsChange, this, &TRichEditControl::OnContentsChange);
  connect(Doc, &QTextDocument::undoCommandAdded, this, &TRichEditControl::OnUndoCommandAdded);
  connect(this, &QTextEdit::cursorPositionChanged, this, &TRichEditControl::OnCursorMoved);
  connect(this, &QTextEdit::selectionChanged, this, &TRichEditControl::OnCursorMoved);
  connect(Doc->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
          &TRichEditControl::OnDocumentSizeChanged);
  LastSel = ExGetSel();
  UpdateSelectionVisibility();
}

TRichEditControl::~TRichEditControl() {
  ReleaseClipboard();
  // The document is a child of this widget; detach the highlighter first.
  delete UrlHighlighter;
  UrlHighlighter = nullptr;
}

void TRichEditControl::ReleaseClipboard() {
  if (ClipboardReleased) return;
  ClipboardReleased = true;
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!OwnClipboard || !clipboard || clipboard->mimeData() != OwnClipboard.data()) return;
  const int chars = OwnClipboard->text().size();
  if (SaveClipboardNotify(0, chars) != 0) clipboard->clear();
}

// ---- selection and text ----------------------------------------------------------------------

int TRichEditControl::TextLength() const { return Doc->characterCount() - 1; }

int TRichEditControl::ClampPos(int pos) const {
  const int len = TextLength();
  if (pos < 0 || pos > len) return len;
  return pos;
}

CHARRANGE TRichEditControl::ExGetSel() const {
  const QTextCursor c = textCursor();
  return {c.selectionStart(), c.selectionEnd()};
}

void TRichEditControl::ExSetSel(CHARRANGE range) {
  QTextCursor c = textCursor();
  const int len = TextLength();
  if (range.cpMin < 0) {
    const int at = c.selectionStart();
    c.setPosition(at);
  } else if (range.cpMin == 0 && range.cpMax == -1) {
    c.setPosition(0);
    c.setPosition(len, QTextCursor::KeepAnchor);
  } else {
    const int anchor = std::min(range.cpMin, len);
    const int pos = range.cpMax < 0 ? len : std::min(range.cpMax, len);
    c.setPosition(anchor);
    c.setPosition(pos, QTextCursor::KeepAnchor);
  }
  setTextCursor(c);
}

int TRichEditControl::GetTextLengthEx(unsigned flags) const {
  const int len = TextLength();
  if (flags & GTL_USECRLF) return len + Doc->blockCount() - 1;
  return len;
}

QString TRichEditControl::RawRange(int from, int to) const {
  const int len = TextLength();
  from = std::clamp(from, 0, len);
  to = to < 0 ? len : std::clamp(to, 0, len);
  if (to <= from) return QString();
  QTextCursor c(Doc);
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  return c.selectedText();
}

QString TRichEditControl::GetTextRange(int from, int to) const {
  QString s = RawRange(from, to);
  s.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
  s.replace(QChar::LineSeparator, QLatin1Char('\v'));
  return s;
}

QString TRichEditControl::GetSelText() const {
  const CHARRANGE s = ExGetSel();
  return GetTextRange(s.cpMin, s.cpMax);
}

QString TRichEditControl::GetText(const QString& breakText) const {
  QString s = Doc->toRawText();
  if (breakText != QString(QChar::ParagraphSeparator)) s.replace(QChar::ParagraphSeparator, breakText);
  s.replace(QChar::LineSeparator, QLatin1Char('\v'));
  return s;
}

QString TRichEditControl::NormaliseBreaks(const QString& text) const {
  // One pass: CR LF, CR and LF each become one paragraph break; in rich text a vertical tab is
  // a line break within the paragraph.
  const bool rich = !PlainMode;
  const QChar* p = text.constData();
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n && p[i] != QLatin1Char('\r') && !(rich && p[i] == QLatin1Char('\v'))) ++i;
  if (i == n) return text;
  QString out(n, Qt::Uninitialized);
  QChar* o = out.data();
  std::copy(p, p + i, o);
  qsizetype k = i;
  for (; i < n; ++i) {
    const QChar c = p[i];
    if (c == QLatin1Char('\r')) {
      o[k++] = QLatin1Char('\n');
      if (i + 1 < n && p[i + 1] == QLatin1Char('\n')) ++i;
    } else if (rich && c == QLatin1Char('\v')) {
      o[k++] = QChar::LineSeparator;
    } else {
      o[k++] = c;
    }
  }
  out.truncate(k);
  return out;
}

void TRichEditControl::SetText(const QString& text) {
  const QString s = NormaliseBreaks(text);
  {
    TNotifyScope scope(this);
    Doc->setPlainText(s);
  }
  EmptyUndoBuffer();
  QTextCursor c(Doc);
  setTextCursor(c);
  FireChange();
}

void TRichEditControl::ReplaceSel(const QString& text, bool canUndo) {
  const CHARRANGE s = ExGetSel();
  Edit(s.cpMin, s.cpMax, text, UID_UNKNOWN, EM_REPLACESEL, canUndo, false);
}

bool TRichEditControl::CheckProtected(int from, int to, unsigned msg) {
  if (!(EventMask & ENM_PROTECTED) || !IsProtected(from, to)) return true;
  ENPROTECTED info;
  info.msg = msg;
  info.chrg = {from, to};
  return ProtectedNotify(info) == 0;
}

bool TRichEditControl::Edit(int from, int to, const QString& text, int undoKind, unsigned msg,
                            bool canUndo, bool groupable) {
  const int len = TextLength();
  from = std::clamp(from, 0, len);
  to = std::clamp(to, 0, len);
  if (to < from) std::swap(from, to);
  if (!CheckProtected(from, to, msg)) return false;
  QString s = NormaliseBreaks(text);
  // The length limit: what does not fit is not inserted.
  const qint64 room = qint64(TextLimit) - (len - (to - from));
  if (room < s.size()) {
    if (room <= 0 && from == to) {
      Dialogs().Beep();
      return false;
    }
    s.truncate(int(std::max<qint64>(0, room)));
    Dialogs().Beep();
  }
  if (from == to && s.isEmpty()) return true;

  const bool wasEmptySel = textCursor().selectionStart() == textCursor().selectionEnd();
  const bool join = canUndo && groupable && GroupOpen && GroupKind == undoKind && wasEmptySel &&
                    (from == GroupCaret || to == GroupCaret) && UndoIndex > UndoFloor &&
                    UndoIndex == int(UndoKinds.size()) && UndoKinds.back() == undoKind &&
                    Doc->isUndoAvailable();
  TNotifyScope scope(this);
  QTextCursor c(Doc);
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  if (from == to) c.setCharFormat(textCursor().charFormat());  // what is typed takes the caret's format
  if (!canUndo) {
    Doc->setUndoRedoEnabled(false);
    c.insertText(s);
    Doc->setUndoRedoEnabled(UndoLimit > 0);
    EmptyUndoBuffer();
  } else if (join) {
    JoiningStep = true;
    c.joinPreviousEditBlock();
    c.insertText(s);
    c.endEditBlock();
    JoiningStep = false;
  } else {
    TUndoKindScope kind(this, undoKind);
    c.beginEditBlock();
    if (s.isEmpty()) c.removeSelectedText(); else c.insertText(s);
    c.endEditBlock();
  }
  setTextCursor(c);
  GroupOpen = canUndo && groupable;
  GroupKind = undoKind;
  GroupCaret = c.position();
  return true;
}

// ---- display lines ---------------------------------------------------------------------------

void TRichEditControl::EnsureBlockLaidOut(const QTextBlock& block) const {
  if (PlainLayout) PlainLayout->EnsureBlockLayout(block);
  else if (block.layout() && block.layout()->lineCount() == 0 && block.isVisible())
    Doc->documentLayout()->blockBoundingRect(block);
}

int TRichEditControl::BlockLines(const QTextBlock& block) const {
  if (!block.isVisible()) return 0;
  EnsureBlockLaidOut(block);
  return std::max(1, block.layout()->lineCount());
}

int TRichEditControl::FirstLineOfBlock(const QTextBlock& target) const {
  if (PlainLayout) {
    PlainLayout->EnsureExactBefore(target);
    return target.firstLineNumber();
  }
  int line = 0;
  for (QTextBlock b = Doc->begin(); b.isValid() && b != target; b = b.next()) line += BlockLines(b);
  return line;
}

int TRichEditControl::GetLineCount() const {
  if (PlainLayout) {
    PlainLayout->EnsureExactBefore(QTextBlock());
    EnsureBlockLaidOut(Doc->lastBlock());
    return std::max(1, Doc->lineCount());
  }
  int lines = 0;
  for (QTextBlock b = Doc->begin(); b.isValid(); b = b.next()) lines += BlockLines(b);
  return std::max(1, lines);
}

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
    if (!line.isValid()) line = tl->lineAt(tl->lineCount() - 1);
    index = line.lineNumber();
  }
  if (lineStart) *lineStart = block.position() + (line.isValid() ? line.textStart() : 0);
  if (lineLength) *lineLength = line.isValid() ? line.textLength() : block.length() - 1;
  return first + index;
}

bool TRichEditControl::LineRange(int line, int& start, int& length) const {
  if (line < 0) return false;
  QTextBlock block;
  int first = 0;
  if (PlainLayout) {
    PlainLayout->EnsureExactThroughLine(line);
    if (line >= Doc->lineCount()) return false;
    block = Doc->findBlockByLineNumber(line);
    if (!block.isValid()) return false;
    EnsureBlockLaidOut(block);
    first = block.firstLineNumber();
  } else {
    for (QTextBlock b = Doc->begin(); b.isValid(); b = b.next()) {
      const int n = BlockLines(b);
      if (line < first + n) { block = b; break; }
      first += n;
    }
    if (!block.isValid()) return false;
  }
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
  if (pos < 0) pos = ExGetSel().cpMin;
  return DisplayLineOfPos(pos);
}

int TRichEditControl::LineIndex(int line) const {
  if (line < 0) {
    int start = 0;
    DisplayLineOfPos(textCursor().position(), &start);
    return start;
  }
  int start = 0, length = 0;
  return LineRange(line, start, length) ? start : -1;
}

int TRichEditControl::LineLength(int pos) const {
  if (pos < 0) {
    const CHARRANGE s = ExGetSel();
    int firstStart = 0, lastStart = 0, lastLen = 0;
    DisplayLineOfPos(s.cpMin, &firstStart);
    DisplayLineOfPos(s.cpMax, &lastStart, &lastLen);
    if (s.cpMin == s.cpMax) return lastLen;
    return (s.cpMin - firstStart) + std::max(0, lastStart + lastLen - s.cpMax);
  }
  if (pos > TextLength()) return 0;
  int length = 0;
  DisplayLineOfPos(pos, nullptr, &length);
  return length;
}

QString TRichEditControl::GetLine(int line, int maxChars) const {
  int start = 0, length = 0;
  if (maxChars <= 0 || !LineRange(line, start, length)) return QString();
  QString s = GetTextRange(start, start + length);
  // A line that ends its paragraph carries the paragraph break.
  const QTextBlock block = Doc->findBlock(start);
  if (start + length == block.position() + block.length() - 1 && block.next().isValid())
    s += QLatin1Char('\r');
  if (s.size() > maxChars) s.truncate(maxChars);
  return s;
}

QPoint TRichEditControl::PosFromChar(int pos) const {
  QTextCursor c(Doc);
  c.setPosition(ClampPos(pos));
  return cursorRect(c).topLeft();
}

int TRichEditControl::CharFromPos(const QPoint& viewportPoint) const {
  return cursorForPosition(viewportPoint).position();
}

void TRichEditControl::ScrollCaret() { ensureCursorVisible(); }

void TRichEditControl::SetRedraw(bool on) {
  RedrawOn = on;
  viewport()->setUpdatesEnabled(on);
  if (on) viewport()->update();
}

// ---- modes and options -------------------------------------------------------------------

bool TRichEditControl::SetTextMode(unsigned mode) {
  if (mode & TM_SINGLELEVELUNDO) SetUndoLimit(1);
  const bool plain = (mode & TM_PLAINTEXT) != 0;
  if ((mode & (TM_PLAINTEXT | TM_RICHTEXT)) && plain != PlainMode) {
    PlainMode = plain;
    UseLayout(plain);
  }
  return true;
}

unsigned TRichEditControl::GetTextMode() const {
  return (PlainMode ? TM_PLAINTEXT : TM_RICHTEXT) | (UndoLimit == 1 ? TM_SINGLELEVELUNDO : TM_MULTILEVELUNDO);
}

void TRichEditControl::UseLayout(bool plain) {
  const bool modified = Doc->isModified();
  const CHARRANGE sel = ExGetSel();
  SwitchingLayout = true;
  if (plain) {
    PlainLayout = new TPlainTextLayout(Doc);
    Doc->setDocumentLayout(PlainLayout);
  } else {
    PlainLayout = nullptr;
    Doc->setDocumentLayout(nullptr);
  }
  connect(Doc->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
          &TRichEditControl::OnDocumentSizeChanged);
  SwitchingLayout = false;
  ApplyUrlDetect();
  ApplyWrap();
  Doc->setModified(modified);
  ExSetSel(sel);
  viewport()->update();
}

unsigned TRichEditControl::SetOptions(int op, unsigned options) {
  unsigned next = Options;
  switch (op) {
    case ECOOP_SET: next = options; break;
    case ECOOP_OR: next |= options; break;
    case ECOOP_AND: next &= options; break;
    case ECOOP_XOR: next ^= options; break;
    default: break;
  }
  const unsigned changed = next ^ Options;
  Options = next;
  if (changed & ECO_SELECTIONBAR) {
    // The bar is a margin left of the view; clicks there select lines (see event()).
    setViewportMargins((Options & ECO_SELECTIONBAR) ? SelectionBarWidth : 0, 0, 0, 0);
    ApplyWrap();
  }
  if (changed & ECO_READONLY) setReadOnly(Options & ECO_READONLY);
  if (changed & ECO_NOHIDESEL) HideSelection(!(Options & ECO_NOHIDESEL));
  return Options;
}

void TRichEditControl::HideSelection(bool hide) {
  HideSel = hide;
  UpdateSelectionVisibility();
}

void TRichEditControl::UpdateSelectionVisibility() {
  QPalette p = palette();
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

COLORREF TRichEditControl::SetBkgndColor(bool useSystem, COLORREF color) {
  QPalette p = palette();
  const QColor old = p.color(QPalette::Base);
  const QColor next = useSystem ? QApplication::palette(this).color(QPalette::Base)
                                : QColor(GetRValue(color), GetGValue(color), GetBValue(color));
  p.setColor(QPalette::Active, QPalette::Base, next);
  p.setColor(QPalette::Inactive, QPalette::Base, next);
  setPalette(p);
  UpdateSelectionVisibility();
  return RGB(old.red(), old.green(), old.blue());
}

void TRichEditControl::ExLimitText(int limit) { TextLimit = limit <= 0 ? 0x7FFFFFF0 : limit; }

bool TRichEditControl::GetModify() const { return Doc->isModified(); }
void TRichEditControl::SetModify(bool modified) { Doc->setModified(modified); }
bool TRichEditControl::GetOverwrite() const { return overwriteMode(); }
void TRichEditControl::SetOverwrite(bool overwrite) { setOverwriteMode(overwrite); }

// ---- word wrap ---------------------------------------------------------------------------

bool TRichEditControl::SetTargetDevice(QPaintDevice* device, int lineWidthTwips) {
  TargetDevice = device;
  TargetWidth = lineWidthTwips;
  ApplyWrap();
  return true;
}

void TRichEditControl::ApplyWrap() {
  const qreal margins = 2 * Doc->documentMargin();
  if (!TargetDevice && TargetWidth == 0) {
    setLineWrapMode(QTextEdit::WidgetWidth);
    Doc->setPageSize(QSizeF(viewport()->width(), -1));
  } else if (TargetDevice && TargetWidth > 0) {
    const int width = int(std::lround(TwipsToLayout(TargetWidth) + margins));
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(width);
    Doc->setPageSize(QSizeF(width, -1));
  } else {
    setLineWrapMode(QTextEdit::NoWrap);
    Doc->setPageSize(QSizeF(PlainLayout ? 0 : viewport()->width(), -1));
  }
}

// ---- undo --------------------------------------------------------------------------------

int TRichEditControl::SetUndoLimit(int limit) {
  UndoLimit = std::max(0, limit);
  if (UndoLimit == 0) {
    Doc->setUndoRedoEnabled(false);
    UndoKinds.clear();
    UndoIndex = 0;
    UndoFloor = 0;
  } else {
    if (!Doc->isUndoRedoEnabled()) Doc->setUndoRedoEnabled(true);
    UndoFloor = std::max(UndoFloor, UndoIndex - UndoLimit);
  }
  GroupOpen = false;
  return UndoLimit;
}

bool TRichEditControl::CanUndo() const {
  return UndoLimit > 0 && UndoIndex > UndoFloor && Doc->isUndoAvailable();
}

bool TRichEditControl::CanRedo() const {
  return UndoLimit > 0 && UndoIndex < int(UndoKinds.size()) && Doc->isRedoAvailable();
}

bool TRichEditControl::Undo() {
  if (!CanUndo() || isReadOnly()) return false;
  GroupOpen = false;
  InUndoRedo = true;
  {
    TNotifyScope scope(this);
    undo();
  }
  --UndoIndex;
  InUndoRedo = false;
  return true;
}

bool TRichEditControl::Redo() {
  if (!CanRedo() || isReadOnly()) return false;
  GroupOpen = false;
  InUndoRedo = true;
  {
    TNotifyScope scope(this);
    redo();
  }
  ++UndoIndex;
  InUndoRedo = false;
  return true;
}

int TRichEditControl::GetUndoName() const {
  if (!CanUndo()) return UID_UNKNOWN;
  return UndoKinds[UndoIndex - 1];
}

int TRichEditControl::GetRedoName() const {
  if (!CanRedo()) return UID_UNKNOWN;
  return UndoKinds[UndoIndex];
}

void TRichEditControl::DropLastUndoStep() {
  if (UndoIndex > 0) UndoKinds.resize(--UndoIndex);
  UndoFloor = std::min(UndoFloor, UndoIndex);
}

void TRichEditControl::StopGroupTyping() { GroupOpen = false; }

void TRichEditControl::EmptyUndoBuffer() {
  Doc->clearUndoRedoStacks();
  UndoKinds.clear();
  UndoIndex = 0;
  UndoFloor = 0;
  GroupOpen = false;
}

void TRichEditControl::OnUndoCommandAdded() {
  // One signal per finished step (a joined step announces itself again: not a new one).
  if (JoiningStep || InUndoRedo) return;
  UndoKinds.resize(std::max(0, UndoIndex));
  UndoKinds.push_back(PendingKind);
  UndoIndex = int(UndoKinds.size());
  if (UndoLimit > 0 && UndoIndex - UndoFloor > UndoLimit) UndoFloor = UndoIndex - UndoLimit;
  if (!InEditDoor()) GroupOpen = false;
}

// ---- notifications -----------------------------------------------------------------------

uint32_t TRichEditControl::SetEventMask(uint32_t mask) {
  const uint32_t old = EventMask;
  EventMask = mask;
  return old;
}

void TRichEditControl::SelChangeNotify(const SELCHANGE&) {}
void TRichEditControl::ChangeNotify() {}
int TRichEditControl::ProtectedNotify(const ENPROTECTED&) { return 0; }
int TRichEditControl::LinkNotify(const ENLINK&) { return 0; }
void TRichEditControl::RequestResizeNotify(const QRect&) {}
int TRichEditControl::SaveClipboardNotify(int, int) { return 0; }

TRichEditControl::TUndoKindScope::TUndoKindScope(TRichEditControl* c, int kind) : Control(c) {
  if (Control->KindDepth++ == 0) Control->PendingKind = kind;
}
TRichEditControl::TUndoKindScope::~TUndoKindScope() {
  if (--Control->KindDepth == 0) Control->PendingKind = UID_UNKNOWN;
}

TRichEditControl::TNotifyScope::TNotifyScope(TRichEditControl* c) : Control(c) { ++Control->EditDepth; }
TRichEditControl::TNotifyScope::~TNotifyScope() {
  if (--Control->EditDepth == 0 && Control->ChangePending) Control->FireChange();
}

void TRichEditControl::OnContentsChange(int, int removed, int added) {
  ++ContentVersion;
  if (SwitchingLayout || (removed == 0 && added == 0)) return;
  ChangePending = true;
  if (EditDepth == 0) FireChange();
}

void TRichEditControl::FireChange() {
  ChangePending = false;
  if (EventMask & ENM_CHANGE) ChangeNotify();
}

void TRichEditControl::OnCursorMoved() {
  const CHARRANGE s = ExGetSel();
  if (GroupOpen && (s.cpMin != s.cpMax || s.cpMin != GroupCaret)) GroupOpen = false;
  if (s.cpMin == LastSel.cpMin && s.cpMax == LastSel.cpMax) return;
  LastSel = s;
  if (!(EventMask & ENM_SELCHANGE)) return;
  SELCHANGE change;
  change.chrg = s;
  change.seltyp = s.cpMin == s.cpMax ? unsigned(SEL_EMPTY) : unsigned(SEL_TEXT) | (s.cpMax - s.cpMin > 1 ? unsigned(SEL_MULTICHAR) : 0u);
  SelChangeNotify(change);
}

void TRichEditControl::OnDocumentSizeChanged() {
  if (EventMask & ENM_REQUESTRESIZE) RequestResize();
}

void TRichEditControl::RequestResize() {
  const QSizeF size = Doc->documentLayout()->documentSize();
  const QRect rect(0, 0, int(std::ceil(size.width())), int(std::ceil(size.height())) + 2 * frameWidth());
  if (rect.size() == LastRequestedSize) return;
  LastRequestedSize = rect.size();
  RequestResizeNotify(rect);
}
