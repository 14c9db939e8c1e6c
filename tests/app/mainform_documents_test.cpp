// SPDX-License-Identifier: GPL-3.0-or-later
// The main window over the real document tabs: a user's round trip of new, type, save as,
// close and reopen, files dropped in order, and a binary file shown as a file dump.
#include "mainform_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include "app/statusbar.h"
#include "richedit/ruxrichedit.h"

namespace {

class MainFormDocumentsTest : public MainFormRealDocumentsTest {
protected:
  // The base members, such as the private registry and Dir, are already constructed here, so
  // Start() can build the window at once.
  MainFormDocumentsTest() { Start(); }
};

TEST_F(MainFormDocumentsTest, NewTypeSaveAsCloseAndReopen) {
  ASSERT_NE(Pages, nullptr);
  Form->show();
  Form->Button("NewBtn")->trigger();
  ASSERT_EQ(Pages->TabCount(), 1);
  // Pending events must run first so that the new tab's editor has the focus; the keys go to
  // whichever widget holds it.
  QApplication::processEvents();
  QTest::keyClicks(QApplication::focusWidget(), "typed by hand");
  // The test calls AppIdle by hand before it reads the status bar, title or item states, which are
  // refreshed there.
  Form->AppIdle();
  // The 13 typed characters leave the caret at column 14, as columns count from 1.
  EXPECT_EQ(Form->StatusBar->PanelText(1), QStringLiteral("Line 1  Column 14"));
  EXPECT_EQ(Form->StatusBar->PanelText(3), QStringLiteral("Modified"));
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Qor3 - untitled"));

  const QString name = Dir.filePath("kept.txt");
  Dialogs.SaveAnswer(Chosen({name}));
  Item("FileSaveAsItem")->trigger();
  EXPECT_EQ(ReadFileBytes(name), QByteArray("typed by hand"));
  Item("FileCloseItem")->trigger();
  EXPECT_EQ(Pages->TabCount(), 0);
  Form->AppIdle();
  EXPECT_FALSE(Item("FileCloseItem")->isEnabled());

  // Stands in for the user opening the File menu, before the reopen entries are read.
  emit Form->Menu.Menu("FileMenu")->aboutToShow();
  QMenu* reopen = Form->Menu.Menu("FileReopenItem");
  ASSERT_FALSE(reopen->actions().isEmpty());
  EXPECT_EQ(reopen->actions()[0]->text(), name);
  reopen->actions()[0]->trigger();
  ASSERT_EQ(Pages->TabCount(), 1);
  EXPECT_EQ(Pages->ActiveTab()->GetFileName(), name);
  EXPECT_EQ(Pages->ActiveEditor()->GetText(QStringLiteral("\n")), QStringLiteral("typed by hand"));
  Form->AppIdle();
  EXPECT_EQ(Form->StatusBar->PanelText(3), QString());
  EXPECT_EQ(Pages->OpenInitialDir(), Dir.path());
}

TEST_F(MainFormDocumentsTest, DroppedFilesOpenInOrderAndBinaryOnesAsDumps) {
  // The length 3 is given because the bytes contain a zero; without it the array would end after
  // the first byte.
  const QString a = File("a.txt", "alpha\n"), b = File("b.bin", QByteArray("\x01\x00\x02", 3)), c = File("c.txt", "c\n");
  // The order c, a, b is not alphabetical, so the tabs can only match it by following the drop.
  // Four names give three tabs, and the repeated a.txt ends up active at index 1.
  Form->WMDropFiles({c, a, b, a});  // a second drop of a.txt only activates its tab
  ASSERT_EQ(Pages->TabCount(), 3);
  EXPECT_EQ(Pages->Tab(0)->GetFileName(), c);
  EXPECT_EQ(Pages->Tab(1)->GetFileName(), a);
  EXPECT_EQ(Pages->Tab(2)->GetFileName(), b);
  EXPECT_EQ(Pages->ActiveTab(), Pages->Tab(1));
  Pages->setCurrentIndex(2);
  Form->AppIdle();
  EXPECT_EQ(Form->StatusBar->PanelText(2), QStringLiteral("File Dump"));
  EXPECT_TRUE(Form->StatusBar->PanelText(1).startsWith(QStringLiteral("Offset: ")));
  EXPECT_FALSE(Item("EditPasteItem")->isEnabled());
}

}  // namespace
