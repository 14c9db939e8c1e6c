// Search, word breaks and the protected-text test of the document core.
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

#include "platform/richedit/editcore.h"
#include "platform/richedit/richedit_internal.h"
#include "platform/richedit/textformats.h"
#include "platform/trace.h"

// Finds text, classifies characters for word movement and tests ranges for protected formatting,
// changing nothing in the document. Searches run paragraph by paragraph, except that a needle
// containing a paragraph break is sought in one copy of the range. Whole-word tests and break
// classes share this character test, but the classes also count an apostrophe as part of a word,
// so "don" is a whole-word match within "don't". Edits reach the protection test through
// CheckProtected.
bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c.isMark(); }

int WordBreakClassOf(QChar c) {
  // Must come before the space test, since isSpace() is also true for both separators.
  if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) return 3;
  if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar::Nbsp || c.isSpace()) return 0;
  if (IsWordChar(c) || c == QLatin1Char('\'')) return 1;
  return 2;
}

int TEditCore::FindText(unsigned flags, FINDTEXTEX& find) const {
  TraceClass trace(tlOperation, "TEditCore::FindText");
  find.chrgText = {-1, -1};
  // The needle takes the document's own separators, or a break in it would never match the raw
  // text.
  const QString needle = NormaliseBreaks(find.lpstrText).replace(QLatin1Char('\n'), QChar::ParagraphSeparator);
  if (needle.isEmpty()) return -1;
  const int len = TextLength();
  const Qt::CaseSensitivity cs = (flags & FR_MATCHCASE) ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const bool whole = flags & FR_WHOLEWORD;
  const bool down = flags & FR_DOWN;
  int lo, hi;  // the match must lie within [lo, hi)
  if (down) {
    lo = std::clamp(find.chrg.cpMin, 0, len);
    hi = find.chrg.cpMax < 0 ? len : std::clamp(find.chrg.cpMax, 0, len);
  } else {
    hi = find.chrg.cpMin < 0 ? len : std::clamp(find.chrg.cpMin, 0, len);
    lo = find.chrg.cpMax < 0 ? 0 : std::clamp(find.chrg.cpMax, 0, len);
    // Searching up accepts its bounds in either order; searching down, a reversed range fails the
    // size test below.
    if (lo > hi) std::swap(lo, hi);
  }
  if (hi - lo < needle.size()) return -1;
  const bool multi = needle.contains(QChar::ParagraphSeparator);
  auto wordOk = [&](const QString& text, int at, int n, int textPos) {
    if (!whole) return true;
    QChar before = at > 0 ? text.at(at - 1) : QChar();
    QChar after = at + n < text.size() ? text.at(at + n) : QChar();
    // A match at the start of the text counts as starting a word.
    if (at == 0 && textPos > 0) before = QChar::ParagraphSeparator;
    return (before.isNull() || !IsWordChar(before)) && (after.isNull() || !IsWordChar(after));
  };
  auto found = [&](int pos) {
    find.chrgText = {pos, pos + int(needle.size())};
    return pos;
  };
  // No single block's text holds a paragraph break, so the range is copied whole; a break is one
  // character there too, so lo + at is a document position.
  if (multi) {
    const QString text = RawRange(lo, hi);
    if (down) {
      for (int at = text.indexOf(needle, 0, cs); at >= 0; at = text.indexOf(needle, at + 1, cs))
        if (wordOk(text, at, needle.size(), lo)) return found(lo + at);
    } else {
      // Stops at 0, because a start of -1 means the end of the string and the loop would begin
      // again.
      for (int at = text.lastIndexOf(needle, -1, cs); at >= 0; at = at > 0 ? text.lastIndexOf(needle, at - 1, cs) : -1)
        if (wordOk(text, at, needle.size(), lo)) return found(lo + at);
    }
    return -1;
  }
  if (down) {
    for (QTextBlock b = FDoc->findBlock(lo); b.isValid() && b.position() < hi; b = b.next()) {
      const QString text = b.text();
      const int base = b.position();
      int from = std::max(0, lo - base);
      for (int at = text.indexOf(needle, from, cs); at >= 0; at = text.indexOf(needle, at + 1, cs)) {
        if (base + at + needle.size() > hi) break;
        if (wordOk(text, at, needle.size(), 1)) return found(base + at);
      }
    }
  } else {
    for (QTextBlock b = FDoc->findBlock(hi); b.isValid() && b.position() + b.length() > lo; b = b.previous()) {
      const QString text = b.text();
      const int base = b.position();
      // The last start whose match still ends by hi: with hi 10, base 4 and a needle of 3 it is 3,
      // covering positions 7 to 9.
      const int lastStart = std::min<int>(text.size() - needle.size(), hi - base - needle.size());
      if (lastStart < 0) continue;
      for (int at = text.lastIndexOf(needle, lastStart, cs); at >= 0; at = at > 0 ? text.lastIndexOf(needle, at - 1, cs) : -1) {
        if (base + at < lo) break;
        if (wordOk(text, at, needle.size(), 1)) return found(base + at);
      }
    }
  }
  return -1;
}

int TEditCore::WordBreakClass(int pos) const {
  // Positions outside the text class as breaks, so both ends of the document stop a word.
  if (pos < 0 || pos >= TextLength()) return 3;
  return WordBreakClassOf(FDoc->characterAt(pos));
}

int TEditCore::FindWordBreak(int code, int pos) const {
  TraceClass trace(tlOperation, "TEditCore::FindWordBreak", "code = %i, pos = %i", code, pos);
  const int len = TextLength();
  pos = std::clamp(pos, 0, len);
  return int(WordBreakWalk(code, int64_t(pos), int64_t(len),
                           [this](int64_t p) { return WordBreakClass(int(p)); }));
}

bool TEditCore::IsProtected(int from, int to) const {
  TraceClass trace(tlRead, "TEditCore::IsProtected", "from = %i, to = %i", from, to);
  // Most documents have no protected text at all; the format table tells quickly.
  bool any = false;
  // A hit here proves nothing about the range; it only makes the scan below necessary.
  for (const QTextFormat& f : FDoc->allFormats())
    if (f.isCharFormat() && f.boolProperty(RichProtected)) { any = true; break; }
  if (!any) return false;
  auto protectedAt = [this](int pos) {
    if (pos < 0 || pos >= TextLength()) return false;
    const QTextBlock b = FDoc->findBlock(pos);
    // For a block at 10 of length 5 the break is at 14, and 13 is tested instead; an empty
    // paragraph's break is never protected.
    if (pos == b.position() + b.length() - 1) {
      // The paragraph break: protected when the character before it is.
      if (pos == b.position()) return false;
      pos -= 1;
    }
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (pos >= f.position() && pos < f.position() + f.length()) return f.charFormat().boolProperty(RichProtected);
    }
    return false;
  };
  // Both neighbours must be protected, so inserting at either edge of a protected run, or at the
  // start or end of the text, is allowed.
  if (from == to) return protectedAt(from - 1) && protectedAt(from);
  for (QTextBlock b = FDoc->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (f.position() + f.length() <= from || f.position() >= to) continue;
      if (f.charFormat().boolProperty(RichProtected)) return true;
    }
  }
  return false;
}
