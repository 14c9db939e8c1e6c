// SPDX-License-Identifier: GPL-3.0-or-later
// The document core of the rich edit control: the text and its formats, the one door for edits,
// the undo history, search, word breaks and protection, with no widget. The control keeps input,
// painting, the clipboard and the mouse, and calls the core for everything that changes text.
#pragma once

#include <QObject>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include <cstdint>
#include <functional>

#include "platform/richedit/richeditdefs.h"
#include "platform/richedit/undohistory.h"

class QTextDocument;

// One edit through the door: [From, To) becomes Text.
struct TEditRequest {
  int64_t From = 0;
  int64_t To = 0;
  QString Text;
  int Kind = UID_UNKNOWN;      // the name of the undo step
  unsigned Msg = EM_REPLACESEL;  // what the protection question reports as the cause
  bool CanUndo = true;         // false: the edit is made without a step and empties the history
  bool Groupable = false;      // typing or deleting that may join the open group of its kind
  bool SelectionEmpty = true;  // the caller's selection was empty (only such edits join groups)
  const QTextCharFormat* InsertFormat = nullptr;  // the format of inserted text at an empty range
};

class TEditCore : public QObject {
  Q_OBJECT
public:
  explicit TEditCore(QObject* parent = nullptr);
  ~TEditCore() override;

  // The document that holds the text; layouts and the widget view it.
  QTextDocument* Document() const { return FDoc; }

  // Plain text has no line breaks within a paragraph: a vertical tab stays a character.
  void SetPlainMode(bool plain) { FPlain = plain; }
  bool PlainMode() const { return FPlain; }

  // ---- text (positions count a paragraph break as one character) ----------------------------
  int TextLength() const;
  int ClampPos(int pos) const;                   // positions outside the text: the end
  QString RawRange(int from, int to) const;      // the document's own characters; to -1: the end
  QString TextRange(int from, int to) const;     // breaks as "\r", line breaks as "\v"
  QString Text(const QString& breakText) const;  // every paragraph break as breakText
  // CR LF, CR and LF each become one paragraph break (in rich text "\v" a line break).
  QString NormaliseBreaks(const QString& text) const;
  // Replaces everything without an undo step; the history is emptied.
  void SetText(const QString& text);
  // Replaces everything by what fill writes at a cursor in the emptied document, without an
  // undo step. When fill returns false the text, its formats and pictures stay as they were.
  bool ReplaceDocument(const std::function<bool(QTextCursor&)>& fill);

  // ---- the edit door ----------------------------------------------------------------------------
  // Replaces a range as one undo step of the request's kind, after the protection check and
  // within the text limit (what does not fit is cut, with a beep). Inside an open undo group the
  // edit joins the group. Returns false when refused; `after` then stays untouched, otherwise it
  // selects nothing and sits after the inserted text.
  bool Edit(const TEditRequest& request, QTextCursor* after = nullptr);
  // Whether an edit of [from, to) may touch the text: true when nothing there is protected or
  // the protection question lets it go through.
  bool CheckProtected(int from, int to, unsigned msg);
  // Replaces every match of text in [from, to) (FR_MATCHCASE and FR_WHOLEWORD as in FindText)
  // by replacement as one undo step, searching on after each replacement; to moves with the
  // text and caret ends after the last one. Returns the count; 0 when an edit was refused.
  int ReplaceAll(const QString& text, const QString& replacement, unsigned flags, int from, int& to, int& caret);
  // The question asked for protected text; without one every edit of protected text goes through.
  void SetProtectionQuery(std::function<bool(int from, int to, unsigned msg)> query) { FQuery = std::move(query); }
  void SetTextLimit(int limit);                  // 0 or less: no practical limit
  int TextLimit() const { return FTextLimit; }

  // ---- undo ---------------------------------------------------------------------------------------
  int SetUndoLimit(int limit);                   // returns the depth granted
  int UndoLimit() const { return FHistory.Limit(); }
  bool CanUndo() const;
  bool CanRedo() const;
  // Takes back (or makes again) one step; cursor, when given, ends where the change was.
  bool Undo(QTextCursor* cursor = nullptr);
  bool Redo(QTextCursor* cursor = nullptr);
  int UndoName() const { return CanUndo() ? FHistory.UndoKind() : UID_UNKNOWN; }
  int RedoName() const { return CanRedo() ? FHistory.RedoKind() : UID_UNKNOWN; }
  void StopGroupTyping() { FHistory.CloseGroup(); }
  void EmptyUndoBuffer();
  // The caller's selection moved (a typing group survives only at its caret).
  void CaretMoved(int selStart, int selEnd) { FHistory.CaretMoved(selStart, selEnd); }

  // ---- search, words and protection ------------------------------------------------------------
  // FR_DOWN searches from cpMin towards cpMax (-1: the end); without it from cpMin back towards
  // cpMax (or 0). Returns the match start or -1 and sets chrgText.
  int FindText(unsigned flags, FINDTEXTEX& find) const;
  int FindWordBreak(int code, int pos) const;
  // Whether any character in [from, to) is protected (an empty range: inside a protected run).
  bool IsProtected(int from, int to) const;

  // Counts every change of text or formats.
  quint64 ContentVersion() const { return FContentVersion; }
  // While set, document changes are not reported (a layout being switched re-announces the text).
  void SetIgnoreChanges(bool ignore) { FIgnoreChanges = ignore; }
  // An edit is being made through the core (notifications wait for its end).
  bool InEdit() const { return FChangeDepth > 0; }

signals:
  // The text changed; sent once at the end of an edit, an undo group or an undo.
  void Changed();

private:
  friend class TChangeScope;
  friend class TUndoGroup;
  void OnContentsChange(int pos, int removed, int added);
  void OnUndoCommandAdded();
  void EndChange();
  int WordBreakClass(int pos) const;

  QTextDocument* FDoc = nullptr;
  TUndoHistory FHistory;
  std::function<bool(int, int, unsigned)> FQuery;
  bool FPlain = false;
  int FTextLimit = 0x7FFFFFF0;
  quint64 FContentVersion = 1;
  bool FIgnoreChanges = false;
  int FChangeDepth = 0;
  bool FChangePending = false;
  // Steps the document announces: suppressed while undoing, joining or making unrecorded steps.
  int FSilent = 0;
  int FStepsAdded = 0;
  // The open undo group.
  int FGroupDepth = 0;
  int FGroupKind = UID_UNKNOWN;
  bool FGroupFailed = false;
  bool FGroupTempUndo = false;
  QTextCursor FGroupCursor;
};

// Defers the core's change notification to the end of the outermost scope, so that one action
// sends it once.
class TChangeScope {
public:
  explicit TChangeScope(TEditCore& core);
  ~TChangeScope();
  TChangeScope(const TChangeScope&) = delete;
  TChangeScope& operator=(const TChangeScope&) = delete;

private:
  TEditCore& FCore;
};

// Makes everything done to the core's document while it is open one undo step with one name.
// Nested groups join the outermost one, whose kind names the step. When an edit inside is
// refused (protected text, no room) or Cancel is called, the whole group is taken back when the
// outermost group closes, leaving no step and nothing half done; edits after a refusal are
// refused too.
class TUndoGroup {
public:
  explicit TUndoGroup(TEditCore& core, int kind = UID_UNKNOWN);
  ~TUndoGroup();
  TUndoGroup(const TUndoGroup&) = delete;
  TUndoGroup& operator=(const TUndoGroup&) = delete;

  void Cancel() { FCore.FGroupFailed = true; }
  bool Failed() const { return FCore.FGroupFailed; }

private:
  TEditCore& FCore;
  TChangeScope FScope;
};
