// SPDX-License-Identifier: GPL-3.0-or-later
// A command of the main window as one row: the menu entries and buttons that run it, what it
// does, and how its entries follow the active document. The window connects every row once and
// its idle refresh walks the rows; the menu and tool-bar tables only say where entries appear.
#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "documents/filetabsheet.h"

// What one pass of the idle refresh knows about the active document, read once for every row.
struct TCommandState {
  const TFileTabSheet& Doc;
  int DocumentCount = 0;
  TViewType View = vtPlainText;
  bool ReadOnly = false;
  bool CanPaste = false;  // the clipboard holds something this view can paste
  TSelFormat Format;      // the selection's character and paragraph format
};

struct TCommandRow {
  // Menu entries, tool-bar buttons and pop-up entries by object name, all running this command.
  std::vector<const char*> Names = {};
  // A command on the active document; it does nothing while no document is open.
  std::function<void(TFileTabSheet&)> Run = {};
  // A command of the window, for the rows that need no document (set Run or this, not both; a
  // row with neither only carries the state of a submenu).
  std::function<void()> RunWindow = {};
  // While a document is open: whether the entries are usable. Unset, they stay usable; without a
  // document the menu and tool-bar tables decide.
  std::function<bool(const TCommandState&)> Enabled = {};
  // While a document is open: the check mark; a tool-bar button shows tsMaybe shaded.
  std::function<TThreeState(const TCommandState&)> Checked = {};
  // While a document is open: the menu entry's caption, also the buttons' tool tip.
  std::function<QString(const TCommandState&)> Text = {};
};

inline TThreeState Check(bool on) { return on ? tsYes : tsNo; }
