// SPDX-License-Identifier: GPL-3.0-or-later
// Work that waits for a window's first paint, and the first-paint probe for start-up timing.
#include "app/firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

// Sees every event of the application until the window's first paint, and only then: the paint
// goes to whichever of the window's widgets the screen needs first, not always to the window.
class TFirstPaintWatch final : public QObject {
public:
  TFirstPaintWatch(QWidget& window, std::function<void()> job)
      : QObject(&window), FWindow(&window), FJob(std::move(job)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType() || !FWindow) return false;
    if (static_cast<QWidget*>(watched)->window() != FWindow) return false;
    QCoreApplication::instance()->removeEventFilter(this);
    // The window and its children are painted and flushed to the screen in one pass; a call
    // queued now runs when that pass has ended. The watch is the window's child: gone with it,
    // the call is dropped.
    QMetaObject::invokeMethod(
        this,
        [this] {
          const std::function<void()> job = std::move(FJob);
          deleteLater();
          job();
        },
        Qt::QueuedConnection);
    return false;
  }

private:
  QPointer<QWidget> FWindow;
  std::function<void()> FJob;
};

}  // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> job) { new TFirstPaintWatch(window, std::move(job)); }

bool WatchFirstPaint(QWidget& window) {
  if (qEnvironmentVariableIsEmpty("QOR_FIRST_PAINT_EXIT")) return false;
  AfterFirstPaint(window, [] {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("first-paint %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
    QCoreApplication::exit(0);
  });
  return true;
}
