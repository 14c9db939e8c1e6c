// Benchmark of the file dump: MB/s of input for our dump builder and reading loop, against xxd
// on the same 100 MB file in the same run.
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

#include "config/configuration.h"
#include "documents/filedump.h"
#include "documents/filepagecontrol.h"
#include "documents/filetabsheet.h"
#include "documents/loadfiledump.h"
#include "documents/progressform.h"
#include "platform/dialogs.h"
#include "richedit/ruxrichedit.h"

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

// Messages go to the terminal: a benchmark never waits for a click.
class TPrintingDialogs final : public TDialogService {
public:
  int MessageBox(const QString& text, const QString& caption, unsigned) override {
    std::fprintf(stderr, "message %s: %s\n", qPrintable(caption), qPrintable(text));
    return IDOK;
  }
  TFileDialogResult OpenFileDialog(const TFileDialogRequest&) override { return {}; }
  TFileDialogResult SaveFileDialog(const TFileDialogRequest&) override { return {}; }
  void Beep(unsigned) override {}
};

// Counts the paints of a widget.
class TPaintWatch : public QObject {
public:
  bool Painted = false;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) Painted = true;
    return false;
  }
};

// Opening a binary file of the given size as a file dump in a shown page control, until the
// dump's editor has painted for the first time. Returns seconds.
double OpenUntilFirstPaint(const QString& path) {
  TFilePageControl pages;
  pages.resize(1000, 700);
  pages.show();
  QCoreApplication::processEvents();
  QElapsedTimer t;
  t.start();
  if (!pages.OpenDocument(path, false)) return -1;
  std::printf("  OpenDocument returned after %lld ms\n", t.elapsed());
  TPaintWatch watch;
  pages.ActiveEditor()->viewport()->installEventFilter(&watch);
  pages.ActiveEditor()->viewport()->update();
  while (!watch.Painted && t.elapsed() < 120000) QCoreApplication::processEvents();
  return double(t.nsecsElapsed()) / 1e9;
}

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

  TProgressForm progress("Qor3");
  {
    // The window's first showing loads fonts and styles; that is start-up cost, not the dump's.
    const QString small = dir.filePath("small.bin");
    QFile f(small);
    if (f.open(QIODevice::WriteOnly)) f.write("x");
    f.close();
    QElapsedTimer t;
    t.start();
    QByteArray dump;
    int64_t size = 0;
    ReadFileDump(small, progress, dump, size);
    progress.Close();
    std::printf("first showing of the progress window: %.1f ms\n", double(t.nsecsElapsed()) / 1e6);
  }
  double loopFirst = 0;
  const double loop = Best(3, [&] {
    QByteArray dump;
    int64_t size = 0;
    if (!ReadFileDump(path, progress, dump, size)) std::fprintf(stderr, "ReadFileDump failed\n");
    progress.Close();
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
  std::printf("ReadFileDump (file, progress, events): %8.1f MB/s (first run %.1f MB/s)\n",
              MBps(loop), MBps(loopFirst));
  if (xxdTime > 0) {
    std::printf("xxd (file to /dev/null):               %8.1f MB/s\n", MBps(xxdTime));
    std::printf("ratio ReadFileDump / xxd:              %8.1fx\n", xxdTime / loop);
  } else {
    std::printf("xxd not found: install Debian's xxd for the comparison\n");
  }

  // Time to first paint of a 10 MB binary opened as a file dump.
  DEFAULTS config;
  config.AppTitle = QStringLiteral("Qor3");
  SetConfiguration(&config);
  TPrintingDialogs dialogs;
  SetDialogs(&dialogs);
  const QString tenMB = dir.filePath("ten.bin");
  {
    QFile f(tenMB);
    QByteArray b(10 << 20, '\0');
    for (int i = 0; i < b.size(); ++i) b[i] = char((i * 131) >> 3);
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size()) return 1;
  }
  const double paint = OpenUntilFirstPaint(tenMB);
  std::printf("10 MB binary opened as a file dump, until first paint: %.0f ms\n", paint * 1000);
  SetDialogs(nullptr);
  SetConfiguration(nullptr);
  return 0;
}
