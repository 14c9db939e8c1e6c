// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of plain text on the buffer of our own (TTextBuffer filled by TBufferLoader, drawn by
// TBufferPainter) against a minimal QPlainTextEdit viewer in the same run: time from the start
// of the open to the first paint, the whole load, peak RSS, the longest the event loop waited
// during the load; in the buffer Ctrl+End, typing a character and Undo, each with its repaint,
// typing and Undo at the very start (every line entry after it moves), and a search from the
// start for the last line's text. Files of 10 MB, 50 MB,
// 100 MB and 1 GB of 80-column-ish lines with CR LF breaks, and a single line of 160 MB. Every
// run is a process of its own (started again with --child) so that its peak RSS is its own;
// figures are medians. Files go to a folder in /tmp and are removed at the end.
//
//   bench_plainbuffer [runs [case]]   (default 3 runs; case: only files whose name holds it)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/richedit/bufferloader.h"
#include "platform/richedit/bufferpainter.h"
#include "platform/richedit/textbuffer.h"
#include "peak_rss.h"

namespace {

// A window that shows the buffer from a top line and a horizontal offset.
class TBufferWindow final : public QWidget {
public:
  explicit TBufferWindow(const TTextBuffer& buffer) : Buffer(buffer), Painter(buffer) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    Painter.SetFont(font());
  }
  int VisibleLines() const { return std::max(1, int(height() / Painter.LineHeight())); }
  // The caret at pos, scrolled into view as Ctrl+End would.
  void ShowPos(int64_t pos) {
    const int64_t line = Buffer.LineOf(pos);
    if (line < Top || line >= Top + VisibleLines()) Top = std::max<int64_t>(0, line - VisibleLines() + 1);
    const qreal x = Painter.XOf(line, pos - Buffer.LineStart(line));
    if (x < ScrollX || x > ScrollX + width() - 20) ScrollX = std::max<qreal>(0, x - width() + 40);
    update();
  }
  bool Painted = false;
  int64_t Top = 0;
  qreal ScrollX = 0;

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    Painter.Paint(p, QRectF(rect()), Top, ScrollX);
    Painted = true;
  }

private:
  const TTextBuffer& Buffer;
  TBufferPainter Painter;
};

template <class W>
void WaitForPaint(W& w) {
  while (!w.Painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct TPaintWatch : QObject {
  bool Painted = false;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) Painted = true;
    return false;
  }
};

// ---- one run, in a child process: prints "RESULT name=value ..." ---------------------------

int ChildBuffer(const QString& path) {
  QElapsedTimer t;
  t.start();
  TTextBuffer buffer;
  TBufferLoader loader(buffer);
  // The first block arrives with Start, the rest block by block from the event loop; the
  // longest time between two blocks is how long the window waited at most.
  bool finished = false;
  double maxGap = 0;
  QElapsedTimer gap;
  gap.start();
  QObject::connect(&loader, &TBufferLoader::Progress, [&](int64_t, int64_t) {
    maxGap = std::max(maxGap, gap.nsecsElapsed() / 1e6);
    gap.restart();
  });
  QObject::connect(&loader, &TBufferLoader::Finished, [&](bool) { finished = true; });
  const TTextEncoding utf8 = TTextEncoding::teUtf8;
  if (!loader.Start(path, &utf8)) return 1;
  TBufferWindow window(buffer);
  window.resize(1000, 700);
  window.show();
  WaitForPaint(window);
  const double paint = t.nsecsElapsed() / 1e6;
  gap.restart();
  while (!finished) QApplication::processEvents(QEventLoop::AllEvents, 5);
  const double loaded = t.nsecsElapsed() / 1e6;

  auto timed = [&](auto action) {
    QElapsedTimer s;
    s.start();
    window.Painted = false;
    action();
    window.repaint();
    return s.nsecsElapsed() / 1e6;
  };
  const double end = timed([&] { window.ShowPos(buffer.Length()); });
  int64_t lastLine = buffer.LineCount() - 1;
  if (lastLine > 0 && buffer.LineLength(lastLine) == 0) --lastLine;
  const int64_t lastEnd = buffer.LineStart(lastLine) + buffer.LineLength(lastLine);
  const QString last = buffer.Text(std::max(buffer.LineStart(lastLine), lastEnd - 30), lastEnd);
  const double type = timed([&] {
    buffer.Replace(buffer.Length(), buffer.Length(), u"x");
    window.ShowPos(buffer.Length());
  });
  const double undo = timed([&] {
    int64_t caret = 0;
    buffer.Undo(&caret);
    window.ShowPos(caret);
  });
  const double typeStart = timed([&] {
    buffer.Replace(0, 0, u"x");
    window.ShowPos(1);
  });
  const double undoStart = timed([&] {
    int64_t caret = 0;
    buffer.Undo(&caret);
    window.ShowPos(caret);
  });
  QElapsedTimer s;
  s.start();
  const int64_t found = buffer.Find(last, 0, buffer.Length(), true, Qt::CaseSensitive, false);
  const double find = s.nsecsElapsed() / 1e6;
  if (found < 0) std::fprintf(stderr, "the last line was not found\n");
  std::printf("RESULT paint=%.1f loaded=%.1f peak=%ld gap=%.1f end=%.2f type=%.2f undo=%.2f type0=%.2f undo0=%.2f "
              "find=%.1f last=%s\n",
              paint, loaded, PeakRssKiB(), maxGap, end, type, undo, typeStart, undoStart, find, qPrintable(last));
  return 0;
}

int ChildPlain(const QString& path) {
  QElapsedTimer t;
  t.start();
  QPlainTextEdit edit;
  edit.resize(1000, 700);
  edit.setLineWrapMode(QPlainTextEdit::NoWrap);
  {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 1;
    edit.setPlainText(QString::fromUtf8(f.readAll()));
  }
  TPaintWatch watch;
  edit.viewport()->installEventFilter(&watch);
  edit.show();
  WaitForPaint(watch);
  const double paint = t.nsecsElapsed() / 1e6;
  std::printf("RESULT paint=%.1f loaded=%.1f peak=%ld\n", paint, paint, PeakRssKiB());
  return 0;
}

// ---- the parent -------------------------------------------------------------------------------

struct TSummary {
  std::vector<double> Paint, Loaded, Peak, Gap, End, Type, Undo, Type0, Undo0, Find;
  QString Last;
};

double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

TSummary Measure(const QString& self, const char* mode, const QString& path, int runs) {
  TSummary s;
  for (int i = 0; i < runs; ++i) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(self, {QStringLiteral("--child"), QLatin1String(mode), path});
    p.waitForFinished(-1);
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
      if (!line.startsWith("RESULT ")) continue;
      const qsizetype lastAt = line.indexOf(" last=");
      if (lastAt >= 0) s.Last = QString::fromUtf8(line.mid(lastAt + 6));
      for (const QByteArray& field : line.mid(7, lastAt < 0 ? -1 : lastAt - 7).split(' ')) {
        const qsizetype eq = field.indexOf('=');
        const QByteArray key = field.left(eq);
        const double v = field.mid(eq + 1).toDouble();
        if (key == "paint") s.Paint.push_back(v);
        else if (key == "loaded") s.Loaded.push_back(v);
        else if (key == "peak") s.Peak.push_back(v / 1024.0);
        else if (key == "gap") s.Gap.push_back(v);
        else if (key == "end") s.End.push_back(v);
        else if (key == "type") s.Type.push_back(v);
        else if (key == "undo") s.Undo.push_back(v);
        else if (key == "type0") s.Type0.push_back(v);
        else if (key == "undo0") s.Undo0.push_back(v);
        else if (key == "find") s.Find.push_back(v);
      }
    }
  }
  return s;
}

// Lines like a source or log file, CR LF breaks; or one line without any break.
bool WriteText(const QString& path, qint64 bytes, bool oneLine) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  static const char* const vocabulary[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta",
                                           "eta", "theta", "iota", "kappa", "lambda", "mu"};
  unsigned seed = 12345;
  qint64 line = 0, done = 0;
  QByteArray chunk;
  while (done < bytes) {
    chunk.clear();
    while (chunk.size() < (1 << 20)) {
      seed = seed * 1103515245u + 12345u;
      const int words = 3 + int((seed >> 16) % 18);
      if (!oneLine) chunk += "Line " + QByteArray::number(line++) + ":";
      for (int w = 0; w < words; ++w) {
        seed = seed * 1103515245u + 12345u;
        chunk += ' ';
        chunk += vocabulary[(seed >> 16) % 12];
      }
      if (!oneLine) chunk += "\r\n";
    }
    const qint64 n = std::min<qint64>(chunk.size(), bytes - done);
    if (n == bytes - done && oneLine) chunk.replace(n - 3, 3, "END");
    if (f.write(chunk.constData(), n) != n) return false;
    done += n;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  if (argc >= 4 && std::strcmp(argv[1], "--child") == 0) {
    const QString path = QString::fromLocal8Bit(argv[3]);
    if (std::strcmp(argv[2], "buffer") == 0) return ChildBuffer(path);
    if (std::strcmp(argv[2], "plain") == 0) return ChildPlain(path);
    return 2;
  }
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const QString self = QCoreApplication::applicationFilePath();
  QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/qor-plainbuffer-XXXXXX"));
  if (!dir.isValid()) return 1;
  std::printf("medians of %d runs; ms from the start of the open; peak RSS of the whole process\n", runs);
  std::printf("%-12s %-15s %9s %9s %9s %7s %7s %7s %7s %7s %7s %7s %8s  %s\n", "file", "viewer", "paint", "loaded",
              "peak MiB", "/file", "gap", "end", "type", "undo", "type@0", "undo@0", "find", "last line");
  struct TCase {
    const char* Name;
    qint64 Bytes;
    bool OneLine;
    bool Plain;  // the QPlainTextEdit viewer too
  };
  const TCase cases[] = {
      {"10 MB", 10ll << 20, false, true},     {"50 MB", 50ll << 20, false, true},
      {"100 MB", 100ll << 20, false, true},   {"1 GB", 1ll << 30, false, false},
      {"1 line 160MB", 160ll << 20, true, false},
  };
  const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  for (const TCase& c : cases) {
    if (!QString::fromLatin1(c.Name).contains(only)) continue;
    const QString path = dir.filePath(QStringLiteral("input.txt"));
    if (!WriteText(path, c.Bytes, c.OneLine)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
    const double mib = double(c.Bytes) / double(1 << 20);
    const TSummary buffer = Measure(self, "buffer", path, runs);
    const TSummary plain = c.Plain ? Measure(self, "plain", path, runs) : TSummary{};
    auto row = [&](const char* what, const TSummary& s) {
      if (s.Paint.empty()) {
        std::printf("%-12s %-15s %9s\n", c.Name, what, "not run");
        return;
      }
      std::printf("%-12s %-15s %9.1f %9.1f %9.1f %7.2f", c.Name, what, Median(s.Paint), Median(s.Loaded),
                  Median(s.Peak), Median(s.Peak) / mib);
      if (!s.End.empty())
        std::printf(" %7.1f %7.2f %7.2f %7.2f %7.2f %7.2f %8.1f  %s", Median(s.Gap), Median(s.End), Median(s.Type),
                    Median(s.Undo), Median(s.Type0), Median(s.Undo0), Median(s.Find), qPrintable(s.Last));
      std::printf("\n");
    };
    row("TTextBuffer", buffer);
    row("QPlainTextEdit", plain);
    if (!plain.Paint.empty())
      std::printf("%-12s ratio to first paint %.3f; peak RSS %.1f MiB, limit 3x file + 60 = %.1f MiB\n", c.Name,
                  Median(buffer.Paint) / Median(plain.Paint), Median(buffer.Peak), 3 * mib + 60);
    std::fflush(stdout);
    QFile::remove(path);
  }
  return 0;
}
