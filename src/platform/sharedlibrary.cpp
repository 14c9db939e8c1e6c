// SPDX-License-Identifier: GPL-3.0-or-later
// Shared libraries through the dynamic loader.
#include "platform/sharedlibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

bool TSharedLibrary::Open(const QString& path, QString* error) {
  Close();
  if (path.isEmpty() || !QDir::isAbsolutePath(path)) {
    if (error) *error = QCoreApplication::translate("TSharedLibrary", "not an absolute path: %1").arg(path);
    return false;
  }
  dlerror();
  FHandle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!FHandle && error) {
    const char* why = dlerror();
    *error =
        why ? QString::fromLocal8Bit(why) : QCoreApplication::translate("TSharedLibrary", "cannot load %1").arg(path);
  }
  return FHandle != nullptr;
}

void TSharedLibrary::Close() {
  if (FHandle) dlclose(FHandle);
  FHandle = nullptr;
}

void* TSharedLibrary::Symbol(const char* name) const { return FHandle ? dlsym(FHandle, name) : nullptr; }

// Only absolute folders of the search path count: an empty or relative entry would make the
// answer depend on the current folder.
bool ProgramOnPath(const QString& name) {
  if (name.isEmpty() || name.contains(QLatin1Char('/'))) return false;
  for (const QString& dir : qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    if (!QDir::isAbsolutePath(dir)) continue;
    const QFileInfo file(dir + QLatin1Char('/') + name);
    if (file.isFile() && file.isExecutable()) return true;
  }
  return false;
}

QString ExecutablePath() { return QCoreApplication::applicationFilePath(); }
