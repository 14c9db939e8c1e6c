// SPDX-License-Identifier: GPL-3.0-or-later
// Length conversions of the rich edit control.
#include "platform/richedit/textformats.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

double LayoutDpi() {
  // Read once: every layout of a session must use the same resolution, or lines wrapped for the
  // printer on screen would break differently in print.
  static const double dpi = [] {
    if (auto* screen = QGuiApplication::primaryScreen()) return screen->logicalDotsPerInchY();
    return 96.0;
  }();
  return dpi;
}

double TwipsToLayout(double twips) { return twips * LayoutDpi() / 1440.0; }

int LayoutToTwips(double layout) { return static_cast<int>(std::lround(layout * 1440.0 / LayoutDpi())); }
