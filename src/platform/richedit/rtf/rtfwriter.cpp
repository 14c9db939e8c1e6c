// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF writer: one pass over the blocks and fragments gathers the font and colour tables
// while it writes the body; the header with the tables is put in front at the end.
#include "platform/richedit/rtf/rtfwriter.h"

#include "platform/richedit/rtf/rtfcodepages.h"
#include "platform/richedit/textformats.h"
#include "platform/textcodec.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextList>
#include <QUrl>

#include <cmath>
#include <map>

namespace {

struct TFontKey {
  QString family;
  int charset;
  bool operator<(const TFontKey& o) const {
    return family != o.family ? family < o.family : charset < o.charset;
  }
};

// Serves one Write call: the output, the font and colour tables and the link state build up in the
// members, and a second call would append to what the first left. The document is held by
// reference and has to outlive the object.
class TRtfWriter {
 public:
  TRtfWriter(const QTextDocument& doc, int from, int to) : FDoc(doc), FFrom(from), FTo(to) {}
  QByteArray Write();

 private:
  int FontIndex(const QString& family, int charset, int pitch);
  int ColorIndex(const QColor& c);
  void Num(const char* word, int value);
  void Text(QStringView text, bool ansi, bool symbol = false);
  void CharProps(const QTextCharFormat& fmt);
  void ParaProps(const QTextBlock& block);
  void ListMarker(const QTextBlock& block);
  void Picture(const QTextImageFormat& fmt);
  void OpenLink(const QString& href);
  void CloseLink();

  const QTextDocument& FDoc;
  int FFrom, FTo;
  QByteArray FOut;
  std::map<TFontKey, int> FFontIndex;
  QList<TFontKey> FFonts;
  QList<int> FPitches;
  QList<QColor> FColors;  // from index 1
  QTextCharFormat FLastFormat;
  bool FHaveLast = false;
  bool FAnsi = true;  // the current font's text may use \'hh of Windows-1252
  bool FSymbol = false;  // the current font uses the symbol set
  bool FLinkOpen = false;
  QString FLink;
  std::map<QString, QByteArray> FPngCache;
};

// Returns the \fN number, adding the font on first use. FFonts, FPitches and FFontIndex grow
// together, so position N in both lists belongs to index N. One family with two charsets makes two
// entries. The pitch is not part of the key: the one given first stays for later requests.
int TRtfWriter::FontIndex(const QString& family, int charset, int pitch) {
  const TFontKey key{family, charset};
  const auto it = FFontIndex.find(key);
  if (it != FFontIndex.end()) return it->second;
  const int index = int(FFonts.size());
  FFonts << key;
  FPitches << pitch;
  FFontIndex[key] = index;
  return index;
}

// Colour numbers start at 1 because the table Write puts out begins with an empty entry 0, the
// reader's automatic colour. The first colour added sits at FColors[0] and returns 1. rgb() leaves
// out alpha, so colours that differ only in transparency share an entry.
int TRtfWriter::ColorIndex(const QColor& c) {
  const QColor rgb = c.toRgb();
  for (int i = 0; i < FColors.size(); ++i)
    if (FColors[i].rgb() == rgb.rgb()) return i + 1;
  FColors << rgb;
  return int(FColors.size());
}

void TRtfWriter::Num(const char* word, int value) {
  FOut += '\\';
  FOut += word;
  FOut += QByteArray::number(value);
}

// `ansi`: the font's code page is Windows-1252, so \'hh may be used; `symbol`: the font uses the
// symbol set, whose letters a reader maps to other characters, so letters go as \uN.
void TRtfWriter::Text(QStringView text, bool ansi, bool symbol) {
  for (const QChar qc : text) {
    const char16_t c = qc.unicode();
    switch (c) {
      case u'\\': FOut += "\\\\"; continue;
      case u'{': FOut += "\\{"; continue;
      case u'}': FOut += "\\}"; continue;
      case u'\t': FOut += "\\tab "; continue;
      case QChar::LineSeparator: FOut += "\\line "; continue;
      case u'\u00A0': FOut += "\\~"; continue;
      case u'\u00AD': FOut += "\\-"; continue;
      case u'\u2011': FOut += "\\_"; continue;
      case QChar::ObjectReplacementCharacter: continue;
      default: break;
    }
    if (c >= 0x20 && c < 0x7F && !(symbol && qc.isLetter())) {
      FOut += char(c);
      continue;
    }
    const int b = ansi && c >= 0x80 ? Windows1252Byte(c) : -1;
    if (b >= 0x80) {
      static const char hex[] = "0123456789abcdef";
      FOut += "\\'";
      FOut += hex[b >> 4];
      FOut += hex[b & 15];
    } else {
      Num("u", c > 32767 ? int(c) - 65536 : int(c));
      FOut += '?';
    }
  }
}

// Writes the complete character state after \plain, so a run stands on its own and properties that
// are off need no word. It also sets FAnsi and FSymbol, which Write passes to Text, so it has to
// come before the run's text.
void TRtfWriter::CharProps(const QTextCharFormat& fmt) {
  const QFont font = fmt.font().resolve(FDoc.defaultFont());
  const int charset = fmt.hasProperty(RichCharset) ? fmt.intProperty(RichCharset) : 0;
  const int pitch = fmt.hasProperty(RichPitch) ? fmt.intProperty(RichPitch) : 0;
  FOut += "\\plain";
  Num("f", FontIndex(font.family(), charset, pitch));
  FAnsi = CodePageOfCharset(charset, 1252) == 1252;
  FSymbol = CodePageOfCharset(charset, 1252) == 0;
  // A font sized in pixels reports a point size of -1; 12 points are written for it. \fs counts
  // half points, so 10.5 points give \fs21.
  const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 12.0;
  Num("fs", int(std::lround(points * 2)));
  if (font.bold()) FOut += "\\b";
  if (font.italic()) FOut += "\\i";
  if (font.strikeOut()) FOut += "\\strike";
  const bool underlined = fmt.hasProperty(QTextFormat::TextUnderlineStyle)
                              ? fmt.underlineStyle() != QTextCharFormat::NoUnderline
                              : FDoc.defaultFont().underline();
  if (underlined) {
    int kind = fmt.hasProperty(RichUnderlineKind) ? fmt.intProperty(RichUnderlineKind) : ruNone;
    if (kind == ruNone) {
      switch (fmt.underlineStyle()) {
        case QTextCharFormat::DotLine: kind = ruDotted; break;
        case QTextCharFormat::DashUnderline: kind = ruDash; break;
        case QTextCharFormat::DashDotLine: kind = ruDashDot; break;
        case QTextCharFormat::DashDotDotLine: kind = ruDashDotDot; break;
        case QTextCharFormat::WaveUnderline:
        case QTextCharFormat::SpellCheckUnderline: kind = ruWave; break;
        default: kind = ruSingle; break;
      }
    }
    static const char* const words[] = {"\\ul", "\\ul", "\\ulw", "\\uldb", "\\uld", "\\uldash",
                                        "\\uldashd", "\\uldashdd", "\\ulwave", "\\ulth"};
    FOut += words[kind >= ruSingle && kind <= ruThick ? kind : ruSingle];
  }
  if (fmt.hasProperty(QTextFormat::ForegroundBrush) && fmt.foreground().style() != Qt::NoBrush)
    Num("cf", ColorIndex(fmt.foreground().color()));
  if (fmt.hasProperty(QTextFormat::BackgroundBrush) && fmt.background().style() != Qt::NoBrush)
    Num("highlight", ColorIndex(fmt.background().color()));
  if (fmt.verticalAlignment() == QTextCharFormat::AlignSuperScript) FOut += "\\super";
  if (fmt.verticalAlignment() == QTextCharFormat::AlignSubScript) FOut += "\\sub";
  if (fmt.hasProperty(QTextFormat::FontCapitalization)) {
    if (fmt.fontCapitalization() == QFont::AllUppercase) FOut += "\\caps";
    if (fmt.fontCapitalization() == QFont::SmallCaps) FOut += "\\scaps";
  }
  if (fmt.boolProperty(RichHidden)) FOut += "\\v";
  if (const int offset = fmt.intProperty(RichOffset) / 10) offset > 0 ? Num("up", offset) : Num("dn", -offset);
  if (const int effects = fmt.intProperty(RichExtraEffects)) {
    if (effects & 0x0200) FOut += "\\outl";
    if (effects & 0x0400) FOut += "\\shad";
    if (effects & 0x0800) FOut += "\\embo";
    if (effects & 0x1000) FOut += "\\impr";
    if (effects & 0x4000) FOut += "\\revised";
  }
  if (const int author = fmt.intProperty(RichRevAuthor)) Num("revauth", author);
  if (fmt.boolProperty(RichProtected)) FOut += "\\protect";
  // The space ends the last control word and is swallowed by the reader; without it, text starting
  // with 5 after \fs24 would read as \fs245.
  FOut += ' ';
}

void TRtfWriter::ParaProps(const QTextBlock& block) {
  const QTextBlockFormat b = block.blockFormat();
  FOut += "\\pard";
  const Qt::Alignment align = b.alignment() & Qt::AlignHorizontal_Mask;
  if (align & Qt::AlignJustify) FOut += "\\qj";
  else if (align & Qt::AlignHCenter) FOut += "\\qc";
  else if (align & (Qt::AlignRight | Qt::AlignTrailing) && !(align & Qt::AlignLeft)) FOut += "\\qr";
  int li = LayoutToTwips(b.leftMargin());
  int fi = LayoutToTwips(b.textIndent());
  QTextList* list = block.textList();
  if (list && b.hasProperty(RichListHanging)) {
    // A bullet drawn by the control: its text stands at the left indent, the bullet in the
    // hanging indent before it; as other readers place them from these values.
    li += LayoutToTwips(list->format().indent() * FDoc.indentWidth());
    fi -= b.intProperty(RichListHanging);
  } else if (list) {
    const int level = std::max(1, list->format().indent());
    li += LayoutToTwips(level * FDoc.indentWidth());
    // A hanging indent gives other readers room for the marker: the paragraph's own, or a
    // quarter inch.
    if (fi == 0) fi = -360;
  }
  if (li) Num("li", li);
  if (const int ri = LayoutToTwips(b.rightMargin())) Num("ri", ri);
  if (fi) Num("fi", fi);
  if (const int sb = LayoutToTwips(b.topMargin())) Num("sb", sb);
  if (const int sa = LayoutToTwips(b.bottomMargin())) Num("sa", sa);
  int sl = 0;
  bool mult = false;
  if (b.hasProperty(RichLineSpacingTwips)) {
    sl = b.intProperty(RichLineSpacingTwips);
    mult = b.boolProperty(RichLineSpacingMultiple);
  } else if (b.hasProperty(QTextFormat::LineHeightType)) {
    // RTF tells the cases apart by sign and \slmult: a negative \sl is an exact height, a positive
    // one a minimum, and with \slmult1 it counts 240ths of single spacing, so 150 percent gives
    // 150 * 2.4 = 360. 100 percent is the default and leaves sl at 0, which writes nothing.
    switch (b.lineHeightType()) {
      case QTextBlockFormat::ProportionalHeight:
        if (std::lround(b.lineHeight()) != 100) sl = int(std::lround(b.lineHeight() * 2.4)), mult = true;
        break;
      case QTextBlockFormat::FixedHeight: sl = -LayoutToTwips(b.lineHeight()); break;
      case QTextBlockFormat::MinimumHeight: sl = LayoutToTwips(b.lineHeight()); break;
      default: break;
    }
  }
  if (sl) {
    Num("sl", sl);
    Num("slmult", mult ? 1 : 0);
  }
  // The alignment word applies to the \tx after it, so it must come first. A left tab has none.
  for (const QTextOption::Tab& tab : b.tabPositions()) {
    if (tab.type == QTextOption::RightTab) FOut += "\\tqr";
    else if (tab.type == QTextOption::CenterTab) FOut += "\\tqc";
    else if (tab.type == QTextOption::DelimiterTab) FOut += "\\tqdec";
    Num("tx", LayoutToTwips(tab.position));
  }
  if (b.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) FOut += "\\pagebb";
  if (const int effects = b.intProperty(RichParaEffects)) {
    if (effects & 0x0002) FOut += "\\keep";
    if (effects & 0x0004) FOut += "\\keepn";
    if (effects & 0x0010) FOut += "\\noline";
    if (effects & 0x0020) FOut += "\\nowidctlpar";
    if (effects & 0x0040) FOut += "\\hyphpar0";
    if (effects & 0x0080) FOut += "\\sbys";
  }
  if (b.layoutDirection() == Qt::RightToLeft) FOut += "\\rtlpar";
  FOut += ' ';
  if (list) ListMarker(block);
}

// Writes the marker twice: in \pntext as ready text for readers that ignore \pn, and in \*\pn as
// the rule by which the others make the marker themselves. It runs at the end of ParaProps, so the
// marker stands before the paragraph's own text.
void TRtfWriter::ListMarker(const QTextBlock& block) {
  QTextList* list = block.textList();
  const QTextListFormat lf = list->format();
  const int level = std::max(1, lf.indent()) - 1;
  const int textFont = FontIndex(FDoc.defaultFont().family(), 0, 0);
  const char* kind = nullptr;
  switch (lf.style()) {
    case QTextListFormat::ListDecimal: kind = "\\pndec"; break;
    case QTextListFormat::ListLowerAlpha: kind = "\\pnlcltr"; break;
    case QTextListFormat::ListUpperAlpha: kind = "\\pnucltr"; break;
    case QTextListFormat::ListLowerRoman: kind = "\\pnlcrm"; break;
    case QTextListFormat::ListUpperRoman: kind = "\\pnucrm"; break;
    default: break;
  }
  if (!kind) {
    // Bullets: the disc as the symbol font's bullet, the others as Unicode characters.
    QByteArray marker;
    int font = textFont;
    if (lf.style() == QTextListFormat::ListCircle) {
      marker = "o";
    } else if (lf.style() == QTextListFormat::ListSquare) {
      marker = "\\u9642?";
    } else {
      font = FontIndex(QStringLiteral("Symbol"), 2, 0);
      marker = "\\'b7";
    }
    FOut += "{\\pntext";
    Num("f", font);
    FOut += ' ' + marker + "\\tab}{\\*\\pn\\pnlvlblt";
    if (level > 0) Num("pnlvl", level + 1);
    Num("pnf", font);
    FOut += "\\pnindent0{\\pntxtb " + marker + "}}";
    return;
  }
  FOut += "{\\pntext";
  Num("f", textFont);
  FOut += ' ';
  Text(list->itemText(block), true);
  FOut += "\\tab}{\\*\\pn";
  if (level > 0) Num("pnlvl", level + 1);
  else FOut += "\\pnlvlbody";
  FOut += kind;
  Num("pnf", textFont);
  FOut += "\\pnindent0";
  Num("pnstart", std::max(1, block.blockFormat().intProperty(RichNumberingStart)));
  if (!lf.numberPrefix().isEmpty()) {
    FOut += "{\\pntxtb ";
    Text(lf.numberPrefix(), true);
    FOut += '}';
  }
  FOut += "{\\pntxta ";
  Text(lf.hasProperty(QTextFormat::ListNumberSuffix) ? lf.numberSuffix() : QStringLiteral("."), true);
  FOut += "}}";
}

void TRtfWriter::Picture(const QTextImageFormat& fmt) {
  // The property already holds RTF; Text would escape its braces and backslashes into visible
  // characters, so the bytes go out as stored.
  if (fmt.boolProperty(RichPlaceholder)) {
    FOut += fmt.property(RichPictureRtf).toByteArray();
    return;
  }
  const QString name = fmt.name();
  auto cached = FPngCache.find(name);
  QSize size;
  if (cached == FPngCache.end()) {
    QImage image;
    const QVariant res = FDoc.resource(QTextDocument::ImageResource, QUrl(name));
    if (res.userType() == QMetaType::QImage) image = res.value<QImage>();
    else if (res.userType() == QMetaType::QPixmap) image = res.value<QPixmap>().toImage();
    else if (res.userType() == QMetaType::QByteArray) image.loadFromData(res.toByteArray());
    QByteArray png;
    if (!image.isNull()) {
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      image.save(&buffer, "PNG");
    }
    // An image that could not be found or read is cached too, as an empty array, so each name is
    // looked up once per Write.
    cached = FPngCache.emplace(name, png).first;
  }
  const QByteArray& png = cached->second;
  // The PNG header puts 8 bytes of signature, 4 of chunk length and 4 of chunk type before the
  // big-endian width at 16 and height at 20, so both end at byte 24. The empty array of a failed
  // load stops here as well.
  if (png.size() < 24) return;  // no picture to write
  // The pixel size from the PNG header, so that a cached picture needs no decoding.
  auto be32 = [&](int at) {
    return (uchar(png[at]) << 24) | (uchar(png[at + 1]) << 16) | (uchar(png[at + 2]) << 8) | uchar(png[at + 3]);
  };
  size = QSize(be32(16), be32(20));
  double w = fmt.width(), h = fmt.height();
  // A missing side follows the picture's proportions: width 100 for a picture of 400 by 200 pixels
  // gives height 50. With neither side set, the pixel size is used.
  if (w <= 0 && h <= 0) w = size.width(), h = size.height();
  else if (h <= 0) h = size.width() > 0 ? w * size.height() / size.width() : w;
  else if (w <= 0) w = size.height() > 0 ? h * size.width() / size.height() : h;
  FOut += "{\\pict\\pngblip";
  Num("picw", size.width());
  Num("pich", size.height());
  Num("picwgoal", LayoutToTwips(w));
  Num("pichgoal", LayoutToTwips(h));
  FOut += '\n';
  static const char hex[] = "0123456789abcdef";
  const qsizetype start = FOut.size();
  // Two hex digits a byte and a line break after every 64 bytes, with one byte to spare. 100 bytes
  // need 200 + 1 and get 202; the last resize cuts off what p did not reach.
  FOut.resize(start + png.size() * 2 + png.size() / 64 + 1);
  char* p = FOut.data() + start;
  for (qsizetype i = 0; i < png.size(); ++i) {
    const uchar b = uchar(png[i]);
    *p++ = hex[b >> 4];
    *p++ = hex[b & 15];
    if (i % 64 == 63) *p++ = '\n';
  }
  FOut.resize(p - FOut.data());
  FOut += '}';
}

// Leaves three groups open, the field, its result and an inner one, for CloseLink to close. Write
// closes an earlier link first, because FLinkOpen and FLink can describe only one at a time.
void TRtfWriter::OpenLink(const QString& href) {
  FOut += "{\\field{\\*\\fldinst{HYPERLINK \"";
  QString escaped = href;
  escaped.replace(u'"', QStringLiteral("%22"));
  Text(escaped, true);
  FOut += "\"}}{\\fldrslt{";
  FLinkOpen = true;
  FLink = href;
  FHaveLast = false;
}

// Does nothing when no link is open, so Write may call it at any point between runs. Closing the
// groups makes a reader fall back to the formatting from before the link, so FLastFormat no longer
// holds and the next run must write its properties again.
void TRtfWriter::CloseLink() {
  if (!FLinkOpen) return;
  FOut += "}}}";
  FLinkOpen = false;
  FLink.clear();
  FHaveLast = false;
}

QByteArray TRtfWriter::Write() {
  // characterCount includes the final paragraph separator, so an empty document has 1 and end is
  // 0. A reversed range shrinks to an empty one at FTo: 10 to 4 becomes 4 to 4.
  const int end = FDoc.characterCount() - 1;
  if (FTo < 0 || FTo > end) FTo = end;
  if (FFrom < 0) FFrom = 0;
  FontIndex(FDoc.defaultFont().family(), 0, 0);  // font 0: the document's default face
  FOut.reserve(1024);
  if (FFrom > FTo) FFrom = FTo;
  const QTextBlock first = FDoc.findBlock(FFrom);
  // The first block is written even when the range is empty, so that an empty document keeps
  // its paragraph format.
  for (QTextBlock block = first; block.isValid() && (block == first || block.position() < FTo);
       block = block.next()) {
    ParaProps(block);
    FHaveLast = false;
    bool wroteText = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      const int fs = frag.position(), fe = fs + frag.length();
      const int s = std::max(fs, FFrom), e = std::min(fe, FTo);
      if (s >= e) continue;
      const QTextCharFormat fmt = frag.charFormat();
      const QString href = fmt.isAnchor() ? fmt.anchorHref() : QString();
      // A link spans neighbouring fragments with the same address, so a bold word inside does not
      // split it.
      if (href != FLink) {
        CloseLink();
        if (!href.isEmpty()) OpenLink(href);
      }
      if (!FHaveLast || !(fmt == FLastFormat)) {
        CharProps(fmt);
        FLastFormat = fmt;
        FHaveLast = true;
      }
      const QString text = frag.text().mid(s - fs, e - s);
      if (fmt.isImageFormat()) {
        const QTextImageFormat img = fmt.toImageFormat();
        // Equal pictures side by side can share one fragment, with a replacement character for
        // each.
        for (const QChar c : text)
          if (c == QChar::ObjectReplacementCharacter) Picture(img);
      } else {
        Text(text, FAnsi, FSymbol);
      }
      wroteText = true;
    }
    CloseLink();
    // The paragraph separator sits at position + length - 1. For the text ab at 0 the length is 3
    // and the separator is at 2: a range ending at 2 writes no \par, one ending at 3 does.
    const bool more = block.next().isValid() && block.position() + block.length() - 1 < FTo;
    // An empty paragraph still has a font and size, which set its height.
    if (!wroteText) CharProps(block.charFormat());
    if (more) FOut += "\\par\n";
  }
  CloseLink();

  QByteArray head = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
  for (int i = 0; i < FFonts.size(); ++i) {
    head += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset" + QByteArray::number(FFonts[i].charset);
    if (FPitches[i]) head += "\\fprq" + QByteArray::number(FPitches[i]);
    head += ' ';
    QByteArray body;
    // Text writes only to FOut, so the document body is set aside while the font name is encoded:
    // after the second swap, body holds the name and FOut the document again.
    std::swap(body, FOut);
    Text(FFonts[i].family, CodePageOfCharset(FFonts[i].charset, 1252) == 1252);
    std::swap(body, FOut);
    body.replace(";", "\\'3b");  // a semicolon would end the name
    head += body + ";}";
  }
  head += "}\n{\\colortbl ;";
  for (const QColor& c : FColors)
    head += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
            QByteArray::number(c.blue()) + ';';
  head += "}\n\\viewkind4\\uc1\n";
  return head + FOut + "}\n";
}

}  // namespace

QByteArray WriteRtf(const QTextDocument& doc, int from, int to) {
  return TRtfWriter(doc, from, to).Write();
}
