// SPDX-License-Identifier: GPL-3.0-or-later
// The program's side of the configuration store: loading and saving the record with the
// warnings a failure shows, the record's life around the program entry, and the Save and
// Restore Configuration commands.
#pragma once

#include "config/configuration.h"

// Texts of the two configuration warnings, captioned "Qor Error".
extern const char* const kConfigurationReadWarning;
extern const char* const kConfigurationWriteWarning;

// ReadConfiguration; when it fails, shows the reading warning and returns false.
bool LoadConfiguration(DEFAULTS& configuration);
// WriteConfiguration; when it fails, shows the writing warning and returns false.
bool SaveConfiguration(DEFAULTS& configuration);

// The program's configuration for the life of the program entry: installs and loads it when
// created (with the reading warning when that fails, as on a first start) and saves it when
// destroyed.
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
