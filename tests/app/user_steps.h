// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the tests that act as a user on the real main window: pictures of dialogs for the
// documentation, and steps that run on each modal dialog as it comes up.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

// Saves the widget as a picture in QOR_SCREENSHOT_DIR, when that is set.
inline void Screenshot(QWidget* w, const char* name) {
  const QString dir = qEnvironmentVariable("QOR_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  QApplication::processEvents();
  w->grab().save(dir + QLatin1Char('/') + QString::fromLatin1(name));
}

// The steps run one by one on whatever modal dialog is up when each one's turn comes.
class TUserSteps {
public:
  void Then(std::function<void(QWidget*)> step) { Steps.push_back(std::move(step)); }
  void RunSteps() {
    if (Steps.empty()) return;
    QTimer::singleShot(0, [this] {
      auto step = std::move(Steps.front());
      Steps.pop_front();
      RunSteps();  // the next step waits for the next turn of the event loop
      step(QApplication::activeModalWidget());
    });
  }
  std::deque<std::function<void(QWidget*)>> Steps;
};
