// SPDX-License-Identifier: GPL-3.0-or-later
// RTF tokens. Every token consumes at least one byte, so reading always ends; numbers and
// binary runs are bounded by what the input holds.
#include "platform/richedit/rtf/rtftokenizer.h"

#include <climits>

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

TRtfToken TRtfTokenizer::Next() {
  TRtfToken t;
  const qsizetype n = FData.size();
  const char* d = FData.data();
  // Line ends carry no meaning in RTF text; nor do zero bytes.
  while (FPos < n && (d[FPos] == '\r' || d[FPos] == '\n' || d[FPos] == '\0')) ++FPos;
  t.offset = FPos;
  if (FPos >= n) return t;
  const char c = d[FPos];
  if (c == '{') {
    ++FPos;
    t.kind = TRtfToken::tkGroupOpen;
    return t;
  }
  if (c == '}') {
    ++FPos;
    t.kind = TRtfToken::tkGroupClose;
    return t;
  }
  if (c != '\\') {
    const qsizetype start = FPos;
    while (FPos < n) {
      const char x = d[FPos];
      if (x == '\\' || x == '{' || x == '}' || x == '\r' || x == '\n' || x == '\0') break;
      ++FPos;
    }
    t.kind = TRtfToken::tkText;
    t.word = FData.sliced(start, FPos - start);
    return t;
  }
  ++FPos;  // the backslash
  if (FPos >= n) {
    t.kind = TRtfToken::tkSymbol;
    t.symbol = '\\';  // a lone backslash at the end: nothing to escape, taken as itself
    return t;
  }
  const char s = d[FPos];
  if (!IsLetter(s)) {
    ++FPos;
    if (s == '\'') {
      const int hi = FPos < n ? HexValue(d[FPos]) : -1;
      const int lo = FPos + 1 < n ? HexValue(d[FPos + 1]) : -1;
      if (hi >= 0 && lo >= 0) {
        FPos += 2;
        t.kind = TRtfToken::tkHex;
        t.param = hi * 16 + lo;
        return t;
      }
      if (hi >= 0) ++FPos;  // one digit only: dropped
      t.kind = TRtfToken::tkSymbol;
      t.symbol = 0;  // a broken escape, ignored by the reader
      return t;
    }
    t.kind = TRtfToken::tkSymbol;
    // A backslash before a line end is a paragraph mark.
    t.symbol = (s == '\r' || s == '\n') ? '\n' : s;
    if (s == '\r' && FPos < n && d[FPos] == '\n') ++FPos;
    return t;
  }
  const qsizetype start = FPos;
  while (FPos < n && IsLetter(d[FPos])) ++FPos;
  t.kind = TRtfToken::tkWord;
  t.word = FData.sliced(start, FPos - start);
  bool negative = false;
  if (FPos < n && d[FPos] == '-' && FPos + 1 < n && IsDigit(d[FPos + 1])) {
    negative = true;
    ++FPos;
  }
  if (FPos < n && IsDigit(d[FPos])) {
    long long value = 0;
    while (FPos < n && IsDigit(d[FPos])) {
      if (value <= INT_MAX) value = value * 10 + (d[FPos] - '0');
      ++FPos;
    }
    if (value > INT_MAX) value = INT_MAX;
    t.hasParam = true;
    t.param = static_cast<int>(negative ? -value : value);
  }
  if (FPos < n && d[FPos] == ' ') ++FPos;  // the delimiter belongs to the control word
  if (t.word == "bin") {
    // Raw bytes follow; never more than the input still holds.
    qsizetype len = t.hasParam && t.param > 0 ? t.param : 0;
    if (len > n - FPos) len = n - FPos;
    t.kind = TRtfToken::tkBinary;
    t.word = FData.sliced(FPos, len);
    FPos += len;
  }
  return t;
}
