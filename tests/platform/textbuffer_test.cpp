// SPDX-License-Identifier: GPL-3.0-or-later
// The plain-text buffer: byte-for-byte round trips in any block size, the style of new breaks,
// undo that gives back the exact bytes, search across its windows, and word breaks that answer
// as the document core's do.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringEncoder>

#include <random>

#include "platform/richedit/editcore.h"
#include "platform/richedit/textbuffer.h"
#include "platform/richedit/richeditdefs.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Enc = QStringConverter::Encoding;

void Load(TTextBuffer& buffer, const QByteArray& bytes, qsizetype block, Enc enc = Enc::Utf8,
          bool* clean = nullptr) {
  buffer.BeginLoad(enc, block == 0 ? 0 : bytes.size());
  const qsizetype step = block > 0 ? block : std::max<qsizetype>(1, bytes.size());
  for (qsizetype i = 0; i < bytes.size(); i += step)
    buffer.AppendBytes(bytes.constData() + i, std::min(step, bytes.size() - i));
  const bool ok = buffer.EndLoad();
  if (clean) *clean = ok;
}

QByteArray Save(const TTextBuffer& buffer, Enc enc = Enc::Utf8) {
  QByteArray out;
  EXPECT_TRUE(buffer.Write(enc, [&](const char* p, int64_t n) {
    out.append(p, qsizetype(n));
    return true;
  }));
  return out;
}

QString All(const TTextBuffer& b) { return b.Text(0, b.Length()); }

}  // namespace

// Every break style, mixed breaks, CR before CR LF, zero bytes, byte order marks and characters
// that other layers treat specially come back byte for byte, whatever blocks the load is split
// into (a block may end between CR and LF or inside a UTF-8 sequence).
TEST(TextBuffer, LoadAndWriteAreByteForByte) {
  struct Case {
    const char* name;
    QByteArray bytes;
    Enc enc;
    int64_t lines;  // breaks + 1
  };
  const Case cases[] = {
      {"empty", "", Enc::Utf8, 1},
      {"LF", "a\nb\n", Enc::Utf8, 3},
      {"CR LF", "a\r\nb\r\n", Enc::Utf8, 3},
      {"CR", "a\rb\r", Enc::Utf8, 3},
      {"mixed", "a\r\nb\nc\r\n\rd", Enc::Utf8, 5},
      {"lone CR in LF text", "one\ntwo\rthree\nfour", Enc::Utf8, 4},
      {"CR before CR LF", "a\r\r\nb", Enc::Utf8, 3},
      {"only breaks", "\r\n\n\r\r\n\r", Enc::Utf8, 6},
      {"zero bytes", QByteArray("x\0y\r\n\0\0\n", 8), Enc::Utf8, 3},
      {"two BOMs", "\xEF\xBB\xBF\xEF\xBB\xBF" "a\r\n", Enc::Utf8, 2},
      {"separators and noncharacters", "\xE2\x80\xA8|\xE2\x80\xA9|\xEF\xB7\x90\xEF\xB7\x91|\xEF\xBF\xBC\n", Enc::Utf8, 2},
      {"astral", "\xF0\x9F\x98\x80\r\n\xF0\x9F\x98\x81", Enc::Utf8, 2},
      {"Latin-1", "caf\xE9\r\n\xFF\x80\r", Enc::Latin1, 3},
      {"UTF-16LE", QByteArray("a\0\r\0\n\0\x3d\xd8\x00\xde\r\0", 12), Enc::Utf16LE, 3},
  };
  for (const Case& c : cases) {
    for (const qsizetype block : {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(7), qsizetype(0)}) {
      SCOPED_TRACE(std::string(c.name) + ", blocks of " + std::to_string(block));
      TTextBuffer buffer;
      bool clean = false;
      Load(buffer, c.bytes, block, c.enc, &clean);
      EXPECT_TRUE(clean);
      EXPECT_EQ(buffer.LineCount(), c.lines);
      EXPECT_EQ(Save(buffer, c.enc), c.bytes);
    }
  }
}

// Windows-1252: every byte is a character and comes back, including those the code page leaves
// undefined; a character the code page lacks makes the write report it.
TEST(TextBuffer, Windows1252RoundTrip) {
  QByteArray bytes;
  for (int b = 0; b < 256; ++b) bytes += char(b);
  for (const qsizetype block : {qsizetype(1), qsizetype(5), qsizetype(0)}) {
    TTextBuffer buffer;
    buffer.BeginLoad(TTextEncoding::teWindows1252, block == 0 ? 0 : bytes.size());
    const qsizetype step = block > 0 ? block : bytes.size();
    for (qsizetype i = 0; i < bytes.size(); i += step)
      buffer.AppendBytes(bytes.constData() + i, std::min(step, bytes.size() - i));
    EXPECT_TRUE(buffer.EndLoad());
    EXPECT_EQ(buffer.CharAt(0x80), QChar(0x20AC)) << block;  // the euro sign
    QByteArray out;
    EXPECT_TRUE(buffer.Write(TTextEncoding::teWindows1252, [&](const char* p, int64_t n) {
      out.append(p, qsizetype(n));
      return true;
    }));
    EXPECT_EQ(out, bytes) << block;
    ASSERT_TRUE(buffer.Replace(0, 0, u"\u4E2D"));
    EXPECT_FALSE(buffer.Write(TTextEncoding::teWindows1252, [](const char*, int64_t) { return true; }));
  }
}

// Positions count a break as one character; the index answers lines, their lengths and styles.
TEST(TextBuffer, LineIndexAndBreakStyles) {
  TTextBuffer buffer;
  Load(buffer, "ab\r\ncde\rf\n\ngh", 3);
  EXPECT_EQ(All(buffer), "ab\ncde\nf\n\ngh");
  EXPECT_EQ(buffer.Length(), 12);
  ASSERT_EQ(buffer.LineCount(), 5);
  const int64_t starts[] = {0, 3, 7, 9, 10};
  const int64_t lengths[] = {2, 3, 1, 0, 2};
  const TLineBreak styles[] = {TLineBreak::lbCrLf, TLineBreak::lbCr, TLineBreak::lbLf,
                                        TLineBreak::lbLf};
  for (int64_t l = 0; l < 5; ++l) {
    EXPECT_EQ(buffer.LineStart(l), starts[l]) << l;
    EXPECT_EQ(buffer.LineLength(l), lengths[l]) << l;
    if (l < 4) {
      EXPECT_EQ(buffer.BreakOf(l), styles[l]) << l;
    }
  }
  for (int64_t pos = 0; pos <= buffer.Length(); ++pos) {
    const int64_t line = buffer.LineOf(pos);
    EXPECT_TRUE(pos >= buffer.LineStart(line) && pos <= buffer.LineStart(line) + buffer.LineLength(line)) << pos;
  }
  EXPECT_EQ(buffer.DefaultBreak(), TLineBreak::lbCrLf);  // the first break read
}

// A new break takes the style of the break that ends its line (on the last line, the one above
// it; with no breaks at all, the default); breaks that stay keep theirs.
TEST(TextBuffer, NewBreaksFollowTheirLine) {
  struct Case {
    const char* name;
    QByteArray bytes;
    int64_t from, to;
    const char* text;
    QByteArray expected;
  };
  const Case cases[] = {
      {"inside a CR LF line", "ab\r\ncd\ne", 1, 1, "\n", "a\r\nb\r\ncd\ne"},
      {"inside an LF line", "ab\r\ncd\ne", 4, 4, "\r\n", "ab\r\nc\nd\ne"},
      {"on the last line", "ab\rcd\r\ne", 7, 7, "\n", "ab\rcd\r\ne\r\n"},
      {"replacing a break", "ab\r\ncd\re", 2, 3, "\n\n", "ab\r\rcd\re"},
      {"no breaks at all", "abc", 3, 3, "\r\n", "abc\n"},
      {"pasted text with its own breaks", "a\rb", 1, 1, "x\r\ny\nz", "ax\ry\rz\rb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTextBuffer buffer;
    Load(buffer, c.bytes, 0);
    ASSERT_TRUE(buffer.Replace(c.from, c.to, QString::fromLatin1(c.text)));
    EXPECT_EQ(Save(buffer), c.expected);
    ASSERT_TRUE(buffer.Undo());
    EXPECT_EQ(Save(buffer), c.bytes);  // every break back in its own style
  }
}

// Random edits over a file with mixed breaks, then undoing all of them: the bytes written are
// exactly the bytes read; redoing everything and undoing again gives them once more.
TEST(TextBuffer, UndoingEveryEditGivesBackTheExactBytes) {
  const QByteArray original = "first\r\nsecond\nthird\rfourth\r\n\r\nlast";
  TTextBuffer buffer;
  buffer.SetUndoLimit(10000);
  Load(buffer, original, 4);
  std::mt19937 rng(7);
  int steps = 0;
  for (int i = 0; i < 400; ++i) {
    const int64_t len = buffer.Length();
    const int64_t a = int64_t(rng() % uint32_t(len + 1));
    const int64_t b = std::min(len, a + int64_t(rng() % 8));
    static const char* const texts[] = {"", "x", "\n", "\r\n", "ab\rcd", ""};
    const QString text = QString::fromLatin1(texts[rng() % 6]);
    if (a == b && text.isEmpty()) continue;
    ASSERT_TRUE(buffer.Replace(a, b, text));
    ++steps;
  }
  for (int pass = 0; pass < 2; ++pass) {
    int undone = 0;
    while (buffer.Undo()) ++undone;
    EXPECT_EQ(undone, steps);
    EXPECT_EQ(Save(buffer), original);
    if (pass == 0) while (buffer.Redo()) {}
  }
}

// Steps: edits between BeginStep and EndStep undo as one; joined edits (typing) join the last
// step; the limit drops the oldest steps; a caret lands at the end of what changed.
TEST(TextBuffer, StepsGroupsAndLimit) {
  TTextBuffer buffer;
  buffer.SetText(u"hello world");
  buffer.BeginStep();
  buffer.BeginStep();  // nested: joins the outer one
  ASSERT_TRUE(buffer.Replace(0, 5, u"HELLO"));
  buffer.EndStep();
  ASSERT_TRUE(buffer.Replace(11, 11, u"!"));
  buffer.EndStep();
  ASSERT_TRUE(buffer.Replace(12, 12, u"a"));
  ASSERT_TRUE(buffer.Replace(13, 13, u"b", true));
  ASSERT_TRUE(buffer.Replace(14, 14, u"c", true));
  EXPECT_EQ(All(buffer), "HELLO world!abc");
  int64_t caret = -1;
  ASSERT_TRUE(buffer.Undo(&caret));
  EXPECT_EQ(All(buffer), "HELLO world!");
  EXPECT_EQ(caret, 12);
  ASSERT_TRUE(buffer.Undo(&caret));
  EXPECT_EQ(All(buffer), "hello world");
  EXPECT_FALSE(buffer.CanUndo());
  ASSERT_TRUE(buffer.Redo(&caret));
  EXPECT_EQ(All(buffer), "HELLO world!");
  EXPECT_EQ(caret, 12);

  buffer.SetUndoLimit(2);
  for (const char16_t* t : {u"1", u"2", u"3"}) ASSERT_TRUE(buffer.Replace(0, 0, t));
  EXPECT_TRUE(buffer.Undo());
  EXPECT_TRUE(buffer.Undo());
  EXPECT_FALSE(buffer.Undo());
  EXPECT_EQ(All(buffer), "1HELLO world!");
}

// While a load runs, what has arrived can be read but not edited; input that does not decode
// is reported, so a caller never writes back a text that lost bytes.
TEST(TextBuffer, LoadingStateAndDecodeErrors) {
  TTextBuffer buffer;
  buffer.BeginLoad(Enc::Utf8, 100);
  buffer.AppendBytes("first\nsec", 9);
  EXPECT_TRUE(buffer.Loading());
  EXPECT_EQ(buffer.LineText(0), "first");
  EXPECT_EQ(buffer.LineCount(), 2);
  EXPECT_FALSE(buffer.Replace(0, 0, u"x"));
  buffer.AppendBytes("ond", 3);
  EXPECT_TRUE(buffer.EndLoad());
  EXPECT_EQ(buffer.LineText(1), "second");
  EXPECT_TRUE(buffer.Replace(0, 0, u"x"));

  bool clean = true;
  Load(buffer, "ok \xC3\x28 bad", 2, Enc::Utf8, &clean);
  EXPECT_FALSE(clean);
  // A sequence cut off by the end of the input is no clean reading either, and is not lost.
  for (const char* cut : {"end \xC3", "end \xE2\x82", "a\r\xF0\x9F\x98"}) {
    clean = true;
    Load(buffer, cut, 3, Enc::Utf8, &clean);
    EXPECT_FALSE(clean) << cut;
    EXPECT_EQ(buffer.CharAt(buffer.Length() - 1), QChar(QChar::ReplacementCharacter)) << cut;
  }
  Load(buffer, "whole \xC3\xA9", 3, Enc::Utf8, &clean);
  EXPECT_TRUE(clean);
  EXPECT_EQ(buffer.Text(0, buffer.Length()), QString::fromUtf8("whole \xC3\xA9"));
}

// Search: both directions, case, whole words, needles with breaks, and matches that straddle the
// border between two of the windows the search reads the text in.
TEST(TextBuffer, FindInBothDirections) {
  TTextBuffer buffer;
  Load(buffer, "Alpha beta\r\nalphabet ALPHA\nbeta", 5);
  struct Case {
    const char16_t* needle;
    int64_t lo, hi;
    bool down;
    Qt::CaseSensitivity cs;
    bool whole;
    int64_t expected;
  };
  const Case cases[] = {
      {u"alpha", 0, 32, true, Qt::CaseInsensitive, false, 0},
      {u"alpha", 0, 32, true, Qt::CaseSensitive, false, 11},
      {u"alpha", 1, 32, true, Qt::CaseInsensitive, true, 20},
      {u"alpha", 0, 32, false, Qt::CaseInsensitive, false, 20},
      {u"alpha", 0, 20, false, Qt::CaseInsensitive, false, 11},
      {u"beta\r\nalpha", 0, 32, true, Qt::CaseSensitive, false, 6},
      {u"ALPHA\nbeta", 0, 32, false, Qt::CaseSensitive, false, 20},
      {u"beta", 26, 30, true, Qt::CaseSensitive, false, 26},
      {u"beta", 26, 29, true, Qt::CaseSensitive, false, -1},
      {u"gamma", 0, 32, true, Qt::CaseInsensitive, false, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(buffer.Find(c.needle, c.lo, c.hi, c.down, c.cs, c.whole), c.expected)
        << QString::fromUtf16(c.needle).toStdString() << " from " << c.lo << " to " << c.hi;

  // A needle across the border between two windows (1 MiB each, the first from lo going down,
  // from hi going up) is found in either direction.
  const int64_t window = int64_t(1) << 20;
  for (const int64_t at : {window - 2, int64_t(98)}) {
    QString big(qsizetype(window + 100), QLatin1Char('.'));
    big.replace(qsizetype(at), 4, QStringLiteral("find"));
    buffer.SetText(big);
    for (const bool down : {true, false})
      EXPECT_EQ(buffer.Find(u"find", 0, buffer.Length(), down, Qt::CaseSensitive, false), at) << at << down;
  }
}

// Word breaks answer exactly as the document core's plain text does, at every position.
TEST(TextBuffer, WordBreaksAgreeWithTheDocumentCore) {
  const QString text = "It's  a test,\tof (word) breaks\n\nnext-line 42x_y ";
  TTextBuffer buffer;
  buffer.SetText(text);
  TEditCore core;
  core.SetPlainMode(true);
  core.SetText(text);
  ASSERT_EQ(buffer.Length(), core.TextLength());
  for (const int code : {WB_CLASSIFY, WB_ISDELIMITER, WB_LEFT, WB_RIGHT, WB_MOVEWORDLEFT, WB_MOVEWORDRIGHT,
                         WB_LEFTBREAK, WB_RIGHTBREAK})
    for (int pos = 0; pos <= core.TextLength(); ++pos)
      EXPECT_EQ(buffer.WordBreak(code, pos), core.FindWordBreak(code, pos)) << "code " << code << " at " << pos;
}

// The state id names a text: undoing and redoing back to a text gives its id again; an edit, a
// grown typing step, a new load or an edit without undo gives a new one.
TEST(TextBuffer, StateIdNamesTheText) {
  TTextBuffer buffer;
  buffer.SetText(u"abc");
  const uint64_t loaded = buffer.StateId();
  buffer.Replace(3, 3, u"d");
  const uint64_t typed = buffer.StateId();
  EXPECT_NE(typed, loaded);
  buffer.Replace(4, 4, u"e", true);
  EXPECT_NE(buffer.StateId(), typed) << "the step grew";
  const uint64_t grown = buffer.StateId();
  buffer.Undo();
  EXPECT_EQ(buffer.StateId(), loaded);
  buffer.Redo();
  EXPECT_EQ(buffer.StateId(), grown);
  buffer.EmptyUndo();
  EXPECT_EQ(buffer.StateId(), grown) << "the text did not change";
  buffer.SetUndoLimit(1);
  buffer.Replace(0, 1, u"");
  const uint64_t first = buffer.StateId();
  buffer.Replace(0, 1, u"");
  buffer.Undo();
  EXPECT_EQ(buffer.StateId(), first) << "the dropped step's text is where undo ends";
  buffer.SetUndoLimit(0);
  buffer.Replace(0, 0, u"x");
  EXPECT_NE(buffer.StateId(), first);
  buffer.SetText(u"abc");
  EXPECT_NE(buffer.StateId(), loaded) << "a text loaded again is a text of its own";
}

// Many ranges replaced in one pass give the text that replacing them one by one gives, one Undo
// gives back the exact bytes (every break in its style) and Redo the result; new breaks take the
// style of their line.
TEST(TextBuffer, ReplaceRangesIsManyReplacesInOneStep) {
  std::mt19937 random(20261222);
  const char16_t* const replacements[] = {u"", u"x", u"\n", u"ab\r\ncd", u"\r", u"longer text"};
  for (int round = 0; round < 200; ++round) {
    QByteArray bytes;
    const int lines = 1 + int(random() % 12);
    for (int i = 0; i < lines; ++i) {
      bytes += QByteArray(int(random() % 9), char('a' + i % 26));
      bytes += (const char*[]){"\n", "\r\n", "\r"}[random() % 3];
    }
    TTextBuffer batch, single;
    Load(batch, bytes, 0);
    Load(single, bytes, 0);
    const int64_t length = int64_t(random() % 3);
    std::vector<int64_t> starts;
    for (int64_t at = int64_t(random() % 4); at + length <= batch.Length(); at += length + 1 + int64_t(random() % 5))
      starts.push_back(at);
    const QStringView replacement = replacements[random() % std::size(replacements)];
    ASSERT_TRUE(batch.ReplaceRanges(starts, length, replacement, 7));
    for (auto it = starts.rbegin(); it != starts.rend(); ++it) single.Replace(*it, *it + length, replacement);
    SCOPED_TRACE(bytes.toHex().toStdString());
    EXPECT_EQ(batch.Text(0, batch.Length()), single.Text(0, single.Length()));
    EXPECT_EQ(batch.LineCount(), single.LineCount());
    for (int64_t l = 0; l < batch.LineCount(); ++l) EXPECT_EQ(batch.LineStart(l), single.LineStart(l)) << l;
    if (!starts.empty()) {
      EXPECT_EQ(batch.UndoKind(), 7);
      const QByteArray after = Save(batch);
      EXPECT_TRUE(batch.Undo());
      EXPECT_EQ(Save(batch), bytes);
      EXPECT_FALSE(batch.CanUndo());
      EXPECT_TRUE(batch.Redo());
      EXPECT_EQ(Save(batch), after);
    }
  }
  // In a CR file a break put in comes out as a CR.
  TTextBuffer buffer;
  Load(buffer, "a-b\rc-d\r", 0);
  buffer.ReplaceRanges({1, 5}, 1, u"\n");
  EXPECT_EQ(Save(buffer), "a\rb\rc\rd\r");
}

// Every match in one pass, across the borders of the windows the text is read in, none
// overlapping the one before, and only those the caller takes.
TEST(TextBuffer, FindAllAcrossWindows) {
  const int64_t window = int64_t(1) << 20;
  QString text(int(3 * window), QLatin1Char('.'));
  const std::vector<int64_t> at = {0, window - 2, window + 5, 2 * window - 1, 3 * window - 4};
  for (const int64_t p : at) text.replace(int(p), 4, QStringLiteral("NeEd"));
  TTextBuffer buffer;
  buffer.SetText(text);
  EXPECT_EQ(buffer.FindAll(u"need", 0, buffer.Length(), Qt::CaseInsensitive, [](int64_t) { return true; }), at);
  EXPECT_TRUE(buffer.FindAll(u"need", 0, buffer.Length(), Qt::CaseSensitive, [](int64_t) { return true; }).empty());
  const std::vector<int64_t> odd = {window + 5, 2 * window - 1};
  EXPECT_EQ(buffer.FindAll(u"need", 1, 3 * window - 1, Qt::CaseInsensitive, [](int64_t) { return true; }),
            (std::vector<int64_t>{window - 2, window + 5, 2 * window - 1}))
      << "within [lo, hi) only";
  EXPECT_EQ(buffer.FindAll(u"need", 0, buffer.Length(), Qt::CaseInsensitive, [](int64_t p) { return p % 2 == 1; }),
            odd);
  TTextBuffer runs;
  runs.SetText(u"aaaaa");
  EXPECT_EQ(runs.FindAll(u"aa", 0, 5, Qt::CaseSensitive, [](int64_t) { return true; }),
            (std::vector<int64_t>{0, 2}))
      << "no match overlaps the one before";
}

namespace {

// The bytes of text in an encoding of plain-text files, as a file holds them; false when
// Windows-1252 has no byte for one of its characters.
bool Encoded(const QString& text, TTextEncoding enc, QByteArray* out) {
  switch (enc) {
    case TTextEncoding::teWindows1252: return EncodeWindows1252(text, out);
    case TTextEncoding::teUtf16LeBom:
      *out = "\xFF\xFE" + QStringEncoder(QStringConverter::Utf16LE).encode(text);
      return true;
    case TTextEncoding::teUtf16Be: *out = QStringEncoder(QStringConverter::Utf16BE).encode(text); return true;
    case TTextEncoding::teUtf32LeBom:
      *out = QStringEncoder(QStringConverter::Utf32LE, QStringConverter::Flag::WriteBom).encode(text);
      return true;
    default: *out = QStringEncoder(QStringConverter::Utf8).encode(text); return true;
  }
}

void Load(TTextBuffer& buffer, const QByteArray& bytes, qsizetype step, TTextEncoding enc) {
  buffer.BeginLoad(enc, bytes.size());
  step = step > 0 ? step : std::max<qsizetype>(1, bytes.size());
  for (qsizetype i = 0; i < bytes.size(); i += step)
    buffer.AppendBytes(bytes.constData() + i, std::min(step, bytes.size() - i));
  EXPECT_TRUE(buffer.EndLoad());
}

QByteArray Save(const TTextBuffer& buffer, TTextEncoding enc) {
  QByteArray out;
  EXPECT_TRUE(buffer.Write(enc, [&](const char* p, int64_t n) {
    out.append(p, qsizetype(n));
    return true;
  }));
  return out;
}

// The text as the buffer holds it: every CR LF, CR and LF one '\n'.
QString Normalised(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

QString Repeated(const QString& part, int times) {
  QString s;
  for (int i = 0; i < times; ++i) s += part;
  return s;
}

const QString Ascii16 = QStringLiteral("abcdefghijklmnop");
const QString Cjk16 = QString(16, QChar(0x4E2D));

}  // namespace

// The loaded text is kept in blocks (16 characters here) of one byte a character where every
// character fits, else of UTF-16: texts whose characters and breaks fall on and across block
// edges read, search and save back byte for byte in every encoding, however the input arrives.
TEST(TextBuffer, BlocksOfBothKindsRoundTrip) {
  struct Case {
    const char* name;
    QString text;
  };
  const Case cases[] = {
      {"ASCII", Repeated(QStringLiteral("line\r\nsecond\n"), 9)},
      {"wide only at a block's end", Ascii16.left(15) + QChar(0x20AC) + Ascii16 + Ascii16.left(15) + QChar(0x4E2D)},
      {"pair across blocks", Ascii16.left(15) + QStringLiteral("\U0001F600") + Ascii16},
      {"CR LF across blocks", Ascii16.left(15) + QStringLiteral("\r\n") + Ascii16.left(14) + QStringLiteral("\r\n\r")},
      {"blocks alternate kinds",
       Repeated(QStringLiteral("caf\u00E9 na\u00EFve \u00FF\u00A0\r\n") + Cjk16 + QStringLiteral("\n"), 5)},
      {"Latin-1 and undefined Windows-1252", Repeated(QStringLiteral("\u00E9\u0081\u008D\u00C0\u00FE\n"), 7)},
  };
  const TTextEncoding encodings[] = {TTextEncoding::teUtf8, TTextEncoding::teWindows1252, TTextEncoding::teUtf16LeBom,
                                     TTextEncoding::teUtf16Be, TTextEncoding::teUtf32LeBom};
  for (const Case& c : cases) {
    const QString expected = Normalised(c.text);
    for (const TTextEncoding enc : encodings) {
      QByteArray bytes;
      if (!Encoded(c.text, enc, &bytes)) continue;
      for (const qsizetype step : {qsizetype(1), qsizetype(7), qsizetype(0)}) {
        SCOPED_TRACE(std::string(c.name) + ", " + TextEncodingName(enc).toStdString() + ", steps of " +
                     std::to_string(step));
        TTextBuffer buffer(4);
        Load(buffer, bytes, step, enc);
        EXPECT_EQ(Save(buffer, enc), bytes);
        ASSERT_EQ(All(buffer), expected);
        EXPECT_EQ(buffer.LineCount(), expected.count(QLatin1Char('\n')) + 1);
        QString visited;
        buffer.Visit(0, buffer.Length(), [&](QStringView part) { visited += part; });
        EXPECT_EQ(visited, expected);
        if (step != 0) continue;
        for (qsizetype k = 0; k < expected.size(); ++k) {
          ASSERT_EQ(buffer.CharAt(k), expected[k]) << k;
          const QString needle = expected.mid(k, 3);
          EXPECT_EQ(buffer.Find(needle, 0, buffer.Length(), true, Qt::CaseSensitive, false), expected.indexOf(needle))
              << k;
        }
      }
    }
  }
}

// Edits and their undo across blocks of both kinds agree with the same edits on a string, and
// undoing them all gives the file's bytes back.
TEST(TextBuffer, EditsAcrossBlocksOfBothKinds) {
  const QString original = Repeated(Ascii16.left(10) + QStringLiteral("\r\n") + Cjk16.left(5), 12);
  TTextBuffer buffer(3);
  buffer.SetUndoLimit(10000);
  QByteArray bytes;
  Encoded(original, TTextEncoding::teUtf8, &bytes);
  Load(buffer, bytes, 5, TTextEncoding::teUtf8);
  QString model = Normalised(original);
  std::mt19937 rng(11);
  static const char16_t* const texts[] = {u"", u"x", u"\n", u"\u00E9\u00E9", u"\u4E2D\r\nz", u"\U0001F600"};
  for (int i = 0; i < 300; ++i) {
    const int64_t len = buffer.Length();
    const int64_t a = int64_t(rng() % uint32_t(len + 1));
    const int64_t b = std::min(len, a + int64_t(rng() % 20));
    const QString text = QString::fromUtf16(texts[rng() % 6]);
    ASSERT_TRUE(buffer.Replace(a, b, text));
    model.replace(qsizetype(a), qsizetype(b - a), Normalised(text));
    ASSERT_EQ(All(buffer), model) << i;
    ASSERT_EQ(buffer.LineCount(), model.count(QLatin1Char('\n')) + 1) << i;
  }
  while (buffer.Undo()) {}
  EXPECT_EQ(Save(buffer, TTextEncoding::teUtf8), bytes);
  while (buffer.Redo()) {}
  EXPECT_EQ(All(buffer), model);
}

// A high surrogate with no low one after it (typed or pasted text can hold one) is written to
// UTF-8 as the replacement character, wherever it stands, the text's very end included: never
// dropped from the file.
TEST(TextBuffer, LoneHighSurrogateSavesAsReplacementCharacter) {
  const QString lone(QChar(0xD83D));
  for (const QString& text : {QStringLiteral("ab") + lone + QStringLiteral("cd"), QStringLiteral("ab") + lone,
                              QStringLiteral("caf\u00E9") + lone, QString(Cjk16) + lone}) {
    TTextBuffer buffer(4);
    buffer.SetText(text);
    QString expected = text;
    expected.replace(lone, QString(QChar(QChar::ReplacementCharacter)));
    EXPECT_EQ(Save(buffer, TTextEncoding::teUtf8), expected.toUtf8()) << text.size();
  }
}
