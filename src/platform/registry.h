// SPDX-License-Identifier: GPL-3.0-or-later
// The registry: keys and typed values of the current user and of the local machine, kept in
// hive files (hivefile.h). HKEY_CURRENT_USER is ${XDG_CONFIG_HOME:-$HOME/.config}/qor/
// HKEY_CURRENT_USER.reg; HKEY_LOCAL_MACHINE is ${QOR_SYSTEM_CONFIG_DIR:-/etc/qor}/
// HKEY_LOCAL_MACHINE.reg and read-only for the program.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/hivefile.h"

enum TRootKey : quint32 { HKEY_CURRENT_USER = 0x80000001u, HKEY_LOCAL_MACHINE = 0x80000002u };

// Raised by the registry and by the configuration readers built on it.
class ERegistryException : public std::runtime_error {
public:
  explicit ERegistryException(const QString& message)
      : std::runtime_error(message.toStdString()), FMessage(message) {}
  const QString& Message() const { return FMessage; }

private:
  QString FMessage;
};

QString RootKeyName(TRootKey root);  // "HKEY_CURRENT_USER"
QString HiveFileName(TRootKey root);  // the standard hive file, from the environment of now

// One value a key set (Value) or deleted (no Value).
struct THiveChange {
  QString Name;
  std::optional<THiveValue> Value;
};
// Applies a key's changes to a hive, creating the key when it has no section yet.
void ApplyHiveChanges(THive& hive, const QString& keyPath, const std::vector<THiveChange>& changes);

// Where the hives live when not in their files: a registry made over a store reads and commits
// through it instead (TMemoryHives keeps them in memory, for tests).
class THiveStore {
public:
  virtual ~THiveStore() = default;
  // The hive of that root as it is now; an empty hive of that root when there is none.
  virtual THive LoadHive(TRootKey root) = 0;
  // Applies one key's changes at once; false, with a reason in error, when they cannot be kept.
  virtual bool CommitKey(TRootKey root, const QString& keyPath, const std::vector<THiveChange>& changes,
                         QString& error) = 0;
};

// One open key at a time, like a registry handle. Reads see the hive as it was when the key was
// opened plus this object's own changes. Changes reach the file when the key is closed (CloseKey,
// opening another key, or destruction): under an exclusive lock the file is read again, only the
// values this key set or deleted are applied, and the result replaces the file atomically. Two
// processes therefore never tear the file, and the last writer wins value by value.
//
// A hive file that does not parse is renamed aside ("<file>.damaged-<UTC time>"), never
// overwritten or deleted, and the hive reads as empty.
class TRegistry {
  Q_DECLARE_TR_FUNCTIONS(TRegistry)

public:
  TRegistry();   // root HKEY_CURRENT_USER, no key open, over the hive files
  explicit TRegistry(THiveStore& store);  // the same over a store (not owned; must outlive this)
  ~TRegistry();  // closes the open key; a failure to write is lost here, call CloseKey to see it
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  // Selecting a root closes the open key.
  void SetRootKey(TRootKey root);
  TRootKey RootKey() const { return FRoot; }
  // Keeps the selected root in another hive file (tools, tests). Empty: the standard file. Not
  // used over a store.
  void SetHiveFileName(const QString& fileName) { FHiveOverride = fileName; }
  QString HiveFile() const;

  // Key names starting with a backslash are absolute; others are relative to the open key, or to
  // the root when none is open. Opening closes the key that was open. With canCreate a missing key
  // is created (it reaches the file on close); false when the key cannot be opened: it is missing,
  // its name is not a valid key name, or it would have to be created in a read-only hive.
  bool OpenKey(const QString& key, bool canCreate);
  bool OpenKeyReadOnly(const QString& key);
  bool KeyExists(const QString& key);
  // Closes the open key. False when its changes could not be written (LastError says why); the
  // file then stays as it was.
  bool CloseKey();
  bool HasOpenKey() const { return FOpen; }
  QString CurrentPath() const;  // "\Software\..." of the open key
  QString LastError() const { return FLastError; }

  bool ValueExists(const QString& name) const;
  QStringList GetValueNames() const;
  QStringList GetKeyNames() const;  // names of the open key's subkeys

  // Reads raise ERegistryException when the value is missing or of another type. Integers and
  // booleans are 32-bit numbers; any non-zero number reads as true.
  QString ReadString(const QString& name) const;
  qint32 ReadInteger(const QString& name) const;
  bool ReadBool(const QString& name) const;
  QByteArray ReadBinaryData(const QString& name) const;

  // Writes raise ERegistryException when no key is open or the key is read-only.
  void WriteString(const QString& name, const QString& value);
  void WriteInteger(const QString& name, qint32 value);
  void WriteBool(const QString& name, bool value);
  void WriteBinaryData(const QString& name, const QByteArray& value);
  bool DeleteValue(const QString& name);  // false when there was no such value

private:
  std::optional<QString> ResolveKey(const QString& key) const;
  THive LoadHive();
  const THiveValue& Require(const QString& name, THiveValue::TKind kind) const;
  void Change(const QString& name, std::optional<THiveValue> value);
  bool Commit();
  bool ReadOnlyRoot() const { return FRoot == HKEY_LOCAL_MACHINE; }

  THiveStore* FStore = nullptr;  // nullptr: the hive files
  TRootKey FRoot = HKEY_CURRENT_USER;
  QString FHiveOverride;
  bool FOpen = false;
  bool FReadOnly = false;
  bool FCreated = false;  // the key did not exist and must be written even without values
  QString FPath;          // below the root, no leading backslash
  THiveKey FKey;          // the key as read, with this object's changes applied
  QStringList FSubKeys;   // its subkeys when it was opened
  std::vector<THiveChange> FChanges;
  QString FLastError;
};
