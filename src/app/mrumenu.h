// SPDX-License-Identifier: GPL-3.0-or-later
// File > Reopen and the Open button's drop-down, built from the recently used files.
#pragma once

#include <QStringList>

#include <functional>

class QMenu;

using TReopenHandler = std::function<void(const QString& fileName)>;

// Replaces the entries of the menu by one entry per file, in order, captioned with the name as
// stored; clicking one calls the handler with it. The menu is enabled exactly when it has entries.
void BuildMruMenu(const QStringList& files, QMenu* menu, const TReopenHandler& handler);
// BuildMruMenu for the Reopen menu, then the drop-down gets the same entries; both show each
// file's icon.
void BuildRecentMenus(const QStringList& files, QMenu* reopen, QMenu* dropDown, const TReopenHandler& handler);
