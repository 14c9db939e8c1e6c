// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of typing and Undo in a large plain text with the journal of unsaved work on against
// the same without it, in the same run: the file opened through the document tabs in a 900x700
// window, then 200 typed characters and 50 Ctrl+Z, each timed to the end of the paint that
// follows (medians), with 10,000 characters typed in all between them; and the bytes the journal
// holds after those 10,000 characters. Every run is a process of its own, journal on and off
// taking turns; figures are medians over the runs.
//
//   bench_journal_typing [runs [MB]]   (default 3 runs of 1024 MB)
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "bench_dialogs.h"
#include "config/configuration.h"
#include "documents/docjournal.h"
#include "documents/filepagecontrol.h"
#include "documents/filetabsheet.h"
#include "large_text.h"
#include "richedit/ruxrichedit.h"
#include "viewport_paints.h"

namespace {

constexpr int kTimedKeys = 200, kTypedInAll = 10000, kUndos = 50;

void SendKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(target, &release);
}

// ms from the key to the end of the paint that follows; -1 when none came.
double KeyToPaint(QWidget* target, const TViewportPaints& paints, Qt::Key key, Qt::KeyboardModifiers mods,
                  const QString& text = {}) {
  const int before = paints.Count;
  QElapsedTimer t;
  t.start();
  SendKey(target, key, mods, text);
  while (paints.Count <= before) {
    if (t.elapsed() > 60000) return -1;
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return t.nsecsElapsed() / 1e6;
}

double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

qint64 JournalBytes(const QString& folder) {
  qint64 bytes = 0;
  for (const QFileInfo& f : QDir(folder).entryInfoList({"*.journal"}, QDir::Files)) bytes += f.size();
  return bytes;
}

int Child(const QString& path, bool journal) {
  DEFAULTS config;
  config.AppTitle = QStringLiteral("Qor3");
  SetConfiguration(&config);
  TPrintingDialogs dialogs;
  SetDialogs(&dialogs);
  QTemporaryDir state;
  const QString folder = state.filePath("recovery");
  int rc = 1;
  {
    TDocumentJournals journals(folder);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* pages = new TFilePageControl(config, &window);
    layout->addWidget(pages);
    if (journal) pages->SetJournals(&journals);
    window.resize(900, 700);
    window.show();
    for (int i = 0; i < 50; ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
    TViewportPaints paints;
    if (pages->OpenDocument(path, false) && pages->ActiveTab()) {
      TFileTabSheet* tab = pages->ActiveTab();
      TRuxRichEdit* editor = tab->FEditor;
      const qint64 length = editor->EditLength();  // the whole file read
      KeyToPaint(editor, paints, Qt::Key_End, Qt::ControlModifier);
      std::vector<double> type, undo;
      for (int i = 0; i < kTimedKeys; ++i)
        type.push_back(KeyToPaint(editor, paints, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
      for (int i = kTimedKeys; i < kTypedInAll; ++i) {
        SendKey(editor, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        if (i % 50 == 0) QApplication::processEvents(QEventLoop::AllEvents, 1);  // the journal's timer runs
      }
      if (journal) journals.FlushNow(tab);
      const qint64 bytes = JournalBytes(folder);
      const bool typed = editor->EditLength() == length + kTypedInAll;
      // A pause and a move end the typing group, so that each Ctrl+Z takes a group of its own.
      for (int i = 0; i < kUndos; ++i) {
        SendKey(editor, Qt::Key_Left, Qt::NoModifier);
        SendKey(editor, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
      }
      for (int i = 0; i < kUndos; ++i) undo.push_back(KeyToPaint(editor, paints, Qt::Key_Z, Qt::ControlModifier));
      std::printf("RESULT type=%.3f undo=%.3f journal=%lld typed=%d\n", Median(type), Median(undo), (long long)bytes,
                  typed ? 1 : 0);
      rc = typed ? 0 : 1;
      editor->SetModified(false);
    }
    while (pages->TabCount() > 0) pages->CloseTab(pages->Tab(0));
  }
  SetDialogs(nullptr);
  SetConfiguration(nullptr);
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::strcmp(argv[1], "--child") == 0) {
    QApplication app(argc, argv);
    return Child(QString::fromLocal8Bit(argv[2]), std::strcmp(argv[3], "on") == 0);
  }
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const qint64 mb = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1024;
  QTemporaryDir dir(QDir::tempPath() + "/qor-bench-XXXXXX");
  const QString path = dir.filePath("large.txt");
  if (!WriteLargeLogFile(path, mb << 20)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return 1;
  }
  std::map<QByteArray, std::map<QByteArray, std::vector<double>>> values;  // by on/off, then key
  for (int run = 0; run < runs; ++run) {
    for (const char* mode : {"off", "on"}) {
      QProcess p;
      p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
      p.start(QCoreApplication::applicationFilePath(), {"--child", path, mode});
      p.waitForFinished(-1);
      for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("RESULT ")) continue;
        for (const QByteArray& field : line.mid(7).split(' ')) {
          const qsizetype eq = field.indexOf('=');
          if (eq > 0) values[mode][field.left(eq)].push_back(field.mid(eq + 1).toDouble());
        }
      }
      if (p.exitCode() != 0) std::fprintf(stderr, "a run with the journal %s failed\n", mode);
    }
  }
  auto med = [&](const char* mode, const char* key) { return Median(values[mode][key]); };
  std::printf("%lld MB plain text, medians of %d runs each: ms from key to the end of its paint\n", (long long)mb,
              runs);
  std::printf("%-12s %10s %10s %14s\n", "journal", "type", "undo", "journal bytes");
  for (const char* mode : {"off", "on"})
    std::printf("%-12s %10.3f %10.3f %14.0f\n", mode, med(mode, "type"), med(mode, "undo"), med(mode, "journal"));
  std::printf("on/off       %10.3f %10.3f\n", med("on", "type") / med("off", "type"),
              med("on", "undo") / med("off", "undo"));
  std::printf("journal of %d typed characters: %.0f bytes (%s 1 MB)\n", kTypedInAll, med("on", "journal"),
              med("on", "journal") < 1024 * 1024 ? "under" : "over");
  return 0;
}
