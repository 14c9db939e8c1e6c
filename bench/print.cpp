// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of printing plain text to PDF, as a user or a script prints it:
//  - `qor --print --output` (the built program, "Default Style") against `enscript | ps2pdf`
//    (a three-part header of name, page of pages, date and time) and `paps | ps2pdf` on the same
//    1 MB and 100 MB files in the same run: wall time and peak memory (the largest resident set
//    of each process of the pipeline, added up: they run side by side), medians of the runs;
//  - beside them, Qt's PDF writer alone drawing the same lines as prepared glyphs (no layout,
//    headers or borders): the floor of printing through that writer;
//  - Ctrl+P on a 100 MB text in the window's print flow: the time until the progress window of
//    the page count first paints, the time Cancel takes to stop it, and the whole count;
//  - pagination alone of 1 MB and 10 MB (time per MB must not grow with the size).
//
// Usage: bench_print [RUNS_1MB [RUNS_100MB]] (default 5 and 3). Needs enscript, paps and ps2pdf
// (Debian: apt-get install enscript paps ghostscript) for the comparison; a missing tool's line
// says so.
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRawFont>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <cstdlib>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "documents/printdialog.h"
#include "documents/progressform.h"
#include "platform/dialogs.h"
#include "platform/printers.h"
#include "printing/pagestyles.h"
#include "printing/richeditprint.h"
#include "richedit/ruxrichedit.h"
#include "richedit/ruxricheditstrings.h"

namespace {

// Lines of words, about 70 characters each, to `bytes` bytes.
QByteArray PlainText(qint64 bytes) {
  static const char* const words[] = {"printing", "page", "style", "header", "footer", "border", "the", "of",
                                      "a", "lines", "wrap", "document", "editor", "Qor", "text", "plain"};
  QByteArray out;
  out.reserve(bytes + 100);
  unsigned seed = 12345;
  while (out.size() < bytes) {
    QByteArray line;
    while (line.size() < 70) {
      seed = seed * 1103515245u + 12345u;
      line += words[(seed >> 16) % 16];
      line += ' ';
    }
    line.chop(1);
    out += line + '\n';
  }
  out.truncate(bytes);
  return out;
}

struct TSample {
  double Seconds = 0;
  long PeakKb = 0;
  bool Ok = true;
};

// Runs the commands as one pipeline (each one's output into the next one's input; the last one's
// output to /dev/null), waiting for each process with its resource use.
TSample RunPipeline(const std::vector<std::vector<std::string>>& commands, const std::vector<std::string>& env) {
  TSample sample;
  QElapsedTimer clock;
  clock.start();
  std::vector<pid_t> pids;
  int input = -1;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    int pipeFds[2] = {-1, -1};
    const bool last = i + 1 == commands.size();
    if (!last && pipe(pipeFds) != 0) return {0, 0, false};
    const pid_t pid = fork();
    if (pid == 0) {
      if (input >= 0) dup2(input, 0);
      const int out = last ? open("/dev/null", O_WRONLY) : pipeFds[1];
      dup2(out, 1);
      if (!last) close(pipeFds[0]);
      std::vector<char*> argv;
      for (const std::string& a : commands[i]) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
      execvp(argv[0], argv.data());
      _exit(127);
    }
    pids.push_back(pid);
    if (input >= 0) close(input);
    if (!last) {
      close(pipeFds[1]);
      input = pipeFds[0];
    }
  }
  for (const pid_t pid : pids) {
    int status = 0;
    struct rusage use {};
    if (wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) sample.Ok = false;
    sample.PeakKb += use.ru_maxrss;
  }
  sample.Seconds = double(clock.nsecsElapsed()) / 1e9;
  return sample;
}

// Linux keeps a process's peak resident set across exec, so a command forked from this process,
// which holds 100 MB of text, would report at least that much. The pipelines are forked by a
// runner that this process forks first, while it is still small: the runner's few megabytes are
// all a command inherits.
class TRunner {
public:
  TRunner() {
    int requests[2], answers[2];
    if (pipe(requests) != 0 || pipe(answers) != 0) return;
    FPid = fork();
    if (FPid == 0) {
      close(requests[1]);
      close(answers[0]);
      Serve(requests[0], answers[1]);
      _exit(0);
    }
    close(requests[0]);
    close(answers[1]);
    FRequests = requests[1];
    FAnswers = answers[0];
  }
  ~TRunner() {
    if (FRequests >= 0) close(FRequests);
    if (FPid > 0) waitpid(FPid, nullptr, 0);
  }
  // Each command's arguments; env holds NAME=VALUE settings for every command.
  TSample Run(const std::vector<std::vector<std::string>>& commands, const std::vector<std::string>& env = {}) {
    std::string request;
    for (const std::string& e : env) request += "E" + e + '\x1f';
    for (const auto& command : commands) {
      for (const std::string& a : command) request += "A" + a + '\x1f';
      request += "|\x1f";
    }
    request += '\n';
    if (write(FRequests, request.data(), request.size()) != ssize_t(request.size())) return {0, 0, false};
    TSample s;
    int ok = 0;
    if (read(FAnswers, &s.Seconds, sizeof s.Seconds) != sizeof s.Seconds ||
        read(FAnswers, &s.PeakKb, sizeof s.PeakKb) != sizeof s.PeakKb || read(FAnswers, &ok, sizeof ok) != sizeof ok)
      return {0, 0, false};
    s.Ok = ok != 0;
    return s;
  }

private:
  static void Serve(int requests, int answers) {
    std::string pending;
    char buffer[4096];
    for (;;) {
      const ssize_t n = read(requests, buffer, sizeof buffer);
      if (n <= 0) return;
      pending.append(buffer, std::size_t(n));
      for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
        const std::string request = pending.substr(0, end);
        pending.erase(0, end + 1);
        std::vector<std::vector<std::string>> commands(1);
        std::vector<std::string> env;
        std::size_t at = 0;
        for (std::size_t next; (next = request.find('\x1f', at)) != std::string::npos; at = next + 1) {
          const std::string field = request.substr(at, next - at);
          if (field == "|")
            commands.emplace_back();
          else if (field[0] == 'E')
            env.push_back(field.substr(1));
          else
            commands.back().push_back(field.substr(1));
        }
        commands.pop_back();
        const TSample s = RunPipeline(commands, env);
        const int ok = s.Ok ? 1 : 0;
        if (write(answers, &s.Seconds, sizeof s.Seconds) < 0 || write(answers, &s.PeakKb, sizeof s.PeakKb) < 0 ||
            write(answers, &ok, sizeof ok) < 0)
          return;
      }
    }
  }
  pid_t FPid = -1;
  int FRequests = -1, FAnswers = -1;
};

TRunner* Runner = nullptr;

template <typename T>
T MedianOf(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

TSample Median(int runs, const std::function<TSample()>& run) {
  std::vector<double> seconds;
  std::vector<long> peaks;
  bool ok = true;
  for (int i = 0; i < runs; ++i) {
    const TSample s = run();
    seconds.push_back(s.Seconds);
    peaks.push_back(s.PeakKb);
    ok = ok && s.Ok;
  }
  return {MedianOf(seconds), MedianOf(peaks), ok};
}

bool Tool(const char* name) { return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty(); }

// The machine's load (1-minute average) as a run ends: other work slows every line alike.
double Load() {
  double load[1] = {-1};
  return getloadavg(load, 1) == 1 ? load[0] : -1;
}

void Row(const char* what, int mb, int runs, const TSample& s, double qorSeconds) {
  std::printf("%-22s %4d MB  %8.3f s  %8.1f MB peak  x%.2f of qor%s  (median of %d, load %.1f)\n", what, mb, s.Seconds,
              s.PeakKb / 1024.0, s.Seconds / qorSeconds, s.Ok ? "" : "  A RUN FAILED", runs, Load());
}

// Qt's PDF writer alone on the same text, in this process: every line (cut at 95 characters) drawn
// as glyphs looked up once per character, 71 lines to an A4 page at the printer's resolution, in
// the font qor prints with, with no layout, headers or borders: the least any printing through
// that writer can take.
double WriterAloneSeconds(const QByteArray& text, const QString& pdf) {
  QElapsedTimer clock;
  clock.start();
  QPdfWriter writer(pdf);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setResolution(1200);
  QPainter p(&writer);
  p.scale(1200.0 / 96, 1200.0 / 96);
  QFont font(QStringLiteral("Courier New"));
  font.setPointSize(10);
  const QRawFont raw = QRawFont::fromFont(font);
  quint32 glyphs[128] = {};
  qreal advances[128] = {};
  for (int c = 32; c < 127; ++c) {
    const QList<quint32> g = raw.glyphIndexesForString(QString(QChar(c)));
    glyphs[c] = g.value(0);
    advances[c] = raw.advancesForGlyphIndexes(g).value(0).x();
  }
  std::vector<quint32> indexes;
  std::vector<QPointF> positions;
  QGlyphRun run;
  run.setRawFont(raw);
  int row = 0;
  for (qsizetype at = 0; at < text.size();) {
    qsizetype end = text.indexOf('\n', at);
    if (end < 0) end = text.size();
    indexes.clear();
    positions.clear();
    qreal x = 0;
    for (qsizetype i = at; i < std::min(end, at + 95); ++i) {
      const uchar c = uchar(text[i]) & 127;
      indexes.push_back(glyphs[c]);
      positions.emplace_back(x, 0);
      x += advances[c];
    }
    if (row == 71) {
      writer.newPage();
      row = 0;
    }
    run.setRawData(indexes.data(), positions.data(), int(indexes.size()));
    if (!indexes.empty()) p.drawGlyphRun(QPointF(72, 96 + 15 * row), run);
    ++row;
    at = end + 1;
  }
  p.end();
  return double(clock.nsecsElapsed()) / 1e9;
}

// A peer whose 1 MB took this long is not run on 100 MB (its time would be about 100 times as
// long); its line says what 1 MB took.
constexpr double kLargeRunLimitSeconds = 600;

struct TPeerTimes {
  double Enscript = 0, Paps = 0;  // medians of the 1 MB runs
};

// The command-line comparison for one file; small holds the 1 MB medians when this is 100 MB.
TPeerTimes ComparePipelines(const QString& dirPath, const QString& input, int mb, int runs,
                            const TPeerTimes* small = nullptr) {
  TPeerTimes times;
  auto tooLong = [&](const char* what, double oneMb) {
    if (!small || oneMb * mb <= kLargeRunLimitSeconds) return false;
    std::printf("%-22s %4d MB  not run: 1 MB took %.1f s, about %.0f s expected\n", what, mb, oneMb, oneMb * mb);
    return true;
  };
  const std::string in = input.toStdString();
  const std::string dir = dirPath.toStdString();
  const std::string home = "XDG_CONFIG_HOME=" + dir + "/config";
  const std::string system = "QOR_SYSTEM_CONFIG_DIR=" + dir + "/system";
  std::fflush(stdout);
  const TSample qor = Median(runs, [&] {
    return Runner->Run({{QOR_BINARY, "--print", "--output", dir + "/qor.pdf", in}}, {home, system});
  });
  const long pdfKb = QFile(dirPath + QStringLiteral("/qor.pdf")).size() / 1024;
  Row("qor --print", mb, runs, qor, qor.Seconds);
  std::printf("%-22s          PDF %ld KB\n", "", pdfKb);
  {
    QFile text(input);
    if (text.open(QIODevice::ReadOnly)) {
      const QByteArray bytes = text.readAll();
      std::vector<double> times;
      for (int r = 0; r < runs; ++r)
        times.push_back(WriterAloneSeconds(bytes, dirPath + QStringLiteral("/writer.pdf")));
      std::printf("%-22s %4d MB  %8.3f s                   x%.2f of qor  (median of %d, load %.1f)\n",
                  "Qt PDF writer alone", mb, MedianOf(times), MedianOf(times) / qor.Seconds, runs, Load());
    }
  }
  if (Tool("enscript") && Tool("ps2pdf") && !tooLong("enscript | ps2pdf", small ? small->Enscript : 0)) {
    const TSample s = Median(runs, [&] {
      return Runner->Run(
          {{"enscript", "-q", "-G", "--header=$n|Page $% of $=|%D{%m/%d/%y} %C", "-f", "Courier10", "-o", "-", in},
           {"ps2pdf", "-", dir + "/enscript.pdf"}});
    });
    Row("enscript | ps2pdf", mb, runs, s, qor.Seconds);
    times.Enscript = s.Seconds;
  } else if (!Tool("enscript") || !Tool("ps2pdf")) {
    std::printf("enscript | ps2pdf: missing (apt-get install enscript ghostscript)\n");
  }
  if (Tool("paps") && Tool("ps2pdf") && !tooLong("paps | ps2pdf", small ? small->Paps : 0)) {
    const TSample s = Median(runs, [&] {
      return Runner->Run({{"paps", "--header", "--font=Monospace 10", in}, {"ps2pdf", "-", dir + "/paps.pdf"}});
    });
    Row("paps | ps2pdf", mb, runs, s, qor.Seconds);
    times.Paps = s.Seconds;
  } else if (!Tool("paps") || !Tool("ps2pdf")) {
    std::printf("paps | ps2pdf: missing (apt-get install paps ghostscript)\n");
  }
  std::fflush(stdout);
  return times;
}

// Answers the print flow's dialogs: every page on the PDF printer, into the given file.
class TBenchDialogs final : public TDialogService {
public:
  explicit TBenchDialogs(QString pdf) : FPdf(std::move(pdf)) {}
  TPrintDialogResult PrintDialog(const TPrintDialogRequest&) override {
    TPrintDialogResult r;
    r.Accepted = true;
    r.PrinterName = PdfPrinterName();
    return r;
  }
  TFileDialogResult SaveFileDialog(const TFileDialogRequest&) override {
    TFileDialogResult r;
    r.Accepted = true;
    r.Files << FPdf;
    return r;
  }
  int MessageBox(const QString&, const QString&, unsigned) override { return IDOK; }
  TFileDialogResult OpenFileDialog(const TFileDialogRequest&) override { return {}; }
  void Beep(unsigned) override {}

private:
  QString FPdf;
};

struct TDocument {
  TRuxRichEdit Editor;
  TRuxRichEditAdvPrint* Print = nullptr;
  // Loaded as a file is: a large one goes to the editor's own buffer.
  explicit TDocument(const QByteArray& text) {
    auto print = std::make_unique<TRuxRichEditAdvPrint>(Editor);
    Print = print.get();
    Editor.SetPrintLayout(std::move(print));
    Editor.SetPlainText(true);
    TFont2 font;  // the plain-text default
    font.SetName(QStringLiteral("Courier New"));
    font.SetSize(10);
    Editor.SetFont2(font);
    QBuffer stream;
    stream.setData(text);
    stream.open(QIODevice::ReadOnly);
    Editor.Lines().LoadFromStream(stream);
    Print->SetPageStyle(DefaultPageStyle());
  }
};

// One whole job of the text on the PDF printer in this process, with the program's own PDF
// writer or through Qt's printer alone: seconds from the job's start to its file's end.
double InProcessJobSeconds(const QByteArray& text, const QString& pdf, bool own) {
  TDocument doc(text);
  doc.Editor.SetFileName(QStringLiteral("input.txt"));
  SetOwnPdfWriting(own);
  Printer().SetOutputFileName(pdf);
  QElapsedTimer clock;
  clock.start();
  const bool failed = doc.Print->PrintToPrinter(QStringLiteral("input.txt"), 1, TRuxRichEditPrint::AllPages, 1, false);
  const double seconds = double(clock.nsecsElapsed()) / 1e9;
  SetOwnPdfWriting(true);
  Printer().SetOutputFileName(QString());
  return failed ? -1 : seconds;
}

// Ctrl+P on a large text, as far as the job: the first paint of a progress window (the count's,
// when the count takes longer than a moment, else the job's "Printing" box), and how long Cancel
// on it takes to stop the work a second later.
void PrintCommandLatency(const QByteArray& text, const QString& pdf) {
  TDocument doc(text);
  TBenchDialogs dialogs(pdf);
  TDialogService* previous = &Dialogs();
  SetDialogs(&dialogs);
  QWidget owner;
  TRuxPrintDialog dialog(&owner, QStringLiteral("Qor3"));
  dialog.SetRuxRichEdit(&doc.Editor);
  QElapsedTimer clock;
  double firstPaint = -1, cancelAt = -1;
  const char* cancelled = "nothing";
  // The first event that runs once the command has begun runs beside a progress window's paint.
  QTimer::singleShot(0, [&] {
    firstPaint = double(clock.nsecsElapsed()) / 1e9;
    QTimer::singleShot(1000, [&] {
      cancelAt = double(clock.nsecsElapsed()) / 1e9;
      if (TProgressForm* p = dialog.CountProgress(); p && p->isVisible()) {
        cancelled = "the page count";
        p->CancelBtn->click();
      } else if (dialog.CancelDialog()->isVisible()) {
        cancelled = "the job";
        dialog.CancelDialog()->CancelBtn->click();
      }
    });
  });
  clock.start();
  dialog.Execute();
  const double end = double(clock.nsecsElapsed()) / 1e9;
  std::printf("Ctrl+P on %lld MB: a progress window painted after %.3f s; Cancel stopped %s in %.3f s\n",
              qlonglong(text.size() >> 20), firstPaint, cancelled, cancelAt >= 0 ? end - cancelAt : -1.0);
  QElapsedTimer whole;
  whole.start();
  const std::optional<int> count = doc.Print->CountPages([](double) { return true; });
  std::printf("its page count alone (%d pages): %.3f s\n", count.value_or(-1), double(whole.nsecsElapsed()) / 1e9);
  SetDialogs(previous);
}

}  // namespace

int main(int argc, char** argv) {
  TRunner runner;  // before anything grows
  Runner = &runner;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int runs1 = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const int runs100 = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  QTemporaryDir dir;
  const QByteArray mb1 = PlainText(1 << 20);
  const QByteArray mb100 = PlainText(qint64(100) << 20);
  const QString input1 = dir.filePath(QStringLiteral("input-1mb.txt"));
  const QString input100 = dir.filePath(QStringLiteral("input-100mb.txt"));
  for (const auto& [file, text] : {std::pair{input1, &mb1}, std::pair{input100, &mb100}}) {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(*text) != text->size()) return 1;
  }

  std::printf("Printing plain text to PDF from the command line\n");
  const TPeerTimes small = ComparePipelines(dir.path(), input1, 1, runs1);
  ComparePipelines(dir.path(), input100, 100, runs100, &small);

  TFixedPrinterSource pdf({PdfPrinterName()}, PdfPrinterName());
  SetPrinterSource(&pdf);
  std::printf("\nOne job in this process (the text loaded first), the same file both ways\n");
  for (const bool own : {true, false}) {
    std::vector<double> times;
    for (int r = 0; r < runs100; ++r)
      times.push_back(InProcessJobSeconds(mb100, dir.filePath(QStringLiteral("job.pdf")), own));
    std::printf("%-22s  100 MB  %8.3f s  median of %d, load %.1f\n", own ? "own PDF writer" : "Qt's printer (before)",
                MedianOf(times), runs100, Load());
    std::fflush(stdout);
  }

  std::printf("\nThe window's print command\n");
  PrintCommandLatency(mb100, dir.filePath(QStringLiteral("window.pdf")));

  std::printf("\nPagination alone\n");
  double perMb[2] = {0, 0};
  const int sizes[2] = {1, 10};
  for (int i = 0; i < 2; ++i) {
    TDocument d(sizes[i] == 1 ? mb1 : PlainText(qint64(sizes[i]) << 20));
    std::vector<double> times;
    int count = 0;
    for (int r = 0; r < runs1; ++r) {
      QElapsedTimer t;
      t.start();
      count = d.Print->GetPageCount();
      times.push_back(double(t.nsecsElapsed()) / 1e9);
    }
    const double t = MedianOf(times);
    perMb[i] = t / sizes[i];
    std::printf("qor paginate %2d MB: %.3f s median of %d, %d pages, %.0f pages/s\n", sizes[i], t, runs1, count,
                count / t);
  }
  std::printf("pagination time per MB, 10 MB / 1 MB: %.2f (1.00 is linear)\n", perMb[1] / perMb[0]);
  SetPrinterSource(nullptr);
  return 0;
}
