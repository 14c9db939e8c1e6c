// SPDX-License-Identifier: GPL-3.0-or-later
// The registry over hive files: typed values, the merge of a key's changes on close, damaged and
// unwritable hives, the read-only machine hive, and two processes writing at once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

#include "platform/registry.h"
#include "support/temp_files.h"

namespace {

// The tests drive TRegistry against hive files in a temporary folder and check what the object
// returns as well as what ends up on disk. The fixture redirects both hive locations through
// environment variables before a test body creates a registry, and puts the old values back
// afterwards. Writes stay with the open key until it is closed or its object leaves scope, so
// tests close first and then look at the file or read through a second object. The two-process
// test starts this same executable again, filtered to the child test, and hands it the hive path,
// value name and round count through the environment.
const QString kKey = QStringLiteral("\\Software\\Marrowick\\Qor\\3.0");

// Points both hives at a fresh folder for one test.
class RegistryTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    OldConfig = qgetenv("XDG_CONFIG_HOME");
    OldSystem = qgetenv("QOR_SYSTEM_CONFIG_DIR");
    // Only the temporary folder itself exists at this point; the config and system folders below
    // it do not, so a test starts with no hives at all.
    qputenv("XDG_CONFIG_HOME", (Dir.path() + "/config").toLocal8Bit());
    qputenv("QOR_SYSTEM_CONFIG_DIR", (Dir.path() + "/system").toLocal8Bit());
  }
  void TearDown() override {
    qputenv("XDG_CONFIG_HOME", OldConfig);
    qputenv("QOR_SYSTEM_CONFIG_DIR", OldSystem);
  }
  QString UserHive() const { return Dir.path() + "/config/qor/HKEY_CURRENT_USER.reg"; }
  // Returns bare file names, so callers must put the folder in front again. A missing folder gives
  // an empty list.
  QStringList DamagedFiles() const {
    return QDir(Dir.path() + "/config/qor").entryList({"HKEY_CURRENT_USER.reg.damaged-*"}, QDir::Files);
  }

  QTemporaryDir Dir;
  QByteArray OldConfig, OldSystem;
};

}  // namespace

TEST_F(RegistryTest, ValuesReachTheFileOnCloseInFirstWrittenOrder) {
  {
    TRegistry r;
    EXPECT_FALSE(r.OpenKey(kKey, false));  // nothing there yet
    ASSERT_TRUE(r.OpenKey(kKey, true));
    r.WriteString("B", "text");
    r.WriteInteger("A", -2);
    r.WriteBool("C", true);
    r.WriteBinaryData("D", QByteArray("\x01\x02", 2));
    r.WriteString("B", "again");  // rewriting keeps the first position
    EXPECT_EQ(r.ReadString("B"), "again");  // own changes are visible before closing
    // Creating the key and writing values has not touched the disk yet; the close below does that.
    EXPECT_FALSE(QFileInfo::exists(UserHive()));
    EXPECT_TRUE(r.CloseKey());
  }
  // B stays first although it was written last. -2 is stored as its 32-bit two's complement,
  // fffffffe, and true as the dword 1.
  EXPECT_EQ(ReadFileBytes(UserHive()),
            "; Qor registry hive 2\n\n[HKEY_CURRENT_USER\\Software\\Marrowick\\Qor\\3.0]\n"
            "\"B\"=\"again\"\n\"A\"=dword:fffffffe\n\"C\"=dword:00000001\n\"D\"=hex:01,02\n"
            "\n; end of hive\n");

  // A fresh object has to take everything from the file, so this checks parsing as well as the
  // order of names, which is not sorted.
  TRegistry r;
  ASSERT_TRUE(r.OpenKeyReadOnly(kKey));
  EXPECT_EQ(r.ReadInteger("A"), -2);
  EXPECT_TRUE(r.ReadBool("C"));
  EXPECT_EQ(r.ReadBinaryData("D"), QByteArray("\x01\x02", 2));
  EXPECT_EQ(r.GetValueNames(), (QStringList{"B", "A", "C", "D"}));
  // On a key opened read-only the write raises at once instead of being dropped at close.
  EXPECT_THROW(r.WriteString("B", "x"), ERegistryException);
}

TEST_F(RegistryTest, ReadsOfMissingValuesAndOtherTypesRaise) {
  TRegistry r;
  ASSERT_TRUE(r.OpenKey(kKey, true));
  r.WriteString("S", "7");
  r.WriteInteger("I", 7);
  // Caught by hand because the message is checked too; ADD_FAILURE covers the case where nothing
  // is thrown.
  try {
    r.ReadInteger("Nope");
    ADD_FAILURE() << "no exception";
  } catch (const ERegistryException& e) {
    EXPECT_EQ(e.Message(), "No such value (Nope)");
  }
  // The stored type decides, not the content: "7" would convert to a number, yet reading it as one
  // raises.
  EXPECT_THROW(r.ReadInteger("S"), ERegistryException);
  EXPECT_THROW(r.ReadBool("S"), ERegistryException);
  EXPECT_THROW(r.ReadString("I"), ERegistryException);
  EXPECT_THROW(r.ReadBinaryData("I"), ERegistryException);
  // The result tells whether the value was there, so the second delete gives false. S was never
  // saved, which shows that deletes act on unsaved writes too.
  EXPECT_TRUE(r.DeleteValue("S"));
  EXPECT_FALSE(r.DeleteValue("S"));
  EXPECT_FALSE(r.ValueExists("S"));
}

TEST_F(RegistryTest, CloseAppliesOnlyThisKeysChangesOverWhatOthersWrote) {
  {
    // No CloseKey here: leaving the scope has to write the values, or the opens below would find
    // no key.
    TRegistry seed;
    ASSERT_TRUE(seed.OpenKey(kKey, true));
    seed.WriteString("Shared", "old");
    seed.WriteString("DeletedByB", "x");
    seed.WriteString("Untouched", "keep");
  }
  TRegistry a, b;
  // Both objects open the key before either one writes, so b holds a view from before a's changes
  // when it closes.
  ASSERT_TRUE(a.OpenKey(kKey, false));
  ASSERT_TRUE(b.OpenKey(kKey, false));
  a.WriteString("FromA", "1");
  a.WriteString("Shared", "a");
  b.WriteString("FromB", "2");
  b.DeleteValue("DeletedByB");
  // The order of the closes matters. If b wrote back its whole view, FromA would vanish; it must
  // apply just its two writes and its delete to the current file. Shared goes from "old" to "a" to
  // "b".
  ASSERT_TRUE(a.CloseKey());
  b.WriteString("Shared", "b");  // the last writer wins this value
  ASSERT_TRUE(b.CloseKey());

  TRegistry r;
  ASSERT_TRUE(r.OpenKey(kKey, false));
  EXPECT_EQ(r.ReadString("FromA"), "1");
  EXPECT_EQ(r.ReadString("FromB"), "2");
  EXPECT_EQ(r.ReadString("Shared"), "b");
  EXPECT_EQ(r.ReadString("Untouched"), "keep");
  EXPECT_FALSE(r.ValueExists("DeletedByB"));
}

TEST_F(RegistryTest, KeysPathsAndSubkeys) {
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey("\\Software\\Conv\\Import\\One", true));
    r.WriteString("Name", "1");
    ASSERT_TRUE(r.OpenKey("\\Software\\Conv\\Import\\Two", true));  // closes the first
    EXPECT_EQ(r.CurrentPath(), "\\Software\\Conv\\Import\\Two");
    // A created key is kept even without values.
  }
  TRegistry r;
  // This key was never opened itself; it exists because keys were created below it.
  EXPECT_TRUE(r.KeyExists("\\Software\\Conv"));
  ASSERT_TRUE(r.OpenKey("\\Software\\Conv\\Import", false));
  EXPECT_EQ(r.GetKeyNames(), (QStringList{"One", "Two"}));
  ASSERT_TRUE(r.OpenKey("One", false));  // relative to the open key
  EXPECT_EQ(r.ReadString("Name"), "1");
  // Even with creation asked for, an empty path part and a line break are refused. A key's header
  // takes one line in the hive, so a name with a break in it would split that line.
  EXPECT_FALSE(r.OpenKey("\\Software\\\\Bad", true));
  EXPECT_FALSE(r.OpenKey("\\Software\\Line\nBreak", true));
}

TEST_F(RegistryTest, MachineHiveIsReadOnly) {
  // The file uses the earlier header without an end line. The byte comparison at the end therefore
  // also shows that reading this hive does not convert it to the current form.
  WriteFileBytes(Dir.path() + "/system/HKEY_LOCAL_MACHINE.reg",
                 "; Qor registry hive\n[HKEY_LOCAL_MACHINE\\Software\\Conv]\n\"Name\"=\"n\"\n");
  const QByteArray before = ReadFileBytes(Dir.path() + "/system/HKEY_LOCAL_MACHINE.reg");
  TRegistry r;
  r.SetRootKey(HKEY_LOCAL_MACHINE);
  // Asking for creation fails for a missing key here, while the next line opens an existing key
  // with the same flag; its writes and deletes then raise.
  EXPECT_FALSE(r.OpenKey("\\Software\\New", true));
  ASSERT_TRUE(r.OpenKey("\\Software\\Conv", true));
  EXPECT_EQ(r.ReadString("Name"), "n");
  EXPECT_THROW(r.WriteString("Name", "x"), ERegistryException);
  EXPECT_THROW(r.DeleteValue("Name"), ERegistryException);
  r.CloseKey();
  EXPECT_EQ(ReadFileBytes(Dir.path() + "/system/HKEY_LOCAL_MACHINE.reg"), before);
}

TEST_F(RegistryTest, DamagedHiveIsKeptAsideAndReadsAsEmpty) {
  // One case is no hive at all; the other has a good header but is cut inside a number. The first
  // needs its explicit length of 9, because a plain C string would end at the leading zero byte.
  const QByteArray cases[] = {
      QByteArray("\x00\x01garbage", 9),
      "; Qor registry hive\n[HKEY_CURRENT_USER\\Software\\Marrowick\\Qor\\3.0]\n\"A\"=dword:000",
  };
  for (const QByteArray& damaged : cases) {
    // Clears what the previous case left, so that the count of one below belongs to this case
    // alone.
    for (const QString& f : DamagedFiles()) QFile::remove(Dir.path() + "/config/qor/" + f);
    WriteFileBytes(UserHive(), damaged);
    {
      TRegistry r;
      EXPECT_FALSE(r.OpenKey(kKey, false));
      ASSERT_TRUE(r.OpenKey(kKey, true));
      r.WriteInteger("A", 1);
      EXPECT_TRUE(r.CloseKey());
    }
    const QStringList aside = DamagedFiles();
    // Exactly one copy, although the key was opened twice and then written.
    ASSERT_EQ(aside.size(), 1) << damaged.toStdString();
    EXPECT_EQ(ReadFileBytes(Dir.path() + "/config/qor/" + aside[0]), damaged);
    TRegistry r;
    ASSERT_TRUE(r.OpenKey(kKey, false));
    EXPECT_EQ(r.ReadInteger("A"), 1);
  }
}

// A hive stored in the earlier form (no end line) or with a byte order mark is read as it is,
// never moved aside; the earlier form is written again once, in the current form.
TEST_F(RegistryTest, EarlierFormAndByteOrderMarkAreRead) {
  const QByteArray body = "[HKEY_CURRENT_USER\\Software\\Marrowick\\Qor\\3.0]\n\"A\"=dword:00000007\n";
  struct TCase { const char* why; QByteArray text; bool rewritten; };
  const TCase cases[] = {
      {"earlier form", "; Qor registry hive\n" + body, true},
      {"earlier form with a byte order mark", "\xEF\xBB\xBF; Qor registry hive\n" + body, true},
      {"current form with a byte order mark", "\xEF\xBB\xBF; Qor registry hive 2\n" + body + "; end of hive\n", false},
  };
  for (const TCase& c : cases) {
    WriteFileBytes(UserHive(), c.text);
    TRegistry r;
    // Opening without the create flag is enough to convert an earlier form; nothing is written or
    // closed before the file is compared.
    ASSERT_TRUE(r.OpenKey(kKey, false)) << c.why;
    EXPECT_EQ(r.ReadInteger("A"), 7) << c.why;
    EXPECT_TRUE(DamagedFiles().isEmpty()) << c.why;
    const QByteArray now = ReadFileBytes(UserHive());
    if (c.rewritten) {
      EXPECT_TRUE(now.startsWith("; Qor registry hive 2\n")) << c.why;
      EXPECT_TRUE(now.endsWith("; end of hive\n")) << c.why;
    } else {
      EXPECT_EQ(now, c.text) << c.why;
    }
    // Cut at a line end from now on, the file counts as damaged.
    WriteFileBytes(UserHive(), FormatHive(*ParseHive(now, "HKEY_CURRENT_USER")).chopped(int(strlen("; end of hive\n"))));
    // The text still has the current header but lost its end line, which is what tells it from the
    // earlier form, where a missing end line is normal.
    TRegistry again;
    EXPECT_FALSE(again.OpenKey(kKey, false)) << c.why;
    EXPECT_EQ(DamagedFiles().size(), 1) << c.why;
    for (const QString& f : DamagedFiles()) QFile::remove(Dir.path() + "/config/qor/" + f);
  }
}

// Temporary files that writers cut off left beside the hive go with the next write: those of
// the safe save and those of the earlier naming, never other files.
TEST_F(RegistryTest, AWriteRemovesTemporariesThatCutWritesLeft) {
  const QString folder = Dir.path() + "/config/qor/";
  // Both stale names end in six characters after the dash; the similar name that must stay ends in
  // seven.
  const QStringList stale = {".HKEY_CURRENT_USER.reg.qor-abc123", "HKEY_CURRENT_USER.reg.tmp-Xy12Zq"};
  const QStringList kept = {"HKEY_CURRENT_USER.reg.tmp-notmine", "notes.txt"};
  for (const QString& name : stale + kept) WriteFileBytes(folder + name, "partial");
  TRegistry r;
  ASSERT_TRUE(r.OpenKey(kKey, true));
  r.WriteInteger("A", 1);
  ASSERT_TRUE(r.CloseKey()) << r.LastError().toStdString();
  // Hidden is needed because one of the stale names starts with a dot and would otherwise be
  // missed. The lock file is expected to remain after the close.
  QStringList now = QDir(folder).entryList(QDir::Files | QDir::Hidden);
  now.sort();
  QStringList expected = kept + QStringList{"HKEY_CURRENT_USER.reg", "HKEY_CURRENT_USER.reg.lock"};
  expected.sort();
  EXPECT_EQ(now, expected);
}

TEST_F(RegistryTest, UnwritableFolderFailsTheCloseAndKeepsTheFile) {
  // A file where the folder should be: nothing can be created there, even by root.
  WriteFileBytes(Dir.path() + "/config/qor", "not a folder");
  TRegistry r;
  // Opening and writing succeed because nothing needs the folder until the close, which reports
  // failure through its result and LastError.
  ASSERT_TRUE(r.OpenKey(kKey, true));
  r.WriteInteger("A", 1);
  EXPECT_FALSE(r.CloseKey());
  EXPECT_FALSE(r.LastError().isEmpty());
  EXPECT_EQ(ReadFileBytes(Dir.path() + "/config/qor"), "not a folder");
}

TEST_F(RegistryTest, ReadOnlyFolderFailsTheCloseAndKeepsTheFile) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey(kKey, true));
    r.WriteInteger("A", 1);
  }
  const QByteArray before = ReadFileBytes(UserHive());
  // Without the old lock file, the close would have to create a new one in a folder that no longer
  // allows it.
  QFile::remove(UserHive() + ".lock");
  QFile::setPermissions(Dir.path() + "/config/qor", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  TRegistry r;
  ASSERT_TRUE(r.OpenKey(kKey, true));
  r.WriteInteger("A", 2);
  EXPECT_FALSE(r.CloseKey());
  // Write permission comes back before the test ends so that the temporary folder can be removed.
  QFile::setPermissions(Dir.path() + "/config/qor", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(ReadFileBytes(UserHive()), before);
}

// Runs only inside the child processes of the test below: writes its own value every round and
// checks that neither its change nor the file survived a round torn or lost.
TEST(RegistryConcurrencyChild, WriteRounds) {
  // In an ordinary run the variable is unset and the test skips itself. It does not use the
  // fixture, so the hive is named explicitly through SetHiveFileName.
  const QString hive = qEnvironmentVariable("QOR_TEST_CHILD_HIVE");
  if (hive.isEmpty()) GTEST_SKIP() << "child of RegistryConcurrency only";
  const QString name = qEnvironmentVariable("QOR_TEST_CHILD_NAME");
  const int rounds = qEnvironmentVariableIntValue("QOR_TEST_CHILD_ROUNDS");
  for (int round = 1; round <= rounds; ++round) {
    TRegistry r;
    r.SetHiveFileName(hive);
    ASSERT_TRUE(r.OpenKey(kKey, true));
    r.WriteInteger(name, round);
    r.WriteString(name + "Text", QString("round %1").arg(round));
    ASSERT_TRUE(r.CloseKey()) << r.LastError().toStdString();
    // The other process may be saving at this moment, so a file written in place could be caught
    // half done and fail to parse.
    ASSERT_TRUE(ParseHive(ReadFileBytes(hive), "HKEY_CURRENT_USER")) << "torn in round " << round;
    ASSERT_TRUE(r.OpenKey(kKey, false));
    // The other child writes under different names, so any number but this round means that its
    // save dropped ours.
    ASSERT_EQ(r.ReadInteger(name), round) << "own change lost in round " << round;
  }
}

TEST_F(RegistryTest, TwoProcessesWritingAtOnceKeepBothChanges) {
  const int rounds = 400;
  std::vector<std::unique_ptr<QProcess>> children;
  for (const char* name : {"Alpha", "Beta"}) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QOR_TEST_CHILD_HIVE", UserHive());
    env.insert("QOR_TEST_CHILD_NAME", name);
    env.insert("QOR_TEST_CHILD_ROUNDS", QString::number(rounds));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    children.push_back(std::move(p));
  }
  QDir().mkpath(QFileInfo(UserHive()).absolutePath());
  // Both are started before either is waited for; starting and waiting in one loop would run them
  // one after the other.
  for (auto& p : children)
    p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=RegistryConcurrencyChild.WriteRounds"});
  for (auto& p : children) {
    ASSERT_TRUE(p->waitForFinished(240000));
    // A skipped child also exits with 0, so the values checked below are what proves that the
    // rounds ran.
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
  }
  const auto hive = ParseHive(ReadFileBytes(UserHive()), "HKEY_CURRENT_USER");
  ASSERT_TRUE(hive);
  // The parsed hive takes the path without the root name and without a leading backslash.
  const THiveKey* key = hive->FindKey("Software\\Marrowick\\Qor\\3.0");
  ASSERT_TRUE(key);
  for (const char* name : {"Alpha", "Beta"}) {
    ASSERT_TRUE(key->Find(name)) << name;
    EXPECT_EQ(key->Find(name)->Dword, quint32(rounds)) << name;
    EXPECT_EQ(key->Find(QString(name) + "Text")->Text, QString("round %1").arg(rounds));
  }
  // Two children with a number and a text each make four values; one more or less means a stray or
  // lost entry.
  EXPECT_EQ(key->Values.size(), 4u);
}
