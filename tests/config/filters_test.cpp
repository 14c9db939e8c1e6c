// SPDX-License-Identifier: GPL-3.0-or-later
// Document types: the dialog filter, Exchange's bounds and the registry form with shrinking.
#include <gtest/gtest.h>

#include "config/filters.h"
#include "platform/registry.h"
#include "support/private_registry.h"

// An empty list gives an empty string. Otherwise each entry adds its description and its pattern,
// all joined by bars in list order with none at the end, so the position of a pair in the string
// is the index that GetType takes.
TEST(Filters, DialogFilterOfTheDefaultList) {
  TFilters f;
  EXPECT_EQ(f.GetDialogFilter(), "");
  AddDefaultFilters(f);
  ASSERT_EQ(f.Count(), 6);
  EXPECT_EQ(f.GetDialogFilter(),
            "All Files (*.*)|*.*|Text Files (*.txt;*.bat;*.doc)|*.txt;*.bat;*.doc|Rich Text Files (*.rtf)|*.rtf|"
            "Source Code (*.c;*.cpp;*.h;*.hpp;*.pas;*.rc;*.mak;*.bat)|*.c;*.cpp;*.h;*.hpp;*.pas;*.rc;*.mak;*.bat|"
            "ReadMe Files (*.txt;*.doc;read*.*)|*.txt;*.doc;read*.*|File Dumps (*.hex)|*.hex");
  EXPECT_EQ(f.GetType(2), vtRichText);
  EXPECT_EQ(f.GetType(5), vtPlainText);  // a saved dump is a text file
}

TEST(Filters, ExchangeOnlySwapsTwoDistinctEntriesInRange) {
  TFilters base;
  base.Add("a", "*.a", vtPlainText);
  base.Add("b", "*.b", vtRichText);
  base.Add("c", "*.c", vtFileDump);
  struct Case { int a, b; const char* order; };
  // With the three entries a, b and c the valid indexes are 0 to 2. Swapping 0 and 2 gives "cba"
  // whichever comes first; an equal pair, 3 or -1 leaves "abc".
  const Case cases[] = {{0, 2, "cba"}, {2, 0, "cba"}, {1, 1, "abc"}, {0, 3, "abc"}, {3, 0, "abc"}, {-1, 0, "abc"}};
  for (const auto& c : cases) {
    TFilters f;
    // Each case starts from a new copy, so an earlier swap cannot hide a later one.
    f.Assign(base);
    f.Exchange(c.a, c.b);
    QString order;
    for (int i = 0; i < f.Count(); ++i) order += f.GetDescription(i);
    EXPECT_EQ(order, c.order) << c.a << "," << c.b;
  }
  TFilters f;
  f.Assign(base);
  // Index 7 is out of range and must remove nothing, so the next call drops "a" and leaves "b"
  // first.
  f.Delete(7);
  f.Delete(0);
  EXPECT_EQ(f.GetDescription(0), "b");
  EXPECT_EQ(f.GetDescription(9), "");
}

TEST(Filters, RegistryShrinkAndRequiredValues) {
  TPrivateRegistry hives;
  TRegistry r;
  ASSERT_TRUE(r.OpenKey("\\K", true));
  TFilters six;
  AddDefaultFilters(six);
  six.SaveToRegistry(r, "Filters");
  EXPECT_EQ(r.GetValueNames().first(), "Filters0Description");
  EXPECT_EQ(r.GetValueNames().last(), "FiltersCount");
  TFilters back;
  back.LoadFromRegistry(r, "Filters");
  EXPECT_TRUE(back == six);

  TFilters two;
  two.Add("x", "*.x", vtRichText);
  two.Add("y", "*.y", vtPlainText);
  // Saving two entries over six must also delete the values of entries 2 to 5. What remains is 2
  // times 3 values plus the count, so 7.
  two.SaveToRegistry(r, "Filters");
  EXPECT_EQ(r.ReadInteger("FiltersCount"), 2);
  EXPECT_EQ(r.GetValueNames().size(), 7);
  for (int n = 2; n < 6; ++n) EXPECT_FALSE(r.ValueExists(QString("Filters%1Filter").arg(n))) << n;

  // 258 is 0x102, and its low byte is 2.
  r.WriteInteger("Filters1Type", 258);  // kept in 8 bits
  back.LoadFromRegistry(r, "Filters");
  EXPECT_EQ(back.GetType(1), 2);

  // The shrink removed the values of entry 2, so a count of 3 makes the load throw.
  r.WriteInteger("FiltersCount", 3);  // promises an entry that is not there
  back.Clear();
  back.Add("keep", "*", vtPlainText);
  EXPECT_THROW(back.LoadFromRegistry(r, "Filters"), ERegistryException);
}
