// SPDX-License-Identifier: GPL-3.0-or-later
// Code pages of RTF text: the charset table and a decoder with one converter per code page.
#include "platform/richedit/rtf/rtfcodepages.h"

#include "platform/textcodec.h"

#include <QStringDecoder>

#include <map>

namespace {

// Turns bytes of RTF text into Unicode according to a code page number. CodePageOfCharset maps a
// font's character set to a page, with 0 standing for the symbol set, and Append adds the decoded
// bytes to the end of a string. Append takes one of three ways: the Greek and sign tables for page
// 0, a toolkit converter found through kPages, or the built-in Windows-1252 table when the page
// has no converter name or its converter cannot be made.
struct TPageName {
  int page;
  const char* name;
};

// The Windows and DOS code pages RTF files use, by the converter names of the toolkit.
constexpr TPageName kPages[] = {
    {437, "ibm-437"},          {850, "ibm-850"},          {852, "ibm-852"},
    {855, "ibm-855"},          {857, "ibm-857"},          {860, "ibm-860"},
    {861, "ibm-861"},          {862, "ibm-862"},          {863, "ibm-863"},
    {864, "ibm-864"},          {865, "ibm-865"},          {866, "ibm-866"},
    {869, "ibm-869"},          {874, "windows-874"},      {932, "windows-31j"},
    {936, "GBK"},              {949, "windows-949"},      {950, "windows-950"},
    {1250, "windows-1250"},    {1251, "windows-1251"},    {1253, "windows-1253"},
    {1254, "windows-1254"},    {1255, "windows-1255"},    {1256, "windows-1256"},
    {1257, "windows-1257"},    {1258, "windows-1258"},    {10000, "macintosh"},
    {10001, "Shift_JIS"},      {10006, "x-mac-greek"},    {10007, "x-mac-cyrillic"},
    {10029, "x-mac-centraleurroman"}, {10081, "x-mac-turkish"},
};

// Null means that the table has no converter name for the page. 1252 is not listed either, so
// callers test for it separately.
const char* PageName(int page) {
  for (const auto& p : kPages)
    if (p.page == page) return p.name;
  return nullptr;
}

// The symbol font's bytes that have a plain Unicode counterpart often used in documents; the
// rest show as their Windows-1252 characters.
char16_t SymbolChar(unsigned char b) {
  // Both letter tables follow the Latin key, not the Greek alphabet: 'C' (0x43) takes upper[2],
  // the capital chi U+03A7.
  if (b >= 0x41 && b <= 0x5A) {
    static const char16_t upper[26] = {0x391, 0x392, 0x3A7, 0x394, 0x395, 0x3A6, 0x393, 0x397, 0x399,
                                       0x3D1, 0x39A, 0x39B, 0x39C, 0x39D, 0x39F, 0x3A0, 0x398, 0x3A1,
                                       0x3A3, 0x3A4, 0x3A5, 0x3C2, 0x3A9, 0x39E, 0x3A8, 0x396};
    return upper[b - 0x41];
  }
  if (b >= 0x61 && b <= 0x7A) {
    static const char16_t lower[26] = {0x3B1, 0x3B2, 0x3C7, 0x3B4, 0x3B5, 0x3C6, 0x3B3, 0x3B7, 0x3B9,
                                       0x3D5, 0x3BA, 0x3BB, 0x3BC, 0x3BD, 0x3BF, 0x3C0, 0x3B8, 0x3C1,
                                       0x3C3, 0x3C4, 0x3C5, 0x3D6, 0x3C9, 0x3BE, 0x3C8, 0x3B6};
    return lower[b - 0x61];
  }
  switch (b) {
    case 0xB7: return 0x2022;  // bullet
    case 0xA7: return 0x2663;
    case 0xA8: return 0x2666;
    case 0xA9: return 0x2665;
    case 0xAA: return 0x2660;
    case 0xAE: return 0x2192;
    case 0xAC: return 0x2190;
    case 0xB0: return 0x00B0;
    case 0xB1: return 0x00B1;
    case 0xB4: return 0x00D7;
    case 0xB8: return 0x00F7;
    case 0xB9: return 0x2260;
    case 0xA3: return 0x2264;
    case 0xB3: return 0x2265;
    case 0xA5: return 0x221E;
    case 0xE5: return 0x2211;
    case 0xD6: return 0x221A;
    default: return Windows1252Char(b);
  }
}

}  // namespace

char16_t SymbolFontChar(unsigned char byte) { return SymbolChar(byte); }

int CodePageOfCharset(int charset, int ansiCodePage) {
  switch (charset) {
    case 2: return 0;  // symbol
    case 77: return 10000;
    case 78: return 10001;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    // Sets 0 and 1 end here too, so their text follows the page the document declares.
    default: return ansiCodePage;
  }
}

bool IsKnownCodePage(int codePage) {
  // The whole Mac range counts as known because Append decodes a page of it that has no converter
  // as 10000.
  return codePage == 0 || codePage == 1252 || PageName(codePage) || (codePage >= 10000 && codePage < 11000);
}

struct TCodePageDecoder::TCache {
  std::map<int, std::unique_ptr<QStringDecoder>> decoders;
};

TCodePageDecoder::TCodePageDecoder() : FCache(std::make_unique<TCache>()) {}
TCodePageDecoder::~TCodePageDecoder() = default;

void TCodePageDecoder::Append(int codePage, QByteArrayView bytes, QString& out) {
  if (bytes.isEmpty()) return;
  if (codePage == 0) {
    for (char c : bytes) out += QChar(SymbolChar(static_cast<unsigned char>(c)));
    return;
  }
  // Mac pages without a converter of their own are closest to Mac Roman.
  if (codePage > 10000 && codePage < 11000 && !PageName(codePage)) codePage = 10000;
  const char* name = codePage == 1252 ? nullptr : PageName(codePage);
  if (name) {
    auto& slot = FCache->decoders[codePage];
    // Stateless means that nothing carries over from one call to the next, so one converter can
    // serve unrelated pieces of text. The bytes of a multi-byte character must therefore arrive in
    // a single call.
    if (!slot) slot = std::make_unique<QStringDecoder>(name, QStringConverter::Flag::Stateless);
    // A converter the toolkit could not make stays in its slot, which saves trying again, and its
    // bytes fall through to Windows-1252.
    if (slot->isValid()) {
      out += slot->decode(bytes);
      return;
    }
  }
  out += DecodeWindows1252(bytes);
}
