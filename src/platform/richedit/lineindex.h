// SPDX-License-Identifier: GPL-3.0-or-later
// The line index of the plain-text buffer in four bytes a line: each line's start and the style
// of the break before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/textcodec.h"

// Entries are handed in and out whole: a line's start in the low 62 bits, the style of the break
// before it (a TLineBreak) on top. Stored, an entry keeps the low 30 bits of its start beside the
// style; the bits above come from the few lines where the starts pass a multiple of 2^30, so a
// text under a thousand million characters needs no more than that.
class TLineIndex {
public:
  static constexpr int KindShift = 62;
  static constexpr uint64_t PosMask = (uint64_t(1) << KindShift) - 1;
  static uint64_t Entry(int64_t start, TLineBreak kind) { return uint64_t(start) | (uint64_t(kind) << KindShift); }

  size_t Size() const { return FLow.size(); }
  int64_t Start(size_t line) const { return int64_t((uint64_t(HighOf(line)) << LowBits) | (FLow[line] & LowMask)); }
  TLineBreak Kind(size_t line) const { return TLineBreak(FLow[line] >> LowBits); }
  uint64_t EntryAt(size_t line) const { return Entry(Start(line), Kind(line)); }
  void SetKind(size_t line, TLineBreak kind) { FLow[line] = (FLow[line] & LowMask) | (uint32_t(kind) << LowBits); }
  // The first line whose start lies after pos (Size() when none).
  size_t After(int64_t pos) const;

  // Empties the index (no line at all).
  void Clear();
  void Reserve(size_t lines) { FLow.reserve(lines); }
  // Adds a line at the end; its start is not before the last one's.
  void Push(uint64_t entry);
  // Replaces the lines [lo, hi) by entries (starts ascending, within the text) and moves the
  // starts of the lines after them by delta.
  void Replace(size_t lo, size_t hi, const std::vector<uint64_t>& entries, int64_t delta);

private:
  static constexpr int LowBits = 30;
  static constexpr uint32_t LowMask = (uint32_t(1) << LowBits) - 1;
  // The bits of a start above LowBits: how many wraps lie at or before the line.
  size_t HighOf(size_t line) const;
  // Stores entry as line `line`, noting the wraps before it (lines are stored in order).
  void Store(size_t line, uint64_t entry);

  std::vector<uint32_t> FLow;
  // The lines where the starts pass each multiple of 2^30 (a line is listed once for every
  // multiple it passes), ascending.
  std::vector<size_t> FWraps;
};
