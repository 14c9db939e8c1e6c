// SPDX-License-Identifier: GPL-3.0-or-later
// A probe for timing the start from outside the process: when the environment variable
// QOR_FIRST_PAINT_EXIT is set, the moment a window has finished its first paint is written to
// standard output and the program quits, as if its loop had ended. Without the variable nothing
// is installed and nothing changes.
#pragma once

class QWidget;

// Watches the window's first paint when the probe is asked for; true when it was installed.
// The line written is "first-paint <ns>": the steady (monotonic) clock in nanoseconds when the
// paint and its flush to the screen had ended.
bool WatchFirstPaint(QWidget& window);
