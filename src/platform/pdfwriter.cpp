// SPDX-License-Identifier: GPL-3.0-or-later
// PDF objects written in order: the header, each page's content and page object as the page
// ends, then the fonts, the page tree, the document information and the cross-reference table.
#include "platform/pdfwriter.h"

#include <QDateTime>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A number as PDF writes it: up to four decimals, no exponent, no trailing zeros.
void AppendNumber(QByteArray& out, qreal value) {
  // Rounding to a whole number of ten-thousandths first lets carries work by themselves: 0.99999
  // becomes 10000 and prints as 1. It also keeps a tiny negative value from printing as -0. For
  // -12.5, n is -125000, giving the sign, whole 12 and frac 5000, written as -12.5.
  long long n = std::llround(value * 10000.0);
  if (n < 0) {
    out += '-';
    n = -n;
  }
  char digits[32];
  int len = 0;
  long long whole = n / 10000;
  int frac = int(n % 10000);
  // Digits come out lowest first and are then copied backwards; the do loop gives a zero whole
  // part its single 0.
  do {
    digits[len++] = char('0' + whole % 10);
    whole /= 10;
  } while (whole > 0);
  while (len > 0) out += digits[--len];
  if (frac != 0) {
    out += '.';
    char f[4];
    for (int i = 3; i >= 0; --i, frac /= 10) f[i] = char('0' + frac % 10);
    // The loop below needs no lower bound, because frac was not zero and so some digit is not '0'.
    int last = 3;
    while (f[last] == '0') --last;
    out.append(f, last + 1);
  }
}

// A colour's red, green and blue as PDF's colour operators take them.
void AppendColor(QByteArray& out, const QColor& color) {
  AppendNumber(out, color.redF());
  out += ' ';
  AppendNumber(out, color.greenF());
  out += ' ';
  AppendNumber(out, color.blueF());
}

QByteArray Number(qreal value) {
  QByteArray out;
  AppendNumber(out, value);
  return out;
}

// A text string of the document information, UTF-16 with its byte order mark.
QByteArray TextString(const QString& text) {
  QByteArray out = "<FEFF";
  // Adding 0x10000 forces five hex digits, and dropping the first leaves four with leading zeros:
  // 'A' is 0x41, becomes 10041 and is written 0041. Surrogate pairs pass through as two units, as
  // UTF-16 wants.
  for (const QChar c : text) out += QByteArray::number(c.unicode() + 0x10000, 16).mid(1).toUpper();
  out += '>';
  return out;
}

// Reads a big-endian value, as font tables store them; a position past the end gives 0, so short
// tables need no separate check for such reads.
quint16 U16(const QByteArray& t, qsizetype at) {
  return at + 2 <= t.size() ? qFromBigEndian<quint16>(t.constData() + at) : 0;
}
qint16 S16(const QByteArray& t, qsizetype at) { return qint16(U16(t, at)); }

// The TrueType table checksum: the sum of big-endian 32-bit words, wrapping on overflow, with a
// short last word filled up with zero bytes.
quint32 CheckSum(const QByteArray& data) {
  quint32 sum = 0;
  for (qsizetype i = 0; i < data.size(); i += 4) {
    quint32 word = 0;
    for (int k = 0; k < 4; ++k) word = (word << 8) | (i + k < data.size() ? uchar(data[i + k]) : 0);
    sum += word;
  }
  return sum;
}

// Rebuilds a TrueType font file from the tables a font has; empty when one it needs is missing
// or the font may not be embedded.
QByteArray FontFile(const QRawFont& font) {
  const QByteArray os2 = font.fontTable("OS/2");
  // The embedding bits are at offset 8 of OS/2. A font without that table, or with a shorter one,
  // passes this test.
  if (os2.size() >= 10 && !FontMayBeEmbedded(U16(os2, 8))) return {};
  static const char* const required[] = {"cmap", "glyf", "head", "hhea", "hmtx", "loca", "maxp"};
  static const char* const optional[] = {"OS/2", "cvt ", "fpgm", "gasp", "name", "post", "prep"};
  std::vector<std::pair<QByteArray, QByteArray>> tables;
  for (const char* tag : required) {
    QByteArray data = font.fontTable(tag);
    if (data.isEmpty()) return {};
    tables.emplace_back(tag, data);
  }
  for (const char* tag : optional) {
    QByteArray data = font.fontTable(tag);
    if (!data.isEmpty()) tables.emplace_back(tag, data);
  }
  // The table directory must be in ascending tag order, because readers may search it by halves.
  std::sort(tables.begin(), tables.end());
  const int count = int(tables.size());
  // The directory header describes a binary search over 16-byte entries. With 14 tables, power is
  // 8 and log is 3, so the three fields are 128, 3 and 96.
  int power = 1, log = 0;
  while (power * 2 <= count) power *= 2, ++log;
  QByteArray out;
  auto u16 = [&out](quint16 v) { out += char(v >> 8), out += char(v & 0xff); };
  auto u32 = [&out](quint32 v) {
    for (int s = 24; s >= 0; s -= 8) out += char((v >> s) & 0xff);
  };
  u32(0x00010000);
  u16(quint16(count));
  u16(quint16(power * 16));
  u16(quint16(log));
  u16(quint16(count * 16 - power * 16));
  // Table data starts after the 12-byte header and the directory: 236 for 14 tables.
  quint32 offset = quint32(12 + 16 * count);
  qsizetype headAt = -1;
  for (auto& [tag, data] : tables) {
    if (tag == "head") {
      if (data.size() < 54) return {};
      // The field must be zero before both the table's checksum and the whole file's are taken,
      // since it is itself derived from the latter.
      std::memset(data.data() + 8, 0, 4);  // the adjustment is worked out over the whole file
    }
    out += tag;
    u32(CheckSum(data));
    u32(offset);
    u32(quint32(data.size()));
    // The directory holds the true length, but the next table starts at a multiple of four: 54
    // bytes take up 56. The padding in the loop below must match this.
    offset += quint32((data.size() + 3) & ~qsizetype(3));
  }
  for (const auto& [tag, data] : tables) {
    if (tag == "head") headAt = out.size();
    out += data;
    while (out.size() % 4) out += '\0';
  }
  // The file's checksum, with this field zero, is subtracted from the constant the format fixes.
  // head is a required table, so headAt has been set by now.
  const quint32 adjust = 0xB1B0AFBAu - CheckSum(out);
  qToBigEndian(adjust, out.data() + headAt + 8);
  return out;
}

}  // namespace

// Bits 0x0004 and 0x0008 lift the restriction of 0x0002: 0x0002 alone is refused and 0x0006 is
// allowed. 0x0200 is refused whatever else is set.
bool FontMayBeEmbedded(quint16 fsType) {
  const bool restricted = (fsType & 0x0002) && !(fsType & 0x000C);  // not preview/print or editable
  const bool bitmapsOnly = fsType & 0x0200;
  return !restricted && !bitmapsOnly;
}

TPdfWriter::~TPdfWriter() { Discard(); }

bool TPdfWriter::Open(const QString& path, const QString& title) {
  FFile.setFileName(path);
  if (!FFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    FError = FFile.errorString();
    return false;
  }
  FTitle = title;
  // Index 0 is taken up so that an object's number is its index; object 0 heads the free list in
  // the cross-reference table.
  FOffsets.assign(1, 0);
  // Numbers 1 to 3 are reserved now because pages refer to the page tree and the resources, whose
  // contents are known only in Close.
  FCatalog = NewObject();
  FPageTree = NewObject();
  FResources = NewObject();
  // The four bytes above 127 in the comment mark the file as binary for tools that guess by
  // content.
  Write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
  return !FFailed;
}

int TPdfWriter::NewObject() {
  // The offset stays -1 until BeginObject; a reserved number has to be written before Close builds
  // the cross-reference table.
  FOffsets.push_back(-1);
  return int(FOffsets.size()) - 1;
}

void TPdfWriter::BeginObject(int number) {
  FOffsets[size_t(number)] = FOffset;
  Write(QByteArray::number(number) + " 0 obj\n");
}

void TPdfWriter::Write(const QByteArray& bytes) {
  // After the first failure further writes do nothing and FError keeps the first reason, so
  // callers can test FFailed once at the end of a sequence.
  if (FFailed) return;
  if (FFile.write(bytes) != bytes.size()) {
    FFailed = true;
    FError = FFile.errorString();
  }
  // Offsets are counted here, so bytes written to FFile by another way would shift the offsets
  // recorded afterwards.
  FOffset += bytes.size();
}

void TPdfWriter::Write(const char* text) { Write(QByteArray(text)); }

int TPdfWriter::Font(const QRawFont& raw) {
  // The index returned is also the number in the page's /F name, so entries are never reordered or
  // removed.
  for (size_t i = 0; i < FFonts.size(); ++i)
    if (FFonts[i].Raw == raw) return int(i);
  TFont f;
  f.File = FontFile(raw);
  if (f.File.isEmpty()) return -1;
  const QByteArray head = raw.fontTable("head"), hhea = raw.fontTable("hhea"), hmtx = raw.fontTable("hmtx");
  const int units = U16(head, 18);
  const int metrics = U16(hhea, 34);
  // Each full entry in hmtx is four bytes, an advance and a side bearing. Requiring all of them
  // here keeps the width lookups below inside the table.
  if (units <= 0 || metrics <= 0 || hmtx.size() < 4 * metrics) return -1;
  // Converts font units to thousandths of the em: with 2048 units, 1229 becomes 600.
  auto thousandths = [units](int v) { return int(std::lround(v * 1000.0 / units)); };
  f.Raw = raw;
  f.Ascent = thousandths(S16(hhea, 4));
  f.Descent = thousandths(S16(hhea, 6));
  f.CapHeight = f.Ascent;
  for (int k = 0; k < 4; ++k) f.Box[k] = thousandths(S16(head, 36 + 2 * k));
  const QByteArray post = raw.fontTable("post");
  f.Fixed = post.size() >= 16 && qFromBigEndian<quint32>(post.constData() + 12) != 0;
  QString codes;
  // Control codes and 0x7F to 0x9F become 0 and so get no glyph; in that upper range the Windows
  // encoding differs from Latin 1.
  for (int c = 0; c < 256; ++c) codes += QChar((c >= 0x20 && c < 0x7f) || c >= 0xa0 ? c : 0);
  // None of these characters is a surrogate, so glyph positions match the character codes.
  const QList<quint32> glyphs = raw.glyphIndexesForString(codes);
  for (int c = 0; c < 256 && c < glyphs.size(); ++c) {
    if (codes[c].unicode() == 0) continue;
    const quint32 g = glyphs[c];
    f.Glyphs[c] = g;
    // Glyphs beyond the last full entry share its advance, as hmtx does for runs of equal widths.
    const int index = std::min<int>(int(g), metrics - 1);
    f.Widths[c] = thousandths(U16(hmtx, 4 * index));
  }
  QString name = raw.familyName().remove(QLatin1Char(' '));
  const QString style = raw.styleName().remove(QLatin1Char(' '));
  if (!style.isEmpty() && style.compare(QLatin1String("Regular"), Qt::CaseInsensitive) != 0)
    name += QLatin1Char('-') + style;
  // Spaces, delimiters and non-ASCII characters would break or need escaping in a PDF name, so
  // they are dropped; if nothing is left, the font's index makes a name.
  for (const QChar c : name)
    if (c.unicode() > 0x20 && c.unicode() < 0x7f && !QByteArrayView("()<>[]{}/%#").contains(char(c.unicode())))
      f.Name += char(c.unicode());
  if (f.Name.isEmpty()) f.Name = "Font" + QByteArray::number(qsizetype(FFonts.size()));
  FFonts.push_back(std::move(f));
  // The number is reserved now and the object is written in Close; FFontObjects stays parallel to
  // FFonts.
  FFontObjects.push_back(NewObject());
  return int(FFonts.size()) - 1;
}

bool TPdfWriter::HasCode(int font, uchar code) const { return GlyphOf(font, code) != 0; }

quint32 TPdfWriter::GlyphOf(int font, uchar code) const {
  // An unknown font index gives 0, the missing glyph, so HasCode answers false for it.
  return font >= 0 && size_t(font) < FFonts.size() ? FFonts[size_t(font)].Glyphs[code] : 0;
}

void TPdfWriter::BeginPage(qreal widthPt, qreal heightPt) {
  FContent.clear();
  FWidth = widthPt;
  FHeight = heightPt;
  // The tracked state is set to what a PDF page starts with: black and no character spacing. A
  // font of -1 matches no index, so the first text writes its font.
  FInText = FClipped = false;
  FCurFont = -1;
  FCurSize = -1;
  FCurSpacing = 0;
  FCurColor = QColor(Qt::black);
  FLineX = FLineY = 0;
}

void TPdfWriter::Clip(qreal x, qreal y, qreal w, qreal h) {
  // Ends any earlier clip first, so clips replace each other and do not nest.
  ResetClip();
  FContent += "q ";
  AppendNumber(FContent, x);
  FContent += ' ';
  // PDF measures from the bottom edge and wants the lower corner: on a page 842 high, y 100 and h
  // 50 give 692.
  AppendNumber(FContent, FHeight - y - h);
  FContent += ' ';
  AppendNumber(FContent, w);
  FContent += ' ';
  AppendNumber(FContent, h);
  FContent += " re W n\n";
  FClipped = true;
}

void TPdfWriter::ResetClip() {
  // The text object has to end before the graphics state is restored, since Q is not allowed
  // inside one.
  if (FInText) FContent += "ET\n";
  FInText = false;
  if (!FClipped) return;
  FContent += "Q\n";
  FClipped = false;
  // The graphics state the clip saved comes back: the text state with it.
  FCurFont = -1;
  FCurSize = -1;
  FCurSpacing = 0;
  FCurColor = QColor(Qt::black);
}

void TPdfWriter::TextState(int font, qreal sizePt, const QColor& color) {
  if (!FInText) {
    FContent += "BT\n";
    FInText = true;
    // BT puts the text line's start back at the origin. Font, size and colour outlast ET, so they
    // are not written again here.
    FLineX = FLineY = 0;
  }
  if (font != FCurFont || sizePt != FCurSize) {
    FContent += "/F" + QByteArray::number(font) + ' ';
    AppendNumber(FContent, sizePt);
    FContent += " Tf\n";
    FCurFont = font;
    FCurSize = sizePt;
  }
  if (color != FCurColor) {
    AppendColor(FContent, color);
    FContent += " rg\n";
    FCurColor = color;
  }
}

void TPdfWriter::Text(int font, qreal sizePt, const QColor& color, qreal y, const uchar* codes, const qreal* xs,
                      int count) {
  if (count <= 0 || font < 0 || size_t(font) >= FFonts.size()) return;
  const TFont& f = FFonts[size_t(font)];
  TextState(font, sizePt, color);
  // Each glyph moves the pen by its width plus the character spacing: one spacing for the whole
  // run when the glyphs are evenly placed (a fixed-pitch row), otherwise a correction after
  // each glyph that is not where its width puts it.
  const qreal scale = sizePt / 1000.0;
  qreal spacing = FCurSpacing;
  bool even = true;
  if (count > 1) {
    // The gap after the first glyph is the candidate spacing: at 10 points, a width of 600 is 6
    // points, so glyphs 6.5 apart give 0.5. A single glyph has no gap and keeps the current
    // spacing.
    spacing = xs[1] - xs[0] - f.Widths[codes[0]] * scale;
    for (int i = 1; i + 1 < count && even; ++i)
      even = std::abs(xs[i + 1] - xs[i] - f.Widths[codes[i]] * scale - spacing) < 1e-4;
  }
  if (even && std::abs(spacing - FCurSpacing) > 1e-5) {
    AppendNumber(FContent, spacing);
    FContent += " Tc\n";
    FCurSpacing = spacing;
  }
  const qreal px = xs[0], py = FHeight - y;
  // Td moves from the start of the previous line, not from where the last glyph ended: from (72,
  // 700) to (72, 688) is written as 0 -12.
  AppendNumber(FContent, px - FLineX);
  FContent += ' ';
  AppendNumber(FContent, py - FLineY);
  FContent += " Td";
  FLineX = px;
  FLineY = py;
  FContent += even ? " (" : " [(";
  for (int i = 0; i < count; ++i) {
    const char c = char(codes[i]);
    // Parentheses and the backslash would otherwise end or alter the PDF string.
    if (c == '(' || c == ')' || c == '\\') FContent += '\\';
    FContent += c;
    if (!even && i + 1 < count) {
      // The spacing in force still applies between glyphs in TJ, so it is taken off the gap too.
      const qreal off = xs[i + 1] - xs[i] - f.Widths[codes[i]] * scale - FCurSpacing;
      if (std::abs(off) >= 1e-4) {
        FContent += ")";
        // TJ subtracts its numbers, in thousandths of the font size, hence the sign: a gap 1 point
        // too wide at 10 points is written as -100.
        AppendNumber(FContent, -off / scale);
        FContent += "(";
      }
    }
  }
  FContent += even ? ") Tj\n" : ")] TJ\n";
}

void TPdfWriter::Line(qreal x1, qreal y1, qreal x2, qreal y2, qreal width, bool squareCap, const QColor& color) {
  // Paths cannot be drawn inside a text object. Clearing FInText makes the next text open a new
  // one.
  if (FInText) FContent += "ET\n";
  FInText = false;
  AppendNumber(FContent, width);
  FContent += squareCap ? " w 2 J " : " w 0 J ";
  AppendColor(FContent, color);
  // RG sets the stroke colour, which is separate from the fill colour text uses, so FCurColor
  // stays valid.
  FContent += " RG ";
  AppendNumber(FContent, x1);
  FContent += ' ';
  AppendNumber(FContent, FHeight - y1);
  FContent += " m ";
  AppendNumber(FContent, x2);
  FContent += ' ';
  AppendNumber(FContent, FHeight - y2);
  FContent += " l S\n";
}

bool TPdfWriter::EndPage() {
  // Closes an open text object and clip, so that BT/ET and q/Q are balanced within the page's
  // content.
  ResetClip();
  // A fast level: the content is mostly text, which compresses well at any level.
  const QByteArray packed = qCompress(FContent, 1).mid(4);  // the zlib stream after Qt's length prefix
  const int content = NewObject();
  BeginObject(content);
  Write("<< /Length " + QByteArray::number(packed.size()) + " /Filter /FlateDecode >>\nstream\n");
  Write(packed);
  Write("\nendstream\nendobj\n");
  const int page = NewObject();
  BeginObject(page);
  Write("<< /Type /Page /Parent " + QByteArray::number(FPageTree) + " 0 R /MediaBox [0 0 " + Number(FWidth) + ' ' +
        Number(FHeight) + "] /Resources " + QByteArray::number(FResources) + " 0 R /Contents " +
        QByteArray::number(content) + " 0 R >>\nendobj\n");
  FPages.push_back(page);
  FContent.clear();
  return !FFailed;
}

bool TPdfWriter::WriteFont(const TFont& f, int number) {
  // Both numbers are reserved first because the font object refers to the descriptor, and the
  // descriptor to the font file, before either is written.
  const int descriptor = NewObject(), file = NewObject();
  BeginObject(number);
  QByteArray widths;
  // Gives 224 widths, for codes 32 to 255, matching FirstChar and LastChar; codes without a glyph
  // keep width 0. A line ends after every 16.
  for (int c = 32; c < 256; ++c) {
    widths += QByteArray::number(f.Widths[c]);
    widths += (c - 31) % 16 ? ' ' : '\n';
  }
  Write("<< /Type /Font /Subtype /TrueType /BaseFont /" + f.Name + " /FirstChar 32 /LastChar 255 /Widths [" + widths +
        "] /Encoding /WinAnsiEncoding /FontDescriptor " + QByteArray::number(descriptor) + " 0 R >>\nendobj\n");
  BeginObject(descriptor);
  // Non-symbolic: the codes are characters of the encoding; fixed pitch where the font is.
  const int flags = 32 | (f.Fixed ? 1 : 0);
  Write("<< /Type /FontDescriptor /FontName /" + f.Name + " /Flags " + QByteArray::number(flags) + " /FontBBox [" +
        QByteArray::number(f.Box[0]) + ' ' + QByteArray::number(f.Box[1]) + ' ' + QByteArray::number(f.Box[2]) + ' ' +
        QByteArray::number(f.Box[3]) + "] /ItalicAngle 0 /Ascent " + QByteArray::number(f.Ascent) + " /Descent " +
        QByteArray::number(f.Descent) + " /CapHeight " + QByteArray::number(f.CapHeight) + " /StemV 80 /FontFile2 " +
        QByteArray::number(file) + " 0 R >>\nendobj\n");
  BeginObject(file);
  const QByteArray packed = qCompress(f.File, 6).mid(4);
  // Length counts the compressed bytes, Length1 the font file once unpacked.
  Write("<< /Length " + QByteArray::number(packed.size()) + " /Length1 " + QByteArray::number(f.File.size()) +
        " /Filter /FlateDecode >>\nstream\n");
  Write(packed);
  Write("\nendstream\nendobj\n");
  return !FFailed;
}

bool TPdfWriter::Close() {
  if (!FFile.isOpen()) return false;
  // Fonts wait until now because pages may add them up to the end; the resources object below
  // lists them for all pages.
  for (size_t i = 0; i < FFonts.size(); ++i) WriteFont(FFonts[i], FFontObjects[i]);
  BeginObject(FResources);
  QByteArray fonts;
  for (size_t i = 0; i < FFonts.size(); ++i)
    fonts += "/F" + QByteArray::number(qsizetype(i)) + ' ' + QByteArray::number(FFontObjects[i]) + " 0 R ";
  Write("<< /Font << " + fonts + ">> /ProcSet [/PDF /Text] >>\nendobj\n");
  BeginObject(FPageTree);
  Write("<< /Type /Pages /Count " + QByteArray::number(qsizetype(FPages.size())) + " /Kids [");
  QByteArray kids;
  for (size_t i = 0; i < FPages.size(); ++i) {
    kids += QByteArray::number(FPages[i]) + " 0 R";
    kids += (i + 1) % 16 ? ' ' : '\n';
    // Long lists go out in pieces of about 64 KB, so many pages do not build one large string;
    // exchange leaves kids empty for the next piece.
    if (kids.size() > 65536) Write(std::exchange(kids, QByteArray()));
  }
  Write(kids + "] >>\nendobj\n");
  BeginObject(FCatalog);
  Write("<< /Type /Catalog /Pages " + QByteArray::number(FPageTree) + " 0 R >>\nendobj\n");
  const int info = NewObject();
  BeginObject(info);
  const QDateTime now = QDateTime::currentDateTimeUtc();
  Write("<< /Title " + TextString(FTitle) + " /Creator " + TextString(QString()) +
        " /CreationDate (D:" + now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z) >>\nendobj\n");
  // Taken before the table is written, since startxref has to point at its first byte. No object
  // may be begun after this.
  const int64_t xref = FOffset;
  QByteArray table = "xref\n0 " + QByteArray::number(qsizetype(FOffsets.size())) + "\n0000000000 65535 f \n";
  for (size_t i = 1; i < FOffsets.size(); ++i) {
    // Entries must be exactly 20 bytes, because readers find them by position: ten digits, then
    // ten more characters including the space before the line feed.
    table += QByteArray::number(qlonglong(FOffsets[i])).rightJustified(10, '0') + " 00000 n \n";
    if (table.size() > 65536) Write(std::exchange(table, QByteArray()));
  }
  Write(table);
  Write("trailer\n<< /Size " + QByteArray::number(qsizetype(FOffsets.size())) + " /Root " +
        QByteArray::number(FCatalog) + " 0 R /Info " + QByteArray::number(info) + " 0 R >>\nstartxref\n" +
        QByteArray::number(qlonglong(xref)) + "\n%%EOF\n");
  // Buffered bytes may fail to reach the disk only now, so success is not known before the flush.
  if (!FFailed && !FFile.flush()) FFailed = true, FError = FFile.errorString();
  FFile.close();
  // A failed file is removed rather than left incomplete. After a successful Close the file is no
  // longer open, so the destructor's Discard leaves it in place.
  if (FFailed) FFile.remove();
  return !FFailed;
}

void TPdfWriter::Discard() {
  if (!FFile.isOpen()) return;
  FFile.close();
  FFile.remove();
}
