// SPDX-License-Identifier: GPL-3.0-or-later
// Byte encodings of plain-text files: UTF-16 and UTF-32 when a byte-order mark (or, for UTF-16,
// the bytes themselves) say so, else UTF-8 when the bytes are valid UTF-8, otherwise
// Windows-1252, so that every file opens and an unedited file saves byte for byte as it was read.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>

// The break that ends a line of plain text in its file: LF, CR LF or CR.
enum class TLineBreak : uint8_t { lbLf = 0, lbCrLf = 1, lbCr = 2 };

enum class TTextEncoding {
  teUtf8,         // UTF-8 without a byte-order mark
  teUtf8Bom,      // UTF-8 that starts with the byte-order mark EF BB BF (kept on save)
  teWindows1252,  // one byte per character; bytes the code page leaves undefined map to U+0080..U+009F
  teUtf16Le,      // UTF-16, little-endian, without a mark (recognised by its zero bytes)
  teUtf16LeBom,   // UTF-16, little-endian, starting with FF FE
  teUtf16Be,      // UTF-16, big-endian, without a mark
  teUtf16BeBom,   // UTF-16, big-endian, starting with FE FF
  teUtf32LeBom,   // UTF-32, little-endian, starting with FF FE 00 00
  teUtf32BeBom,   // UTF-32, big-endian, starting with 00 00 FE FF
};

// The name the user sees: "UTF-8", "UTF-16 LE with BOM", "Windows-1252", ...
QString TextEncodingName(TTextEncoding encoding);
// Bytes per code unit: 1 for UTF-8 and Windows-1252, 2 for UTF-16, 4 for UTF-32.
int TextEncodingUnitBytes(TTextEncoding encoding);
bool TextEncodingBigEndian(TTextEncoding encoding);
// True for the forms that start with a byte-order mark.
bool TextEncodingHasBom(TTextEncoding encoding);
// The byte-order mark of the form (empty for those without one).
QByteArray TextEncodingBom(TTextEncoding encoding);

// The UTF-16 or UTF-32 form a file's first bytes show, judged from at most the first 8192:
// a byte-order mark of UTF-32 (when the units after it are code points) or UTF-16, or UTF-16
// without a mark when the text is unmistakable: nearly every second byte zero, the bytes
// beside them hardly ever, and nearly all of them text characters. False when the bytes are none
// of these (they are then UTF-8 or Windows-1252).
bool DetectWideEncoding(QByteArrayView head, TTextEncoding* encoding);

// The character of one Windows-1252 byte (every byte maps to exactly one character).
char16_t Windows1252Char(unsigned char byte);
// The Windows-1252 byte of a character, or -1 when the code page has none for it.
int Windows1252Byte(char16_t ch);

QString DecodeWindows1252(QByteArrayView bytes);
// False when some character has no Windows-1252 byte; such characters are written as '?'.
bool EncodeWindows1252(QStringView text, QByteArray* out);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(QByteArrayView bytes);

// Decodes a file's bytes and says which encoding they were read with.
QString DecodeText(QByteArrayView bytes, TTextEncoding* encoding);

// Decodes UTF-16 or UTF-32 bytes block by block, blocks cut anywhere. A mark at the start of a
// form that has one is not part of the text. UTF-16 keeps an unpaired surrogate as it is and a
// cut last unit as bytes of its own (Tail), so that writing the text and then the tail gives the
// bytes back; such a reading is not clean. A UTF-32 unit that is no code point (a surrogate's
// value or one past U+10FFFF) becomes U+FFFD: the reading is neither clean nor lossless.
class TWideDecoder {
public:
  explicit TWideDecoder(TTextEncoding encoding);
  // The most UTF-16 units a block of that many bytes gives.
  static int64_t MaxUnits(int64_t bytes) { return bytes / 2 + 4; }
  // Decodes the block into out (room for MaxUnits(size)); returns the units written.
  int64_t Decode(const char* data, int64_t size, char16_t* out);
  // Ends the input: what is left of a cut last unit becomes the tail.
  void Finish();
  QByteArray Tail() const { return FFinished ? QByteArray(FPartial, FPartialLen) : QByteArray(); }
  bool Clean() const { return FClean && !(FFinished && (FPartialLen > 0 || FHighLast)); }
  bool Lossless() const { return FLossless; }

private:
  void Unit16(char16_t u, char16_t*& out);
  void Unit32(char32_t v, char16_t*& out);

  int FUnit;
  bool FBig;
  bool FSkipBom;
  char FPartial[4] = {};
  int FPartialLen = 0;
  bool FHighLast = false;  // the last UTF-16 unit was a high surrogate still waiting for its pair
  bool FClean = true;
  bool FLossless = true;
  bool FFinished = false;
};

// Encodes text as UTF-16 or UTF-32 of the given form, block by block (a surrogate pair may be
// cut between two blocks). The mark is not written: the caller writes TextEncodingBom first.
// An unpaired surrogate is written as it is (in UTF-32 as its own value), so nothing is lost.
class TWideEncoder {
public:
  explicit TWideEncoder(TTextEncoding encoding);
  void Encode(QStringView text, QByteArray* out);
  // What is still held back (a high surrogate at the end of the last block).
  void Flush(QByteArray* out);

private:
  void Put32(char32_t v, QByteArray* out) const;
  int FUnit;
  bool FBig;
  char16_t FHigh = 0;
};
// Encodes text in the given encoding. False (and '?' for the characters concerned) when the
// encoding cannot represent all of the text; UTF-8 always succeeds.
bool EncodeText(QStringView text, TTextEncoding encoding, QByteArray* out);
