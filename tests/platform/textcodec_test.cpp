// Plain-text encodings: UTF-8 when valid, otherwise Windows-1252, and back byte for byte.
#include <gtest/gtest.h>

#include "platform/textcodec.h"

namespace {

// Each row goes through a full round trip: the encoding that DecodeText reports is handed to
// EncodeText, and the result must equal the input byte for byte.
TEST(TextCodec, DetectsTheEncodingAndWritesTheSameBytesBack) {
  struct TCase {
    const char* name;
    QByteArray bytes;
    TTextEncoding encoding;
    QString text;
  };
  QByteArray all1252;
  // Bytes 00 to FF in order cannot be valid UTF-8, since 80 follows 7F with no lead byte, so this
  // row must fall back to Windows-1252 and still survive the trip.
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
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TTextEncoding encoding;
    const QString text = DecodeText(c.bytes, &encoding);
    EXPECT_EQ(encoding, c.encoding);
    // A null QString marks a row whose text is not compared. The "empty" row uses "", which is
    // empty but not null, so it is checked.
    if (!c.text.isNull()) {
      EXPECT_EQ(text, c.text);
    }
    QByteArray back;
    EXPECT_TRUE(EncodeText(text, encoding, &back));
    EXPECT_EQ(back, c.bytes);
  }
}

TEST(TextCodec, Windows1252ReportsCharactersItLacks) {
  QByteArray out;
  // The emoji is a surrogate pair, two QChars, yet it gives a single question mark: four
  // characters in, four bytes out.
  EXPECT_FALSE(EncodeWindows1252(QString::fromUtf8("a\u65E5😀b"), &out));
  EXPECT_EQ(out, "a??b");
  EXPECT_EQ(Windows1252Byte(u'\u20AC'), 0x80);
  // Windows-1252 assigns no character to 81, so the byte maps to the control code of the same
  // number. That keeps the "every byte" row reversible.
  EXPECT_EQ(Windows1252Byte(u'\u0081'), 0x81);
  EXPECT_EQ(Windows1252Byte(u'\u0100'), -1);
}

}  // namespace
