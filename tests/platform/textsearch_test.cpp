// SPDX-License-Identifier: GPL-3.0-or-later
// The one search over every text the control holds: the document core, the plain-text buffer and
// a line source answer the same table; chunks of any size and width give the answers of a plain
// reference search; case forms beyond upper and lower, and positions past 32 bits.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "platform/richedit/editcore.h"
#include "platform/richedit/linesource.h"
#include "platform/richedit/richedit_lineview.h"
#include "platform/richedit/richeditdefs.h"
#include "platform/richedit/textbuffer.h"
#include "platform/richedit/textsearch.h"

namespace {

// Four lines of ten characters, each with its break: the form a line source gives, so that all
// three texts hold the same characters at the same positions.
const char* const Lines[] = {
    "Cat's  cat",  //  0..9, break at 10
    "-cat 42cat",  // 11..20, 21
    "CATALOG ca",  // 22..31, 32
    "t_x Stra\xDF" "e",  // 33..42, 43
};

QString FixtureText() {
  QString text;
  for (const char* line : Lines) text += QString::fromLatin1(line) + QLatin1Char('\n');
  return text;
}

class TFixtureLines final : public TLineSource {
public:
  int64_t LineCount() const override { return 4; }
  int LineWidth() const override { return 10; }
  void ReadLines(int64_t first, int64_t count, char* out) override {
    for (int64_t i = 0; i < count; ++i) std::memcpy(out + 10 * i, Lines[first + i], 10);
  }
};

// A text handed over in chunks of `size` characters, the first and every other one after it
// stored a byte a character where its characters allow.
class TSplitReader final : public TChunkReader {
public:
  TSplitReader(QString text, int64_t size) : Text(std::move(text)), Size(size) {}
  int64_t Length() const override { return Text.size(); }
  void Read(int64_t from, int64_t to, const std::function<bool(const TTextChunk&)>& visit) const override {
    for (int64_t a = from, k = 0; a < to; a += Size, ++k) {
      const QStringView part = QStringView(Text).sliced(qsizetype(a), qsizetype(std::min(to, a + Size) - a));
      bool narrow = k % 2 == 0;
      for (const QChar c : part) narrow = narrow && c.unicode() < 0x100;
      if (narrow) {
        const QByteArray bytes = part.toLatin1();
        if (!visit(TTextChunk(bytes.constData(), bytes.size()))) return;
      } else if (!visit(TTextChunk(reinterpret_cast<const char16_t*>(part.utf16()), part.size()))) {
        return;
      }
    }
  }

private:
  QString Text;
  int64_t Size;
};

struct Row {
  const char* needle;  // Latin-1
  int64_t lo, hi;
  bool down;
  unsigned flags;
  int64_t at;
};

constexpr unsigned MC = sfMatchCase, WW = sfWholeWord;

const Row Rows[] = {
    {"cat", 0, 44, true, 0, 0},
    {"cat", 0, 44, true, MC, 7},
    {"cat", 0, 44, true, WW, 7},        // "Cat's" is one word: the apostrophe belongs to it
    {"cat's", 0, 44, true, WW, 0},
    {"cat", 8, 44, true, WW, 12},       // a hyphen ends a word
    {"cat", 13, 44, true, WW, -1},      // digits belong to a word ("42cat"), letters too ("CATALOG")
    {"42cat", 0, 44, true, WW, 16},
    {"ca\nt_x", 0, 44, true, 0, 30},    // across a break
    {"ca\r\nt_X", 0, 44, false, 0, 30}, // any break style in the needle
    {"ca\rt", 0, 44, true, 0, 30},
    {"cat", 0, 44, false, 0, 22},       // backward: the last match
    {"cat", 0, 44, false, MC, 18},
    {"cat", 0, 21, false, MC, 18},      // the match lies within [lo, hi)
    {"cat", 0, 20, false, MC, 12},
    {"cat", 7, 10, true, MC, 7},
    {"cat", 7, 9, true, MC, -1},
    {"cat", 8, 44, false, WW, 12},
    {"stra\xDF" "e", 0, 44, true, 0, 37},  // case beyond ASCII
    {"STRA\xDF" "E", 0, 44, true, MC, -1},
    {"e\n", 0, 44, false, 0, 42},      // a match that ends where the text does
    {"", 0, 44, true, 0, -1},
    {"cat", 41, 44, true, 0, -1},
    {"cat", -5, 1000, true, MC, 7},     // the window is clamped to the text
    {"cat", 30, 10, true, 0, -1},       // an empty window
};

std::string Describe(const Row& r) {
  return std::string("\"") + r.needle + "\" [" + std::to_string(r.lo) + ", " + std::to_string(r.hi) + ") " +
         (r.down ? "down" : "up") + " flags " + std::to_string(r.flags);
}

unsigned ControlFlags(const Row& r) {
  return (r.down ? unsigned(FR_DOWN) : 0u) | ((r.flags & MC) ? unsigned(FR_MATCHCASE) : 0u) |
         ((r.flags & WW) ? unsigned(FR_WHOLEWORD) : 0u);
}

}  // namespace

TEST(TextSearch, EveryTextAnswersTheSameTable) {
  const QString text = FixtureText();
  TEditCore core;
  core.SetPlainMode(true);
  core.SetText(text);
  TTextBuffer buffer;
  buffer.SetText(text);
  const std::unique_ptr<TViewText> source = MakeSourceText(std::make_shared<TFixtureLines>());
  ASSERT_EQ(core.TextLength(), 44);
  ASSERT_EQ(buffer.Length(), 44);
  ASSERT_EQ(source->Length(), 44);

  for (const Row& r : Rows) {
    const QString needle = QString::fromLatin1(r.needle);
    FINDTEXTEX find;
    find.lpstrText = needle;
    // The core searches down from cpMin to cpMax and up from cpMin back to cpMax.
    find.chrg = r.down ? CHARRANGE{int(r.lo), int(r.hi)} : CHARRANGE{int(r.hi), int(r.lo)};
    EXPECT_EQ(core.FindText(ControlFlags(r), find), r.at) << "core " << Describe(r);
    EXPECT_EQ(buffer.Find(needle, r.lo, r.hi, r.down, (r.flags & MC) ? Qt::CaseSensitive : Qt::CaseInsensitive,
                          r.flags & WW),
              r.at)
        << "buffer " << Describe(r);
    EXPECT_EQ(source->Find(needle, ControlFlags(r), r.lo, r.hi, r.down), r.at) << "line source " << Describe(r);
    for (const int64_t size : {1, 2, 3, 7})
      EXPECT_EQ(SearchText(TSplitReader(text, size), SearchNeedle(needle), r.lo, r.hi, r.down, r.flags), r.at)
          << "chunks of " << size << " " << Describe(r);
  }

  // Word moves take "Cat's" as one word too, in every text.
  EXPECT_EQ(core.FindWordBreak(WB_MOVEWORDRIGHT, 0), 7);
  EXPECT_EQ(buffer.WordBreak(WB_MOVEWORDRIGHT, 0), 7);
  EXPECT_EQ(source->WordBreak(WB_MOVEWORDRIGHT, 0), 7);
}

namespace {

// The reference: every position compared character by character.
bool NaiveAt(const QString& text, const QString& needle, int64_t p, bool matchCase) {
  for (qsizetype i = 0; i < needle.size(); ++i) {
    const QChar a = text[qsizetype(p) + i], b = needle[i];
    if (matchCase ? a != b : a.toCaseFolded() != b.toCaseFolded()) return false;
  }
  return true;
}

bool NaiveWhole(const QString& text, int64_t p, int64_t n) {
  const bool before = p > 0 && IsWordChar(text[qsizetype(p - 1)]);
  const bool after = p + n < text.size() && IsWordChar(text[qsizetype(p + n)]);
  return !before && !after;
}

}  // namespace

// Random texts over a few characters, in chunks of random sizes, long enough for the vector loop
// and its tail: the first, the last and every match as the reference finds them.
TEST(TextSearch, ChunksOfAnySizeAnswerAsThePlainSearch) {
  std::mt19937 random(7);
  const char16_t alphabet[] = u"aAb'-\n kK\u212A\u0101";  // with the Kelvin sign and a letter > 0xFF
  auto pick = [&](int n) { return int(random() % unsigned(n)); };
  for (int round = 0; round < 300; ++round) {
    QString text;
    const int length = 1 + pick(200);
    for (int i = 0; i < length; ++i) text.append(QChar(alphabet[pick(int(std::size(alphabet)) - 1)]));
    const int n = 1 + pick(std::min(length, 6));
    const int from = pick(length - n + 1);
    const QString needle = text.mid(from, n);
    const bool matchCase = pick(2) == 0, whole = pick(3) == 0;
    const unsigned flags = (matchCase ? MC : 0u) | (whole ? WW : 0u);
    const int64_t lo = pick(length / 2 + 1), hi = lo + pick(length - int(lo) + 1);

    int64_t first = -1, last = -1;
    std::vector<int64_t> all;
    for (int64_t p = lo; p + n <= hi; ++p) {
      if (!NaiveAt(text, needle, p, matchCase) || (whole && !NaiveWhole(text, p, n))) continue;
      if (first < 0) first = p;
      last = p;
      if (all.empty() || p >= all.back() + n) all.push_back(p);
    }
    const TSplitReader reader(text, 1 + pick(40));
    const std::string what = "round " + std::to_string(round);
    EXPECT_EQ(SearchText(reader, needle, lo, hi, true, flags), first) << what;
    EXPECT_EQ(SearchText(reader, needle, lo, hi, false, flags), last) << what;
    EXPECT_EQ(SearchAll(reader, needle, lo, hi, flags), all) << what;
  }
}

// Every unit that folds alike is found, pairs of surrogates fold as one character, and a needle
// that cannot stand in a text of bytes is not found there.
TEST(TextSearch, CaseFormsAndCharactersBeyondLatin1) {
  struct Case {
    const char16_t* text;
    const char16_t* needle;
    unsigned flags;
    int64_t at;
  };
  const Case cases[] = {
      {u"xx\u212A", u"k", 0, 2},                  // the Kelvin sign folds to k
      {u"xx\u212A", u"k", MC, -1},
      {u"ab\U00010400c", u"\U00010428C", 0, 2},   // Deseret capital and small long i
      {u"ab\U00010400c", u"\U00010428C", MC, -1},
      {u"\u00FFy", u"\u0178Y", 0, 0},             // y with diaeresis: its capital lies beyond Latin-1
      {u"abc", u"\u0101", 0, -1},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf16(c.text), needle = QString::fromUtf16(c.needle);
    for (const int64_t size : {1, 64})  // split anywhere, or whole
      EXPECT_EQ(SearchText(TSplitReader(text, size), needle, 0, text.size(), true, c.flags), c.at)
          << needle.toStdString() << " in chunks of " << size;
  }
}

namespace {

// Five thousand million characters of one repeating line, made as they are read, and a needle
// near the end.
class TEndlessReader final : public TChunkReader {
public:
  static constexpr int64_t Size = 5'000'000'000;
  static constexpr int64_t NeedleAt = Size - 100;
  int64_t Length() const override { return Size; }
  void Read(int64_t from, int64_t to, const std::function<bool(const TTextChunk&)>& visit) const override {
    std::string chunk;
    for (int64_t p = from; p < to; ++p)
      chunk.push_back(p >= NeedleAt && p < NeedleAt + 6 ? "needle"[p - NeedleAt] : "some line\n"[p % 10]);
    visit(TTextChunk(chunk.data(), int64_t(chunk.size())));
  }
};

}  // namespace

TEST(TextSearch, PositionsBeyond32Bits) {
  const TEndlessReader text;
  const int64_t end = TEndlessReader::Size;
  EXPECT_EQ(SearchText(text, u"NEEDLE", end - 5000, end, true, 0), TEndlessReader::NeedleAt);
  EXPECT_EQ(SearchText(text, u"needle", end - 5000, end, false, sfWholeWord), -1) << "\"needleine\"";
  EXPECT_EQ(SearchText(text, u"line", end - 5000, end, false, sfWholeWord), end - 5);
  EXPECT_EQ(SearchAll(text, u"e\nsome", end - 30, end, 0), (std::vector<int64_t>{end - 22, end - 12}));
}
