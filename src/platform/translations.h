// SPDX-License-Identifier: GPL-3.0-or-later
// The user's language: which catalogue the texts come from, chosen from the environment the way
// the desktop does, and the translators of the program and of Qt's own dialogs.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Reads one environment variable; empty when it is unset. Tests give their own.
using TEnvironment = std::function<QByteArray(const char* name)>;
// The process's environment.
QByteArray SystemEnvironment(const char* name);

// The languages the user asks for, most wanted first: the entries of LANGUAGE (a colon list),
// then the first set one of LC_ALL, LC_MESSAGES and LANG. A locale name gives its language with
// the territory, then the language alone ("de_DE.UTF-8@euro" gives "de_DE", "de"). The list
// ends at the first entry that means the English source texts ("C", "POSIX", "en", "en_GB"...),
// which is not part of it: an empty list means English.
QStringList RequestedLanguages(const TEnvironment& environment);

// The first requested language for which hasCatalogue is true; empty for the English source
// texts (none requested, or none with a catalogue).
QString ChooseLanguage(const TEnvironment& environment,
                       const std::function<bool(const QString& language)>& hasCatalogue);

// The folders searched for the program's catalogues (qor_<language>.qm): "translations" beside
// the executable (the build tree), then the installed data folder relative to it, so that an
// install under any prefix finds its own.
QStringList CatalogueFolders();

// Chooses the language and installs, into the running application, the program's catalogue for
// it and Qt's own (qtbase_<language>.qm from Qt's translations folder), so that Qt's dialogs
// speak it too. Returns the language, empty when the English source texts stay (then nothing is
// read from disk). Call once, after the application object exists and before the first window.
QString InstallTranslations(const TEnvironment& environment = SystemEnvironment,
                            const QStringList& folders = CatalogueFolders());

// A text for a message shown before the application object exists (the command line's help and
// errors): translated by the installed translators when there is an application, otherwise by
// the user's catalogue, which is then read once. context and sourceText are what
// QCoreApplication::translate takes; mark the literal with QT_TRANSLATE_NOOP.
QString TranslateEarly(const char* context, const char* sourceText);
