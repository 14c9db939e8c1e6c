// Reading and writing the configuration record, and its warnings.
#include "config/configuration.h"

#include <QWidget>
#include <QtEndian>

#include "platform/dialogs.h"
#include "platform/printers.h"
#include "platform/registry.h"
#include "platform/windowplacement.h"
#include "richedit/ruxregistry.h"

const char* const kConfigurationReadWarning =
    "Error reading configuration information from the Registry.\r\n\r\nIf this is the first time that "
    "you have run this program, please ignore this warning.\r\n\r\nIf you have run this program "
    "before, this error, although unusual, is not fatal.  However, user configurable options, such "
    "as printer selections and page layouts cannot be restored.  Changes you make to your "
    "configuration during the current session will, if possible, be saved when you exit the "
    "program.  They should then be available when the program is run again.";

const char* const kConfigurationWriteWarning =
    "Error writing configuration information to registry.\r\n\r\nThis error is unusual, but not "
    "fatal.  Any changes that you have made to the program's configuration may not have been "
    "saved.  The next time that you start the program, configuration changes that you have made "
    "in the current session may not be restored.";

namespace {

const QString kErrorCaption = QStringLiteral("Qor Error");

QString N(const char* name) { return QString::fromLatin1(name); }

QByteArray EncodeMargins(const QMargins& m) {
  QByteArray bytes(16, '\0');
  const qint32 v[4] = {m.left(), m.top(), m.right(), m.bottom()};
  for (int i = 0; i < 4; ++i) qToLittleEndian<qint32>(v[i], bytes.data() + 4 * i);
  return bytes;
}

QMargins DecodeMargins(TRegistry& registry, const QString& name) {
  const QByteArray bytes = RequireValue(registry, name).ReadBinaryData(name);
  if (bytes.size() != 16) throw ERegistryException(QStringLiteral("Invalid data type for '") + name + QLatin1Char('\''));
  qint32 v[4];
  for (int i = 0; i < 4; ++i) v[i] = qFromLittleEndian<qint32>(bytes.constData() + 4 * i);
  return QMargins(v[0], v[1], v[2], v[3]);
}

TWordWrapTo WordWrapFrom(int value) {
  return value == wwtWindow || value == wwtPrinter ? TWordWrapTo(value) : wwtNone;
}

// The option booleans in key order.
struct TOption {
  const char* Name;
  bool DEFAULTS::*Field;
};
const TOption kOptions[] = {
    {"StatusbarVisible", &DEFAULTS::StatusbarVisible}, {"ToolbarVisible", &DEFAULTS::ToolbarVisible},
    {"ToolbarLargeIcons", &DEFAULTS::ToolbarLargeIcons}, {"ToolbarIcons", &DEFAULTS::ToolbarIcons},
    {"ToolbarText", &DEFAULTS::ToolbarText}, {"ToolbarTextBelow", &DEFAULTS::ToolbarTextBelow},
    {"ToolbarHot", &DEFAULTS::ToolbarHot}, {"ToolbarFlat", &DEFAULTS::ToolbarFlat},
    {"ToolbarHints", &DEFAULTS::ToolbarHints}, {"WrapTabs", &DEFAULTS::WrapTabs},
    {"StayOnTop", &DEFAULTS::StayOnTop}, {"RememberOpenFiles", &DEFAULTS::RememberOpenFiles},
};

DEFAULTS* installed = nullptr;

}  // namespace

QString ConfigurationKey() { return QStringLiteral("\\Software\\Marrowick\\Qor\\3.0"); }

DEFAULTS::DEFAULTS() {
  TextFont.SetName(QStringLiteral("Courier New"));
  TextFont.SetSize(9);
  RtfFont.Assign(TextFont);
  RtfFont.SetName(QStringLiteral("Arial"));
  DumpFont.Assign(TextFont);
  MRU.SetMaxCount(20);
  Favorites.SetMaxCount(100);
}

bool DEFAULTS::LoadConfiguration() {
  if (ReadConfiguration()) return true;
  Dialogs().MessageBox(QString::fromLatin1(kConfigurationReadWarning), kErrorCaption, MB_OK | MB_ICONWARNING);
  return false;
}

bool DEFAULTS::SaveConfiguration() {
  if (WriteConfiguration()) return true;
  Dialogs().MessageBox(QString::fromLatin1(kConfigurationWriteWarning), kErrorCaption, MB_OK | MB_ICONWARNING);
  return false;
}

bool DEFAULTS::ReadConfiguration() {
  TRegistry registry;
  registry.SetRootKey(HKEY_CURRENT_USER);
  try {
    if (!registry.OpenKey(ConfigurationKey(), false))
      throw ERegistryException(QStringLiteral("Cannot open key (") + ConfigurationKey() + QLatin1Char(')'));
    Styles.Clear();
    Styles.LoadFromRegistry(registry, N("Styles"));
    ReadFont(registry, N("TextFont"), TextFont);
    TextWordWrapTo = WordWrapFrom(RequireInteger(registry, N("TextWordWrapTo")));
    TextTabStops = RequireInteger(registry, N("TextTabStops"));
    TextExt = RequireString(registry, N("TextExt"));
    ReadFont(registry, N("RtfFont"), RtfFont);
    RtfWordWrapTo = WordWrapFrom(RequireInteger(registry, N("RtfWordWrapTo")));
    RtfTabStops = RequireInteger(registry, N("RtfTabStops"));
    RtfExt = RequireString(registry, N("RtfExt"));
    ReadFont(registry, N("DumpFont"), DumpFont);
    DumpExt = RequireString(registry, N("DumpExt"));
    PageMargins = DecodeMargins(registry, N("PageMargins"));
    Portrait = RequireBool(registry, N("Portrait"));
    for (const TOption& o : kOptions) this->*o.Field = RequireBool(registry, N(o.Name));
    OpenState = quint8(RequireInteger(registry, N("OpenState")));
    AutoWordSelect = RequireBool(registry, N("AutoWordSelect"));
    ShowSelectionBar = RequireBool(registry, N("ShowSelectionBar"));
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
    WriteConfiguration();
    return false;
  }
}

bool DEFAULTS::WriteConfiguration() {
  TRegistry registry;
  registry.SetRootKey(HKEY_CURRENT_USER);
  if (!registry.OpenKey(ConfigurationKey(), true)) return false;
  try {
    Styles.SaveToRegistry(registry, N("Styles"));
    WriteFont(registry, N("TextFont"), TextFont);
    registry.WriteInteger(N("TextWordWrapTo"), TextWordWrapTo);
    registry.WriteInteger(N("TextTabStops"), TextTabStops);
    registry.WriteString(N("TextExt"), TextExt);
    WriteFont(registry, N("RtfFont"), RtfFont);
    registry.WriteInteger(N("RtfWordWrapTo"), RtfWordWrapTo);
    registry.WriteInteger(N("RtfTabStops"), RtfTabStops);
    registry.WriteString(N("RtfExt"), RtfExt);
    WriteFont(registry, N("DumpFont"), DumpFont);
    registry.WriteString(N("DumpExt"), DumpExt);
    registry.WriteBinaryData(N("PageMargins"), EncodeMargins(PageMargins));
    registry.WriteBool(N("Portrait"), Portrait);
    for (const TOption& o : kOptions) registry.WriteBool(N(o.Name), this->*o.Field);
    registry.WriteInteger(N("OpenState"), OpenState);
    registry.WriteBool(N("AutoWordSelect"), AutoWordSelect);
    registry.WriteBool(N("ShowSelectionBar"), ShowSelectionBar);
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
  static DEFAULTS standIn;
  return standIn;
}

void SetConfiguration(DEFAULTS* configuration) { installed = configuration; }

TConfigurationScope::TConfigurationScope() {
  SetConfiguration(&FConfig);
  FConfig.LoadConfiguration();
}

TConfigurationScope::~TConfigurationScope() {
  FConfig.SaveConfiguration();
  if (installed == &FConfig) SetConfiguration(nullptr);
}

bool SaveConfigurationCommand(DEFAULTS& configuration) {
  if (Dialogs().MessageBox(QStringLiteral("Save current configuration information now?"), configuration.AppTitle,
                           MB_YESNO | MB_ICONQUESTION) != IDYES)
    return false;
  return configuration.SaveConfiguration();
}

bool RestoreConfigurationCommand(DEFAULTS& configuration) {
  if (Dialogs().MessageBox(QStringLiteral("Restore configuration information now?"), configuration.AppTitle,
                           MB_YESNO | MB_ICONQUESTION) != IDYES)
    return false;
  configuration.LoadConfiguration();
  return true;
}
