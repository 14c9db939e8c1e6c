// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: reading and writing a 10 MB RTF document (formatted paragraphs as a word processor
// writes them), in MB/s of RTF each way.
#include "platform/richedit/rtf/rtfreader.h"
#include "platform/richedit/rtf/rtfwriter.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Adds whole paragraphs until the target is reached, so the result is slightly larger than asked
// for. Font, size and indent follow from the paragraph number, which makes the text the same on
// every run.
QByteArray MakeDocument(qsizetype targetBytes) {
  QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New "
      "Roman;}{\\f2\\fmodern\\fcharset0 Courier New;}}\n{\\colortbl ;\\red192\\green0\\blue0;\\red0\\green96\\blue192;}\n";
  rtf.reserve(targetBytes + 4096);
  int n = 0;
  while (rtf.size() < targetBytes) {
    ++n;
    // \sl276 with \slmult1 is a multiple of single spacing, 276 / 240 = 1.15 lines.
    rtf += "\\pard\\ql\\li" + QByteArray::number((n % 4) * 360) + "\\sa120\\sl276\\slmult1\\tx1440\\tx2880 ";
    rtf += "\\plain\\f" + QByteArray::number(n % 3) + "\\fs" + QByteArray::number(18 + (n % 5) * 2) + " ";
    rtf += "Paragraph " + QByteArray::number(n) + ": the quick brown fox {\\b jumps over} the {\\i lazy dog}, ";
    rtf += "\\cf1 caf\\'e9 cr\\'e8me\\cf0  and \\u8364? prices\\tab column {\\ul\\cf2 underlined words} and "
           "some more ordinary text to make the paragraph as long as a real one usually is.\\par\n";
  }
  rtf += "}";
  return rtf;
}

// The steady clock never runs backwards, so a change of the system time cannot distort a rate.
double Seconds(const std::chrono::steady_clock::time_point& start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  const QByteArray rtf = MakeDocument(10 * 1024 * 1024);
  const int rounds = 5;
  std::vector<double> readRates, writeRates;
  qsizetype written = 0;
  for (int round = 0; round < rounds; ++round) {
    // A new document each round, so that every read starts from an empty one and the writer gets
    // just what this round read.
    QTextDocument doc;
    doc.setUndoRedoEnabled(false);
    QTextCursor cursor(&doc);
    auto start = std::chrono::steady_clock::now();
    if (!ReadRtf(rtf, cursor)) {
      std::fprintf(stderr, "reading failed\n");
      return 1;
    }
    // Rates count millions of bytes, while the document is sized in units of 1024 * 1024, so the
    // 10 asked for prints as 10.5 MB.
    readRates.push_back(rtf.size() / 1e6 / Seconds(start));
    start = std::chrono::steady_clock::now();
    const QByteArray out = WriteRtf(doc);
    // Measured against the writer's own output, whose size may differ from the input's.
    writeRates.push_back(out.size() / 1e6 / Seconds(start));
    written = out.size();
  }
  // These are rates, so the best round is the largest value, not the smallest.
  std::printf("rtf_stream: read %.1f MB document: median %.1f MB/s (best %.1f)\n", rtf.size() / 1e6,
              Median(readRates), *std::max_element(readRates.begin(), readRates.end()));
  std::printf("rtf_stream: write %.1f MB document: median %.1f MB/s (best %.1f)\n", written / 1e6,
              Median(writeRates), *std::max_element(writeRates.begin(), writeRates.end()));
  return 0;
}
