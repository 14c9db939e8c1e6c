// SPDX-License-Identifier: GPL-3.0-or-later
// The plain-text buffer's line index in four bytes a line.
#include "platform/richedit/lineindex.h"

#include <algorithm>

size_t TLineIndex::HighOf(size_t line) const {
  if (FWraps.empty() || line < FWraps.front()) return 0;
  return size_t(std::upper_bound(FWraps.begin(), FWraps.end(), line) - FWraps.begin());
}

size_t TLineIndex::After(int64_t pos) const {
  // The starts ascend: the first above pos by halving.
  size_t lo = 0, hi = FLow.size();
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    if (Start(mid) <= pos)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo;
}

void TLineIndex::Clear() {
  std::vector<uint32_t>().swap(FLow);  // gives back a large index's room
  FWraps.clear();
}

void TLineIndex::Store(size_t line, uint64_t entry) {
  const uint64_t start = entry & PosMask;
  while (FWraps.size() < (start >> LowBits)) FWraps.push_back(line);
  FLow[line] = uint32_t(start & LowMask) | (uint32_t(entry >> KindShift) << LowBits);
}

void TLineIndex::Push(uint64_t entry) {
  FLow.push_back(0);
  Store(FLow.size() - 1, entry);
}

void TLineIndex::Replace(size_t lo, size_t hi, const std::vector<uint64_t>& entries, int64_t delta) {
  const size_t n = FLow.size(), m = entries.size(), removed = hi - lo;
  // The highest start the index will hold; while every start fits in the low bits the entries
  // move by plain addition (the style bits above stay as they are).
  const int64_t last = hi < n ? Start(n - 1) + delta : (m ? int64_t(entries.back() & PosMask) : 0);
  const bool small = FWraps.empty() && last <= int64_t(LowMask);
  std::vector<size_t> oldWraps;
  if (!small) {
    oldWraps = FWraps;
    FWraps.erase(std::lower_bound(FWraps.begin(), FWraps.end(), lo), FWraps.end());
  }
  // The tail's high bits as they were, read before the lines move.
  auto oldHigh = [&](size_t oldLine) {
    return size_t(std::upper_bound(oldWraps.begin(), oldWraps.end(), oldLine) - oldWraps.begin());
  };
  if (m < removed) {
    FLow.erase(FLow.begin() + ptrdiff_t(lo + m), FLow.begin() + ptrdiff_t(hi));
  } else if (m > removed) {
    FLow.insert(FLow.begin() + ptrdiff_t(hi), m - removed, 0);
  }
  const size_t tail = lo + m;
  if (small) {
    for (size_t k = 0; k < m; ++k)
      FLow[lo + k] = uint32_t(entries[k] & LowMask) | (uint32_t(entries[k] >> KindShift) << LowBits);
    const uint32_t d = uint32_t(delta);
    if (d != 0)
      for (auto it = FLow.begin() + ptrdiff_t(tail); it != FLow.end(); ++it) *it += d;
    return;
  }
  for (size_t k = 0; k < m; ++k) Store(lo + k, entries[k]);
  size_t wrap = tail < FLow.size() ? oldHigh(hi) : 0;
  for (size_t j = tail; j < FLow.size(); ++j) {
    const size_t oldLine = j - m + removed;
    while (wrap < oldWraps.size() && oldWraps[wrap] <= oldLine) ++wrap;
    const int64_t start = int64_t((uint64_t(wrap) << LowBits) | (FLow[j] & LowMask)) + delta;
    Store(j, Entry(start, TLineBreak(FLow[j] >> LowBits)));
  }
}
