// SPDX-License-Identifier: GPL-3.0-or-later
// Splits RTF bytes into groups, control words, control symbols, text runs and binary data.
#pragma once

#include <QByteArrayView>

struct TRtfToken {
  enum TKind { tkEnd, tkGroupOpen, tkGroupClose, tkWord, tkSymbol, tkText, tkHex, tkBinary };
  TKind kind = tkEnd;
  QByteArrayView word;  // tkWord: the letters; tkText and tkBinary: the bytes
  bool hasParam = false;
  int param = 0;        // tkWord: the number, clamped to the int range; tkHex: the byte value
  char symbol = 0;      // tkSymbol: the character after the backslash
  qsizetype offset = 0; // where the token starts in the input
};

class TRtfTokenizer {
 public:
  explicit TRtfTokenizer(QByteArrayView data) : FData(data) {}

  TRtfToken Next();
  qsizetype Position() const { return FPos; }
  QByteArrayView Data() const { return FData; }

 private:
  QByteArrayView FData;
  qsizetype FPos = 0;
};
