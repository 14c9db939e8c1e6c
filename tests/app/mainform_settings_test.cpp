// The main window hands the configuration's editor defaults, page settings and page styles to
// the document tabs when it is made and again when the configuration is applied (Restore).
#include <gtest/gtest.h>

#include "app/mainform.h"
#include "config/configuration.h"
#include "documents/filepagecontrol.h"
#include "documents/filetabsheet.h"
#include "printing/richeditprint.h"
#include "support/scripted_dialogs.h"

TEST(MainFormSettings, TabsGetTheSettingsOfTheLastApply) {
  DEFAULTS config;
  config.TextTabStops = 7;
  config.PageMargins = QMargins(1440, 720, 1440, 720);
  config.AddDefaultStyle();
  SetConfiguration(&config);
  TScriptedDialogs dialogs;
  {
    TQorMainForm form;
    auto* pages = qobject_cast<TFilePageControl*>(form.MainPageControl);
    ASSERT_NE(pages, nullptr);
    TFileTabSheet* before = pages->NewFile("a", vtPlainText);
    EXPECT_EQ((before)->GetTabStops(), 7);
    EXPECT_EQ(before->FPrint->Margins(), QMargins(1440, 720, 1440, 720));
    ASSERT_NE(before->FPrint->PageStyle(), nullptr);
    EXPECT_EQ(before->FPrint->PageStyle()->Name, "Default Style");

    config.TextTabStops = 3;
    config.PageMargins = QMargins(0, 0, 0, 0);
    EXPECT_EQ((pages->NewFile("b", vtPlainText))->GetTabStops(), 7);  // not yet applied
    form.ApplyConfiguration();
    TFileTabSheet* after = pages->NewFile("c", vtPlainText);
    EXPECT_EQ((after)->GetTabStops(), 3);
    EXPECT_EQ(after->FPrint->Margins(), QMargins());
    EXPECT_EQ((before)->GetTabStops(), 7);  // open documents keep theirs
  }
  SetConfiguration(nullptr);
}
