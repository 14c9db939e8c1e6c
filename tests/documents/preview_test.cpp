// SPDX-License-Identifier: GPL-3.0-or-later
// The print preview on real document tabs: navigation in both fitted views, switching views,
// zoom limits, the caption and status texts, the Print and Page Setup results, and a previewed
// page compared with the same page printed to PDF.
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "documents/previewform.h"
#include "documents_fixture.h"
#include "platform/clock.h"
#include "printing/richeditprint.h"
#include "richedit/ruxrichedit.h"
#include "support/fake_printer.h"

namespace {

// Builds text documents of a wanted page count and drives the preview form through its own buttons
// while it is shown. Document fills an editor until the pages fit, and Preview queues the test's
// actions, opens the form through the document and hands back its result. The checks then run
// inside that showing, against the form's status text, panels and buttons. The fixtures below
// differ in the printer behind the pages: a fake one for navigation, zoom and results, Qt's PDF
// printer for the pixel comparison. A printer has to be in place before Document is called with a
// page count, because counting pages needs one.
class PreviewTest : public DocumentsTest {
protected:
  // Grows the text line by line but counts pages at each tenth line only, then drops lines from
  // the end while there are too many pages. Zero pages returns the new document with its text
  // untouched.
  TFileTabSheet* Document(int pages, TViewType kind = vtPlainText) {
    TFileTabSheet* doc = Pages.NewFile(QStringLiteral("untitled"), kind);
    if (pages == 0) return doc;
    QStringList lines;
    for (;;) {
      lines << QStringLiteral("Line %1").arg(lines.size() + 1);
      doc->FEditor->SetTextValue(lines.join(QLatin1Char('\n')));
      if (lines.size() % 10 == 0 && doc->FPrint->GetPageCount() >= pages) break;
    }
    while (doc->FPrint->GetPageCount() > pages) {
      lines.removeLast();
      doc->FEditor->SetTextValue(lines.join(QLatin1Char('\n')));
    }
    return doc;
  }
  // Runs the preview of the document; `during` acts while it is shown, then it is cancelled.
  int Preview(TFileTabSheet* doc, const std::function<void()>& during) {
    // The zero timer fires once the form's event loop runs inside PrintPreview. The lambda
    // captures by reference, so it must run before this function returns; use the helper where the
    // preview really opens.
    QTimer::singleShot(0, &Form, [&] {
      during();
      // A click on Print or Page Setup has already closed the form, and its result must stand, so
      // the form is rejected only if it is still showing.
      if (Form.isVisible()) Form.reject();
    });
    return doc->PrintPreview(Form);
  }
  void Click(QToolButton* b) {
    // click() on a disabled button does nothing, so without this check a wrongly disabled button
    // would pass unnoticed. The assertion leaves this helper, not the calling test.
    ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    b->click();
  }
  static constexpr const char* Note = " (text may be clipped at margins - page breaks are representative of true output)";
  // One form serves all showings within a test, so the view chosen in one is still there in the
  // next. GoogleTest builds a new fixture, and so a new form, for each test.
  TRuxPreviewForm Form{QStringLiteral("Qor3")};
};

class FakePreviewTest : public PreviewTest {
protected:
  TFakePrinter Fake;
};

TEST_F(FakePreviewTest, TwoPageViewWalksFivePagesInPairs) {
  TFileTabSheet* doc = Document(5);
  Preview(doc, [&] {
    EXPECT_EQ(Form.PageCount(), 5);
    EXPECT_EQ(Form.StatusBar->text(), QStringLiteral("Page 1 of 5") + Note);
    EXPECT_FALSE(Form.FirstPageBtn->isEnabled());
    EXPECT_FALSE(Form.PrevPageBtn->isEnabled());
    Click(Form.TwoUpBtn);
    EXPECT_EQ(Form.StatusBar->text(), QStringLiteral("Pages 1 and 2 of 5") + Note);
    EXPECT_TRUE(Form.SecondPage->isVisible());
    // Page indexes count from 0 while the status text counts from 1: index 1 is page 2.
    EXPECT_EQ(Form.SecondPage->PageIndex(), 1);
    Click(Form.NextPageBtn);
    EXPECT_EQ(Form.StatusBar->text(), QStringLiteral("Pages 3 and 4 of 5") + Note);
    Click(Form.NextPageBtn);
    // Five pages leave the last pair half empty, so the text turns singular and the second panel
    // is hidden.
    EXPECT_EQ(Form.StatusBar->text(), QStringLiteral("Page 5 of 5") + Note);
    EXPECT_FALSE(Form.SecondPage->isVisible());
    EXPECT_FALSE(Form.NextPageBtn->isEnabled());
    EXPECT_FALSE(Form.LastPageBtn->isEnabled());
    Click(Form.PrevPageBtn);
    // Back from page 5 (index 4) goes a whole pair, to index 2, which is pages 3 and 4.
    EXPECT_EQ(Form.PageIndex(), 2);
    Click(Form.FirstPageBtn);
    // The last page in this view is the start of the last pair, so the status reads page 5 alone
    // and not pages 4 and 5.
    Click(Form.LastPageBtn);
    EXPECT_EQ(Form.StatusBar->text(), QStringLiteral("Page 5 of 5") + Note);
    EXPECT_FALSE(Form.NextPageBtn->isEnabled());
    EXPECT_FALSE(Form.LastPageBtn->isEnabled());
    // Side by side, the same size, one gap apart.
    Click(Form.FirstPageBtn);
    EXPECT_EQ(Form.FirstPage->size(), Form.SecondPage->size());
    EXPECT_EQ(Form.FirstPage->y(), Form.SecondPage->y());
    // QRect::right() is x + width - 1, so the second panel must begin past the first one's last
    // pixel column.
    EXPECT_GT(Form.SecondPage->x(), Form.FirstPage->geometry().right());
    Click(Form.OneUpBtn);
  });
}

TEST_F(FakePreviewTest, SwitchingToTwoPagesAtPageFourShowsThreeAndFour) {
  TFileTabSheet* doc = Document(5);
  Preview(doc, [&] {
    // Three steps from page 1 reach page 4, index 3. A pair starts at an even index, so the switch
    // goes back to index 2 and page 4 stays in sight on the right.
    for (int i = 0; i < 3; ++i) Click(Form.NextPageBtn);
    EXPECT_EQ(Form.StatusBar->text(), QStringLiteral("Page 4 of 5") + Note);
    Click(Form.TwoUpBtn);
    EXPECT_EQ(Form.StatusBar->text(), QStringLiteral("Pages 3 and 4 of 5") + Note);
    Click(Form.OneUpBtn);
  });
}

TEST_F(FakePreviewTest, OnePageInTwoPageViewShowsOnePanel) {
  TFileTabSheet* doc = Document(1);
  Preview(doc, [&] {
    Click(Form.TwoUpBtn);
    EXPECT_EQ(Form.StatusBar->text(), QStringLiteral("Page 1 of 1") + Note);
    EXPECT_TRUE(Form.FirstPage->isVisible());
    EXPECT_FALSE(Form.SecondPage->isVisible());
    EXPECT_FALSE(Form.NextPageBtn->isEnabled());
  });
  // The view carries over to the next showing.
  Preview(doc, [&] {
    EXPECT_EQ(Form.ViewMode(), TRuxPreviewForm::vmTwoPages);
    EXPECT_TRUE(Form.TwoUpBtn->isChecked());
    Click(Form.OneUpBtn);
  });
}

TEST_F(FakePreviewTest, ZoomStopsAtTheEndsOfTheScaleList) {
  TFileTabSheet* doc = Document(1);
  Preview(doc, [&] {
    // The fitted views choose the size themselves, so all three scale controls are off until the
    // zoom view is entered.
    EXPECT_FALSE(Form.ZoomInBtn->isEnabled());
    EXPECT_FALSE(Form.ZoomOutBtn->isEnabled());
    EXPECT_FALSE(Form.ScaleCB->isEnabled());
    Click(Form.ZoomBtn);
    EXPECT_TRUE(Form.ScrollBox->isVisible());
    EXPECT_FALSE(Form.ClientPanel->isVisible());
    EXPECT_EQ(Form.Scale(), 100);
    const int width100 = Form.ZoomPanel->width();
    Click(Form.ZoomInBtn);
    Click(Form.ZoomInBtn);
    EXPECT_EQ(Form.Scale(), 200);
    EXPECT_EQ(Form.ScaleCB->currentText(), "200%");
    EXPECT_FALSE(Form.ZoomInBtn->isEnabled());
    // Doubling the scale doubles the panel's width, give or take 2 pixels of rounding.
    EXPECT_NEAR(Form.ZoomPanel->width(), 2 * width100, 2);
    // The list runs from the largest scale to the smallest, so its last entry is 25%.
    Form.ScaleCB->setCurrentIndex(Form.ScaleCB->count() - 1);
    EXPECT_EQ(Form.Scale(), 25);
    EXPECT_FALSE(Form.ZoomOutBtn->isEnabled());
    EXPECT_TRUE(Form.ZoomInBtn->isEnabled());
    // Index 2 is two entries below 200%, which is the 100% the zoom view started with.
    Form.ScaleCB->setCurrentIndex(2);
    Click(Form.OneUpBtn);
    EXPECT_FALSE(Form.ScaleCB->isEnabled());
    EXPECT_FALSE(Form.ScrollBox->isVisible());
  });
}

TEST_F(FakePreviewTest, CaptionAndResults) {
  TFileTabSheet* doc = Document(0);
  // A name of blanks counts as no name in the caption.
  doc->FEditor->SetFileName(QStringLiteral("  "));
  Preview(doc, [&] { EXPECT_TRUE(Form.windowTitle().endsWith("(untitled)")) << Form.windowTitle().toStdString(); });
  // The title stays on the form after it closes, so it can be read here without another showing.
  EXPECT_EQ(Form.windowTitle(), "Qor3 Print Preview - (untitled)");
  doc->FEditor->SetFileName(QStringLiteral("/tmp/a.txt"));
  EXPECT_EQ(Preview(doc, [&] { Click(Form.PrintBtn); }), TRuxPreviewForm::mrPrint);
  EXPECT_EQ(Form.windowTitle(), "Qor3 Print Preview - /tmp/a.txt");
  EXPECT_EQ(Preview(doc, [&] { Click(Form.PrintSetupBtn); }), TRuxPreviewForm::mrPageSetup);
  EXPECT_EQ(Preview(doc, [] {}), TRuxPreviewForm::mrCancel);
  EXPECT_FALSE(doc->FPrint->Rendering());
  // Without a document to show, Execute returns at once with the same result as a missing printer.
  EXPECT_EQ(Form.Execute(nullptr), TRuxPreviewForm::mrNoPreview);
}

TEST_F(PreviewTest, WithoutAPrinterThePreviewDoesNotOpen) {
  TFileTabSheet* doc = Document(0);
  TNoPrinters none;
  Dialogs.AllowUnscripted = true;  // the no-printer warning
  // Called directly and not through Preview, as no form opens here and so no event loop would run
  // the queued actions.
  EXPECT_EQ(doc->PrintPreview(Form), TRuxPreviewForm::mrNoPreview);
}

// The PDF printer alone, through Qt's printer.
class PdfPreviewTest : public PreviewTest {
protected:
  // The members are built before this body runs, so Source is ready to be installed; the
  // destructor's body uninstalls it before the members go.
  PdfPreviewTest() {
    SetPrinterSource(&Source);
    ResetPrinterFirstTime();
  }
  ~PdfPreviewTest() override {
    Printer().SetOutputFileName(QString());
    SetPrinterSource(nullptr);
  }
  TFixedPrinterSource Source{{PdfPrinterName()}, PdfPrinterName()};
  // The preview and the print happen at different moments. A stopped clock keeps a date or time
  // drawn on the page equal in both. Moment comes first because Fixed is built from it.
  TFixedClock Moment{QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9))};
  TClockOverride Fixed{Moment};
};

// Dark pixels of one image with no darkish pixel next to them in the other, both ways: what
// anti-aliasing and hinting cannot explain (a line or a glyph moved, missing or added).
int DifferingPixels(const QImage& a, const QImage& b) {
  auto unmatched = [](const QImage& x, const QImage& y) {
    int n = 0;
    for (int r = 0; r < x.height(); ++r)
      for (int c = 0; c < x.width(); ++c) {
        // Dark means a gray below 128, while a match needs just a gray below 192 within one pixel.
        // A pixel of gray 100 at (10, 10) is matched by a gray of 180 at (11, 9), but not by
        // anything at (12, 10).
        if (qGray(x.pixel(c, r)) >= 128) continue;
        bool near = false;
        for (int dr = -1; dr <= 1 && !near; ++dr)
          for (int dc = -1; dc <= 1 && !near; ++dc) {
            const int rr = r + dr, cc = c + dc;
            // The bounds are tested before the pixel is read; neighbours outside the image count
            // as no match.
            near = rr >= 0 && cc >= 0 && rr < y.height() && cc < y.width() && qGray(y.pixel(cc, rr)) < 192;
          }
        n += !near;
      }
    return n;
  };
  // One direction is not enough: if the first image were blank it would have no dark pixels to
  // look up, and the text in the second would go unnoticed.
  return unmatched(a, b) + unmatched(b, a);
}
// Uses the same limit of 128 as the comparison, so that its count can serve as the base for the
// allowed share of differences.
int DarkPixels(const QImage& a) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += qGray(a.pixel(x, y)) < 128;
  return n;
}

TEST_F(PdfPreviewTest, ThePreviewedPageIsThePrintedPage) {
  for (TViewType kind : {vtPlainText, vtRichText}) {
    TFileTabSheet* doc = Document(2, kind);
    doc->FPrint->SetPageStyle(DefaultPageStyle());
    if (kind == vtRichText) {
      doc->SetSelection(0, 20);
      doc->SetSelEffect(seBold, true);
    }
    const QSize sheet = Printer().PhysicalSize();
    const QSize dpi = Printer().PixelsPerInch();
    QImage preview;
    Preview(doc, [&] {
      // Turns printer dots into pixels at 96 per inch: 5100 dots at 600 per inch become 816
      // pixels.
      const QSize size(MulDiv(sheet.width(), 96, dpi.width()), MulDiv(sheet.height(), 96, dpi.height()));
      // Overrides the fitted layout, so that the grabbed panel has the sheet's exact size at 96
      // pixels per inch and no later scaling blurs it.
      Form.FirstPage->setGeometry(QRect(QPoint(0, 0), size));
      preview = Form.FirstPage->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    });
    ASSERT_FALSE(preview.isNull());
    const QString pdf = Dir.filePath(QStringLiteral("page.pdf"));
    Printer().SetOutputFileName(pdf);
    ASSERT_FALSE(doc->FPrint->PrintToPrinter(QStringLiteral("page"), 1, 1, 1, false));
    QProcess p;
    const QString prefix = Dir.filePath(QStringLiteral("printed"));
    // At 96 pixels per inch, the sheet's size rounded as the preview rounds it.
    p.start(QStringLiteral("pdftoppm"), {"-r", "96", "-scale-to-x", QString::number(preview.width()), "-scale-to-y",
                                         QString::number(preview.height()), "-f", "1", "-l", "1", "-gray",
                                         "-singlefile", pdf, prefix});
    ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0) << "pdftoppm (poppler-utils) failed";
    // With -singlefile and -gray, pdftoppm writes the prefix plus .pgm, without a page number.
    const QImage printed = QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(printed.size(), preview.size());
    const int dark = DarkPixels(printed);
    // Two blank pages would also agree, so the printed one must carry enough ink for the
    // comparison to mean something.
    EXPECT_GT(dark, 1000);  // text, headers and border lines
    const int differing = DifferingPixels(preview, printed);
    // The limit is 1 percent in whole numbers: 2050 dark pixels give 20, so at most 19 may differ.
    EXPECT_LT(differing, dark / 100) << "view " << int(kind) << ": " << differing << " of " << dark;
    Pages.CloseTab(doc);
  }
}

}  // namespace
