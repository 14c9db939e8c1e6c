// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window meets the configuration: the settings it applies to itself and stores
// back, the Save and Restore Configuration commands, and the window state kept at close.
#include "app/configcommands.h"
#include "app/mainform.h"
#include "config/configuration.h"
#include "documents/filepagecontrol.h"

QString TQorMainForm::AppTitle() const { return Configuration().AppTitle; }

QString TQorMainForm::UntitledName() const { return Configuration().UntitledName; }

void TQorMainForm::ApplyConfiguration() {
  const DEFAULTS& c = Configuration();
  ApplySettings(c.WindowSettings());
  // The document tabs make new documents with the settings as they are now.
  if (auto* pages = qobject_cast<TFilePageControl*>(MainPageControl)) {
    pages->SetEditorDefaults(c.EditorDefaults());
    pages->SetPageSettings(c.PageSettings());
    pages->SetPageStyles(c.Styles);
  }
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

bool TQorMainForm::FormCloseQuery() {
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
