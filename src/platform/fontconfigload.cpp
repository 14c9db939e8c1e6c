// SPDX-License-Identifier: GPL-3.0-or-later
// The font system's configuration read ahead of the first font lookup.
#include "platform/fontconfigload.h"

#include <fontconfig/fontconfig.h>

// A configuration that cannot be read is no error here: the first lookup reads it again and Qt
// reports what it finds.
TFontConfigurationLoad::TFontConfigurationLoad() : FThread([] { (void)FcInit(); }) {}

TFontConfigurationLoad::~TFontConfigurationLoad() { Wait(); }

void TFontConfigurationLoad::Wait() {
  if (FThread.joinable()) FThread.join();
}
