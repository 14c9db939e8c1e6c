// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of showing a file that reports no size but has no end (/proc/self/pagemap) as a file
// dump: the time and the peak memory that opening it spends, and what it answers.
#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

#include "documents/loadfiledump.h"
#include "richedit/ruxrichedit.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/proc/self/pagemap");
  TRuxRichEdit editor;
  int64_t size = 0;
  QString reason;
  QElapsedTimer timer;
  timer.start();
  const bool ok = LoadFileDump(path, &editor, size, QStringLiteral("Qor3"), &reason);
  const double seconds = double(timer.nsecsElapsed()) / 1e9;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%s: %s, %lld bytes, in %.3f s, peak memory %.1f MiB%s%s\n", qPrintable(path),
              ok ? "shown" : "refused", static_cast<long long>(size), seconds,
              double(usage.ru_maxrss) / 1024.0, reason.isEmpty() ? "" : ": ", qPrintable(reason));
  return 0;
}
