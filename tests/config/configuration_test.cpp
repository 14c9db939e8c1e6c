// The configuration record against a real hive: the first start writes the whole key, a second
// start changes nothing, damaged input falls back as designed, and write failures warn.
#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>

#include <functional>
#include <unistd.h>

#include "config/configuration.h"
#include "platform/printers.h"
#include "platform/registry.h"
#include "platform/windowplacement.h"
#include "support/private_registry.h"
#include "support/scripted_dialogs.h"
#include "support/temp_files.h"

namespace {

const QString kKey = QStringLiteral("\\Software\\Marrowick\\Qor\\3.0");

// The key as a first start must write it, value by value in its order, in the hive's text.
class TExpectedKey {
public:
  QByteArray Text;
  void S(const char* name, const char* text) { Text += QByteArray("\"") + name + "\"=\"" + text + "\"\n"; }
  void D(const char* name, quint32 n) {
    Text += QByteArray("\"") + name + "\"=dword:" + QByteArray::number(n, 16).rightJustified(8, '0') + "\n";
  }
  void H(const char* name, const char* hex) { Text += QByteArray("\"") + name + "\"=hex:" + hex + "\n"; }
  void Font(const QByteArray& p, const char* face, int points, bool bold) {
    S(p + "Name", face);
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
  header("Styles0Header0", "Title: {Title}\\r\\n", "Page {page} of {pages}\\r\\n", 9);
  header("Styles0Footer0", "", "", 6);
  k.D("Styles0BorderWidth", 10);
  for (const char* b : {"HeaderLeft", "HeaderTop", "HeaderRight", "HeaderBottom", "BodyLeft", "BodyTop", "BodyRight",
                        "BodyBottom", "FooterLeft", "FooterTop", "FooterRight", "FooterBottom"})
    k.D(QByteArray("Styles0") + b, 1);
  k.D("Styles0InsideMargin", 100);
  k.D("Styles0Different", 1);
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
  void SetUp() override {
    SetPrinterSource(&Printers);
    Printer().SetOrientation(poPortrait);
  }
  void TearDown() override { SetPrinterSource(nullptr); }

  QByteArray Hive() const { return ReadFileBytes(Hives.UserHive()); }

  // One run of the program as the entry makes it: load, a main window that closes, save.
  void RunProgram(TScriptedDialogs& dialogs, const std::function<void(DEFAULTS&)>& during = {}) {
    TConfigurationScope scope;
    EXPECT_EQ(&Configuration(), &scope.Config());
    QWidget form;
    form.setObjectName("QorMainForm");
    form.setGeometry(30, 40, 640, 480);
    form.show();
    if (during) during(scope.Config());
    form.close();
    EXPECT_TRUE(scope.Config().SaveWindowState(form));
    Placement = EncodeWindowPlacement(GetWindowPlacement(form));
  }

  // Changes stored values with the registry itself, as damage or another tool would.
  void Edit(const std::function<void(TRegistry&)>& change) {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey(kKey, false));
    change(r);
    ASSERT_TRUE(r.CloseKey());
  }

  void ExpectReadingWarningOnce(const TScriptedDialogs& dialogs) {
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, QString::fromLatin1(kConfigurationReadWarning));
    EXPECT_EQ(dialogs.Messages[0].Caption, "Qor Error");
    EXPECT_EQ(dialogs.Messages[0].Flags, MB_OK | MB_ICONWARNING);
  }

  TPrivateRegistry Hives;
  TFixedPrinterSource Printers{{"Office Laser", "Print to PDF"}, "Office Laser"};
  QByteArray Placement;
};

}  // namespace

TEST_F(ConfigurationTest, FirstStartWritesTheWholeKeyAndASecondStartChangesNothing) {
  {
    TScriptedDialogs dialogs;
    dialogs.Answer(IDOK);
    RunProgram(dialogs, [&](DEFAULTS&) {
      ExpectReadingWarningOnce(dialogs);
      EXPECT_EQ(Hive(), HiveText(FirstStartKey()));  // written right after the failed read
    });
    EXPECT_EQ(dialogs.Messages.size(), 1u);
  }
  const QByteArray placementLine = "\"QorMainForm\"=hex:" + Placement.toHex(',') + "\n";
  EXPECT_TRUE(Placement.startsWith(QByteArray("\x2c\0\0\0", 4)));
  EXPECT_EQ(Hive(), HiveText(FirstStartKey() + placementLine + "\"QorMainFormState\"=dword:00000000\n"));

  const QByteArray afterFirst = Hive();
  {
    TScriptedDialogs dialogs;  // no answers queued: any message box fails the test
    RunProgram(dialogs, [](DEFAULTS& c) {
      EXPECT_EQ(c.Styles.Count(), 1);
      EXPECT_EQ(c.Styles.CurrentStyleName(), "Default Style");
      EXPECT_EQ(c.Filters.Count(), 6);
      EXPECT_EQ(c.TextFont.Name(), "Courier New");
    });
    EXPECT_TRUE(dialogs.Messages.empty());
  }
  EXPECT_EQ(Hive(), afterFirst);
}

TEST_F(ConfigurationTest, EveryFieldRoundTrips) {
  TScriptedDialogs dialogs;
  dialogs.AllowUnscripted = true;
  DEFAULTS out;
  out.LoadConfiguration();  // first start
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
  out.Filters.Delete(3);
  Printer().SetPrinterIndex(1);
  Printer().SetOrientation(poLandscape);
  ASSERT_TRUE(out.SaveConfiguration());

  Printer().SetPrinterIndex(0);
  Printer().SetOrientation(poPortrait);
  DEFAULTS in;
  ASSERT_TRUE(in.LoadConfiguration());
  EXPECT_EQ(in.PageMargins, out.PageMargins);
  EXPECT_EQ(in.Portrait, out.Portrait);
  EXPECT_TRUE(in.TextFont == out.TextFont);
  EXPECT_TRUE(in.RtfFont == out.RtfFont);
  EXPECT_TRUE(in.DumpFont == out.DumpFont);
  EXPECT_EQ(in.TextWordWrapTo, wwtPrinter);
  EXPECT_EQ(in.RtfWordWrapTo, wwtWindow);
  EXPECT_EQ(in.TextTabStops, 3);
  EXPECT_EQ(in.RtfTabStops, 12);
  EXPECT_EQ(in.TextExt, "text");
  EXPECT_EQ(in.RtfExt, "RTF");
  EXPECT_EQ(in.DumpExt, "dmp");
  EXPECT_EQ(in.StatusbarVisible, out.StatusbarVisible);
  EXPECT_EQ(in.ToolbarHot, out.ToolbarHot);
  EXPECT_EQ(in.StayOnTop, out.StayOnTop);
  EXPECT_EQ(in.ShowSelectionBar, out.ShowSelectionBar);
  EXPECT_EQ(in.RememberOpenFiles, out.RememberOpenFiles);
  EXPECT_EQ(in.OpenState, 3);
  EXPECT_EQ(in.OpenFiles, out.OpenFiles);
  EXPECT_EQ(in.MRU.Strings(), (QStringList{"/m2", "/m1"}));
  EXPECT_EQ(in.MRU.MaxCount(), 7);
  EXPECT_EQ(in.Favorites.Strings(), QStringList{"/docs/*.txt"});
  EXPECT_EQ(in.Styles.Count(), 2);
  EXPECT_EQ(in.Styles.CurrentStyleName(), "Draft");
  EXPECT_TRUE(*in.Styles.Find("Draft") == extra);
  EXPECT_TRUE(in.Filters == out.Filters);
  EXPECT_EQ(Printer().PrinterName(), "Print to PDF");
  EXPECT_EQ(Printer().Orientation(), poLandscape);
}

TEST_F(ConfigurationTest, DamagedValuesFallBackAndRewriteTheKey) {
  struct Case {
    const char* why;
    bool beforeOptions;  // the damage lies before WrapTabs and OpenState in the key's order
    std::function<void(TRegistry&)> damage;
  };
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
    QFile::remove(Hives.UserHive());
    {
      TScriptedDialogs dialogs;
      dialogs.AllowUnscripted = true;
      DEFAULTS first;
      first.LoadConfiguration();
      first.TextTabStops = 7;   // before the damaged values
      first.ToolbarFlat = false;
      first.WrapTabs = true;    // after them
      first.OpenState = 2;
      first.OpenFiles = {"/one", "/two"};
      TRuxPageStyle second = DefaultPageStyle();
      second.Name = "Second";
      first.Styles.Add(second);
      first.Filters.Delete(0);
      ASSERT_TRUE(first.SaveConfiguration());
    }
    Edit(c.damage);

    TScriptedDialogs dialogs;
    dialogs.Answer(IDOK);
    DEFAULTS d;
    EXPECT_FALSE(d.LoadConfiguration());
    ExpectReadingWarningOnce(dialogs);
    EXPECT_EQ(d.Styles.Count(), 1);
    EXPECT_EQ(d.Styles.CurrentStyleName(), "Default Style");
    EXPECT_EQ(d.Filters.Count(), 6);
    // Fields after the failure keep their defaults, those before it what was read.
    EXPECT_EQ(d.WrapTabs, !c.beforeOptions);
    EXPECT_EQ(d.OpenState, c.beforeOptions ? 0 : 2);
    if (std::string(c.why) == "one value deleted") {
      EXPECT_EQ(d.TextTabStops, 7);  // read before the failure
      EXPECT_FALSE(d.ToolbarFlat);
    }
    // The key was written back whole: the next start reads it without a warning.
    TScriptedDialogs quiet;
    DEFAULTS again;
    EXPECT_TRUE(again.LoadConfiguration());
    EXPECT_TRUE(quiet.Messages.empty());
  }
}

TEST_F(ConfigurationTest, GarbageOrTruncatedHiveIsKeptAsideAndDefaultsAreWritten) {
  {
    TScriptedDialogs dialogs;
    dialogs.Answer(IDOK);
    RunProgram(dialogs);
  }
  const QByteArray good = Hive();
  const QByteArray cases[] = {"garbage\x01\x02\n", good.left(good.size() - 5)};
  for (const QByteArray& damaged : cases) {
    QDir dir(Hives.ConfigHome() + "/qor");
    for (const QString& f : dir.entryList({"*.damaged-*"})) dir.remove(f);
    WriteFileBytes(Hives.UserHive(), damaged);
    TScriptedDialogs dialogs;
    dialogs.Answer(IDOK);
    DEFAULTS d;
    EXPECT_FALSE(d.LoadConfiguration());
    ExpectReadingWarningOnce(dialogs);
    const QStringList aside = dir.entryList({"HKEY_CURRENT_USER.reg.damaged-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadFileBytes(dir.filePath(aside[0])), damaged);
    EXPECT_EQ(Hive(), HiveText(FirstStartKey()));
  }
}

TEST_F(ConfigurationTest, UnwritableConfigurationFolderWarnsOnWriting) {
  WriteFileBytes(Hives.ConfigHome() + "/qor", "in the way");  // the folder cannot be made
  TScriptedDialogs dialogs;
  dialogs.Answer(IDOK).Answer(IDOK);
  {
    TConfigurationScope scope;
    ASSERT_EQ(dialogs.Messages.size(), 1u);  // reading fails first
    EXPECT_EQ(dialogs.Messages[0].Text, QString::fromLatin1(kConfigurationReadWarning));
    QWidget form;
    form.setObjectName("QorMainForm");
    EXPECT_FALSE(scope.Config().SaveWindowState(form));  // silently
    EXPECT_EQ(dialogs.Messages.size(), 1u);
  }
  ASSERT_EQ(dialogs.Messages.size(), 2u);
  EXPECT_EQ(dialogs.Messages[1].Text, QString::fromLatin1(kConfigurationWriteWarning));
  EXPECT_EQ(dialogs.Messages[1].Caption, "Qor Error");
  EXPECT_EQ(dialogs.Messages[1].Flags, MB_OK | MB_ICONWARNING);
  EXPECT_EQ(ReadFileBytes(Hives.ConfigHome() + "/qor"), "in the way");
}

TEST_F(ConfigurationTest, ReadOnlyConfigurationFolderWarnsAndKeepsTheHive) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  {
    TScriptedDialogs dialogs;
    dialogs.Answer(IDOK);
    RunProgram(dialogs);
  }
  const QByteArray before = Hive();
  QFile::setPermissions(Hives.ConfigHome() + "/qor", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  TScriptedDialogs dialogs;
  dialogs.Answer(IDOK);
  DEFAULTS d;
  EXPECT_TRUE(d.LoadConfiguration());
  d.TextTabStops = 2;
  EXPECT_FALSE(d.SaveConfiguration());
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, QString::fromLatin1(kConfigurationWriteWarning));
  QFile::setPermissions(Hives.ConfigHome() + "/qor", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(Hive(), before);
}

TEST_F(ConfigurationTest, SaveAndRestoreCommandsAskFirst) {
  TScriptedDialogs dialogs;
  dialogs.AllowUnscripted = true;
  DEFAULTS c;
  c.LoadConfiguration();
  c.AppTitle = "Qor3";
  dialogs.Messages.clear();
  dialogs.AllowUnscripted = false;

  c.TextTabStops = 6;
  dialogs.Answer(IDNO);
  EXPECT_FALSE(SaveConfigurationCommand(c));
  dialogs.Answer(IDYES);
  EXPECT_TRUE(SaveConfigurationCommand(c));
  ASSERT_EQ(dialogs.Messages.size(), 2u);
  EXPECT_EQ(dialogs.Messages[0].Text, "Save current configuration information now?");
  EXPECT_EQ(dialogs.Messages[0].Caption, "Qor3");
  EXPECT_EQ(dialogs.Messages[0].Flags, MB_YESNO | MB_ICONQUESTION);

  c.TextTabStops = 9;
  dialogs.Answer(IDNO);
  EXPECT_FALSE(RestoreConfigurationCommand(c));
  EXPECT_EQ(c.TextTabStops, 9);
  dialogs.Answer(IDYES);
  EXPECT_TRUE(RestoreConfigurationCommand(c));
  EXPECT_EQ(c.TextTabStops, 6);
  EXPECT_EQ(dialogs.Messages[3].Text, "Restore configuration information now?");
  EXPECT_EQ(dialogs.Messages.size(), 4u);
}

TEST_F(ConfigurationTest, WithoutAnInstalledRecordDefaultsStandIn) {
  SetConfiguration(nullptr);
  EXPECT_EQ(Configuration().TextTabStops, 4);
  EXPECT_EQ(Configuration().MRU.MaxCount(), 20);
  EXPECT_EQ(Configuration().Favorites.MaxCount(), 100);
  EXPECT_EQ(Configuration().RtfFont.Name(), "Arial");
  EXPECT_EQ(Configuration().RtfFont.Size(), 9);
  EXPECT_EQ(Configuration().UntitledName, "untitled");
  EXPECT_TRUE(Configuration().AppTitle.isEmpty());
}
