// SPDX-License-Identifier: GPL-3.0-or-later
// The main window hands the configuration's editor defaults, page settings and page styles to
// the document tabs when it is made and again when the configuration is applied (Restore), and
// applies the tool bar settings to its bars.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QToolBar>
#include <QToolButton>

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

namespace {

// The colours a widget shows, as it paints itself.
int Colours(QWidget* w) {
  const QImage image = w->grab().toImage();
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return int(colours.size());
}

}  // namespace

// Tool bar buttons without images and without captions are blank; captions are in Arial; menu
// entries carry the images of the buttons that share their command.
TEST(MainFormSettings, ToolBarCaptionsImagesAndMenuImages) {
  DEFAULTS config;
  SetConfiguration(&config);
  TScriptedDialogs dialogs;
  {
    TQorMainForm form;
    form.resize(1000, 600);
    form.show();
    auto* save = qobject_cast<QToolButton*>(form.StandardTB->widgetForAction(form.Button("SaveBtn")));
    auto* bold = qobject_cast<QToolButton*>(form.FormatTB->widgetForAction(form.Button("BoldBtn")));
    ASSERT_TRUE(save && bold);
    EXPECT_EQ(save->font().family(), "Arial");
    EXPECT_EQ(bold->font().family(), "Arial");

    const struct { bool Icons, Text; bool Blank; } cases[] = {
      {false, false, true}, {true, false, false}, {false, true, false}, {true, true, false},
    };
    for (const auto& c : cases) {
      config.ToolbarIcons = c.Icons;
      config.ToolbarText = c.Text;
      config.ToolbarFlat = true;
      form.ApplyConfiguration();
      for (QToolButton* b : {save, bold})
        EXPECT_EQ(Colours(b) == 1, c.Blank) << b->objectName().toStdString() << " icons " << c.Icons << " text " << c.Text;
    }

    for (const char* item : {"FileSaveItem", "FileOpenItem", "EditCutItem", "SearchFindItem", "BoldItem",
                             "FormatAlignLeftItem", "FormatBulletItem"})
      EXPECT_FALSE(form.Item(QString::fromLatin1(item))->icon().isNull()) << item;
    EXPECT_TRUE(form.Item(QStringLiteral("FileSaveAsItem"))->icon().isNull());
  }
  SetConfiguration(nullptr);
}
