// SPDX-License-Identifier: GPL-3.0-or-later
// Rich text as the control's editable text: the document core's characters, paragraphs, search,
// edit door and undo history.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include "platform/richedit/edittext.h"
#include "platform/richedit/richedit_internal.h"

namespace {

// Adapts the document core to the 64-bit interface the control uses: positions are narrowed to the
// int range the core and Qt work in, calls are passed on, and results are widened again. The text
// and its history stay in the core; the only state kept here is the extent of an edit, which Edit
// works out from the text length before and after.
class TDocumentEditText final : public TEditText {
public:
  explicit TDocumentEditText(TEditCore& core) : Core(core), Doc(*core.Document()) {}

  int64_t Length() const override { return Core.TextLength(); }
  int64_t Lines() const override { return Doc.blockCount(); }
  int64_t LineStart(int64_t line) const override { return Doc.findBlockByNumber(ClampToInt(line)).position(); }
  // A block's length counts its break, hence the minus one. A line number past the end gives an
  // invalid block of length 0, and the max turns the resulting -1 into 0.
  int64_t LineLength(int64_t line) const override {
    return std::max(0, Doc.findBlockByNumber(ClampToInt(line)).length() - 1);
  }
  int64_t LineOf(int64_t pos) const override {
    // ClampPos sends every position outside the text to the end, so a negative one is raised to 0
    // first; otherwise it would report the last line.
    return Doc.findBlock(Core.ClampPos(ClampToInt(std::max<int64_t>(0, pos)))).blockNumber();
  }
  QString Range(int64_t from, int64_t to, QStringView breakText) const override {
    const int len = Core.TextLength();
    const int a = ClampToInt(std::clamp<int64_t>(from, 0, len)), b = ClampToInt(std::clamp<int64_t>(to, 0, len));
    if (a == 0 && b == len) return Core.Text(breakText.toString());
    QString s = Core.TextRange(a, b);
    // TextRange marks paragraph breaks with "\r", so a second pass is needed only for another
    // break text.
    if (breakText != u"\r") s.replace(QLatin1Char('\r'), breakText.toString());
    return s;
  }
  int64_t Find(const QString& text, unsigned flags, int64_t lo, int64_t hi, bool down) const override {
    FINDTEXTEX find;
    find.lpstrText = text;
    // The core searches from cpMin towards cpMax, so a backward search passes the bounds swapped,
    // starting at hi.
    find.chrg = down ? CHARRANGE{ClampToInt(lo), ClampToInt(hi)} : CHARRANGE{ClampToInt(hi), ClampToInt(lo)};
    return Core.FindText(down ? (flags | FR_DOWN) : (flags & ~unsigned(FR_DOWN)), find);
  }
  int64_t WordBreak(int code, int64_t pos) const override { return Core.FindWordBreak(code, ClampToInt(pos)); }

  bool Edit(const TEditRequest& request, int64_t& caret) override {
    QTextCursor after;
    // Must be read before the edit, as the old length cannot be recovered afterwards.
    const int before = Core.TextLength();
    if (!Core.Edit(request, &after)) return false;
    caret = after.isNull() ? -1 : after.position();
    const int64_t from = std::clamp<int64_t>(std::min(request.From, request.To), 0, before);
    const int64_t to = std::clamp<int64_t>(std::max(request.From, request.To), 0, before);
    // Added comes from the lengths, not from request.Text, which the text limit may cut and break
    // normalising may shorten. Replacing [2, 5) in 10 characters and ending with 13 gives 13 - (10
    // - 3) = 6 added.
    Change = {from, to - from, std::max<int64_t>(0, Core.TextLength() - (before - (to - from)))};
    return true;
  }
  int64_t ReplaceAll(const QString& text, const QString& replacement, unsigned flags, int64_t from, int64_t& to,
                     int64_t& caret) override {
    // The core takes int references, so both results pass through locals and are written back
    // whatever the count.
    int end = ClampToInt(to), last = 0;
    const int count = Core.ReplaceAll(text, replacement, flags, ClampToInt(from), end, last);
    to = end;
    caret = last;
    return count;
  }
  TEditChange LastChange() const override { return Change; }

  void SetUndoLimit(int limit) override { Core.SetUndoLimit(limit); }
  bool CanUndo() const override { return Core.CanUndo(); }
  bool CanRedo() const override { return Core.CanRedo(); }
  int UndoName() const override { return Core.UndoName(); }
  int RedoName() const override { return Core.RedoName(); }
  bool Undo(int64_t& caret) override { return Step(true, caret); }
  bool Redo(int64_t& caret) override { return Step(false, caret); }
  void StopGroupTyping() override { Core.StopGroupTyping(); }
  void EmptyUndo() override { Core.EmptyUndoBuffer(); }
  void CaretMoved(int64_t selStart, int64_t selEnd) override {
    Core.CaretMoved(ClampToInt(selStart), ClampToInt(selEnd));
  }

  bool Modified() const override { return Doc.isModified(); }
  void SetModified(bool modified) override { Doc.setModified(modified); }

private:
  // On failure caret keeps the caller's value.
  bool Step(bool undo, int64_t& caret) {
    QTextCursor c(&Doc);
    if (!(undo ? Core.Undo(&c) : Core.Redo(&c))) return false;
    caret = c.position();
    return true;
  }

  TEditCore& Core;
  QTextDocument& Doc;
  TEditChange Change;
};

}  // namespace

// The result holds references to the core and its document, so the core must outlive it.
std::unique_ptr<TEditText> MakeDocumentEditText(TEditCore& core) { return std::make_unique<TDocumentEditText>(core); }
