// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a line view as the control's editable text: read through the view's text (a
// source's lines or the plain-text buffer), edited in the buffer with its history, within the
// control's text limit. Without a buffer (a line source) it is read-only.
#include <QApplication>

#include <algorithm>
#include <vector>

#include "platform/richedit/edittext.h"
#include "platform/richedit/richedit_internal.h"
#include "platform/richedit/richedit_lineview.h"
#include "platform/richedit/textbuffer.h"

namespace {

// The length a text takes in the buffer, where CR LF, CR and LF are each one break.
int64_t LengthInText(const QString& text) {
  // A CR directly before an LF is taken off the count, so "a\r\nb" comes to 3 although it holds 4
  // characters.
  int64_t n = text.size();
  for (qsizetype i = 0; i + 1 < text.size(); ++i)
    if (text.at(i) == QLatin1Char('\r') && text.at(i + 1) == QLatin1Char('\n')) --n;
  return n;
}

// Reads go to Text with their positions clamped; edits go to Buf, which is null for a line source,
// and then they return false or 0. After each change that succeeds, NoteChange takes over what the
// buffer did, and only then is the recorder told and the caret worked out.
class TViewEditText final : public TEditText {
public:
  // Neither the text nor the buffer is owned, so both must outlive this object. The limit is a
  // function because it is asked anew at each edit.
  TViewEditText(TViewText& text, TTextBuffer* buffer, std::function<int()> limit)
      : Text(text), Buf(buffer), TextLimit(std::move(limit)) {
    if (Buf) CleanId = Buf->StateId();
  }

  int64_t Length() const override { return Text.Length(); }
  int64_t Lines() const override { return Text.Lines(); }
  int64_t LineStart(int64_t line) const override { return Text.LineStart(line); }
  int64_t LineLength(int64_t line) const override { return Text.LineLength(line); }
  int64_t LineOf(int64_t pos) const override { return Text.LineOf(std::clamp<int64_t>(pos, 0, Length())); }
  QString Range(int64_t from, int64_t to, QStringView breakText) const override {
    const int64_t len = Length();
    from = std::clamp<int64_t>(from, 0, len);
    to = std::clamp<int64_t>(to, 0, len);
    QString out;
    // A reversed range gives an empty string here, while Edit swaps its ends.
    if (to <= from) return out;
    out.reserve(qsizetype(to - from));
    Text.Emit(from, to, breakText, [&](QStringView piece) {
      out.append(piece);
      return true;
    });
    return out;
  }
  int64_t Find(const QString& text, unsigned flags, int64_t lo, int64_t hi, bool down) const override {
    const int64_t len = Length();
    return Text.Find(text, flags, std::clamp<int64_t>(lo, 0, len), std::clamp<int64_t>(hi, 0, len), down);
  }
  int64_t WordBreak(int code, int64_t pos) const override {
    return Text.WordBreak(code, std::clamp<int64_t>(pos, 0, Length()));
  }

  bool Editable() const override { return Buf != nullptr; }

  // False means that nothing was done and the caret is not set. True with a caret of -1 means that
  // there was nothing to do.
  bool Edit(const TEditRequest& r, int64_t& caret) override {
    if (!Buf) return false;
    const int64_t len = Buf->Length();
    int64_t from = std::clamp<int64_t>(r.From, 0, len), to = std::clamp<int64_t>(r.To, 0, len);
    if (to < from) std::swap(from, to);
    // Within the text limit, counting a CR LF as the one character it becomes.
    QString insert = r.Text;
    // The selection's characters are free again: with a limit of 10 and 9 characters, 3 of them
    // replaced, 4 may come in. Room can be negative when the text is already over the limit;
    // nothing is inserted then, but the selection still goes.
    const int64_t room = int64_t(TextLimit()) - (len - (to - from));
    int64_t chars = 0;
    qsizetype fits = 0;
    // Here fits walks the raw string and chars counts what the buffer will hold: with room for 2,
    // "a\r\nb" stops at fits 3 and keeps "a\r\n", so a CR LF is not cut in half.
    for (; fits < insert.size() && chars < room; ++fits, ++chars)
      if (insert.at(fits) == QLatin1Char('\r') && fits + 1 < insert.size() && insert.at(fits + 1) == QLatin1Char('\n'))
        ++fits;
    if (fits < insert.size()) {
      QApplication::beep();
      // The cut must not leave half of a surrogate pair at the end of the insertion.
      if (fits > 0 && insert.at(fits - 1).isHighSurrogate()) --fits;
      insert.truncate(std::max<qsizetype>(0, fits));
      if (insert.isEmpty() && from == to) return false;
    }
    // Returns before the buffer is touched, so the history, the last change and the modified state
    // stay as they are.
    if (from == to && insert.isEmpty()) {
      caret = -1;
      return true;
    }
    TUndoHistory& history = Buf->History();
    const bool join = r.Groupable && r.SelectionEmpty && history.CanJoin(r.Kind, from, to);
    if (!Buf->Replace(from, to, insert, join, r.Kind)) return false;
    NoteChange();
    if (Recorder) Recorder->Replaced(from, to, insert);
    if (!r.CanUndo) Buf->EmptyUndo();
    // Taken from the buffer's own count, not from insert.size(), which counts a CR LF twice;
    // NoteChange has to run first.
    caret = Change.Pos + Change.Added;
    // The group stays open at the new caret, so that the next edit of the same kind can ask
    // CanJoin to continue it.
    if (r.Groupable) history.OpenGroup(r.Kind, caret);
    else history.CloseGroup();
    return true;
  }

  // On return, to has moved with the text, but only if something was replaced; with a result of 0
  // both to and caret are left alone.
  int64_t ReplaceAll(const QString& text, const QString& replacement, unsigned flags, int64_t from, int64_t& to,
                     int64_t& caret) override {
    if (!Buf || text.isEmpty()) return 0;
    const int64_t length = LengthInText(text), added = LengthInText(replacement);
    QString needle = text;
    // One character for one, so the length counted above still holds for the needle.
    needle.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    std::vector<int64_t> starts = Buf->FindAll(
        needle, from, to, (flags & FR_MATCHCASE) ? Qt::CaseSensitive : Qt::CaseInsensitive,
        [](int64_t) { return true; }, flags & FR_WHOLEWORD);
    // Within the text limit: as many as fit.
    if (added > length) {
      // With a limit of 100, 90 characters and 3 more for each match, (100 - 90) / 3 lets 3
      // matches through. The later ones are dropped; a text already over the limit gives a
      // negative room, raised to 0 below.
      const int64_t room = (int64_t(TextLimit()) - Buf->Length()) / (added - length);
      if (int64_t(starts.size()) > room) {
        QApplication::beep();
        starts.resize(size_t(std::max<int64_t>(0, room)));
      }
    }
    if (starts.empty()) return 0;
    const int64_t count = int64_t(starts.size());
    if (!Buf->ReplaceRanges(starts, length, replacement, UID_UNKNOWN)) return 0;
    NoteChange();
    if (Recorder) Recorder->ReplacedAll(text, replacement, flags, from, to, count);
    Buf->History().CloseGroup();
    // Searching went on after each match, so a replacement that contains the text is not
    // searched again; the caret goes after the last replacement.
    caret = starts.back() + (count - 1) * (added - length) + added;
    // Three matches of 3 characters replaced by 5 move the end of the range on by 6.
    to += count * (added - length);
    return count;
  }

  TEditChange LastChange() const override { return Change; }

  void SetUndoLimit(int limit) override {
    if (Buf) Buf->SetUndoLimit(size_t(std::max(0, limit)));
  }
  bool CanUndo() const override { return Buf && Buf->CanUndo(); }
  bool CanRedo() const override { return Buf && Buf->CanRedo(); }
  int UndoName() const override { return Buf ? Buf->UndoKind() : 0; }
  int RedoName() const override { return Buf ? Buf->RedoKind() : 0; }
  bool Undo(int64_t& caret) override { return Step(true, caret); }
  bool Redo(int64_t& caret) override { return Step(false, caret); }
  void StopGroupTyping() override {
    if (Buf) Buf->History().CloseGroup();
  }
  void EmptyUndo() override {
    if (Buf) Buf->EmptyUndo();
  }
  void CaretMoved(int64_t selStart, int64_t selEnd) override {
    if (Buf) Buf->History().CaretMoved(selStart, selEnd);
  }

  // With a buffer this compares state ids, so an edit has no flag to set.
  bool Modified() const override { return Buf ? Buf->StateId() != CleanId : SourceModified; }
  void SetModified(bool modified) override {
    // UINT64_MAX serves as an id that no state has, which keeps Modified() true until a state is
    // marked clean.
    if (Buf) CleanId = modified ? UINT64_MAX : Buf->StateId();
    else SourceModified = modified;
  }

private:
  bool Step(bool undo, int64_t& caret) {
    if (!Buf) return false;
    Buf->History().CloseGroup();
    if (!(undo ? Buf->Undo(&caret) : Buf->Redo(&caret))) return false;
    NoteChange();
    // An undo or redo is recorded as a plain replacement: the range the old text took and the text
    // that now stands there, so replaying it needs no history.
    if (Recorder)
      Recorder->Replaced(Change.Pos, Change.Pos + Change.Removed, Buf->Text(Change.Pos, Change.Pos + Change.Added));
    return true;
  }
  void NoteChange() {
    const TTextBuffer::TChangeInfo c = Buf->LastChange();
    Change = {c.Pos, c.Removed, c.Added};
  }

  TViewText& Text;
  TTextBuffer* Buf;
  std::function<int()> TextLimit;
  uint64_t CleanId = 0;  // the buffer's text as last saved (or loaded)
  // Used only without a buffer, where there is no state id to compare.
  bool SourceModified = false;
  TEditChange Change;
};

}  // namespace

std::unique_ptr<TEditText> MakeViewEditText(TViewText& text, TTextBuffer* buffer, std::function<int()> textLimit) {
  return std::make_unique<TViewEditText>(text, buffer, std::move(textLimit));
}
