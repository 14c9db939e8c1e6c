// SPDX-License-Identifier: GPL-3.0-or-later
// The registry form of the configuration's editor defaults and window settings.
#include "config/settings.h"

#include "platform/registry.h"
#include "richedit/ruxregistry.h"

namespace {

// Turns a value name into the QString the registry calls take. Loading and saving must pass the
// same spelling, since loading requires each value it asks for.
QString N(const char* name) { return QString::fromLatin1(name); }

// Checks the number before the cast, so that a stored value such as 7 becomes wwtNone instead of a
// mode the editors do not know.
TWordWrapTo WordWrapFrom(int value) {
  return value == wwtWindow || value == wwtPrinter ? TWordWrapTo(value) : wwtNone;
}

// The boolean options before "OpenState", in key order.
struct TOption {
  const char* Name;
  // A pointer to member: it names a field without an object, and loading and saving apply it to
  // their own.
  bool TWindowSettings::*Field;
};
// Both directions walk this table, so a row added here is loaded and saved without further code.
// Loading then requires the new value in the key too.
const TOption kLeadingOptions[] = {
    {"StatusbarVisible", &TWindowSettings::StatusbarVisible}, {"ToolbarVisible", &TWindowSettings::ToolbarVisible},
    {"ToolbarLargeIcons", &TWindowSettings::ToolbarLargeIcons}, {"ToolbarIcons", &TWindowSettings::ToolbarIcons},
    {"ToolbarText", &TWindowSettings::ToolbarText}, {"ToolbarTextBelow", &TWindowSettings::ToolbarTextBelow},
    {"ToolbarHot", &TWindowSettings::ToolbarHot}, {"ToolbarFlat", &TWindowSettings::ToolbarFlat},
    {"ToolbarHints", &TWindowSettings::ToolbarHints}, {"WrapTabs", &TWindowSettings::WrapTabs},
    {"StayOnTop", &TWindowSettings::StayOnTop}, {"RememberOpenFiles", &TWindowSettings::RememberOpenFiles},
};

}  // namespace

TEditorDefaults::TEditorDefaults() {
  TextFont.SetName(QStringLiteral("Courier New"));
  TextFont.SetSize(9);
  // Copies the whole font first, so that changing the name next leaves rich text at size 9. Both
  // copies must come after TextFont is set up.
  RtfFont.Assign(TextFont);
  RtfFont.SetName(QStringLiteral("Arial"));
  DumpFont.Assign(TextFont);
}

// Fields are assigned as they are read, with no rollback. If "RtfTabStops" is missing, the
// plain-text group and RtfFont are already new while RtfExt and the dump fields keep their old
// values; a caller that needs all or nothing can load into a separate object.
void TEditorDefaults::LoadFromRegistry(TRegistry& registry) {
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
}

// Must write each name that LoadFromRegistry requires, or the next load raises.
void TEditorDefaults::SaveToRegistry(TRegistry& registry) const {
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
}

void TWindowSettings::LoadFromRegistry(TRegistry& registry) {
  for (const TOption& o : kLeadingOptions) this->*o.Field = RequireBool(registry, N(o.Name));
  // The conversion keeps the low eight bits, so a stored 258 loads as 2.
  OpenState = quint8(RequireInteger(registry, N("OpenState")));
  AutoWordSelect = RequireBool(registry, N("AutoWordSelect"));
  ShowSelectionBar = RequireBool(registry, N("ShowSelectionBar"));
}

void TWindowSettings::SaveToRegistry(TRegistry& registry) const {
  for (const TOption& o : kLeadingOptions) registry.WriteBool(N(o.Name), this->*o.Field);
  registry.WriteInteger(N("OpenState"), OpenState);
  registry.WriteBool(N("AutoWordSelect"), AutoWordSelect);
  registry.WriteBool(N("ShowSelectionBar"), ShowSelectionBar);
}
