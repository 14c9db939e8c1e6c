// SPDX-License-Identifier: GPL-3.0-or-later
// Text that the rich edit control shows without holding it: lines of one fixed width, produced
// on demand by their owner (a file dump reads them from its file).
#pragma once

#include <cstdint>

// The text is LineCount() lines of exactly LineWidth() Latin-1 characters, every one followed by
// a paragraph break (CR LF when written out). The control shows them read-only, with an empty
// line after the last break, and asks only for the lines it paints, copies, searches or writes.
class TLineSource {
public:
  virtual ~TLineSource() = default;
  virtual int64_t LineCount() const = 0;
  virtual int LineWidth() const = 0;
  // Writes `count` lines from line `first` (both within LineCount()) into out, LineWidth()
  // characters each and no breaks. Never fails: what cannot be read any more is shown as
  // blanks, and the source tells its owner why in its own way.
  virtual void ReadLines(int64_t first, int64_t count, char* out) = 0;
};
