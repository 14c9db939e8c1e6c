// Byte encodings of plain-text files: UTF-8 when the bytes are valid UTF-8, otherwise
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
};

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
// Encodes text in the given encoding. False (and '?' for the characters concerned) when the
// encoding cannot represent all of the text; UTF-8 always succeeds.
bool EncodeText(QStringView text, TTextEncoding encoding, QByteArray* out);
