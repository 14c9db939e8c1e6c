// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu as a table (captions, hints, shortcuts, separators, flags) and the builder that
// turns it into the window's menu bar; the tests check the built tree against the same texts.
#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

enum TMenuFlag : unsigned {
  mfNone = 0,
  mfAlwaysEnabled = 1,   // stays usable while no document is open
  mfCheckable = 2,
  mfRadio = 4,           // one of a radio group with its checkable siblings
  mfDefault = 8,         // the default entry of its menu
  mfHidden = 16,
  mfSubmenu = 32,       // a submenu whose entries are made at run time
};

// One row: Depth 0 is a menu of the bar, 1 an entry, 2 an entry of a submenu. A row whose
// Caption is "-" is a separator.
struct TMenuItemDef {
  const char* Name;
  int Depth;
  const char* Caption;
  const char* Hint;
  const char* Shortcut;
  unsigned Flags;
};

// The rows of the main menu, in order, ended by a row with a null Name. Captions and hints are
// the English source texts.
const TMenuItemDef* MainMenuItems();
// A caption or hint of the window's tables as the user's language has it; an empty one stays
// empty.
QString Translated(const char* text);

// Menu entries by name: the action of every entry and every submenu (a submenu's action is its
// menuAction()), and the QMenu of every menu and submenu.
struct TMenuTree {
  QHash<QString, QAction*> Actions;
  QHash<QString, QMenu*> Menus;
  QAction* Action(const QString& name) const { return Actions.value(name); }
  QMenu* Menu(const QString& name) const { return Menus.value(name); }
};

// Builds the rows into the menu bar; every entry gets its name as objectName, its hint as status
// tip (both parts) and the short part as tool tip.
TMenuTree BuildMainMenu(QMenuBar* bar);

// The parts of a two-part hint "Short|Long": the short part is the tool tip, the long part goes
// to the status bar. A hint without "|" is both.
QString GetShortHint(const QString& hint);
QString GetLongHint(const QString& hint);
// Gives an action a two-part hint: status tip and tool tip.
void SetActionHint(QAction* action, const QString& hint);
