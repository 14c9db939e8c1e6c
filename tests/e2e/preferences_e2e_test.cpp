// SPDX-License-Identifier: GPL-3.0-or-later
// Preferences against the real program: every setting the dialog stores is read back by the next
// start of qor and written again at its exit, unchanged; and the dialog used by keys on a virtual
// display, its Reopen length and tool bar style taking effect together.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "documents/preferencesform.h"
#include "qor_run.h"
#include "support/scripted_dialogs.h"
#include "support/temp_files.h"
#include "virtual_display.h"

TEST(PreferencesAcrossARestart, EverySettingIsReadBackAndKept) {
  TQorRun run;
  DEFAULTS chosen;
  run.WithRegistry([&] {
    ASSERT_TRUE(chosen.ReadConfiguration());
    const DEFAULTS defaults = chosen;
    TScriptedDialogs dialogs;
    for (auto [family, size] : {std::pair{"Liberation Serif", 13}, std::pair{"DejaVu Sans", 15}, std::pair{"Liberation Mono", 7}})
      dialogs.FontAnswers.push_back({true, QFont(QString::fromLatin1(family), size), QColor()});
    TPreferencesForm form(chosen);
    form.show();
    // Every control away from what a first start has.
    for (QCheckBox* c : {form.HideToolbarCB, form.FlatToolbarCB, form.HotButtonsCB, form.ShowHintsCB,
                         form.HideStatusbarCB, form.RememberOpenFilesCB})
      c->setChecked(!c->isChecked());
    form.ReopenEB->setText("5");
    form.ToolbarIconsRG->SetItemIndex(0);
    form.ToolbarCaptionsRG->SetItemIndex(1);
    form.OpenStateRG->SetItemIndex(3);  // always normal: the run stays as it starts
    form.TextWordWrapRG->SetItemIndex(1);
    form.TextTabsEB->setText("7");
    form.TextExtEB->setText("asc");
    form.TextFontBtn->click();
    form.RtfWordWrapRG->SetItemIndex(2);
    form.RtfTabsEB->setText("11");
    form.RtfExtEB->setText("wri");
    form.RtfFontBtn->click();
    form.DumpExtEB->setText("bin");
    form.DumpFontBtn->click();
    form.OkBtn->click();
    // Each value differs from the defaults, so a value the program failed to read would show.
    const TWindowSettings& w = chosen.WindowSettings();
    const TWindowSettings& d = defaults.WindowSettings();
    EXPECT_NE(w.ToolbarVisible, d.ToolbarVisible);
    EXPECT_NE(w.ToolbarFlat, d.ToolbarFlat);
    EXPECT_NE(w.ToolbarHot, d.ToolbarHot);
    EXPECT_NE(w.ToolbarHints, d.ToolbarHints);
    EXPECT_NE(w.StatusbarVisible, d.StatusbarVisible);
    EXPECT_NE(w.RememberOpenFiles, d.RememberOpenFiles);
    EXPECT_NE(w.ToolbarLargeIcons, d.ToolbarLargeIcons);
    EXPECT_NE(w.ToolbarText, d.ToolbarText);
    EXPECT_NE(chosen.MRU.MaxCount(), defaults.MRU.MaxCount());
    EXPECT_NE(chosen.TextWordWrapTo, defaults.TextWordWrapTo);
    EXPECT_NE(chosen.TextTabStops, defaults.TextTabStops);
    EXPECT_NE(chosen.TextExt, defaults.TextExt);
    EXPECT_FALSE(chosen.TextFont == defaults.TextFont);
    EXPECT_NE(chosen.RtfWordWrapTo, defaults.RtfWordWrapTo);
    EXPECT_NE(chosen.RtfTabStops, defaults.RtfTabStops);
    EXPECT_NE(chosen.RtfExt, defaults.RtfExt);
    EXPECT_FALSE(chosen.RtfFont == defaults.RtfFont);
    EXPECT_NE(chosen.DumpExt, defaults.DumpExt);
    EXPECT_FALSE(chosen.DumpFont == defaults.DumpFont);
    ASSERT_TRUE(chosen.WriteConfiguration());
  });

  // The program reads the record at start and writes all of it back at exit, with its window's
  // placement, which only it writes.
  const QString hive = run.Dir() + "/config/qor/HKEY_CURRENT_USER.reg";
  const QByteArray written = ReadFileBytes(hive);
  ASSERT_FALSE(written.isEmpty());
  ASSERT_TRUE(run.StartFirst());
  EXPECT_EQ(run.StopFirst(), 0);
  EXPECT_NE(ReadFileBytes(hive), written) << "the program did not write its configuration";

  DEFAULTS after;
  run.WithRegistry([&] { ASSERT_TRUE(after.ReadConfiguration()); });
  EXPECT_TRUE(after.WindowSettings() == chosen.WindowSettings());
  EXPECT_TRUE(after.EditorDefaults() == chosen.EditorDefaults());
  EXPECT_EQ(after.MRU.MaxCount(), 5);
  EXPECT_EQ(after.TextFont.Name(), "Liberation Serif");
  EXPECT_EQ(after.RtfFont.Size(), 15);
  EXPECT_EQ(after.DumpFont.Name(), "Liberation Mono");
  EXPECT_EQ(after.TextTabStops, 7);
  EXPECT_EQ(after.RtfExt, "wri");
}

using PreferencesAsAUser = OnVirtualDisplay;

TEST_F(PreferencesAsAUser, ReopenLengthAndToolBarStyleChangeTogether) {
  Run.WithRegistry([&] {
    DEFAULTS c;
    ASSERT_TRUE(c.ReadConfiguration());
    for (int i = 6; i >= 1; --i) c.MRU.Add(Run.Dir() + QStringLiteral("/note%1.txt").arg(i));
    ASSERT_TRUE(c.WriteConfiguration());
  });
  ASSERT_TRUE(Run.StartFirst());
  const QString window = WaitForWindow(Display, QStringLiteral("Qor3"));
  ASSERT_FALSE(window.isEmpty());
  Display.Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});

  // Options > Preferences; six check boxes down to the Reopen box, 3; on to the icons, down to
  // "No Icons" (the group does not wrap around), which brings the captions back; Ok.
  Display.Keys({QStringLiteral("alt+o"), QStringLiteral("p")});
  ASSERT_FALSE(WaitForWindow(Display, QStringLiteral("Preferences")).isEmpty());
  Display.Keys(QStringList(6, QStringLiteral("Tab")) << QStringLiteral("ctrl+a"));
  Display.Type(QStringLiteral("3"));
  Display.Keys({QStringLiteral("Tab"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
  ASSERT_TRUE(TQorRun::WaitUntil([&] {
    return Display.Xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                        QStringLiteral("Preferences")}).isEmpty();
  }, 5000)) << "Preferences did not close";
  EXPECT_EQ(Run.StopFirst(), 0);

  DEFAULTS after;
  Run.WithRegistry([&] { ASSERT_TRUE(after.ReadConfiguration()); });
  EXPECT_EQ(after.MRU.MaxCount(), 3);
  EXPECT_EQ(after.MRU.Strings(),
            (QStringList{Run.Dir() + "/note1.txt", Run.Dir() + "/note2.txt", Run.Dir() + "/note3.txt"}));
  EXPECT_FALSE(after.ToolbarIcons);
  EXPECT_TRUE(after.ToolbarText);
  EXPECT_TRUE(after.ToolbarTextBelow);
}
