// SPDX-License-Identifier: GPL-3.0-or-later
// The text behind the rich edit control's operations, apart from how it is shown (not for use
// outside the control): its characters and paragraphs, search and word breaks, the one door for
// edits and the undo history. The document core supplies one for rich text, the plain-text
// buffer one for plain text of every size, a line source a read-only one; the control delegates
// to it instead of asking which it has.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/richedit/editcore.h"
#include "platform/richedit/editrecorder.h"

class TTextBuffer;
class TViewText;

// What an edit, an undo or a redo did: [Pos, Pos + Removed) became Added characters.
struct TEditChange {
  int64_t Pos = 0, Removed = 0, Added = 0;
};

class TEditText {
public:
  virtual ~TEditText() = default;

  // ---- reading (positions count a paragraph break as one character) -------------------------
  virtual int64_t Length() const = 0;
  virtual int64_t Lines() const = 0;                     // paragraphs; an empty text has one
  virtual int64_t LineStart(int64_t line) const = 0;
  virtual int64_t LineLength(int64_t line) const = 0;    // without its break
  virtual int64_t LineOf(int64_t pos) const = 0;         // the end: the last line
  // [from, to), clamped into the text, with every paragraph break as breakText.
  virtual QString Range(int64_t from, int64_t to, QStringView breakText) const = 0;
  // FR_MATCHCASE and FR_WHOLEWORD; the match lies within [lo, hi), the first from lo when down,
  // else the last before hi. Returns the start or -1.
  virtual int64_t Find(const QString& text, unsigned flags, int64_t lo, int64_t hi, bool down) const = 0;
  virtual int64_t WordBreak(int code, int64_t pos) const = 0;

  // ---- editing ----------------------------------------------------------------------------------
  virtual bool Editable() const { return true; }
  // The one door: the request's range becomes its text as one undo step (or part of the open
  // typing group), within the text limit. False when refused; otherwise caret is the position
  // after the text (-1 when nothing changed and the caret stays).
  virtual bool Edit(const TEditRequest& request, int64_t& caret) = 0;
  // Every match of text within [from, to) (FR_MATCHCASE; FR_WHOLEWORD by the word breaks)
  // replaced as one undo step, searching on after each replacement; to moves with the text and
  // caret ends after the last replacement. Returns the count; 0 when an edit was refused.
  virtual int64_t ReplaceAll(const QString& text, const QString& replacement, unsigned flags, int64_t from,
                             int64_t& to, int64_t& caret) = 0;
  // What the last edit, undo, redo or Replace All changed.
  virtual TEditChange LastChange() const = 0;

  // ---- undo -------------------------------------------------------------------------------------
  virtual void SetUndoLimit(int limit) = 0;
  virtual bool CanUndo() const = 0;
  virtual bool CanRedo() const = 0;
  virtual int UndoName() const = 0;  // UID_* of the next step, 0 when none
  virtual int RedoName() const = 0;
  // Takes back (or makes again) one step; caret is where the change ended.
  virtual bool Undo(int64_t& caret) = 0;
  virtual bool Redo(int64_t& caret) = 0;
  virtual void StopGroupTyping() = 0;
  virtual void EmptyUndo() = 0;
  // The selection moved: a typing group survives only an empty selection at its caret.
  virtual void CaretMoved(int64_t selStart, int64_t selEnd) = 0;

  // ---- state ------------------------------------------------------------------------------------
  // Changed since last marked unmodified (a text undone back to that state is unmodified).
  virtual bool Modified() const = 0;
  virtual void SetModified(bool modified) = 0;

  // Every change made through this text from now on is told to recorder (null: to none).
  void SetRecorder(TEditRecorder* recorder) { Recorder = recorder; }

protected:
  TEditRecorder* Recorder = nullptr;
};

// Rich text: the document core's text, edited through the core's door and history.
std::unique_ptr<TEditText> MakeDocumentEditText(TEditCore& core);
// The text of a view: editable when a buffer stands behind it (the buffer's own history; the
// text limit as textLimit tells), read-only otherwise.
std::unique_ptr<TEditText> MakeViewEditText(TViewText& text, TTextBuffer* buffer, std::function<int()> textLimit);
