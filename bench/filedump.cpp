// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the file dump: MB/s of input for our dump builder and for the whole dump text
// streamed from the file (the Save As path), against xxd on the same 100 MB file in the same
// run. Opening a dump and its first paint are measured by bench_dumpview.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>

#include "documents/dumpsource.h"
#include "documents/filedump.h"

namespace {

constexpr qint64 FileSize = 100ll << 20;

// Best of a few runs, in seconds; first receives the first run's time.
double Best(int runs, const std::function<void()>& work, double* first = nullptr) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer t;
    t.start();
    work();
    const double s = double(t.nsecsElapsed()) / 1e9;
    if (i == 0 && first) *first = s;
    best = std::min(best, s);
  }
  return best;
}

double MBps(double seconds) { return double(FileSize) / double(1 << 20) / seconds; }

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QTemporaryDir dir;
  const QString path = dir.filePath("input.bin");
  QByteArray bytes(FileSize, Qt::Uninitialized);
  std::mt19937_64 random(42);
  for (qint64 i = 0; i + 8 <= FileSize; i += 8) {
    const uint64_t v = random();
    std::memcpy(bytes.data() + i, &v, 8);
  }
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != FileSize) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }

  QByteArray text(qsizetype(DumpTextSize(uint64_t(FileSize))), Qt::Uninitialized);
  const double build = Best(3, [&] {
    WriteDumpLines(text.data(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                   size_t(FileSize), 0);
  });
  text.clear();
  bytes.clear();

  double loopFirst = 0;
  const double loop = Best(3, [&] {
    const auto source = TFileDumpSource::Open(path);
    qint64 written = 0;
    if (!source || !source->WriteDump([&](QByteArrayView piece) {
          written += piece.size();
          return true;
        }))
      std::fprintf(stderr, "WriteDump failed\n");
  }, &loopFirst);

  const QString xxd = QStandardPaths::findExecutable("xxd");
  double xxdTime = 0;
  if (!xxd.isEmpty()) {
    xxdTime = Best(2, [&] {
      QProcess p;
      p.setStandardOutputFile(QProcess::nullDevice());
      p.start(xxd, {path});
      p.waitForFinished(-1);
    });
  }

  std::printf("input: %lld MB\n", FileSize >> 20);
  std::printf("dump text builder (memory to memory): %8.1f MB/s\n", MBps(build));
  std::printf("WriteDump (file to dump text):         %8.1f MB/s (first run %.1f MB/s)\n",
              MBps(loop), MBps(loopFirst));
  if (xxdTime > 0) {
    std::printf("xxd (file to /dev/null):               %8.1f MB/s\n", MBps(xxdTime));
    std::printf("ratio WriteDump / xxd:                 %8.1fx\n", xxdTime / loop);
  } else {
    std::printf("xxd not found: install Debian's xxd for the comparison\n");
  }

  return 0;
}
