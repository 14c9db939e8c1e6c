// SPDX-License-Identifier: GPL-3.0-or-later
// Loading of plug-in shared libraries by absolute path, and looking up programs they need.
#pragma once

#include <QString>

// One loaded shared library; unloaded by Close or destruction.
class TSharedLibrary {
public:
  TSharedLibrary() = default;
  ~TSharedLibrary() { Close(); }
  TSharedLibrary(const TSharedLibrary&) = delete;
  TSharedLibrary& operator=(const TSharedLibrary&) = delete;

  // Only an absolute path is loaded, from exactly there: no search of the library path or of the
  // current folder. False, with the loader's reason in error, when the library cannot be loaded.
  bool Open(const QString& path, QString* error = nullptr);
  void Close();
  bool IsOpen() const { return FHandle != nullptr; }
  // The address of an exported symbol; nullptr when it has none.
  void* Symbol(const char* name) const;

private:
  void* FHandle = nullptr;
};

// True when name is an executable program found on the search path.
bool ProgramOnPath(const QString& name);
// The running program's executable.
QString ExecutablePath();
