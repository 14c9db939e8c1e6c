// Shared libraries through the dynamic loader.
#include "platform/sharedlibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <dlfcn.h>

bool TSharedLibrary::Open(const QString& path, QString* error) {
  Close();
  if (path.isEmpty() || !QDir::isAbsolutePath(path)) {
    if (error) *error = QStringLiteral("not an absolute path: ") + path;
    return false;
  }
  dlerror();
  FHandle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!FHandle && error) {
    const char* why = dlerror();
    *error = why ? QString::fromLocal8Bit(why) : QStringLiteral("cannot load ") + path;
  }
  return FHandle != nullptr;
}

void TSharedLibrary::Close() {
  if (FHandle) dlclose(FHandle);
  FHandle = nullptr;
}

void* TSharedLibrary::Symbol(const char* name) const { return FHandle ? dlsym(FHandle, name) : nullptr; }

bool ProgramOnPath(const QString& name) { return !name.isEmpty() && !QStandardPaths::findExecutable(name).isEmpty(); }

QString ExecutablePath() { return QCoreApplication::applicationFilePath(); }
