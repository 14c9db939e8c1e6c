// SPDX-License-Identifier: GPL-3.0-or-later
// Document tabs: captions and duplicate numbers, the active tab after closing, page-wide settings.
#include "documents_fixture.h"

#include <QApplication>
#include <QKeyEvent>

#include "documents/filedump.h"
#include "richedit/ruxrichedit.h"

using TabsTest = DocumentsTest;

// A lone title carries no number. The second document with that title numbers both, so opening one
// tab can change the caption of another, and the view type makes no difference to the numbering.
TEST_F(TabsTest, UntitledDocumentsAreNumbered) {
  Pages.NewDocument(vtPlainText);
  EXPECT_EQ(Captions(), QStringList{"untitled"});
  Pages.NewDocument(vtRichText);
  EXPECT_EQ(Captions(), (QStringList{"untitled(1)", "untitled(2)"}));
  Pages.NewDocument(vtPlainText);
  EXPECT_EQ(Captions(), (QStringList{"untitled(1)", "untitled(2)", "untitled(3)"}));
  EXPECT_EQ(Pages.ActiveTab(), Pages.Tab(2));
  EXPECT_EQ(Pages.Tab(1)->GetViewType(), vtRichText);
  EXPECT_TRUE(Pages.Tab(1)->GetFileName().isEmpty());
  EXPECT_FALSE(Pages.Tab(1)->GetReadOnly());
}

// Closing number 2 leaves 1 and 3 as they are, and the next file becomes 4: the gap is not filled
// and the remaining tabs are not renumbered.
TEST_F(TabsTest, SameTitlesFromDifferentFoldersAndNumbersAreNeverReused) {
  const QString a = File("a/x.txt"), b = File("b/x.txt"), c = File("c/x.txt"), d = File("d/x.txt");
  ASSERT_TRUE(Pages.OpenDocument(a, false));
  EXPECT_EQ(Captions(), QStringList{"x.txt"});
  ASSERT_TRUE(Pages.OpenDocument(b, false));
  EXPECT_EQ(Captions(), (QStringList{"x.txt(1)", "x.txt(2)"}));
  ASSERT_TRUE(Pages.OpenDocument(c, false));
  EXPECT_EQ(Captions(), (QStringList{"x.txt(1)", "x.txt(2)", "x.txt(3)"}));
  Pages.SetActiveTab(Pages.Tab(1));
  ASSERT_TRUE(Pages.CloseDocument(Pages.ActiveTab()));
  ASSERT_TRUE(Pages.OpenDocument(d, false));
  EXPECT_EQ(Captions(), (QStringList{"x.txt(1)", "x.txt(3)", "x.txt(4)"}));
}

TEST_F(TabsTest, SavingUnderItsOwnNameKeepsTheCaption) {
  // The second pair differs in letter case: the second tab's title renames the first one.
  for (const char* second : {"b/x.txt", "b/X.txt"}) {
    // Starts each pass without tabs, so that numbers from the first pair do not carry into the
    // second.
    Pages.CloseAllDocuments();
    const QString a = File("a/x.txt"), b = File(second);
    ASSERT_TRUE(Pages.OpenDocument(a, false));
    ASSERT_TRUE(Pages.OpenDocument(b, false));
    TFileTabSheet* first = Pages.Tab(0);
    const QStringList before = Captions();
    // The answer is queued before the command that asks for it, and it names the file the tab
    // already has.
    Dialogs.SaveAnswer(Chosen({a}));
    ASSERT_TRUE(Pages.SaveDocumentAs(first));
    EXPECT_EQ(Captions(), before) << second;
  }
  // The tabs of the last pass are still open. The first tab holds a/x.txt but shows the title as
  // the second file spells it, and saving it again did not bring back the small x.
  EXPECT_EQ(Captions(), (QStringList{"X.txt(1)", "X.txt(2)"}));
}

TEST_F(TabsTest, ClosingChoosesTheTabToTheLeft) {
  for (int i = 0; i < 4; ++i) Pages.NewDocument(vtPlainText);
  // Kept as pointers, because the indexes shift with each closing: after the third tab goes, the
  // fourth is at index 2, and after the first goes, at index 1.
  TFileTabSheet* second = Pages.Tab(1);
  TFileTabSheet* fourth = Pages.Tab(3);
  Pages.SetActiveTab(Pages.Tab(2));
  Pages.CloseTab(Pages.Tab(2));
  EXPECT_EQ(Pages.ActiveTab(), second) << "closing tab 3 makes tab 2 active";
  Pages.SetActiveTab(Pages.Tab(0));
  Pages.CloseTab(Pages.Tab(0));
  EXPECT_EQ(Pages.ActiveTab(), second) << "closing the first tab makes the new first one active";
  EXPECT_EQ(Pages.Tab(1), fourth);
}

TEST_F(TabsTest, SeveralRowsAndBackKeepModifiedStatesAndIcons) {
  Pages.NewDocument(vtPlainText);
  Pages.NewDocument(vtRichText);
  // Only one tab is changed, so a state that was lost, or given to both tabs, would show below.
  Pages.Tab(0)->InsertText("changed");
  ASSERT_TRUE(Pages.Tab(0)->GetModified());
  ASSERT_FALSE(Pages.Tab(1)->GetModified());
  // Read after the edit, so they are the icons of one modified and one unmodified tab. The last
  // check, that the two differ, gives the comparisons their worth.
  const int icon0 = Pages.Tab(0)->FImageIndex, icon1 = Pages.Tab(1)->FImageIndex;
  Pages.SetMultiLine(true);
  Pages.SetMultiLine(false);
  EXPECT_TRUE(Pages.Tab(0)->GetModified());
  EXPECT_FALSE(Pages.Tab(1)->GetModified());
  EXPECT_EQ(Pages.Tab(0)->FImageIndex, icon0);
  EXPECT_EQ(Pages.Tab(1)->FImageIndex, icon1);
  EXPECT_NE(icon0, icon1);
}

TEST_F(TabsTest, InsertModeIsSharedByAllTabs) {
  Pages.NewDocument(vtPlainText);
  Pages.NewDocument(vtPlainText);
  ASSERT_TRUE(Pages.Tab(0)->GetInsertMode());
  // The key goes to the active editor, which belongs to the second tab, yet the first tab must
  // change as well. sendEvent delivers at once, so no event loop has to run before the checks.
  QKeyEvent insert(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
  QApplication::sendEvent(Pages.ActiveEditor(), &insert);
  EXPECT_FALSE(Pages.Tab(0)->GetInsertMode());
  EXPECT_FALSE(Pages.Tab(1)->GetInsertMode());
  Pages.NewDocument(vtPlainText);
  EXPECT_FALSE(Pages.Tab(2)->GetInsertMode()) << "a new tab starts in the active tab's mode";
}

TEST_F(TabsTest, DumpOffsetUnderTheCaret) {
  // 40 bytes make one full dump line and one of 8 bytes.
  QByteArray bytes(40, 'a');
  bytes[3] = '\0';
  ASSERT_TRUE(Pages.OpenDocument(File("tool.exe", bytes), false));
  TFileTabSheet* tab = Pages.ActiveTab();
  ASSERT_EQ(tab->GetViewType(), vtFileDump);
  struct Case {
    int line, column;
    int64_t offset;
  };
  for (Case c : {Case{0, 20, -1}, Case{1, 5, -1}, Case{1, 13, 0}, Case{1, 77 + 31, 31},
                 Case{2, 12 + 2 * 7 + 1, 39}, Case{2, 12 + 2 * 8, -1}, Case{2, 76, -1}}) {
    tab->GoToPosition(c.line, c.column);
    EXPECT_EQ(tab->GetDumpOffset(), c.offset) << c.line << ":" << c.column;
  }
  Pages.NewDocument(vtPlainText);
  EXPECT_EQ(Pages.ActiveTab()->GetDumpOffset(), -1) << "not a dump";
}

// The file commands given no tab do nothing and ask nothing.
TEST_F(TabsTest, NoTabGivesNeutralAnswers) {
  EXPECT_EQ(Pages.ActiveTab(), nullptr);
  EXPECT_EQ(Pages.ActiveEditor(), nullptr);
  // Without a tab, the question about changes answers true, while saving and closing answer false
  // because nothing was saved or closed.
  EXPECT_TRUE(Pages.QuerySaveChanges(nullptr, "closing"));
  EXPECT_FALSE(Pages.SaveDocument(nullptr));
  EXPECT_FALSE(Pages.SaveDocumentAs(nullptr));
  EXPECT_FALSE(Pages.CloseDocument(nullptr));
  Pages.ViewAs(nullptr, vtRichText);
  // ViewAs is called for its effect alone, so the tab count shows that it made no tab.
  EXPECT_EQ(Pages.TabCount(), 0);
}
