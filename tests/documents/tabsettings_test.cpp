// SPDX-License-Identifier: GPL-3.0-or-later
// What a new tab is made with: the editor defaults, page settings and page styles handed to the
// page control (not what the record holds later), its print object, and the Apply commands that
// bring open tabs up to date.
#include "documents_fixture.h"

#include "printing/richeditprint.h"
#include "support/fake_printer.h"
#include "richedit/ruxrichedit.h"

namespace {

TRuxPageStyleList StylesWithCurrent(const QString& name) {
  TRuxPageStyleList styles;
  TRuxPageStyle style = DefaultPageStyle();
  style.Name = name;
  styles.Add(style);
  return styles;
}

}  // namespace

TEST_F(DocumentsTest, NewTabsTakeTheHandedEditorDefaults) {
  TEditorDefaults d;
  d.TextFont.SetName("Liberation Mono");
  d.TextTabStops = 6;
  d.TextExt = "text";
  d.RtfFont.SetName("Liberation Serif");
  d.RtfTabStops = 3;
  d.RtfWordWrapTo = wwtWindow;
  Pages.SetEditorDefaults(d);
  Config.TextTabStops = 2;  // the record's own values no longer reach new tabs
  Config.TextExt = "ignored";

  TFileTabSheet* text = Pages.NewFile("a", vtPlainText);
  EXPECT_EQ(text->GetTabStops(), 6);
  EXPECT_EQ(text->FEditor->GetFont().Name(), "Liberation Mono");
  EXPECT_EQ(text->GetWordWrap(), wwtNone);
  TFileTabSheet* rich = Pages.NewFile("b", vtRichText);
  EXPECT_EQ(rich->GetTabStops(), 3);
  EXPECT_EQ(rich->FEditor->GetFont().Name(), "Liberation Serif");
  EXPECT_EQ(rich->GetWordWrap(), wwtWindow);

  Pages.SetActiveTab(text);
  Dialogs.SaveAnswer(TFileDialogResult{});  // cancelled
  Pages.SaveDocumentAs(Pages.ActiveTab());
  ASSERT_EQ(Dialogs.SaveRequests.size(), 1u);
  EXPECT_EQ(Dialogs.SaveRequests[0].DefaultExt, "text");
  EXPECT_EQ(Dialogs.SaveRequests[0].FileName, "*.text");
}

TEST_F(DocumentsTest, EachTabOwnsAPrintObjectWithTheHandedPageSettingsAndStyle) {
  TFakePrinter printer;
  printer.Offset = {0, 0};  // a printer that honours any margin
  TPageSettings page;
  page.PageMargins = QMargins(100, 200, 300, 400);
  page.Portrait = false;
  Pages.SetPageSettings(page);
  Pages.SetPageStyles(StylesWithCurrent("Draft"));

  TFileTabSheet* first = Pages.NewFile("a", vtPlainText);
  ASSERT_NE(first->FPrint, nullptr);
  EXPECT_EQ(first->FEditor->PrintLayout(), first->FPrint);
  EXPECT_EQ(first->FPrint->Margins(), page.PageMargins);
  EXPECT_EQ(first->FPrint->Orientation(), poLandscape);
  ASSERT_NE(first->FPrint->PageStyle(), nullptr);
  EXPECT_EQ(first->FPrint->PageStyle()->Name, "Draft");

  // Without a current style a tab has none.
  Pages.SetPageStyles(TRuxPageStyleList());
  TFileTabSheet* second = Pages.NewFile("b", vtRichText);
  EXPECT_EQ(second->FPrint->PageStyle(), nullptr);

  // Open tabs change only when the settings are applied.
  page.PageMargins = QMargins(1, 2, 3, 4);
  Pages.SetPageSettings(page);
  Pages.SetPageStyles(StylesWithCurrent("Final"));
  EXPECT_EQ(first->FPrint->Margins(), QMargins(100, 200, 300, 400));
  Pages.ApplyPrintMargins();
  EXPECT_EQ(first->FPrint->Margins(), QMargins(1, 2, 3, 4));
  EXPECT_EQ(second->FPrint->Margins(), QMargins(1, 2, 3, 4));
  EXPECT_EQ(first->FPrint->PageStyle()->Name, "Draft");
  Pages.ApplyPageStyle();
  EXPECT_EQ(first->FPrint->PageStyle()->Name, "Final");
  ASSERT_NE(second->FPrint->PageStyle(), nullptr);
  EXPECT_EQ(second->FPrint->PageStyle()->Name, "Final");
}

TEST_F(DocumentsTest, AControlStartsWithTheRecordsSettings) {
  DEFAULTS record;
  record.TextTabStops = 5;
  record.PageMargins = QMargins(10, 20, 30, 40);
  record.Styles = StylesWithCurrent("Record");
  TFilePageControl pages(record);
  TFileTabSheet* tab = pages.NewFile("a", vtPlainText);
  EXPECT_EQ(tab->GetTabStops(), 5);
  EXPECT_EQ(tab->FPrint->Margins(), QMargins(10, 20, 30, 40));
  EXPECT_EQ(tab->FPrint->PageStyle()->Name, "Record");
}

TEST_F(DocumentsTest, ATabWrappingToThePrinterWrapsAtPageOnesBodyFromTheStart) {
  TFakePrinter printer;  // Letter, a quarter inch it cannot print on
  DEFAULTS record;
  record.TextWordWrapTo = wwtPrinter;
  record.PageMargins = QMargins(1440, 1440, 1440, 1440);
  record.Styles = StylesWithCurrent("Bordered");  // all twelve lines: the body is inset on both sides
  TFilePageControl pages(record);
  TFileTabSheet* tab = pages.NewFile("a", vtPlainText);
  ASSERT_EQ(tab->FEditor->GetWordWrap(), wwtPrinter);
  const int inset = 144 + 14;
  EXPECT_EQ(tab->FPrint->RendRect(1).Width(), 12240 - 2 * 1440 - 2 * inset);
  EXPECT_EQ(tab->FEditor->TargetLineWidth(), tab->FPrint->RendRect(1).Width());

  // New margins and a new style rewrap the open tab.
  TPageSettings page;
  page.PageMargins = QMargins(720, 720, 720, 720);
  pages.SetPageSettings(page);
  pages.ApplyPrintMargins();
  EXPECT_EQ(tab->FEditor->TargetLineWidth(), 12240 - 2 * 720 - 2 * inset);
  TRuxPageStyleList plain;
  TRuxPageStyle none;
  none.Name = "None";
  plain.Add(none);
  pages.SetPageStyles(plain);
  pages.ApplyPageStyle();
  EXPECT_EQ(tab->FEditor->TargetLineWidth(), 12240 - 2 * 720);
}
