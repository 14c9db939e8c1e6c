// SPDX-License-Identifier: GPL-3.0-or-later
// The recently-used list: order, exact file names, capacity and its registry form.
#include <gtest/gtest.h>

#include "config/mrulist.h"
#include "platform/registry.h"
#include "richedit/ruxregistry.h"
#include "support/private_registry.h"

namespace {
// The capacity is set before the names are added, so Add itself drops what does not fit. The last
// name given ends up first in the list.
TMruList Filled(int max, const QStringList& addedInOrder) {
  TMruList l;
  l.SetMaxCount(max);
  for (const QString& s : addedInOrder) l.Add(s);
  return l;
}
}  // namespace

TEST(MruList, MostRecentFirstEachOnceWithinCapacity) {
  EXPECT_EQ(TMruList().MaxCount(), 10);
  struct Case { const char* why; int max; QStringList added, expected; };
  const Case cases[] = {
      {"newest first", 10, {"/a", "/b", "/c"}, {"/c", "/b", "/a"}},
      {"re-adding moves to the top", 10, {"/a", "/b", "/c", "/a"}, {"/a", "/c", "/b"}},
      {"capacity drops the oldest", 3, {"/A", "/B", "/C", "/D"}, {"/D", "/C", "/B"}},
      {"names differing in case are different files", 10, {"/x/a.txt", "/x/A.txt"}, {"/x/A.txt", "/x/a.txt"}},
      {"capacity 0 holds nothing", 0, {"/a"}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Filled(c.max, c.added).Strings(), c.expected) << c.why;

  TMruList l = Filled(10, {"/1", "/2", "/3", "/4"});
  // Lowering the capacity trims at once from the old end: /4, /3, /2, /1 becomes /4, /3.
  l.SetMaxCount(2);
  EXPECT_EQ(l.Strings(), (QStringList{"/4", "/3"}));
  l.SetMaxCount(-3);  // a damaged capacity counts as 0 rather than looping
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.Add("/x"), 0);
}

TEST(MruList, RegistryFormKeepsTheFirstOfEqualAndOfTooManyEntries) {
  TPrivateRegistry hives;
  TRegistry r;
  ASSERT_TRUE(r.OpenKey("\\K", true));
  // The capacity has a value of its own, which ReadMru requires: the end of this test deletes it
  // and expects an exception.
  r.WriteInteger("MRUMaxCount", 5);
  // Stored entries run from newest to oldest. Loading keeps that order and drops the second "A",
  // whereas calling Add for each in turn would give A, B only by moving "A" up again.
  WriteStrings(r, "MRU", {"A", "B", "A"});
  TMruList l;
  ReadMru(l, r, "MRU");
  EXPECT_EQ(l.Strings(), (QStringList{"A", "B"}));
  EXPECT_EQ(l.MaxCount(), 5);

  r.WriteInteger("MRUMaxCount", 2);
  // Three stored names meet a capacity of 2: the first two stay and "C" is dropped.
  WriteStrings(r, "MRU", {"A", "B", "C"});
  ReadMru(l, r, "MRU");
  EXPECT_EQ(l.Strings(), (QStringList{"A", "B"}));

  // Filled reverses its input, so the list is /f1, /f2, /f3, and a load that reversed the order
  // would show.
  const TMruList fav = Filled(100, {"/f3", "/f2", "/f1"});
  WriteMru(fav, r, "Favorites");
  EXPECT_EQ(r.ReadInteger("FavoritesMaxCount"), 100);
  TMruList back;
  ReadMru(back, r, "Favorites");
  EXPECT_EQ(back.Strings(), fav.Strings());

  r.DeleteValue("FavoritesMaxCount");
  EXPECT_THROW(ReadMru(back, r, "Favorites"), ERegistryException);
}
