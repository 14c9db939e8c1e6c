// SPDX-License-Identifier: GPL-3.0-or-later
// The editor and its print object: the editor keeps the one it is given for its whole life,
// wraps to the printer at the width of page 1's body area, and forwards its page properties.
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "platform/richedit/textformats.h"
#include "richedit/ruxrichedit.h"
#include "support/fake_printer.h"

namespace {

// A print object whose body area and life a test can see.
class TTestLayout final : public TRuxPrintLayout {
public:
  // The flag belongs to the test and is written by the destructor, so it must be declared before
  // the editor that owns the layout.
  explicit TTestLayout(bool& destroyed) : Destroyed(destroyed) {}
  ~TTestLayout() override { Destroyed = true; }
  QMargins Margins() const override { return {}; }
  void SetMargins(const QMargins&) override {}
  TPrinterOrientation Orientation() const override { return poPortrait; }
  void SetOrientation(TPrinterOrientation) override {}
  void CalcRects() override {}
  // Returns the same Body for any page and notes the number asked for, which lets a test prove
  // that the editor wraps by page 1.
  QRect GetRendRect(int page) override {
    AskedPage = page;
    return Body;
  }
  const TRuxHeaderText* PageHeader() const override { return nullptr; }
  void SetPageHeader(const TRuxHeaderText&) override {}
  const TRuxHeaderText* PageFooter() const override { return nullptr; }
  void SetPageFooter(const TRuxHeaderText&) override {}
  const TRuxHeaderText* PageFirstHeader() const override { return nullptr; }
  void SetPageFirstHeader(const TRuxHeaderText&) override {}
  const TRuxHeaderText* PageFirstFooter() const override { return nullptr; }
  void SetPageFirstFooter(const TRuxHeaderText&) override {}
  bool PageFirstDifferent() const override { return Different; }
  void SetPageFirstDifferent(bool on) override { Different = on; }
  TRuxBorderLines PageBorderLines() const override { return Lines; }
  void SetPageBorderLines(TRuxBorderLines lines) override { Lines = lines; }
  int PageInsideMargin() const override { return Inside; }
  void SetPageInsideMargin(int twips) override { Inside = twips; }
  int PageBorderWidth() const override { return Width; }
  void SetPageBorderWidth(int twips) override { Width = twips; }

  bool& Destroyed;
  QRect Body;
  int AskedPage = 0;
  bool Different = false;
  TRuxBorderLines Lines = 0;
  // The same values the editor reports without a print object, so a test must write others to see
  // its values forwarded.
  int Inside = 72, Width = 1;
};

// Thirty short words without a line break: the text is one line until wrapping divides it.
QString LongParagraph() {
  QString para;
  for (int i = 0; i < 30; ++i) para += QStringLiteral("w%1 ").arg(i);
  return para;
}

}  // namespace

TEST(RuxRichEditPrintLayout, OwnedForTheEditorsLifeAndWrapsAtPageOnesBodyWidth) {
  TFakePrinter printer;
  bool destroyed = false;
  {
    TRuxRichEdit e;
    e.SetTextValue(LongParagraph());
    EXPECT_EQ(e.PrintLayout(), nullptr);
    e.SetWordWrapTo(wwtPrinter);  // no print object: nothing to wrap to
    EXPECT_EQ(e.GetWordWrap(), wwtNone);
    EXPECT_EQ(e.GetLineCount(), 1);

    auto layout = std::make_unique<TTestLayout>(destroyed);
    // Ownership moves to the editor below; this pointer stays valid only as long as the editor
    // lives.
    TTestLayout* seen = layout.get();
    // The arguments are left, top, width and height. The left edge of 720 makes sure that the
    // width of 1440 twips is used and not the right edge.
    seen->Body = QRect(720, 1000, 1440, 5000);  // one inch wide
    e.SetPrintLayout(std::move(layout));
    EXPECT_EQ(e.PrintLayout(), seen);
    e.SetWordWrapTo(wwtPrinter);
    EXPECT_EQ(e.GetWordWrap(), wwtPrinter);
    EXPECT_EQ(seen->AskedPage, 1);
    EXPECT_EQ(e.TargetLineWidth(), 1440);
    ASSERT_GT(e.GetLineCount(), 3);
    const QFontMetricsF fm(e.Document()->defaultFont());
    // Each line is measured without its trailing space, which may hang over the edge, and with 2
    // units to spare for rounding.
    for (int l = 0; l < e.GetLineCount(); ++l)
      EXPECT_LE(fm.horizontalAdvance(e.GetLine(l).trimmed()), TwipsToLayout(1440) + 2) << l;

    // A wider body rewraps when asked to.
    const int narrowLines = e.GetLineCount();
    // Two inches instead of one. The editor is not told of the change, so the wrapping has to be
    // requested again.
    seen->Body = QRect(0, 0, 2880, 5000);
    e.SetWordWrapToPrinter();
    EXPECT_LT(e.GetLineCount(), narrowLines);
    EXPECT_FALSE(destroyed);
  }
  EXPECT_TRUE(destroyed);
}

TEST(RuxRichEditPrintLayout, WithoutAPrinterWrappingToThePrinterIsNoWrapping) {
  TNoPrinters none;
  // Declared before the editor, because the layout writes to it when the editor is destroyed at
  // the end of the test.
  bool destroyed = false;
  TRuxRichEdit e;
  auto layout = std::make_unique<TTestLayout>(destroyed);
  // A usable body area is supplied, so the absent printer is the only reason left for not
  // wrapping.
  layout->Body = QRect(0, 0, 1440, 5000);
  e.SetPrintLayout(std::move(layout));
  e.SetTextValue(LongParagraph());
  bool warned = false;
  SetNoPrinterHandler([&] { warned = true; });
  e.SetWordWrapTo(wwtPrinter);
  // The handler refers to the local variable warned and must be removed before that goes out of
  // scope.
  SetNoPrinterHandler(nullptr);
  EXPECT_EQ(e.GetWordWrap(), wwtNone);
  EXPECT_EQ(e.GetLineCount(), 1);
  EXPECT_TRUE(warned);
  EXPECT_FALSE(e.Print(QStringLiteral("nothing")));
}

TEST(RuxRichEditPrintLayout, PagePropertiesAreThePrintObjects) {
  TRuxRichEdit e;
  // Without a print object the properties read their defaults and setting them does nothing.
  EXPECT_EQ(e.GetHeader(), nullptr);
  EXPECT_EQ(e.GetInsideMargin(), 72);
  EXPECT_EQ(e.GetBorderWidth(), 1);
  e.SetBorderLines(3);
  EXPECT_EQ(e.GetBorderLines(), 0);

  bool destroyed = false;
  auto layout = std::make_unique<TTestLayout>(destroyed);
  // Kept to look at the print object directly, so the checks show that the setters reached it and
  // did not merely store a value in the editor.
  TTestLayout* seen = layout.get();
  e.SetPrintLayout(std::move(layout));
  e.SetFirstPageDifferent(true);
  e.SetBorderLines(0x0A05);
  e.SetInsideMargin(144);
  e.SetBorderWidth(14);
  EXPECT_TRUE(seen->Different);
  EXPECT_EQ(seen->Lines, 0x0A05);
  EXPECT_EQ(seen->Inside, 144);
  EXPECT_EQ(seen->Width, 14);
  EXPECT_TRUE(e.GetFirstPageDifferent());
  EXPECT_EQ(e.GetBorderLines(), 0x0A05);
}

TEST(RuxRichEditPrint, PrintsTheWholeTextPageAfterPageWithoutHeaders) {
  TFakePrinter printer;
  TRuxRichEdit e;
  QString text;
  // The text ends with a line break, and nothing after it may add to the 200 printed lines.
  for (int i = 0; i < 200; ++i) text += QStringLiteral("line %1\n").arg(i);
  e.SetTextValue(text);
  ASSERT_TRUE(e.Print(QStringLiteral("Caption")));
  ASSERT_EQ(printer.Jobs.size(), 1u);
  const TRecordedJob& job = printer.LastJob();
  EXPECT_EQ(job.Title, "Caption");
  EXPECT_TRUE(job.Ended);
  // More than one sheet is needed, or the checks would say nothing about page breaks.
  ASSERT_GT(job.Sheets.size(), 1u);
  EXPECT_TRUE(job.Sheets.front().AllText().startsWith("line 0"));
  EXPECT_TRUE(job.Sheets.back().AllText().contains("line 199"));
  // Every line is printed once.
  int lines = 0;
  // A line lost or repeated at a page break would move the sum away from 200, as would a header or
  // footer.
  for (const TRecordedSheet& s : job.Sheets) lines += int(s.Texts.size());
  EXPECT_EQ(lines, 200);
}
