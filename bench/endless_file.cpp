// Cost of refusing a file that reports no size but has no end (/proc/self/pagemap): the time
// and the peak memory that the file dump's reading spends before it refuses the file.
#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

#include "documents/loadfiledump.h"
#include "documents/progressform.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/proc/self/pagemap");
  TProgressForm progress(QStringLiteral("Qor3"));
  QByteArray text;
  int64_t size = 0;
  QString reason;
  QElapsedTimer timer;
  timer.start();
  // A second argument sets the limit in bytes of file (default: what this computer's memory allows).
  const uint64_t limit = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 0;
  const bool ok = ReadFileDump(path, progress, text, size, &reason, limit);
  const double seconds = double(timer.nsecsElapsed()) / 1e9;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%s: %s after %lld bytes in %.2f s, peak memory %.2f GiB%s%s\n", qPrintable(path),
              ok ? "read" : "refused", static_cast<long long>(size), seconds,
              double(usage.ru_maxrss) / (1024.0 * 1024.0), reason.isEmpty() ? "" : ": ", qPrintable(reason));
  return 0;
}
