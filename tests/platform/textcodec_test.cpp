// SPDX-License-Identifier: GPL-3.0-or-later
// Plain-text encodings: UTF-16 and UTF-32 when the bytes show them, UTF-8 when valid, otherwise
// Windows-1252, and back byte for byte.
#include <gtest/gtest.h>

#include "platform/textcodec.h"

namespace {

// Runs byte samples through detection, decoding and encoding, and expects the input bytes back.
// The first test goes through DecodeText and EncodeText, where the detected encoding alone must be
// enough to restore the bytes, mark included. The second drives TWideDecoder and TWideEncoder
// directly, because only there can the input be cut into blocks and the undecoded tail be seen.
// The last checks what Windows-1252 does with characters it has no byte for.
TEST(TextCodec, DetectsTheEncodingAndWritesTheSameBytesBack) {
  struct TCase {
    const char* name;
    QByteArray bytes;
    TTextEncoding encoding;
    QString text;
  };
  // All 256 values in order cannot be UTF-8: 0x80 comes right after 0x7F, a continuation byte with
  // no lead byte before it.
  QByteArray all1252;
  for (int b = 0; b < 256; ++b) all1252 += char(b);
  const TCase cases[] = {
      {"ascii", "plain", TTextEncoding::teUtf8, "plain"},
      {"utf-8", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", TTextEncoding::teUtf8, QString::fromUtf8("café € 😀")},
      {"utf-8 with mark", "\xEF\xBB\xBFhi", TTextEncoding::teUtf8Bom, "hi"},
      {"windows-1252", "caf\xE9 \x80\x93", TTextEncoding::teWindows1252, QString::fromUtf8("café €“")},
      {"overlong utf-8 is not utf-8", "\xC0\xAF", TTextEncoding::teWindows1252, QString::fromUtf8("À¯")},
      {"utf-8 surrogate is not utf-8", "\xED\xA0\x80", TTextEncoding::teWindows1252, QString::fromUtf8("í\u00A0€")},
      {"truncated utf-8", "ab\xE2\x82", TTextEncoding::teWindows1252, QString::fromUtf8("abâ‚")},
      {"every byte", all1252, TTextEncoding::teWindows1252, QString()},
      {"empty", "", TTextEncoding::teUtf8, ""},
      {"utf-16 le with mark", QByteArray("\xFF\xFEh\0i\0=\0\x3D\xD8\x00\xDE", 12), TTextEncoding::teUtf16LeBom,
       QString::fromUtf8("hi=😀")},
      {"utf-16 be with mark", QByteArray("\xFE\xFF\0h\0i", 6), TTextEncoding::teUtf16BeBom, "hi"},
      {"utf-16 le", QByteArray("h\0i\0!\0", 6), TTextEncoding::teUtf16Le, "hi!"},
      {"utf-16 be", QByteArray("\0h\0i\0!", 6), TTextEncoding::teUtf16Be, "hi!"},
      {"utf-32 le with mark", QByteArray("\xFF\xFE\0\0h\0\0\0\0\xF6\x01\0", 12), TTextEncoding::teUtf32LeBom,
       QString::fromUtf8("h😀")},
      {"utf-32 be with mark", QByteArray("\0\0\xFE\xFF\0\0\0h", 8), TTextEncoding::teUtf32BeBom, "h"},
      // FF FE 00 00 begins UTF-16 with a NUL too; units past U+10FFFF say it is not UTF-32.
      {"utf-16 mark then nul", QByteArray("\xFF\xFE\0\0\x61\0b\0c\0d\0e\0f\0g\0h\0i\0j\0k\0l\0m\0n\0o\0p\0q\0", 38),
       TTextEncoding::teUtf16LeBom, QString::fromUtf16(u"\0abcdefghijklmnopq", 18)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TTextEncoding encoding;
    const QString text = DecodeText(c.bytes, &encoding);
    EXPECT_EQ(encoding, c.encoding);
    // A null text skips this comparison, as in the "every byte" case, which relies on the round
    // trip alone. The "empty" case holds "", which is not null, so it is compared.
    if (!c.text.isNull()) {
      EXPECT_EQ(text, c.text);
    }
    QByteArray back;
    EXPECT_TRUE(EncodeText(text, encoding, &back));
    EXPECT_EQ(back, c.bytes);
  }
}

// What does not decode cleanly in UTF-16 is kept, so that the text and its tail give the bytes
// back, however the input is cut into blocks; UTF-32 that is no code point is replaced.
TEST(TextCodec, WideDecodingKeepsWhatIsNotClean) {
  struct TCase {
    const char* name;
    TTextEncoding encoding;
    QByteArray bytes;
    // clean means the input decoded without a fault; lossless means the units and the tail
    // together still hold every input byte. A lone surrogate is unclean yet lossless.
    bool clean, lossless;
  };
  const TCase cases[] = {
      {"pair", TTextEncoding::teUtf16Le, QByteArray("a\0\x3D\xD8\x00\xDE\x62\0", 8), true, true},
      {"high surrogate alone", TTextEncoding::teUtf16Le, QByteArray("a\0\x3D\xD8\x62\0", 6), false, true},
      {"low surrogate alone", TTextEncoding::teUtf16Be, QByteArray("\0a\xDE\x00\0b", 6), false, true},
      {"high surrogate at the end", TTextEncoding::teUtf16LeBom, QByteArray("\xFF\xFE\x61\0\x3D\xD8", 6), false, true},
      {"cut last unit", TTextEncoding::teUtf16LeBom, QByteArray("\xFF\xFE\x61\0b", 5), false, true},
      {"cut last utf-32 unit", TTextEncoding::teUtf32BeBom, QByteArray("\0\0\xFE\xFF\0\0\0a\0\0", 10), false, true},
      {"utf-32 past u+10ffff", TTextEncoding::teUtf32LeBom, QByteArray("\xFF\xFE\0\0\0\0\x11\0", 8), false, false},
      {"utf-32 surrogate value", TTextEncoding::teUtf32LeBom, QByteArray("\xFF\xFE\0\0\0\xD8\0\0", 8), false, false},
  };
  for (const TCase& c : cases) {
    // These sizes cut units and surrogate pairs at different places. Blocks of 3 split the "pair"
    // case into 3, 3 and 2 bytes, so the high surrogate D83D arrives as 3D in one block and D8 in
    // the next.
    for (int block = 1; block <= 5; ++block) {
      SCOPED_TRACE(std::string(c.name) + ", blocks of " + std::to_string(block));
      TWideDecoder decoder(c.encoding);
      std::vector<char16_t> units(size_t(TWideDecoder::MaxUnits(c.bytes.size())) + 8);
      int64_t n = 0;
      for (qsizetype at = 0; at < c.bytes.size(); at += block) {
        const qsizetype size = std::min<qsizetype>(block, c.bytes.size() - at);
        n += decoder.Decode(c.bytes.constData() + at, size, units.data() + n);
      }
      // Only the end of the input shows that a high surrogate has no partner or that a unit stays
      // incomplete, so Clean and Lossless are read after this.
      decoder.Finish();
      EXPECT_EQ(decoder.Clean(), c.clean);
      EXPECT_EQ(decoder.Lossless(), c.lossless);
      if (!c.lossless) continue;
      TWideEncoder encoder(c.encoding);
      QByteArray body, rest;
      encoder.Encode(QStringView(units.data(), qsizetype(n)), &body);
      encoder.Flush(&rest);
      // The order is that of the file. For "cut last unit" the mark gives FF FE, the encoder 61 00
      // and the tail the single byte 62, five bytes in all.
      EXPECT_EQ(TextEncodingBom(c.encoding) + body + rest + decoder.Tail(), c.bytes);
    }
  }
}

TEST(TextCodec, Windows1252ReportsCharactersItLacks) {
  QByteArray out;
  EXPECT_FALSE(EncodeWindows1252(QString::fromUtf8("a\u65E5😀b"), &out));
  // The output is filled even when the result is false, and the emoji, two UTF-16 units, becomes
  // one question mark.
  EXPECT_EQ(out, "a??b");
  EXPECT_EQ(Windows1252Byte(u'\u20AC'), 0x80);
  // 0x81 has no character of its own in the code page and maps to the same value, which lets every
  // byte round-trip; -1 lies outside the byte range.
  EXPECT_EQ(Windows1252Byte(u'\u0081'), 0x81);
  EXPECT_EQ(Windows1252Byte(u'\u0100'), -1);
}

}  // namespace
