// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving the configuration with its warnings, and the commands that do it on demand.
#include "app/configcommands.h"

#include <QCoreApplication>

#include "platform/dialogs.h"

// Marked for translation in the context TQorMainForm; Warn translates them.
const char* const kConfigurationReadWarning = QT_TRANSLATE_NOOP(
    "TQorMainForm",
    "Error reading configuration information from the Registry.\r\n\r\nIf this is the first time that "
    "you have run this program, please ignore this warning.\r\n\r\nIf you have run this program "
    "before, this error, although unusual, is not fatal.  However, user configurable options, such "
    "as printer selections and page layouts cannot be restored.  Changes you make to your "
    "configuration during the current session will, if possible, be saved when you exit the "
    "program.  They should then be available when the program is run again.");

// A const pointer at namespace scope is local to its source file by default; the extern
// declaration in the header is what lets other files link to this text, so the include must stay.
const char* const kConfigurationWriteWarning =
    QT_TRANSLATE_NOOP("TQorMainForm",
                      "Error writing configuration information to registry.\r\n\r\nThis error is unusual, but not "
                      "fatal.  Any changes that you have made to the program's configuration may not have been "
                      "saved.  The next time that you start the program, configuration changes that you have made "
                      "in the current session may not be restored.");

namespace {

// The text doubles as the lookup key, so it must be one of the literals marked above, unchanged; a
// text with no translation is shown as it stands.
void Warn(const char* text) {
  Dialogs().MessageBox(QCoreApplication::translate("TQorMainForm", text),
                       QCoreApplication::translate("TQorMainForm", "Qor Error"), MB_OK | MB_ICONWARNING);
}

}  // namespace

bool LoadConfiguration(DEFAULTS& configuration) {
  if (configuration.ReadConfiguration()) return true;
  Warn(kConfigurationReadWarning);
  return false;
}

bool SaveConfiguration(DEFAULTS& configuration) {
  if (configuration.WriteConfiguration()) return true;
  Warn(kConfigurationWriteWarning);
  return false;
}

// The record is installed before it is loaded, so code that asks for Configuration() while the
// reading warning is open already finds it. A failed load does not stop the start: the program
// goes on with what FConfig then holds.
TConfigurationScope::TConfigurationScope() {
  SetConfiguration(&FConfig);
  LoadConfiguration(FConfig);
}

// Saving may open a message box, so this scope has to end while the application object still
// exists. The record is uninstalled only if it is still the current one: another record installed
// in the meantime stays, and no pointer to the dying FConfig is left behind.
TConfigurationScope::~TConfigurationScope() {
  SaveConfiguration(FConfig);
  if (&Configuration() == &FConfig) SetConfiguration(nullptr);
}

// False means either that the user did not answer Yes or that the write failed; in the second case
// the warning has already been shown.
bool SaveConfigurationCommand(DEFAULTS& configuration) {
  if (Dialogs().MessageBox(QCoreApplication::translate("TQorMainForm", "Save current configuration information now?"),
                           configuration.AppTitle, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return false;
  return SaveConfiguration(configuration);
}

bool RestoreConfigurationCommand(DEFAULTS& configuration) {
  // The question comes first because the load works directly on the caller's record and keeps no
  // copy to go back to.
  if (Dialogs().MessageBox(QCoreApplication::translate("TQorMainForm", "Restore configuration information now?"),
                           configuration.AppTitle, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return false;
  LoadConfiguration(configuration);
  return true;
}
