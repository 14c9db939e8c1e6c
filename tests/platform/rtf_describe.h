// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper: a readable description of a text document's text and formats, so that RTF round
// trips compare what the control shows rather than RTF text. Header-only: the platform and the
// editor test programs both use it.
#pragma once

#include <QString>
#include <QTextDocument>
#include <QImage>
#include <QTextBlock>
#include <QTextList>
#include <QUrl>

#include <cmath>
#include <ostream>

#include "platform/richedit/textformats.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// DescribeDocument: one line per block: its paragraph format, list, and each run with its
// effective character format. Values are in twips and points so that unit rounding does not hide
// or fake a change. DescribeCharAt: the format of one character as DescribeDocument shows it.
// DocumentText: the blocks' text joined by '\n' (line separators and spaces kept as they are).
namespace rtf_describe_detail {

// Turns a text document into plain strings that tests can compare. DescribeDocument walks the
// blocks and their fragments and hands each fragment's format to CharDescription, which in turn
// asks ImageSize about pictures. DescribeCharAt goes through the same CharDescription, so a token
// is spelled alike in both results. Most properties are written only when they are set or not
// zero, so a missing token means the feature is off. The reader tests match these tokens
// literally, so a change of spelling here changes their expectations too.
inline QString Twips(double layout) { return QString::number(LayoutToTwips(layout)); }

inline QString ImageSize(const QTextDocument& doc, const QTextImageFormat& img) {
  // A placeholder has no pixels to describe, so it is settled before the image is looked up; the
  // number before B is the byte count of the RTF kept with it.
  if (img.boolProperty(RichPlaceholder))
    return QStringLiteral("placeholder %1x%2 %3B").arg(Twips(img.width()), Twips(img.height()))
        .arg(img.property(RichPictureRtf).toByteArray().size());
  const QImage image = doc.resource(QTextDocument::ImageResource, QUrl(img.name())).value<QImage>();
  // Width and height fall back separately to the image's own pixel size when the format gives
  // none.
  double w = img.width() > 0 ? img.width() : image.width();
  double h = img.height() > 0 ? img.height() : image.height();
  // The centre pixel, in hex, shows whether the picture's content survived: a red image gives
  // ffff0000. A null image has no pixel to ask for and gives 0.
  return QStringLiteral("img %1x%2 px%3x%4 pix%5")
      .arg(Twips(w), Twips(h)).arg(image.width()).arg(image.height())
      .arg(image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2), 0, 16);
}

inline QString CharDescription(const QTextDocument& doc, const QTextCharFormat& f) {
  // Resolving against the default font fills in what the run leaves unset, so the family and size
  // are the ones in effect even for a run that names neither.
  const QFont font = f.font().resolve(doc.defaultFont());
  QStringList p;
  p << font.family() << QString::number(font.pointSizeF());
  if (font.bold()) p << "b";
  if (font.italic()) p << "i";
  if (font.strikeOut()) p << "strike";
  if (f.underlineStyle() != QTextCharFormat::NoUnderline) {
    // The kind as RTF names it; without one, the kind Qt's style stands for.
    int kind = f.intProperty(RichUnderlineKind);
    // An absent property reads as 0, so 0 means no kind was stored and the Qt style has to supply
    // one. The token holds both numbers: a dotted underline is ul4/3, kind 4 drawn with Qt's style
    // 3.
    if (!kind) {
      switch (f.underlineStyle()) {
        case QTextCharFormat::DotLine: kind = ruDotted; break;
        case QTextCharFormat::DashUnderline: kind = ruDash; break;
        case QTextCharFormat::DashDotLine: kind = ruDashDot; break;
        case QTextCharFormat::DashDotDotLine: kind = ruDashDotDot; break;
        case QTextCharFormat::WaveUnderline: kind = ruWave; break;
        default: kind = ruSingle; break;
      }
    }
    p << QStringLiteral("ul%1/%2").arg(kind).arg(int(f.underlineStyle()));
  }
  // The presence of the brush counts, not its colour: text set to black shows fg#000000, while
  // text in the automatic colour shows nothing.
  if (f.hasProperty(QTextFormat::ForegroundBrush)) p << "fg" + f.foreground().color().name();
  if (f.hasProperty(QTextFormat::BackgroundBrush)) p << "bg" + f.background().color().name();
  if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) p << "super";
  if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) p << "sub";
  if (f.fontCapitalization() == QFont::AllUppercase) p << "caps";
  if (f.fontCapitalization() == QFont::SmallCaps) p << "scaps";
  if (f.boolProperty(RichHidden)) p << "hidden";
  if (f.boolProperty(RichProtected)) p << "protected";
  if (f.intProperty(RichOffset)) p << QStringLiteral("off%1").arg(f.intProperty(RichOffset));
  if (f.intProperty(RichExtraEffects)) p << QStringLiteral("fx%1").arg(f.intProperty(RichExtraEffects), 0, 16);
  if (f.intProperty(RichRevAuthor)) p << QStringLiteral("rev%1").arg(f.intProperty(RichRevAuthor));
  if (f.intProperty(RichCharset)) p << QStringLiteral("charset%1").arg(f.intProperty(RichCharset));
  if (f.intProperty(RichPitch)) p << QStringLiteral("pitch%1").arg(f.intProperty(RichPitch));
  if (f.isAnchor()) p << "href=" + f.anchorHref();
  if (f.isImageFormat()) p << ImageSize(doc, f.toImageFormat());
  return p.join(u',');
}

}  // namespace rtf_describe_detail

using namespace rtf_describe_detail;

inline QString DescribeDocument(const QTextDocument& doc) {
  QStringList lines;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const QTextBlockFormat b = block.blockFormat();
    QStringList p;
    const Qt::Alignment a = b.alignment() & Qt::AlignHorizontal_Mask;
    p << (a & Qt::AlignJustify ? "justify" : a & Qt::AlignHCenter ? "center" : a & Qt::AlignRight ? "right" : "left");
    // Zero is left out here and in the next lines, so a margin set to zero and one never set read
    // the same.
    if (b.leftMargin()) p << "li" + Twips(b.leftMargin());
    if (b.rightMargin()) p << "ri" + Twips(b.rightMargin());
    if (b.textIndent()) p << "fi" + Twips(b.textIndent());
    if (b.topMargin()) p << "sb" + Twips(b.topMargin());
    if (b.bottomMargin()) p << "sa" + Twips(b.bottomMargin());
    if (b.hasProperty(RichLineSpacingTwips))
      p << QStringLiteral("sl%1/%2").arg(b.intProperty(RichLineSpacingTwips)).arg(b.boolProperty(RichLineSpacingMultiple));
    // The height is printed in tenths and rounded, so that small floating-point differences do not
    // show: 150 percent becomes lh1/1500, a fixed height of 20 becomes lh2/200.
    if (b.hasProperty(QTextFormat::LineHeightType))
      p << QStringLiteral("lh%1/%2").arg(b.lineHeightType()).arg(std::lround(b.lineHeight() * 10));
    for (const auto& t : b.tabPositions()) p << QStringLiteral("tab%1@%2").arg(int(t.type)).arg(Twips(t.position));
    if (b.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) p << "pagebreak";
    if (b.intProperty(RichParaEffects)) p << QStringLiteral("pfx%1").arg(b.intProperty(RichParaEffects), 0, 16);
    if (b.layoutDirection() == Qt::RightToLeft) p << "rtl";
    if (b.intProperty(RichNumberingStart) > 1) p << QStringLiteral("start%1").arg(b.intProperty(RichNumberingStart));
    // Qt numbers its list styles downwards from disc at -1, so those below ListSquare are the
    // numbered ones. Only they print the item's text, as in list-4/1'2.'; bullets leave the quotes
    // empty.
    if (QTextList* list = block.textList())
      p << QStringLiteral("list%1/%2'%3'").arg(int(list->format().style())).arg(list->format().indent())
               .arg(list->format().style() < QTextListFormat::ListSquare ? list->itemText(block) : QString());
    QString line = "[" + p.join(u',') + "]";
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      line += " '" + frag.text() + "'{" + CharDescription(doc, frag.charFormat()) + "}";
    }
    lines << line;
  }
  return lines.join(u'\n');
}

// A position on a block's break, or outside the document, lies in no fragment and gives an empty
// string.
inline QString DescribeCharAt(const QTextDocument& doc, int position) {
  const QTextBlock block = doc.findBlock(position);
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment frag = it.fragment();
    if (frag.contains(position)) return CharDescription(doc, frag.charFormat());
  }
  return {};
}

// Each break becomes one character, just as it takes one position in the document. An index into
// this text is therefore also a document position, which callers use with DescribeCharAt.
inline QString DocumentText(const QTextDocument& doc) {
  QStringList blocks;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) blocks << block.text();
  return blocks.join(u'\n');
}
