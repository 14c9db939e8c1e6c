// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration record: every user setting, read from the registry key
// "\Software\Marrowick\Qor\3.0" at start and written back at exit or on demand.
#pragma once

#include <QString>
#include <QStringList>

#include "config/filters.h"
#include "config/mrulist.h"
#include "config/settings.h"
#include "printing/pagesettings.h"
#include "printing/pagestyles.h"

class QWidget;
class THiveStore;

// The key of all settings, under the current user's root.
QString ConfigurationKey();

// The record is its groups (TEditorDefaults, TPageSettings, TWindowSettings: each field bears
// the name of its registry value) and the values that stand alone. Groups are handed to the
// parts that read them as values; a group is also the record seen as that group.
class DEFAULTS : public TEditorDefaults, public TPageSettings, public TWindowSettings {
public:
  DEFAULTS();  // every field at its default; reads nothing

  TRuxPageStyleList Styles;
  QString UntitledName = QStringLiteral("untitled");
  QString AppTitle;  // set to "Qor3" when the main window is created
  TFilters Filters;
  TMruList MRU;        // capacity 20
  TMruList Favorites;  // capacity 100
  QStringList OpenFiles;

  const TEditorDefaults& EditorDefaults() const { return *this; }
  const TPageSettings& PageSettings() const { return *this; }
  const TWindowSettings& WindowSettings() const { return *this; }

  // Reads the key from the hive files, or from hives when given. When the key or a value is
  // missing or of the wrong type, resets the styles and document types to their defaults,
  // writes the record back (to the same place) and returns false; fields read before the
  // failure keep what was read, the others what they had. Showing a warning is the caller's.
  bool ReadConfiguration(THiveStore* hives = nullptr);
  // Writes every value in the key's order; false when the key cannot be opened or written.
  bool WriteConfiguration(THiveStore* hives = nullptr);
  // Adds "Default Style" to Styles and makes it current.
  void AddDefaultStyle();
  // Writes the window's placement record under its object name and its state (0 normal,
  // 1 minimised, 2 maximised) under that name + "State"; false on any failure, silently.
  bool SaveWindowState(const QWidget& form);
};

// The program's configuration. The program entry installs the loaded one; without one, a record
// of defaults that is never read or written stands in (so parts can be tested on their own).
DEFAULTS& Configuration();
void SetConfiguration(DEFAULTS* configuration);  // not owned; nullptr removes it
