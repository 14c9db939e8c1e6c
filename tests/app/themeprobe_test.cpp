// SPDX-License-Identifier: GPL-3.0-or-later
// The icon theme probe may say that a theme has none of the tool bar's images only where a theme
// lookup could not find one; a theme chosen after the probe is asked as it is.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include "app/icons.h"
#include "app/themeprobe.h"
#include "support/temp_files.h"

namespace {

const QStringList kNames = {QStringLiteral("document-new"), QStringLiteral("format-text-bold")};

struct TProbeCase {
  const char* What;
  std::vector<const char*> Files;  // below the folder: "icons/<theme>/..." and "pixmaps/..."
  bool MayHave;
  const char* FallbackTheme = "";
  int MaxEntries = 20000;
};

TEST(IconThemeProbeTest, SaysNoneOnlyWhereNoLookupCouldFindAName) {
  const char* index = "icons/mine/index.theme";
  const TProbeCase cases[] = {
      {"the names nowhere", {index, "icons/hicolor/16x16/apps/qor.png"}, false},
      {"the name in the theme", {index, "icons/mine/16x16/actions/document-new.png"}, true},
      {"a part up to a dash", {index, "icons/mine/scalable/document.svg"}, true},
      {"a longer part up to a dash", {index, "icons/mine/22/format-text.png"}, true},
      {"more than one dot", {index, "icons/mine/symbolic/document-new.symbolic.png"}, true},
      {"only names that begin alike", {index, "icons/mine/a/documents.png", "icons/mine/a/document-newer.png"}, false},
      {"another theme not inherited", {index, "icons/other/16x16/actions/document-new.png"}, false},
      {"an inherited theme",
       {"icons/mine/index.theme=[Icon Theme]\nInherits=base, more\n", "icons/more/16x16/actions/document-new.png"},
       true},
      {"inherited twice over",
       {"icons/mine/index.theme=[Icon Theme]\nInherits=base\n", "icons/base/index.theme=[Icon Theme]\nInherits=root\n",
        "icons/root/24x24/format-text-bold.svgz"},
       true},
      {"hicolor", {index, "icons/hicolor/16x16/actions/format-text-bold.png"}, true},
      {"the fallback theme", {index, "icons/spare/16x16/actions/document-new.png"}, true, "spare"},
      {"a fallback folder", {index, "pixmaps/document-new.xpm"}, true},
      {"a folder named after it", {index, "icons/mine/document-new/x.txt"}, true},
      {"too many entries to look at", {index, "icons/mine/a.png", "icons/mine/b.png", "icons/mine/c.png"}, true, "", 2},
  };
  for (const TProbeCase& c : cases) {
    SCOPED_TRACE(c.What);
    QTemporaryDir dir;
    for (const char* file : c.Files) {
      const QString entry = QString::fromLatin1(file);
      const qsizetype eq = entry.indexOf(u'=');
      WriteFileBytes(dir.filePath(eq < 0 ? entry : entry.left(eq)), eq < 0 ? QByteArray() : entry.mid(eq + 1).toUtf8());
    }
    const TIconThemeQuery query{QStringLiteral("mine"),
                                QString::fromLatin1(c.FallbackTheme),
                                {dir.filePath("nothing-here"), dir.filePath("icons")},
                                {dir.filePath("pixmaps")}};
    EXPECT_EQ(IconThemeMayHave(query, kNames, c.MaxEntries), c.MayHave);
  }
}

// Folders reached through links are walked too; a loop of links ends the walk with "may have".
TEST(IconThemeProbeTest, FollowsLinksAndEndsInALoopOfThem) {
  for (const bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "a loop" : "a linked folder");
    QTemporaryDir dir;
    WriteFileBytes(dir.filePath("icons/mine/index.theme"), QByteArray());
    if (loop) {
      ASSERT_TRUE(QFile::link(dir.filePath("icons/mine"), dir.filePath("icons/mine/again")));
    } else {
      WriteFileBytes(dir.filePath("elsewhere/actions/document-new.png"), QByteArray());
      ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), dir.filePath("icons/mine/16x16")));
    }
    const TIconThemeQuery query{QStringLiteral("mine"), QString(), {dir.filePath("icons")}, {}};
    EXPECT_TRUE(IconThemeMayHave(query, kNames));
  }
}

// The probe runs once, for the theme of the start; a theme chosen later shows its own images.
TEST(IconThemeProbeTest, AThemeChosenLaterShowsItsImage) {
  (void)ToolIcon(QStringLiteral("new"), false, false);  // starts the probe as the window does
  // Until the probe has found that the theme of the start has none of the images.
  QElapsedTimer clock;
  clock.start();
  while (IconThemeMayHaveProbed() && clock.elapsed() < 10000) QThread::msleep(1);
  if (IconThemeMayHaveProbed()) GTEST_SKIP() << "the theme of the start has some of the images";
  QTemporaryDir dir;
  WriteFileBytes(dir.filePath("later/index.theme"),
                 "[Icon Theme]\nName=later\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
  QImage red(16, 16, QImage::Format_ARGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(QDir().mkpath(dir.filePath("later/16x16/actions")));
  ASSERT_TRUE(red.save(dir.filePath("later/16x16/actions/document-new.png")));
  const QString oldTheme = QIcon::themeName();
  const QStringList oldPaths = QIcon::themeSearchPaths();
  QIcon::setThemeSearchPaths({dir.path()});
  QIcon::setThemeName(QStringLiteral("later"));
  const QImage shown = ToolImage(QStringLiteral("new"), 16, true).toImage();
  QIcon::setThemeName(oldTheme);
  QIcon::setThemeSearchPaths(oldPaths);
  EXPECT_EQ(shown.pixelColor(8, 8), QColor(Qt::red));
}

}  // namespace
