// SPDX-License-Identifier: GPL-3.0-or-later
// Work that waits for a window's first paint, and the probe that times the start from outside
// the process with it: when the environment variable QOR_FIRST_PAINT_EXIT is set, the moment a
// window has finished its first paint is written to standard output and the program quits, as
// if its loop had ended. Without the variable no probe is installed and nothing changes.
#pragma once

#include <functional>

class QWidget;

// Runs job on the window's thread once the window has finished its first paint, the paint of it
// and its children and the flush to the screen; never when the window goes first. Of several
// jobs for one window, the one given last runs first (the probe, given when the window is made,
// so reads the clock before the window's own jobs run).
void AfterFirstPaint(QWidget& window, std::function<void()> job);

// Watches the window's first paint when the probe is asked for; true when it was installed.
// The line written is "first-paint <ns>": the steady (monotonic) clock in nanoseconds when the
// paint and its flush to the screen had ended.
bool WatchFirstPaint(QWidget& window);
