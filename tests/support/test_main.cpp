// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry: an offscreen Qt application, private configuration and runtime folders so that no
// test touches the user's own settings, and a scripted dialog service that turns any stray
// question into a failure rather than a hang.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

#include "support/scripted_dialogs.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QTemporaryDir home;
  const QByteArray base = home.path().toLocal8Bit();
  setenv("XDG_CONFIG_HOME", (base + "/config").constData(), 1);
  setenv("XDG_RUNTIME_DIR", (base + "/runtime").constData(), 1);
  setenv("QOR_SYSTEM_CONFIG_DIR", (base + "/system").constData(), 1);
  QDir().mkpath(home.path() + "/runtime");
  QFile::setPermissions(home.path() + "/runtime",
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  TScriptedDialogs dialogs;  // the default answerer: any unscripted question fails the test
  return RUN_ALL_TESTS();
}
