// SPDX-License-Identifier: GPL-3.0-or-later
// Searching a large plain-text document for a text near its end, as Find does, against
// `grep -b -F` on the same file; and how often the window repainted while the search ran.
// Medians of the runs.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "config/configuration.h"
#include "documents/filepagecontrol.h"
#include "documents/filetabsheet.h"
#include "large_text.h"
#include "richedit/ruxrichedit.h"

namespace {

// The benchmark text with the needle once, at the end of a line near the end.
QByteArray MakeText(qsizetype bytes, const QByteArray& needle) {
  QByteArray text = LargeLogText(bytes);
  text.insert(text.indexOf('\r', text.size() - 4096), ' ' + needle);
  return text;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

class TPaintCount : public QObject {
public:
  int Paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++Paints;
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const int mb = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
  DEFAULTS config;
  SetConfiguration(&config);

  const QByteArray needle = "Quuxwort";
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("large.txt"));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(MakeText(qsizetype(mb) << 20, needle)) < 0) return 2;
  }

  TFilePageControl pages(config);
  pages.resize(900, 700);
  pages.show();
  TFileTabSheet* doc = pages.OpenFile(path, false, vtPlainText);
  if (!doc) return 3;
  QApplication::processEvents();

  TPaintCount paints;
  doc->FEditor->viewport()->installEventFilter(&paints);
  // A repaint asked for every 20 ms, as a window that is uncovered or resized asks for one.
  QTimer repaint;
  QObject::connect(&repaint, &QTimer::timeout, doc->FEditor->viewport(), qOverload<>(&QWidget::update));

  // Qor and grep take turns, so that a change in the machine's load touches both alike.
  std::vector<double> find, grepTimes;
  std::vector<int> paintCounts;
  int found = -1;
  QByteArray grepOut;
  for (int i = 0; i < runs; ++i) {
    repaint.start(20);
    paints.Paints = 0;
    QElapsedTimer t;
    t.start();
    int length = 0;
    if (!doc->FindText(QString::fromLatin1(needle), 1, frDown, found, length)) found = -1;
    find.push_back(t.nsecsElapsed() / 1e6);
    paintCounts.push_back(paints.Paints);
    repaint.stop();

    t.restart();
    QProcess grep;
    grep.start(QStringLiteral("grep"), {QStringLiteral("-b"), QStringLiteral("-F"), QString::fromLatin1(needle), path});
    grep.waitForFinished(-1);
    grepTimes.push_back(t.nsecsElapsed() / 1e6);
    grepOut = grep.readAllStandardOutput();
  }
  std::sort(paintCounts.begin(), paintCounts.end());
  const double qor = Median(find), grepMs = Median(grepTimes);
  const int paintsDuring = paintCounts[paintCounts.size() / 2];

  std::printf("%d MB document, match at character %d (grep -b: line at byte %s), medians of %d\n", mb, found,
              grepOut.left(grepOut.indexOf(':')).constData(), runs);
  std::printf("Find (TFileTabSheet::FindText)  %10.1f ms, %d repaints while searching\n", qor, paintsDuring);
  std::printf("grep -b -F                      %10.1f ms\n", grepMs);
  std::printf("ratio find / grep               %10.1f\n", qor / grepMs);
  SetConfiguration(nullptr);
  return found >= 0 ? 0 : 1;
}
