// SPDX-License-Identifier: GPL-3.0-or-later
// The registry over in-memory hives: the same key semantics as over files (changes reach the
// store on close, the machine hive stays read-only), and a failing store keeps what it had.
#include <gtest/gtest.h>

#include "platform/memoryhives.h"

TEST(MemoryHives, KeysCommitOnCloseAndAFailedCommitChangesNothing) {
  TMemoryHives hives;
  {
    TRegistry r(hives);
    ASSERT_TRUE(r.OpenKey("\\Software\\Test", true));
    r.WriteString("Name", "value");
    r.WriteInteger("Count", -3);
    EXPECT_EQ(hives.Commits, 0);  // not before the key is closed
    TRegistry other(hives);
    EXPECT_FALSE(other.OpenKey("\\Software\\Test", false));
    ASSERT_TRUE(r.CloseKey());
  }
  const THiveKey* key = hives.Hive(HKEY_CURRENT_USER).FindKey("Software\\Test");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->Values.size(), 2u);

  TRegistry r(hives);
  ASSERT_TRUE(r.OpenKey("\\Software\\Test", false));
  EXPECT_EQ(r.ReadInteger("Count"), -3);
  EXPECT_TRUE(r.DeleteValue("Name"));
  hives.FailCommits = "disk full";
  EXPECT_FALSE(r.CloseKey());
  EXPECT_EQ(r.LastError(), "disk full");
  EXPECT_NE(hives.Hive(HKEY_CURRENT_USER).FindKey("Software\\Test")->Find("Name"), nullptr);

  // An empty new key is kept too.
  hives.FailCommits.clear();
  ASSERT_TRUE(r.OpenKey("\\Software\\Empty", true));
  ASSERT_TRUE(r.CloseKey());
  EXPECT_TRUE(hives.Hive(HKEY_CURRENT_USER).KeyExists("Software\\Empty"));
}

TEST(MemoryHives, MachineHiveIsReadOnlyAndRootsAreApart) {
  TMemoryHives hives;
  THiveKey& preset = hives.Hive(HKEY_LOCAL_MACHINE).AddKey("Software\\Vendor");
  preset.Set("Path", THiveValue::String("/opt/conv.so"));

  TRegistry r(hives);
  r.SetRootKey(HKEY_LOCAL_MACHINE);
  EXPECT_FALSE(r.OpenKey("\\Software\\New", true));
  ASSERT_TRUE(r.OpenKey("\\Software\\Vendor", false));
  EXPECT_EQ(r.ReadString("Path"), "/opt/conv.so");
  EXPECT_THROW(r.WriteString("Path", "other"), ERegistryException);
  r.SetRootKey(HKEY_CURRENT_USER);
  EXPECT_FALSE(r.KeyExists("\\Software\\Vendor"));
}
