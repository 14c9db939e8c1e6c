// The line-break normaliser: every break kind, breaks split across blocks, and the style kept.
#include <gtest/gtest.h>

#include "richedit/linebreaks.h"

#include <QList>

namespace {

// One row of the table. The three counts record the style each break had in the input, so together
// they equal the number of LF breaks in expected.
struct TCase {
  const char* name;
  QList<QByteArray> blocks;  // the input as the stream delivers it
  QByteArray expected;       // with LF breaks
  qint64 lf, crlf, cr;
};

TEST(LineBreaks, EveryBreakBecomesOneWhereverTheBlocksSplit) {
  // A CR at the end of a block is ambiguous until the next byte arrives: "a\r" then "\nb" is one
  // CR LF, while "a\r" then "b" is a lone CR. An empty block in between must not settle it.
  const TCase cases[] = {
      {"lf", {"a\nb\n"}, "a\nb\n", 2, 0, 0},
      {"cr lf", {"a\r\nb\r\n"}, "a\nb\n", 0, 2, 0},
      {"cr only", {"a\rb\r"}, "a\nb\n", 0, 0, 2},
      {"pair split across blocks", {"a\r", "\nb"}, "a\nb", 0, 1, 0},
      {"cr at a block end, then text", {"a\r", "b"}, "a\nb", 0, 0, 1},
      {"lone cr at the end of the stream", {"a\r"}, "a\n", 0, 0, 1},
      {"cr then an empty block then lf", {"a\r", "", "\nb"}, "a\nb", 0, 1, 0},
      {"lf cr is two breaks", {"a\n\rb"}, "a\n\nb", 1, 0, 1},
      {"cr cr lf", {"a\r\r\nb"}, "a\n\nb", 0, 1, 1},
      {"many blocks of one byte", {"a", "\r", "\n", "\r", "b", "\n"}, "a\n\nb\n", 1, 1, 1},
      {"no final break", {"a\nb"}, "a\nb", 1, 0, 0},
      {"zero bytes pass through", {QByteArray("a\0b\n", 4)}, QByteArray("a\0b\n", 4), 1, 0, 0},
      {"empty", {}, "", 0, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs its own normaliser, since state and counts carry over from one block to the
    // next.
    TLineBreakNormalizer normalizer;
    QByteArray out;
    for (const QByteArray& block : c.blocks) normalizer.Feed(block, out);
    // Finish comes after the last block, as only then is a trailing CR known to stand alone.
    normalizer.Finish(out);
    EXPECT_EQ(out, c.expected);
    EXPECT_EQ(normalizer.Counts().lf, c.lf);
    EXPECT_EQ(normalizer.Counts().crlf, c.crlf);
    EXPECT_EQ(normalizer.Counts().cr, c.cr);
  }
}

TEST(LineBreaks, CrLfTargetAndDominantStyle) {
  TLineBreakCounts counts;
  EXPECT_EQ(NormalizeLineBreaks("a\rb\nc\r\n", "\r\n", &counts), "a\r\nb\r\nc\r\n");
  // One of each: the first style met wins the tie.
  EXPECT_EQ(counts.Dominant(TLineBreak::lbLf), TLineBreak::lbCr);
  NormalizeLineBreaks("a\nb\r\nc\r\nd", "\n", &counts);
  // Two CR LF breaks outnumber the single LF, although the LF came first and is also the argument.
  EXPECT_EQ(counts.Dominant(TLineBreak::lbLf), TLineBreak::lbCrLf);
  NormalizeLineBreaks("no breaks", "\n", &counts);
  // With no breaks to count, the argument is the answer.
  EXPECT_EQ(counts.Dominant(TLineBreak::lbCrLf), TLineBreak::lbCrLf);
}

// The way back from normalised text: the input has LF breaks only, and each one is written in the
// requested style, so lbLf leaves the text as it was.
TEST(LineBreaks, ApplyWritesTheStyle) {
  EXPECT_EQ(ApplyLineBreaks(u"a\nb\n", TLineBreak::lbCrLf), "a\r\nb\r\n");
  EXPECT_EQ(ApplyLineBreaks(u"a\nb", TLineBreak::lbCr), "a\rb");
  EXPECT_EQ(ApplyLineBreaks(u"a\nb", TLineBreak::lbLf), "a\nb");
}

}  // namespace
