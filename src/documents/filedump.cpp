// SPDX-License-Identifier: GPL-3.0-or-later
// The file dump text, built with table lookups straight into a pre-sized buffer.
#include "documents/filedump.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Turns bytes into fixed-width dump lines, each with an offset label, hexadecimal digits and shown
// characters. WriteDumpLines cuts the input into groups of 32 and passes them to PutFullLine, with
// any remainder going to PutShortLine; both write into the caller's buffer and return the position
// after the line. BuildFileDump puts the heading in front for bytes held in memory, and
// DumpOffsetAt goes the other way, from a line and column back to a file offset. The SSE2 path and
// the table path must produce the same characters.
constexpr char HexDigits[] = "0123456789abcdef";

// Two hexadecimal digits per byte value, and the character shown for it.
struct TDumpTables {
  std::array<char, 512> Hex{};
  std::array<char, 256> Shown{};
  constexpr TDumpTables() {
    for (int b = 0; b < 256; ++b) {
      // Byte 0x4A puts '4' at Hex[148] and 'a' at Hex[149], so one two-byte copy fetches both
      // digits.
      Hex[2 * b] = HexDigits[b >> 4];
      Hex[2 * b + 1] = HexDigits[b & 15];
      Shown[b] = (b >= 32 && b <= 122) ? char(b) : '_';
    }
  }
};
constexpr TDumpTables Tables;

inline void PutHexPair(char* at, unsigned byte) { std::memcpy(at, &Tables.Hex[2 * byte], 2); }

// "[hhhh:llll] " for the low 32 bits of offset.
inline void PutLabel(char* at, uint64_t offset) {
  // The twelve characters end just before DumpHexColumn: offset 0x12340 gives "[0001:2340] ".
  const auto v = uint32_t(offset);
  at[0] = '[';
  PutHexPair(at + 1, (v >> 24) & 0xFF);
  PutHexPair(at + 3, (v >> 16) & 0xFF);
  at[5] = ':';
  PutHexPair(at + 6, (v >> 8) & 0xFF);
  PutHexPair(at + 8, v & 0xFF);
  at[10] = ']';
  at[11] = ' ';
}

#if defined(__SSE2__)
// Sixteen bytes at once: their hexadecimal digits (32 characters) and their shown characters.
inline void PutSixteen(char* hex, char* shown, const unsigned char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i low4 = _mm_set1_epi8(0x0F);
  // SSE2 has no shift for single bytes. The 16-bit shift drags in bits from the neighbouring byte,
  // and the mask removes them.
  const __m128i hi = _mm_and_si128(_mm_srli_epi16(bytes, 4), low4);
  const __m128i lo = _mm_and_si128(bytes, low4);
  // digit n is '0' + n, plus 39 more for a to f
  const auto digits = [](__m128i n) {
    // For n = 10 this adds up to 10 + 48 + 39 = 97, which is 'a'; for n = 9 the mask is zero and
    // the sum is 57, '9'.
    const __m128i letter = _mm_cmpgt_epi8(n, _mm_set1_epi8(9));
    return _mm_add_epi8(_mm_add_epi8(n, _mm_set1_epi8('0')),
                        _mm_and_si128(letter, _mm_set1_epi8(39)));
  };
  const __m128i h = digits(hi), l = digits(lo);
  // Interleaving puts each high digit before its low digit: the first eight bytes fill hex, the
  // other eight hex + 16.
  _mm_storeu_si128(reinterpret_cast<__m128i*>(hex), _mm_unpacklo_epi8(h, l));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(hex + 16), _mm_unpackhi_epi8(h, l));
  // shown when 32 <= b <= 122, that is when (b - 32) as unsigned is at most 90
  const __m128i x = _mm_sub_epi8(bytes, _mm_set1_epi8(32));
  // The minimum stands in for an unsigned comparison. Byte 31 wraps to 255 after the subtraction,
  // the minimum is 90, and so it is not kept.
  const __m128i keep = _mm_cmpeq_epi8(_mm_min_epu8(x, _mm_set1_epi8(90)), x);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(shown),
                   _mm_or_si128(_mm_and_si128(keep, bytes),
                                _mm_andnot_si128(keep, _mm_set1_epi8('_'))));
}
#endif

// Reads exactly 32 bytes from p, so shorter input must go to PutShortLine. The line is not blanked
// first because label, digits, column 76 and characters cover all 109 columns.
inline char* PutFullLine(char* out, const unsigned char* p, uint64_t offset) {
  PutLabel(out, offset);
  char* hex = out + DumpHexColumn;
  char* shown = out + DumpCharColumn;
#if defined(__SSE2__)
  PutSixteen(hex, shown, p);
  PutSixteen(hex + 32, shown + 16, p + 16);
#else
  for (int i = 0; i < DumpBytesPerLine; ++i) {
    PutHexPair(hex + 2 * i, p[i]);
    shown[i] = Tables.Shown[p[i]];
  }
#endif
  out[76] = ' ';
  out[DumpLineWidth] = '\r';
  out[DumpLineWidth + 1] = '\n';
  return out + DumpLineSize;
}

inline char* PutShortLine(char* out, const unsigned char* p, size_t n, uint64_t offset) {
  // Blanks come first, so the columns of absent bytes stay empty and the characters still start at
  // DumpCharColumn.
  std::memset(out, ' ', DumpLineWidth);
  PutLabel(out, offset);
  for (size_t i = 0; i < n; ++i) {
    PutHexPair(out + DumpHexColumn + 2 * i, p[i]);
    out[DumpCharColumn + i] = Tables.Shown[p[i]];
  }
  out[DumpLineWidth] = '\r';
  out[DumpLineWidth + 1] = '\n';
  return out + DumpLineSize;
}

}  // namespace

QByteArray DumpHeadingLine() {
  // The lengths add up to DumpLineWidth: 23 + 53 + 6 + 27 = 109. "ASCII" starts at column 77,
  // above the first shown character.
  QByteArray line = "Offset----- Hexadecimal";
  line += QByteArray(53, '-');
  line += " ASCII";
  line += QByteArray(27, '-');
  line += "\r\n";
  return line;
}

// A short last line counts in full because it is padded: 33 bytes give 3 lines of 111, or 333.
uint64_t DumpTextSize(uint64_t fileSize) {
  return (1 + (fileSize + DumpBytesPerLine - 1) / DumpBytesPerLine) * DumpLineSize;
}

// With count 70, two full lines are written and then a short one for 6 bytes, labelled offset +
// 64. A count of 0 writes nothing.
char* WriteDumpLines(char* out, const unsigned char* data, size_t count, uint64_t offset) {
  size_t done = 0;
  for (; done + DumpBytesPerLine <= count; done += DumpBytesPerLine)
    out = PutFullLine(out, data + done, offset + done);
  if (done < count) out = PutShortLine(out, data + done, count - done, offset + done);
  return out;
}

QByteArray BuildFileDump(const QByteArray& bytes) {
  QByteArray text = DumpHeadingLine();
  const qsizetype head = text.size();
  // DumpTextSize includes the heading, so head is not added to it; resizing keeps the heading text
  // already there.
  text.resize(qsizetype(DumpTextSize(uint64_t(bytes.size()))));
  char* end = WriteDumpLines(text.data() + head,
                             reinterpret_cast<const unsigned char*>(bytes.constData()),
                             size_t(bytes.size()), 0);
  text.truncate(end - text.constData());
  return text;
}

int64_t DumpOffsetAt(int64_t line, int64_t column, int64_t fileSize) {
  if (line <= 0) return -1;
  int64_t b;
  if (column >= DumpHexColumn && column < DumpHexColumn + 2 * DumpBytesPerLine)
    b = (column - DumpHexColumn) / 2;
  else if (column >= DumpCharColumn && column < DumpCharColumn + DumpBytesPerLine)
    b = column - DumpCharColumn;
  else
    return -1;
  const int64_t offset = (line - 1) * DumpBytesPerLine + b;
  // Catches the padding of a short last line, whose columns are valid but have no byte behind
  // them.
  return offset < fileSize ? offset : -1;
}
