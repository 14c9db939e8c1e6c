// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' memory figure: the peak resident memory of this process so far.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Peak resident memory of this process (the kernel's high-water mark), in KiB; -1 when unknown.
inline long PeakRssKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return -1;
}
