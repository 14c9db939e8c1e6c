// SPDX-License-Identifier: GPL-3.0-or-later
// The string list and printer groups of the registry.
#include <gtest/gtest.h>

#include <optional>

#include "platform/printers.h"
#include "richedit/ruxregistry.h"
#include "support/private_registry.h"

namespace {
// Installs a printer list for one test and restores the system's afterwards.
struct TPrinterListScope {
  explicit TPrinterListScope(TPrinterSource& s) { SetPrinterSource(&s); }
  ~TPrinterListScope() { SetPrinterSource(nullptr); }
};

QStringList Names(int n, const char* prefix = "L") {
  QStringList l;
  for (int i = 0; i < n; ++i) l << QString("%1%2").arg(prefix).arg(i);
  return l;
}
}  // namespace

TEST(StringListGroup, ShrinkingDeletesTheStaleItems) {
  TPrivateRegistry hives;
  TRegistry r;
  ASSERT_TRUE(r.OpenKey("\\K", true));
  WriteStrings(r, "OpenFiles", Names(5));
  WriteStrings(r, "OpenFiles", {"a", "b"});
  EXPECT_EQ(r.GetValueNames(), (QStringList{"OpenFilesCount", "OpenFilesItem0", "OpenFilesItem1"}));
  QStringList back{"junk"};
  ReadStrings(r, "OpenFiles", back);
  EXPECT_EQ(back, (QStringList{"a", "b"}));
  WriteStrings(r, "OpenFiles", {});
  EXPECT_EQ(r.GetValueNames(), QStringList{"OpenFilesCount"});
}

TEST(StringListGroup, DamagedCountsNeitherHangNorReadPastTheItems) {
  TPrivateRegistry hives;
  TRegistry r;
  ASSERT_TRUE(r.OpenKey("\\K", true));
  r.WriteInteger("LCount", 3);
  r.WriteString("LItem0", "a");
  r.WriteString("LItem1", "b");
  QStringList list;
  EXPECT_THROW(ReadStrings(r, "L", list), ERegistryException);  // promises a third item
  r.WriteInteger("LItem1", 5);
  EXPECT_THROW(ReadStrings(r, "L", list), ERegistryException);  // an item of the wrong type
  // A count of two billion: writing a shorter list deletes what exists, without counting up.
  r.WriteInteger("LCount", 2000000000);
  WriteStrings(r, "L", {"x"});
  EXPECT_EQ(r.GetValueNames(), (QStringList{"LCount", "LItem0"}));
  r.WriteString("LCount", "text");  // an old count of the wrong type counts as none
  WriteStrings(r, "L", {"y"});
  EXPECT_EQ(r.ReadInteger("LCount"), 1);
}

TEST(PrinterGroup, SelectsTheStoredPrinterIgnoringCaseOrFallsBackToTheDefault) {
  TPrivateRegistry hives;
  TFixedPrinterSource printers({"Office Laser", "Label Writer", "Print to PDF"}, "Print to PDF");
  std::optional<TPrinterListScope> scope(printers);
  TPrinter& p = Printer();
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey("\\K", true));
    p.SetPrinterIndex(1);
    p.SetOrientation(poLandscape);
    WritePrinter(r, "Printer", p);
    EXPECT_EQ(r.ReadString("PrinterName"), "Label Writer");
    EXPECT_FALSE(r.ReadBool("PrinterPortrait"));

    p.SetPrinterIndex(-1);
    p.SetOrientation(poPortrait);
    r.WriteString("PrinterName", "LABEL writer");
    ReadPrinter(r, "Printer", p);
    EXPECT_EQ(p.PrinterName(), "Label Writer");
    EXPECT_EQ(p.Orientation(), poLandscape);

    // Unknown name: the default printer, orientation untouched.
    r.WriteString("PrinterName", "Gone");
    r.WriteBool("PrinterPortrait", true);
    ReadPrinter(r, "Printer", p);
    EXPECT_EQ(p.PrinterName(), "Print to PDF");
    EXPECT_EQ(p.Orientation(), poLandscape);

    // Missing or mistyped values never raise.
    r.DeleteValue("PrinterName");
    r.WriteString("PrinterPortrait", "yes");
    EXPECT_NO_THROW(ReadPrinter(r, "Printer", p));
  }
  TFixedPrinterSource none({}, {});
  scope.reset();
  scope.emplace(none);
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey("\\Empty", true));
    WritePrinter(r, "Printer", Printer());
    EXPECT_TRUE(r.GetValueNames().isEmpty());
    EXPECT_EQ(Printer().PrinterName(), "");
  }
}
