// SPDX-License-Identifier: GPL-3.0-or-later
// RTF round trips compared through the document's formats: a document with every format the
// writer maps is written and read back, whole and as a range.
#include <gtest/gtest.h>

#include "platform/richedit/rtf/rtfreader.h"
#include "platform/richedit/rtf/rtfwriter.h"
#include "platform/richedit/textformats.h"
#include "rtf_describe.h"

#include <QDir>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

namespace {

// Fills a QTextDocument through one moving cursor, turns it into RTF bytes, reads those into a
// second, empty document and compares descriptions of the two, so a format lost on either side
// shows up as a text difference. The Run overloads append characters and Para opens a paragraph;
// both start from a blank format, so nothing leaks from the previous piece. BuildRichDocument uses
// them to lay out the sample shared by the whole-document and range tests, and its order matters
// because the range test counts positions in it. The smaller tests look at the RTF bytes or at a
// single character instead.
void Run(QTextCursor& c, const QString& text, const std::function<void(QTextCharFormat&)>& set) {
  QTextCharFormat f;
  set(f);
  c.insertText(text, f);
}

void Run(QTextCursor& c, const char16_t* text, const std::function<void(QTextCharFormat&)>& set) {
  Run(c, QString::fromUtf16(text), set);
}

void Run(QTextCursor& c, const char* text, const std::function<void(QTextCharFormat&)>& set) {
  Run(c, QString::fromUtf8(text), set);
}

// The blank block format also carries no list membership, so a paragraph opened here leaves
// whatever list the cursor was in, unlike a plain insertBlock(), which copies the current block's
// format.
void Para(QTextCursor& c, const std::function<void(QTextBlockFormat&)>& set) {
  QTextBlockFormat b;
  set(b);
  c.insertBlock(b);
}

// A document that uses every character and paragraph format, lists and pictures.
void BuildRichDocument(QTextDocument& doc) {
  QTextCursor c(&doc);
  Run(c, "plain ", [](auto&) {});
  Run(c, "bold ", [](auto& f) { f.setFontWeight(QFont::Bold); });
  Run(c, "italic ", [](auto& f) { f.setFontItalic(true); });
  Run(c, "strike ", [](auto& f) { f.setFontStrikeOut(true); });
  // The kind doubles as the index into the ten styles, so ruThick may not exceed 9. Several kinds
  // share SingleUnderline, and for those only the RichUnderlineKind property tells them apart
  // after reading.
  for (int kind = ruSingle; kind <= ruThick; ++kind)
    Run(c, QStringLiteral("u%1 ").arg(kind), [&](auto& f) {
      const QTextCharFormat::UnderlineStyle styles[] = {
          QTextCharFormat::NoUnderline,    QTextCharFormat::SingleUnderline, QTextCharFormat::SingleUnderline,
          QTextCharFormat::SingleUnderline, QTextCharFormat::DotLine,        QTextCharFormat::DashUnderline,
          QTextCharFormat::DashDotLine,    QTextCharFormat::DashDotDotLine,  QTextCharFormat::WaveUnderline,
          QTextCharFormat::SingleUnderline};
      f.setUnderlineStyle(styles[kind]);
      f.setProperty(RichUnderlineKind, kind);
    });
  // No RichUnderlineKind here: the writer has only Qt's underline style to go by.
  Run(c, "qt dash ", [](auto& f) { f.setUnderlineStyle(QTextCharFormat::DashUnderline); });
  // RTF stores font sizes in half points, so 23.5 is kept exactly, as 47.
  Run(c, "big ", [](auto& f) { f.setFontPointSize(23.5); });
  Run(c, "face ", [](auto& f) { f.setFontFamilies({"Courier New"}); f.setProperty(RichPitch, 1); });
  // In RTF a semicolon ends a font table entry, and braces and backslashes are syntax, so this
  // name comes back whole only if the writer escapes it.
  Run(c, "odd face ", [](auto& f) { f.setFontFamilies({"A;B {\\x}"}); });
  Run(c, u"\u041F\u0440\u0438 ", [](auto& f) { f.setFontFamilies({"Cyr Face"}); f.setProperty(RichCharset, 204); });
  Run(c, u"\u03B1\u03B2 ab ", [](auto& f) { f.setFontFamilies({"Symbol"}); f.setProperty(RichCharset, 2); });
  Run(c, "red ", [](auto& f) { f.setForeground(QColor(200, 10, 20)); });
  Run(c, "marked ", [](auto& f) { f.setBackground(QColor(250, 250, 0)); f.setForeground(QColor(200, 10, 20)); });
  Run(c, "sup", [](auto& f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); });
  Run(c, "sub ", [](auto& f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); });
  Run(c, "caps ", [](auto& f) { f.setFontCapitalization(QFont::AllUppercase); });
  Run(c, "small caps ", [](auto& f) { f.setFontCapitalization(QFont::SmallCaps); });
  Run(c, "hidden ", [](auto& f) { f.setProperty(RichHidden, true); });
  Run(c, "protected ", [](auto& f) { f.setProperty(RichProtected, true); });
  Run(c, "raised ", [](auto& f) { f.setProperty(RichOffset, 60); });
  Run(c, "lowered ", [](auto& f) { f.setProperty(RichOffset, -40); });
  Run(c, "effects ", [](auto& f) { f.setProperty(RichExtraEffects, 0x0200 | 0x0400 | 0x0800 | 0x1000 | 0x4000); });
  Run(c, "revised ", [](auto& f) { f.setProperty(RichExtraEffects, 0x4000); f.setProperty(RichRevAuthor, 3); });
  // Two neighbouring runs share one target but differ in italics, so the link has to survive a
  // format change in its middle. The target itself holds a space and an ampersand.
  Run(c, "link", [](auto& f) { f.setAnchor(true); f.setAnchorHref("https://example.com/a?b=1&c=2 d"); f.setFontItalic(true); });
  Run(c, " text", [](auto& f) { f.setAnchor(true); f.setAnchorHref("https://example.com/a?b=1&c=2 d"); });
  // One unformatted run gathers characters that need different treatment: tab, line separator,
  // special spaces and hyphens, RTF's own syntax characters, and text outside ASCII. The last one
  // lies beyond 16 bits, so it takes two UTF-16 units and two document positions.
  Run(c, u" tab\there\u2028line nb\u00A0sp soft\u00ADhy non\u2011break \\{} caf\u00E9 \u20AC \u65E5 \U0001F600",
      [](auto&) {});

  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(QColor(0, 128, 255));
  // Image formats hold only a name; the pixels are found through this resource, which all three
  // pictures below share.
  doc.addResource(QTextDocument::ImageResource, QUrl("test:image"), image);
  QTextImageFormat natural;
  natural.setName("test:image");
  c.insertImage(natural);
  QTextImageFormat sized;
  sized.setName("test:image");
  sized.setWidth(40);
  sized.setHeight(30);
  c.insertImage(sized);
  QTextImageFormat placeholder;
  placeholder.setName("test:image");
  placeholder.setWidth(96);
  placeholder.setHeight(48);
  placeholder.setProperty(RichPlaceholder, true);
  // The goal sizes are in twips, 1440 to the inch: 1440 by 720 is 1 by 0.5 inch, which at 96 dots
  // per inch gives the 96 by 48 set above. Change both together.
  placeholder.setProperty(RichPictureRtf, QByteArray("{\\pict\\emfblip\\picwgoal1440\\pichgoal720\n0102}"));
  c.insertImage(placeholder);

  Para(c, [](auto& b) { b.setAlignment(Qt::AlignHCenter); });
  c.insertText("centred");
  Para(c, [](auto& b) { b.setAlignment(Qt::AlignRight); b.setRightMargin(TwipsToLayout(360)); });
  c.insertText("right");
  Para(c, [](auto& b) {
    b.setAlignment(Qt::AlignJustify);
    b.setLeftMargin(TwipsToLayout(1440));
    // A negative indent hangs the first line: it starts at 1440 - 360 = 1080 twips, the following
    // lines at 1440.
    b.setTextIndent(TwipsToLayout(-360));
    b.setTopMargin(TwipsToLayout(120));
    b.setBottomMargin(TwipsToLayout(240));
  });
  c.insertText("justified with indents and spacing");
  Para(c, [](auto& b) {
    // The spacing is stored twice and the two must agree. As a multiple, 240 twips is single
    // spacing, so 360 / 240 = 1.5, the 150 percent given to Qt.
    b.setProperty(RichLineSpacingTwips, 360);
    b.setProperty(RichLineSpacingMultiple, true);
    b.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
  });
  c.insertText("one and a half");
  Para(c, [](auto& b) {
    // A negative value means an exact height in RTF, hence FixedHeight with the positive 300
    // below.
    b.setProperty(RichLineSpacingTwips, -300);
    b.setProperty(RichLineSpacingMultiple, false);
    b.setLineHeight(TwipsToLayout(300), QTextBlockFormat::FixedHeight);
  });
  c.insertText("exactly");
  Para(c, [](auto& b) {
    b.setProperty(RichLineSpacingTwips, 480);
    b.setProperty(RichLineSpacingMultiple, true);
    b.setLineHeight(200, QTextBlockFormat::ProportionalHeight);
  });
  c.insertText("double");
  Para(c, [](auto& b) {
    QTextOption::Tab dec(TwipsToLayout(4320), QTextOption::DelimiterTab, u'.');
    b.setTabPositions({QTextOption::Tab(TwipsToLayout(720), QTextOption::LeftTab),
                       QTextOption::Tab(TwipsToLayout(2880), QTextOption::RightTab),
                       QTextOption::Tab(TwipsToLayout(3600), QTextOption::CenterTab), dec});
    b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  });
  c.insertText("a\tb\tc\td");
  Para(c, [](auto& b) {
    b.setProperty(RichParaEffects, 0x0002 | 0x0004 | 0x0010 | 0x0020 | 0x0040 | 0x0080);
    b.setLayoutDirection(Qt::RightToLeft);
  });
  c.insertText("kept together, right to left");
  // The starting number sits on the paragraph, not on the list format; createList then makes this
  // paragraph the list's first item.
  Para(c, [](auto& b) { b.setProperty(RichNumberingStart, 3); });
  QTextListFormat fromThree;
  fromThree.setStyle(QTextListFormat::ListDecimal);
  fromThree.setIndent(1);
  c.createList(fromThree);
  c.insertText("numbered from three");
  const QTextListFormat::Style styles[] = {QTextListFormat::ListDisc,       QTextListFormat::ListCircle,
                                           QTextListFormat::ListSquare,     QTextListFormat::ListDecimal,
                                           QTextListFormat::ListLowerAlpha, QTextListFormat::ListUpperAlpha,
                                           QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman};
  for (const auto style : styles) {
    // This unlisted paragraph separates the lists, so neighbouring ones cannot run together when
    // read back.
    Para(c, [](auto&) {});
    c.insertText("not listed");
    // Bullets are the control's to draw, in the paragraph's hanging indent; numbers are Qt's,
    // in the room the list's indentation makes.
    const bool bullet = style >= QTextListFormat::ListSquare;
    Para(c, [bullet](QTextBlockFormat& b) {
      if (!bullet) return;
      b.setLeftMargin(TwipsToLayout(720));
      b.setTextIndent(TwipsToLayout(-360));
      SetOwnBullet(b, true);
    });
    QTextListFormat lf;
    lf.setStyle(style);
    // With its own bullet the paragraph already has a 720 twip margin, so the list adds no
    // indentation on top of it.
    lf.setIndent(bullet ? 0 : 1);
    c.createList(lf);
    c.insertText("item 1");
    c.insertBlock();  // the new block stays in the list
    c.insertText("item 2");
  }
  Para(c, [](auto&) {});
  QTextListFormat nested;
  nested.setStyle(QTextListFormat::ListDecimal);
  nested.setIndent(2);
  nested.setNumberPrefix("(");
  nested.setNumberSuffix(")");
  c.createList(nested);
  c.insertText("nested");
  // Left without text on purpose: the alignment must survive although no character carries it, and
  // the paragraph after it keeps it from being the last.
  Para(c, [](auto& b) { b.setAlignment(Qt::AlignHCenter); });
  Para(c, [](auto&) {});
  c.insertText("after an empty centred paragraph");
}

// The defaults stand for the whole document. The read is checked with EXPECT because ASSERT cannot
// be used in a function that returns a value. Latin-1 maps bytes to characters one to one, so the
// caller can turn the result back into the same bytes.
QString RoundTrip(const QTextDocument& doc, QTextDocument& back, int from = 0, int to = -1) {
  const QByteArray rtf = WriteRtf(doc, from, to);
  QTextCursor cursor(&back);
  EXPECT_TRUE(ReadRtf(rtf, cursor));
  return QString::fromLatin1(rtf);
}

TEST(RtfRoundTrip, EveryFormatSurvivesWriteAndRead) {
  QTextDocument doc;
  BuildRichDocument(doc);
  QTextDocument back;
  const QString rtf = RoundTrip(doc, back);
  EXPECT_EQ(DescribeDocument(back), DescribeDocument(doc)) << rtf.toStdString();
  // Writing again gives the same RTF: nothing drifts on a second save.
  EXPECT_EQ(WriteRtf(back), rtf.toLatin1());
}

TEST(RtfRoundTrip, LineSpacingGivenOnlyThroughQtIsWritten) {
  struct TCase {
    QTextBlockFormat::LineHeightTypes type;
    double height;
    const char* rtf;
  };
  // These blocks lack the RichLineSpacing properties, so the RTF must be derived from Qt's values:
  // 150 percent of 240 is 360 with slmult1, a fixed height turns negative, and a minimum height
  // stays positive.
  const TCase cases[] = {{QTextBlockFormat::ProportionalHeight, 150, "\\sl360\\slmult1"},
                         {QTextBlockFormat::FixedHeight, TwipsToLayout(300), "\\sl-300\\slmult0"},
                         {QTextBlockFormat::MinimumHeight, TwipsToLayout(400), "\\sl400\\slmult0"}};
  for (const TCase& c : cases) {
    QTextDocument doc;
    QTextBlockFormat b;
    b.setLineHeight(c.height, c.type);
    QTextCursor(&doc).setBlockFormat(b);
    EXPECT_TRUE(WriteRtf(doc).contains(c.rtf)) << c.rtf;
  }
}

TEST(RtfRoundTrip, QuotesInLinkTargetsAreEscaped) {
  QTextDocument doc;
  QTextCharFormat f;
  f.setAnchor(true);
  f.setAnchorHref("http://x.test/?q=\"a\"");
  QTextCursor(&doc).insertText("x", f);
  QTextDocument back;
  QTextCursor cursor(&back);
  ASSERT_TRUE(ReadRtf(WriteRtf(doc), cursor));
  // The target is the last comma-separated field of the description, which works as long as the
  // link holds no comma. A raw quote would end the quoted target in the RTF field, so it comes
  // back as %22.
  EXPECT_EQ(DescribeCharAt(back, 0).section(u',', -1), "href=http://x.test/?q=%22a%22");
}

TEST(RtfRoundTrip, WindowsCodePageTextUsesHexEscapes) {
  QTextDocument doc;
  QTextCursor(&doc).insertText(QString::fromUtf16(u"caf\u00E9 \u20AC \u65E5"));
  const QByteArray rtf = WriteRtf(doc);
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
  // The first two characters exist in code page 1252, as bytes e9 and 80. The third does not, so
  // it is written as its decimal code, 0x65E5 = 26085, with a question mark for readers that lack
  // Unicode.
  EXPECT_TRUE(rtf.contains("caf\\'e9 \\'80 \\u26085?")) << rtf.constData();
}

TEST(RtfRoundTrip, RangeKeepsTheFormatsOfItsCharacters) {
  QTextDocument doc;
  BuildRichDocument(doc);
  const QString text = DocumentText(doc);
  struct TRange {
    int from, to;
  };
  const int second = doc.begin().next().position();
  // The ranges start inside "plain ", cross from "bold " into the second paragraph, take the
  // paragraph break plus one letter, and take exactly the seven letters of "centred". Changing
  // those texts in BuildRichDocument shifts what is covered.
  const TRange ranges[] = {{3, 40}, {10, second + 4}, {second - 1, second + 1}, {second, second + 7}};
  for (const TRange& r : ranges) {
    SCOPED_TRACE(QStringLiteral("%1..%2").arg(r.from).arg(r.to).toStdString());
    QTextDocument back;
    RoundTrip(doc, back, r.from, r.to);
    // Stops here on a mismatch, since the loop below pairs position i in the copy with r.from + i
    // in the source.
    ASSERT_EQ(DocumentText(back), text.mid(r.from, r.to - r.from));
    for (int i = 0; i < r.to - r.from; ++i) {
      // Paragraph breaks are skipped: only real characters have their formats compared.
      if (text[r.from + i] == u'\n') continue;
      EXPECT_EQ(DescribeCharAt(back, i), DescribeCharAt(doc, r.from + i)) << "at " << i;
    }
  }
}

TEST(RtfRoundTrip, EmptyDocument) {
  QTextDocument doc, back;
  RoundTrip(doc, back);
  EXPECT_EQ(DocumentText(back), "");
  // A QTextDocument has one block even when empty, so reading must not add a second.
  EXPECT_EQ(back.blockCount(), 1);
}

}  // namespace
