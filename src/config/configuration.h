// The configuration record: every user setting, read from the registry key
// "\Software\Marrowick\Qor\3.0" at start and written back at exit or on demand.
#pragma once

#include <QMargins>
#include <QString>
#include <QStringList>

#include "config/filters.h"
#include "config/mrulist.h"
#include "printing/pagestyles.h"
#include "richedit/font2.h"
#include "richedit/ruxtypes.h"

class QWidget;

// The key of all settings, under the current user's root.
QString ConfigurationKey();

// Texts of the two configuration warnings, captioned "Qor Error".
extern const char* const kConfigurationReadWarning;
extern const char* const kConfigurationWriteWarning;

class DEFAULTS {
public:
  DEFAULTS();  // every field at its default; reads nothing

  QMargins PageMargins{720, 720, 720, 720};  // twips
  bool Portrait = true;
  TFont2 TextFont;  // Courier New, 9 points
  TWordWrapTo TextWordWrapTo = wwtNone;
  int TextTabStops = 4;
  QString TextExt = QStringLiteral("txt");
  TFont2 RtfFont;  // Arial, 9 points
  TWordWrapTo RtfWordWrapTo = wwtNone;
  int RtfTabStops = 8;
  QString RtfExt = QStringLiteral("rtf");
  TFont2 DumpFont;  // Courier New, 9 points
  QString DumpExt = QStringLiteral("hex");
  TRuxPageStyleList Styles;
  QString UntitledName = QStringLiteral("untitled");
  QString AppTitle;  // set to "Qor3" when the main window is created
  TFilters Filters;
  bool StatusbarVisible = true;
  bool ToolbarVisible = true;
  bool ToolbarLargeIcons = false;
  bool ToolbarIcons = true;
  bool ToolbarText = false;
  bool ToolbarTextBelow = false;
  bool ToolbarFlat = true;
  bool ToolbarHints = true;
  bool ToolbarHot = false;
  bool WrapTabs = false;
  bool StayOnTop = false;
  TMruList MRU;        // capacity 20
  TMruList Favorites;  // capacity 100
  bool RememberOpenFiles = false;
  QStringList OpenFiles;
  bool AutoWordSelect = false;
  bool ShowSelectionBar = true;
  quint8 OpenState = 0;  // 0 normal, 1 minimised, 2 maximised, 3 as at the last exit

  // ReadConfiguration; on failure shows the reading warning and returns false.
  bool LoadConfiguration();
  // WriteConfiguration; on failure shows the writing warning and returns false.
  bool SaveConfiguration();
  // Reads the key. When the key or a value is missing or of the wrong type, resets the styles and
  // document types to their defaults, writes the record back and returns false; fields read
  // before the failure keep what was read, the others what they had.
  bool ReadConfiguration();
  // Writes every value in the key's order; false when the key cannot be opened or written.
  bool WriteConfiguration();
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

// The program's configuration for the life of the program entry: loads it when created (with the
// reading warning when that fails, as on a first start) and saves it when destroyed.
class TConfigurationScope {
public:
  TConfigurationScope();
  ~TConfigurationScope();
  TConfigurationScope(const TConfigurationScope&) = delete;
  TConfigurationScope& operator=(const TConfigurationScope&) = delete;
  DEFAULTS& Config() { return FConfig; }

private:
  DEFAULTS FConfig;
};

// The Save Configuration and Restore Configuration commands: each asks first (Yes/No, captioned
// with AppTitle). Restore returns true when the configuration was read again, so the caller
// applies it to the main window.
bool SaveConfigurationCommand(DEFAULTS& configuration);
bool RestoreConfigurationCommand(DEFAULTS& configuration);
