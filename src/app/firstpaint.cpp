// SPDX-License-Identifier: GPL-3.0-or-later
// The first-paint probe for start-up timing.
#include "app/firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

// Sees every event of the application while the probe waits, and only then.
class TFirstPaintProbe final : public QObject {
public:
  explicit TFirstPaintProbe(QWidget& window) : QObject(&window), FWindow(&window) {
    QCoreApplication::instance()->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType() || !FWindow) return false;
    if (static_cast<QWidget*>(watched)->window() != FWindow) return false;
    QCoreApplication::instance()->removeEventFilter(this);
    // The window and its children are painted and flushed to the screen in one pass; a call
    // queued now runs when that pass has ended.
    QMetaObject::invokeMethod(this, [] {
      const auto now = std::chrono::steady_clock::now().time_since_epoch();
      std::printf("first-paint %lld\n",
                  static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
      std::fflush(stdout);
      QCoreApplication::exit(0);
    }, Qt::QueuedConnection);
    return false;
  }

private:
  QPointer<QWidget> FWindow;
};

}  // namespace

bool WatchFirstPaint(QWidget& window) {
  if (qEnvironmentVariableIsEmpty("QOR_FIRST_PAINT_EXIT")) return false;
  new TFirstPaintProbe(window);
  return true;
}
