// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the two ways a save replaces a file: in place (the file has a second hard link,
// so its old content goes to a backup copy first) against the rename of a new file over it (the
// peer), in the same run. Each save runs in a child process of its own, so that its peak
// resident memory is its own. "save" rows: the content comes from one repeated 1 MiB block, so
// what is measured is the save's own memory. "editor" rows: the file is opened in the editor
// as File > Open does, one character is typed at its start and File > Save writes it; the peak
// is taken over the save alone (the peak is reset once the file is loaded). Figures are
// medians of the runs.
//
//   bench_inplace_save [runs [MiB]]   (default 3 runs of 1024 MiB; files go to a folder in /tmp)
#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench_dialogs.h"
#include "config/configuration.h"
#include "documents/filepagecontrol.h"
#include "documents/filetabsheet.h"
#include "platform/safesave.h"
#include "richedit/ruxrichedit.h"
#include "peak_rss.h"

namespace {

constexpr qsizetype kBlock = 1 << 20;

bool WriteFile(const QString& name, qint64 mib, char fill) {
  QFile f(name);
  if (!f.open(QIODevice::WriteOnly)) return false;
  // Lines of text, so that the editor opens it as plain text.
  QByteArray block(kBlock, fill);
  for (qsizetype at = 79; at < block.size(); at += 80) block[at] = '\n';
  for (qint64 i = 0; i < mib; ++i)
    if (f.write(block) != block.size()) return false;
  return true;
}

struct TRun {
  double Seconds = 0;
  long PeakKiB = 0;
  bool Ok = false;
};

// In the child: the file opened in the editor, a character typed, File > Save; the peak over the
// save in KiB, or -1.
long SaveInEditor(const QString& name) {
  int argc = 1;
  char arg0[] = "bench_inplace_save";
  char* argv[] = {arg0, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  DEFAULTS config;
  config.AppTitle = QStringLiteral("Qor3");
  SetConfiguration(&config);
  TPrintingDialogs dialogs;
  SetDialogs(&dialogs);
  long peak = -1;
  {
    QWidget window;
    auto* pages = new TFilePageControl(config, &window);
    window.resize(800, 600);
    window.show();
    if (pages->OpenDocument(name, false) && pages->ActiveTab()) {
      TFileTabSheet* tab = pages->ActiveTab();
      // Loaded when the length stays the same for a second.
      qint64 length = -1;
      QElapsedTimer still;
      still.start();
      while (still.elapsed() < 1000 || tab->FLoading) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        const qint64 now = tab->FEditor->GetTextLen();
        if (now != length) length = now, still.restart();
      }
      QFile clear(QStringLiteral("/proc/self/clear_refs"));  // "5" resets the peak
      if (clear.open(QIODevice::WriteOnly) && clear.write("5") == 1) {
        clear.close();
        tab->FEditor->SetSel(0, 0);
        tab->InsertText(QStringLiteral("x"));
        if (pages->SaveDocument(tab)) peak = PeakRssKiB();
      }
    }
  }
  SetDialogs(nullptr);
  SetConfiguration(nullptr);
  return peak;
}

// Saves mib MiB over name in a child process: its time and peak resident memory.
TRun SaveInChild(const QString& name, qint64 mib, bool editor) {
  QElapsedTimer timer;
  timer.start();
  int report[2];
  if (pipe(report) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    long peak = -1;
    bool ok = false;
    if (editor) {
      peak = SaveInEditor(name);
      ok = peak >= 0;
    } else {
      const QByteArray block(kBlock, 'n');
      QString error;
      ok = SafeSaveFileStreamed(name, [&](const TSavePieceWriter& write) {
        for (qint64 i = 0; i < mib; ++i)
          if (!write(block)) return false;
        return true;
      }, &error);
      if (!ok) std::fprintf(stderr, "save failed: %s\n", qPrintable(error));
    }
    (void)!write(report[1], &peak, sizeof peak);
    _exit(ok ? 0 : 1);
  }
  close(report[1]);
  TRun run;
  long peak = -1;
  const bool reported = read(report[0], &peak, sizeof peak) == sizeof peak;
  close(report[0]);
  int status = 0;
  struct rusage usage {};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return run;
  run.Seconds = double(timer.nsecsElapsed()) / 1e9;
  run.PeakKiB = editor ? (reported ? peak : -1) : usage.ru_maxrss;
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
  std::printf("%-8s %-10s %8s %10s %12s\n", "what", "save", "MiB", "seconds", "peak RSS MiB");
  for (const bool editor : {false, true})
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
      const TRun run = SaveInChild(name, mib, editor);
      if (!run.Ok) return 1;
      seconds.push_back(run.Seconds);
      peaks.push_back(run.PeakKiB);
    }
    std::printf("%-8s %-10s %8lld %10.2f %12.1f\n", editor ? "editor" : "save", inPlace ? "in place" : "rename",
                (long long)mib, Median(seconds), double(Median(peaks)) / 1024.0);
  }
  return 0;
}
