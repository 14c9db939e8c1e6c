// SPDX-License-Identifier: GPL-3.0-or-later
// The four-byte line index answers as a plain list of whole entries would, for starts far past
// what its low bits hold: lines that pass one or several multiples of 2^30, and edits that move
// the lines after them across such a multiple either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/richedit/lineindex.h"

namespace {

constexpr int64_t Gi = int64_t(1) << 30;

void ExpectSame(const TLineIndex& index, const std::vector<uint64_t>& model) {
  ASSERT_EQ(index.Size(), model.size());
  for (size_t i = 0; i < model.size(); ++i) {
    ASSERT_EQ(index.EntryAt(i), model[i]) << "line " << i;
    const int64_t start = int64_t(model[i] & TLineIndex::PosMask);
    // After answers the first line past a position, as a search of the whole entries does.
    for (const int64_t pos : {std::max<int64_t>(0, start - 1), start, start + 1}) {
      const size_t want =
          size_t(std::upper_bound(model.begin(), model.end(), uint64_t(pos),
                                  [](uint64_t p, uint64_t e) { return p < (e & TLineIndex::PosMask); }) -
                 model.begin());
      ASSERT_EQ(index.After(pos), want) << "position " << pos;
    }
  }
}

}  // namespace

TEST(LineIndex, AgreesWithWholeEntriesPastTheLowBits) {
  std::mt19937_64 rng(5);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    // Lines of every length, some longer than 2^30 or than several times it.
    TLineIndex index;
    std::vector<uint64_t> model;
    int64_t pos = 0;
    for (int i = 0; i < 200; ++i) {
      const uint64_t entry = TLineIndex::Entry(pos, TLineBreak(rng() % 3));
      index.Push(entry);
      model.push_back(entry);
      const int kind = int(rng() % 10);
      pos += kind == 0 ? int64_t(rng() % (3 * Gi)) : kind == 1 ? Gi - 1 : int64_t(rng() % 5000000) + 1;
    }
    ExpectSame(index, model);
    // Edits: a range of lines replaced by new ones, the rest moved by a delta that may carry
    // them across a multiple of 2^30 either way.
    for (int edit = 0; edit < 30; ++edit) {
      const size_t lo = 1 + size_t(rng() % (model.size() - 1));
      const size_t hi = std::min(model.size(), lo + size_t(rng() % 4));
      const int64_t from = int64_t(model[lo - 1] & TLineIndex::PosMask) + 1;
      const int64_t next = hi < model.size() ? int64_t(model[hi] & TLineIndex::PosMask) : from;
      // Where the next line starts after the edit, and the new lines before it.
      const int64_t newNext = from + 1 + int64_t(rng() % uint64_t(3 * Gi));
      const int64_t delta = newNext - next;
      std::vector<int64_t> starts;
      for (size_t k = rng() % 4; k > 0; --k) starts.push_back(from + int64_t(rng() % uint64_t(newNext - from)));
      std::sort(starts.begin(), starts.end());
      starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
      std::vector<uint64_t> entries;
      for (const int64_t at : starts) entries.push_back(TLineIndex::Entry(at, TLineBreak(rng() % 3)));
      index.Replace(lo, hi, entries, delta);
      std::vector<uint64_t> moved(model.begin() + ptrdiff_t(hi), model.end());
      for (uint64_t& e : moved) e += uint64_t(delta);
      model.erase(model.begin() + ptrdiff_t(lo), model.end());
      model.insert(model.end(), entries.begin(), entries.end());
      model.insert(model.end(), moved.begin(), moved.end());
      ExpectSame(index, model);
    }
    index.SetKind(index.Size() - 1, TLineBreak::lbCr);
    model.back() = (model.back() & TLineIndex::PosMask) | (uint64_t(TLineBreak::lbCr) << TLineIndex::KindShift);
    ExpectSame(index, model);
  }
}
