// SPDX-License-Identifier: GPL-3.0-or-later
// The document core: text access, the edit door, undo steps and groups, change notification.
#include "platform/richedit/editcore.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

#include "platform/dialogs.h"
#include "platform/trace.h"

TEditCore::TEditCore(QObject* parent) : QObject(parent) {
  TraceClass trace(tlCreate, "TEditCore::TEditCore");
  FDoc = new QTextDocument(this);
  // The document reports changes only once it has a layout; the widget would give it one later.
  FDoc->documentLayout();
  connect(FDoc, &QTextDocument::contentsChange, this, &TEditCore::OnContentsChange);
  connect(FDoc, &QTextDocument::undoCommandAdded, this, &TEditCore::OnUndoCommandAdded);
}

TEditCore::~TEditCore() = default;

// ---- text --------------------------------------------------------------------------------------

int TEditCore::TextLength() const {
  TraceClass trace(tlRead, "TEditCore::TextLength");
  return FDoc->characterCount() - 1;
}

int TEditCore::ClampPos(int pos) const {
  TraceClass trace(tlOperation, "TEditCore::ClampPos", "pos = %i", pos);
  const int len = TextLength();
  if (pos < 0 || pos > len) return len;
  return pos;
}

QString TEditCore::RawRange(int from, int to) const {
  TraceClass trace(tlOperation, "TEditCore::RawRange", "from = %i, to = %i", from, to);
  const int len = TextLength();
  from = std::clamp(from, 0, len);
  to = to < 0 ? len : std::clamp(to, 0, len);
  if (to <= from) return QString();
  QTextCursor c(FDoc);
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  return c.selectedText();
}

QString TEditCore::TextRange(int from, int to) const {
  TraceClass trace(tlRead, "TEditCore::TextRange", "from = %i, to = %i", from, to);
  QString s = RawRange(from, to);
  s.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
  s.replace(QChar::LineSeparator, QLatin1Char('\v'));
  return s;
}

QString TEditCore::Text(const QString& breakText) const {
  TraceClass trace(tlRead, "TEditCore::Text", [&] { return QStringLiteral("breakText = ") + breakText.left(TraceTextLimit); });
  QString s = FDoc->toRawText();
  if (breakText != QString(QChar::ParagraphSeparator)) s.replace(QChar::ParagraphSeparator, breakText);
  s.replace(QChar::LineSeparator, QLatin1Char('\v'));
  return s;
}

QString TEditCore::NormaliseBreaks(const QString& text) const {
  TraceClass trace(tlOperation, "TEditCore::NormaliseBreaks", [&] { return QStringLiteral("text = ") + text.left(TraceTextLimit); });
  // One pass: CR LF, CR and LF each become one paragraph break; in rich text a vertical tab is
  // a line break within the paragraph.
  const bool rich = !FPlain;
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

void TEditCore::SetText(const QString& text) {
  TraceClass trace(tlWrite, "TEditCore::SetText", [&] { return QStringLiteral("text = ") + text.left(TraceTextLimit); });
  const QString s = NormaliseBreaks(text);
  {
    TChangeScope scope(*this);
    FDoc->setPlainText(s);  // makes no undo step
    FChangePending = true;
  }
  EmptyUndoBuffer();
}

bool TEditCore::ReplaceDocument(const std::function<bool(QTextCursor&)>& fill) {
  TraceClass trace(tlOperation, "TEditCore::ReplaceDocument");
  TChangeScope scope(*this);
  // One step that can be taken back, recorded nowhere: the history is emptied on success.
  ++FSilent;
  FDoc->setUndoRedoEnabled(true);
  // Without a page size the layout only forgets the changed blocks; giving the size back then
  // announces the text as new, which the layout takes on lazily, screen by screen, instead of
  // laying out the whole document before the call returns.
  const QSizeF pageSize = FDoc->pageSize();
  FDoc->setPageSize(QSizeF(0, 0));
  QTextCursor c(FDoc);
  c.beginEditBlock();
  c.select(QTextCursor::Document);
  c.removeSelectedText();
  c.setBlockFormat(QTextBlockFormat());
  c.setBlockCharFormat(QTextCharFormat());
  c.setCharFormat(QTextCharFormat());
  const bool ok = fill(c);
  c.endEditBlock();
  if (!ok && FDoc->isUndoAvailable()) FDoc->undo();
  FDoc->setPageSize(pageSize);
  --FSilent;
  FDoc->setUndoRedoEnabled(false);  // drops the steps just made
  FDoc->setUndoRedoEnabled(UndoLimit() > 0);
  if (ok) EmptyUndoBuffer();
  return ok;
}

// ---- the edit door -------------------------------------------------------------------------------

bool TEditCore::CheckProtected(int from, int to, unsigned msg) {
  TraceClass trace(tlOperation, "TEditCore::CheckProtected", "from = %i, to = %i, msg = %u", from, to, msg);
  if (!FQuery || !IsProtected(from, to)) return true;
  return FQuery(from, to, msg);
}

void TEditCore::SetTextLimit(int limit) {
  TraceClass trace(tlWrite, "TEditCore::SetTextLimit", "limit = %i", limit);
  FTextLimit = limit <= 0 ? 0x7FFFFFF0 : limit;
}

bool TEditCore::Edit(const TEditRequest& r, QTextCursor* after) {
  TraceClass trace(tlOperation, "TEditCore::Edit");
  const int len = TextLength();
  int from = int(std::clamp<int64_t>(r.From, 0, len));
  int to = int(std::clamp<int64_t>(r.To, 0, len));
  if (to < from) std::swap(from, to);
  auto refuse = [this] {
    if (FGroupDepth > 0) FGroupFailed = true;
    return false;
  };
  if (FGroupDepth > 0 && FGroupFailed) return false;
  if (!CheckProtected(from, to, r.Msg)) return refuse();
  QString s = NormaliseBreaks(r.Text);
  // The length limit: what does not fit is not inserted.
  const qint64 room = qint64(FTextLimit) - (len - (to - from));
  if (room < s.size()) {
    if (room <= 0 && from == to) {
      Dialogs().Beep();
      return refuse();
    }
    s.truncate(int(std::max<qint64>(0, room)));
    Dialogs().Beep();
  }
  if (from == to && s.isEmpty()) return true;

  const bool join = r.CanUndo && r.Groupable && r.SelectionEmpty && FGroupDepth == 0 &&
                    FHistory.CanJoin(r.Kind, from, to) && FDoc->isUndoAvailable();
  TChangeScope scope(*this);
  QTextCursor c(FDoc);
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  if (from == to && r.InsertFormat) c.setCharFormat(*r.InsertFormat);
  if (!r.CanUndo) {
    FDoc->setUndoRedoEnabled(false);
    c.insertText(s);
    FDoc->setUndoRedoEnabled(UndoLimit() > 0);
    EmptyUndoBuffer();
  } else if (join) {
    ++FSilent;  // the joined step announces itself again: it is not a new one
    c.joinPreviousEditBlock();
    c.insertText(s);
    c.endEditBlock();
    --FSilent;
  } else {
    TUndoGroup group(*this, r.Kind);
    if (s.isEmpty()) c.removeSelectedText(); else c.insertText(s);
  }
  if (r.CanUndo && r.Groupable && FGroupDepth == 0) FHistory.OpenGroup(r.Kind, c.position());
  else FHistory.CloseGroup();
  if (after) *after = c;
  return true;
}

// ---- undo ---------------------------------------------------------------------------------------

int TEditCore::SetUndoLimit(int limit) {
  TraceClass trace(tlWrite, "TEditCore::SetUndoLimit", "limit = %i", limit);
  const int granted = FHistory.SetLimit(limit);
  if (granted == 0) FDoc->setUndoRedoEnabled(false);
  else if (!FDoc->isUndoRedoEnabled()) FDoc->setUndoRedoEnabled(true);
  return granted;
}

bool TEditCore::CanUndo() const {
  TraceClass trace(tlRead, "TEditCore::CanUndo");
  return FHistory.CanUndo() && FDoc->isUndoAvailable();
}
bool TEditCore::CanRedo() const {
  TraceClass trace(tlRead, "TEditCore::CanRedo");
  return FHistory.CanRedo() && FDoc->isRedoAvailable();
}

bool TEditCore::Undo(QTextCursor* cursor) {
  TraceClass trace(tlOperation, "TEditCore::Undo");
  if (!CanUndo()) return false;
  FHistory.CloseGroup();
  TChangeScope scope(*this);
  ++FSilent;
  FDoc->undo(cursor);
  --FSilent;
  FHistory.Undone();
  return true;
}

bool TEditCore::Redo(QTextCursor* cursor) {
  TraceClass trace(tlOperation, "TEditCore::Redo");
  if (!CanRedo()) return false;
  FHistory.CloseGroup();
  TChangeScope scope(*this);
  ++FSilent;
  FDoc->redo(cursor);
  --FSilent;
  FHistory.Redone();
  return true;
}

void TEditCore::EmptyUndoBuffer() {
  TraceClass trace(tlOperation, "TEditCore::EmptyUndoBuffer");
  FDoc->clearUndoRedoStacks();
  FHistory.Clear();
}

void TEditCore::OnUndoCommandAdded() {
  // One signal per finished step.
  ++FStepsAdded;
  if (FSilent > 0 || FGroupTempUndo) return;
  FHistory.StepAdded(FGroupDepth > 0 ? FGroupKind : UID_UNKNOWN);
  if (!InEdit()) FHistory.CloseGroup();
}

// ---- change notification -----------------------------------------------------------------------

void TEditCore::OnContentsChange(int, int removed, int added) {
  ++FContentVersion;
  if (FIgnoreChanges || (removed == 0 && added == 0)) return;
  FChangePending = true;
  if (FChangeDepth == 0) EndChange();
}

void TEditCore::EndChange() {
  FChangePending = false;
  emit Changed();
}

TChangeScope::TChangeScope(TEditCore& core) : FCore(core) { ++FCore.FChangeDepth; }
TChangeScope::~TChangeScope() {
  if (--FCore.FChangeDepth == 0 && FCore.FChangePending) FCore.EndChange();
}

// ---- undo groups ---------------------------------------------------------------------------------

TUndoGroup::TUndoGroup(TEditCore& core, int kind) : FCore(core), FScope(core) {
  TraceClass trace(tlOperation, "TUndoGroup::TUndoGroup");
  if (FCore.FGroupDepth++ > 0) return;
  FCore.FGroupKind = kind;
  FCore.FGroupFailed = false;
  FCore.FStepsAdded = 0;
  FCore.FHistory.CloseGroup();
  // Without undo the group still has to be taken back whole when it fails: the document keeps
  // the step for that long, and the history never hears of it.
  FCore.FGroupTempUndo = !FCore.FDoc->isUndoRedoEnabled();
  if (FCore.FGroupTempUndo) FCore.FDoc->setUndoRedoEnabled(true);
  FCore.FGroupCursor = QTextCursor(FCore.FDoc);
  FCore.FGroupCursor.beginEditBlock();
}

TUndoGroup::~TUndoGroup() {
  TraceClass trace(tlOperation, "TUndoGroup::~TUndoGroup");
  if (FCore.FGroupDepth > 1) {
    --FCore.FGroupDepth;
    return;
  }
  // The step is announced while the group is still open, so that it takes the group's kind.
  FCore.FGroupCursor.endEditBlock();
  FCore.FGroupCursor = QTextCursor();
  FCore.FGroupDepth = 0;
  const bool made = FCore.FStepsAdded > 0;
  if (FCore.FGroupFailed && made) {
    ++FCore.FSilent;
    FCore.FDoc->undo();
    --FCore.FSilent;
    if (!FCore.FGroupTempUndo) FCore.FHistory.DropLast();
  }
  if (FCore.FGroupTempUndo) FCore.FDoc->setUndoRedoEnabled(false);
  FCore.FGroupTempUndo = false;
  FCore.FGroupKind = UID_UNKNOWN;
  FCore.FHistory.CloseGroup();
}

int TEditCore::ReplaceAll(const QString& text, const QString& replacement, unsigned flags, int from, int& to,
                          int& caret) {
  TraceClass trace(tlOperation, "TEditCore::ReplaceAll");
  const int inserted = int(NormaliseBreaks(replacement).size());
  int count = 0;
  TUndoGroup group(*this, UID_UNKNOWN);
  for (int at = std::clamp(from, 0, TextLength()); at < to;) {
    FINDTEXTEX find;
    find.lpstrText = text;
    find.chrg = {at, to};
    const int found = FindText(FR_DOWN | (flags & (FR_MATCHCASE | FR_WHOLEWORD)), find);
    if (found < 0) break;
    const int end = find.chrgText.cpMax;
    TEditRequest edit;
    edit.From = found;
    edit.To = end;
    edit.Text = replacement;
    if (!Edit(edit)) break;
    ++count;
    // Searching goes on after the inserted text, so a replacement that contains the text is
    // not searched again.
    at = found + inserted;
    to += inserted - (end - found);
    caret = at;
  }
  if (group.Failed()) count = 0;
  return count;
}
