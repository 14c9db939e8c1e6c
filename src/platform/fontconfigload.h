// SPDX-License-Identifier: GPL-3.0-or-later
// The font system's configuration read ahead of the first font lookup.
#pragma once

#include <thread>

// Reads the font system's configuration and its caches of the installed fonts on a thread of its
// own. The first font the program looks up would read them on the window's thread, which then
// waits some milliseconds; begun before the application object is made, the reading runs while
// that is made, and Qt's font database finds the configuration loaded.
class TFontConfigurationLoad {
public:
  TFontConfigurationLoad();
  ~TFontConfigurationLoad();  // waits as Wait() does
  TFontConfigurationLoad(const TFontConfigurationLoad&) = delete;
  TFontConfigurationLoad& operator=(const TFontConfigurationLoad&) = delete;

  // Until the reading has ended; at once after the first call.
  void Wait();

private:
  std::thread FThread;
};
