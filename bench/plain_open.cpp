// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of opening a large plain-text file in the editor as a user does (File > Open into a
// tab of the document tabs, in a 900x700 window) against a minimal QPlainTextEdit viewer: ms
// from the start of the open to the end of the first paint of the text, to the end of the load
// (the editor's text length at its final value), peak RSS, then Ctrl+End, typing a character
// and Ctrl+Z, each to the end of the paint that follows, and the line the caret ends on. Every
// run is a process of its own (this program started again with --child) so that its peak RSS
// is its own; figures are medians. Files are written once per size into a folder in /tmp and
// removed at the end. The editor opens the same lines as a UTF-16 file of the same size too
// (half the characters, each of two bytes), compared with its UTF-8 figures of the same run, and
// a UTF-8 file of the same size of Latin and CJK lines in turn.
//
//   bench_plain_open [runs [size ...]]   (default 3 runs of 10 50 100 1024; sizes in MB, or "1G";
//                                         1 run at 1 GB and up, or QOR_BENCH_LARGE_RUNS; the peer
//                                         only up to QOR_BENCH_PEER_MAX_MB when set)
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "config/configuration.h"
#include "documents/filepagecontrol.h"
#include "documents/filetabsheet.h"
#include "large_text.h"
#include "bench_dialogs.h"
#include "platform/dialogs.h"
#include "platform/sysmemory.h"
#include "richedit/ruxrichedit.h"
#include "peak_rss.h"
#include "viewport_paints.h"

namespace {

constexpr int kWidth = 900, kHeight = 700;
constexpr qint64 kWaitLimitMs = 600000;  // a paint that never comes fails the run after this
constexpr qint64 kSettleMs = 1500;       // a text length unchanged this long is the final one

// Processes events until a paint after the count given has been handled (the painting is done
// inside the event processing, so it has ended when processEvents returns); false after the limit.
bool WaitForPaintAfter(const TViewportPaints& paints, int before) {
  QElapsedTimer limit;
  limit.start();
  while (paints.Count <= before) {
    if (limit.elapsed() > kWaitLimitMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// Shows the window and lets it settle before anything is timed.
void ShowSettled(QWidget& window) {
  window.resize(kWidth, kHeight);
  window.show();
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 2000 && !(window.windowHandle() && window.windowHandle()->isExposed()))
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  for (int i = 0; i < 10; ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// One key press and release sent to the viewer, in ms to the end of the paint that follows;
// -1 when no paint came.
double KeyToPaint(QWidget* target, const TViewportPaints& paints, Qt::Key key, Qt::KeyboardModifiers mods,
                  const QString& text = {}) {
  const int before = paints.Count;
  QElapsedTimer t;
  t.start();
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(target, &release);
  if (!WaitForPaintAfter(paints, before)) return -1;
  return t.nsecsElapsed() / 1e6;
}

// What a viewer offers the common part of a run.
struct TViewer {
  QWidget* KeyTarget = nullptr;
  std::function<qint64()> TextLength;
  std::function<qint64()> CaretLine;  // 0-based
};

// The keys after the load, then the result line on stdout:
//   RESULT paint=<ms> loaded=<ms> settled=<0|1> peak=<KiB> end=<ms> type=<ms> undo=<ms> line=<n> edits=<0|1>
// settled=1: the length never reached an expected final value and was taken once unchanged.
int FinishRun(const TViewer& viewer, const TViewportPaints& paints, double paint, double loaded, bool settled) {
  const double end = KeyToPaint(viewer.KeyTarget, paints, Qt::Key_End, Qt::ControlModifier);
  const qint64 line = viewer.CaretLine();
  const qint64 length = viewer.TextLength();
  const double type = KeyToPaint(viewer.KeyTarget, paints, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  const bool typed = viewer.TextLength() == length + 1;
  const double undo = KeyToPaint(viewer.KeyTarget, paints, Qt::Key_Z, Qt::ControlModifier);
  const bool undone = viewer.TextLength() == length;
  if (!typed) std::fprintf(stderr, "typing \"x\" did not add one character\n");
  if (!undone) std::fprintf(stderr, "Ctrl+Z did not take the typed character back\n");
  std::printf("RESULT paint=%.1f loaded=%.1f settled=%d peak=%ld end=%.2f type=%.2f undo=%.2f line=%lld edits=%d\n",
              paint, loaded, settled ? 1 : 0, PeakRssKiB(), end, type, undo, (long long)line,
              typed && undone ? 1 : 0);
  return 0;
}

// The editor, opened through the document tabs' File > Open. finalLengths: the text lengths a
// complete load may show (a line break counted as one character or as two).
int ChildEditor(const QString& path, const std::vector<qint64>& finalLengths) {
  DEFAULTS config;
  config.AppTitle = QStringLiteral("Qor3");
  SetConfiguration(&config);
  TPrintingDialogs dialogs;
  SetDialogs(&dialogs);
  int rc = 1;
  {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* pages = new TFilePageControl(config, &window);
    layout->addWidget(pages);
    ShowSettled(window);
    TViewportPaints paints;
    QElapsedTimer t;
    t.start();
    const bool opened = pages->OpenDocument(path, false);
    TFileTabSheet* tab = pages->ActiveTab();
    if (!opened || !tab || tab->FViewType != vtPlainText) {
      std::fprintf(stderr, "the file did not open as plain text\n");
    } else if (!WaitForPaintAfter(paints, 0)) {
      std::fprintf(stderr, "the editor never painted\n");
    } else {
      const double paint = t.nsecsElapsed() / 1e6;
      TRuxRichEdit* editor = tab->FEditor;
      // A load that goes on in the background: until the length is final, or stays unchanged.
      qint64 length = editor->GetTextLen();
      double loaded = t.nsecsElapsed() / 1e6;
      QElapsedTimer still;
      still.start();
      bool settled = false;
      while (std::find(finalLengths.begin(), finalLengths.end(), length) == finalLengths.end()) {
        if (still.elapsed() > kSettleMs) {
          settled = true;
          break;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 now = editor->GetTextLen();
        if (now != length) {
          length = now;
          loaded = t.nsecsElapsed() / 1e6;
          still.restart();
        }
      }
      if (settled) std::fprintf(stderr, "the editor's text length settled at %lld\n", (long long)length);
      TViewer viewer{editor, [editor] { return qint64(editor->GetTextLen()); },
                     [editor] { return qint64(editor->GetLine()); }};
      rc = FinishRun(viewer, paints, paint, loaded, settled);
    }
  }
  SetDialogs(nullptr);
  SetConfiguration(nullptr);
  return rc;
}

// The minimal viewer: the whole file read, decoded and set as the text of a QPlainTextEdit.
int ChildPeer(const QString& path) {
  QPlainTextEdit edit;
  edit.setLineWrapMode(QPlainTextEdit::NoWrap);
  ShowSettled(edit);
  TViewportPaints paints;
  const int before = paints.Count;
  QElapsedTimer t;
  t.start();
  {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 1;
    edit.setPlainText(QString::fromUtf8(f.readAll()));
  }
  if (!WaitForPaintAfter(paints, before)) {
    std::fprintf(stderr, "the viewer never painted\n");
    return 1;
  }
  const double paint = t.nsecsElapsed() / 1e6;
  TViewer viewer{&edit, [&edit] { return qint64(edit.document()->characterCount() - 1); },
                 [&edit] { return qint64(edit.textCursor().blockNumber()); }};
  return FinishRun(viewer, paints, paint, paint, false);
}

// ---- the parent -------------------------------------------------------------------------------

// Runs at 1 GB and up: 1, or QOR_BENCH_LARGE_RUNS.
int LargeRuns() {
  const char* v = std::getenv("QOR_BENCH_LARGE_RUNS");
  return v ? std::max(1, std::atoi(v)) : 1;
}

struct TSummary {
  std::map<QByteArray, std::vector<double>> Values;  // by key of the RESULT line
  int Failed = 0;
  bool Settled = false;
  bool EditsWrong = false;
  QString Skipped;  // why the viewer was not run
  bool Ran() const { return Values.count("paint") && !Values.at("paint").empty(); }
};

double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double MedianOf(const TSummary& s, const char* key) {
  const auto it = s.Values.find(key);
  return it == s.Values.end() ? -1 : Median(it->second);
}

TSummary Measure(const QString& self, const QStringList& childArgs, int runs) {
  TSummary s;
  for (int i = 0; i < runs; ++i) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(self, QStringList{QStringLiteral("--child")} + childArgs);
    p.waitForFinished(-1);
    bool got = false;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
      if (!line.startsWith("RESULT ")) continue;
      got = true;
      for (const QByteArray& field : line.mid(7).split(' ')) {
        const qsizetype eq = field.indexOf('=');
        if (eq <= 0) continue;
        const QByteArray key = field.left(eq);
        const double v = field.mid(eq + 1).toDouble();
        if (key == "settled") s.Settled |= v != 0;
        else if (key == "edits") s.EditsWrong |= v == 0;
        else s.Values[key].push_back(key == "peak" ? v / 1024.0 : v);
      }
    }
    if (!got || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
      ++s.Failed;
      std::fprintf(stderr, "a run of %s failed (%s %d)\n", qPrintable(childArgs.first()),
                   p.exitStatus() == QProcess::NormalExit ? "exit code" : "crashed, signal", p.exitCode());
    }
  }
  return s;
}

// Sizes in MB from the arguments after the run count ("1G" is 1024); all when none is given.
std::vector<int> SizesFrom(int argc, char** argv) {
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) {
    QString a = QString::fromLocal8Bit(argv[i]).trimmed().toUpper();
    int factor = 1;
    if (a.endsWith(QLatin1Char('G'))) factor = 1024, a.chop(1);
    else if (a.endsWith(QLatin1String("MB"))) a.chop(2);
    else if (a.endsWith(QLatin1Char('M'))) a.chop(1);
    bool ok = false;
    const int n = a.toInt(&ok);
    if (ok && n > 0) sizes.push_back(n * factor);
    else std::fprintf(stderr, "not a size in MB: %s\n", argv[i]);
  }
  if (sizes.empty() && argc <= 2) sizes = {10, 50, 100, 1024};
  return sizes;
}

void PrintRow(const char* size, const char* viewer, const TSummary& s, double mib) {
  if (!s.Ran()) {
    std::printf("%-7s %-15s %s\n", size, viewer,
                s.Skipped.isEmpty() ? "failed" : qPrintable(QStringLiteral("not run: ") + s.Skipped));
    return;
  }
  const double peak = MedianOf(s, "peak"), bar = 3 * mib + 60;
  std::printf("%-7s %-15s %10.1f %10.1f %9.1f %6.2f %9.1f %-4s %9.2f %8.2f %8.2f %10.0f%s%s\n", size, viewer,
              MedianOf(s, "paint"), MedianOf(s, "loaded"), peak, peak / mib, bar, peak <= bar ? "ok" : "over",
              MedianOf(s, "end"), MedianOf(s, "type"), MedianOf(s, "undo"), MedianOf(s, "line"),
              s.Settled ? "  (length settled, not final)" : "", s.EditsWrong ? "  (typing or undo wrong)" : "");
  if (s.Failed) std::printf("%-7s %-15s %d run(s) failed\n", size, viewer, s.Failed);
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  if (argc >= 4 && std::strcmp(argv[1], "--child") == 0) {
    const QString path = QString::fromLocal8Bit(argv[3]);
    if (std::strcmp(argv[2], "editor") == 0) {
      std::vector<qint64> lengths;
      for (int i = 4; i < argc; ++i) lengths.push_back(std::atoll(argv[i]));
      return ChildEditor(path, lengths);
    }
    if (std::strcmp(argv[2], "peer") == 0) return ChildPeer(path);
    return 2;
  }
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const std::vector<int> sizes = SizesFrom(argc, argv);
  if (sizes.empty()) return 2;
  const QString self = QCoreApplication::applicationFilePath();
  QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/qor-plain-open-XXXXXX"));
  if (!dir.isValid()) return 1;
  const double machineMiB = double(PhysicalMemoryBytes()) / double(1 << 20);
  std::printf(
      "medians of %d runs (%d at 1 GB and up); ms from the start of the open to the end of the paint;\n"
      "peak RSS of the whole process against 3x the file + 60 MB; %dx%d window; caret line 0-based\n",
      runs, std::min(runs, LargeRuns()), kWidth, kHeight);
  std::printf("%-7s %-15s %10s %10s %9s %6s %9s %-4s %9s %8s %8s %10s\n", "size", "viewer", "paint", "loaded",
              "peak MiB", "/file", "bar MiB", "", "Ctrl+End", "type x", "Ctrl+Z", "last line");
  std::fflush(stdout);
  // The memory a viewer needs grows with the file from a fixed base: the slope (peak MiB per MiB
  // of file, less the base) of the largest size measured so far foresees the next size, and a
  // viewer that would need more than half the machine's memory is not run. Before any
  // measurement the peer is taken at what it needs here (8 MiB per MiB: the bytes, their UTF-16
  // copy and the document's); the editor is run.
  constexpr double kBaseMiB = 60;
  std::map<QString, double> slope = {{QStringLiteral("peer"), 8.0}};
  auto tooLarge = [&](const QString& viewer, double mib) {
    const auto known = slope.find(viewer);
    if (known == slope.end() || machineMiB <= 0) return QString();
    const double need = kBaseMiB + known->second * mib;
    if (need <= machineMiB / 2) return QString();
    return QStringLiteral("would need about %1 MiB, over half of the machine's %2 MiB")
        .arg(need, 0, 'f', 0)
        .arg(machineMiB, 0, 'f', 0);
  };
  for (const int mb : sizes) {
    const QString sizeName = mb >= 1024 && mb % 1024 == 0 ? QStringLiteral("%1 GB").arg(mb / 1024)
                                                          : QStringLiteral("%1 MB").arg(mb);
    const QByteArray name = sizeName.toLatin1();
    TSummary editor, peer;
    editor.Skipped = tooLarge(QStringLiteral("editor"), mb);
    peer.Skipped = tooLarge(QStringLiteral("peer"), mb);
    if (const char* most = std::getenv("QOR_BENCH_PEER_MAX_MB"); most && mb > std::atoi(most))
      peer.Skipped = QStringLiteral("over QOR_BENCH_PEER_MAX_MB");
    const QString path = dir.filePath(QStringLiteral("input-%1MB.txt").arg(mb));
    qint64 bytes = qint64(mb) << 20, lines = 0;
    if ((editor.Skipped.isEmpty() || peer.Skipped.isEmpty()) && !WriteLargeLogFile(path, bytes, &bytes, &lines)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
    const double mib = double(bytes) / double(1 << 20);
    const int sizeRuns = mb >= 1024 ? std::min(runs, LargeRuns()) : runs;
    auto measure = [&](TSummary& s, const QString& viewer, const QStringList& args) {
      if (!s.Skipped.isEmpty()) return;
      s = Measure(self, args, sizeRuns);
      if (s.Ran()) slope[viewer] = std::max(0.0, MedianOf(s, "peak") - kBaseMiB) / mib;
    };
    // A complete load holds every character, a line break as one or as CR LF.
    measure(editor, QStringLiteral("editor"),
            {QStringLiteral("editor"), path, QString::number(bytes - lines), QString::number(bytes)});
    measure(peer, QStringLiteral("peer"), {QStringLiteral("peer"), path});
    // The same lines in UTF-16, a file of the same size.
    TSummary wide;
    wide.Skipped = editor.Skipped;
    const QString widePath = dir.filePath(QStringLiteral("input-%1MB-utf16.txt").arg(mb));
    qint64 wideBytes = 0, wideLines = 0;
    if (wide.Skipped.isEmpty()) {
      if (!WriteLargeLogFile(widePath, qint64(mb) << 20, &wideBytes, &wideLines, true)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(widePath));
        return 1;
      }
      const qint64 chars = (wideBytes - 2) / 2;
      wide = Measure(self,
                     {QStringLiteral("editor"), widePath, QString::number(chars - wideLines), QString::number(chars)},
                     sizeRuns);
      QFile::remove(widePath);
    }
    // Latin and CJK lines in turn in UTF-8, a file of the same size.
    TSummary mixed;
    mixed.Skipped = editor.Skipped;
    const QString mixedPath = dir.filePath(QStringLiteral("input-%1MB-mixed.txt").arg(mb));
    qint64 mixedBytes = 0, mixedLines = 0, mixedUnits = 0;
    if (mixed.Skipped.isEmpty()) {
      if (!WriteMixedLogFile(mixedPath, qint64(mb) << 20, &mixedBytes, &mixedLines, &mixedUnits)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(mixedPath));
        return 1;
      }
      mixed = Measure(
          self,
          {QStringLiteral("editor"), mixedPath, QString::number(mixedUnits - mixedLines), QString::number(mixedUnits)},
          sizeRuns);
      QFile::remove(mixedPath);
    }
    PrintRow(name.constData(), "Qor editor", editor, mib);
    PrintRow(name.constData(), "Qor UTF-16", wide, double(wideBytes) / double(1 << 20));
    PrintRow(name.constData(), "Qor Latin+CJK", mixed, double(mixedBytes) / double(1 << 20));
    PrintRow(name.constData(), "QPlainTextEdit", peer, mib);
    if (editor.Ran() || peer.Ran())
      std::printf("%-7s file of %lld bytes in %lld lines, so the caret ends on line %lld\n", name.constData(),
                  (long long)bytes, (long long)lines, (long long)lines);
    if (editor.Ran() && wide.Ran())
      std::printf("%-7s UTF-16/UTF-8: first paint %.2f, loaded %.2f (UTF-16 file of %lld bytes in %lld lines)\n",
                  name.constData(), MedianOf(wide, "paint") / MedianOf(editor, "paint"),
                  MedianOf(wide, "loaded") / MedianOf(editor, "loaded"), (long long)wideBytes, (long long)wideLines);
    if (mixed.Ran())
      std::printf("%-7s Latin+CJK file of %lld bytes in %lld lines, %lld UTF-16 units\n", name.constData(),
                  (long long)mixedBytes, (long long)mixedLines, (long long)mixedUnits);
    if (editor.Ran() && peer.Ran())
      std::printf("%-7s editor/peer: first paint %.2f, loaded %.2f, peak RSS %.2f\n", name.constData(),
                  MedianOf(editor, "paint") / MedianOf(peer, "paint"),
                  MedianOf(editor, "loaded") / MedianOf(peer, "loaded"),
                  MedianOf(editor, "peak") / MedianOf(peer, "peak"));
    std::fflush(stdout);
    QFile::remove(path);
  }
  return 0;
}
