// SPDX-License-Identifier: GPL-3.0-or-later
// Pagination, printing and rendering of an editor's text on the recording printer: the page
// table, page ranges with copies and collation, cancelled and empty jobs, the page geometry and
// its clamping, and a printer that is not there.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <map>
#include <optional>

#include "printed_editor.h"
#include "support/fake_printer.h"
#include "support/scripted_dialogs.h"
#include "support/trace_collector.h"

namespace {

struct TPrintFixture : TPrintedEditor {
  // Lines "L0", "L1", ... until the text has `pages` pages.
  void FillPages(int pages) {
    QString text;
    int n = 0;
    for (;;) {
      for (int i = 0; i < 20; ++i) text += QStringLiteral("L%1\n").arg(n++);
      Editor.SetTextValue(text);
      if (Print->GetPageCount() >= pages) break;
    }
    while (Print->GetPageCount() > pages) {
      text.chop(text.size() - text.lastIndexOf(QLatin1Char('L'), -2) + 0);
      Editor.SetTextValue(text);
    }
  }
  // The first line printed on a sheet.
  static QString FirstLine(const TRecordedSheet& sheet) { return sheet.Texts.empty() ? QString() : sheet.Texts.front().Text; }
  // The first line of a page (from 1) by the page table.
  QString PageStart(int page) {
    Print->PaginateTo(page);
    const int at = Print->PageOffsets()[page - 1].Start;
    return Editor.GetTextRange(at, at + 8).section(QLatin1Char('\r'), 0, 0);
  }
};

QStringList SheetStarts(const TRecordedJob& job) {
  QStringList starts;
  for (const TRecordedSheet& s : job.Sheets) starts << TPrintFixture::FirstLine(s);
  return starts;
}

}  // namespace

TEST(RichEditPrint, AnEmptyDocumentIsOnePageAndTheTableCoversTheText) {
  TFakePrinter printer;
  TPrintFixture f;
  EXPECT_EQ(f.Print->GetPageCount(), 1);
  EXPECT_TRUE(f.Print->PageOffsets().empty());  // counting keeps no table

  f.FillPages(3);
  ASSERT_TRUE(f.Print->PaginateTo(TRuxRichEditPrint::AllPages) || f.Print->PageOffsets().size() == 3);
  const auto& pages = f.Print->PageOffsets();
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].Start, 0);
  for (size_t i = 1; i < pages.size(); ++i) EXPECT_EQ(pages[i].Start, pages[i - 1].End + 1);
  EXPECT_EQ(pages.back().End, f.Editor.GetTextLen() - 1);
  EXPECT_FALSE(f.Print->PaginateTo(4));
  // Zero-based pages of positions; -1 stands for the first or the last page.
  EXPECT_EQ(f.Print->GetOffsetPages(pages[1].Start, pages[2].End), std::make_pair(1, 2));
  EXPECT_EQ(f.Print->GetOffsetPages(-1, -1), std::make_pair(0, 2));
  EXPECT_EQ(f.Print->GetOffsetPages(pages[0].End, 1 << 30), std::make_pair(0, -1));
  f.Editor.SetSel(pages[1].Start + 1, pages[2].Start);
  EXPECT_EQ(f.Print->GetSelStartPage(), 1);
  EXPECT_EQ(f.Print->GetSelEndPage(), 2);
}

TEST(RichEditPrint, PrintsARangeMeasuringThePagesBeforeIt) {
  TFakePrinter printer;
  TPrintFixture f;
  f.FillPages(10);
  ASSERT_EQ(f.Print->GetPageCount(), 10);
  const QString third = f.PageStart(3), fourth = f.PageStart(4);
  int started = 0, ended = 0;
  std::vector<int> drawn;
  f.Print->OnStartPrint = [&](TRuxRichEditPrint*) { ++started; };
  f.Print->OnEndPrint = [&](TRuxRichEditPrint*) { ++ended; };
  f.Print->OnAfterPage = [&](TRuxRichEditPrint*, QPainter*, int page) { drawn.push_back(page); };
  EXPECT_FALSE(f.Print->PrintToPrinter(QStringLiteral("Job"), 3, 4, 1, false));
  ASSERT_EQ(printer.Jobs.size(), 1u);
  const TRecordedJob& job = printer.LastJob();
  EXPECT_EQ(job.Title, "Job");
  EXPECT_TRUE(job.Ended);
  EXPECT_EQ(SheetStarts(job), QStringList({third, fourth}));
  EXPECT_EQ(drawn, std::vector<int>({3, 4}));
  EXPECT_EQ(started, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(f.Print->PageOffsets().empty());
}

TEST(RichEditPrint, CopiesRepeatPagesOrRangesBySheet) {
  TFakePrinter printer;
  TPrintFixture f;
  f.FillPages(3);
  const QString one = f.PageStart(1), two = f.PageStart(2);
  f.Print->PrintToPrinter(QStringLiteral("Uncollated"), 1, 2, 2, false);
  EXPECT_EQ(SheetStarts(printer.LastJob()), QStringList({one, one, two, two}));
  f.Print->PrintToPrinter(QStringLiteral("Collated"), 1, 2, 2, true);
  EXPECT_EQ(SheetStarts(printer.LastJob()), QStringList({one, two, one, two}));
  // The whole document, to the end.
  f.Print->PrintToPrinter(QStringLiteral("All"), 1, TRuxRichEditPrint::AllPages, 1, false);
  EXPECT_EQ(printer.LastJob().Sheets.size(), 3u);
}

TEST(RichEditPrint, ACancelledJobAndAJobWithoutPagesAreAborted) {
  TFakePrinter printer;
  TPrintFixture f;
  f.FillPages(4);
  f.Print->OnAfterPage = [&](TRuxRichEditPrint* sender, QPainter*, int page) {
    if (page == 2) sender->Cancel();
  };
  EXPECT_TRUE(f.Print->PrintToPrinter(QStringLiteral("Cancelled"), 1, 4, 3, true));
  EXPECT_TRUE(printer.LastJob().Aborted);
  EXPECT_FALSE(printer.LastJob().Ended);
  EXPECT_EQ(printer.LastJob().Sheets.size(), 2u);  // stopped after the page being printed

  f.Print->OnAfterPage = nullptr;
  EXPECT_FALSE(f.Print->PrintToPrinter(QStringLiteral("Past the end"), 7, 9, 1, false));
  EXPECT_TRUE(printer.LastJob().Aborted);
  EXPECT_FALSE(printer.LastJob().Ended);
  for (const TRecordedSheet& s : printer.LastJob().Sheets) EXPECT_TRUE(s.Texts.empty());

  // A job that cannot start prints nothing and says so.
  printer.FailBegin = true;
  EXPECT_TRUE(f.Print->PrintToPrinter(QStringLiteral("Refused"), 1, 1, 1, false));
}

TEST(RichEditPrint, WithoutAPrinterNothingPaginatesAndTheWarningShowsOnce) {
  TNoPrinters none;
  TScriptedDialogs dialogs;
  dialogs.Answer(IDOK);
  TPrintFixture f;
  f.Editor.SetTextValue(QStringLiteral("text"));
  EXPECT_EQ(f.Print->GetPageCount(), 0);
  QImage image(100, 100, QImage::Format_RGB32);
  QPainter painter(&image);
  EXPECT_FALSE(f.Print->RenderPage(&painter, 1));
  EXPECT_TRUE(f.Print->PrintToPrinter(QStringLiteral("x"), 1, 1, 1, false));
  f.Editor.SetWordWrapTo(wwtPrinter);
  EXPECT_EQ(f.Editor.GetWordWrap(), wwtNone);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Caption, "No Printer Installed");
  EXPECT_EQ(dialogs.Messages[0].Flags, unsigned(MB_OK | MB_ICONWARNING));
  EXPECT_TRUE(dialogs.Messages[0].Text.startsWith("Warning:  No printer is installed"));
  EXPECT_TRUE(dialogs.Messages[0].Text.contains("\r\n\r\nIf you do not have a printer available"));
  // No header has a height without a printer: without border lines the body fills the text
  // rectangle.
  TRuxPageStyle style = DefaultPageStyle();
  style.Borders = 0;
  f.Print->SetPageStyle(style);
  EXPECT_EQ(f.Print->GetTextHeight(style.Header), 0);
  EXPECT_EQ(f.Print->RendRect(1), f.Print->TextRect());
}

TEST(RichEditPrint, MarginsThePrinterCannotHonourGrow) {
  TFakePrinter printer;  // a quarter inch (360 twips) that cannot be printed on
  TPrintFixture f;
  struct Row { QMargins in, out; };
  const Row rows[] = {
      {{720, 720, 720, 720}, {720, 720, 720, 720}},
      {{0, 0, 0, 0}, {360, 360, 360, 360}},
      {{100, 1000, 0, 2000}, {360, 1000, 360, 2000}},
      {{6000, 720, 6000, 720}, {360, 360, 360, 360}},    // less than an inch wide
      {{720, 7500, 720, 7500}, {360, 360, 360, 360}},    // less than an inch tall
  };
  for (const Row& r : rows) {
    f.Print->SetMargins(r.in);
    EXPECT_EQ(f.Print->Margins(), r.out) << r.in.left() << "," << r.in.top();
    const TTwipsRect t = f.Print->TextRect();
    EXPECT_EQ(t, (TTwipsRect{r.out.left(), r.out.top(), 12240 - r.out.right(), 15840 - r.out.bottom()}));
  }
  EXPECT_EQ(f.Print->PageRect(), (TTwipsRect{0, 0, 12240, 15840}));
  // Landscape turns the sheet.
  f.Print->SetOrientation(poLandscape);
  f.Print->CalcRects();
  EXPECT_EQ(f.Print->PageRect(), (TTwipsRect{0, 0, 15840, 12240}));
}

TEST(RichEditPrint, UnitConversionsRoundAndDoNotOverflow) {
  QImage image(10, 10, QImage::Format_RGB32);
  image.setDotsPerMeterX(11811);  // 300 pixels per inch (rounded by the image)
  image.setDotsPerMeterY(3937);   // 100
  QPainter painter(&image);
  const int dx = image.logicalDpiX(), dy = image.logicalDpiY();
  const TTwipsRect r = TRuxRichEditPrint::TwipsToTargetRect(&painter, {1, 7, 2000000000, 1440});
  EXPECT_EQ(r.Left, int(std::lround(dx / 1440.0)));
  EXPECT_EQ(r.Top, int(std::lround(7.0 * dy / 1440)));
  EXPECT_EQ(r.Right, int(std::lround(2000000000.0 * dx / 1440)));
  EXPECT_EQ(r.Bottom, dy);
}

// A count in slices reports its progress and stops when told; a finished one counts as the
// whole count does, and a job or preview keeps it only for the text it was made for.
TEST(RichEditPrint, ACountReportsProgressAndStopsWhenTold) {
  TFakePrinter printer;
  TPrintFixture f;
  f.FillPages(4);
  std::vector<double> shares;
  EXPECT_EQ(f.Print->CountPages([&](double done) {
    shares.push_back(done);
    return true;
  }),
            4);
  ASSERT_FALSE(shares.empty());
  EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
  EXPECT_GT(shares.front(), 0.0);
  EXPECT_EQ(f.Print->CountPages([](double) { return false; }), std::nullopt);
  EXPECT_EQ(f.Print->GetPageCount(), 4);
  EXPECT_TRUE(f.Print->PageOffsets().empty());

  f.Print->SetKnownPageCount(9);
  EXPECT_EQ(f.Print->KnownPageCount(), -1) << "outside a job or preview";
  f.Print->BeginRender();
  EXPECT_EQ(f.Print->GetPageCount(), 9);
  f.Editor.SetTextValue(QStringLiteral("one page"));
  EXPECT_EQ(f.Print->GetPageCount(), 1) << "another text is counted again";
  f.Print->EndRender();
}

// The preview's pagination from the event loop: slices until the table holds the text.
TEST(RichEditPrint, PaginationInSlicesEndsWithTheWholeTable) {
  TFakePrinter printer;
  TPrintFixture f;
  f.FillPages(3);
  int slices = 1;
  while (!f.Print->PaginateSlice(0)) ++slices;
  EXPECT_EQ(slices, 3) << "a slice of no time lays out one page";
  EXPECT_EQ(f.Print->PageOffsets().size(), 3u);
  EXPECT_DOUBLE_EQ(f.Print->PaginatedShare(), 1.0);
}

TEST(RichEditPrint, RendersAPageScaledIntoTheRenderSize) {
  TFakePrinter printer;
  TPrintFixture f;
  f.FillPages(2);
  f.Print->SetPageStyle(DefaultPageStyle());
  QImage image(425, 550, QImage::Format_RGB32);  // a Letter sheet at 50 pixels per inch
  image.fill(Qt::white);
  f.Print->SetRenderSize(image.size());
  f.Print->BeginRender();
  EXPECT_TRUE(f.Print->PageOffsets().empty());  // pages are laid out as they are asked for
  {
    QPainter painter(&image);
    EXPECT_TRUE(f.Print->RenderPage(&painter, 2));
    EXPECT_FALSE(f.Print->RenderPage(&painter, 3));
    EXPECT_FALSE(f.Print->RenderPage(&painter, 0));
  }
  f.Print->EndRender();
  EXPECT_TRUE(f.Print->PageOffsets().empty());
  // Ink inside the top margin's band below it (header and border), none in the margins.
  auto inked = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
  };
  EXPECT_FALSE(inked(0, 0, 425, 20));      // above the half-inch top margin
  EXPECT_TRUE(inked(20, 25, 405, 60));     // header and its border lines
  EXPECT_TRUE(inked(20, 60, 405, 520));    // body text
  EXPECT_FALSE(inked(0, 530, 425, 550));   // below the bottom margin
}

// A trace monitor sees the print object's work as operations and the printer access as the
// printer functions' level.
TEST(RichEditPrint, TracesOperationsAtTheirLevelAndThePrinterAccessAtLevelZero) {
  TFakePrinter printer;
  TPrintFixture f;
  f.Editor.SetTextValue(QStringLiteral("text"));
  TTraceCollector monitor;
  ASSERT_TRUE(monitor.Start()) << monitor.Error().toStdString();
  f.Print->GetPageCount();
  std::map<QByteArray, int> levels;
  for (const TTraceMessage& m : monitor.TakeMessages()) {
    const qsizetype open = m.Text.indexOf('['), close = m.Text.indexOf(']');
    if (open >= 0 && close > open && m.Text.endsWith("Exit")) levels[m.Text.mid(open + 1, close - open - 1)] = m.Level;
  }
  EXPECT_EQ(levels["TRuxRichEditPrint::GetPageCount"], tlOperation);
  EXPECT_EQ(levels["TRuxRichEditPrint::PaginateTo"], tlOperation);
  ASSERT_TRUE(levels.count("RuxPrinterValid"));
  EXPECT_EQ(levels["RuxPrinterValid"], tlCreate);
}

