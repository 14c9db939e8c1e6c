// SPDX-License-Identifier: GPL-3.0-or-later
// Operations on one document tab that keep what the user gave it: a font chosen for the document
// through a change of view, and the test line inserted through the line list.
#include "documents_fixture.h"

#include "richedit/font2.h"
#include "richedit/ruxrichedit.h"
#include "richedit/ruxricheditstrings.h"

namespace {

// Drives a document tab through the fixture's page control and compares the editor's font, tab
// stops and text with expected values. The font tests switch views with ViewAs and read the editor
// after each switch, while the last test calls the tab's insert directly. Stops copies just the
// entries GetTabStops counted, since the rest of its array is uninitialised, so two editors can be
// compared as vectors.
std::vector<int> Stops(const TRuxRichEdit& editor) {
  int stops[MAX_TAB_STOPS];
  const int count = editor.GetTabStops(stops);
  return std::vector<int>(stops, stops + count);
}

}  // namespace

TEST_F(DocumentsTest, ViewAsKeepsTheChosenFontAndMeasuresTabStopsInIt) {
  ASSERT_TRUE(Pages.OpenDocument(File("x.txt", "a\tb\n"), false));
  TFileTabSheet* tab = Pages.ActiveTab();
  tab->SetTabStops(4);
  TFont2 chosen;
  chosen.SetName(QStringLiteral("DejaVu Sans"));
  chosen.SetSize(20);
  tab->SetDocumentFont(chosen);
  // A separate editor given the same font and the same 4 supplies the expected stops, so no pixel
  // or twip values are fixed here and the result follows the fonts installed.
  TRuxRichEdit probe;
  probe.SetFont2(chosen);
  probe.SetTabStops(4, probe.GetFont(), true);
  const std::vector<int> expected = Stops(probe);

  for (TViewType view : {vtRichText, vtPlainText}) {
    Pages.ViewAs(tab, view);
    ASSERT_EQ(tab->GetViewType(), view);
    EXPECT_EQ(tab->FEditor->GetFont().Name(), "DejaVu Sans") << int(view);
    EXPECT_EQ(tab->FEditor->GetFont().Size(), 20) << int(view);
    EXPECT_EQ(Stops(*tab->FEditor), expected) << int(view);
    EXPECT_FALSE(tab->GetModified());
  }
}

TEST_F(DocumentsTest, LeavingADumpViewTakesTheTextDefaultFont) {
  // The two names must differ, or the last check could not tell the text default from a dump font
  // left in place.
  TEditorDefaults defaults = Config.EditorDefaults();
  defaults.TextFont.SetName(QStringLiteral("Liberation Mono"));
  defaults.DumpFont.SetName(QStringLiteral("DejaVu Sans Mono"));
  Pages.SetEditorDefaults(defaults);
  ASSERT_TRUE(Pages.OpenDocument(File("x.txt"), false));
  TFileTabSheet* tab = Pages.ActiveTab();
  Pages.ViewAs(tab, vtFileDump);
  EXPECT_EQ(tab->FEditor->GetFont().Name(), "DejaVu Sans Mono");
  Pages.ViewAs(tab, vtPlainText);
  EXPECT_EQ(tab->FEditor->GetFont().Name(), "Liberation Mono");
}

TEST_F(DocumentsTest, TestLineGoesThroughTheLineListAtLineTwo) {
  struct Case { const char* text; const char* expected; };
  const Case cases[] = {
      {"one\rtwo\rthree", "one\rtwo\rSome Text\rthree"},
      {"one\rtwo", "one\rtwo\rSome Text"},   // after the last line
      {"one", "one"},                        // no line 1: nothing
      {"one\r", "one\r"},                    // line 1 is empty: nothing
  };
  for (const Case& c : cases) {
    // A fresh tab for each case keeps one insertion out of the next.
    TFileTabSheet* tab = Pages.NewFile("t", vtPlainText);
    tab->FEditor->SetText(QString::fromLatin1(c.text));
    tab->InsertTestLine();
    EXPECT_EQ(tab->FEditor->GetText(QStringLiteral("\r")), QString::fromLatin1(c.expected)) << c.text;
  }
}
