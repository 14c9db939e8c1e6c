// SPDX-License-Identifier: GPL-3.0-or-later
// Plain-text encodings: UTF-8 detection, the Windows-1252 code page in both directions, and
// UTF-16 and UTF-32 with their detection.
#include "platform/textcodec.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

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
  // Only the 32 entries for 0x80..0x9F are searched: from 0xA0 up the table maps each byte to
  // itself, a range Windows1252Byte answers without it.
  for (int i = 0; i < 32; ++i)
    if (kUpper[i] == ch) return 0x80 + i;
  return -1;
}

}  // namespace

char16_t Windows1252Char(unsigned char byte) { return byte < 0x80 ? byte : kUpper[byte - 0x80]; }

// ASCII and U+00A0..U+00FF are their own byte; the rest goes to the table search. U+20AC gives
// 0x80 and U+0081 gives 0x81, but U+0080 gives -1, because byte 0x80 already stands for U+20AC.
int Windows1252Byte(char16_t ch) {
  if (ch < 0x80) return ch;
  if (ch >= 0xA0 && ch <= 0xFF) return ch;
  return HighByte(ch);
}

QString DecodeWindows1252(QByteArrayView bytes) {
  // One byte gives one UTF-16 unit, so the length is known beforehand and the loop fills every
  // unit left uninitialized here.
  QString text(bytes.size(), Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  for (qsizetype i = 0; i < bytes.size(); ++i) out[i] = Windows1252Char(static_cast<unsigned char>(bytes[i]));
  return text;
}

bool EncodeWindows1252(QStringView text, QByteArray* out) {
  // One byte per UTF-16 unit is the upper bound. A surrogate pair shrinks to a single '?', so the
  // array is cut to the written length at the end: the letter a and U+1F600 are three units and
  // become the two bytes "a?".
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

// Walks the bytes one sequence at a time: the lead byte sets the length, each following byte adds
// six bits, and the finished value is checked. Empty input is valid and so are NUL bytes, which is
// why DecodeText must look for UTF-16 before it calls this.
bool IsValidUtf8(QByteArrayView bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = p + bytes.size();
  while (p < end) {
    const unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    int extra;
    char32_t value, minimum;
    // The lead byte's top bits give the number of following bytes, and minimum is the smallest
    // value that needs that length. E2 82 AC starts with value 2, goes on to 0x82 and ends as
    // 0x20AC. A stray following byte (0x80..0xBF) or a byte from 0xF8 up matches no form and
    // fails.
    if ((c & 0xE0) == 0xC0) extra = 1, value = c & 0x1F, minimum = 0x80;
    else if ((c & 0xF0) == 0xE0) extra = 2, value = c & 0x0F, minimum = 0x800;
    else if ((c & 0xF8) == 0xF0) extra = 3, value = c & 0x07, minimum = 0x10000;
    else return false;
    // The sequence takes extra + 1 bytes. Input that ends inside a character is therefore not
    // valid, and p[k] below stays within the view.
    if (end - p <= extra) return false;
    for (int k = 1; k <= extra; ++k) {
      if ((p[k] & 0xC0) != 0x80) return false;
      value = (value << 6) | (p[k] & 0x3F);
    }
    // C0 80, for example, decodes to 0, which is below its minimum of 0x80, and fails as an
    // overlong form.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    p += extra + 1;
  }
  return true;
}

QString TextEncodingName(TTextEncoding encoding) {
  switch (encoding) {
    case TTextEncoding::teUtf8: return QStringLiteral("UTF-8");
    case TTextEncoding::teUtf8Bom: return QCoreApplication::translate("TTextCodec", "UTF-8 with BOM");
    case TTextEncoding::teWindows1252: return QStringLiteral("Windows-1252");
    case TTextEncoding::teUtf16Le: return QStringLiteral("UTF-16 LE");
    case TTextEncoding::teUtf16LeBom: return QCoreApplication::translate("TTextCodec", "UTF-16 LE with BOM");
    case TTextEncoding::teUtf16Be: return QStringLiteral("UTF-16 BE");
    case TTextEncoding::teUtf16BeBom: return QCoreApplication::translate("TTextCodec", "UTF-16 BE with BOM");
    case TTextEncoding::teUtf32LeBom: return QCoreApplication::translate("TTextCodec", "UTF-32 LE with BOM");
    case TTextEncoding::teUtf32BeBom: return QCoreApplication::translate("TTextCodec", "UTF-32 BE with BOM");
  }
  // Reached only by a value outside the enumeration.
  return QString();
}

// EncodeText takes a result above 1 as the sign to use TWideEncoder, and both wide classes use it
// as their unit size, so a new wide form has to be listed here too.
int TextEncodingUnitBytes(TTextEncoding encoding) {
  switch (encoding) {
    case TTextEncoding::teUtf16Le:
    case TTextEncoding::teUtf16LeBom:
    case TTextEncoding::teUtf16Be:
    case TTextEncoding::teUtf16BeBom: return 2;
    case TTextEncoding::teUtf32LeBom:
    case TTextEncoding::teUtf32BeBom: return 4;
    default: return 1;
  }
}

bool TextEncodingBigEndian(TTextEncoding encoding) {
  return encoding == TTextEncoding::teUtf16Be || encoding == TTextEncoding::teUtf16BeBom ||
         encoding == TTextEncoding::teUtf32BeBom;
}

bool TextEncodingHasBom(TTextEncoding encoding) {
  return encoding == TTextEncoding::teUtf8Bom || encoding == TTextEncoding::teUtf16LeBom ||
         encoding == TTextEncoding::teUtf16BeBom || encoding == TTextEncoding::teUtf32LeBom ||
         encoding == TTextEncoding::teUtf32BeBom;
}

QByteArray TextEncodingBom(TTextEncoding encoding) {
  switch (encoding) {
    case TTextEncoding::teUtf8Bom: return QByteArray("\xEF\xBB\xBF");
    case TTextEncoding::teUtf16LeBom: return QByteArray("\xFF\xFE");
    case TTextEncoding::teUtf16BeBom: return QByteArray("\xFE\xFF");
    // The length is given because the mark holds zero bytes, at which the constructor would
    // otherwise end the string.
    case TTextEncoding::teUtf32LeBom: return QByteArray("\xFF\xFE\0\0", 4);
    case TTextEncoding::teUtf32BeBom: return QByteArray("\0\0\xFE\xFF", 4);
    default: return QByteArray();
  }
}

namespace {

// A character that text is made of: not NUL, nor a control other than tab, line feed, form feed
// and carriage return.
bool IsTextChar(char32_t c) {
  if (c == 9 || c == 10 || c == 12 || c == 13) return true;
  return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0);
}

// The bytes need no alignment, so a unit can be read at whatever offset a block happens to start.
char16_t Unit16At(const char* p, bool big) { return big ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p); }

char32_t Unit32At(const char* p, bool big) { return big ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p); }

bool IsCodePoint(char32_t v) { return v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF); }

// UTF-32 after its mark: every unit a code point, and text.
bool LooksLikeUtf32(QByteArrayView body, bool big) {
  const qsizetype units = body.size() / 4;
  qsizetype other = 0;
  for (qsizetype i = 0; i < units; ++i) {
    const char32_t v = Unit32At(body.data() + 4 * i, big);
    if (!IsCodePoint(v)) return false;
    if (!IsTextChar(v)) ++other;
  }
  // At most one unit in 16 may be no text character: 2047 units allow 127 of them, fewer than 16
  // allow none. An empty body passes, so a file that holds just the mark is still recognised.
  return other * 16 <= units;
}

// UTF-16 text: at most one unit in slackDivisor no text character, a surrogate without its pair
// counted among those (a high one that ends the head has its pair past it).
bool LooksLikeUtf16(QByteArrayView body, bool big, qsizetype slackDivisor) {
  const qsizetype units = body.size() / 2;
  qsizetype other = 0;
  for (qsizetype i = 0; i < units; ++i) {
    const char16_t u = Unit16At(body.data() + 2 * i, big);
    if (QChar::isHighSurrogate(u)) {
      if (i + 1 == units) break;
      if (QChar::isLowSurrogate(Unit16At(body.data() + 2 * (i + 1), big)))
        ++i;
      else
        ++other;
    } else if (QChar::isLowSurrogate(u) || !IsTextChar(u)) {
      ++other;
    }
  }
  return other * slackDivisor <= units;
}

}  // namespace

bool DetectWideEncoding(QByteArrayView head, TTextEncoding* encoding) {
  const QByteArrayView h = head.first(std::min<qsizetype>(head.size(), 8192));
  auto found = [&](TTextEncoding e) {
    if (encoding) *encoding = e;
    return true;
  };
  // This mark begins with FF FE, the UTF-16 LE mark, so it has to be tested first. When the units
  // after it do not pass as UTF-32, the same bytes still get their chance as UTF-16 below.
  if (h.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)) && LooksLikeUtf32(h.sliced(4), false))
    return found(TTextEncoding::teUtf32LeBom);
  if (h.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)) && LooksLikeUtf32(h.sliced(4), true))
    return found(TTextEncoding::teUtf32BeBom);
  if (h.startsWith("\xFF\xFE") && LooksLikeUtf16(h.sliced(2), false, 16)) return found(TTextEncoding::teUtf16LeBom);
  if (h.startsWith("\xFE\xFF") && LooksLikeUtf16(h.sliced(2), true, 16)) return found(TTextEncoding::teUtf16BeBom);
  // Without a mark: Latin text in UTF-16 has a zero byte in nearly every unit, on the same side.
  const qsizetype units = h.size() / 2;
  // A single unit is too little evidence without a mark.
  if (units < 2) return false;
  qsizetype zeroEven = 0, zeroOdd = 0;
  for (qsizetype i = 0; i < units; ++i) {
    zeroEven += h[2 * i] == 0;
    zeroOdd += h[2 * i + 1] == 0;
  }
  // Most of one side zero, hardly any of the other, and text with it.
  auto side = [&](qsizetype zeros, qsizetype others) { return zeros * 10 >= units * 6 && others * 10 <= units; };
  // In little-endian order the high byte sits at the odd offset, so zeros there point to LE: 68 00
  // 69 00 ("hi") has zeroOdd 2 and zeroEven 0. Of 100 units, at least 60 must be zero on that
  // side, at most 10 on the other, and at most 5 may be no text.
  if (side(zeroOdd, zeroEven) && LooksLikeUtf16(h.first(2 * units), false, 20)) return found(TTextEncoding::teUtf16Le);
  if (side(zeroEven, zeroOdd) && LooksLikeUtf16(h.first(2 * units), true, 20)) return found(TTextEncoding::teUtf16Be);
  return false;
}

// ---- UTF-16 and UTF-32 ----------------------------------------------------------------------

TWideDecoder::TWideDecoder(TTextEncoding encoding)
    : FUnit(TextEncodingUnitBytes(encoding)),
      FBig(TextEncodingBigEndian(encoding)),
      FSkipBom(TextEncodingHasBom(encoding)) {}

void TWideDecoder::Unit16(char16_t u, char16_t*& out) {
  // Only the very first unit can be the mark. The flag is cleared whatever that unit is, so a
  // later U+FEFF stays in the text.
  if (FSkipBom) {
    FSkipBom = false;
    if (u == 0xFEFF) return;
  }
  const bool low = QChar::isLowSurrogate(u);
  if (FHighLast != low) FClean = false;  // a high surrogate without its pair, or a low one alone
  FHighLast = QChar::isHighSurrogate(u);
  *out++ = u;
}

void TWideDecoder::Unit32(char32_t v, char16_t*& out) {
  if (FSkipBom) {
    FSkipBom = false;
    if (v == 0xFEFF) return;
  }
  if (!IsCodePoint(v)) {
    // The replacement hides the original value, so the bytes cannot be rebuilt from the text; an
    // unpaired surrogate in UTF-16 clears FClean alone.
    FClean = FLossless = false;
    v = 0xFFFD;
  }
  // U+1F600 becomes the two units D83D DE00. Two units from four bytes is the most UTF-32 can
  // give, which the bytes / 2 in MaxUnits covers.
  if (v >= 0x10000) {
    *out++ = QChar::highSurrogate(v);
    *out++ = QChar::lowSurrogate(v);
  } else {
    *out++ = char16_t(v);
  }
}

// Works in three steps: complete the unit held in FPartial, convert the block's whole units, then
// hold the remaining bytes for the next call. Three bytes of UTF-16 give one unit and leave one
// byte waiting. Blocks must come in file order, since the held bytes and the surrogate state carry
// over.
int64_t TWideDecoder::Decode(const char* data, int64_t size, char16_t* out) {
  char16_t* const start = out;
  // A unit cut by the end of the last block is completed first.
  while (FPartialLen > 0 && FPartialLen < FUnit && size > 0) {
    FPartial[FPartialLen & 3] = *data++;
    ++FPartialLen;
    --size;
    if (FPartialLen == FUnit) {
      FPartialLen = 0;
      if (FUnit == 2)
        Unit16(Unit16At(FPartial, FBig), out);
      else
        Unit32(Unit32At(FPartial, FBig), out);
    }
  }
  const int64_t whole = size / FUnit;
  if (FUnit == 2 && whole > 0) {
    // The common case in one sweep: copy (or swap) every unit, then look at the surrogates only
    // when there are any.
    if (FSkipBom) {
      // The first unit goes through Unit16 alone, so that a mark can be dropped before the rest is
      // copied in one piece.
      Unit16(Unit16At(data, FBig), out);
      data += 2;
      size -= 2;
    }
    const int64_t n = size / 2;
    // True when the file's byte order is the machine's own, so the units can be copied unchanged.
    if (FBig == (Q_BYTE_ORDER == Q_BIG_ENDIAN)) {
      std::memcpy(out, data, size_t(n) * 2);
    } else {
      for (int64_t i = 0; i < n; ++i) out[i] = Unit16At(data + 2 * i, FBig);
    }
    bool surrogates = false;
    // All surrogates, 0xD800..0xDFFF, share the same top five bits, so one mask finds both halves.
    for (int64_t i = 0; i < n; ++i) surrogates |= (out[i] & 0xF800) == 0xD800;
    // FHighLast counts even when this block has no surrogate: a high one that ended the last block
    // is then without its pair. The loop applies the same pairing rule as Unit16.
    if (surrogates || FHighLast) {
      for (int64_t i = 0; i < n; ++i) {
        const char16_t u = out[i];
        const bool low = QChar::isLowSurrogate(u);
        if (FHighLast != low) FClean = false;
        FHighLast = QChar::isHighSurrogate(u);
      }
    }
    out += n;
    data += 2 * n;
    size -= 2 * n;
  } else if (FUnit == 4) {
    for (int64_t i = 0; i < whole; ++i) Unit32(Unit32At(data + 4 * i, FBig), out);
    data += 4 * whole;
    size -= 4 * whole;
  }
  // Less than a unit is left: it waits for the next block.
  for (; size > 0 && FPartialLen < FUnit; --size) FPartial[FPartialLen++ & 3] = *data++;
  return out - start;
}

// Until this call Tail stays empty and Clean ignores held bytes and a waiting high surrogate,
// because the next block could still complete them.
void TWideDecoder::Finish() { FFinished = true; }

TWideEncoder::TWideEncoder(TTextEncoding encoding)
    : FUnit(TextEncodingUnitBytes(encoding)), FBig(TextEncodingBigEndian(encoding)) {}

void TWideEncoder::Put32(char32_t v, QByteArray* out) const {
  char b[4];
  if (FBig)
    qToBigEndian<quint32>(v, b);
  else
    qToLittleEndian<quint32>(v, b);
  out->append(b, 4);
}

// Replaces what out held, so the caller must use each block's bytes before the next call. UTF-16
// is written unit for unit and needs no care for cut pairs; only UTF-32 joins the halves, holding
// a high one in FHigh between calls.
void TWideEncoder::Encode(QStringView text, QByteArray* out) {
  out->resize(0);
  if (FUnit == 2) {
    out->resize(text.size() * 2);
    char* p = out->data();
    if (FBig == (Q_BYTE_ORDER == Q_BIG_ENDIAN)) {
      if (!text.isEmpty()) std::memcpy(p, text.utf16(), size_t(text.size()) * 2);
    } else {
      for (qsizetype i = 0; i < text.size(); ++i) {
        if (FBig)
          qToBigEndian<quint16>(text[i].unicode(), p + 2 * i);
        else
          qToLittleEndian<quint16>(text[i].unicode(), p + 2 * i);
      }
    }
    return;
  }
  // Each unit gives at most four bytes; the extra four are for a high surrogate held from the last
  // call that turns out to have no pair.
  out->reserve(text.size() * 4 + 4);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t u = text[i].unicode();
    // A held D83D followed by DE00 is written as the single value 0x1F600. When u is not a low
    // surrogate, the held half goes out first as its own value, and u is then treated as usual and
    // may itself be held.
    if (FHigh) {
      const char16_t high = FHigh;
      FHigh = 0;
      if (QChar::isLowSurrogate(u)) {
        Put32(QChar::surrogateToUcs4(high, u), out);
        continue;
      }
      Put32(high, out);
    }
    if (QChar::isHighSurrogate(u))
      FHigh = u;
    else
      Put32(u, out);
  }
}

// Empties out first, so it must not be given the array that still holds Encode's result. Clearing
// FHigh makes a second call yield nothing.
void TWideEncoder::Flush(QByteArray* out) {
  out->resize(0);
  if (FHigh) Put32(FHigh, out);
  FHigh = 0;
}

QString DecodeText(QByteArrayView bytes, TTextEncoding* encoding) {
  if (TTextEncoding wide; DetectWideEncoding(bytes, &wide)) {
    if (encoding) *encoding = wide;
    TWideDecoder decoder(wide);
    // Room for the largest possible result; the text is cut to the units really written once
    // Decode has counted them.
    QString text(qsizetype(TWideDecoder::MaxUnits(bytes.size())), Qt::Uninitialized);
    const int64_t n = decoder.Decode(bytes.data(), bytes.size(), reinterpret_cast<char16_t*>(text.data()));
    text.resize(qsizetype(n));
    return text;
  }
  if (IsValidUtf8(bytes)) {
    const bool bom = bytes.size() >= 3 && bytes.startsWith("\xEF\xBB\xBF");
    if (encoding) *encoding = bom ? TTextEncoding::teUtf8Bom : TTextEncoding::teUtf8;
    return QString::fromUtf8(bom ? bytes.sliced(3) : bytes);
  }
  // Windows-1252 gives a character for any byte and so can never fail, which is why it is the last
  // choice.
  if (encoding) *encoding = TTextEncoding::teWindows1252;
  return DecodeWindows1252(bytes);
}

bool EncodeText(QStringView text, TTextEncoding encoding, QByteArray* out) {
  if (TextEncodingUnitBytes(encoding) > 1) {
    TWideEncoder encoder(encoding);
    // Encode and Flush both empty their output first, hence two arrays, joined after the mark.
    QByteArray body, rest;
    encoder.Encode(text, &body);
    encoder.Flush(&rest);
    *out = TextEncodingBom(encoding) + body + rest;
    return true;
  }
  switch (encoding) {
    case TTextEncoding::teWindows1252:
      // The only encoding here that can answer false.
      return EncodeWindows1252(text, out);
    case TTextEncoding::teUtf8Bom:
      *out = "\xEF\xBB\xBF" + text.toUtf8();
      return true;
    default: break;
  }
  *out = text.toUtf8();
  return true;
}
