// SPDX-License-Identifier: GPL-3.0-or-later
// The icon theme probe: a walk over the theme's folders on a thread of its own.
#include "app/themeprobe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QSet>
#include <QStandardPaths>

#include <atomic>
#include <thread>

namespace {

// The names a file may have to be found for a name: the name and each part of it up to a dash,
// since a lookup that finds nothing for "format-text-bold" tries "format-text" and "format".
QSet<QString> Stems(const QStringList& names) {
  QSet<QString> stems;
  for (const QString& name : names)
    for (qsizetype end = name.size(); end > 0; end = name.lastIndexOf(u'-', end - 1)) stems.insert(name.left(end));
  return stems;
}

// The themes named on the "Inherits" lines of a theme's index, in any section.
QStringList Inherited(const QString& indexFile) {
  QStringList themes;
  QFile file(indexFile);
  if (!file.open(QIODevice::ReadOnly)) return themes;
  while (!file.atEnd()) {
    const QByteArray line = file.readLine().trimmed();
    if (!line.startsWith("Inherits")) continue;
    const qsizetype eq = line.indexOf('=');
    if (eq < 0 || !line.left(eq).trimmed().startsWith("Inherits")) continue;
    for (const QByteArray& theme : line.mid(eq + 1).split(','))
      if (const QString name = QString::fromUtf8(theme.trimmed()); !name.isEmpty()) themes << name;
  }
  return themes;
}

// Walks one folder and everything below it, following links to folders; true as soon as a file
// or folder has one of the stems before its first dot, or when the count of entries seen passes
// the limit or the folders nest deeper than any theme does (a loop of links ends there).
bool WalkFinds(const QString& folder, const QSet<QString>& stems, int& entries, int maxEntries, int depth = 0) {
  constexpr int kMaxDepth = 12;
  if (depth > kMaxDepth) return true;
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  while (it.hasNext()) {
    const QFileInfo entry = it.nextFileInfo();
    if (++entries > maxEntries) return true;
    const QString name = entry.fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (stems.contains(dot < 0 ? name : name.left(dot))) return true;
    if (entry.isDir() && WalkFinds(entry.filePath(), stems, entries, maxEntries, depth + 1)) return true;
  }
  return false;
}

// The probe of the process: started once, its answer read without waiting.
struct TProbe {
  enum : int { psRunning, psNone, psMaybe };
  std::atomic<int> State{psRunning};
  bool Started = false;
  TIconThemeQuery Query;  // set before the thread starts, not changed after
  std::thread Thread;

  ~TProbe() {
    if (Thread.joinable()) Thread.join();
  }
};

TProbe& Probe() {
  static TProbe probe;
  return probe;
}

}  // namespace

TIconThemeQuery CurrentIconThemeQuery() {
  return {QIcon::themeName(), QIcon::fallbackThemeName(), QIcon::themeSearchPaths(), QIcon::fallbackSearchPaths()};
}

bool IconThemeMayHave(const TIconThemeQuery& query, const QStringList& names, int maxEntries) {
  const QSet<QString> stems = Stems(names);
  int entries = 0;
  QStringList themes;
  for (const QString& theme : {query.Theme, query.FallbackTheme, QStringLiteral("hicolor")})
    if (!theme.isEmpty() && !themes.contains(theme)) themes << theme;
  // The list grows by the themes each one inherits while it is walked.
  for (qsizetype i = 0; i < themes.size(); ++i) {
    const QString theme = themes[i];
    for (const QString& path : query.SearchPaths) {
      const QString folder = path + u'/' + theme;
      if (!QFileInfo(folder).isDir()) continue;
      for (const QString& parent : Inherited(folder + QStringLiteral("/index.theme")))
        if (!themes.contains(parent)) themes << parent;
      if (WalkFinds(folder, stems, entries, maxEntries)) return true;
    }
  }
  for (const QString& path : query.FallbackSearchPaths)
    if (QFileInfo(path).isDir() && WalkFinds(path, stems, entries, maxEntries)) return true;
  return false;
}

void StartIconThemeProbe(const QStringList& names) {
  TProbe& probe = Probe();
  if (probe.Started) return;
  probe.Started = true;
  probe.Query = CurrentIconThemeQuery();
  // The desktop's folders of icons outside any theme are walked too: a platform theme with an
  // icon loader of its own may look there.
  TIconThemeQuery walked = probe.Query;
  walked.FallbackSearchPaths << QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                          QStringLiteral("pixmaps"), QStandardPaths::LocateDirectory);
  probe.Thread = std::thread([&probe, query = std::move(walked), names] {
    probe.State.store(IconThemeMayHave(query, names) ? TProbe::psMaybe : TProbe::psNone, std::memory_order_release);
  });
}

bool IconThemeMayHaveProbed() {
  const TProbe& probe = Probe();
  if (probe.State.load(std::memory_order_acquire) != TProbe::psNone) return true;
  // A theme chosen since the probe started is asked as it is.
  return !(CurrentIconThemeQuery() == probe.Query);
}
