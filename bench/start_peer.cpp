// SPDX-License-Identifier: GPL-3.0-or-later
// The peer of the start benchmark (bench_start): the least a Qt program with an editor window
// does, a QPlainTextEdit window of the editor's designed size, timed to its first paint by the
// same probe as the editor.
#include <QApplication>
#include <QPlainTextEdit>

#include "app/firstpaint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QPlainTextEdit window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  window.resize(783, 592);
  WatchFirstPaint(window);
  window.show();
  return app.exec();
}
