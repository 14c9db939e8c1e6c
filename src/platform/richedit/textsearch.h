// SPDX-License-Identifier: GPL-3.0-or-later
// The one search of the control's texts (the document core's, the plain-text buffer's and a line
// source's) and the one rule that tells word characters, shared by whole-word search and word
// moves. Each text hands its characters over through a chunk reader, in the form it stores them.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/richedit/richeditdefs.h"

// Word-break classes: 0 white space, 1 word characters (letters, digits, marks, '_' and the
// apostrophe, so that "cat's" is one word), 2 punctuation (a hyphen too), 3 a paragraph break.
int WordBreakClassOf(QChar c);
// Characters of words: class 1.
inline bool IsWordChar(QChar c) { return WordBreakClassOf(c) == 1; }

// Characters as a text stores them: one byte each (Latin-1) or UTF-16 units.
struct TTextChunk {
  TTextChunk(const char16_t* data, int64_t size) : Data(data), Size(size), Wide(true) {}
  TTextChunk(const char* data, int64_t size) : Data(data), Size(size), Wide(false) {}
  char16_t operator[](int64_t i) const {
    return Wide ? static_cast<const char16_t*>(Data)[i] : char16_t(static_cast<const unsigned char*>(Data)[i]);
  }
  const void* Data;
  int64_t Size;
  bool Wide;
};

// A text as the search reads it: positions count a break as one character, read as '\n'.
class TChunkReader {
public:
  virtual ~TChunkReader() = default;
  virtual int64_t Length() const = 0;
  // Hands the characters of [from, to) (0 <= from <= to <= Length()) to visit in order, in one or
  // more chunks; stops as soon as visit answers false. A chunk is valid during its visit only.
  virtual void Read(int64_t from, int64_t to, const std::function<bool(const TTextChunk&)>& visit) const = 0;
  // The character at pos ('\n' for a break, 0 outside the text); through Read unless the text
  // knows a quicker way.
  virtual char16_t At(int64_t pos) const;
};

// The control's own find flags, so that they pass straight through (FR_DOWN is not looked at).
enum TSearchFlag : unsigned { sfMatchCase = FR_MATCHCASE, sfWholeWord = FR_WHOLEWORD };

// A needle in the texts' terms: CR LF, CR, LF and the paragraph separator each one break ('\n').
QString SearchNeedle(QStringView needle);

// Whether the n characters at `at` are a whole word: neither neighbour is a word character.
bool IsWholeWord(const TChunkReader& text, int64_t at, int64_t n);

// The first match of needle (in the texts' terms) lying within [lo, hi) when down, else the last
// one; -1 when none. Without sfMatchCase, characters compare by simple case folding.
int64_t SearchText(const TChunkReader& text, QStringView needle, int64_t lo, int64_t hi, bool down,
                   unsigned flags);

// Every match within [lo, hi) from lo on, each search going on after the last match taken: one
// that accept (given its start; none: every one) takes and, with sfWholeWord, is a whole word.
// One pass over the text.
std::vector<int64_t> SearchAll(const TChunkReader& text, QStringView needle, int64_t lo, int64_t hi,
                               unsigned flags, const std::function<bool(int64_t)>& accept = {});
