// SPDX-License-Identifier: GPL-3.0-or-later
// Find, replace and go to line as a user does them: shortcuts and typing on the real main
// window over real document tabs. With QOR_SCREENSHOT_DIR set (run it under xvfb-run with
// QT_QPA_PLATFORM=xcb to see real rendering) the find, replace and properties dialogs are saved
// there as pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

#include "app/gotolineform.h"
#include "app/mainform.h"
#include "config/configuration.h"
#include "documents/docpropertiesform.h"
#include "documents/finddialogs.h"
#include "platform/printers.h"
#include "richedit/ruxrichedit.h"
#include "support/scripted_dialogs.h"
#include "main_window_user.h"
#include "support/temp_files.h"

namespace {

class SearchUserTest : public TMainWindowUserTest {
protected:
  std::pair<int, int> Selection() {
    int s = 0, e = 0;
    Doc().GetSelection(s, e);
    return {s, e};
  }
};

TEST_F(SearchUserTest, FindF3ReplaceReplaceAllAndGoToLine) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("fish.txt"));
  WriteFileBytes(path, "red fish\nblue fish\nred fish\nold fish\n");
  ASSERT_TRUE(Form->OpenDocument(path, false));
  QApplication::processEvents();
  Doc().SetSelection(0, 0);
  Doc().SetFocus();
  Form->AppIdle();

  // Ctrl+F, type "fish", Enter: the first match, then F3 for the next one.
  Then([](QWidget* w) {
    auto* f = qobject_cast<TCustomFindForm*>(w);
    ASSERT_NE(f, nullptr);
    QTest::keyClicks(f->FDFindTextCB1->lineEdit(), QStringLiteral("fish"));
    Screenshot(f, "find-dialog.png");
    QTest::keyClick(f->FDFindTextCB1->lineEdit(), Qt::Key_Return);
  });
  Key(Editor(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(Selection(), std::pair(4, 8));
  Form->AppIdle();
  Key(Editor(), Qt::Key_F3);
  EXPECT_EQ(Selection(), std::pair(14, 18));
  Key(Editor(), Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(Selection(), std::pair(4, 8));

  // Ctrl+R: replace one "red" by "green", then every "fish" by "cod".
  Doc().SetSelection(0, 0);
  Then([](QWidget* w) {
    auto* f = qobject_cast<TCustomReplaceForm*>(w);
    ASSERT_NE(f, nullptr);
    f->RDFindTextCB1->lineEdit()->selectAll();
    QTest::keyClicks(f->RDFindTextCB1->lineEdit(), QStringLiteral("red"));
    QTest::keyClicks(f->RDReplaceTextCB1->lineEdit(), QStringLiteral("green"));
    Screenshot(f, "replace-dialog.png");
    f->RDFindNextBtn1->click();  // passes over the "red" at the caret
    f->RDReplaceBtn1->click();
    f->RDFindTextCB1->lineEdit()->selectAll();
    QTest::keyClicks(f->RDFindTextCB1->lineEdit(), QStringLiteral("fish"));
    f->RDReplaceTextCB1->lineEdit()->selectAll();
    QTest::keyClicks(f->RDReplaceTextCB1->lineEdit(), QStringLiteral("cod"));
    f->RDReplaceAllBtn1->click();
    QTest::keyClick(f, Qt::Key_Escape);
  });
  Key(Editor(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(Doc().FEditor->Text(), QStringLiteral("red cod\r\nblue cod\r\ngreen cod\r\nold cod\r\n"));
  ASSERT_FALSE(Dialogs.Messages.empty());
  EXPECT_EQ(Dialogs.Messages.back().Text, QStringLiteral("4 occurrences replaced."));
  EXPECT_FALSE(Form->FSearchDialogOpen);

  // Ctrl+G to line 4, keeping the caret's column.
  Doc().GoToPosition(1, 5);
  Then([](QWidget* w) {
    auto* f = qobject_cast<TGotoLineForm*>(w);
    ASSERT_NE(f, nullptr);
    QTest::keyClicks(f->LineEB, QStringLiteral("4"));
    QTest::keyClick(f->LineEB, Qt::Key_Return);
  });
  Key(Editor(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(Doc().GetLine(), 3);
  EXPECT_EQ(Doc().GetColumn(), 5);

  // Document > Properties, for the picture.
  Then([](QWidget* w) {
    auto* f = qobject_cast<TDocPropertiesForm*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TitleLbl->text(), QStringLiteral("fish.txt"));
    EXPECT_EQ(f->ModifiedLbl->text(), QStringLiteral("Yes"));
    Screenshot(f, "properties-dialog.png");
    f->CloseBtn->click();
  });
  RunSteps();
  Form->Item(QStringLiteral("DocPropertiesItem"))->trigger();
  EXPECT_TRUE(Steps.empty());
}

// The history holds "apple"; the user types "APPLE" with Match case and replaces all of them:
// the completion must not turn the typed text into the history's, and the saved file shows it.
TEST_F(SearchUserTest, TypedTextIsSearchedAsTypedWhateverTheHistoryHolds) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("fruit.txt"));
  WriteFileBytes(path, "apple APPLE apple\n");
  ASSERT_TRUE(Form->OpenDocument(path, false));
  QApplication::processEvents();
  Doc().SetSelection(0, 0);
  Doc().SetFocus();
  Form->AppIdle();
  Then([](QWidget* w) {
    auto* f = qobject_cast<TCustomReplaceForm*>(w);
    ASSERT_NE(f, nullptr);
    f->RDFindTextCB1->insertItem(0, QStringLiteral("apple"));  // an earlier search
    f->RDFindTextCB1->setCurrentIndex(-1);
    f->RDFindTextCB1->lineEdit()->clear();
    QTest::keyClicks(f->RDFindTextCB1->lineEdit(), QStringLiteral("APPLE"));
    f->RDMatchCaseCB1->click();
    QTest::keyClick(f->RDFindTextCB1->lineEdit(), Qt::Key_Return);  // Find Next
    QTest::keyClicks(f->RDReplaceTextCB1->lineEdit(), QStringLiteral("pear"));
    f->RDReplaceAllBtn1->click();
    EXPECT_EQ(f->RDFindTextCB1->currentText(), QStringLiteral("APPLE"));
    QTest::keyClick(f, Qt::Key_Escape);
  });
  Key(Editor(), Qt::Key_R, Qt::ControlModifier);
  ASSERT_FALSE(Dialogs.Messages.empty());
  EXPECT_EQ(Dialogs.Messages.back().Text, QStringLiteral("1 occurrence replaced."));
  Key(Editor(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(ReadFileBytes(path), QByteArray("apple pear apple\n"));
}

}  // namespace
