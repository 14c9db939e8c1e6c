// The rich edit control with plain text in a buffer of its own: loading it (from bytes, or from
// a file in blocks while the window goes on), writing it back with every break as it was read,
// and the edits, typing groups and undo steps made on it.
#include <QApplication>
#include <QFile>
#include <QTextDocument>

#include <algorithm>

#include "platform/richedit/bufferloader.h"
#include "platform/richedit/richedit_internal.h"
#include "platform/richedit/richedit_lineview.h"
#include "platform/richedit/richeditcontrol.h"
#include "platform/richedit/textbuffer.h"
#include "platform/trace.h"

void TRichEditControl::StartBuffer() {
  auto buffer = std::make_unique<TTextBuffer>();
  TTextBuffer& text = *buffer;
  ShowView(MakeBufferText(text));
  TextBuf = std::move(buffer);
  TextBuf->SetUndoLimit(size_t(std::max(0, Core->UndoLimit())));
  BufCleanId = TextBuf->StateId();
  LineView->Text().SetUrlDetect(UrlDetect);
  ApplyWrap();
}

void TRichEditControl::LoadBufferBytes(const QByteArray& bytes, TTextEncoding encoding) {
  StartBuffer();
  TextBuf->BeginLoad(encoding, bytes.size());
  TextBuf->AppendBytes(bytes.constData(), bytes.size());
  TextBuf->EndLoad();
  BufEncoding = encoding;
  SetModify(false);
  LineView->AdjustScrollBars();
  viewport()->update();
}

bool TRichEditControl::LoadPlainFile(const QString& path, const TTextEncoding* encoding, QString* error) {
  {
    // Whether it opens at all is known before the text shown is given up.
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) {
      if (error) *error = probe.errorString();
      return false;
    }
  }
  StartBuffer();
  BufLoader = std::make_unique<TBufferLoader>(*TextBuf);
  connect(BufLoader.get(), &TBufferLoader::Progress, this, [this] {
    LineView->AdjustScrollBars();
    viewport()->update();
  });
  connect(BufLoader.get(), &TBufferLoader::Finished, this,
          [this](bool ok) { BufferLoaded(ok, BufLoader->Error()); });
  if (!BufLoader->Start(path, encoding)) {
    if (error) *error = BufLoader->Error();
    ShowView(nullptr);
    return false;
  }
  SetModify(false);  // the text as it is being read is the file's
  return true;
}

void TRichEditControl::BufferLoaded(bool ok, const QString& error) {
  BufEncoding = BufLoader->Encoding();
  if (BufEncoding == TTextEncoding::teUtf8Bom && TextBuf->CharAt(0) == QChar(QChar::ByteOrderMark)) {
    // The mark is remembered, not shown: it is written back on save.
    TextBuf->Replace(0, 1, QStringView());
    TextBuf->EmptyUndo();
    LineView->TextChanged(0, 1, 0);
  }
  // Nothing edits a text while it loads (an edit reads the rest first): it is the file's text,
  // however often the reading started over.
  SetModify(false);
  LineView->AdjustScrollBars();
  viewport()->update();
  PlainLoadFinished(ok, error);
}

bool TRichEditControl::PlainLoading() const { return BufLoader && BufLoader->Running(); }

void TRichEditControl::CompleteLoad() const {
  if (PlainLoading()) BufLoader->Complete();
}

bool TRichEditControl::WritePlainText(TTextEncoding encoding,
                                      const std::function<bool(const char*, int64_t)>& write) {
  if (!TextBuf) return false;
  FinishPlainLoad();
  if (encoding == TTextEncoding::teUtf8Bom) {
    if (!write("\xEF\xBB\xBF", 3)) return false;
    return TextBuf->Write(TTextEncoding::teUtf8, write);
  }
  return TextBuf->Write(encoding, write);
}

bool TRichEditControl::BufferEdit(int64_t from, int64_t to, const QString& text, int kind, bool canUndo,
                                  bool groupable) {
  if (!TextBuf) return false;
  FinishPlainLoad();
  const int64_t len = TextBuf->Length();
  from = std::clamp<int64_t>(from, 0, len);
  to = std::clamp<int64_t>(to, 0, len);
  if (to < from) std::swap(from, to);
  // Within the text limit, counting a CR LF as the one character it becomes.
  QString insert = text;
  const int64_t room = int64_t(Core->TextLimit()) - (len - (to - from));
  int64_t chars = 0;
  qsizetype fits = 0;
  for (; fits < insert.size() && chars < room; ++fits, ++chars)
    if (insert.at(fits) == QLatin1Char('\r') && fits + 1 < insert.size() && insert.at(fits + 1) == QLatin1Char('\n')) ++fits;
  if (fits < insert.size()) {
    QApplication::beep();
    if (fits > 0 && insert.at(fits - 1).isHighSurrogate()) --fits;
    insert.truncate(std::max<qsizetype>(0, fits));
    if (insert.isEmpty() && from == to) return false;
  }
  if (from == to && insert.isEmpty()) return true;
  const bool selectionEmpty = LineView->SelMin() == LineView->SelMax();
  TUndoHistory& history = TextBuf->History();
  const bool join = groupable && selectionEmpty && history.CanJoin(kind, from, to);
  if (!TextBuf->Replace(from, to, insert, join, kind)) return false;
  const TTextBuffer::TChangeInfo change = TextBuf->LastChange();
  if (!canUndo) TextBuf->EmptyUndo();
  LineView->TextChanged(change.Pos, change.Removed, change.Added);
  const int64_t caret = change.Pos + change.Added;
  LineView->SetSel(caret, caret);
  LineView->EnsureVisible(caret);
  if (groupable) history.OpenGroup(kind, caret);
  else history.CloseGroup();
  BufferChanged();
  return true;
}

void TRichEditControl::BufferChanged() {
  // Modified unless the text is the one last saved (undone back to it, say).
  Doc->setModified(TextBuf->StateId() != BufCleanId);
  FireChange();
}

bool TRichEditControl::BufferUndo(bool undo) {
  FinishPlainLoad();
  int64_t caret = 0;
  if (!(undo ? TextBuf->Undo(&caret) : TextBuf->Redo(&caret))) return false;
  const TTextBuffer::TChangeInfo change = TextBuf->LastChange();
  LineView->TextChanged(change.Pos, change.Removed, change.Added);
  LineView->SetSel(caret, caret);
  LineView->EnsureVisible(caret);
  BufferChanged();
  return true;
}

void TRichEditControl::BufferType(const QString& text) {
  if (!TextBuf) return;
  FinishPlainLoad();
  const int64_t from = LineView->SelMin();
  int64_t to = LineView->SelMax();
  const bool lineBreak = text == QLatin1String("\n") || text == QString(QChar::LineSeparator);
  if (overwriteMode() && from == to && !lineBreak) {
    // Overwrite replaces the next characters of the line but never its break.
    const int64_t line = LineView->LineOf(from);
    to = std::min(from + int64_t(text.size()), LineView->LineStart(line) + LineView->LineLength(line));
  }
  BufferEdit(from, to, text, UID_TYPING, true, true);
}

void TRichEditControl::BufferDeleteKey(bool backward, bool word) {
  if (!TextBuf) return;
  FinishPlainLoad();
  int64_t from = LineView->SelMin(), to = LineView->SelMax();
  const bool single = from == to;
  if (single) {
    const TTextBuffer& b = *TextBuf;
    if (backward) {
      if (to == 0) return;
      from = word ? b.WordBreak(WB_MOVEWORDLEFT, to) : to - 1;
      // One character, a surrogate pair together.
      if (!word && from > 0 && b.CharAt(from).isLowSurrogate() && b.CharAt(from - 1).isHighSurrogate()) --from;
    } else {
      if (from >= b.Length()) return;
      to = word ? b.WordBreak(WB_MOVEWORDRIGHT, from) : from + 1;
      if (!word && to < b.Length() && b.CharAt(to - 1).isHighSurrogate() && b.CharAt(to).isLowSurrogate()) ++to;
    }
    if (from == to) return;
  }
  BufferEdit(from, to, QString(), UID_DELETE, true, single);
}

int64_t TRichEditControl::ReplaceAll(const QString& text, const QString& replacement, unsigned flags, int64_t from,
                                     int64_t& to, int64_t& caret) {
  TraceClass trace(tlOperation, "TRichEditControl::ReplaceAll");
  if (text.isEmpty() || isReadOnly()) return 0;
  if (!TextBuf) {
    if (LineView) return 0;  // the lines of a source are read-only
    int end = ClampToInt(to), last = 0;
    const int count = Core->ReplaceAll(text, replacement, flags, ClampToInt(from), end, last);
    to = end;
    caret = last;
    return count;
  }
  FinishPlainLoad();
  // Lengths in the text, where a CR LF is one break.
  const int64_t length = Core->NormaliseBreaks(text).size(), added = Core->NormaliseBreaks(replacement).size();
  // A whole word is one the word breaks see as one (an apostrophe joins a word, as in "cat's").
  const bool wholeWord = flags & FR_WHOLEWORD;
  auto wordChar = [this](int64_t pos) { return (TextBuf->WordBreak(WB_CLASSIFY, pos) & WBF_CLASS) == 1; };
  QString needle = text;
  needle.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  std::vector<int64_t> starts = TextBuf->FindAll(
      needle, from, to, (flags & FR_MATCHCASE) ? Qt::CaseSensitive : Qt::CaseInsensitive, [&](int64_t at) {
        return !wholeWord || !((at > 0 && wordChar(at - 1)) || wordChar(at + length));
      });
  // Within the text limit: as many as fit.
  if (added > length) {
    const int64_t room = (int64_t(Core->TextLimit()) - TextBuf->Length()) / (added - length);
    if (int64_t(starts.size()) > room) {
      QApplication::beep();
      starts.resize(size_t(std::max<int64_t>(0, room)));
    }
  }
  if (starts.empty()) return 0;
  const int64_t count = int64_t(starts.size());
  if (!TextBuf->ReplaceRanges(starts, length, replacement, UID_UNKNOWN)) return 0;
  // Searching went on after each match, so a replacement that contains the text is not
  // searched again; the caret goes after the last replacement.
  caret = starts.back() + (count - 1) * (added - length) + added;
  to += count * (added - length);
  const TTextBuffer::TChangeInfo change = TextBuf->LastChange();
  LineView->TextChanged(change.Pos, change.Removed, change.Added);
  BufferChanged();
  return count;
}
