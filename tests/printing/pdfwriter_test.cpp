// SPDX-License-Identifier: GPL-3.0-or-later
// Plain text printed to a PDF file by the program's own writer: the same pages, words at the same
// places (as a PDF reader finds them) and the same document title as Qt's printer writes; a text
// the writer cannot draw goes to Qt's printer and still prints.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <vector>

#include "platform/pdfwriter.h"
#include "pdf_printer.h"
#include "printed_editor.h"
#include "support/temp_files.h"

namespace {

struct TWord {
  int Page = 0;
  double Box[4] = {};
  QString Text;
};

// The words of a PDF with their boxes, as poppler finds them.
std::vector<TWord> Words(const QString& pdf) {
  const QString html = RunTool(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
  static const QRegularExpression item(QStringLiteral(
      "<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
  std::vector<TWord> words;
  int page = 0;
  for (auto it = item.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(0) == QLatin1String("<page ")) {
      ++page;
      continue;
    }
    TWord w;
    w.Page = page;
    for (int k = 0; k < 4; ++k) w.Box[k] = m.captured(k + 1).toDouble();
    w.Text = m.captured(5);
    words.push_back(w);
  }
  return words;
}

QString Info(const QString& pdf, const char* field) {
  const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^%1:[ ]*(.*)$").arg(QLatin1String(field)), QRegularExpression::MultilineOption)
          .match(info);
  return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// Whether the file came from the program's own writer (simple fonts) or Qt's (composite fonts).
bool OwnWriter(const QString& pdf) {
  const QString fonts = RunTool(QStringLiteral("pdffonts"), {pdf});
  return fonts.contains(QLatin1String("WinAnsi")) && !fonts.contains(QLatin1String("Identity-H"));
}

QString Repeat(const QString& line, int count) {
  QStringList lines;
  for (int i = 0; i < count; ++i) lines << line.arg(i + 1);
  return lines.join(QLatin1Char('\n'));
}

TRuxPageStyle FooterStyle() {
  TRuxPageStyle s = DefaultPageStyle();
  s.DifferentFirstPage = false;
  s.Header.SetText(QString());
  s.Footer.SetText(QStringLiteral("|{page} of {pages}|"));
  s.Footer.Font.SetSize(8);
  s.Borders = BorderBit(blBodyLeft) | BorderBit(blBodyRight);
  return s;
}

// Prints the text with the style to out, with or without the program's own writer; pages
// counts the page hook's calls (the window's print flow keeps its progress with it).
void Print(const QString& text, const TRuxPageStyle& style, const QString& out, bool own,
           TPrinterOrientation orientation = poPortrait, std::vector<int>* pages = nullptr) {
  TPrintedEditor printed;
  printed.Print->SetOrientation(orientation);
  if (pages) printed.Print->OnAfterPage = [pages](TRuxRichEditPrint*, QPainter*, int page) { pages->push_back(page); };
  printed.Editor.SetPlainText(true);
  TFont2 font;
  font.SetName(QStringLiteral("Courier New"));
  font.SetSize(10);
  printed.Editor.SetFont2(font);
  printed.Print->SetPageStyle(style);
  printed.Editor.SetTextValue(text);
  printed.Editor.SetFileName(QStringLiteral("/tmp/notes.txt"));
  SetOwnPdfWriting(own);
  Printer().SetOutputFileName(out);
  ASSERT_FALSE(printed.Print->PrintToPrinter(QStringLiteral("notes.txt"), 1, TRuxRichEditPrint::AllPages, 1, false));
  SetOwnPdfWriting(true);
}

}  // namespace

TEST(PdfWriter, SameWordsAtTheSamePlacesAsQtsPrinter) {
  TPdfPrinter printer;
  QTemporaryDir dir;
  const struct {
    const char* Name;
    QString Text;
    TRuxPageStyle Style;
    TPrinterOrientation Orientation = poPortrait;
  } cases[] = {
      {"tabs", QStringLiteral("Name\tValue\tNote\nalpha\t1\tfirst\n\tindented\tby a tab\nab\tc\t\td (x) \\ y\n"),
       DefaultPageStyle()},
      {"latin1", QString::fromUtf8("Grüße aus Köln, café, naïve, ÆØÅ æøå ¿½ © ±×÷ ÿ\nnon\u00a0breaking space"),
       DefaultPageStyle()},
      {"wrapping",
       Repeat(QStringLiteral("%1 a long line that wraps at the width of the page, word after word, "
                             "until it has taken several rows on the page "),
              1) +
           Repeat(QStringLiteral(" more words in row %1"), 40).replace(QLatin1Char('\n'), QLatin1Char(' ')),
       DefaultPageStyle()},
      {"pages", Repeat(QStringLiteral("Line %1 of a text of several pages"), 200), FooterStyle()},
      {"landscape", Repeat(QStringLiteral("Row %1\tof a sheet turned sideways"), 60), DefaultPageStyle(), poLandscape},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString qt = dir.filePath(QStringLiteral("%1-qt.pdf").arg(QLatin1String(c.Name)));
    const QString own = dir.filePath(QStringLiteral("%1-own.pdf").arg(QLatin1String(c.Name)));
    Print(c.Text, c.Style, qt, false, c.Orientation);
    Print(c.Text, c.Style, own, true, c.Orientation);
    ASSERT_TRUE(OwnWriter(own));
    ASSERT_FALSE(OwnWriter(qt));
    RunTool(QStringLiteral("qpdf"), {"--check", own});  // fails the test on a malformed file
    EXPECT_EQ(Info(own, "Pages"), Info(qt, "Pages"));
    EXPECT_EQ(Info(own, "Page size"), Info(qt, "Page size"));
    EXPECT_EQ(Info(own, "Title"), Info(qt, "Title"));
    EXPECT_EQ(Info(own, "Creator"), Info(qt, "Creator"));
    const std::vector<TWord> a = Words(qt), b = Words(own);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    // The clock's words may have moved on between the two jobs.
    static const QRegularExpression clock(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    for (size_t i = 0; i < a.size(); ++i) {
      SCOPED_TRACE(a[i].Text.toStdString());
      EXPECT_EQ(a[i].Page, b[i].Page);
      if (!clock.match(a[i].Text).hasMatch()) {
        EXPECT_EQ(a[i].Text, b[i].Text);
      }
      for (int k = 0; k < 4; ++k) EXPECT_NEAR(a[i].Box[k], b[i].Box[k], 0.5) << k;
    }
  }
}

TEST(PdfWriter, TextItCannotDrawGoesToQtsPrinter) {
  TPdfPrinter printer;
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("cjk.pdf"));
  Print(QString::fromUtf8("Latin text, then 漢字 in another font"), DefaultPageStyle(), out, true);
  EXPECT_FALSE(OwnWriter(out));
  EXPECT_TRUE(RunTool(QStringLiteral("pdftotext"), {out, "-"}).contains(QString::fromUtf8("漢字")));
}

TEST(PdfWriter, PageHookRunsForEachWrittenPage) {
  TPdfPrinter printer;
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("hooked.pdf"));
  std::vector<int> pages;
  Print(Repeat(QStringLiteral("Line %1"), 150), DefaultPageStyle(), out, true, poPortrait, &pages);
  EXPECT_TRUE(OwnWriter(out));
  EXPECT_EQ(pages, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Info(out, "Pages"), QStringLiteral("3"));
}

// A font whose licence forbids carrying it in a file is left to Qt's printer, which draws its
// outlines instead: the embedding bits of the font's OS/2 table decide.
TEST(PdfWriter, FontsEmbeddedOnlyWhereTheirLicenceAllows) {
  const struct {
    quint16 FsType;
    bool Embedded;
  } cases[] = {
      {0x0000, true},   // installable
      {0x0002, false},  // restricted: no embedding
      {0x0004, true},   // preview and print
      {0x0008, true},   // editable
      {0x0006, true},   // older fonts: the least restrictive bit holds
      {0x0100, true},   // no subsetting: the font goes in whole anyway
      {0x0200, false},  // bitmaps only
      {0x0204, false},
  };
  for (const auto& c : cases) EXPECT_EQ(FontMayBeEmbedded(c.FsType), c.Embedded) << std::hex << c.FsType;
}
