// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a large RTF document in the editor: from the start of the stream-in to the end of the
// first paint, against the RTF reader alone filling a document in the same run. Medians of five.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/richedit/rtf/rtfreader.h"
#include "richedit/ruxrichedit.h"

namespace {

// Formatted paragraphs with runs, tab stops, a small table and a picture now and then.
QByteArray MakeDocument(qsizetype targetBytes) {
  // The paragraphs below refer to these tables by index: \f0 to \f2 are the fonts, \cf1 and \cf2
  // the two colours. The empty entry before the first semicolon is colour 0, the automatic one, to
  // which \cf0 returns.
  QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New "
      "Roman;}{\\f2\\fmodern\\fcharset0 Courier New;}}\n{\\colortbl ;\\red192\\green0\\blue0;\\red0\\green96\\blue192;}\n";
  // The spare room is for the last paragraph, which starts below the target size and ends past it.
  rtf.reserve(targetBytes + 4096);
  // A small picture as a word processor embeds it.
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  // The goal sizes are in twips, 1440 to the inch: 240 twips are 16 pixels at 96 dpi. The picture
  // data follows as hex digits.
  const QByteArray picture = "{\\pict\\pngblip\\picw16\\pich16\\picwgoal240\\pichgoal240 " + png.toHex() + "}";
  int n = 0;
  while (rtf.size() < targetBytes) {
    ++n;
    rtf += "\\pard\\ql\\li" + QByteArray::number((n % 4) * 360) + "\\sa120\\tx1440\\tx2880 ";
    // Font sizes count half points. Paragraph 7 gets font 1 and \fs22, which is 11 pt, with a left
    // indent of 3 * 360 = 1080 twips from the line above.
    rtf += "\\plain\\f" + QByteArray::number(n % 3) + "\\fs" + QByteArray::number(18 + (n % 5) * 2) + " ";
    rtf += "Paragraph " + QByteArray::number(n) + ": the quick brown fox {\\b jumps over} the {\\i lazy dog}, ";
    rtf += "\\cf1 caf\\'e9\\cf0  and \\u8364? prices\\tab column {\\ul\\cf2 underlined words} and more text.";
    if (n % 50 == 0) rtf += picture;
    rtf += "\\par\n";
    // A multiple of 200 is also one of 50, so each table follows a paragraph that ends with a
    // picture.
    if (n % 200 == 0)
      rtf += "\\trowd\\cellx2000\\cellx4000\\intbl one\\cell two\\cell\\row\\trowd\\cellx2000\\cellx4000\\intbl "
             "three\\cell four\\cell\\row\\pard\n";
  }
  rtf += "}";
  return rtf;
}

// Needs at least one sample, since an empty vector has no middle element to read.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The filter runs before the viewport handles the event, so the flag goes up as the paint begins.
// Returning false lets the paint go ahead, and it has ended by the time processEvents returns to
// the waiting loop.
class TPaintWatch : public QObject {
public:
  bool Painted = false;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) Painted = true;
    return false;
  }
};

double ReaderAlone(const QByteArray& rtf) {
  QTextDocument doc;
  // Keeps the recording of undo steps out of the reader's time.
  doc.setUndoRedoEnabled(false);
  QTextCursor cursor(&doc);
  QElapsedTimer t;
  t.start();
  ReadRtf(rtf, cursor);
  return t.nsecsElapsed() / 1e6;
}

double EditorToFirstPaint(const QByteArray& rtf) {
  TRuxRichEdit edit;
  edit.resize(900, 700);
  edit.SetPlainText(false);
  TPaintWatch watch;
  // A scroll area draws its content on the viewport, so that is the widget to watch, and it must
  // be watched before the window is shown.
  edit.viewport()->installEventFilter(&watch);
  QElapsedTimer t;
  t.start();
  qsizetype offset = 0;
  EDITSTREAM es;
  // Hands out the next piece on each call, at most cb bytes: with 100 bytes left and room for 4096
  // it copies 100. After the last byte it reports 0 bytes.
  es.pfnCallback = [&](uint8_t* buf, int cb, int* pcb) -> unsigned {
    const qsizetype n = std::min<qsizetype>(cb, rtf.size() - offset);
    std::memcpy(buf, rtf.constData() + offset, size_t(n));
    offset += n;
    *pcb = int(n);
    return 0;
  };
  edit.StreamIn(SF_RTF, es);
  if (qEnvironmentVariableIsSet("QOR_BENCH_DETAIL")) std::fprintf(stderr, "stream-in %lld ms\n", t.elapsed());
  // Shown only after the stream-in, so the paint waited for comes after the whole text was handed
  // over.
  edit.show();
  while (!watch.Painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
  return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const double mb = argc > 1 ? std::atof(argv[1]) : 10.5;
  const QByteArray rtf = MakeDocument(qsizetype(mb * 1024 * 1024));
  std::vector<double> reader, editor;
  // Both are measured in every round, so a change in the machine's load touches both.
  for (int i = 0; i < 5; ++i) {
    reader.push_back(ReaderAlone(rtf));
    editor.push_back(EditorToFirstPaint(rtf));
  }
  std::printf("rtf_first_paint: %.1f MB RTF: reader alone %.0f ms, editor to first paint %.0f ms (ratio %.2f)\n",
              rtf.size() / 1048576.0, Median(reader), Median(editor), Median(editor) / Median(reader));
  return 0;
}
