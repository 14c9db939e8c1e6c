// Plain-text encodings: UTF-8 detection and the Windows-1252 code page in both directions.
#include "platform/textcodec.h"

#include <QStringDecoder>

#include <array>

namespace {

// Characters of the bytes 0x80..0xFF. The five bytes the code page leaves undefined map to the
// C1 control of the same value so that they survive a load and save unchanged.
constexpr char16_t kUpper[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

// The 27 characters above U+00FF that the code page holds, for the reverse lookup.
int HighByte(char16_t ch) {
  // Searches only bytes 0x80 to 0x9F, since from 0xA0 on a byte equals its character. U+20AC is
  // found at index 0 and gives 0x80; the five C1 controls in the table are found too, while U+0080
  // is not and gives -1.
  for (int i = 0; i < 32; ++i)
    if (kUpper[i] == ch) return 0x80 + i;
  return -1;
}

}  // namespace

char16_t Windows1252Char(unsigned char byte) { return byte < 0x80 ? byte : kUpper[byte - 0x80]; }

int Windows1252Byte(char16_t ch) {
  if (ch < 0x80) return ch;
  if (ch >= 0xA0 && ch <= 0xFF) return ch;
  return HighByte(ch);
}

QString DecodeWindows1252(QByteArrayView bytes) {
  // Each byte gives exactly one UTF-16 unit, so the length is known beforehand and the loop fills
  // every unit left uninitialized here.
  QString text(bytes.size(), Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  for (qsizetype i = 0; i < bytes.size(); ++i) out[i] = Windows1252Char(static_cast<unsigned char>(bytes[i]));
  return text;
}

bool EncodeWindows1252(QStringView text, QByteArray* out) {
  // One byte per UTF-16 unit is the most the loop can write; a surrogate pair takes one '?' for
  // two units, so the array is cut to the written length at the end.
  out->resize(text.size());
  char* p = out->data();
  bool complete = true;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t ch = text[i].unicode();
    int b = Windows1252Byte(ch);
    if (b < 0) {
      complete = false;
      b = '?';
      // A surrogate pair is one character: one '?' for both halves.
      if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    }
    *p++ = static_cast<char>(b);
  }
  out->resize(p - out->data());
  return complete;
}

bool IsValidUtf8(QByteArrayView bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = p + bytes.size();
  while (p < end) {
    const unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    // The lead byte's high bits tell how many continuation bytes follow, and minimum is the
    // smallest value that needs that length. A stray continuation byte matches none of the forms.
    int extra;
    char32_t value, minimum;
    if ((c & 0xE0) == 0xC0) extra = 1, value = c & 0x1F, minimum = 0x80;
    else if ((c & 0xF0) == 0xE0) extra = 2, value = c & 0x0F, minimum = 0x800;
    else if ((c & 0xF8) == 0xF0) extra = 3, value = c & 0x07, minimum = 0x10000;
    else return false;
    // The sequence takes extra + 1 bytes; one cut off by the end of the input is invalid, and p[k]
    // below stays within the bytes.
    if (end - p <= extra) return false;
    for (int k = 1; k <= extra; ++k) {
      if ((p[k] & 0xC0) != 0x80) return false;
      value = (value << 6) | (p[k] & 0x3F);
    }
    // C0 80 decodes to 0, below the minimum 0x80, and is refused as overlong; ED A0 80 decodes to
    // 0xD800, a surrogate.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    p += extra + 1;
  }
  return true;
}

QString DecodeText(QByteArrayView bytes, TTextEncoding* encoding) {
  // UTF-8 must be tried first, because every byte string decodes as Windows-1252. Empty and pure
  // ASCII input passes the test and counts as teUtf8.
  if (IsValidUtf8(bytes)) {
    const bool bom = bytes.size() >= 3 && bytes.startsWith("\xEF\xBB\xBF");
    if (encoding) *encoding = bom ? TTextEncoding::teUtf8Bom : TTextEncoding::teUtf8;
    // The mark is left out of the text and lives on only in encoding, from which EncodeText puts
    // it back.
    return QString::fromUtf8(bom ? bytes.sliced(3) : bytes);
  }
  if (encoding) *encoding = TTextEncoding::teWindows1252;
  return DecodeWindows1252(bytes);
}

bool EncodeText(QStringView text, TTextEncoding encoding, QByteArray* out) {
  switch (encoding) {
    case TTextEncoding::teWindows1252:
      return EncodeWindows1252(text, out);
    case TTextEncoding::teUtf8Bom:
      *out = "\xEF\xBB\xBF" + text.toUtf8();
      return true;
    case TTextEncoding::teUtf8:
      break;
  }
  *out = text.toUtf8();
  return true;
}
