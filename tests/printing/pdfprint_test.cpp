// SPDX-License-Identifier: GPL-3.0-or-later
// Printing to the built-in PDF printer through Qt's printer: the file is a real document whose
// text a PDF reader finds line by line, with embedded fonts, one page per sheet at the printer's
// paper size, the default style's headers and its border lines.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "pdf_printer.h"
#include "printed_editor.h"
#include "support/temp_files.h"

TEST(PdfPrint, ThreePagesWithHeadersBordersAndEveryLineFindable) {
  TPdfPrinter pdf;
  QTemporaryDir dir;
  const QString source = dir.filePath(QStringLiteral("quarterly report.txt"));
  const QString out = dir.filePath(QStringLiteral("out.pdf"));
  TPrintedEditor printed;
  TRuxRichEdit& editor = printed.Editor;
  TRuxRichEditAdvPrint* print = printed.Print;
  editor.SetPlainText(true);
  TFont2 font;
  font.SetName(QStringLiteral("Courier New"));
  font.SetSize(10);
  editor.SetFont2(font);
  print->SetPageStyle(DefaultPageStyle());

  QStringList lines;
  do {
    for (int i = 0; i < 10; ++i) lines << QStringLiteral("Line %1 of the report, tab\there.").arg(lines.size() + 1, 4, 10, QLatin1Char('0'));
    editor.SetTextValue(lines.join(QLatin1Char('\n')));
  } while (print->GetPageCount() < 3);
  while (print->GetPageCount() > 3) {
    lines.removeLast();
    editor.SetTextValue(lines.join(QLatin1Char('\n')));
  }
  WriteFileBytes(source, editor.Text().toUtf8());
  editor.SetFileName(source);

  Printer().SetOutputFileName(out);
  ASSERT_FALSE(print->PrintToPrinter(QStringLiteral("quarterly report.txt"), 1, TRuxRichEditPrint::AllPages, 1, false));
  ASSERT_TRUE(QFile::exists(out));

  // One page per sheet, at the printer's paper size (points).
  const QString info = RunTool(QStringLiteral("pdfinfo"), {out});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
  const QSize sheet = Printer().PhysicalSize();
  const QSize dpi = Printer().PixelsPerInch();
  const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
  ASSERT_TRUE(size.hasMatch()) << info.toStdString();
  EXPECT_NEAR(size.captured(1).toDouble(), sheet.width() * 72.0 / dpi.width(), 1);
  EXPECT_NEAR(size.captured(2).toDouble(), sheet.height() * 72.0 / dpi.height(), 1);

  // Fonts embedded.
  const QStringList fonts = RunTool(QStringLiteral("pdffonts"), {out}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
  ASSERT_FALSE(fonts.isEmpty());
  for (const QString& f : fonts) EXPECT_TRUE(f.contains(QRegularExpression(QStringLiteral("\\byes\\b")))) << f.toStdString();

  // Page 2's header; page 1's own header; every line of the text, once, in order.
  const QString page2 = RunTool(QStringLiteral("pdftotext"), {"-layout", "-f", "2", "-l", "2", out, "-"});
  EXPECT_TRUE(page2.contains("Page 2 of 3")) << page2.left(400).toStdString();
  EXPECT_TRUE(page2.contains("Title: quarterly report.txt")) << page2.left(400).toStdString();
  EXPECT_FALSE(page2.contains("Printed By"));
  const QString page1 = RunTool(QStringLiteral("pdftotext"), {"-layout", "-f", "1", "-l", "1", out, "-"});
  EXPECT_TRUE(page1.contains("Printed By")) << page1.left(400).toStdString();
  EXPECT_TRUE(page1.contains("Page 1 of 3"));
  const QString all = RunTool(QStringLiteral("pdftotext"), {"-raw", out, "-"});
  qsizetype at = 0;
  for (const QString& line : lines) {
    const QString words = QString(line).replace(QLatin1Char('\t'), QLatin1Char(' ')).simplified();
    const qsizetype found = QString(all).replace(QLatin1Char('\t'), QLatin1Char(' ')).simplified().indexOf(words, at);
    EXPECT_GE(found, at) << words.toStdString();
    if (found >= 0) at = found + words.size();
    EXPECT_EQ(all.count(line.left(9)), 1) << line.toStdString();
  }

  // The borders: page 1 rendered at 36 pixels per inch has long dark rows (the lines around the
  // header and body) and long dark columns (the side lines).
  const QString prefix = dir.filePath(QStringLiteral("page"));
  RunTool(QStringLiteral("pdftoppm"), {"-r", "36", "-f", "1", "-l", "1", "-gray", "-singlefile", out, prefix});
  QImage image(prefix + QStringLiteral(".pgm"));
  ASSERT_FALSE(image.isNull());
  int longRows = 0, longColumns = 0;
  for (int y = 0; y < image.height(); ++y) {
    int dark = 0;
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 160;
    longRows += dark > image.width() * 3 / 4;
  }
  for (int x = 0; x < image.width(); ++x) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) dark += qGray(image.pixel(x, y)) < 160;
    longColumns += dark > image.height() * 3 / 4;
  }
  EXPECT_GE(longRows, 3);     // header top, header/body, body bottom
  EXPECT_GE(longColumns, 2);  // left and right
}
