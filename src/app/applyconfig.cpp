// Where the main window meets the configuration: the settings it applies to itself and stores
// back, and the Save and Restore Configuration commands.
#include "app/mainform.h"

QString TQorMainForm::AppTitle() const { return QStringLiteral("Qor3"); }

QString TQorMainForm::UntitledName() const { return QStringLiteral("untitled"); }

void TQorMainForm::ApplyConfiguration() { ApplySettings(FSettings); }

void TQorMainForm::StoreWindowSettings() {}

void TQorMainForm::SaveConfigurationClick() {}

void TQorMainForm::RestoreConfigurationClick() {}
