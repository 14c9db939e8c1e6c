// SPDX-License-Identifier: GPL-3.0-or-later
// Encoding of the window placement record and its exchange with Qt windows.
#include "platform/windowplacement.h"

#include <QWidget>
#include <QtEndian>

void TWindowPlacement::SetNormalRect(const QRect& r) {
  Left = r.x();
  Top = r.y();
  Right = r.x() + r.width();
  Bottom = r.y() + r.height();
}

QByteArray EncodeWindowPlacement(const TWindowPlacement& p) {
  const qint32 fields[11] = {qint32(p.Length), qint32(p.Flags), qint32(p.ShowCmd), p.MinPosition.x(),
                             p.MinPosition.y(), p.MaxPosition.x(), p.MaxPosition.y(), p.Left, p.Top,
                             p.Right, p.Bottom};
  QByteArray bytes(44, '\0');
  for (int i = 0; i < 11; ++i) qToLittleEndian<qint32>(fields[i], bytes.data() + 4 * i);
  return bytes;
}

std::optional<TWindowPlacement> DecodeWindowPlacement(const QByteArray& bytes) {
  if (bytes.size() != 44) return std::nullopt;
  qint32 f[11];
  for (int i = 0; i < 11; ++i) f[i] = qFromLittleEndian<qint32>(bytes.constData() + 4 * i);
  if (f[0] != 44) return std::nullopt;
  TWindowPlacement p;
  p.Length = 44;
  p.Flags = quint32(f[1]);
  p.ShowCmd = quint32(f[2]);
  p.MinPosition = QPoint(f[3], f[4]);
  p.MaxPosition = QPoint(f[5], f[6]);
  p.Left = f[7];
  p.Top = f[8];
  p.Right = f[9];
  p.Bottom = f[10];
  if (p.Right < p.Left || p.Bottom < p.Top) return std::nullopt;
  // Coordinates beyond the largest window size are damage: near the ends of an int, rectangle
  // arithmetic (ours and Qt's) overflows, and the window would land off every screen.
  constexpr qint32 kMax = QWIDGETSIZE_MAX;
  for (qint32 c : {p.Left, p.Top, p.Right, p.Bottom})
    if (c < -kMax || c > kMax) return std::nullopt;
  return p;
}

int WindowStateCode(const QWidget& window) {
  const Qt::WindowStates s = window.windowState();
  if (s & Qt::WindowMinimized) return 1;
  if (s & (Qt::WindowMaximized | Qt::WindowFullScreen)) return 2;
  return 0;
}

TWindowPlacement GetWindowPlacement(const QWidget& window) {
  TWindowPlacement p;
  const Qt::WindowStates s = window.windowState();
  QRect normal = window.geometry();
  if (s & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
    const QRect n = window.normalGeometry();
    if (n.isValid()) normal = n;
  }
  p.SetNormalRect(normal);
  switch (WindowStateCode(window)) {
    case 1:
      p.ShowCmd = SW_SHOWMINIMIZED;
      if (s & Qt::WindowMaximized) p.Flags |= WPF_RESTORETOMAXIMIZED;
      break;
    case 2: p.ShowCmd = SW_SHOWMAXIMIZED; break;
    default: p.ShowCmd = SW_SHOWNORMAL; break;
  }
  return p;
}

void SetWindowPlacement(QWidget& window, const TWindowPlacement& placement) {
  const QRect r = placement.NormalRect();
  if (r.width() <= 0 || r.height() <= 0) return;
  if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
    // Qt keeps the normal bounds of a maximised window apart; set them by passing through normal.
    const Qt::WindowStates s = window.windowState();
    window.setWindowState(Qt::WindowNoState);
    window.setGeometry(r);
    window.setWindowState(s);
  } else {
    window.setGeometry(r);
  }
}
