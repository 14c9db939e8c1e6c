// SPDX-License-Identifier: GPL-3.0-or-later
// Loading large plain text into the editor control: time to the first paint, then to put the
// caret on the last line and read its line number; the same for Qt's QPlainTextEdit in the same
// run, and for the control wrapping to the window. Prints the figures and the ratios.
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "large_text.h"
#include "richedit/ruxrichedit.h"

namespace {

class TPaintWatch : public QObject {
public:
  bool Painted = false;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) Painted = true;
    return false;
  }
};

void WaitForPaint(QWidget* viewport, TPaintWatch& watch) {
  watch.Painted = false;
  viewport->update();
  while (!watch.Painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
  QApplication::processEvents();
}

struct TFigures {
  double FirstPaint = 0;   // ms from the start of the load to the end of the first paint
  double CaretToEnd = 0;   // ms to put the caret on the last line, read its number and repaint
  int LastLine = 0;
};

TFigures RunPlainTextEdit(const QByteArray& bytes) {
  TFigures f;
  QPlainTextEdit edit;
  edit.resize(900, 700);
  edit.setLineWrapMode(QPlainTextEdit::NoWrap);
  TPaintWatch watch;
  edit.viewport()->installEventFilter(&watch);
  QElapsedTimer t;
  t.start();
  edit.setPlainText(QString::fromUtf8(bytes));
  edit.show();
  WaitForPaint(edit.viewport(), watch);
  f.FirstPaint = t.nsecsElapsed() / 1e6;
  t.restart();
  edit.moveCursor(QTextCursor::End);
  f.LastLine = edit.textCursor().blockNumber();
  WaitForPaint(edit.viewport(), watch);
  f.CaretToEnd = t.nsecsElapsed() / 1e6;
  return f;
}

TFigures RunControl(const QByteArray& bytes, TWordWrapTo wrap) {
  TFigures f;
  TRuxRichEdit edit;
  edit.resize(900, 700);
  edit.SetPlainText(true);
  edit.SetWordWrapTo(wrap);
  TPaintWatch watch;
  edit.viewport()->installEventFilter(&watch);
  QElapsedTimer t;
  t.start();
  // The path a file load takes: a stream read through the callback.
  qsizetype offset = 0;
  EDITSTREAM es;
  es.pfnCallback = [&](uint8_t* buf, int cb, int* pcb) -> unsigned {
    const qsizetype n = std::min<qsizetype>(cb, bytes.size() - offset);
    std::memcpy(buf, bytes.constData() + offset, size_t(n));
    offset += n;
    *pcb = int(n);
    return 0;
  };
  edit.StreamIn(SF_TEXT, es);
  edit.show();
  WaitForPaint(edit.viewport(), watch);
  f.FirstPaint = t.nsecsElapsed() / 1e6;
  t.restart();
  const int len = edit.GetTextLen();
  edit.SetSel(len, len);
  edit.ScrollCaret();
  f.LastLine = edit.GetLine();
  WaitForPaint(edit.viewport(), watch);
  f.CaretToEnd = t.nsecsElapsed() / 1e6;
  return f;
}

template <class F>
TFigures Best(int runs, F run) {
  TFigures best;
  for (int i = 0; i < runs; ++i) {
    const TFigures f = run();
    if (i == 0 || f.FirstPaint < best.FirstPaint) best.FirstPaint = f.FirstPaint;
    if (i == 0 || f.CaretToEnd < best.CaretToEnd) best.CaretToEnd = f.CaretToEnd;
    best.LastLine = f.LastLine;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  std::printf("%-6s %-26s %12s %12s %10s\n", "size", "editor", "paint ms", "end ms", "last line");
  for (const int mb : {10, 50}) {
    const QByteArray bytes = LargeLogText(qsizetype(mb) << 20);
    const TFigures plain = Best(runs, [&] { return RunPlainTextEdit(bytes); });
    const TFigures none = Best(runs, [&] { return RunControl(bytes, wwtNone); });
    const TFigures window = Best(runs, [&] { return RunControl(bytes, wwtWindow); });
    auto row = [&](const char* name, const TFigures& f) {
      std::printf("%3d MB %-26s %12.1f %12.1f %10d\n", mb, name, f.FirstPaint, f.CaretToEnd, f.LastLine);
    };
    row("QPlainTextEdit (no wrap)", plain);
    row("TRuxRichEdit (no wrap)", none);
    row("TRuxRichEdit (wrap window)", window);
    std::printf("%3d MB ratio no wrap: paint %.2f, end %.2f; wrap window: paint %.2f, end %.2f\n", mb,
                none.FirstPaint / plain.FirstPaint, none.CaretToEnd / std::max(0.01, plain.CaretToEnd),
                window.FirstPaint / plain.FirstPaint, window.CaretToEnd / std::max(0.01, plain.CaretToEnd));
    std::fflush(stdout);
  }
  return 0;
}
