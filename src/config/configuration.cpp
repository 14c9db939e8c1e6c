// Reading and writing the configuration record, in the key's order.
#include "config/configuration.h"

#include <QWidget>

#include <optional>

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
    // The key is opened without creating it. A missing key is thrown into the same handler as a
    // missing value, so a first start also ends with a written record.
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
    ReadPrinter(registry, N("Printer"), Printer());
    registry.CloseKey();
    return true;
  } catch (const ERegistryException&) {
    registry.CloseKey();
    Styles.Clear();
    AddDefaultStyle();
    Filters.Clear();
    AddDefaultFilters(Filters);
    // WriteConfiguration opens a registry of its own, so this one is closed first. Its result is
    // not passed on: the read has failed either way.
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
