// SPDX-License-Identifier: GPL-3.0-or-later
// Document > Properties, and the colour pop-ups and font-name box of the formatting bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "documents/colorpopup.h"
#include "documents/docpropertiesform.h"
#include "mainform_fixture.h"

namespace {

// Runs the properties command and the formatting bar's colour and font controls on a real window
// and reads back what they show. The dialog is modal, so its test queues the reading and closing
// before it triggers the command.
TEST_F(MainFormTest, PropertiesShowTheActiveDocument) {
  TFileTabSheet& doc = Docs->Add(vtRichText);
  doc.InsertText(QStringLiteral("ab"));
  QStringList seen;
  // Fires inside the dialog's own event loop, as trigger does not return before the dialog closes.
  QTimer::singleShot(0, [&seen] {
    auto* form = qobject_cast<TDocPropertiesForm*>(QApplication::activeModalWidget());
    if (!form) {
      ADD_FAILURE() << "no properties dialog";
      return;
    }
    // Copied out while the dialog is still open; the comparison after the command uses only these
    // texts.
    seen << form->windowTitle() << form->TitleLbl->text() << form->TypeLbl->text() << form->SizeMemLbl->text()
         << form->PathPaintBox->Path();
    form->CloseBtn->click();
  });
  Item("DocPropertiesItem")->trigger();
  EXPECT_EQ(seen, (QStringList{"Document Properties", "untitled", "Rich Text", "2 bytes", "(unsaved)"}));
}

TEST_F(MainFormTest, ColourButtonsDropDownTheirPopups) {
  for (auto [button, popup] : {std::pair{"FontColorBtn", Form->FontColorPopup}, std::pair{"BkgColorBtn", Form->BkgColorPopup}}) {
    SCOPED_TRACE(button);
    auto* tool = qobject_cast<QToolButton*>(Form->FormatTB->widgetForAction(Button(button)));
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->menu(), popup);
    EXPECT_EQ(popup->GetSelectedColor(), clBlack);
    popup->MenuClick(12);  // Red
    // Red sits in the lowest byte of a TColor, so pure red is 0x0000FF and not 0xFF0000.
    EXPECT_EQ(popup->GetSelectedColor(), TColor(0x0000FF));
  }
  EXPECT_EQ(Form->FontColorPopup->actions().first()->text(), QStringLiteral("Red"));
}

TEST_F(MainFormTest, FontBoxShowsConfiguredFacesByTheirNames) {
  // A face the font system does not list: a document in it shows its name, not an empty box.
  Config.RtfFont.SetName(QStringLiteral("Qor Configured Face"));
  // A second window, built after the face was configured, lists it; the fixture's window was built
  // earlier and does not, so findText gives -1 there.
  TQorMainForm form(std::make_unique<TFakeDocumentTabs>());
  EXPECT_GE(form.FontNameCB->findText(QStringLiteral("Qor Configured Face")), 0);
  EXPECT_LT(Form->FontNameCB->findText(QStringLiteral("Qor Configured Face")), 0);
}

}  // namespace
