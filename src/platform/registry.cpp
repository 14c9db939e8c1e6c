// SPDX-License-Identifier: GPL-3.0-or-later
// The registry over hive files: reading a key, and merging its changes into the file on close.
#include "platform/registry.h"

#include "platform/safesave.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An absolute folder from the environment; an unset, empty or relative one gives the fallback.
QString EnvPath(const char* name, const QString& fallback) {
  const QString v = QString::fromLocal8Bit(qgetenv(name));
  return v.startsWith(QLatin1Char('/')) ? v : fallback;
}

// Reads errno at the moment of the call, so it has to run before another system call overwrites
// the value.
QString SysError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// An exclusive lock on the hive's lock file, held for one read-merge-write. The lock sits on a
// file of its own because the hive itself is replaced by rename.
class THiveLock {
public:
  // Waits until the lock is free. On failure FFd is -1 and Error() holds the reason, so callers
  // must test Held() before they touch the hive.
  explicit THiveLock(const QString& hiveFile) {
    const QByteArray name = QFile::encodeName(hiveFile + QStringLiteral(".lock"));
    // O_CLOEXEC keeps the descriptor out of programs started meanwhile; an inherited copy would
    // hold the lock after this object has closed its own.
    FFd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (FFd < 0) {
      FError = QCoreApplication::translate("TRegistry", "Cannot open the lock file (%1)").arg(SysError());
      return;
    }
    int rc;
    // A signal can interrupt the wait with EINTR; that is no failure, so the call is repeated.
    do rc = ::flock(FFd, LOCK_EX);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
      FError = QCoreApplication::translate("TRegistry", "Cannot lock the hive (%1)").arg(SysError());
      ::close(FFd);
      FFd = -1;
    }
  }
  ~THiveLock() {
    if (FFd >= 0) ::close(FFd);  // closing releases the lock
  }
  bool Held() const { return FFd >= 0; }
  QString Error() const { return FError; }

private:
  int FFd = -1;
  QString FError;
};

// Earlier: parsed, but stored in the earlier form that a cut file cannot be told from.
enum class TRead { Missing, Parsed, Earlier, Damaged, Unreadable };

// Fills hive only for Parsed and Earlier; otherwise hive stays as the caller passed it. Missing
// and Unreadable are kept apart because Commit may start a new file for the first but must refuse
// the second, or it would replace contents it could not see.
TRead ReadHiveFile(const QString& fileName, const QString& rootName, THive& hive) {
  QFile f(fileName);
  if (!f.exists()) return TRead::Missing;
  if (!f.open(QIODevice::ReadOnly)) return TRead::Unreadable;
  const QByteArray text = f.readAll();
  // readAll returns what it got before an error. Without this test a half-read file could count as
  // damaged and be moved aside.
  if (f.error() != QFileDevice::NoError) return TRead::Unreadable;
  bool earlier = false;
  auto parsed = ParseHive(text, rootName, nullptr, &earlier);
  if (!parsed) return TRead::Damaged;
  // Callers pass hive.RootName as rootName, so that reference can point into hive. It must not be
  // used after this assignment.
  hive = std::move(*parsed);
  return earlier ? TRead::Earlier : TRead::Parsed;
}

// Moves a hive that does not parse out of the way, keeping it for the user. The caller holds
// the lock.
bool RenameAside(const QString& fileName) {
  const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
  QString target = fileName + QStringLiteral(".damaged-") + stamp;
  // A rename would silently replace an existing target, so a taken name gets a number: the second
  // file of the same second ends in "-2", the third in "-3".
  for (int n = 2; QFileInfo::exists(target); ++n)
    target = fileName + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
  return ::rename(QFile::encodeName(fileName).constData(), QFile::encodeName(target).constData()) == 0;
}

// Writes the hive through a safe save, so the file is always either the old or the new hive; a
// new hive is private to the user. The caller holds the lock, so no other writer runs: the
// temporary files that writers of earlier versions left under their own naming go as well.
bool ReplaceFile(const QString& fileName, const QByteArray& bytes, QString& error) {
  const QFileInfo info(fileName);
  // Six question marks match exactly six characters: a name ending in ".reg.tmp-a1B2c3" is
  // removed, while ".reg.lock" and ".reg.damaged-..." stay.
  const QStringList earlier = QDir(info.absolutePath()).entryList({info.fileName() + QStringLiteral(".tmp-??????")},
                                                                 QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : earlier) QFile::remove(info.absolutePath() + QLatin1Char('/') + name);
  QString detail;
  if (SafeSaveFile(fileName, bytes, &detail, 0600)) return true;
  error = QCoreApplication::translate("TRegistry", "Cannot write the hive (%1)").arg(detail);
  return false;
}

// The empty path is valid and means the root itself. "A\B" passes; "A\\B" and "\A" fail because
// splitting them gives an empty part.
bool ValidKeyName(const QString& path) {
  for (QChar c : path)
    if (c.unicode() < 0x20) return false;
  if (path.isEmpty()) return true;
  for (const QString& part : path.split(QLatin1Char('\\')))
    if (part.isEmpty()) return false;
  return true;
}

}  // namespace

QString RootKeyName(TRootKey root) {
  return root == HKEY_LOCAL_MACHINE ? QStringLiteral("HKEY_LOCAL_MACHINE") : QStringLiteral("HKEY_CURRENT_USER");
}

QString HiveFileName(TRootKey root) {
  if (root == HKEY_LOCAL_MACHINE)
    return EnvPath("QOR_SYSTEM_CONFIG_DIR", QStringLiteral("/etc/qor")) + QStringLiteral("/HKEY_LOCAL_MACHINE.reg");
  return EnvPath("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config")) +
         QStringLiteral("/qor/HKEY_CURRENT_USER.reg");
}

// AddKey runs even when changes is empty, which is how a key created without values gets into the
// hive. Values not named in changes keep what the hive has.
void ApplyHiveChanges(THive& hive, const QString& keyPath, const std::vector<THiveChange>& changes) {
  THiveKey& key = hive.AddKey(keyPath);
  for (const THiveChange& c : changes) {
    if (c.Value)
      key.Set(c.Name, *c.Value);
    else
      key.Remove(c.Name);
  }
}

TRegistry::TRegistry() = default;

TRegistry::TRegistry(THiveStore& store) : FStore(&store) {}

TRegistry::~TRegistry() { CloseKey(); }

// The open key is closed first because Commit picks the hive by FRoot; with the order swapped, its
// changes would go to the new root.
void TRegistry::SetRootKey(TRootKey root) {
  CloseKey();
  FRoot = root;
}

// Worked out anew at each call, so an override set while a key is open also decides where that
// key's changes go at close.
QString TRegistry::HiveFile() const { return FHiveOverride.isEmpty() ? HiveFileName(FRoot) : FHiveOverride; }

// With "Software\qor" open, "Files" and "Files\" give "Software\qor\Files", "\Files" gives
// "Files", the empty name gives the open key, and "\" gives the root. No value means the name is
// not valid.
std::optional<QString> TRegistry::ResolveKey(const QString& key) const {
  QString path = key;
  const bool absolute = path.startsWith(QLatin1Char('\\'));
  if (absolute) path.remove(0, 1);
  while (path.endsWith(QLatin1Char('\\'))) path.chop(1);
  if (!absolute && FOpen && !FPath.isEmpty()) path = path.isEmpty() ? FPath : FPath + QLatin1Char('\\') + path;
  if (!ValidKeyName(path)) return std::nullopt;
  return path;
}

// Reports no failure: a missing, unreadable or damaged file reads as an empty hive. The first
// reading takes no lock, since writers replace the file by rename and a reader sees either the old
// or the new one.
THive TRegistry::LoadHive() {
  if (FStore) return FStore->LoadHive(FRoot);
  const QString file = HiveFile();
  THive hive(RootKeyName(FRoot));
  const TRead r = ReadHiveFile(file, hive.RootName, hive);
  const bool parsed = r == TRead::Parsed || r == TRead::Earlier;
  if ((r != TRead::Earlier && r != TRead::Damaged) || ReadOnlyRoot()) return parsed ? hive : THive(RootKeyName(FRoot));
  // Damaged: look again under the lock (a writer may just have replaced it) before moving it
  // aside. Earlier form: written again in the current form, once, so that from now on a cut
  // file is told from a whole one.
  THiveLock lock(file);
  if (lock.Held()) {
    THive again(RootKeyName(FRoot));
    const TRead r2 = ReadHiveFile(file, again.RootName, again);
    // Replacing by rename needs write permission on the folder only, so the file's own permission
    // is asked for here; otherwise a hive made read-only would be rewritten.
    if (r2 == TRead::Earlier && ::access(QFile::encodeName(file).constData(), W_OK) == 0) {
      // A failed rewrite does not matter to the reader: the values are already in again, and the
      // next load tries once more.
      QString ignored;
      ReplaceFile(file, FormatHive(again), ignored);
    }
    if (r2 == TRead::Parsed || r2 == TRead::Earlier) return again;
    if (r2 == TRead::Damaged) RenameAside(file);
  }
  return parsed ? hive : THive(RootKeyName(FRoot));
}

bool TRegistry::OpenKey(const QString& key, bool canCreate) {
  // Resolved before CloseKey, which clears the FPath that a relative name builds on. CloseKey in
  // turn comes before LoadHive, so the new key sees what the old one wrote. The old key is closed
  // even when this open fails.
  const auto path = ResolveKey(key);
  CloseKey();
  if (!path) return false;
  THive hive = LoadHive();
  const bool exists = hive.KeyExists(*path);
  if (!exists && (!canCreate || ReadOnlyRoot())) return false;
  FOpen = true;
  FReadOnly = ReadOnlyRoot();
  FCreated = !exists;
  FPath = *path;
  const THiveKey* k = hive.FindKey(*path);
  // A key without an entry of its own in the hive starts as an empty one with that path, so reads
  // and writes work before it reaches the file.
  FKey = k ? *k : THiveKey{*path, {}};
  FSubKeys = hive.SubKeyNames(*path);
  FChanges.clear();
  return true;
}

bool TRegistry::OpenKeyReadOnly(const QString& key) {
  if (!OpenKey(key, false)) return false;
  FReadOnly = true;
  return true;
}

bool TRegistry::KeyExists(const QString& key) {
  const auto path = ResolveKey(key);
  if (!path) return false;
  // The open key may have been created here and not be in the file yet, so it is answered without
  // loading the hive.
  if (FOpen && *path == FPath) return true;
  return LoadHive().KeyExists(*path);
}

QString TRegistry::CurrentPath() const { return FOpen ? QLatin1Char('\\') + FPath : QString(); }

bool TRegistry::CloseKey() {
  if (!FOpen) return true;
  // Commit needs FPath and FChanges, so it runs before the reset below. The reset follows a failed
  // commit too: the changes are then dropped, and the caller has to open the key and set them
  // again.
  const bool ok = (FChanges.empty() && !FCreated) || FReadOnly ? true : Commit();
  FOpen = false;
  FCreated = false;
  FChanges.clear();
  FKey = THiveKey{};
  FSubKeys.clear();
  FPath.clear();
  return ok;
}

// Merges into the file as it is now, not as it was at OpenKey. If the key was opened with A=1 and
// B=1, another process then set B=2 and this object set A=5, the file ends with A=5 and B=2.
bool TRegistry::Commit() {
  if (FStore) return FStore->CommitKey(FRoot, FPath, FChanges, FLastError);
  const QString file = HiveFile();
  const QString dir = QFileInfo(file).absolutePath();
  if (!QFileInfo::exists(dir)) {
    if (!QDir().mkpath(dir)) {
      FLastError = tr("Cannot create the folder %1").arg(dir);
      return false;
    }
    // Only a folder made here is narrowed to its owner; one that existed keeps its mode.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  // Taken after the folder exists, because the lock file lies in it, and held until return so that
  // reading, merging and replacing are one step for other writers.
  THiveLock lock(file);
  if (!lock.Held()) {
    FLastError = lock.Error();
    return false;
  }
  THive hive(RootKeyName(FRoot));
  switch (ReadHiveFile(file, hive.RootName, hive)) {
    case TRead::Missing:
    case TRead::Parsed:
    case TRead::Earlier: break;
    case TRead::Unreadable: FLastError = tr("Cannot read %1").arg(file); return false;
    case TRead::Damaged:
      // Without the move, the save below would overwrite the damaged file, so a failed rename ends
      // the commit with nothing written.
      if (!RenameAside(file)) {
        FLastError = tr("Cannot move the damaged hive %1 aside (%2)").arg(file, SysError());
        return false;
      }
      hive = THive(RootKeyName(FRoot));
      break;
  }
  if (QFileInfo::exists(file) && ::access(QFile::encodeName(file).constData(), W_OK) != 0) {
    FLastError = tr("%1 is read-only").arg(file);
    return false;
  }
  ApplyHiveChanges(hive, FPath, FChanges);
  return ReplaceFile(file, FormatHive(hive), FLastError);
}

bool TRegistry::ValueExists(const QString& name) const { return FOpen && FKey.Find(name) != nullptr; }

QStringList TRegistry::GetValueNames() const {
  QStringList names;
  for (const auto& [n, v] : FKey.Values) names << n;
  return names;
}

QStringList TRegistry::GetKeyNames() const { return FSubKeys; }

// The reference points into FKey and holds only until the key is changed or closed; the readers
// below copy from it at once.
const THiveValue& TRegistry::Require(const QString& name, THiveValue::TKind kind) const {
  if (!FOpen) throw ERegistryException(tr("No key is open"));
  const THiveValue* v = FKey.Find(name);
  if (!v) throw ERegistryException(tr("No such value (%1)").arg(name));
  if (v->Kind != kind) throw ERegistryException(tr("Invalid data type for '%1'").arg(name));
  return *v;
}

QString TRegistry::ReadString(const QString& name) const { return Require(name, THiveValue::hvString).Text; }

qint32 TRegistry::ReadInteger(const QString& name) const {
  // WriteInteger stores the same 32 bits unsigned: -1 is kept as 0xFFFFFFFF and comes back as -1.
  return static_cast<qint32>(Require(name, THiveValue::hvDword).Dword);
}

bool TRegistry::ReadBool(const QString& name) const { return Require(name, THiveValue::hvDword).Dword != 0; }

QByteArray TRegistry::ReadBinaryData(const QString& name) const { return Require(name, THiveValue::hvBinary).Bytes; }

// Updates FKey at once, so reads see the change, and notes it in FChanges for Commit. FChanges
// holds one entry per name: writing 1, then 2, then deleting leaves a single deletion.
void TRegistry::Change(const QString& name, std::optional<THiveValue> value) {
  if (!FOpen) throw ERegistryException(tr("No key is open"));
  if (FReadOnly) throw ERegistryException(tr("Cannot write to a read-only key (%1)").arg(CurrentPath()));
  if (value)
    FKey.Set(name, *value);
  else
    FKey.Remove(name);
  for (THiveChange& c : FChanges)
    if (c.Name == name) {
      c.Value = std::move(value);
      return;
    }
  FChanges.push_back({name, std::move(value)});
}

void TRegistry::WriteString(const QString& name, const QString& value) { Change(name, THiveValue::String(value)); }

void TRegistry::WriteInteger(const QString& name, qint32 value) {
  Change(name, THiveValue::Number(static_cast<quint32>(value)));
}

void TRegistry::WriteBool(const QString& name, bool value) { Change(name, THiveValue::Number(value ? 1 : 0)); }

void TRegistry::WriteBinaryData(const QString& name, const QByteArray& value) {
  Change(name, THiveValue::Binary(value));
}

bool TRegistry::DeleteValue(const QString& name) {
  // With no key open this returns false instead of raising. A value set only by this object is
  // still recorded as deleted, since the file may hold one by the time of the commit.
  if (!ValueExists(name)) return false;
  Change(name, std::nullopt);
  return true;
}
