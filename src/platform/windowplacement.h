// SPDX-License-Identifier: GPL-3.0-or-later
// The 44-byte window placement record: a window's normal bounds and state, as stored in the
// registry, built from a Qt top-level window and applied back to one.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>

#include <optional>

class QWidget;

// Show commands the record and the start-up use.
enum : quint32 {
  SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3, SW_RESTORE = 9,
  SW_SHOWDEFAULT = 10,
};
enum : quint32 { WPF_SETMINPOSITION = 1, WPF_RESTORETOMAXIMIZED = 2 };

// Field by field, each a little-endian 32-bit number in this order: length (44), flags, show
// command, minimised position (x, y), maximised position (x, y), normal rectangle (left, top,
// right, bottom; right and bottom lie just outside the window).
struct TWindowPlacement {
  quint32 Length = 44;
  quint32 Flags = 0;
  quint32 ShowCmd = SW_SHOWNORMAL;
  QPoint MinPosition{-1, -1};
  QPoint MaxPosition{-1, -1};
  qint32 Left = 0, Top = 0, Right = 0, Bottom = 0;

  QRect NormalRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
  void SetNormalRect(const QRect& r);
  bool operator==(const TWindowPlacement&) const = default;
};

QByteArray EncodeWindowPlacement(const TWindowPlacement& placement);
// Nothing unless the bytes are 44 long, the length field says 44 and the rectangle is neither
// inverted nor has a coordinate beyond +-QWIDGETSIZE_MAX.
std::optional<TWindowPlacement> DecodeWindowPlacement(const QByteArray& bytes);

// The placement of a top-level window: its normal geometry (the bounds it has or returns to when
// neither minimised nor maximised, without the frame) and its show state.
TWindowPlacement GetWindowPlacement(const QWidget& window);
// Gives the window the normal bounds of the record; its state is left to the caller.
void SetWindowPlacement(QWidget& window, const TWindowPlacement& placement);
// 0 normal, 1 minimised, 2 maximised.
int WindowStateCode(const QWidget& window);
