// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the two ways a save replaces a file: in place (the file has a second hard link,
// so its old content goes to a backup copy first) against the rename of a new file over it (the
// peer), in the same run. Each save runs in a child process of its own, so that its peak
// resident memory is its own; the content comes from one repeated 1 MiB block, so what is
// measured is the save's own memory, not a document's. Figures are medians of the runs.
//
//   bench_inplace_save [runs [MiB]]   (default 3 runs of 1024 MiB; files go to a folder in /tmp)
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/safesave.h"

namespace {

constexpr qsizetype kBlock = 1 << 20;

bool WriteFile(const QString& name, qint64 mib, char fill) {
  QFile f(name);
  if (!f.open(QIODevice::WriteOnly)) return false;
  const QByteArray block(kBlock, fill);
  for (qint64 i = 0; i < mib; ++i)
    if (f.write(block) != block.size()) return false;
  return true;
}

struct TRun {
  double Seconds = 0;
  long PeakKiB = 0;
  bool Ok = false;
};

// Saves mib MiB over name in a child process: its time and peak resident memory.
TRun SaveInChild(const QString& name, qint64 mib) {
  QElapsedTimer timer;
  timer.start();
  const pid_t child = fork();
  if (child == 0) {
    const QByteArray block(kBlock, 'n');
    QString error;
    const bool ok = SafeSaveFileStreamed(name, [&](const TSavePieceWriter& write) {
      for (qint64 i = 0; i < mib; ++i)
        if (!write(block)) return false;
      return true;
    }, &error);
    if (!ok) std::fprintf(stderr, "save failed: %s\n", qPrintable(error));
    _exit(ok ? 0 : 1);
  }
  TRun run;
  int status = 0;
  struct rusage usage {};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return run;
  run.Seconds = double(timer.nsecsElapsed()) / 1e9;
  run.PeakKiB = usage.ru_maxrss;
  run.Ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

template <class T>
T Median(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? T() : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const qint64 mib = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1024;
  QTemporaryDir dir(QStringLiteral("/tmp/qor-bench-save-XXXXXX"));
  if (!dir.isValid()) return 1;
  std::printf("%-10s %8s %10s %12s\n", "save", "MiB", "seconds", "peak RSS MiB");
  for (const bool inPlace : {false, true}) {
    std::vector<double> seconds;
    std::vector<long> peaks;
    for (int r = 0; r < runs; ++r) {
      const QString name = dir.filePath(QStringLiteral("file.txt"));
      const QString link = dir.filePath(QStringLiteral("link.txt"));
      QFile::remove(name);
      QFile::remove(link);
      if (!WriteFile(name, mib, 'o')) return 1;
      if (inPlace && ::link(QFile::encodeName(name).constData(), QFile::encodeName(link).constData()) != 0) return 1;
      const TRun run = SaveInChild(name, mib);
      if (!run.Ok) return 1;
      seconds.push_back(run.Seconds);
      peaks.push_back(run.PeakKiB);
    }
    std::printf("%-10s %8lld %10.2f %12.1f\n", inPlace ? "in place" : "rename", (long long)mib, Median(seconds),
                double(Median(peaks)) / 1024.0);
  }
  return 0;
}
