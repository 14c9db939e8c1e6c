// SPDX-License-Identifier: GPL-3.0-or-later
// For tests that read and write the registry: fresh, empty hive folders for the lifetime of the
// object, restoring the previous ones afterwards.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

class TPrivateRegistry {
public:
  TPrivateRegistry() {
    FOldConfig = qgetenv("XDG_CONFIG_HOME");
    FOldSystem = qgetenv("QOR_SYSTEM_CONFIG_DIR");
    qputenv("XDG_CONFIG_HOME", ConfigHome().toLocal8Bit());
    qputenv("QOR_SYSTEM_CONFIG_DIR", (FDir.path() + "/system").toLocal8Bit());
  }
  ~TPrivateRegistry() {
    qputenv("XDG_CONFIG_HOME", FOldConfig);
    qputenv("QOR_SYSTEM_CONFIG_DIR", FOldSystem);
  }
  TPrivateRegistry(const TPrivateRegistry&) = delete;
  TPrivateRegistry& operator=(const TPrivateRegistry&) = delete;

  QString ConfigHome() const { return FDir.path() + "/config"; }
  QString UserHive() const { return ConfigHome() + "/qor/HKEY_CURRENT_USER.reg"; }

private:
  QTemporaryDir FDir;
  QByteArray FOldConfig, FOldSystem;
};
