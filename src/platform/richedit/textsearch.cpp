// SPDX-License-Identifier: GPL-3.0-or-later
// The search walks a text's chunks as they are stored, never copying or folding the text: a
// vector loop looks for two units of the needle at once (the first and the last that are no
// surrogates, in each of their case forms), and only where both sit does it compare the rest.
// Matches across chunk borders are found in a short joint of the last units of one chunk and
// the first of the next.
#include "platform/richedit/textsearch.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

int WordBreakClassOf(QChar c) {
  if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) return 3;
  if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar::Nbsp || c.isSpace()) return 0;
  if (c.isLetterOrNumber() || c == QLatin1Char('_') || c.isMark() || c == QLatin1Char('\'')) return 1;
  return 2;
}

char16_t TChunkReader::At(int64_t pos) const {
  if (pos < 0 || pos >= Length()) return 0;
  char16_t c = 0;
  Read(pos, pos + 1, [&](const TTextChunk& chunk) {
    if (chunk.Size > 0) c = chunk[0];
    return false;
  });
  return c;
}

QString SearchNeedle(QStringView needle) {
  QString out;
  out.reserve(needle.size());
  for (qsizetype i = 0; i < needle.size(); ++i) {
    const QChar c = needle[i];
    if (c == QLatin1Char('\r')) {
      if (i + 1 < needle.size() && needle[i + 1] == QLatin1Char('\n')) ++i;
      out.append(QLatin1Char('\n'));
    } else if (c == QChar::ParagraphSeparator) {
      out.append(QLatin1Char('\n'));
    } else {
      out.append(c);
    }
  }
  return out;
}

namespace {

constexpr int64_t Stop = std::numeric_limits<int64_t>::max();
// A neighbour the chunk at hand does not hold.
constexpr char32_t Unknown = 0xFFFFFFFF;

// Simple case folding of every UTF-16 unit (surrogates stay as they are; pairs fold as one
// character where they are compared), and for each folded unit the other units that fold to it.
struct TFolding {
  std::array<char16_t, 0x10000> Fold;
  std::vector<std::pair<char16_t, char16_t>> Others;  // (folded, unit), sorted
  TFolding() {
    for (char32_t u = 0; u < 0x10000; ++u) {
      const char16_t f = QChar::isSurrogate(u) ? char16_t(u) : char16_t(QChar::toCaseFolded(u));
      Fold[u] = f;
      if (f != u) Others.emplace_back(f, char16_t(u));
    }
    std::sort(Others.begin(), Others.end());
  }
};
const TFolding& Folding() {
  static const TFolding folding;
  return folding;
}

// The needle prepared for one search.
class TNeedle {
public:
  TNeedle(QStringView needle, bool matchCase) {
    Units.assign(reinterpret_cast<const char16_t*>(needle.utf16()), size_t(needle.size()));
    if (!matchCase) Fold = Folding().Fold.data();
    const int64_t n = Size();
    // The needle folded as the text will be, a surrogate pair as one character.
    if (Fold)
      for (int64_t i = 0; i < n; ++i) {
        if (i + 1 < n && QChar::isHighSurrogate(Units[i]) && QChar::isLowSurrogate(Units[i + 1])) {
          const char32_t f = QChar::toCaseFolded(QChar::surrogateToUcs4(Units[i], Units[i + 1]));
          Units[i] = QChar::highSurrogate(f);
          Units[++i] = QChar::lowSurrogate(f);
        } else {
          Units[i] = Fold[Units[i]];
        }
      }
    // The units looked for first: the first and the last that are no surrogates (their case
    // forms are single units too).
    for (int64_t i = 0; i < n && First < 0; ++i)
      if (!QChar::isSurrogate(Units[size_t(i)])) First = i;
    for (int64_t i = n - 1; i >= 0 && Last < 0; --i)
      if (!QChar::isSurrogate(Units[size_t(i)])) Last = i;
    if (First >= 0) {
      FirstForms = Forms(Units[size_t(First)]);
      LastForms = Forms(Units[size_t(Last)]);
    }
  }

  int64_t Size() const { return int64_t(Units.size()); }
  const char16_t* Data() const { return Units.data(); }
  char16_t FoldUnit(char16_t u) const { return Fold ? Fold[u] : u; }
  // The position in the needle of the units looked for first (-1: the needle has none).
  int64_t FirstAt() const { return First; }
  int64_t LastAt() const { return Last; }
  // The units of the text that stand for them.
  const std::vector<char16_t>& FirstUnits() const { return FirstForms; }
  const std::vector<char16_t>& LastUnits() const { return LastForms; }

  // Whether the needle stands at s, whose units must all be there.
  template <class T>
  bool At(const T* s) const {
    const int64_t n = Size();
    const char16_t* p = Units.data();
    if (!Fold) {
      if constexpr (sizeof(T) == 2) return std::memcmp(s, p, size_t(n) * 2) == 0;
      for (int64_t i = 0; i < n; ++i)
        if (char16_t(s[i]) != p[i]) return false;
      return true;
    }
    for (int64_t i = 0; i < n; ++i) {
      const char16_t u = char16_t(s[i]);
      if constexpr (sizeof(T) == 2) {
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
          const char32_t f = QChar::toCaseFolded(QChar::surrogateToUcs4(u, s[i + 1]));
          if (QChar::highSurrogate(f) != p[i] || QChar::lowSurrogate(f) != p[i + 1]) return false;
          ++i;
          continue;
        }
      }
      if (Fold[u] != p[i]) return false;
    }
    return true;
  }

private:
  // Every unit that folds to f (f itself when it is folded), or just f when the case counts.
  std::vector<char16_t> Forms(char16_t f) const {
    if (!Fold) return {f};
    std::vector<char16_t> forms;
    if (Fold[f] == f) forms.push_back(f);
    const auto& others = Folding().Others;
    for (auto it = std::lower_bound(others.begin(), others.end(), std::make_pair(f, char16_t(0)));
         it != others.end() && it->first == f; ++it)
      forms.push_back(it->second);
    return forms;
  }

  std::u16string Units;
  const char16_t* Fold = nullptr;
  int64_t First = -1, Last = -1;
  std::vector<char16_t> FirstForms, LastForms;
};

#if defined(__SSE2__)
// A unit's case forms, each in every lane of a vector (at most four; a text of bytes holds only
// those below 256), and which units of the text at s are one of them.
template <class T>
struct TVectorForms {
  __m128i Broadcast[4];
  size_t Count = 0;
  bool Set(const std::vector<char16_t>& forms) {
    Count = 0;
    for (const char16_t f : forms) {
      if (sizeof(T) == 1 && f > 0xFF) continue;  // never in a text of bytes
      if (Count == 4) return false;
      Broadcast[Count++] = sizeof(T) == 1 ? _mm_set1_epi8(char(f)) : _mm_set1_epi16(short(f));
    }
    return true;
  }
  __m128i Match(const T* s) const {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    __m128i m = Eq(v, Broadcast[0]);
    for (size_t k = 1; k < Count; ++k) m = _mm_or_si128(m, Eq(v, Broadcast[k]));
    return m;
  }
  static __m128i Eq(__m128i a, __m128i b) {
    if constexpr (sizeof(T) == 1) return _mm_cmpeq_epi8(a, b);
    else return _mm_cmpeq_epi16(a, b);
  }
};
#endif

// Calls hit(i) for every i in [start, len - n] at which the needle stands in s, in order; hit
// answers where the next match may start (past len - n: stop).
template <class T, class Hit>
void ScanUnits(const T* s, int64_t len, int64_t start, const TNeedle& nd, Hit&& hit) {
  const int64_t n = nd.Size();
  const int64_t last = len - n;
  int64_t i = start;
  const int64_t a = nd.FirstAt(), b = nd.LastAt();
  if (a < 0) {  // only surrogates: there is nothing to look for first
    if constexpr (sizeof(T) == 1) return;  // and they never stand in a text of bytes
    while (i <= last) i = nd.At(s + i) ? std::max(i + 1, hit(i)) : i + 1;
    return;
  }
#if defined(__SSE2__)
  constexpr int64_t K = 16 / int64_t(sizeof(T));  // units a vector holds
  TVectorForms<T> vf, vl;
  const bool vector = vf.Set(nd.FirstUnits()) && vl.Set(nd.LastUnits());
  if (vector && (vf.Count == 0 || vl.Count == 0)) return;  // the needle can never stand in s
  if (vector) {
    while (i <= last && i + K - 1 <= last) {
      unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(vf.Match(s + i + a), vl.Match(s + i + b))));
      if constexpr (sizeof(T) == 2) mask &= 0x5555u;  // one bit for each unit
      int64_t next = i + K;
      while (mask != 0) {
        const int64_t p = i + int64_t(__builtin_ctz(mask)) / int64_t(sizeof(T));
        mask &= mask - 1;
        if (!nd.At(s + p)) continue;
        const int64_t after = hit(p);
        if (after > p + 1) {
          next = after;
          break;
        }
      }
      i = next;
    }
  }
#endif
  // What the vector loop left: the last units, or needles whose first units have many forms.
  const char16_t first = nd.Data()[a], lastUnit = nd.Data()[b];
  while (i <= last) {
    if (nd.FoldUnit(char16_t(s[i + a])) == first && nd.FoldUnit(char16_t(s[i + b])) == lastUnit && nd.At(s + i))
      i = std::max(i + 1, hit(i));
    else
      ++i;
  }
}

// Calls hit(p, before, after) for every match lying wholly within [from, to), in order, with the
// characters either side where the chunks at hand hold them (Unknown otherwise); hit answers
// where the next match may start (Stop: no further).
template <class Hit>
void ScanRange(const TChunkReader& text, const TNeedle& nd, int64_t from, int64_t to, Hit&& hit) {
  const int64_t n = nd.Size();
  int64_t next = from;
  int64_t pos = from;  // where the chunk at hand starts
  // The last n - 1 characters before the chunk at hand, from carryStart on.
  std::u16string carry, joint;
  text.Read(from, to, [&](const TTextChunk& c) {
    const int64_t start = pos;
    pos += c.Size;
    if (c.Size == 0) return true;
    // Matches that start in the carry and end in this chunk.
    if (!carry.empty()) {
      const int64_t carryStart = start - int64_t(carry.size());
      const int64_t head = std::min<int64_t>(n - 1, c.Size);
      joint.assign(carry);
      for (int64_t k = 0; k < head; ++k) joint.push_back(c[k]);
      for (int64_t k = std::max<int64_t>(0, next - carryStart);
           k < int64_t(carry.size()) && k + n <= int64_t(joint.size());) {
        if (!nd.At(joint.data() + k)) {
          ++k;
          continue;
        }
        const char32_t before = k > 0 ? joint[size_t(k - 1)] : Unknown;
        const int64_t afterIn = k + n - int64_t(carry.size());  // in the chunk
        const char32_t after = afterIn < c.Size ? c[afterIn] : Unknown;
        next = hit(carryStart + k, before, after);
        if (next == Stop) return false;
        k = std::max(k + 1, next - carryStart);
      }
    }
    // Matches within the chunk.
    auto within = [&](auto* s) {
      ScanUnits(s, c.Size, std::max<int64_t>(0, next - start), nd, [&](int64_t i) {
        const char32_t before = i > 0 ? char32_t(s[i - 1]) : carry.empty() ? Unknown : carry.back();
        const char32_t after = i + n < c.Size ? char32_t(s[i + n]) : Unknown;
        next = hit(start + i, before, after);
        return next == Stop ? c.Size : next - start;
      });
    };
    if (c.Wide) within(static_cast<const char16_t*>(c.Data));
    else within(static_cast<const unsigned char*>(c.Data));
    if (next == Stop) return false;
    // The carry for the next chunk: the last n - 1 characters so far.
    const int64_t keep = n - 1;
    if (keep > 0) {
      if (c.Size >= keep) carry.clear();
      else if (int64_t(carry.size()) + c.Size > keep) carry.erase(0, size_t(int64_t(carry.size()) + c.Size - keep));
      for (int64_t k = std::max<int64_t>(0, c.Size - keep); k < c.Size; ++k) carry.push_back(c[k]);
    }
    return true;
  });
}

bool WordChar(char32_t c) { return c <= 0xFFFF && IsWordChar(QChar(char16_t(c))); }

// Whether a match at p with these neighbours (Unknown: read them) is a whole word.
bool WholeWord(const TChunkReader& text, int64_t p, int64_t n, char32_t before, char32_t after) {
  if (before == Unknown) before = text.At(p - 1);
  if (WordChar(before)) return false;
  if (after == Unknown) after = text.At(p + n);
  return !WordChar(after);
}

}  // namespace

bool IsWholeWord(const TChunkReader& text, int64_t at, int64_t n) {
  return WholeWord(text, at, n, Unknown, Unknown);
}

int64_t SearchText(const TChunkReader& text, QStringView needle, int64_t lo, int64_t hi, bool down,
                   unsigned flags) {
  const int64_t n = needle.size();
  const int64_t len = text.Length();
  lo = std::clamp<int64_t>(lo, 0, len);
  hi = std::clamp<int64_t>(hi, 0, len);
  if (n == 0 || hi - lo < n) return -1;
  const TNeedle nd(needle, flags & sfMatchCase);
  const bool whole = flags & sfWholeWord;
  auto ok = [&](int64_t p, char32_t before, char32_t after) {
    return !whole || WholeWord(text, p, n, before, after);
  };
  if (down) {
    int64_t found = -1;
    ScanRange(text, nd, lo, hi, [&](int64_t p, char32_t before, char32_t after) {
      if (!ok(p, before, after)) return p + 1;
      found = p;
      return Stop;
    });
    return found;
  }
  // Backward: windows from the end that overlap by n - 1 characters, so that a match across
  // their border lies wholly in one of them and in one only; the last match of each.
  const int64_t window = std::max<int64_t>(int64_t(1) << 20, 4 * n);
  for (int64_t b = hi;;) {
    const int64_t a = std::max(lo, b - window);
    int64_t found = -1;
    ScanRange(text, nd, a, b, [&](int64_t p, char32_t before, char32_t after) {
      if (ok(p, before, after)) found = p;
      return p + 1;
    });
    if (found >= 0) return found;
    if (a == lo) return -1;
    b = a + n - 1;
  }
}

std::vector<int64_t> SearchAll(const TChunkReader& text, QStringView needle, int64_t lo, int64_t hi,
                               unsigned flags, const std::function<bool(int64_t)>& accept) {
  std::vector<int64_t> found;
  const int64_t n = needle.size();
  const int64_t len = text.Length();
  lo = std::clamp<int64_t>(lo, 0, len);
  hi = std::clamp<int64_t>(hi, 0, len);
  if (n == 0 || hi - lo < n) return found;
  const TNeedle nd(needle, flags & sfMatchCase);
  const bool whole = flags & sfWholeWord;
  ScanRange(text, nd, lo, hi, [&](int64_t p, char32_t before, char32_t after) {
    if ((whole && !WholeWord(text, p, n, before, after)) || (accept && !accept(p))) return p + 1;
    found.push_back(p);
    return p + n;
  });
  return found;
}
