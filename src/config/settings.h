// SPDX-License-Identifier: GPL-3.0-or-later
// The groups of the configuration record as plain values: each view's editor defaults and the
// main window's options. Each compares with == and reads and writes itself in the configuration
// key, in the key's order.
#pragma once

#include <QString>

#include "richedit/font2.h"
#include "richedit/ruxtypes.h"

class TRegistry;

// The font, word-wrap mode, tab stops (in characters) and file extension a new document of each
// view gets. File dumps never wrap and use the plain-text tab stops.
struct TEditorDefaults {
  TEditorDefaults();  // Courier New 9 for plain text and dumps, Arial 9 for rich text

  TFont2 TextFont;
  TWordWrapTo TextWordWrapTo = wwtNone;
  int TextTabStops = 4;
  QString TextExt = QStringLiteral("txt");
  TFont2 RtfFont;
  TWordWrapTo RtfWordWrapTo = wwtNone;
  int RtfTabStops = 8;
  QString RtfExt = QStringLiteral("rtf");
  TFont2 DumpFont;
  QString DumpExt = QStringLiteral("hex");

  bool operator==(const TEditorDefaults&) const = default;

  // The font groups "TextFont", "RtfFont", "DumpFont" and the values "TextWordWrapTo",
  // "TextTabStops", "TextExt", "RtfWordWrapTo", "RtfTabStops", "RtfExt", "DumpExt", in the order
  // of the fields. Every value must exist: a missing one or one of another type raises
  // ERegistryException, and the fields read before it keep what was read. A stored wrap mode
  // other than 1 or 2 reads as no wrapping.
  void LoadFromRegistry(TRegistry& registry);
  void SaveToRegistry(TRegistry& registry) const;
};

// What the main window applies to itself and keeps: bars, tabs, stay on top, the start-up
// choices and the editors' selection options.
struct TWindowSettings {
  bool StatusbarVisible = true;
  bool ToolbarVisible = true;
  bool ToolbarLargeIcons = false;
  bool ToolbarIcons = true;
  bool ToolbarText = false;
  bool ToolbarTextBelow = false;
  bool ToolbarHot = false;
  bool ToolbarFlat = true;
  bool ToolbarHints = true;
  bool WrapTabs = false;
  bool StayOnTop = false;  // stored and loaded only
  bool RememberOpenFiles = false;
  quint8 OpenState = 0;  // 0 normal, 1 minimised, 2 maximised, 3 as at the last exit
  bool AutoWordSelect = false;
  bool ShowSelectionBar = true;

  bool operator==(const TWindowSettings&) const = default;

  // One value per field, named like it, in the order of the fields: booleans, "OpenState" an
  // integer. Every value must exist, as for TEditorDefaults.
  void LoadFromRegistry(TRegistry& registry);
  void SaveToRegistry(TRegistry& registry) const;
};
