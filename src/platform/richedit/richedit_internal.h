// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the parts of the rich edit control (not for use outside it).
#pragma once

#include <QList>
#include <QSyntaxHighlighter>
#include <QTextLayout>
#include <QTextCharFormat>
#include <QTextBlockFormat>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/richedit/richeditdefs.h"
#include "platform/richedit/textsearch.h"  // WordBreakClassOf, for WordBreakWalk's callers

class QTextDocument;

// URLs in a paragraph's text as (start, length): scheme URLs (http, https, ftp, file, mailto,
// news, telnet, gopher, nntp, wais, prospero) and "www." names, without trailing punctuation.
std::vector<std::pair<int, int>> FindUrls(const QString& text);
// The URLs of a paragraph's text as link formats (blue, underlined) for its layout.
QList<QTextLayout::FormatRange> UrlFormats(const QString& text);

// Shows detected URLs as links without changing the document (no undo step, nothing saved).
class TUrlHighlighter final : public QSyntaxHighlighter {
public:
  explicit TUrlHighlighter(QTextDocument* doc) : QSyntaxHighlighter(doc) {}
protected:
  void highlightBlock(const QString& text) override;
};

// Character format conversions. `fallback` supplies what the text does not set itself (the
// document's default font and format).
CHARFORMAT2 CharFormatToCf(const QTextCharFormat& format, const QTextCharFormat& fallback);
// Applies the masked fields of cf to format (setting or clearing properties).
void ApplyCf(QTextCharFormat& format, const CHARFORMAT2& cf);
// The mask bits of the fields in which a and b differ.
uint32_t CfDifference(const CHARFORMAT2& a, const CHARFORMAT2& b);

PARAFORMAT2 BlockFormatToPf(const QTextBlockFormat& format, int numbering, qreal defaultTab);
void ApplyPf(QTextBlockFormat& format, const PARAFORMAT2& pf, const QTextBlockFormat& current);
uint32_t PfDifference(const PARAFORMAT2& a, const PARAFORMAT2& b);


// A 64-bit position or count as the int operations answer it: INT_MAX when it does not fit.
inline int ClampToInt(int64_t v) { return v > 0x7FFFFFFF ? 0x7FFFFFFF : v < -0x7FFFFFFF - 1 ? -0x7FFFFFFF - 1 : int(v); }

// The answer to a word-break request (WB_ code) at pos in a text of len positions, whose
// characters' classes cls gives; shared by the document core and the line view.
template <class Classes>
int64_t WordBreakWalk(int code, int64_t pos, int64_t len, Classes cls) {
  switch (code) {
    case WB_CLASSIFY: {
      const int c = cls(pos);
      return c | (c == 0 ? WBF_ISWHITE : 0) | (c == 3 ? WBF_BREAKLINE : 0);
    }
    case WB_ISDELIMITER: {
      const int c = cls(pos);
      return (c == 0 || c == 3) ? 1 : 0;
    }
    case WB_LEFT:
    case WB_MOVEWORDLEFT: {
      // The start of the word left of pos: skip white space, then the run of one class.
      int64_t i = pos;
      while (i > 0 && cls(i - 1) == 0) --i;
      if (i > 0) {
        const int c = cls(i - 1);
        if (c == 3) return i - 1;
        while (i > 0 && cls(i - 1) == c) --i;
      }
      return i;
    }
    case WB_RIGHT:
    case WB_MOVEWORDRIGHT: {
      // The start of the next word: past the run at pos, then past white space.
      int64_t i = pos;
      if (i < len) {
        const int c = cls(i);
        if (c == 3) ++i;
        else if (c != 0) while (i < len && cls(i) == c) ++i;
      }
      while (i < len && cls(i) == 0) ++i;
      return i;
    }
    case WB_LEFTBREAK: {
      // The end of the word left of pos (after skipping delimiters).
      int64_t i = pos;
      while (i > 0 && (cls(i - 1) == 0 || cls(i - 1) == 3)) --i;
      return i;
    }
    case WB_RIGHTBREAK: {
      // The end of the word at or right of pos.
      int64_t i = pos;
      if (i < len && cls(i) != 0 && cls(i) != 3) {
        const int c = cls(i);
        while (i < len && cls(i) == c) ++i;
      }
      return i;
    }
    default: return pos;
  }
}
