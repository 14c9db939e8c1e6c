// SPDX-License-Identifier: GPL-3.0-or-later
// What hears every change of a plain text as it passes the edit door: enough to make the same
// text again from the text it started from, which is what a journal of unsaved work keeps.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

class TEditRecorder {
public:
  virtual ~TEditRecorder() = default;
  // [from, to) became text (CR LF, CR and LF each a break). An undo or a redo comes as the
  // change it made.
  virtual void Replaced(int64_t from, int64_t to, QStringView text) = 0;
  // Every match of text within [from, to) became replacement, as Replace All makes it (flags:
  // FR_MATCHCASE, FR_WHOLEWORD); count is how many it replaced.
  virtual void ReplacedAll(const QString& text, const QString& replacement, unsigned flags, int64_t from, int64_t to,
                           int64_t count) = 0;
};
