// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the desktop's icon theme can have any of the tool bar's images at all, found out off
// the window's thread while the window is being built. Qt's first theme lookup reads the whole
// index of the theme (a few milliseconds) on the thread that paints; where the theme has none of
// the names, that wait at the first paint is not needed and the built-in images are drawn at
// once. The answer errs one way only: "none" is said only after every file that a theme lookup
// could find was seen, so an image the theme does have is always asked for.
#pragma once

#include <QString>
#include <QStringList>

// What a theme lookup searches: the theme, its fallback and the folders, as QIcon has them.
struct TIconThemeQuery {
  QString Theme;
  QString FallbackTheme;
  QStringList SearchPaths;          // the folders that hold themes, each theme a folder in them
  QStringList FallbackSearchPaths;  // folders of icons outside any theme

  bool operator==(const TIconThemeQuery&) const = default;
};

// The query as QIcon has it now (the window's thread only).
TIconThemeQuery CurrentIconThemeQuery();

// False when no file in the theme, the themes it inherits (at any depth), the fallback theme,
// "hicolor" and the fallback folders is named after one of the names or after a part of one up
// to a dash ("document" of "document-new"), whatever its extension. True when one is, and also
// when more than maxEntries files and folders would have to be looked at.
bool IconThemeMayHave(const TIconThemeQuery& query, const QStringList& names, int maxEntries = 20000);

// Starts finding out, once per process, whether the current theme may have any of the names;
// the window's thread only, with a running application.
void StartIconThemeProbe(const QStringList& names);
// True unless the probe has ended, for the theme as it is now, and found that the theme has none
// of the names. Never waits for the probe.
bool IconThemeMayHaveProbed();
