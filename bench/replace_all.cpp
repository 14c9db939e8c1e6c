// SPDX-License-Identifier: GPL-3.0-or-later
// Replace All through a large plain-text document, as the Replace dialog does it, and taking it
// back with one Undo; against `sed` making the same replacements in the same file. Medians.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "config/configuration.h"
#include "documents/filepagecontrol.h"
#include "documents/filetabsheet.h"
#include "large_text.h"
#include "richedit/ruxrichedit.h"

namespace {

// Takes its own copy, so sorting leaves the caller's samples in run order. An even count gives the
// upper of the two middle values: of 4 samples, the one at index 2. No samples give 0.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  // The platform has to be chosen before the application object exists, because its constructor
  // loads the platform plug-in. A value set by the user is kept.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // atoi gives 0 for text that is no number, which the lower bound turns into one run.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const int mb = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
  DEFAULTS config;
  SetConfiguration(&config);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("large.txt"));
  // Widened before the shift: 2048 << 20 would not fit an int.
  if (!WriteLargeLogFile(path, qint64(mb) << 20)) return 2;

  TFilePageControl pages(config);
  pages.resize(900, 700);
  pages.show();
  TFileTabSheet* doc = pages.OpenFile(path, false, vtPlainText);
  if (!doc) return 3;
  doc->FEditor->FinishPlainLoad();
  QApplication::processEvents();

  std::vector<double> replace, undo, sed;
  int count = 0;
  for (int i = 0; i < runs; ++i) {
    doc->SetSelection(0, 0);
    QElapsedTimer t;
    t.start();
    count = doc->ReplaceAll(QStringLiteral("alpha"), QStringLiteral("ALPHA!"), 0);
    // Inside the timed part, so that events the replacement leaves pending count towards its time.
    QApplication::processEvents();
    replace.push_back(t.nsecsElapsed() / 1e6);
    t.restart();
    // Also prepares the next run, which looks for the same "alpha" again in this document.
    doc->Undo();
    QApplication::processEvents();
    undo.push_back(t.nsecsElapsed() / 1e6);
  }
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer t;
    // Started before the process is created, so the cost of launching sed is part of its time.
    t.start();
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("sed"), {QStringLiteral("s/alpha/ALPHA!/g"), path});
    p.waitForFinished(-1);
    sed.push_back(t.nsecsElapsed() / 1e6);
  }
  std::printf("%d MB plain text (%s), %d replacements of \"alpha\" by \"ALPHA!\", medians of %d\n", mb,
              "in the editor", count, runs);
  std::printf("Replace All (TFileTabSheet::ReplaceAll)  %10.1f ms\n", Median(replace));
  std::printf("Undo of it                               %10.1f ms\n", Median(undo));
  std::printf("sed s/alpha/ALPHA!/g > /dev/null         %10.1f ms\n", Median(sed));
  std::printf("ratio Replace All / sed                  %10.2f\n", Median(replace) / Median(sed));
  SetConfiguration(nullptr);
  // The count is the last run's; a run that replaced nothing makes the benchmark fail.
  return count > 0 ? 0 : 1;
}
