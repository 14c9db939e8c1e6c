// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration record against a hive: the first start writes the whole key, a second start
// changes nothing, every field round-trips, damaged input falls back as designed, and the record
// itself never shows a message (the program does).
#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>

#include <functional>
#include <unistd.h>

#include "config/configuration.h"
#include "platform/memoryhives.h"
#include "platform/printers.h"
#include "platform/registry.h"
#include "platform/windowplacement.h"
#include "support/private_registry.h"
#include "support/scripted_dialogs.h"
#include "support/temp_files.h"

namespace {

// FirstStartKey spells the same path again in its bracketed line, so the two must change together.
const QString kKey = QStringLiteral("\\Software\\Marrowick\\Qor\\3.0");

// The key as a first start must write it, value by value in its order, in the hive's text.
class TExpectedKey {
public:
  // Lines gather here in call order, and the hive is compared byte for byte, so the order of the
  // calls is part of the expectation.
  QByteArray Text;
  // The text goes in as it stands, with nothing escaped: a caller writes a line break the way the
  // hive file shows it, as backslashes and letters.
  void S(const char* name, const char* text) { Text += QByteArray("\"") + name + "\"=\"" + text + "\"\n"; }
  void D(const char* name, quint32 n) {
    // Eight lower-case hexadecimal digits, padded with zeros: 100 becomes dword:00000064.
    Text += QByteArray("\"") + name + "\"=dword:" + QByteArray::number(n, 16).rightJustified(8, '0') + "\n";
  }
  void H(const char* name, const char* hex) { Text += QByteArray("\"") + name + "\"=hex:" + hex + "\n"; }
  void Font(const QByteArray& p, const char* face, int points, bool bold) {
    S(p + "Name", face);
    // At 96 pixels per inch, 9 points make 9 * 96 / 72 = 12, so -12 is stored, as dword:fffffff4.
    // The resolution is asked of a font object, so the expectation follows the machine the test
    // runs on.
    D(p + "Height", quint32(-MulDiv(points, TFont().PixelsPerInch(), 72)));
    D(p + "Bold", bold);
    D(p + "Italic", 0);
    D(p + "Underline", 0);
    D(p + "StrikeOut", 0);
    D(p + "Pitch", 0);
    D(p + "Color", 0x80000008u);
  }
  void S(const QByteArray& name, const char* text) { S(name.constData(), text); }
  void D(const QByteArray& name, quint32 n) { D(name.constData(), n); }
};

// Returns the text without the closing lines of the file, so that a test can append further values
// before HiveText ends it.
QByteArray FirstStartKey() {
  TExpectedKey k;
  auto header = [&](const QByteArray& h, const char* left, const char* right, int points) {
    k.S(h + "Left", left);
    k.S(h + "Center", "");
    k.S(h + "Right", right);
    k.Font(h + "Font", "Arial", points, true);
  };
  k.S("Styles0Name", "Default Style");
  header("Styles0Header1", "Title: {Title}\\r\\nPrinted By {user}\\r\\n", "Page {page} of {pages}\\r\\n{today} {now}\\r\\n", 9);
  header("Styles0Footer1", "", "", 6);
  // Number 1 is expected before number 0, for headers and footers alike.
  header("Styles0Header0", "Title: {Title}\\r\\n", "Page {page} of {pages}\\r\\n", 9);
  header("Styles0Footer0", "", "", 6);
  k.D("Styles0BorderWidth", 10);
  for (const char* b : {"HeaderLeft", "HeaderTop", "HeaderRight", "HeaderBottom", "BodyLeft", "BodyTop", "BodyRight",
                        "BodyBottom", "FooterLeft", "FooterTop", "FooterRight", "FooterBottom"})
    k.D(QByteArray("Styles0") + b, 1);
  k.D("Styles0InsideMargin", 100);
  k.D("Styles0Different", 1);
  // The count comes after the items it counts, as FiltersCount does below.
  k.D("StylesCount", 1);
  k.S("StylesCurrentStyle", "Default Style");
  k.Font("TextFont", "Courier New", 9, false);
  k.D("TextWordWrapTo", 0);
  k.D("TextTabStops", 4);
  k.S("TextExt", "txt");
  k.Font("RtfFont", "Arial", 9, false);
  k.D("RtfWordWrapTo", 0);
  k.D("RtfTabStops", 8);
  k.S("RtfExt", "rtf");
  k.Font("DumpFont", "Courier New", 9, false);
  k.S("DumpExt", "hex");
  // Four 32-bit numbers, low byte first: d0,02,00,00 is 0x2d0, or 720, for each side, 16 bytes
  // together.
  k.H("PageMargins", "d0,02,00,00,d0,02,00,00,d0,02,00,00,d0,02,00,00");
  k.D("Portrait", 1);
  k.D("StatusbarVisible", 1);
  k.D("ToolbarVisible", 1);
  k.D("ToolbarLargeIcons", 0);
  k.D("ToolbarIcons", 1);
  k.D("ToolbarText", 0);
  k.D("ToolbarTextBelow", 0);
  k.D("ToolbarHot", 0);
  k.D("ToolbarFlat", 1);
  k.D("ToolbarHints", 1);
  k.D("WrapTabs", 0);
  k.D("StayOnTop", 0);
  k.D("RememberOpenFiles", 0);
  k.D("OpenState", 0);
  k.D("AutoWordSelect", 0);
  k.D("ShowSelectionBar", 1);
  k.D("OpenFilesCount", 0);
  k.D("MRUMaxCount", 20);
  k.D("MRUCount", 0);
  k.D("FavoritesMaxCount", 100);
  k.D("FavoritesCount", 0);
  const char* types[6][3] = {
      {"All Files (*.*)", "*.*", "0"},
      {"Text Files (*.txt;*.bat;*.doc)", "*.txt;*.bat;*.doc", "0"},
      {"Rich Text Files (*.rtf)", "*.rtf", "1"},
      {"Source Code (*.c;*.cpp;*.h;*.hpp;*.pas;*.rc;*.mak;*.bat)", "*.c;*.cpp;*.h;*.hpp;*.pas;*.rc;*.mak;*.bat", "0"},
      {"ReadMe Files (*.txt;*.doc;read*.*)", "*.txt;*.doc;read*.*", "0"},
      {"File Dumps (*.hex)", "*.hex", "0"},
  };
  for (int n = 0; n < 6; ++n) {
    const QByteArray p = "Filters" + QByteArray::number(n);
    k.S(p + "Description", types[n][0]);
    k.S(p + "Filter", types[n][1]);
    // The type is kept as a digit character, so that the table can be plain strings; '1' - '0'
    // gives 1.
    k.D(p + "Type", quint32(types[n][2][0] - '0'));
  }
  k.D("FiltersCount", 6);
  k.S("PrinterName", "Office Laser");
  k.D("PrinterPortrait", 1);
  return "; Qor registry hive 2\n\n[HKEY_CURRENT_USER\\Software\\Marrowick\\Qor\\3.0]\n" + k.Text;
}

// The whole hive file whose only key holds the given lines.
QByteArray HiveText(const QByteArray& key) { return key + "\n; end of hive\n"; }

class ConfigurationTest : public ::testing::Test {
protected:
  // The orientation is set for each test because the printer's state outlives a test: the round
  // trip below leaves it at landscape, while the first start expects PrinterPortrait to be 1.
  void SetUp() override {
    SetPrinterSource(&Printers);
    Printer().SetOrientation(poPortrait);
  }
  // The source is a member of the fixture, so the pointer to it has to go before the fixture does.
  void TearDown() override { SetPrinterSource(nullptr); }

  QByteArray Hive() const { return ReadFileBytes(Hives.UserHive()); }

  // One run of the program as the entry makes it: read, a main window that closes, write.
  // Returns what the read returned.
  bool RunProgram(const std::function<void(DEFAULTS&)>& during = {}) {
    // A fresh record for each run: what one run hands to the next goes through the hive.
    DEFAULTS config;
    const bool read = config.ReadConfiguration();
    QWidget form;
    form.setObjectName("QorMainForm");
    // A fixed geometry gives each run the same placement bytes; otherwise a second start would
    // change the key.
    form.setGeometry(30, 40, 640, 480);
    form.show();
    // Runs after the read and before this run's own write, so a callback sees the hive as the read
    // left it.
    if (during) during(config);
    form.close();
    EXPECT_TRUE(config.SaveWindowState(form));
    // Kept so that a test can build the line it expects for the window from the same bytes.
    Placement = EncodeWindowPlacement(GetWindowPlacement(form));
    EXPECT_TRUE(config.WriteConfiguration());
    return read;
  }

  // Changes stored values with the registry itself, as damage or another tool would.
  void Edit(const std::function<void(TRegistry&)>& change) {
    // A failed ASSERT in here ends this method, not the test that called it.
    TRegistry r;
    ASSERT_TRUE(r.OpenKey(kKey, false));
    change(r);
    ASSERT_TRUE(r.CloseKey());
  }

  TPrivateRegistry Hives;
  TScriptedDialogs Dialogs;  // no answers queued: any message box fails the test
  TFixedPrinterSource Printers{{"Office Laser", "Print to PDF"}, "Office Laser"};
  QByteArray Placement;
};

}  // namespace

TEST_F(ConfigurationTest, FirstStartWritesTheWholeKeyAndASecondStartChangesNothing) {
  EXPECT_FALSE(RunProgram([&](DEFAULTS&) {
    EXPECT_EQ(Hive(), HiveText(FirstStartKey()));  // written right after the failed read
  }));
  const QByteArray placementLine = "\"QorMainForm\"=hex:" + Placement.toHex(',') + "\n";
  // The first four bytes are the record's own length, 44 or 0x2c, low byte first. The explicit 4
  // is needed because the text holds zero bytes.
  EXPECT_TRUE(Placement.startsWith(QByteArray("\x2c\0\0\0", 4)));
  // The window's two values come after the printer's, at the very end of the key.
  EXPECT_EQ(Hive(), HiveText(FirstStartKey() + placementLine + "\"QorMainFormState\"=dword:00000000\n"));

  const QByteArray afterFirst = Hive();
  EXPECT_TRUE(RunProgram([](DEFAULTS& c) {
    EXPECT_EQ(c.Styles.Count(), 1);
    EXPECT_EQ(c.Styles.CurrentStyleName(), "Default Style");
    EXPECT_EQ(c.Filters.Count(), 6);
    EXPECT_EQ(c.TextFont.Name(), "Courier New");
  }));
  // The second run wrote the key again, so equal bytes show that neither values nor their order
  // drift.
  EXPECT_EQ(Hive(), afterFirst);
}

// In memory: the round trip needs no hive file, and leaves none.
TEST_F(ConfigurationTest, EveryFieldRoundTrips) {
  TMemoryHives memory;
  DEFAULTS out;
  EXPECT_FALSE(out.ReadConfiguration(&memory));  // first start: the key is written back
  // The failed read stored the whole set of defaults in one commit.
  EXPECT_EQ(memory.Commits, 1);
  // Four different sides, so that a swapped pair would show; one is negative and one needs more
  // than a byte.
  out.PageMargins = QMargins(1, -2, 3, 1440);
  out.Portrait = false;
  out.TextFont.SetStyle(fsBold | fsUnderline);
  out.TextFont.SetColor(clRed);
  out.RtfFont.SetPitch(fpVariable);
  out.DumpFont.SetHeight(-20);
  out.TextWordWrapTo = wwtPrinter;
  out.RtfWordWrapTo = wwtWindow;
  out.TextTabStops = 3;
  out.RtfTabStops = 12;
  out.TextExt = "text";
  out.RtfExt = "RTF";
  out.DumpExt = "dmp";
  // Flipping moves each switch off its default, whatever that is, so a switch that is not stored
  // would be noticed.
  for (bool* b : {&out.StatusbarVisible, &out.ToolbarVisible, &out.ToolbarLargeIcons, &out.ToolbarIcons, &out.ToolbarText,
                  &out.ToolbarTextBelow, &out.ToolbarFlat, &out.ToolbarHints, &out.ToolbarHot, &out.WrapTabs,
                  &out.StayOnTop, &out.RememberOpenFiles, &out.AutoWordSelect, &out.ShowSelectionBar})
    *b = !*b;
  out.OpenState = 3;
  out.OpenFiles = {"/a b.txt", "/c\"d.rtf"};
  out.MRU.SetMaxCount(7);
  out.MRU.Add("/m1");
  out.MRU.Add("/m2");
  out.Favorites.Add("/docs/*.txt");
  TRuxPageStyle extra = DefaultPageStyle();
  extra.Name = "Draft";
  extra.Borders = BorderBit(blBodyLeft);
  out.Styles.Add(extra);
  out.Styles.SetCurrentStyleName("Draft");
  // The first start stored six document types, so writing five also has to get rid of the sixth.
  out.Filters.Delete(3);
  Printer().SetPrinterIndex(1);
  Printer().SetOrientation(poLandscape);
  ASSERT_TRUE(out.WriteConfiguration(&memory));

  // The printer is shared by both records. Unless it is set back, the checks of its name and
  // orientation at the end would pass without the read doing anything.
  Printer().SetPrinterIndex(0);
  Printer().SetOrientation(poPortrait);
  DEFAULTS in;
  ASSERT_TRUE(in.ReadConfiguration(&memory));
  EXPECT_TRUE(in.EditorDefaults() == out.EditorDefaults());
  EXPECT_TRUE(in.PageSettings() == out.PageSettings());
  EXPECT_TRUE(in.WindowSettings() == out.WindowSettings());
  // Two records that both stayed at their defaults would pass the comparisons above; these three
  // rule that out.
  EXPECT_FALSE(in.EditorDefaults() == DEFAULTS().EditorDefaults());  // the changes did arrive
  EXPECT_FALSE(in.PageSettings() == DEFAULTS().PageSettings());
  EXPECT_FALSE(in.WindowSettings() == DEFAULTS().WindowSettings());
  EXPECT_TRUE(in.Styles == out.Styles);
  EXPECT_EQ(in.OpenFiles, out.OpenFiles);
  EXPECT_EQ(in.MRU.Strings(), (QStringList{"/m2", "/m1"}));
  EXPECT_EQ(in.MRU.MaxCount(), 7);
  EXPECT_EQ(in.Favorites.Strings(), QStringList{"/docs/*.txt"});
  EXPECT_EQ(in.Styles.CurrentStyleName(), "Draft");
  EXPECT_TRUE(in.Filters == out.Filters);
  EXPECT_EQ(Printer().PrinterName(), "Print to PDF");
  EXPECT_EQ(Printer().Orientation(), poLandscape);
  EXPECT_FALSE(QFile::exists(Hives.UserHive()));
}

// A printer list that counts how often it is asked for, as the print system would be.
class TCountingPrinterSource final : public TPrinterSource {
public:
  explicit TCountingPrinterSource(QStringList names) : FNames(std::move(names)) {}
  QStringList PrinterNames() override {
    ++Asked;
    return FNames;
  }
  QString DefaultPrinterName() override { return FNames.first(); }
  int Asked = 0;

private:
  QStringList FNames;
};

// Choosing the saved printer needs the system's list: the read leaves the choice to the
// printer's first use, which makes it from the values as they were read, on the list they were
// read for.
TEST_F(ConfigurationTest, SavedPrinterIsChosenAtTheFirstUseFromTheValuesRead) {
  TMemoryHives memory;
  DEFAULTS first;
  first.ReadConfiguration(&memory);  // the whole key, with the printer group of Printers
  TCountingPrinterSource office({"Print to PDF", "Office Laser"});
  SetPrinterSource(&office);
  auto store = [&](const char* name, bool portrait) {
    TRegistry r(memory);
    ASSERT_TRUE(r.OpenKey(kKey, false));
    r.WriteString("PrinterName", QString::fromLatin1(name));
    r.WriteBool("PrinterPortrait", portrait);
    ASSERT_TRUE(r.CloseKey());
  };

  store("office laser", false);
  DEFAULTS in;
  ASSERT_TRUE(in.ReadConfiguration(&memory));
  EXPECT_EQ(office.Asked, 0);
  store("Print to PDF", true);  // changed after the read: not what the read saw
  EXPECT_EQ(Printer().PrinterName(), "Office Laser");
  EXPECT_EQ(Printer().Orientation(), poLandscape);
  EXPECT_GT(office.Asked, 0);

  // Another list installed before the first use: the choice is made on the list it was read
  // for, where "Print to PDF" is listed and its orientation applies, and then the new list
  // starts at its own default printer.
  Printer().SetOrientation(poLandscape);
  ASSERT_TRUE(in.ReadConfiguration(&memory));
  TCountingPrinterSource other({"Other"});
  SetPrinterSource(&other);
  EXPECT_EQ(Printer().PrinterName(), "Other");
  EXPECT_EQ(Printer().Orientation(), poPortrait);
  SetPrinterSource(&Printers);
}

// A store that cannot keep the key: the write reports failure and the stored key stays as it was.
TEST_F(ConfigurationTest, WriteFailureOfTheStoreIsReported) {
  TMemoryHives memory;
  DEFAULTS c;
  EXPECT_FALSE(c.ReadConfiguration(&memory));
  // Set after the first start, so that a whole key with the default of 4 tab stops is already
  // stored when the write of 2 fails.
  memory.FailCommits = "disk full";
  c.TextTabStops = 2;
  EXPECT_FALSE(c.WriteConfiguration(&memory));
  memory.FailCommits.clear();
  DEFAULTS again;
  EXPECT_TRUE(again.ReadConfiguration(&memory));
  EXPECT_EQ(again.TextTabStops, 4);  // the failed write left the stored key as it was
}

TEST_F(ConfigurationTest, DamagedValuesFallBackAndRewriteTheKey) {
  struct Case {
    const char* why;
    bool beforeOptions;  // the damage lies before WrapTabs and OpenState in the key's order
    std::function<void(TRegistry&)> damage;
  };
  // The counts are wrong against what is stored below: two open files against a promised 5, five
  // document types against 7. Styles come first in the key, so damage to one lies before the
  // options.
  const Case cases[] = {
      {"one value deleted", true, [](TRegistry& r) { r.DeleteValue("ToolbarHints"); }},
      {"a value of the wrong type", true, [](TRegistry& r) { r.WriteString("ToolbarHints", "1"); }},
      {"margins of the wrong length", true, [](TRegistry& r) { r.WriteBinaryData("PageMargins", QByteArray(15, 0)); }},
      {"a count promising more items", false, [](TRegistry& r) { r.WriteInteger("OpenFilesCount", 5); }},
      {"a huge count", false, [](TRegistry& r) { r.WriteInteger("MRUCount", 2147483647); }},
      {"a document type missing a field", false, [](TRegistry& r) { r.WriteInteger("FiltersCount", 7); }},
      {"a style missing a value", true, [](TRegistry& r) { r.DeleteValue("Styles1Header0FontColor"); }},
      {"the whole key missing", true,
       [](TRegistry& r) {
         for (const QString& n : r.GetValueNames()) r.DeleteValue(n);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Without its file the hive is at a first start again, so no case inherits the damage of the
    // one before.
    QFile::remove(Hives.UserHive());
    {
      DEFAULTS first;
      first.ReadConfiguration();
      // These values differ from the defaults, so the checks can tell a value that was read from
      // one that fell back.
      first.TextTabStops = 7;   // before the damaged values
      first.ToolbarFlat = false;
      first.WrapTabs = true;    // after them
      first.OpenState = 2;
      first.OpenFiles = {"/one", "/two"};
      TRuxPageStyle second = DefaultPageStyle();
      second.Name = "Second";
      first.Styles.Add(second);
      first.Filters.Delete(0);
      ASSERT_TRUE(first.WriteConfiguration());
    }
    Edit(c.damage);

    DEFAULTS d;
    EXPECT_FALSE(d.ReadConfiguration());
    // The lists go back to their defaults as a whole, even when they were read before the failure:
    // with a wrong OpenFilesCount the two stored styles come earlier in the key, and still one is
    // left.
    EXPECT_EQ(d.Styles.Count(), 1);
    EXPECT_EQ(d.Styles.CurrentStyleName(), "Default Style");
    EXPECT_EQ(d.Filters.Count(), 6);
    // Fields after the failure keep their defaults, those before it what was read.
    EXPECT_EQ(d.WrapTabs, !c.beforeOptions);
    EXPECT_EQ(d.OpenState, c.beforeOptions ? 0 : 2);
    // Checked for this case because ToolbarFlat lies just before ToolbarHints. Damaged margins or
    // styles stop the read earlier, and ToolbarFlat would keep its default.
    if (std::string(c.why) == "one value deleted") {
      EXPECT_EQ(d.TextTabStops, 7);  // read before the failure
      EXPECT_FALSE(d.ToolbarFlat);
    }
    // The key was written back whole: the next start reads it.
    DEFAULTS again;
    EXPECT_TRUE(again.ReadConfiguration());
  }
}

TEST_F(ConfigurationTest, GarbageOrTruncatedHiveIsKeptAsideAndDefaultsAreWritten) {
  RunProgram();
  const QByteArray good = Hive();
  // Cutting five bytes takes "hive" and the line feed off the closing line. The values are still
  // whole, so it is the incomplete end that marks the file as damaged.
  const QByteArray cases[] = {"garbage\x01\x02\n", good.left(good.size() - 5)};
  for (const QByteArray& damaged : cases) {
    QDir dir(Hives.ConfigHome() + "/qor");
    // Clears the copy the previous case set aside, so that exactly one is expected below.
    for (const QString& f : dir.entryList({"*.damaged-*"})) dir.remove(f);
    WriteFileBytes(Hives.UserHive(), damaged);
    DEFAULTS d;
    EXPECT_FALSE(d.ReadConfiguration());
    const QStringList aside = dir.entryList({"HKEY_CURRENT_USER.reg.damaged-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadFileBytes(dir.filePath(aside[0])), damaged);
    // No window lines here: the read wrote this key, and no run of the program followed it.
    EXPECT_EQ(Hive(), HiveText(FirstStartKey()));
  }
}

TEST_F(ConfigurationTest, WithoutAnInstalledRecordDefaultsStandIn) {
  // With no record installed, Configuration() still answers, with the default values.
  SetConfiguration(nullptr);
  EXPECT_EQ(Configuration().TextTabStops, 4);
  EXPECT_EQ(Configuration().MRU.MaxCount(), 20);
  EXPECT_EQ(Configuration().Favorites.MaxCount(), 100);
  EXPECT_EQ(Configuration().RtfFont.Name(), "Arial");
  EXPECT_EQ(Configuration().RtfFont.Size(), 9);
  EXPECT_EQ(Configuration().UntitledName, "untitled");
  EXPECT_TRUE(Configuration().AppTitle.isEmpty());
}
