// Where the main window meets the configuration: the settings it applies to itself and stores
// back, the Save and Restore Configuration commands, and the window state kept at close.
#include "app/mainform.h"
#include "config/configuration.h"

QString TQorMainForm::AppTitle() const { return Configuration().AppTitle; }

QString TQorMainForm::UntitledName() const { return Configuration().UntitledName; }

void TQorMainForm::ApplyConfiguration() {
  const DEFAULTS& c = Configuration();
  TWindowSettings s;
  s.StatusbarVisible = c.StatusbarVisible;
  s.ToolbarVisible = c.ToolbarVisible;
  s.ToolbarLargeIcons = c.ToolbarLargeIcons;
  s.ToolbarIcons = c.ToolbarIcons;
  s.ToolbarText = c.ToolbarText;
  s.ToolbarTextBelow = c.ToolbarTextBelow;
  s.ToolbarFlat = c.ToolbarFlat;
  s.ToolbarHints = c.ToolbarHints;
  s.ToolbarHot = c.ToolbarHot;
  s.WrapTabs = c.WrapTabs;
  s.AutoWordSelect = c.AutoWordSelect;
  s.ShowSelectionBar = c.ShowSelectionBar;
  ApplySettings(s);
}

void TQorMainForm::StoreWindowSettings() {
  DEFAULTS& c = Configuration();
  c.WrapTabs = FSettings.WrapTabs;
  c.AutoWordSelect = FSettings.AutoWordSelect;
  c.ShowSelectionBar = FSettings.ShowSelectionBar;
}

QStringList TQorMainForm::RecentFiles() const { return Configuration().MRU.Strings(); }

void TQorMainForm::SaveConfigurationClick() { SaveConfigurationCommand(Configuration()); }

void TQorMainForm::RestoreConfigurationClick() {
  if (RestoreConfigurationCommand(Configuration())) ApplyConfiguration();
}

bool TQorMainForm::CloseQuery() {
  // The remembered files are gathered while every document is asked about its changes; a
  // cancel keeps the names gathered so far.
  DEFAULTS& c = Configuration();
  QStringList names;
  const bool ok = FDocuments->QueryCloseAll(names);
  c.OpenFiles.clear();
  if (c.RememberOpenFiles) c.OpenFiles = names;
  return ok;
}

void TQorMainForm::FormClose() { Configuration().SaveWindowState(*this); }
