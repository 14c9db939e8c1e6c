// SPDX-License-Identifier: GPL-3.0-or-later
// The Favorites dialog on its copy of the list: showing, adding, editing in place, removing, and
// what Close, Open and Cancel leave in the program's list; and the Open Favorites question.
#include "documents_fixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "config/mrulist.h"
#include "documents/favoritesform.h"

namespace {

// Drives the favorites dialog through its buttons and compares two states: the rows the dialog
// shows and the program's list behind it. The form fills its rows from the list when it is shown,
// and adding or removing touches the rows alone. The rows go back to the list when ApplyBtn or
// OpenBtn is clicked, while CancelBtn leaves the list as it was. Answers for further dialogs are
// queued in Dialogs before the click that needs them, and the requests and messages recorded there
// are checked afterwards.
class FavoritesTest : public DocumentsTest {
protected:
  FavoritesTest() {
    // Added last first, so that the list reads /a, /b/*, /c.txt.
    for (const char* e : {"/c.txt", "/b/*", "/a"}) List.Add(QString::fromLatin1(e));
  }
  // The active file is set before the form is shown because the state of AddBtn is settled at
  // showing: an empty or blank name leaves it disabled.
  void Show(const QString& activeFile = {}) {
    Form.ActiveFileName = activeFile;
    Form.show();
  }
  QTreeWidgetItem* ItemAt(int i) { return Form.ItemsLV->topLevelItem(i); }
  // The old selection goes first, so the given rows are the exact selection afterwards. Rows count
  // from 0 and must exist, since topLevelItem returns null outside the list.
  void Select(std::initializer_list<int> rows) {
    Form.ItemsLV->clearSelection();
    for (int r : rows) ItemAt(r)->setSelected(true);
  }

  // List stands before Form because members are built in this order and destroyed in reverse, so
  // the list the form writes back to outlives it.
  TMruList List;
  TFavoritesForm Form{List};
};

// Makes the answer of a user who accepted a folder. The path is passed on unchanged, so a trailing
// slash reaches the form as given.
TFolderDialogResult Folder(const QString& path) {
  TFolderDialogResult r;
  r.Accepted = true;
  r.Folder = path;
  return r;
}

}  // namespace

TEST_F(FavoritesTest, ShowingFillsTheListAndSelectsTheFirst) {
  Show();
  EXPECT_EQ(Form.windowTitle(), "Favorites");
  EXPECT_EQ(Form.ItemsLV->headerItem()->text(0), "File, Folder, or Filter");
  EXPECT_EQ(Form.Entries(), (QStringList{"/a", "/b/*", "/c.txt"}));
  EXPECT_EQ(Form.ItemsLV->currentItem(), ItemAt(0));
  EXPECT_EQ(Form.SelectedEntries(), QStringList{"/a"});
  EXPECT_FALSE(Form.AddBtn->isEnabled());  // no active document
  EXPECT_TRUE(Form.OpenBtn->isEnabled());
  EXPECT_TRUE(Form.RemoveBtn->isEnabled());
  EXPECT_FALSE(Form.ApplyBtn->isEnabled());
  Form.hide();
  Show("  ");
  EXPECT_FALSE(Form.AddBtn->isEnabled());
  Form.hide();
  Show("/doc.txt");
  EXPECT_TRUE(Form.AddBtn->isEnabled());
}

TEST_F(FavoritesTest, AnEmptyListLeavesOpenAndRemoveDisabled) {
  // The form was built while the list had three entries, so an empty dialog here proves that the
  // rows are read at showing, not at construction.
  List.Clear();
  Show();
  EXPECT_EQ(Form.ItemsLV->topLevelItemCount(), 0);
  EXPECT_FALSE(Form.OpenBtn->isEnabled());
  EXPECT_FALSE(Form.RemoveBtn->isEnabled());
}

TEST_F(FavoritesTest, AddTakesTheActiveFileOnceAndSelectsIt) {
  Show("/b/*");  // already listed: chosen again, not listed twice
  Form.AddBtn->click();
  // Still three rows, yet ApplyBtn is enabled below: choosing a listed file again counts as a
  // change.
  EXPECT_EQ(Form.Entries().size(), 3);
  EXPECT_EQ(Form.SelectedEntries(), QStringList{"/b/*"});
  EXPECT_FALSE(Form.AddBtn->isEnabled());
  EXPECT_TRUE(Form.ApplyBtn->isEnabled());
  Form.hide();
  // The blanks around the name are dropped before it is stored. The dialog appends at the end,
  // whereas the list's own Add puts the newest first.
  Show(" /new.txt ");
  Form.AddBtn->click();
  EXPECT_EQ(Form.Entries().last(), "/new.txt");
  EXPECT_EQ(Form.SelectedEntries(), QStringList{"/new.txt"});
}

TEST_F(FavoritesTest, BrowseAddsTheChosenFile) {
  Show();
  Form.BrowseTitle = "Qor3 - Browse Favorite";
  Form.BrowseFilter = "All Files (*.*)|*.*";
  Dialogs.OpenAnswer(Chosen({File("picked.txt")}));
  // A default result stands for a cancelled dialog. Answers are used in the order queued, so this
  // one meets the second click.
  Dialogs.OpenAnswer(TFileDialogResult{});
  Form.BrowseBtn->click();
  Form.BrowseBtn->click();  // cancelled: nothing more
  ASSERT_EQ(Dialogs.OpenRequests.size(), 2u);
  EXPECT_EQ(Dialogs.OpenRequests[0].Title, "Qor3 - Browse Favorite");
  EXPECT_EQ(Dialogs.OpenRequests[0].Filter, "All Files (*.*)|*.*");
  EXPECT_TRUE(Dialogs.OpenRequests[0].FileName.isEmpty());
  // canonicalPath resolves symbolic links, so the expected entry is right even where the temporary
  // folder is reached through one.
  EXPECT_EQ(Form.Entries(), (QStringList{"/a", "/b/*", "/c.txt", QDir(Dir.path()).canonicalPath() + "/picked.txt"}));
}

// A folder becomes the pattern of all its files, edited in place at once; Add without an active
// document does the same.
TEST_F(FavoritesTest, FolderAddsItsPatternAndStartsEditingIt) {
  Show();
  Dialogs.FolderResults.push_back(Folder("/srv/data"));
  Dialogs.FolderResults.push_back(Folder("/srv/logs/"));
  Form.NewBtn->click();
  EXPECT_EQ(Form.Entries().last(), "/srv/data/*");
  auto* editor = Form.ItemsLV->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "/srv/data/*");
  Form.ItemsLV->setFocus();
  Form.AddBtn->setEnabled(true);
  Form.AddBtn->click();  // no active file name: acts as Folder
  EXPECT_EQ(Form.Entries().last(), "/srv/logs/*");
  ASSERT_EQ(Dialogs.FolderRequests.size(), 2u);
  // The browse-for-folder component: from the desktop's folder, then at the folder chosen last.
  EXPECT_EQ(Dialogs.FolderRequests[0].RootFolder, TBrowseFoldersDialog50::RootFolder(bfrDesktop));
  EXPECT_TRUE(Dialogs.FolderRequests[0].OnlyDirs);
  EXPECT_EQ(Dialogs.FolderRequests[1].Folder, "/srv/data");
}

TEST_F(FavoritesTest, InPlaceEditsRefuseDuplicatesAndEmptyTexts) {
  Show();
  const struct { const char* Typed; bool Taken; const char* Caption; bool Message; } cases[] = {
    {"/c.txt", false, "/b/*", true},       // another item's caption
    {"  /b/*  ", true, "/b/*", false},     // its own caption, blanks dropped
    {"   ", false, "/b/*", false},         // empty: the edit is cancelled
    {"/C.TXT", true, "/C.TXT", false},     // names differ in case on Linux
    {"/x/../d/*.log", true, "/x/../d/*.log", false},  // patterns stay as typed
    {"/x/../e.txt", true, "/e.txt", false},           // a file becomes its long path
  };
  for (const auto& c : cases) {
    Dialogs.Messages.clear();
    if (c.Message) Dialogs.Answer(IDOK);
    // Puts row 1 back, since an accepted case such as /C.TXT would otherwise be the starting
    // caption of the next one.
    ItemAt(1)->setText(0, "/b/*");
    EXPECT_EQ(Form.EditCaption(ItemAt(1), QString::fromLatin1(c.Typed)), c.Taken) << c.Typed;
    EXPECT_EQ(ItemAt(1)->text(0), c.Caption) << c.Typed;
    ASSERT_EQ(Dialogs.Messages.size(), c.Message ? 1u : 0u) << c.Typed;
    if (c.Message) {
      EXPECT_EQ(Dialogs.Messages[0].Text, "Duplicate items are not allowed (\"/c.txt\").");
      EXPECT_EQ(Dialogs.Messages[0].Caption, "Edit Favorites");
      EXPECT_EQ(Dialogs.Messages[0].Flags, unsigned(MB_OK | MB_ICONWARNING));
    }
  }
}

// The edit box of the list goes through the same check.
TEST_F(FavoritesTest, TheListsEditorCommitsThroughTheCheck) {
  Show();
  Dialogs.Answer(IDOK);
  // Row 2 holds /c.txt and the text typed below, /a, is the caption of row 0, so the commit must
  // be refused.
  Form.ItemsLV->editItem(ItemAt(2), 0);
  auto* editor = Form.ItemsLV->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setText("/a");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(editor, &enter);
  // Qt's item delegate queues the commit when Return is pressed, so the caption is settled only
  // after the events have been processed.
  QCoreApplication::processEvents();
  EXPECT_EQ(ItemAt(2)->text(0), "/c.txt");
  EXPECT_EQ(Dialogs.Messages.size(), 1u);
}

TEST_F(FavoritesTest, RemovingEverythingAndClosingLeavesAnEmptyListOfCapacityZero) {
  Show();
  Select({0, 2});
  Form.RemoveBtn->click();
  EXPECT_EQ(Form.Entries(), QStringList{"/b/*"});
  EXPECT_TRUE(Form.ApplyBtn->isEnabled());
  Form.ItemsLV->clearSelection();
  // NoUpdate makes the item current without selecting it, which gives the state wanted here: a
  // focused item and an empty selection.
  Form.ItemsLV->setCurrentItem(ItemAt(0), 0, QItemSelectionModel::NoUpdate);
  Form.ItemsLV->clearSelection();
  Form.RemoveBtn->click();  // nothing selected: the focused item goes
  EXPECT_EQ(Form.ItemsLV->topLevelItemCount(), 0);
  EXPECT_FALSE(Form.RemoveBtn->isEnabled());
  EXPECT_EQ(List.Count(), 3);  // not yet written back
  Form.ApplyBtn->click();
  EXPECT_EQ(Form.result(), QDialog::Accepted);
  EXPECT_EQ(List.Count(), 0);
  // Writing back sets the capacity to the number of rows, here 0.
  EXPECT_EQ(List.MaxCount(), 0);
}

TEST_F(FavoritesTest, OpenWritesBackInTheDialogsOrderAndReportsTheSelection) {
  Show("/z.txt");
  Form.AddBtn->click();
  // The added /z.txt is row 3, after the three seeded entries.
  Select({0, 3});
  Form.OpenBtn->click();
  EXPECT_EQ(Form.result(), TFavoritesForm::mrOpen);
  EXPECT_EQ(Form.SelectedEntries(), (QStringList{"/a", "/z.txt"}));
  // The rows keep their order although Add puts the newest entry first, so they cannot simply be
  // added from top to bottom. The capacity becomes 3 + 1 = 4.
  EXPECT_EQ(List.Strings(), (QStringList{"/a", "/b/*", "/c.txt", "/z.txt"}));
  EXPECT_EQ(List.MaxCount(), 4);
}

TEST_F(FavoritesTest, CancelKeepsTheListAndTheNextShowingStartsFromIt) {
  Show("/z.txt");
  Form.AddBtn->click();
  Select({0});
  Form.RemoveBtn->click();
  Form.CancelBtn->click();
  EXPECT_EQ(Form.result(), QDialog::Rejected);
  EXPECT_EQ(List.Strings(), (QStringList{"/a", "/b/*", "/c.txt"}));
  // The capacity is untouched as well; closing with these three rows would have made it 3.
  EXPECT_EQ(List.MaxCount(), 10);
  Show();
  EXPECT_EQ(Form.Entries(), (QStringList{"/a", "/b/*", "/c.txt"}));
  EXPECT_FALSE(Form.ApplyBtn->isEnabled());
}

TEST(QueryOpenFavorites, ListsTheFilesAndCountsThem) {
  TQueryOpenFavoritesForm form({"/a/1.txt", "/a/2.txt", "/b/3.txt"});
  EXPECT_EQ(form.windowTitle(), "Open Favorites");
  EXPECT_EQ(form.FilesMemo->toPlainText(), "/a/1.txt\n/a/2.txt\n/b/3.txt");
  EXPECT_TRUE(form.FilesMemo->isReadOnly());
  EXPECT_EQ(form.FilesMemo->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(form.QuestionLbl->text(), "You are about to open the 3 files listed above.  Continue?");
  EXPECT_TRUE(form.YesBtn->isDefault());
  // Both buttons are tried on one form: the click on YesBtn replaces the result left by NoBtn.
  form.NoBtn->click();
  EXPECT_EQ(form.result(), QDialog::Rejected);
  form.YesBtn->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
}
