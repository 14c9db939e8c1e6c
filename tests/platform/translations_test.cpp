// SPDX-License-Identifier: GPL-3.0-or-later
// The user's language from the environment, and the translators it installs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QTranslator>

#include "platform/translations.h"

namespace {

// Drives the language choice with made-up environments, so results don't depend on the machine
// running the tests. The checks climb in three steps: the list of languages an environment asks
// for, the first of them a catalogue exists for, and the translators that are then put into the
// application. Translators are shared by the whole process, so a test that installs some has to
// take them out again before the next one looks at untranslated texts.
TEnvironment Environment(const QMap<QByteArray, QByteArray>& values) {
  // The map is captured by value because callers pass temporaries that are gone before the
  // function is called. A name missing from the map yields a null byte array, as qgetenv does for
  // an unset variable.
  return [values](const char* name) { return values.value(QByteArray(name)); };
}

// Takes out again what InstallTranslations put into the application.
void RemoveTranslators() {
  // This finds translators only if they are direct children of the application object. The list is
  // a separate copy of the pointers, so deleting inside the loop does not disturb it.
  for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

}  // namespace

TEST(Translations, LanguagesFromTheEnvironment) {
  struct TCase {
    QMap<QByteArray, QByteArray> Env;
    QStringList Languages;
  };
  // Codeset and modifier are dropped, then the bare language follows the territory form:
  // "de_AT.ISO-8859-15@euro" gives de_AT, then de. A LANGUAGE entry without a territory adds just
  // itself, and empty entries between colons are skipped.
  const TCase cases[] = {
      {{}, {}},
      {{{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}},
      {{{"LANG", "de_AT.ISO-8859-15@euro"}}, {"de_AT", "de"}},
      {{{"LANG", "de"}}, {"de"}},
      // LC_ALL wins over LC_MESSAGES, which wins over LANG; the first one set decides.
      {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "it_IT"}}, {"fr_FR", "fr"}},
      {{{"LC_MESSAGES", "de_CH.UTF-8"}, {"LANG", "it_IT"}}, {"de_CH", "de"}},
      {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, {}},
      // LANGUAGE comes first, in its order, before the locale.
      {{{"LANGUAGE", "fr:de_DE:de"}, {"LANG", "it_IT.UTF-8"}}, {"fr", "de_DE", "de", "it_IT", "it"}},
      {{{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, {"de"}},
      {{{"LANGUAGE", ":de::"}}, {"de"}},
      // The C locale and English mean the source texts: nothing after them counts.
      {{{"LANGUAGE", "C"}, {"LANG", "de_DE.UTF-8"}}, {}},
      {{{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, {}},
      {{{"LANGUAGE", "fr:en:de"}}, {"fr"}},
      {{{"LANG", "POSIX"}}, {}},
      {{{"LANG", "C.UTF-8"}}, {}},
      {{{"LANG", "en_US.UTF-8"}}, {}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(RequestedLanguages(Environment(c.Env)), c.Languages) << c.Env.keys().join(' ').constData();
}

TEST(Translations, FirstRequestedLanguageWithACatalogueWins) {
  // Stands in for the search for catalogue files. With LANG=de_DE.UTF-8 it refuses de_DE and
  // accepts de; with "fr:en:de" the request list already ends before en, so de is never offered
  // and nothing is chosen.
  const auto germanOnly = [](const QString& language) { return language == QLatin1String("de"); };
  struct TCase {
    QMap<QByteArray, QByteArray> Env;
    const char* Chosen;
  };
  const TCase cases[] = {
      {{{"LANGUAGE", "fr:de"}}, "de"},   {{{"LANGUAGE", "fr"}, {"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "de_DE.UTF-8"}}, "de"}, {{{"LANGUAGE", "fr:en:de"}}, ""},
      {{{"LANG", "fr_FR.UTF-8"}}, ""},   {{}, ""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ChooseLanguage(Environment(c.Env), germanOnly), QString::fromLatin1(c.Chosen))
        << c.Env.values().join(' ').constData();
  // A catalogue for the territory is taken before the language's own.
  EXPECT_EQ(ChooseLanguage(Environment({{"LANG", "de_AT.UTF-8"}}), [](const QString&) { return true; }), "de_AT");
}

TEST(Translations, GermanInstallsOwnAndQtCatalogues) {
  // The first folder does not exist, so the search must go on to the second instead of giving up.
  const QStringList folders = {QStringLiteral("/nonexistent"), QStringLiteral(QOR_TEST_CATALOGUE_DIR)};
  ASSERT_EQ(InstallTranslations(Environment({{"LANGUAGE", "de"}}), folders), "de");
  EXPECT_EQ(QCoreApplication::translate("TQorMainForm", "&File"), "&Datei");
  // Qt's own dialogs: the file dialog's label from Qt's catalogue.
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Suchen in:");
  // Left installed, the German texts would break the tests below, which expect "&File" and no
  // translators under the application.
  RemoveTranslators();
  EXPECT_EQ(QCoreApplication::translate("TQorMainForm", "&File"), "&File");
}

TEST(Translations, EnglishOrNoCatalogueInstallsNothing) {
  const QStringList folders = {QStringLiteral(QOR_TEST_CATALOGUE_DIR)};
  for (const QMap<QByteArray, QByteArray>& env :
       {QMap<QByteArray, QByteArray>{{"LANGUAGE", "C"}}, QMap<QByteArray, QByteArray>{{"LANG", "fr_FR.UTF-8"}},
        QMap<QByteArray, QByteArray>{}}) {
    EXPECT_EQ(InstallTranslations(Environment(env), folders), QString());
    EXPECT_TRUE(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly).isEmpty());
  }
  // The result is the language installed, not the one requested: German without a catalogue gives
  // an empty string.
  EXPECT_EQ(InstallTranslations(Environment({{"LANGUAGE", "de"}}), {QStringLiteral("/nonexistent")}), QString());
  EXPECT_EQ(QCoreApplication::translate("TQorMainForm", "&File"), "&File");
}

TEST(Translations, CataloguesBesideTheProgramThenBelowItsPrefix) {
  const QString folder = QCoreApplication::applicationDirPath();
  const QStringList folders = CatalogueFolders();
  ASSERT_EQ(folders.size(), 2);
  EXPECT_EQ(folders[0], folder + "/translations");
  // cleanPath resolves the "..": a program in /usr/bin looks in /usr/share/qor/translations.
  EXPECT_EQ(folders[1], QDir::cleanPath(folder + "/../share/qor/translations"));
}
