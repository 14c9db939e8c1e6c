// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the user's language and installing the translators.
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

#ifndef QOR_CATALOGUE_RELDIR
#define QOR_CATALOGUE_RELDIR "../share/qor/translations"
#endif

namespace {

const QString kCatalogueName = QStringLiteral("qor_");
const QString kQtCatalogueName = QStringLiteral("qtbase_");

// A locale or language name without its codeset and modifier: "de_DE.UTF-8@euro" is "de_DE".
QString BareLocaleName(QByteArray value) {
  for (char cut : {'@', '.'})
    if (const qsizetype at = value.indexOf(cut); at >= 0) value.truncate(at);
  return QString::fromLatin1(value.trimmed());
}

// Whether a name asks for the untranslated texts: the C locale, or English, which the source
// texts are in.
bool IsSourceLanguage(const QString& name) {
  return name == QLatin1String("C") || name == QLatin1String("POSIX") || name == QLatin1String("en") ||
         name.startsWith(QLatin1String("en_"));
}

// Adds a name and, for one with a territory, its language alone after it.
void AddWithFallback(QStringList& languages, const QString& name) {
  if (!languages.contains(name)) languages << name;
  if (const qsizetype bar = name.indexOf(u'_'); bar > 0 && !languages.contains(name.left(bar)))
    languages << name.left(bar);
}

QString ExecutableFolder() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

QString CatalogueFile(const QString& folder, const QString& language) {
  return folder + u'/' + kCatalogueName + language + QStringLiteral(".qm");
}

QString FindCatalogue(const QStringList& folders, const QString& language) {
  for (const QString& folder : folders)
    if (const QString file = CatalogueFile(folder, language); QFileInfo::exists(file)) return file;
  return QString();
}

// The translators read for TranslateEarly when no application had installed any.
std::vector<std::unique_ptr<QTranslator>>& EarlyTranslators() {
  static std::vector<std::unique_ptr<QTranslator>> translators;
  return translators;
}

// Reads the program's catalogue for the user's language and Qt's; none for English.
std::vector<std::unique_ptr<QTranslator>> LoadTranslators(const TEnvironment& environment, const QStringList& folders,
                                                          QString& language) {
  std::vector<std::unique_ptr<QTranslator>> translators;
  language = ChooseLanguage(environment, [&folders](const QString& l) { return !FindCatalogue(folders, l).isEmpty(); });
  if (language.isEmpty()) return translators;
  auto own = std::make_unique<QTranslator>();
  if (own->load(FindCatalogue(folders, language))) translators.push_back(std::move(own));
  // Qt's catalogue falls back from "de_DE" to "de" by itself.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(kQtCatalogueName + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    translators.push_back(std::move(qt));
  return translators;
}

}  // namespace

QByteArray SystemEnvironment(const char* name) { return qgetenv(name); }

QStringList RequestedLanguages(const TEnvironment& environment) {
  QStringList languages;
  const QByteArray list = environment("LANGUAGE");
  for (const QByteArray& entry : list.split(':')) {
    const QString name = BareLocaleName(entry);
    if (name.isEmpty()) continue;
    if (IsSourceLanguage(name)) return languages;
    AddWithFallback(languages, name);
  }
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString name = BareLocaleName(environment(variable));
    if (name.isEmpty()) continue;
    if (!IsSourceLanguage(name)) AddWithFallback(languages, name);
    break;
  }
  return languages;
}

QString ChooseLanguage(const TEnvironment& environment,
                       const std::function<bool(const QString& language)>& hasCatalogue) {
  for (const QString& language : RequestedLanguages(environment))
    if (hasCatalogue(language)) return language;
  return QString();
}

QStringList CatalogueFolders() {
  const QString folder = ExecutableFolder();
  return {folder + QStringLiteral("/translations"), QDir::cleanPath(folder + QStringLiteral("/" QOR_CATALOGUE_RELDIR))};
}

QString InstallTranslations(const TEnvironment& environment, const QStringList& folders) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return QString();
  QString language;
  std::vector<std::unique_ptr<QTranslator>> translators = LoadTranslators(environment, folders, language);
  // The application owns them from here on and deletes them with itself.
  for (std::unique_ptr<QTranslator>& translator : translators) {
    translator->setParent(app);
    QCoreApplication::installTranslator(translator.release());
  }
  return language;
}

QString TranslateEarly(const char* context, const char* sourceText) {
  if (QCoreApplication::instance()) return QCoreApplication::translate(context, sourceText);
  static const bool loaded = [] {
    QString language;
    EarlyTranslators() = LoadTranslators(SystemEnvironment, CatalogueFolders(), language);
    return true;
  }();
  (void)loaded;
  for (const std::unique_ptr<QTranslator>& translator : EarlyTranslators())
    if (QString text = translator->translate(context, sourceText); !text.isNull()) return text;
  return QString::fromUtf8(sourceText);
}
