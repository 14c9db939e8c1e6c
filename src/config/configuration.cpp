// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the configuration record, in the key's order.
#include "config/configuration.h"

#include <QWidget>

#include <memory>
#include <optional>

#include "platform/memoryhives.h"
#include "platform/printers.h"
#include "platform/registry.h"
#include "platform/windowplacement.h"
#include "richedit/ruxregistry.h"

namespace {

// Moves the whole configuration between a DEFAULTS object and the registry, and holds the pointer
// to the installed configuration. Reading and writing pass through the same groups in the same
// order, with prefixes such as "MRU" and "Favorites" keeping the lists apart. A failed read ends
// by writing a record with default styles and document types. SaveWindowState works separately and
// writes just the two values of one window.
QString N(const char* name) { return QString::fromLatin1(name); }

// A registry over the hive files, or over hives when given.
void MakeRegistry(std::optional<TRegistry>& registry, THiveStore* hives) {
  // Which constructor is needed is known only at run time, so the registry is built in place
  // inside the optional.
  if (hives)
    registry.emplace(*hives);
  else
    registry.emplace();
  registry->SetRootKey(HKEY_CURRENT_USER);
}

DEFAULTS* installed = nullptr;

// The printer group is read when the printer is first used: choosing the saved printer asks the
// print system for its list, which the start does not need. The group's values are kept as they
// are now, so the choice is the one this read would have made; a value of the wrong type is kept
// as missing, which is how the group's reader takes it.
void SelectSavedPrinterLater(const TRegistry& registry, const QString& prefix) {
  std::vector<THiveChange> values;
  const QString name = prefix + N("Name"), portrait = prefix + N("Portrait");
  try {
    if (registry.ValueExists(name)) values.push_back({name, THiveValue::String(registry.ReadString(name))});
  } catch (const ERegistryException&) {
  }
  try {
    if (registry.ValueExists(portrait)) values.push_back({portrait, THiveValue::Number(registry.ReadBool(portrait))});
  } catch (const ERegistryException&) {
  }
  auto saved = std::make_shared<TMemoryHives>();
  const QString key = registry.CurrentPath().mid(1);  // below the root
  ApplyHiveChanges(saved->Hive(HKEY_CURRENT_USER), key, values);
  SetPendingPrinterSelection([saved, key, prefix](TPrinter& printer) {
    TRegistry registry(*saved);
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (registry.OpenKeyReadOnly(QLatin1Char('\\') + key)) ReadPrinter(registry, prefix, printer);
  });
}

}  // namespace

QString ConfigurationKey() { return QStringLiteral("\\Software\\Marrowick\\Qor\\3.0"); }

DEFAULTS::DEFAULTS() {
  MRU.SetMaxCount(20);
  Favorites.SetMaxCount(100);
}

bool DEFAULTS::ReadConfiguration(THiveStore* hives) {
  std::optional<TRegistry> key;
  MakeRegistry(key, hives);
  TRegistry& registry = *key;
  try {
    if (!registry.OpenKey(ConfigurationKey(), false))
      throw ERegistryException(QStringLiteral("Cannot open key (") + ConfigurationKey() + QLatin1Char(')'));
    Styles.Clear();
    Styles.LoadFromRegistry(registry, N("Styles"));
    TEditorDefaults::LoadFromRegistry(registry);
    TPageSettings::LoadFromRegistry(registry);
    TWindowSettings::LoadFromRegistry(registry);
    ReadStrings(registry, N("OpenFiles"), OpenFiles);
    ReadMru(MRU, registry, N("MRU"));
    ReadMru(Favorites, registry, N("Favorites"));
    Filters.LoadFromRegistry(registry, N("Filters"));
    SelectSavedPrinterLater(registry, N("Printer"));
    registry.CloseKey();
    return true;
  } catch (const ERegistryException&) {
    registry.CloseKey();
    Styles.Clear();
    AddDefaultStyle();
    Filters.Clear();
    AddDefaultFilters(Filters);
    WriteConfiguration(hives);
    return false;
  }
}

bool DEFAULTS::WriteConfiguration(THiveStore* hives) {
  std::optional<TRegistry> key;
  MakeRegistry(key, hives);
  TRegistry& registry = *key;
  if (!registry.OpenKey(ConfigurationKey(), true)) return false;
  try {
    Styles.SaveToRegistry(registry, N("Styles"));
    TEditorDefaults::SaveToRegistry(registry);
    TPageSettings::SaveToRegistry(registry);
    TWindowSettings::SaveToRegistry(registry);
    WriteStrings(registry, N("OpenFiles"), OpenFiles);
    WriteMru(MRU, registry, N("MRU"));
    WriteMru(Favorites, registry, N("Favorites"));
    Filters.SaveToRegistry(registry, N("Filters"));
    WritePrinter(registry, N("Printer"), Printer());
  } catch (const ERegistryException&) {
    registry.CloseKey();  // what was written before the failure stays written
    return false;
  }
  return registry.CloseKey();
}

void DEFAULTS::AddDefaultStyle() {
  const TRuxPageStyle style = DefaultPageStyle();
  Styles.Add(style);
  Styles.SetCurrentStyleName(style.Name);
}

bool DEFAULTS::SaveWindowState(const QWidget& form) {
  const QString name = form.objectName();
  // The object name becomes the value name; without it, the state would be written under plain
  // "State".
  if (name.isEmpty()) return false;
  TRegistry registry;
  registry.SetRootKey(HKEY_CURRENT_USER);
  if (!registry.OpenKey(ConfigurationKey(), true)) return false;
  try {
    registry.WriteBinaryData(name, EncodeWindowPlacement(GetWindowPlacement(form)));
    registry.WriteInteger(name + QStringLiteral("State"), WindowStateCode(form));
  } catch (const ERegistryException&) {
    registry.CloseKey();
    return false;
  }
  return registry.CloseKey();
}

DEFAULTS& Configuration() {
  if (installed) return *installed;
  // Made on the first call without an installed record and shared by later ones, so changes to it
  // last. A reference obtained earlier does not follow a later SetConfiguration.
  static DEFAULTS standIn;
  return standIn;
}

void SetConfiguration(DEFAULTS* configuration) { installed = configuration; }
