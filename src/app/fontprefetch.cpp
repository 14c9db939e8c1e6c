// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the font database ahead of its first use.
#include "app/fontprefetch.h"

#include <QFontDatabase>
#include <QStringList>

// Every function of QFontDatabase may be called from any thread; the first one reads the
// database under Qt's lock.
TFontDatabasePrefetch::TFontDatabasePrefetch() : FThread([] { (void)QFontDatabase::families(); }) {}

TFontDatabasePrefetch::~TFontDatabasePrefetch() { FThread.join(); }
