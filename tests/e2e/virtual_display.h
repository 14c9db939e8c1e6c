// SPDX-License-Identifier: GPL-3.0-or-later
// A private X server for tests that drive the real program as a user would, with xdotool.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "qor_run.h"

// A private X server for the test; Xvfb picks a free display itself.
class TVirtualDisplay {
public:
  TVirtualDisplay() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return;
    FServer.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                         QStringLiteral("0"), QStringLiteral("1280x900x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")});
    if (!FServer.waitForStarted(10000)) return;
    QByteArray number;
    while (!number.contains('\n') && FServer.waitForReadyRead(20000)) number += FServer.readAllStandardOutput();
    if (number.trimmed().isEmpty()) return;
    FName = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
  }
  ~TVirtualDisplay() {
    if (FServer.state() == QProcess::NotRunning) return;
    FServer.terminate();
    if (!FServer.waitForFinished(5000)) FServer.kill(), FServer.waitForFinished(2000);
  }
  QString Name() const { return FName; }  // empty when no server runs

  // Runs xdotool on this display; its standard output.
  QString Xdo(const QStringList& arguments) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), FName);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), arguments);
    p.waitForFinished(30000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
  }
  void Keys(const QStringList& keys) const { Xdo(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + keys); }
  void Type(const QString& text) const { Xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text}); }

private:
  QProcess FServer;
  QString FName;
};

// True when the tools for a run on a virtual display are installed.
inline bool VirtualDisplayAvailable() {
  return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

// Points the run at the display. The X platform's session bus connection keeps a buffer until
// exit, which is not the program's leak: the leak check is told so. False when the suppression
// file cannot be written.
inline bool RunOnDisplay(TQorRun& run, const TVirtualDisplay& display) {
  run.Env().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  run.Env().insert(QStringLiteral("DISPLAY"), display.Name());
  const QString suppressions = run.Dir() + QStringLiteral("/lsan.supp");
  QFile f(suppressions);
  if (!f.open(QIODevice::WriteOnly) || f.write("leak:libdbus-1.so\n") < 0) return false;
  run.Env().insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=") + suppressions);
  return true;
}

// The first visible window of that title, once it is shown; empty when none comes.
inline QString WaitForWindow(const TVirtualDisplay& display, const QString& title) {
  return display.Xdo({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--name"), title}).section(QLatin1Char('\n'), 0, 0);
}

// A test on its own virtual display with a run of the program pointed at it; skipped when the
// tools are missing.
class OnVirtualDisplay : public ::testing::Test {
protected:
  void SetUp() override {
    if (!VirtualDisplayAvailable())
      GTEST_SKIP() << "Xvfb or xdotool is not installed (Debian packages xvfb, xdotool): the run on a "
                      "virtual display is skipped";
    ASSERT_FALSE(Display.Name().isEmpty()) << "Xvfb did not start";
    ASSERT_TRUE(RunOnDisplay(Run, Display));
  }

  TVirtualDisplay Display;
  TQorRun Run;
};
