// SPDX-License-Identifier: GPL-3.0-or-later
// The colour pop-up, the font list and the browse-for-folder component.
#include <gtest/gtest.h>

#include <QAction>
#include <QFontDatabase>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>

#include "documents/browsefolders.h"
#include "documents/colorpopup.h"
#include "documents/fontlist.h"
#include "support/scripted_dialogs.h"

namespace {

// Looks up the colour by its name in the pop-up's own table, so the tests need not repeat the
// numbers. An unknown name records a failure, but the test runs on, so a value must still be
// returned.
TColor Value(const char* name) {
  for (int i = 0; i < TRuxColorPopup::ColorCount; ++i)
    if (QLatin1String(TRuxColorPopup::ColorTable()[i].Name) == QLatin1String(name)) return TRuxColorPopup::ColorTable()[i].Value;
  ADD_FAILURE() << name;
  return -2;
}

// Gives the position in the table, which is what Swatch takes, or -1 without a failure when the
// name is not there.
int Index(const char* name) {
  for (int i = 0; i < TRuxColorPopup::ColorCount; ++i)
    if (QLatin1String(TRuxColorPopup::ColorTable()[i].Name) == QLatin1String(name)) return i;
  return -1;
}

// The menu as names, a separator as "-".
QStringList Names(const QMenu& menu) {
  QStringList names;
  for (const QAction* a : menu.actions()) names << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return names;
}

// The popup starts with Black alone above the separator. Choosing a colour moves its entry to the
// top, so the total stays at 17, separator included.
TEST(ColorPopupTest, ChosenColoursGatherOnTopNewestFirst) {
  TRuxColorPopup popup;
  EXPECT_EQ(popup.GetSelectedColor(), Value("Black"));
  EXPECT_EQ(Names(popup).mid(0, 4), (QStringList{"Black", "-", "White", "Aqua"}));
  EXPECT_EQ(popup.actions().size(), 17);

  QList<TColor> raised;
  popup.OnColorClick = [&](TRuxColorPopup*, TColor c) { raised << c; };
  const struct {
    const char* Chosen;
    QStringList Top;  // the menu down to the first colour after the separator
  } steps[] = {
    {"Red", {"Red", "Black", "-", "White"}},
    {"Navy Blue", {"Navy Blue", "Red", "Black", "-", "White"}},
    {"Black", {"Black", "Navy Blue", "Red", "-", "White"}},
    {"Red", {"Red", "Black", "Navy Blue", "-", "White"}},
    {"White", {"White", "Red", "Black", "Navy Blue", "-", "Aqua"}},
  };
  // The steps build on one another, as the popup keeps its order between them. Choosing Red again
  // in the fourth step lifts it from third place to first, and choosing White takes it from below
  // the separator, which leaves Aqua as the first one there.
  for (const auto& s : steps) {
    SCOPED_TRACE(s.Chosen);
    // A click on the item itself, as the user makes it.
    for (QAction* a : popup.actions())
      if (a->text() == QLatin1String(s.Chosen)) {
        a->trigger();
        // The click has rearranged the menu, so the search ends here.
        break;
      }
    EXPECT_EQ(Names(popup).mid(0, int(s.Top.size())), s.Top);
    EXPECT_EQ(popup.actions().size(), 17) << "nothing is added";
    EXPECT_EQ(popup.GetSelectedColor(), Value(s.Chosen));
    // value() gives a default colour when the handler has not run, where plain indexing of an
    // empty list would be out of range.
    EXPECT_EQ(raised.value(raised.size() - 1), Value(s.Chosen));
  }
}

TEST(ColorPopupTest, NamesAndSwatches) {
  // Colour values hold red in the lowest byte and blue in the highest, so 0x0000FF is red. A value
  // outside the table, such as the system colour clWindow, is named "unknown".
  EXPECT_EQ(TRuxColorPopup::ColorName(0x0000FF), QStringLiteral("Red"));
  EXPECT_EQ(TRuxColorPopup::ColorName(0xFF0000), QStringLiteral("Blue"));
  EXPECT_EQ(TRuxColorPopup::ColorName(0x123456), QStringLiteral("unknown"));
  EXPECT_EQ(TRuxColorPopup::ColorName(clWindow), QStringLiteral("unknown"));
  // Black edge, the colour one pixel in; blue byte first in the table's values.
  const QImage red = TRuxColorPopup::Swatch(Index("Red"));
  // In a 16 by 16 picture the edge lies at 0 and 15, and the colour fills 1 to 14.
  EXPECT_EQ(red.size(), QSize(16, 16));
  EXPECT_EQ(red.pixelColor(0, 0), QColor(Qt::black));
  EXPECT_EQ(red.pixelColor(15, 8), QColor(Qt::black));
  EXPECT_EQ(red.pixelColor(1, 1), QColor(255, 0, 0));
  EXPECT_EQ(red.pixelColor(14, 14), QColor(255, 0, 0));
  EXPECT_EQ(TRuxColorPopup::Swatch(Index("Olive Green")).pixelColor(8, 8), QColor(128, 128, 0));
}

TEST(ColorPopupTest, CopiedItemsChooseThroughThePopup) {
  TRuxColorPopup popup;
  EXPECT_FALSE(popup.CopyMenuItems(nullptr));
  QMenu target;
  target.addAction(QStringLiteral("old"));
  // Copying replaces what the target held: "old" is gone, and the names match the popup's,
  // separator included.
  ASSERT_TRUE(popup.CopyMenuItems(&target));
  EXPECT_EQ(Names(target), Names(popup));
  TColor chosen = -1;
  popup.OnColorClick = [&](TRuxColorPopup*, TColor c) { chosen = c; };
  target.actions().at(6)->trigger();  // Gray: the fifth colour after the separator
  EXPECT_EQ(chosen, Value("Gray"));
  // Choosing in the copy also reorders the popup's own menu, just as a click there would.
  EXPECT_EQ(Names(popup).first(), QStringLiteral("Gray"));
}

TEST(FontListTest, FamiliesOnceThenMissingConfiguredFaces) {
  const QStringList families = QFontDatabase::families();
  ASSERT_FALSE(families.isEmpty());
  // The list passed in has an installed family, a missing face, an empty name and the first family
  // again in capitals. Only the missing face may be appended, so the comparison with installed
  // families ignores case.
  const TFontList list({families.first(), QStringLiteral("No Such Face Qor"), QString(), families.first().toUpper()});
  EXPECT_EQ(list.mid(0, int(families.size())), families);
  EXPECT_EQ(list.mid(int(families.size())), QStringList{"No Such Face Qor"});
}

TEST(BrowseFoldersTest, ExecuteKeepsTheFolderOnCancelAndTakesTheChoice) {
  TScriptedDialogs dialogs;
  QTemporaryDir dir;
  const QString chosen = dir.filePath(QStringLiteral("Letters"));
  TBrowseFoldersDialog50 browse;
  browse.SetFolder(QStringLiteral("  ") + dir.path() + QStringLiteral(" "));
  EXPECT_EQ(browse.GetFolder(), dir.path()) << "blanks around the folder go";
  browse.Title = QStringLiteral("Pick one");

  // Answers are queued before Execute, and this one is a cancel: the folder stays as set and the
  // display name stays empty.
  dialogs.FolderResults.push_back({false, QString()});
  EXPECT_FALSE(browse.Execute());
  EXPECT_EQ(browse.GetFolder(), dir.path());
  EXPECT_EQ(browse.GetDisplayName(), QString());
  ASSERT_EQ(dialogs.FolderRequests.size(), 1u);
  EXPECT_EQ(dialogs.FolderRequests[0].Folder, dir.path()) << "opens with the folder selected";
  EXPECT_EQ(dialogs.FolderRequests[0].Title, QStringLiteral("Pick one"));
  EXPECT_TRUE(dialogs.FolderRequests[0].OnlyDirs);

  // The trailing slash is dropped from the result, and the display name is the last part of the
  // path. "Letters" is never created on disk, so Execute must accept a folder that does not exist.
  dialogs.FolderResults.push_back({true, chosen + QStringLiteral("/")});
  EXPECT_TRUE(browse.Execute());
  EXPECT_EQ(browse.GetFolder(), chosen);
  EXPECT_EQ(browse.GetDisplayName(), QStringLiteral("Letters"));
  // The drives root maps to the file system root, while the recycle bin gives the home folder.
  EXPECT_EQ(TBrowseFoldersDialog50::RootFolder(bfrDrives), QStringLiteral("/"));
  EXPECT_EQ(TBrowseFoldersDialog50::RootFolder(bfrRecycleBin), QDir::homePath());
}

}  // namespace
