// SPDX-License-Identifier: GPL-3.0-or-later
// The converter list from the registry sources and one converter plug-in loaded and driven: the
// plug-in is the test converter built for these tests.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/hivefile.h"
#include "richedit/rtfconverter.h"
#include "richedit/ruxrichedit.h"
#include "support/private_registry.h"
#include "support/temp_files.h"

namespace {

// One registry entry for Register. A null field leaves its value out of the key, while an empty
// string writes an empty value, so the tests can tell a missing name from an empty path.
struct TReg {
  const char* Source;  // "machine", "95", "97"
  const char* Direction;
  const char* Class;
  const char* Name;
  const char* Path;
  const char* Extensions;
  // Null by default, so rows that need no program simply leave it out.
  const char* Requires = nullptr;
};

// Writes the converter keys into the private hives.
void Register(const TPrivateRegistry& reg, const std::vector<TReg>& rows) {
  // Entries of "machine" go to the machine hive, and those of both Word versions go to the user
  // hive.
  THive machine(QStringLiteral("HKEY_LOCAL_MACHINE")), user(QStringLiteral("HKEY_CURRENT_USER"));
  for (const TReg& r : rows) {
    const QString source = QString::fromLatin1(r.Source);
    QString key = source == QLatin1String("machine") ? QString::fromLatin1(SharedConvertersKey)
                  : source == QLatin1String("95")    ? QString::fromLatin1(Word95ConvertersKey)
                                                     : QString::fromLatin1(Word97ConvertersKey);
    // The first character of the key constant is dropped, and the direction follows with no
    // separator added. An entry ends as Import\Alpha or Export\Delta below its source's key.
    key = key.mid(1) + QString::fromLatin1(r.Direction) + QLatin1Char('\\') + QString::fromLatin1(r.Class);
    THiveKey& k = (source == QLatin1String("machine") ? machine : user).AddKey(key);
    if (r.Name) k.Set(QStringLiteral("Name"), THiveValue::String(QString::fromLatin1(r.Name)));
    if (r.Path) k.Set(QStringLiteral("Path"), THiveValue::String(QString::fromLatin1(r.Path)));
    if (r.Extensions) k.Set(QStringLiteral("Extensions"), THiveValue::String(QString::fromLatin1(r.Extensions)));
    if (r.Requires) k.Set(QStringLiteral("Requires"), THiveValue::String(QString::fromLatin1(r.Requires)));
  }
  // Both hives are written whole, even when one has no entries. The machine hive's folder comes
  // from the environment, so QOR_SYSTEM_CONFIG_DIR must be set before this runs; the user hive's
  // path comes from reg.
  WriteFileBytes(qEnvironmentVariable("QOR_SYSTEM_CONFIG_DIR") + QStringLiteral("/HKEY_LOCAL_MACHINE.reg"), FormatHive(machine));
  WriteFileBytes(reg.UserHive(), FormatHive(user));
}

}  // namespace

// Rows without a name, a path or any extension give no entry, and neither does one whose required
// program cannot be found. NeedsSh stays because sh exists. The export row must not show up among
// the imports.
TEST(RtfConverterList, SourcesLabelsDuplicatesAndIncompleteEntries) {
  TPrivateRegistry reg;
  Register(reg, {
      {"machine", "Import", "Alpha", "Alpha Text", "/opt/conv/alpha.so", "alp  al2"},
      {"95", "Import", "Alpha", "ALPHA TEXT", "/opt/conv/alpha.so", "ALP AL2"},  // the same converter
      {"97", "Import", "Beta", "Beta Text", "/opt/conv/beta.so", "bet"},
      {"95", "Import", "Gamma", "Gamma Text", "/opt/conv/gamma.so", "gam"},
      {"95", "Import", "Alpha", "Alpha Text", "/opt/conv/Alpha.so", "alp al2"},  // another file
      {"machine", "Import", "NoExt", "No Extensions", "/opt/conv/n.so", "   "},
      {"machine", "Import", "NoPath", "No Path", "", "np"},
      {"machine", "Import", "NoName", nullptr, "/opt/conv/nn.so", "nn"},
      {"machine", "Import", "Needs", "Needs A Program", "/opt/conv/x.so", "x", "qor-no-such-program"},
      {"machine", "Import", "NeedsSh", "Needs sh", "/opt/conv/sh.so", "sh", "sh"},
      {"machine", "Export", "Delta", "Delta Text", "/opt/conv/delta.so", "del"},
  });
  // The first argument chooses the direction: true lists Import entries, false lists Export
  // entries.
  TRtfConverterList list(true, QString());
  EXPECT_EQ(list.DisplayNames, QStringList({"Alpha Text", "Alpha Text - Word 95", "Beta Text - Word 97",
                                            "Gamma Text - Word 95", "Needs sh"}));
  // Names holds the bare names, without the " - Word 95" or " - Word 97" that DisplayNames adds
  // for the user's sources. Names, DisplayNames, Paths and ClassNames run in parallel, so one
  // index describes one converter in all of them.
  EXPECT_EQ(list.Names, QStringList({"Alpha Text", "Alpha Text", "Beta Text", "Gamma Text", "Needs sh"}));
  // The first two paths differ only in the case of one letter and still count as two files.
  EXPECT_EQ(list.Paths, QStringList({"/opt/conv/alpha.so", "/opt/conv/Alpha.so", "/opt/conv/beta.so",
                                     "/opt/conv/gamma.so", "/opt/conv/sh.so"}));
  EXPECT_EQ(list.ClassNames, QStringList({"Alpha", "Alpha", "Beta", "Gamma", "NeedsSh"}));
  // The extensions were registered as "alp  al2" with two spaces, and the extra space yields no
  // empty pattern.
  EXPECT_EQ(list.Filters[0], "*.alp;*.al2");
  // Filter joins label and pattern pairs with '|', so each converter takes up two fields. The end
  // of the string is checked too, as a trailing bar would add an empty field.
  EXPECT_TRUE(list.Filter.startsWith("Alpha Text (*.alp;*.al2)|*.alp;*.al2|Alpha Text - Word 95 (*.alp;*.al2)|"));
  EXPECT_TRUE(list.Filter.endsWith("|Needs sh (*.sh)|*.sh"));

  TRtfConverterList exports(false, QString());
  EXPECT_EQ(exports.DisplayNames, QStringList({"Delta Text"}));
}

TEST(RtfConverterList, MissingSourcesGiveAnEmptyListAndTheBuildTreeHiveAddsItsOwn) {
  TPrivateRegistry reg;
  // Nothing has been registered yet, so the private hives have no converter keys at all. That
  // gives an empty list and no error.
  EXPECT_EQ(TRtfConverterList(true, QString()).Count(), 0);
  // The hive beside a program in its build folder names the converters built there.
  QTemporaryDir dir;
  THive beside(QStringLiteral("HKEY_LOCAL_MACHINE"));
  // The key is put together as in Register, only here in a hive file that is handed to the list by
  // its path.
  THiveKey& k = beside.AddKey(QString::fromLatin1(SharedConvertersKey).mid(1) + QStringLiteral("Import\\Built"));
  k.Set(QStringLiteral("Name"), THiveValue::String(QStringLiteral("Built Here")));
  k.Set(QStringLiteral("Path"), THiveValue::String(QStringLiteral(QOR_TEST_CONVERTER)));
  k.Set(QStringLiteral("Extensions"), THiveValue::String(QStringLiteral("tst")));
  WriteFileBytes(dir.filePath("qor-converters.reg"), FormatHive(beside));
  TRtfConverterList list(true, dir.filePath("qor-converters.reg"));
  EXPECT_EQ(list.DisplayNames, QStringList({"Built Here"}));
  // A hive path that leads nowhere adds nothing and does not throw.
  EXPECT_EQ(TRtfConverterList(true, dir.filePath("missing.reg")).Count(), 0);
}

// Each turn makes one load fail, checks the exact message, and then loads the good plug-in. A
// failure that left the instance marker or the plug-in in a bad state would break the second load.
TEST(RtfConverter, LoadFailuresAreClearAndLeaveNoLivingConverter) {
  QTemporaryDir dir;
  WriteFileBytes(dir.filePath("garbage.so"), "not a library");
  const struct { QString Path; const char* Env; const char* Message; } cases[] = {
      {dir.filePath("missing.so"), nullptr, "Unable to load library"},
      {dir.filePath("garbage.so"), nullptr, "Unable to load library"},
      {QStringLiteral("qor-testconv.so"), nullptr, "Unable to load library"},  // never searched for
      {QStringLiteral(QOR_TEST_CONVERTER_MINIMAL), nullptr, "Unable to initialize library (required entry points missing)"},
      {QStringLiteral(QOR_TEST_CONVERTER), "QOR_TESTCONV_FAIL_INIT", "Unable to initialize library (initialization failed)"},
  };
  for (const auto& c : cases) {
    // The variable must be set before the constructor runs, since the plug-in is initialized
    // there. It is removed before the working converter is made, or that one would fail as well.
    if (c.Env) qputenv(c.Env, "1");
    try {
      TRtfConverter converter(nullptr, c.Path);
      ADD_FAILURE() << "loaded " << c.Path.toStdString();
    } catch (const EConverterFailure& e) {
      EXPECT_EQ(e.Message(), c.Message) << c.Path.toStdString();
    }
    if (c.Env) qunsetenv(c.Env);
    // The constructor threw, so no destructor will run for that object. The instance marker must
    // therefore be cleared on the failing path itself.
    EXPECT_FALSE(TRtfConverter::InstanceExists());
    // The next converter loads normally.
    TRtfConverter working(nullptr, QStringLiteral(QOR_TEST_CONVERTER));
    EXPECT_TRUE(TRtfConverter::InstanceExists());
  }
  // The working converter of each turn ended with its scope, so none is left after the loop.
  EXPECT_FALSE(TRtfConverter::InstanceExists());
}

TEST(RtfConverter, OneInstanceAtATime) {
  TRtfConverter first(nullptr, QStringLiteral(QOR_TEST_CONVERTER));
  // The second constructor must throw without touching the marker that belongs to the first,
  // otherwise a third converter could be created while the first is alive.
  try {
    TRtfConverter second(nullptr, QStringLiteral(QOR_TEST_CONVERTER));
    ADD_FAILURE() << "a second converter was created";
  } catch (const EConverterFailure& e) {
    EXPECT_EQ(e.Message(), "Program attempted to create multiple instances of the TRtfConverter class.");
  }
  EXPECT_TRUE(TRtfConverter::InstanceExists());  // the first one still lives
}

TEST(RtfConverter, FormatTestsAndTheirErrorTexts) {
  QTemporaryDir dir;
  WriteFileBytes(dir.filePath("good.tst"), "TESTFMT\nhello\n");
  WriteFileBytes(dir.filePath("other.txt"), "plain text\n");
  TRtfConverter converter(nullptr, QStringLiteral(QOR_TEST_CONVERTER));
  // The answer has three forms: 1 for a file of the format, 0 for one that is not, and a negative
  // code for an error such as a file that cannot be opened.
  EXPECT_EQ(converter.IsFormatCorrect(dir.filePath("good.tst")), 1);
  EXPECT_EQ(converter.GetFormatClass(dir.filePath("good.tst")), "TestFormat");
  EXPECT_EQ(converter.IsFormatCorrect(dir.filePath("other.txt")), 0);
  // GetFormatClass turns each answer other than success into an ERtfConverter that carries the
  // code unchanged. For 0 the message is a general one, while for -1 it is the text the plug-in
  // supplies.
  const struct { QString File; int Code; const char* Text; } failures[] = {
      {dir.filePath("other.txt"), 0, "Format invalid"},                          // no text of its own
      {dir.filePath("missing.tst"), -1, "Test converter cannot open the file"},  // the converter's text
  };
  for (const auto& f : failures) {
    try {
      converter.GetFormatClass(f.File);
      ADD_FAILURE() << f.File.toStdString();
    } catch (const ERtfConverter& e) {
      EXPECT_EQ(e.ErrorCode, f.Code);
      EXPECT_EQ(e.Message(), f.Text);
    }
  }
}

// Text longer than several transfer buffers arrives whole, and goes out whole.
TEST(RtfConverter, ConversionsMoveTheWholeDocumentThroughTheBuffer) {
  QTemporaryDir dir;
  QByteArray text;
  // The 4000 lines come to 102,890 bytes, more than six blocks of 16384, so a loop that stopped
  // early or lost a block would show.
  for (int i = 0; i < 4000; ++i) text += "line " + QByteArray::number(i) + " of the document\n";
  WriteFileBytes(dir.filePath("big.tst"), "TESTFMT\n" + text);
  TRuxRichEdit editor;
  editor.SetPlainText(false);
  {
    // The block ends this converter before the next one is created below, as only one may exist at
    // a time.
    TRtfConverter converter(nullptr, QStringLiteral(QOR_TEST_CONVERTER));
    EXPECT_EQ(converter.ForeignToRtf(editor, dir.filePath("big.tst"), QString()), 0);
  }
  // Runs of CR and LF count as one break and empty parts are skipped. The comparison is about the
  // lines themselves and does not depend on how the editor ends a paragraph or on a final newline.
  const QRegularExpression breaks(QStringLiteral("[\r\n]+"));
  EXPECT_EQ(editor.Text().split(breaks, Qt::SkipEmptyParts), QString::fromLatin1(text).split(breaks, Qt::SkipEmptyParts));

  TRtfConverter converter(nullptr, QStringLiteral(QOR_TEST_CONVERTER));
  EXPECT_EQ(converter.RtfToForeign(editor, dir.filePath("out.tst"), QStringLiteral("Chosen")), 0);
  const QByteArray written = ReadFileBytes(dir.filePath("out.tst"));
  // The output starts with the test format's header, then the class name passed to RtfToForeign,
  // then the RTF. This shows that the chosen class reached the plug-in.
  EXPECT_TRUE(written.startsWith("TESTFMT\nChosen\n{\\rtf1"));
  EXPECT_TRUE(written.contains("line 3999 of the document"));
  EXPECT_GT(written.size(), 3 * 16384);
}

// The hive written beside the program in the build folder names the plug-ins built there.
TEST(RtfConverterList, BuildFolderHiveNamesTheConvertersBuiltBesideTheProgram) {
  TPrivateRegistry reg;
  const QString hive = QStringLiteral(QOR_BINARY_DIR "/qor-converters.reg");
  // The test stops here if the build has not written the hive, since the lists below would then
  // only report missing names.
  ASSERT_TRUE(QFileInfo::exists(hive));
  // Both lists read the same hive and differ only in direction. The private registry holds no
  // converters, so every entry comes from that file.
  TRtfConverterList imports(true, hive), exports(false, hive);
  EXPECT_TRUE(imports.DisplayNames.contains("HTML Document"));
  EXPECT_TRUE(imports.DisplayNames.contains("Markdown"));
  EXPECT_TRUE(exports.DisplayNames.contains("OpenDocument Text"));
  // A registered path with no file behind it would appear in the list and fail only when the
  // converter is loaded.
  for (const QString& path : imports.Paths + exports.Paths) EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
  // A test program lives in another folder: it has no such hive beside it.
  EXPECT_EQ(TRtfConverterList::BuildTreeConverterHive(), QString());
}
