// The configuration values the main window applies to itself (tool bars, status bar, tabs).
#pragma once

struct TWindowSettings {
  bool StatusbarVisible = true;
  bool ToolbarVisible = true;
  bool ToolbarLargeIcons = false;
  bool ToolbarIcons = true;
  bool ToolbarText = false;
  bool ToolbarTextBelow = false;
  bool ToolbarFlat = true;
  bool ToolbarHints = true;
  bool ToolbarHot = false;
  bool WrapTabs = false;
  bool AutoWordSelect = false;
  bool ShowSelectionBar = true;
};
