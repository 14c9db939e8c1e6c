// SPDX-License-Identifier: GPL-3.0-or-later
// The font database read on a thread of its own while the main window is built: Qt reads every
// font family of the system the first time a font is looked up (a few milliseconds), and the
// formatting bar's font list and the window's first texts wait for it. The window's thread,
// which has other work to do meanwhile, finds it read, or waits for the rest under Qt's own lock.
#pragma once

#include <thread>

class TFontDatabasePrefetch {
public:
  TFontDatabasePrefetch();   // after the application object is made
  ~TFontDatabasePrefetch();  // waits for the reading to end; before the application goes
  TFontDatabasePrefetch(const TFontDatabasePrefetch&) = delete;
  TFontDatabasePrefetch& operator=(const TFontDatabasePrefetch&) = delete;

private:
  std::thread FThread;
};
