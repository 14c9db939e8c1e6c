// SPDX-License-Identifier: GPL-3.0-or-later
// The print flow and page setup on real document tabs: the print dialog's range, the cancel
// dialog, the borrowed page events, cancelling, failing jobs, the PDF printer's output file and
// the page-setup conversions with their follow-up into every open document; and Qt's print
// dialog as the flow sets it up.
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPageSize>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include "documents/pagesetupdialog.h"
#include "documents/printdialog.h"
#include "documents/progressform.h"
#include "documents_fixture.h"
#include "platform/dialogs.h"
#include "platform/printers.h"
#include "printing/richeditprint.h"
#include "richedit/ruxrichedit.h"
#include "support/fake_printer.h"

namespace {

// Runs the print flow on real document tabs with its dialogs scripted: a test queues the answers
// the print, page setup, save and message dialogs will give, calls Print or PageSetup, and then
// reads the recorded requests, messages and jobs. Answers must be queued before the call that uses
// them. The fake printer records sheets and can refuse a job, while the PDF fixture further down
// writes real files through Qt's printer. Later tests open Qt's own print dialog, check the unit
// and flag conversions and carry page setup values into a second document. The printer is shared
// state, so tests that change its source, paper or orientation put it back.
class PrintFlowTest : public DocumentsTest {
protected:
  // An untitled plain-text document of at least `pages` pages.
  TFileTabSheet* Document(int pages) {
    TFileTabSheet* doc = Pages.NewFile(QStringLiteral("untitled"), vtPlainText);
    QStringList lines;
    do {
      // Adds 40 lines per round, so the document may have more pages than asked for. Tests that
      // need the exact number read GetPageCount().
      for (int i = 0; i < 40; ++i) lines << QStringLiteral("Line %1").arg(lines.size() + 1);
      doc->FEditor->SetTextValue(lines.join(QLatin1Char('\n')));
    } while (doc->FPrint->GetPageCount() < pages);
    return doc;
  }
  static TPrintDialogResult Range(int from, int to, int copies = 1) {
    TPrintDialogResult r;
    r.Accepted = true;
    // A start page of 0 stands for no range, so Range(0, 0) prints the whole document.
    r.PageRange = from > 0;
    r.FromPage = from;
    r.ToPage = to;
    r.Copies = copies;
    return r;
  }
  // Owner is declared before Dialog, which gets its address; members are destroyed in reverse
  // order, so the dialog goes first.
  QWidget Owner;
  TFakePrinter Fake;
  TRuxPrintDialog Dialog{&Owner, QStringLiteral("Qor3")};
};

TEST_F(PrintFlowTest, RangesPrintTheirPagesAndTheCancelDialogShowsThem) {
  TFileTabSheet* doc = Document(5);
  const struct {
    int From, To, Copies;
    const char* RangeText;
    // Sheets count the copies as well: pages 2 to 3 in two copies make 4.
    size_t Sheets;
  } cases[] = {
      {2, 2, 1, "Range (Page 2)", 1},
      {2, 5, 1, "Range (Pages 2-5)", 4},
      {2, 3, 2, "Range (Pages 2-3)", 4},
  };
  for (const auto& c : cases) {
    Dialogs.PrintResults.push_back(Range(c.From, c.To, c.Copies));
    ASSERT_TRUE(doc->Print(Dialog, Dir.path()));
    EXPECT_EQ(Fake.LastJob().Sheets.size(), c.Sheets) << c.RangeText;
    TRuxPrintCancelDialog* cancel = Dialog.CancelDialog();
    EXPECT_EQ(cancel->PrintRangeLbl->text(), QString::fromLatin1(c.RangeText));
    // The progress counts are in sheets over all copies, not in distinct pages.
    EXPECT_EQ(cancel->PagesToPrint(), int(c.Sheets));
    EXPECT_EQ(cancel->PagesPrinted(), int(c.Sheets));
    EXPECT_EQ(cancel->ProgressBar->value(), cancel->ProgressBar->maximum());
    EXPECT_EQ(cancel->CollateLbl->text(), "No");
    EXPECT_TRUE(cancel->FormInfoLbl->text().startsWith("Letter"));
    EXPECT_FALSE(cancel->isVisible());
    // The owner window is disabled while a job runs, so it must be usable again after each one.
    EXPECT_TRUE(Owner.isEnabled());
  }
  // The dialog offered the whole document.
  const TPrintDialogRequest& asked = Dialogs.PrintRequests.back();
  EXPECT_EQ(asked.MinPage, 1);
  EXPECT_EQ(asked.FromPage, 1);
  EXPECT_EQ(asked.MaxPage, doc->FPrint->GetPageCount());
  EXPECT_EQ(asked.ToPage, asked.MaxPage);
  EXPECT_EQ(Fake.LastJob().Title, "Qor3 - " + doc->FEditor->GetFileName());
  EXPECT_TRUE(Dialogs.Messages.empty());

  Dialogs.PrintResults.push_back(Range(0, 0));
  ASSERT_TRUE(doc->Print(Dialog, Dir.path()));
  const int count = doc->FPrint->GetPageCount();
  EXPECT_EQ(Fake.LastJob().Sheets.size(), size_t(count));
  EXPECT_EQ(Dialog.CancelDialog()->PrintRangeLbl->text(), QStringLiteral("All (Pages 1-%1)").arg(count));
}

TEST_F(PrintFlowTest, ACancelledDialogPrintsNothingAndAsksNothing) {
  TFileTabSheet* doc = Document(1);
  Dialogs.PrintResults.push_back({});
  // Print returns false when the user backs out before a job starts. A job that is stopped or
  // refused later still returns true, as the tests below show.
  EXPECT_FALSE(doc->Print(Dialog, Dir.path()));
  EXPECT_TRUE(Fake.Jobs.empty());
  EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(PrintFlowTest, AnotherPageHandlerRunsForEveryPageAndIsGivenBack) {
  TFileTabSheet* doc = Document(3);
  int calls = 0, ends = 0;
  // The flow borrows these events for its own progress display. It has to call the handlers it
  // found there and put them back when the job ends.
  doc->FPrint->OnAfterPage = [&](TRuxRichEditPrint*, QPainter*, int) { ++calls; };
  doc->FPrint->OnEndPrint = [&](TRuxRichEditPrint*) { ++ends; };
  Dialogs.PrintResults.push_back(Range(1, 3));
  ASSERT_TRUE(doc->Print(Dialog, Dir.path()));
  EXPECT_EQ(calls, 3);
  EXPECT_GE(ends, 1);
  ASSERT_TRUE(doc->FPrint->OnAfterPage);
  // Calling the event by hand shows who is still attached: the test's counter goes from 3 to 4,
  // while the dialog's count of printed pages stays at 3. The null painter is fine because this
  // handler ignores it.
  doc->FPrint->OnAfterPage(doc->FPrint, nullptr, 1);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(Dialog.CancelDialog()->PagesPrinted(), 3);  // the dialog's own handler is gone
}

TEST_F(PrintFlowTest, CancelDuringTheJobStopsAfterThePageAndSaysSo) {
  TFileTabSheet* doc = Document(4);
  // The click arrives while the first page is printed, as the window keeps handling input.
  doc->FPrint->OnAfterPage = [&](TRuxRichEditPrint*, QPainter*, int page) {
    EXPECT_FALSE(Owner.isEnabled());
    EXPECT_TRUE(Dialog.CancelDialog()->isVisible());
    // A cancel takes effect between pages, so page 1 is finished and the aborted job holds exactly
    // one sheet.
    if (page == 1) Dialog.CancelDialog()->CancelBtn->click();
  };
  Dialogs.PrintResults.push_back(Range(0, 0));
  // Scripts the OK that closes the message about the cancelled job.
  Dialogs.Answer(IDOK);
  // True although the job was aborted: the result says that the flow got past its dialogs, not
  // that all pages came out.
  ASSERT_TRUE(doc->Print(Dialog, Dir.path()));
  EXPECT_TRUE(Fake.LastJob().Aborted);
  EXPECT_EQ(Fake.LastJob().Sheets.size(), 1u);
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0].Text, "Print cancelled by user");
  EXPECT_EQ(Dialogs.Messages[0].Caption, "Qor3");
  EXPECT_EQ(Dialogs.Messages[0].Flags, MB_OK | MB_ICONINFORMATION);
  EXPECT_TRUE(Owner.isEnabled());
  EXPECT_FALSE(Dialog.CancelDialog()->isVisible());
}

// Esc and the window's close button cancel the job as the Cancel button does; the window stays
// until the job has stopped, and names the job by its title.
TEST_F(PrintFlowTest, EscAndCloseOnTheProgressWindowCancelTheJob) {
  TFileTabSheet* doc = Document(4);
  for (const bool escape : {true, false}) {
    // Set again in each round, because the handler captures that round's loop variable by
    // reference.
    doc->FPrint->OnAfterPage = [&](TRuxRichEditPrint*, QPainter*, int page) {
      TRuxPrintCancelDialog* cancel = Dialog.CancelDialog();
      EXPECT_EQ(cancel->DocNameLbl->text(), "Qor3 - " + doc->FEditor->GetFileName());
      if (page != 1) return;
      if (escape) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent and close() both deliver their event before they return, so the check below
        // sees what the window did with it.
        QCoreApplication::sendEvent(cancel, &esc);
      } else {
        cancel->close();
      }
      // Hiding the window here would take away the progress display while the printer is still
      // finishing its page.
      EXPECT_TRUE(cancel->isVisible()) << "the job is still ending";
    };
    Dialogs.PrintResults.push_back(Range(0, 0));
    Dialogs.Answer(IDOK);
    ASSERT_TRUE(doc->Print(Dialog, Dir.path()));
    EXPECT_TRUE(Fake.LastJob().Aborted) << escape;
    EXPECT_EQ(Fake.LastJob().Sheets.size(), 1u) << escape;
    ASSERT_FALSE(Dialogs.Messages.empty());
    // Messages pile up over the two rounds, so the newest one is checked.
    EXPECT_EQ(Dialogs.Messages.back().Text, "Print cancelled by user");
    EXPECT_FALSE(Dialog.CancelDialog()->isVisible());
  }
}

// A printer chosen in the dialog with a smaller sheet has more pages: the range is clamped to
// them and the progress window counts them.
TEST_F(PrintFlowTest, APrinterChosenInTheDialogCountsItsOwnPages) {
  TFixedPrinterSource two{{QStringLiteral("Fake Printer"), QStringLiteral("Half Sheet")}, QStringLiteral("Fake Printer")};
  SetPrinterSource(&two);
  // Resets the source even if an assertion leaves the test early. It is declared after the source,
  // so it is destroyed first and the source is uninstalled while it still exists.
  struct TRestore {
    ~TRestore() { SetPrinterSource(nullptr); }
  } restore;
  Fake.PortraitSizes[QStringLiteral("Half Sheet")] = QSize(5100, 3300);
  TFileTabSheet* doc = Document(2);
  const int onFirst = doc->FPrint->GetPageCount();
  // 99 lies past the end on either printer. The clamp must use the count for the chosen printer;
  // the first printer's smaller count would cut off the last pages.
  Dialogs.PrintResults.push_back(Range(1, 99));
  Dialogs.PrintResults.back().PrinterName = QStringLiteral("Half Sheet");
  ASSERT_TRUE(doc->Print(Dialog, Dir.path()));
  // Counted again after the job, now for the sheet of the printer picked in the dialog.
  const int onSecond = doc->FPrint->GetPageCount();
  EXPECT_GT(onSecond, onFirst);
  EXPECT_EQ(Fake.LastJob().Sheets.size(), size_t(onSecond));
  EXPECT_EQ(Dialog.CancelDialog()->PagesToPrint(), onSecond);
  EXPECT_EQ(Dialog.CancelDialog()->PrintRangeLbl->text(), QStringLiteral("Range (Pages 1-%1)").arg(onSecond));
}

// A count that takes longer than a moment shows the progress window; its Cancel stops the count
// before the print dialog, and nothing prints.
TEST_F(PrintFlowTest, CancelWhileCountingPrintsNothing) {
  TFileTabSheet* doc = Document(3);
  // With no waiting time, even a short count brings up the progress window.
  Dialog.CountMomentMs = 0;
  bool shown = false;
  // Runs while Print is still counting, since the count lets events through.
  QTimer::singleShot(0, [&] {
    shown = Dialog.CountProgress() && Dialog.CountProgress()->isVisible() && !Owner.isEnabled();
    // Clicks only if the window was really up, so a missing window shows as a failed check and not
    // as a null pointer access.
    if (shown) Dialog.CountProgress()->CancelBtn->click();
  });
  EXPECT_FALSE(doc->Print(Dialog, Dir.path()));
  EXPECT_TRUE(shown);
  EXPECT_TRUE(Dialogs.PrintRequests.empty());
  EXPECT_TRUE(Fake.Jobs.empty());
  EXPECT_FALSE(Dialog.CountProgress()->isVisible());
  EXPECT_TRUE(Owner.isEnabled());
}

// The job takes the count made for the dialog: a {pages} field shows the whole count on every
// page, also when the job is a range.
TEST_F(PrintFlowTest, TheCountMadeForTheDialogFillsThePagesField) {
  TFileTabSheet* doc = Document(3);
  TRuxHeaderText footer;
  footer.SetText(QStringLiteral("|{page}/{pages}|"));
  doc->FPrint->SetFooter(footer);
  // Counted after the footer is set, so that this count and the job's use the same page layout.
  const int count = doc->FPrint->GetPageCount();
  Dialogs.PrintResults.push_back(Range(2, count));
  ASSERT_TRUE(doc->Print(Dialog, Dir.path()));
  const TRecordedJob& job = Fake.LastJob();
  ASSERT_EQ(job.Sheets.size(), size_t(count - 1));
  // The range starts at page 2, so page 2 is sheet 0. With three pages, sheet 0 must show 2/3 and
  // sheet 1 must show 3/3; a count taken from the range would give 2 as the total.
  for (int page = 2; page <= count; ++page)
    EXPECT_TRUE(job.Sheets[page - 2].AllText().contains(QStringLiteral("%1/%2").arg(page).arg(count)))
        << job.Sheets[page - 2].AllText().toStdString();
}

TEST_F(PrintFlowTest, AJobThePrinterRefusesIsAPrinterErrorNotACancel) {
  TFileTabSheet* doc = Document(1);
  Fake.FailBegin = true;
  Dialogs.PrintResults.push_back(Range(0, 0));
  Dialogs.Answer(IDOK);
  ASSERT_TRUE(doc->Print(Dialog, Dir.path()));
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  // The caption and the error icon tell a refused job from a user's cancel, which comes as an
  // information message under the program's name.
  EXPECT_EQ(Dialogs.Messages[0].Caption, "Printer Exception");
  EXPECT_EQ(Dialogs.Messages[0].Flags, MB_OK | MB_ICONERROR);
  EXPECT_TRUE(Owner.isEnabled());
}

// The PDF printer alone, through Qt's printer.
class PdfFlowTest : public DocumentsTest {
protected:
  // The source is a member and so already built when this body runs. The destructor's body clears
  // the output file and uninstalls the source before the member is destroyed.
  PdfFlowTest() {
    SetPrinterSource(&Source);
    ResetPrinterFirstTime();
  }
  ~PdfFlowTest() override {
    Printer().SetOutputFileName(QString());
    SetPrinterSource(nullptr);
  }
  TFixedPrinterSource Source{{PdfPrinterName()}, PdfPrinterName()};
  QWidget Owner;
  TRuxPrintDialog Dialog{&Owner, QStringLiteral("Qor3")};
};

TEST_F(PdfFlowTest, ProposesTheTitleBesideTheDocumentAndRefusesTheDocumentItself) {
  const QString source = File(QStringLiteral("report.txt"), "one\ntwo\n");
  ASSERT_TRUE(Pages.OpenDocument(source, false));
  TFileTabSheet* doc = Pages.ActiveTab();
  TPrintDialogResult all;
  all.Accepted = true;
  Dialogs.PrintResults.push_back(all);
  // The first file chosen is the document being printed. The flow must refuse it with an error and
  // ask again, which is when the second choice is used.
  Dialogs.SaveResults.push_back(Chosen({source}));
  Dialogs.Answer(IDOK);
  const QString out = Dir.filePath(QStringLiteral("report.pdf"));
  Dialogs.SaveResults.push_back(Chosen({out}));
  // The folder passed in is just a fallback: the document has a folder of its own, and the save
  // dialog must open there.
  ASSERT_TRUE(doc->Print(Dialog, QStringLiteral("/elsewhere")));
  ASSERT_EQ(Dialogs.SaveRequests.size(), 2u);
  EXPECT_EQ(Dialogs.SaveRequests[0].FileName, "report.pdf");
  EXPECT_EQ(Dialogs.SaveRequests[0].InitialDir, Dir.path());
  EXPECT_TRUE(Dialogs.SaveRequests[0].OverwritePrompt);
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0].Flags, MB_OK | MB_ICONERROR);
  // Proves that the refusal came before anything was written over the source.
  EXPECT_EQ(ReadFileBytes(source), "one\ntwo\n");
  EXPECT_TRUE(ReadFileBytes(out).startsWith("%PDF"));
  // The file name belongs to one job. Left set, it would still be there for the next print.
  EXPECT_TRUE(Printer().OutputFileName().isEmpty());
}

// The sheet chosen in Page Setup is the one pages are measured for and printed on.
TEST_F(PdfFlowTest, PageSetupPaperReachesThePrinterAndThePrintedPages) {
  struct TRestore {
    ~TRestore() { Printer().SetPaperSize(QPageSize()); }
  } restore;
  const QString source = File(QStringLiteral("sheet.txt"), "one\ntwo\n");
  ASSERT_TRUE(Pages.OpenDocument(source, false));
  TFileTabSheet* doc = Pages.ActiveTab();
  TRuxPageSetupDialog setup;
  // The first round is cancelled; it serves to record the values that the dialog is offered.
  Dialogs.PageSetupResults.push_back({});
  EXPECT_FALSE(doc->PageSetup(setup));
  ASSERT_EQ(Dialogs.PageSetupRequests.size(), 1u);
  TPageSetupResult answer;
  answer.Accepted = true;
  // Starts from the offered values, so that the paper is the one thing this answer changes.
  answer.Values = Dialogs.PageSetupRequests[0];
  answer.Values.PaperWidth = 5827;  // A5 in thousandths of an inch
  answer.Values.PaperHeight = 8268;
  Dialogs.PageSetupResults.push_back(answer);
  ASSERT_TRUE(doc->PageSetup(setup));
  // The plain width and height must be recognised as a named sheet: 148 by 210 mm is 5827 by 8268
  // thousandths of an inch.
  EXPECT_EQ(Printer().PaperSize().id(), QPageSize::A5);
  const QSize size = Printer().PhysicalSize(), dpi = Printer().PixelsPerInch();
  // Dots divided by dots per inch give inches, with 0.02 left for rounding to whole dots.
  EXPECT_NEAR(double(size.width()) / dpi.width(), 5.83, 0.02);
  EXPECT_NEAR(double(size.height()) / dpi.height(), 8.27, 0.02);

  TPrintDialogResult all;
  all.Accepted = true;
  Dialogs.PrintResults.push_back(all);
  const QString out = Dir.filePath(QStringLiteral("sheet.pdf"));
  Dialogs.SaveResults.push_back(Chosen({out}));
  ASSERT_TRUE(doc->Print(Dialog, Dir.path()));
  const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  // pdfinfo is optional: without it the test ends here, with the checks on the printer already
  // made.
  if (pdfinfo.isEmpty()) return;
  QProcess info;
  info.start(pdfinfo, {out});
  ASSERT_TRUE(info.waitForFinished(30000));
  const QString shown = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(shown.contains(QStringLiteral("(A5)"))) << shown.toStdString();
}

TEST_F(PdfFlowTest, AnUntitledDocumentProposesTheOpenFolderAndACancelPrintsNothing) {
  TFileTabSheet* doc = Pages.NewFile(QStringLiteral("untitled"), vtPlainText);
  TPrintDialogResult all;
  all.Accepted = true;
  Dialogs.PrintResults.push_back(all);
  // No save answer is queued, which counts as a cancelled save dialog, so Print returns false and
  // the folder stays empty.
  EXPECT_FALSE(doc->Print(Dialog, Dir.path()));
  ASSERT_EQ(Dialogs.SaveRequests.size(), 1u);
  EXPECT_EQ(Dialogs.SaveRequests[0].FileName, "untitled.pdf");
  EXPECT_EQ(Dialogs.SaveRequests[0].InitialDir, Dir.path());
  EXPECT_TRUE(QDir(Dir.path()).entryList(QDir::Files).isEmpty());
}

// Qt's print dialog offers what the print flow uses: the printer, the page range, copies and
// collation. Paper and orientation, which the flow would drop, are not offered.
TEST(QtPrintDialog, OffersNoPaperOrOrientation) {
  struct TRestore {
    // Remembers the current dialog service before it is replaced, so that the destructor can put
    // it back on any way out of the test.
    TDialogService* Previous = &Dialogs();
    ~TRestore() { SetDialogs(Previous); }
  } restore;
  // Leaves the scripted dialogs for the ones that Qt really shows.
  SetDialogs(nullptr);
  TFixedPrinterSource source{{PdfPrinterName()}, PdfPrinterName()};
  SetPrinterSource(&source);
  // Queued before the dialog opens; it runs inside the dialog's own event loop, when the dialog is
  // the active modal widget.
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    // The widgets are looked up by the object names that Qt's dialog gives them.
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_NE(printers, nullptr);
    EXPECT_TRUE(printers->isVisible());
    EXPECT_EQ(printers->currentText(), PdfPrinterName()) << "the printer the job goes to";
    auto* properties = dialog->findChild<QWidget*>(QStringLiteral("properties"));
    ASSERT_NE(properties, nullptr) << "the printer's properties button";
    EXPECT_FALSE(properties->isVisible());
    // With its options shown: the range, copies and collation.
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
      if (b->text().contains(QStringLiteral(">>"))) b->click();
    if (const QString dir = qEnvironmentVariable("QOR_SCREENSHOT_DIR"); !dir.isEmpty()) {
      // Lets the newly opened options be laid out and painted before the picture is taken.
      QApplication::processEvents();
      dialog->grab().save(dir + QStringLiteral("/print-dialog.png"));
    }
    static_cast<QDialog*>(dialog)->reject();
  });
  TPrintDialogRequest request;
  request.MaxPage = request.ToPage = 3;
  EXPECT_FALSE(Dialogs().PrintDialog(request).Accepted);
  // Print on the PDF printer goes through: its file is asked for after the dialog.
  QTimer::singleShot(0, [] {
    // This second timer acts on the next dialog opened below and accepts it unchanged.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
  });
  const TPrintDialogResult printed = Dialogs().PrintDialog(request);
  EXPECT_TRUE(printed.Accepted);
  EXPECT_EQ(printed.PrinterName, PdfPrinterName());
  // The source is a local, so it must be uninstalled before it goes out of scope.
  SetPrinterSource(nullptr);
}

// There are 1440 twips to the inch, so 720 twips are 500 thousandths of an inch, or 720 * 2540 /
// 1440 = 1270 hundredths of a millimetre. Each pair divides evenly, which lets one table check
// both directions.
TEST(PageSetupUnits, ConvertBothWaysRoundingHalfUp) {
  const struct {
    int Twips;
    TRuxPageSetupDialogUnits Units;
    int Value;
  } cases[] = {
      {720, psuInches1000ths, 500}, {720, psuMMs100ths, 1270}, {1440, psuInches1000ths, 1000},
      {1440, psuMMs100ths, 2540}, {0, psuMMs100ths, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TRuxPageSetupDialog::TwipsToUnits(c.Twips, c.Units), c.Value) << c.Twips;
    EXPECT_EQ(TRuxPageSetupDialog::UnitsToTwips(c.Value, c.Units), c.Twips) << c.Value;
  }
}

TEST(PageSetupOptions, FlagsMapBothWays) {
  TRuxPageSetupDialog d;
  EXPECT_EQ(d.GetOptionFlags(), PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES);
  // Setting flags replaces the options instead of adding to them: margins were on by default and
  // are off afterwards, as their flag is absent.
  d.SetOptionFlags(PSD_INHUNDREDTHSOFMILLIMETERS | PSD_DISABLEPRINTER);
  EXPECT_EQ(d.Units, psuMMs100ths);
  EXPECT_TRUE(d.Options.contains(psoDisablePrinter));
  EXPECT_FALSE(d.Options.contains(psoMargins));
  EXPECT_EQ(d.GetOptionFlags(), PSD_INHUNDREDTHSOFMILLIMETERS | PSD_DISABLEPRINTER);
  // Without a unit flag, the units fall back to thousandths of an inch.
  d.SetOptionFlags(0);
  EXPECT_EQ(d.Units, psuInches1000ths);
}

TEST_F(PrintFlowTest, PageSetupMarginsAndLandscapeReachEveryDocument) {
  TFileTabSheet* a = Document(1);
  TFileTabSheet* b = Document(1);
  // Taken from the second document, which is never sent through page setup itself and must change
  // all the same.
  const int portraitWidth = b->FPrint->PageRect().Width();
  TRuxPageSetupDialog setup;
  // Cancelled: nothing changes.
  Dialogs.PageSetupResults.push_back({});
  EXPECT_FALSE(a->PageSetup(setup));
  ASSERT_EQ(Dialogs.PageSetupRequests.size(), 1u);
  // The default left margin of 500 thousandths is half an inch, or 720 twips.
  EXPECT_EQ(Dialogs.PageSetupRequests[0].Margins[0], 500);
  EXPECT_TRUE(Dialogs.PageSetupRequests[0].Portrait);

  TPageSetupResult answer;
  answer.Accepted = true;
  answer.Values = Dialogs.PageSetupRequests[0];
  answer.Values.Margins[0] = 1000;
  answer.Values.Portrait = false;
  Dialogs.PageSetupResults.push_back(answer);
  ASSERT_TRUE(a->PageSetup(setup));
  // 1000 thousandths are one inch, which the document stores as 1440 twips.
  EXPECT_EQ(a->PrintMargins().left(), 1440);
  EXPECT_EQ(Printer().Orientation(), poLandscape);

  // What the main window does with the answer.
  TPageSettings page;
  page.PageMargins = a->PrintMargins();
  page.Portrait = Printer().Orientation() == poPortrait;
  EXPECT_FALSE(page.Portrait);
  // PageSetup gave the margins to the first document and the orientation to the printer. These two
  // calls carry them to the other tabs, the settings first because they are what gets applied.
  Pages.SetPageSettings(page);
  Pages.ApplyPrintMargins();
  EXPECT_EQ(b->PrintMargins().left(), 1440);
  // The page is wider although its left margin grew by half an inch, because turning the sheet
  // adds more than that.
  EXPECT_GT(b->FPrint->PageRect().Width(), portraitWidth);
  EXPECT_EQ(b->FPrint->Orientation(), poLandscape);
  // The printer outlives this test, so landscape would otherwise carry over into later ones.
  Printer().SetOrientation(poPortrait);
}

}  // namespace
