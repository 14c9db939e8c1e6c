// SPDX-License-Identifier: GPL-3.0-or-later
// The code pages that RTF names through \ansicpg and \fcharset, and decoding of their bytes.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>

// The Windows code page of an RTF font character set (\fcharsetN); `ansiCodePage` for the
// default sets and for sets the table does not know. 0 means the symbol set (no code page).
int CodePageOfCharset(int charset, int ansiCodePage);

// The Unicode character a byte of the symbol set stands for (Greek letters, math and card
// signs); other bytes as their Windows-1252 characters.
char16_t SymbolFontChar(unsigned char byte);

// True for the code pages DecodeCodePage can decode.
bool IsKnownCodePage(int codePage);

// Decodes bytes of one code page, caching a converter per page. Unknown pages decode as
// Windows-1252; Windows-1252 itself and the symbol set use a built-in table.
class TCodePageDecoder {
 public:
  TCodePageDecoder();
  ~TCodePageDecoder();
  TCodePageDecoder(const TCodePageDecoder&) = delete;
  TCodePageDecoder& operator=(const TCodePageDecoder&) = delete;

  void Append(int codePage, QByteArrayView bytes, QString& out);

 private:
  struct TCache;
  std::unique_ptr<TCache> FCache;
};
