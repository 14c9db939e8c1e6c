// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of opening a binary file as a file dump: time from the start of the open to the
// first paint, and peak RSS, medians of several runs, for Qor's dump view and, in the same run,
// for xxd to /dev/null and a minimal QPlainTextEdit viewer loading the same dump text. Every run
// is a process of its own (this program, started again with --child), so that its peak RSS is
// its own. Files of 10 MB, 100 MB and 1 GB of random bytes, and a sparse file of 3.9 GiB that
// must open, scroll to its end and show its last line. Files go to a folder in /tmp and are
// removed at the end.
//
//   bench_dumpview [runs]          (default 5)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include <sys/resource.h>

#include "config/configuration.h"
#include "documents/filedump.h"
#include "documents/filepagecontrol.h"
#include "bench_dialogs.h"
#include "platform/dialogs.h"
#include "richedit/ruxrichedit.h"
#include "peak_rss.h"

namespace {


class TPaintWatch : public QObject {
public:
  bool Painted = false;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) Painted = true;
    return false;
  }
};

void WaitForPaint(QWidget* viewport, TPaintWatch& watch, QElapsedTimer& t) {
  while (!watch.Painted && t.elapsed() < 600000) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// ---- one run, in a child process: prints "RESULT <ms to first paint> <peak KiB> <last line>"

int ChildQor(const QString& path) {
  DEFAULTS config;
  config.AppTitle = QStringLiteral("Qor3");
  SetConfiguration(&config);
  TPrintingDialogs dialogs;
  SetDialogs(&dialogs);
  TFilePageControl pages(config);
  pages.resize(1000, 700);
  pages.show();
  QApplication::processEvents();
  QElapsedTimer t;
  t.start();
  if (!pages.OpenDocument(path, false)) return 1;
  TRuxRichEdit* e = pages.ActiveEditor();
  TPaintWatch watch;
  e->viewport()->installEventFilter(&watch);
  WaitForPaint(e->viewport(), watch, t);
  const double paint = t.nsecsElapsed() / 1e6;
  // To the end, and its last line shown.
  watch.Painted = false;
  QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
  QApplication::sendEvent(e, &end);
  WaitForPaint(e->viewport(), watch, t);
  const QString last = e->GetLine(e->GetLine() - 1).left(40);
  std::printf("RESULT %.1f %ld %s\n", paint, PeakRssKiB(), qPrintable(last));
  SetDialogs(nullptr);
  SetConfiguration(nullptr);
  return 0;
}

int ChildPlain(const QString& path) {
  QElapsedTimer t;
  t.start();
  QByteArray text;
  {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 1;
    text = BuildFileDump(f.readAll());
  }
  QPlainTextEdit edit;
  edit.resize(1000, 700);
  edit.setReadOnly(true);
  edit.setLineWrapMode(QPlainTextEdit::NoWrap);
  edit.setPlainText(QString::fromLatin1(text));
  text.clear();
  TPaintWatch watch;
  edit.viewport()->installEventFilter(&watch);
  edit.show();
  WaitForPaint(edit.viewport(), watch, t);
  const double paint = t.nsecsElapsed() / 1e6;
  edit.moveCursor(QTextCursor::End);
  const QString last = edit.document()->lastBlock().previous().text().left(40);
  std::printf("RESULT %.1f %ld %s\n", paint, PeakRssKiB(), qPrintable(last));
  return 0;
}

int ChildXxd(const QString& path) {
  const QString xxd = QStandardPaths::findExecutable(QStringLiteral("xxd"));
  if (xxd.isEmpty()) return 1;
  QElapsedTimer t;
  t.start();
  QProcess p;
  p.setStandardOutputFile(QProcess::nullDevice());
  p.start(xxd, {path});
  p.waitForFinished(-1);
  const double ms = t.nsecsElapsed() / 1e6;
  struct rusage usage;
  getrusage(RUSAGE_CHILDREN, &usage);
  std::printf("RESULT %.1f %ld -\n", ms, long(usage.ru_maxrss));
  return 0;
}

// ---- the parent: files, runs, medians

struct TRun {
  double Ms = -1;
  long PeakKiB = -1;
  QString Last;
};

TRun RunChild(const QString& self, const char* mode, const QString& path) {
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.start(self, {QStringLiteral("--child"), QLatin1String(mode), path});
  p.waitForFinished(-1);
  TRun run;
  for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
    if (!line.startsWith("RESULT ")) continue;
    const QList<QByteArray> f = line.mid(7).split(' ');
    if (f.size() < 2) continue;
    run.Ms = f[0].toDouble();
    run.PeakKiB = f[1].toLong();
    run.Last = QString::fromLatin1(line.mid(7 + f[0].size() + 1 + f[1].size() + 1));
  }
  return run;
}

double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct TSummary {
  double Ms = -1;
  double PeakMiB = -1;
  QString Last;
};

TSummary Measure(const QString& self, const char* mode, const QString& path, int runs) {
  std::vector<double> ms, peak;
  TSummary s;
  for (int i = 0; i < runs; ++i) {
    const TRun r = RunChild(self, mode, path);
    if (r.Ms < 0) return s;
    ms.push_back(r.Ms);
    peak.push_back(double(r.PeakKiB) / 1024.0);
    s.Last = r.Last;
  }
  s.Ms = Median(ms);
  s.PeakMiB = Median(peak);
  return s;
}

bool WriteRandom(const QString& path, qint64 size) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  std::mt19937_64 random(42);
  std::vector<uint64_t> block(1 << 17);
  for (qint64 done = 0; done < size;) {
    for (uint64_t& v : block) v = random();
    const qint64 n = std::min<qint64>(qint64(block.size() * 8), size - done);
    if (f.write(reinterpret_cast<const char*>(block.data()), n) != n) return false;
    done += n;
  }
  return true;
}

void Row(const char* size, const char* what, const TSummary& s, double fileMiB) {
  if (s.Ms < 0) {
    std::printf("%-9s %-26s %12s\n", size, what, "skipped");
    return;
  }
  std::printf("%-9s %-26s %12.1f %12.1f %12.2f  %s\n", size, what, s.Ms, s.PeakMiB,
              fileMiB > 0 ? s.PeakMiB / fileMiB : 0.0, qPrintable(s.Last));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  if (argc >= 4 && std::strcmp(argv[1], "--child") == 0) {
    const QString path = QString::fromLocal8Bit(argv[3]);
    if (std::strcmp(argv[2], "qor") == 0) return ChildQor(path);
    if (std::strcmp(argv[2], "plain") == 0) return ChildPlain(path);
    if (std::strcmp(argv[2], "xxd") == 0) return ChildXxd(path);
    return 2;
  }
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const QString self = QCoreApplication::applicationFilePath();
  QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/qor-dumpview-XXXXXX"));
  if (!dir.isValid()) return 1;
  std::printf("medians of %d runs; peak RSS of the whole process\n", runs);
  std::printf("%-9s %-26s %12s %12s %12s  %s\n", "file", "viewer", "ms to paint", "peak MiB",
              "peak / file", "last line");
  struct TFileCase {
    const char* Name;
    qint64 Bytes;
    bool Sparse;
    bool Plain;  // the QPlainTextEdit viewer too (it holds the whole text several times)
  };
  const TFileCase files[] = {
      {"10 MB", 10ll << 20, false, true},
      {"100 MB", 100ll << 20, false, true},
      {"1 GB", 1ll << 30, false, false},
      {"3.9 GiB", 3900ll << 20, true, false},
  };
  for (const TFileCase& c : files) {
    const QString path = dir.filePath(QStringLiteral("input.bin"));
    if (c.Sparse) {
      QFile f(path);
      if (!f.open(QIODevice::WriteOnly) || !f.resize(c.Bytes)) return 1;
    } else if (!WriteRandom(path, c.Bytes)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
    const double mib = double(c.Bytes) / double(1 << 20);
    Row(c.Name, "Qor file dump view", Measure(self, "qor", path, runs), mib);
    if (!c.Sparse) Row(c.Name, "xxd > /dev/null", Measure(self, "xxd", path, runs), mib);
    Row(c.Name, "QPlainTextEdit, dump text", c.Plain ? Measure(self, "plain", path, runs) : TSummary{}, mib);
    QFile::remove(path);
  }
  return 0;
}
