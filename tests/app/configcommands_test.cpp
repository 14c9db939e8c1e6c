// SPDX-License-Identifier: GPL-3.0-or-later
// The program's configuration warnings over a real hive: a first start warns once and a second
// start not at all, a failed write warns, and Save and Restore Configuration ask first.
#include <gtest/gtest.h>

#include <QWidget>

#include <unistd.h>

#include "app/configcommands.h"
#include "platform/printers.h"
#include "support/private_registry.h"
#include "support/scripted_dialogs.h"
#include "support/temp_files.h"

namespace {

// Runs each test against its own private hive and a fixed list of one printer, so neither the
// user's settings nor the installed printers affect the result.
class ConfigCommandsTest : public ::testing::Test {
protected:
  // The source is installed as a pointer to a member, so TearDown must clear it before the fixture
  // is destroyed.
  void SetUp() override { SetPrinterSource(&Printers); }
  void TearDown() override { SetPrinterSource(nullptr); }

  // The hive file's raw bytes, for checking that a failed save left them unchanged.
  QByteArray Hive() const { return ReadFileBytes(Hives.UserHive()); }

  static void ExpectWarning(const TAskedMessage& message, const char* text) {
    EXPECT_EQ(message.Text, QString::fromLatin1(text));
    EXPECT_EQ(message.Caption, "Qor Error");
    EXPECT_EQ(message.Flags, MB_OK | MB_ICONWARNING);
  }

  TPrivateRegistry Hives;
  TFixedPrinterSource Printers{{"Office Laser"}, "Office Laser"};
};

}  // namespace

// The first scope finds an empty hive and warns; its end saves the configuration, which the second
// scope then reads without a message.
TEST_F(ConfigCommandsTest, FirstStartWarnsOnceAndTheNextStartIsQuiet) {
  {
    TScriptedDialogs dialogs;
    dialogs.Answer(IDOK);
    {
      TConfigurationScope scope;
      EXPECT_EQ(&Configuration(), &scope.Config());
      ASSERT_EQ(dialogs.Messages.size(), 1u);
      ExpectWarning(dialogs.Messages[0], kConfigurationReadWarning);
    }
    EXPECT_EQ(dialogs.Messages.size(), 1u);  // saving at the end succeeds quietly
  }
  TScriptedDialogs quiet;  // no answers queued: any message box fails the test
  {
    TConfigurationScope scope;
    EXPECT_EQ(scope.Config().Styles.CurrentStyleName(), "Default Style");
  }
  EXPECT_TRUE(quiet.Messages.empty());
}

TEST_F(ConfigCommandsTest, UnwritableConfigurationFolderWarnsOnWriting) {
  WriteFileBytes(Hives.ConfigHome() + "/qor", "in the way");  // the folder cannot be made
  TScriptedDialogs dialogs;
  // One answer is for the read warning when the scope opens, the other for the write warning when
  // it closes.
  dialogs.Answer(IDOK).Answer(IDOK);
  {
    TConfigurationScope scope;
    ASSERT_EQ(dialogs.Messages.size(), 1u);  // reading fails first
    ExpectWarning(dialogs.Messages[0], kConfigurationReadWarning);
    QWidget form;
    form.setObjectName("QorMainForm");
    EXPECT_FALSE(scope.Config().SaveWindowState(form));  // silently
    EXPECT_EQ(dialogs.Messages.size(), 1u);
  }
  // Checked after the inner block, because the second message comes from the save at the scope's
  // end.
  ASSERT_EQ(dialogs.Messages.size(), 2u);
  ExpectWarning(dialogs.Messages[1], kConfigurationWriteWarning);
  EXPECT_EQ(ReadFileBytes(Hives.ConfigHome() + "/qor"), "in the way");
}

TEST_F(ConfigCommandsTest, ReadOnlyConfigurationFolderWarnsAndKeepsTheHive) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  {
    // Leaves a stored configuration behind, so that the load below succeeds and only the save can
    // warn.
    DEFAULTS first;
    first.ReadConfiguration();
  }
  const QByteArray before = Hive();
  // Read and search rights stay, so the hive can still be opened, but nothing can be created or
  // replaced in the folder.
  QFile::setPermissions(Hives.ConfigHome() + "/qor", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  TScriptedDialogs dialogs;
  dialogs.Answer(IDOK);
  DEFAULTS d;
  EXPECT_TRUE(LoadConfiguration(d));
  // A changed value, so that a save that got through would show in the hive's bytes.
  d.TextTabStops = 2;
  EXPECT_FALSE(SaveConfiguration(d));
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  ExpectWarning(dialogs.Messages[0], kConfigurationWriteWarning);
  QFile::setPermissions(Hives.ConfigHome() + "/qor", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(Hive(), before);
}

TEST_F(ConfigCommandsTest, SaveAndRestoreCommandsAskFirst) {
  DEFAULTS c;
  c.ReadConfiguration();
  c.AppTitle = "Qor3";
  TScriptedDialogs dialogs;

  c.TextTabStops = 6;
  dialogs.Answer(IDNO);
  EXPECT_FALSE(SaveConfigurationCommand(c));
  dialogs.Answer(IDYES);
  EXPECT_TRUE(SaveConfigurationCommand(c));
  ASSERT_EQ(dialogs.Messages.size(), 2u);
  EXPECT_EQ(dialogs.Messages[0].Text, "Save current configuration information now?");
  EXPECT_EQ(dialogs.Messages[0].Caption, "Qor3");
  EXPECT_EQ(dialogs.Messages[0].Flags, MB_YESNO | MB_ICONQUESTION);

  // This 9 is never saved: refusing the restore keeps it, and accepting brings back the 6 saved
  // above.
  c.TextTabStops = 9;
  dialogs.Answer(IDNO);
  EXPECT_FALSE(RestoreConfigurationCommand(c));
  EXPECT_EQ(c.TextTabStops, 9);
  dialogs.Answer(IDYES);
  EXPECT_TRUE(RestoreConfigurationCommand(c));
  EXPECT_EQ(c.TextTabStops, 6);
  // Messages 0 and 1 are the two save questions, 2 the refused restore and 3 the accepted one; a
  // total of four shows that success adds no message.
  EXPECT_EQ(dialogs.Messages[3].Text, "Restore configuration information now?");
  EXPECT_EQ(dialogs.Messages.size(), 4u);
}
