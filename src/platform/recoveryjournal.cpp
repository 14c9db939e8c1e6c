// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery journals' files, records and locks.
#include "platform/recoveryjournal.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/filestamp.h"

namespace {

// Stores records in append-only files and finds the files that an ended process left behind.
// TRecoveryStore claims a random owner name by holding a lock on its lock file, and NewJournal()
// makes files under that name, each starting with these eight bytes. TJournalWriter gathers framed
// records with Append(), writes them with Flush() and forces them to disk with Sync(), in that
// order. LeftJournals() lists files whose owner's lock is free, and ReadJournal() returns the
// records up to the first damage. The last functions fingerprint and copy files.
constexpr char Magic[8] = {'Q', 'O', 'R', 'J', 'R', 'N', 'L', '1'};
constexpr qsizetype FrameSize = 8;       // length and CRC, 4 bytes each
constexpr quint32 MaxRecord = 1u << 30;  // a larger length is damage
const QString JournalSuffix = QStringLiteral(".journal");
const QString LockSuffix = QStringLiteral(".lock");

TJournalStepHook StepHook = nullptr;
void Step(TJournalStep step) {
  if (StepHook) StepHook(step);
}

quint32 Crc32(const char* data, qsizetype size) {
  static const std::array<quint32, 256> table = [] {
    std::array<quint32, 256> t{};
    for (quint32 i = 0; i < 256; ++i) {
      quint32 c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  quint32 c = 0xFFFFFFFFu;
  for (qsizetype i = 0; i < size; ++i) c = table[(c ^ quint8(data[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void PutU32(QByteArray& out, quint32 v) {
  for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
}
quint32 GetU32(const char* p) {
  quint32 v = 0;
  for (int i = 0; i < 4; ++i) v |= quint32(quint8(p[i])) << (8 * i);
  return v;
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// write() may take fewer bytes than asked, so it is called until none are left. An interrupted
// call is repeated; a result of 0 counts as failure, so the loop cannot hang.
bool WriteAll(int fd, const char* data, qsizetype size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size_t(size));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= n;
    Step(TJournalStep::Written);
  }
  return true;
}

// The owner part of a journal's name, "<owner>-<n>.journal".
QString OwnerOf(const QString& journalName) { return journalName.section(QLatin1Char('-'), 0, 0); }

}  // namespace

QString RecoveryFolder() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (state.isEmpty() || !QDir::isAbsolutePath(state)) state = QDir::homePath() + QStringLiteral("/.local/state");
  return state + QStringLiteral("/qor/recovery");
}

// True means the file is a journal, even a damaged one; complete tells whether it was read to its
// last byte. With 8 bytes of magic, one 12-byte record and 5 stray bytes, the loop stops at 20
// with too few bytes left for a frame: the record is returned and complete stays false.
bool ReadJournal(const QString& path, std::vector<TJournalRecord>& records, bool* complete) {
  records.clear();
  if (complete) *complete = false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray all = file.readAll();
  if (all.size() < qsizetype(sizeof Magic) || std::memcmp(all.constData(), Magic, sizeof Magic) != 0) return false;
  qsizetype at = sizeof Magic;
  while (all.size() - at >= FrameSize) {
    const quint32 length = GetU32(all.constData() + at), crc = GetU32(all.constData() + at + 4);
    // A length of 0 cannot be a record, as the type byte is counted too. A length beyond the
    // file's end is what a write cut short leaves. The records before it are kept.
    if (length == 0 || length > MaxRecord || all.size() - at - FrameSize < qsizetype(length)) return true;
    const char* data = all.constData() + at + FrameSize;
    if (Crc32(data, length) != crc) return true;
    records.push_back({quint8(data[0]), QByteArray(data + 1, qsizetype(length) - 1)});
    at += FrameSize + length;
  }
  if (complete) *complete = at == all.size();
  return true;
}

// ---- writing ---------------------------------------------------------------------------------

TJournalWriter::~TJournalWriter() {
  if (FFd >= 0) ::close(FFd);
}

// Adds to memory and touches no file. The length counts the type byte: type 2 with three data
// bytes gives length 4 and a frame of 12 bytes, and the CRC covers the same 4 bytes.
void TJournalWriter::Append(quint8 type, QByteArrayView data) {
  const quint32 length = quint32(data.size() + 1);
  QByteArray body;
  body.reserve(length);
  body.append(char(type));
  body.append(data);
  PutU32(FPending, length);
  PutU32(FPending, Crc32(body.constData(), body.size()));
  FPending.append(body);
}

// FPending is kept on failure, so the next call writes the same records again. With FWritten at 20
// and 5 of 12 bytes written, the file is cut back to 20 first.
bool TJournalWriter::Flush(QString* error) {
  if (FFd < 0) return false;
  if (FPending.isEmpty()) return true;
  if (!WriteAll(FFd, FPending.constData(), FPending.size())) {
    const int code = errno;
    // A part that did get written would be followed by a whole record on the next try; cut it
    // off so the file stays a sequence of whole records.
    if (::ftruncate(FFd, FWritten) == 0) ::lseek(FFd, FWritten, SEEK_SET);
    if (error) *error = QString::fromLocal8Bit(std::strerror(code));
    return false;
  }
  FWritten += FPending.size();
  FPending.clear();
  return true;
}

bool TJournalWriter::Sync() {
  if (FFd < 0) return false;
  const bool ok = ::fdatasync(FFd) == 0;
  Step(TJournalStep::Synced);
  return ok;
}

void TJournalWriter::Remove() {
  if (FFd >= 0) ::close(FFd);
  FFd = -1;
  FPending.clear();
  ::unlink(Native(FPath).constData());
}

// ---- the folder ------------------------------------------------------------------------------

TRecoveryStore::TRecoveryStore(QString folder) : FFolder(std::move(folder)) {}

TRecoveryStore::~TRecoveryStore() {
  for (const auto& [owner, fd] : FAdopted) {
    // The lock is still held while the owner's files are looked for; close() then releases it.
    DropOwnerIfEmpty(owner);
    ::close(fd);
  }
  if (FLockFd >= 0) {
    DropOwnerIfEmpty(FOwner);
    ::close(FLockFd);
  }
}

bool TRecoveryStore::Open(QString* error) {
  if (FLockFd >= 0) return true;
  if (!QDir().mkpath(FFolder) || ::chmod(Native(FFolder).constData(), 0700) != 0) {
    if (error) *error = QCoreApplication::translate("TRecoveryStore", "cannot make %1").arg(FFolder);
    return false;
  }
  for (int attempt = 0; attempt < 8 && FLockFd < 0; ++attempt) {
    // Base 36 gives at most 13 digits and lower-case letters and no dash, so OwnerOf() can cut a
    // journal's name at its first dash.
    FOwner = QString::number(QRandomGenerator::system()->generate64(), 36);
    const QByteArray path = Native(FFolder + QLatin1Char('/') + FOwner + LockSuffix);
    // O_EXCL refuses a name already in use, and the loop tries another. O_CLOEXEC keeps a started
    // program from inheriting the descriptor and holding the lock after this process ends.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) continue;
    // The system drops this lock when the process ends, even by a crash, so another copy can tell
    // that the owner is gone.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      continue;
    }
    FLockFd = fd;
  }
  if (FLockFd < 0 && error) *error = QCoreApplication::translate("TRecoveryStore", "cannot lock in %1").arg(FFolder);
  return FLockFd >= 0;
}

std::unique_ptr<TJournalWriter> TRecoveryStore::NewJournal(QString* error) {
  if (!Open(error)) return nullptr;
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const QString path =
        FFolder + QLatin1Char('/') + FOwner + QLatin1Char('-') + QString::number(FNext++) + JournalSuffix;
    const int fd = ::open(Native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      break;
    }
    ::fchmod(fd, 0600);  // whatever the umask
    std::unique_ptr<TJournalWriter> writer(new TJournalWriter(path, fd));
    Step(TJournalStep::Created);
    if (!WriteAll(fd, Magic, sizeof Magic)) {
      writer->Remove();
      break;
    }
    writer->FWritten = sizeof Magic;
    return writer;
  }
  if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
  return nullptr;
}

bool TRecoveryStore::LockOwner(const QString& owner) {
  // Locks this store holds answer at once: flock() would refuse a second open of the same file
  // even within one process.
  if (owner == FOwner || FAdopted.count(owner)) return true;
  const QByteArray path = Native(FFolder + QLatin1Char('/') + owner + LockSuffix);
  const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);  // that copy still runs
    return false;
  }
  FAdopted[owner] = fd;
  return true;
}

// Oldest first. Owners claimed here stay claimed, so a second call lists their journals again
// unless they were removed or set aside.
QStringList TRecoveryStore::LeftJournals() {
  QStringList left;
  if (!Open()) return left;
  QDir dir(FFolder);
  const QFileInfoList entries = dir.entryInfoList({QLatin1Char('*') + JournalSuffix}, QDir::Files | QDir::NoSymLinks,
                                                  QDir::Time | QDir::Reversed);
  for (const QFileInfo& entry : entries) {
    const QString owner = OwnerOf(entry.fileName());
    if (owner == FOwner || owner.isEmpty() || !LockOwner(owner)) continue;
    // Another copy may have taken and finished them between the listing and the lock.
    if (entry.exists()) left << entry.filePath();
  }
  return left;
}

QString TRecoveryStore::SetAside(const QString& journal) {
  // The new ending no longer matches the pattern that LeftJournals() looks for.
  const QString aside = journal + QStringLiteral(".unreadable");
  QFile::rename(journal, aside);
  return aside;
}

void TRecoveryStore::Remove(const QString& journal) { QFile::remove(journal); }

// Call it while holding the owner's lock. The pattern also matches journals set aside, which keep
// the lock file in place; the lock file's own name has no dash and is not counted.
void TRecoveryStore::DropOwnerIfEmpty(const QString& owner) {
  QDir dir(FFolder);
  if (!dir.entryList({owner + QStringLiteral("-*")}, QDir::Files).isEmpty()) return;
  QFile::remove(FFolder + QLatin1Char('/') + owner + LockSuffix);
}

// ---- files -----------------------------------------------------------------------------------

TFileIdentity FileIdentityOf(const QString& fileName) {
  TFileIdentity id;
  TFileStamp stamp;
  if (!FileStampOf(fileName, stamp)) return id;
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return id;
  id.Exists = true;
  id.Size = stamp.Size;
  id.ModifiedNs = stamp.ModifiedNs;
  constexpr qint64 Block = 64 * 1024;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(file.read(Block));
  // The middle of a large file is not hashed, so a change there shows in size or time alone. The
  // larger seek avoids reading bytes twice: a 100 KiB file seeks to 64, not 36, and is hashed
  // whole; one of 1024 KiB seeks to 960.
  if (id.Size > Block && file.seek(std::max<qint64>(Block, id.Size - Block))) hash.addData(file.read(Block));
  id.Hash = hash.result();
  return id;
}

bool CopyFilePrivately(const QString& from, const QString& to, QString* error, bool sharedOnly) {
  const int in = ::open(Native(from).constData(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  const int out = ::open(Native(to).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool ok = out >= 0;
  if (ok) {
    ::fchmod(out, 0600);
    // FICLONE makes the copy share the source's blocks and needs a file system that can; otherwise
    // the bytes are copied, or with sharedOnly the call fails.
    if (::ioctl(out, FICLONE, in) != 0) {
      ok = !sharedOnly;
      struct stat st {};
      ok = ok && ::fstat(in, &st) == 0;
      for (off_t left = ok ? st.st_size : 0; ok && left > 0;) {
        // Null offsets use and move the files' own positions, so each round goes on where the last
        // stopped. A result of 0 means the source ended before the size fstat() gave, and the copy
        // fails.
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t(left), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
          ok = false;
        else
          left -= n;
      }
    }
  }
  if (!ok && error) *error = QString::fromLocal8Bit(std::strerror(errno));
  if (out >= 0) ::close(out);
  ::close(in);
  if (!ok) ::unlink(Native(to).constData());
  return ok;
}

void SetJournalStepHook(TJournalStepHook hook) { StepHook = hook; }
