// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of printing: 1 MB of plain text with "Default Style" to the PDF printer against
// enscript with a three-part header piped through ps2pdf, on the same file in the same run
// (medians of a few runs), and pagination alone of 1 MB and 10 MB (pages per second; the time
// per megabyte must not grow with the size).
//
// Needs enscript and ps2pdf (Debian: apt-get install enscript ghostscript) for the comparison;
// without them only our figures are reported.
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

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

double Median(int runs, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer t;
    t.start();
    work();
    times.push_back(double(t.nsecsElapsed()) / 1e9);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

struct TDocument {
  TRuxRichEdit Editor;
  TRuxRichEditAdvPrint* Print = nullptr;
  // Loaded as a file is (a large one then goes to the editor's own buffer), or set as a value.
  explicit TDocument(const QByteArray& text, bool asFile = false) {
    auto print = std::make_unique<TRuxRichEditAdvPrint>(Editor);
    Print = print.get();
    Editor.SetPrintLayout(std::move(print));
    Editor.SetPlainText(true);
    TFont2 font;  // the plain-text default
    font.SetName(QStringLiteral("Courier New"));
    font.SetSize(10);
    Editor.SetFont2(font);
    if (asFile) {
      QBuffer stream;
      stream.setData(text);
      stream.open(QIODevice::ReadOnly);
      Editor.Lines().LoadFromStream(stream);
    } else {
      Editor.SetTextValue(QString::fromUtf8(text));
    }
    Print->SetPageStyle(DefaultPageStyle());
  }
};

bool Tool(const QString& name) { return !QStandardPaths::findExecutable(name).isEmpty(); }

bool RunTool(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TFixedPrinterSource pdf({PdfPrinterName()}, PdfPrinterName());
  SetPrinterSource(&pdf);
  QTemporaryDir dir;
  const int runs = 3;

  const QByteArray mb1 = PlainText(1 << 20);
  const QString input = dir.filePath(QStringLiteral("input.txt"));
  {
    QFile f(input);
    if (!f.open(QIODevice::WriteOnly) || f.write(mb1) != mb1.size()) return 1;
  }

  // Printing 1 MB to the PDF printer.
  TDocument doc(mb1);
  doc.Editor.SetFileName(input);
  const QString ours = dir.filePath(QStringLiteral("qor.pdf"));
  Printer().SetOutputFileName(ours);
  int pages = 0;
  const double qor = Median(runs, [&] {
    if (doc.Print->PrintToPrinter(QStringLiteral("input.txt"), 1, TRuxRichEditPrint::AllPages, 1, false))
      std::fprintf(stderr, "print failed\n");
  });
  pages = doc.Print->GetPageCount();
  std::printf("qor print 1 MB to PDF:          %.3f s median of %d, %d pages, %.1f pages/s, PDF %lld KB\n", qor,
              runs, pages, pages / qor, QFile(ours).size() / 1024);

  if (Tool(QStringLiteral("enscript")) && Tool(QStringLiteral("ps2pdf"))) {
    const QString ps = dir.filePath(QStringLiteral("enscript.ps"));
    const QString out = dir.filePath(QStringLiteral("enscript.pdf"));
    int failures = 0;
    const double theirs = Median(runs, [&] {
      // Fancy header with a left, centre and right part: title, page of pages, date and time.
      failures += !RunTool(QStringLiteral("enscript"), {"-q", "-G", "--header=$n|Page $% of $=|%D{%m/%d/%y} %C",
                                                        "-f", "Courier10", "-o", ps, input});
      failures += !RunTool(QStringLiteral("ps2pdf"), {ps, out});
    });
    std::printf("enscript + ps2pdf 1 MB:         %.3f s median of %d%s, PDF %lld KB\n", theirs, runs,
                failures ? " (a run failed)" : "", QFile(out).size() / 1024);
    std::printf("ratio qor / enscript+ps2pdf:    %.2f\n", qor / theirs);
  } else {
    std::printf("enscript or ps2pdf missing: apt-get install enscript ghostscript\n");
  }

  // Pagination alone.
  double perMb[2] = {0, 0};
  const int sizes[2] = {1, 10};
  for (int i = 0; i < 2; ++i) {
    TDocument d(sizes[i] == 1 ? mb1 : PlainText(qint64(sizes[i]) << 20));
    int count = 0;
    const double t = Median(runs, [&] { count = d.Print->GetPageCount(); });
    perMb[i] = t / sizes[i];
    std::printf("qor paginate %2d MB:             %.3f s median of %d, %d pages, %.0f pages/s\n", sizes[i], t, runs,
                count, count / t);
  }
  std::printf("pagination time per MB, 10 MB / 1 MB: %.2f (1.00 is linear)\n", perMb[1] / perMb[0]);
  // The same from the buffer that large plain-text files are kept in.
  for (const int mb : {10, 100}) {
    TDocument d(PlainText(qint64(mb) << 20), true);
    int count = 0;
    const double t = Median(runs, [&] { count = d.Print->GetPageCount(); });
    std::printf("qor paginate %3d MB (buffer%s): %.3f s median of %d, %d pages, %.0f pages/s\n", mb,
                "", t, runs, count, count / t);
  }
  SetPrinterSource(nullptr);
  return 0;
}
