// SPDX-License-Identifier: GPL-3.0-or-later
// A plain-text buffer for texts of any size: a piece table over the loaded text with a line index
// that remembers every line's break, its own undo steps, search and word breaks.
#pragma once

#include <QString>
#include <QStringConverter>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/richedit/lineindex.h"
#include "platform/richedit/textsearch.h"
#include "platform/richedit/undohistory.h"
#include "platform/textcodec.h"

// The text holds one character per line break ('\n'), so positions count a break as one
// character, as the control's do. Each break keeps the style it was read with (LF, CR LF or CR)
// and is written back with it; a break typed or pasted takes the style of the break that ends
// the line it goes into (or, on the last line, the one above it).
//
// The loaded text is never changed: edits add pieces that point into it or into a block of added
// text, and an undo step keeps the pieces it took away, so deleting and undoing a range copies no
// text. It is stored in blocks of a fixed number of characters, each holding one byte a character
// while every character in it is at most U+00FF and UTF-16 otherwise, so that a Latin text takes
// the room of its file. Loading decodes the bytes a window at a time and packs them into the
// blocks, normalising breaks and indexing lines on the way: while a load runs, what has arrived
// can be read (and painted), not edited.
class TTextBuffer {
public:
  // Blocks of 1 << blockShift characters of the loaded text (small ones let tests cross them).
  static constexpr int DefaultBlockShift = 18;
  explicit TTextBuffer(int blockShift = DefaultBlockShift);
  ~TTextBuffer();
  TTextBuffer(const TTextBuffer&) = delete;
  TTextBuffer& operator=(const TTextBuffer&) = delete;

  // ---- loading ------------------------------------------------------------------------------
  // Starts a load that replaces everything (the history is emptied). `bytes` is the size of the
  // input when known (0: unknown); room for it is reserved at once, so the text is never moved.
  // The decoder is made with ConvertInitialBom: a byte order mark stays a character and is
  // written back.
  void BeginLoad(QStringConverter::Encoding encoding, int64_t bytes = 0);
  // The same for the encodings of plain-text files (both UTF-8 forms read the same: a byte
  // order mark is a character of the text either way). UTF-16 and UTF-32 are read by a decoder
  // of our own: the mark of a form that has one is left out of the text (Write puts it back), an
  // unpaired UTF-16 surrogate stays in the text as it is, and a cut last unit is kept as Tail().
  void BeginLoad(TTextEncoding encoding, int64_t bytes = 0);
  // Decodes the next block of the input into the text.
  void AppendBytes(const char* data, int64_t size);
  // Ends the load; returns false when the input did not decode cleanly (invalid sequences became
  // U+FFFD, so writing would not give the input back).
  bool EndLoad();
  bool Loading() const { return FLoading; }
  // False after a load that had to give up something of the input (invalid UTF-8 or a UTF-32
  // unit that is no code point became U+FFFD); an unclean UTF-16 load loses nothing.
  bool LoadLossless() const { return FLossless; }
  // The bytes of a unit that the end of a UTF-16 or UTF-32 input cut off; written after the
  // text, so that such a file saves as it was read.
  const QByteArray& Tail() const { return FTail; }
  // Replaces everything by text (CR LF, CR and LF each a break), without an undo step.
  void SetText(QStringView text);

  // ---- reading ------------------------------------------------------------------------------
  int64_t Length() const { return FLength; }
  // Counts every change of the text (loads, edits, undo), for those who cache what they measured.
  uint64_t Version() const { return FVersion; }
  // What the last change did: [Pos, Pos + Removed) became Added characters.
  struct TChangeInfo {
    int64_t Pos = 0, Removed = 0, Added = 0;
  };
  TChangeInfo LastChange() const { return FLastChange; }
  int64_t LineCount() const { return int64_t(FLines.Size()); }
  int64_t LineStart(int64_t line) const { return FLines.Start(size_t(line)); }
  int64_t LineLength(int64_t line) const;  // without its break
  int64_t LineOf(int64_t pos) const;       // the line holding pos (the end: the last line)
  QString LineText(int64_t line) const { return Text(LineStart(line), LineStart(line) + LineLength(line)); }
  // The break that ends a line (the last line has none; it answers the default style).
  TLineBreak BreakOf(int64_t line) const;
  QChar CharAt(int64_t pos) const;  // '\n' for a break; a null character outside the text
  QString Text(int64_t from, int64_t to) const;  // breaks as '\n'
  // Calls visit with the text of [from, to) in pieces of UTF-16 (what is stored one byte a
  // character is widened a little at a time).
  void Visit(int64_t from, int64_t to, const std::function<void(QStringView)>& visit) const;
  // Calls visit with the text of [from, to) in chunks as they are stored, one byte a character
  // or UTF-16; stops as soon as visit answers false.
  void VisitChunks(int64_t from, int64_t to, const std::function<bool(const TTextChunk&)>& visit) const;
  // The style of breaks that have no line above them to follow; the first break read, or LF.
  TLineBreak DefaultBreak() const { return FDefaultBreak; }
  void SetDefaultBreak(TLineBreak style) { FDefaultBreak = style; }

  // ---- writing ------------------------------------------------------------------------------
  // Encodes the text with every break in its own style and hands it to write in blocks; false
  // as soon as write does.
  bool Write(QStringConverter::Encoding encoding, const std::function<bool(const char*, int64_t)>& write) const;
  // The same for the encodings of plain-text files; false also when a character has no byte in
  // Windows-1252 (it is written as '?'). UTF-16 and UTF-32 are written with their mark (for the
  // forms that have one) and the tail; the UTF-8 mark is a character of the text.
  bool Write(TTextEncoding encoding, const std::function<bool(const char*, int64_t)>& write) const;

  // ---- edits and undo -----------------------------------------------------------------------
  // Replaces [from, to) by text (CR LF, CR and LF each a break). Outside a group the edit is one
  // undo step named kind; with join it becomes part of the last step (typing that goes on).
  // Refused (false) while loading.
  bool Replace(int64_t from, int64_t to, QStringView text, bool join = false, int kind = 0);
  // Replaces each range [start, start + length) of starts (ascending, not overlapping, within
  // the text) by text, as one undo step named kind, in one pass over the pieces and the line
  // index however many there are. A break in text takes the style of the break that ends the
  // line of its range. Refused (false) while loading.
  bool ReplaceRanges(const std::vector<int64_t>& starts, int64_t length, QStringView text, int kind = 0);
  // Everything replaced between the outermost BeginStep and EndStep is one step.
  void BeginStep();
  void EndStep();
  bool CanUndo() const { return FHistory.CanUndo(); }
  bool CanRedo() const { return FHistory.CanRedo(); }
  // The kind of the step Undo (Redo) would take; 0 when none.
  int UndoKind() const { return FHistory.UndoKind(); }
  int RedoKind() const { return FHistory.RedoKind(); }
  // The names, depth and typing group of the steps: the edit that may join the last step asks
  // it, and tells it where the caret went.
  TUndoHistory& History() { return FHistory; }
  // Takes back (or makes again) one step; caret, when given, is set to the end of what changed.
  bool Undo(int64_t* caret = nullptr);
  bool Redo(int64_t* caret = nullptr);
  void EmptyUndo();
  // Names the text as it stands: equal after undoing or redoing back to the same text, so that
  // a text saved and then edited and undone back shows as unmodified.
  uint64_t StateId() const { return FHistory.Index() == 0 ? FBaseId : FSteps[size_t(FHistory.Index()) - 1].Id; }
  // Steps kept at most; older ones are dropped (0: no undo).
  void SetUndoLimit(size_t limit);

  // ---- search and words ---------------------------------------------------------------------
  // The first match within [lo, hi) when down, else the last one; -1 when none. A '\n' in the
  // needle matches a break.
  int64_t Find(QStringView needle, int64_t lo, int64_t hi, bool down, Qt::CaseSensitivity cs,
               bool wholeWord) const;
  // Every match within [lo, hi) from lo on (whole words only, when asked), each search going on
  // after the last match, that accept takes (given the start); in one pass over the text.
  std::vector<int64_t> FindAll(QStringView needle, int64_t lo, int64_t hi, Qt::CaseSensitivity cs,
                               const std::function<bool(int64_t)>& accept, bool wholeWord = false) const;
  int64_t WordBreak(int code, int64_t pos) const;

private:
  struct TPiece {
    bool Added;
    int64_t Start;
    int64_t Len;
  };
  struct TChange {
    int64_t Pos;
    std::vector<TPiece> Pieces;      // the text that stood at Pos before the change
    std::vector<uint64_t> Lines;     // its line entries, relative to Pos
    int64_t Len;                     // the length of what replaced it
  };
  struct TStep {
    std::vector<TChange> Changes;
    uint64_t Id = 0;  // the text after it
  };
  static constexpr uint64_t PosMask = TLineIndex::PosMask;
  static constexpr int KindShift = TLineIndex::KindShift;

  // Replaces [pos, pos + len) by pieces with their line entries (relative to pos) and returns
  // what it took away in the same form.
  TChange Splice(int64_t pos, int64_t len, std::vector<TPiece> pieces, std::vector<uint64_t> lines);
  size_t PieceAt(int64_t pos, int64_t& pieceStart) const;
  // The style a break put into [from, to) takes.
  TLineBreak NewBreakStyle(int64_t from, int64_t to) const;
  // Appends text to the added text (CR LF, CR and LF each one break), noting where its breaks
  // fall; returns how many characters it took.
  int64_t AppendAdded(QStringView text, std::vector<int64_t>& breaks);
  // The stored characters from pos of the loaded text to the end of its block (at most max).
  TTextChunk OrigChunk(int64_t pos, int64_t max) const;
  // Hands the text to run (characters between breaks, as they are stored) and brk (each break
  // in its own style); false as soon as either does.
  template <class Run, class Break>
  bool WriteRuns(Run&& run, Break&& brk) const;
  void Record(TChange change, bool join, int kind);
  void Apply(TStep& step, bool undo, int64_t* caret);
  void Clear();
  // Reserves the block list and the line index for an input of that many characters at most.
  void ReserveFor(int64_t units);
  // Room for that many decoded characters.
  char16_t* Scratch(int64_t units);
  // Turns the decoded characters buf[0, size) into the text's own form in place (every CR LF, CR
  // and LF one break), indexes their lines and appends them to the loaded text.
  void TakeLoaded(char16_t* buf, int64_t size);
  // Appends characters to the blocks of the loaded text, widening the last block when one of
  // them does not fit in a byte.
  void AppendOrig(const char16_t* text, int64_t size);
  // Hands the text with every break in its own style to sink in blocks of UTF-16.
  bool WriteText(const std::function<bool(QStringView)>& sink) const;

  // The loaded text: full blocks, the last one filling (only one of Narrow and Wide is held).
  struct TBlock {
    std::unique_ptr<unsigned char[]> Narrow;
    std::unique_ptr<char16_t[]> Wide;
  };
  int FBlockShift;
  std::vector<TBlock> FBlocks;
  int64_t FOrigLen = 0;
  std::vector<char16_t> FAdd;
  std::vector<TPiece> FPieces;
  // One entry per line: its start and the style of the break before it.
  TLineIndex FLines;
  int64_t FLength = 0;
  uint64_t FVersion = 0;
  TChangeInfo FLastChange;
  TLineBreak FDefaultBreak = TLineBreak::lbLf;
  bool FDefaultFromText = false;

  // Loading state.
  bool FLoading = false;
  bool FHeldCr = false;
  std::unique_ptr<QStringDecoder> FDecoder;  // none (and no FWide): Windows-1252, one character per byte
  std::unique_ptr<TWideDecoder> FWide;       // UTF-16 and UTF-32
  bool FUtf8 = false;
  bool FLossless = true;
  QByteArray FTail;
  std::vector<char16_t> FScratch;  // decoding room for a window of the input

  // Undo: the steps, one for each the history counts (its index: those that can be undone).
  void DropBelowFloor();
  TUndoHistory FHistory;
  std::vector<TStep> FSteps;
  uint64_t FNextId = 1;
  uint64_t FBaseId = 0;  // the text before the first step kept
  int FStepDepth = 0;
  bool FStepOpen = false;
  // A cached piece lookup.
  mutable size_t FHintPiece = 0;
  mutable int64_t FHintStart = 0;
};
