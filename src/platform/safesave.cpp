// SPDX-License-Identifier: GPL-3.0-or-later
// Safe saving through POSIX calls, so that every step's error is seen.
#include "platform/safesave.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxLinkHops = 40;
constexpr int kMaxNameTries = 16;

TSafeSaveStepHook StepHook = nullptr;

void Step(TSafeSaveStep step) {
  if (StepHook) StepHook(step);
}

// A failed step's message: format is marked for translation, %1 the path, %2 the system's reason.
QString SystemError(const char* format, const std::string& path, int err) {
  return QCoreApplication::translate("TSafeSave", format)
      .arg(QFile::decodeName(path.c_str()), QString::fromLocal8Bit(std::strerror(err)));
}

std::string DirOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a name finally denotes: symbolic links followed (also a dangling last link, whose
// target is then created).
bool ResolveLinks(std::string path, std::string* target, QString* error) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      *target = path;
      return true;
    }
    std::string link(size_t(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = readlink(path.c_str(), link.data(), link.size());
    if (n < 0) {
      *error = SystemError(QT_TRANSLATE_NOOP("TSafeSave", "Cannot read the link %1: %2"), path, errno);
      return false;
    }
    link.resize(size_t(n));
    path = link.starts_with('/') ? link : DirOf(path) + "/" + link;
  }
  *error = SystemError(QT_TRANSLATE_NOOP("TSafeSave", "Cannot follow the link %1: %2"), path, ELOOP);
  return false;
}

bool WriteAll(int fd, const char* data, size_t size, int* err) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      *err = errno;
      return false;
    }
    if (n == 0) {
      *err = ENOSPC;
      return false;
    }
    data += n;
    size -= size_t(n);
  }
  return true;
}

using TProducer = std::function<bool(const TSavePieceWriter&)>;

TProducer Whole(QByteArrayView data) {
  return [data](const TSavePieceWriter& write) { return write(data); };
}

// Writes what produce gives; size receives the bytes written. A producer that gives up without
// a write error fails with EIO.
bool WriteContent(int fd, const TProducer& produce, int* err, off_t* size) {
  *size = 0;
  *err = 0;
  const bool ok = produce([&](QByteArrayView piece) {
    if (!WriteAll(fd, piece.data(), size_t(piece.size()), err)) return false;
    *size += off_t(piece.size());
    return true;
  });
  if (!ok && !*err) *err = EIO;
  return ok;
}

bool SyncFolder(const std::string& dir, QString* error) {
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    *error = SystemError(QT_TRANSLATE_NOOP("TSafeSave", "Cannot open the folder %1: %2"), dir, errno);
    return false;
  }
  const bool ok = fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
  const int err = errno;
  close(fd);
  if (!ok) *error = SystemError(QT_TRANSLATE_NOOP("TSafeSave", "Cannot sync the folder %1: %2"), dir, err);
  return ok;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The old content moves between the file and its backup inside the kernel where it can, else
// in blocks of this size, so that a save holds no more of it in memory than one block, whatever
// the file's size.
constexpr size_t kCopyBlock = 64 * 1024;

// Reads up to size bytes, fewer only at the end of the file; -1 on an error, with err set.
ssize_t ReadBlock(int fd, char* data, size_t size, int* err) {
  size_t got = 0;
  while (got < size) {
    const ssize_t n = read(fd, data + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *err = errno;
      return -1;
    }
    if (n == 0) break;
    got += size_t(n);
  }
  return ssize_t(got);
}

// Copies all of `from` over `to`, both from their start, cuts `to` where the copy ends and
// syncs it.
bool CopyOver(int from, int to, int* err) {
  if (lseek(from, 0, SEEK_SET) < 0 || lseek(to, 0, SEEK_SET) < 0) {
    *err = errno;
    return false;
  }
  off_t total = 0;
  bool inKernel = true;
  for (;;) {
    const ssize_t n = copy_file_range(from, nullptr, to, nullptr, kCopyBlock * 256, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) break;
    if (n < 0) {
      // The file systems cannot copy between these two: what is left goes through a block.
      if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) {
        *err = errno;
        return false;
      }
      inKernel = false;
      break;
    }
    total += n;
  }
  if (!inKernel) {
    std::vector<char> block(kCopyBlock);
    for (;;) {
      const ssize_t n = ReadBlock(from, block.data(), block.size(), err);
      if (n < 0) return false;
      if (n == 0) break;
      if (!WriteAll(to, block.data(), size_t(n), err)) return false;
      total += n;
    }
  }
  if (ftruncate(to, total) != 0 || fsync(to) != 0) {
    *err = errno;
    return false;
  }
  return true;
}

// Whether the two files hold the same bytes, read block by block; false when either cannot be
// read.
bool SameContent(const std::string& a, const std::string& b) {
  const int fa = open(a.c_str(), O_RDONLY | O_CLOEXEC);
  const int fb = fa < 0 ? -1 : open(b.c_str(), O_RDONLY | O_CLOEXEC);
  bool same = fa >= 0 && fb >= 0;
  std::vector<char> ba(same ? kCopyBlock : 0), bb(same ? kCopyBlock : 0);
  int err = 0;
  while (same) {
    const ssize_t na = ReadBlock(fa, ba.data(), ba.size(), &err);
    const ssize_t nb = ReadBlock(fb, bb.data(), bb.size(), &err);
    if (na < 0 || nb < 0 || na != nb || std::memcmp(ba.data(), bb.data(), size_t(na)) != 0) same = false;
    if (na <= 0) break;
  }
  if (fa >= 0) close(fa);
  if (fb >= 0) close(fb);
  return same;
}

// ---- names beside the target ------------------------------------------------------------------
// A save of "name" writes ".name.qor-XXXXXX" (six letters or digits, as mkstemp makes them);
// an in-place save keeps its backup as ".name.qor-backup-XXXXXX".

std::string TempPrefix(const std::string& base) { return "." + base + ".qor-"; }
std::string BackupPrefix(const std::string& base) { return "." + base + ".qor-backup-"; }

bool HasSuffixOfSix(const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
  return std::all_of(name.begin() + qsizetype(prefix.size()), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}

enum class TKind { Temporary, Backup };

bool IsNamed(const std::string& name, const std::string& base, TKind kind) {
  return HasSuffixOfSix(name, kind == TKind::Temporary ? TempPrefix(base) : BackupPrefix(base));
}

struct TLeftover {
  std::string path;
  struct timespec modified;
};

// The regular files of that kind beside the target that no running save holds locked. With
// `remove`, each is removed as it is found.
std::vector<TLeftover> Leftovers(const std::string& dir, const std::string& base, TKind kind, bool remove) {
  std::vector<TLeftover> found;
  const int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return found;
  DIR* d = fdopendir(dfd);
  if (!d) {
    close(dfd);
    return found;
  }
  while (const dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (!IsNamed(name, base, kind)) continue;
    const int fd = openat(dfd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st, now;
    // Unlocked, and the name still denotes the file that was locked.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        fstatat(dfd, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_ino == st.st_ino &&
        now.st_dev == st.st_dev) {
      if (remove)
        unlinkat(dfd, name.c_str(), 0);
      else
        found.push_back({dir + "/" + name, st.st_mtim});
    }
    close(fd);
  }
  closedir(d);
  return found;
}

void RemoveLeftovers(const std::string& dir, const std::string& base, TKind kind) {
  Leftovers(dir, base, kind, true);
}

// A new temporary file beside the target, locked for as long as fd stays open, so that no other
// save takes it for a leftover.
bool CreateLockedTemporary(const std::string& dir, const std::string& base, int* fd, std::string* path,
                           QString* error) {
  for (int attempt = 0; attempt < kMaxNameTries; ++attempt) {
    std::string name = dir + "/" + TempPrefix(base) + "XXXXXX";
    const int f = mkostemp(name.data(), O_CLOEXEC);
    if (f < 0) {
      *error = SystemError(QT_TRANSLATE_NOOP("TSafeSave", "Cannot create a temporary file in %1: %2"), dir, errno);
      return false;
    }
    int rc;
    do rc = flock(f, LOCK_EX);
    while (rc != 0 && errno == EINTR);
    struct stat mine, named;
    // Another save may have taken it for a leftover between its creation and the lock.
    if (rc == 0 && fstat(f, &mine) == 0 && lstat(name.c_str(), &named) == 0 && mine.st_ino == named.st_ino &&
        mine.st_dev == named.st_dev) {
      *fd = f;
      *path = name;
      return true;
    }
    close(f);
  }
  *error = SystemError(QT_TRANSLATE_NOOP("TSafeSave", "Cannot create a temporary file in %1: %2"), dir, EEXIST);
  return false;
}

// Gives the finished backup its backup name, never over an existing file.
bool NameBackup(const std::string& temp, const std::string& dir, const std::string& base, std::string* backup,
                int* err) {
  std::string suffix = temp.substr(temp.size() - 6);
  std::random_device random;
  static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int attempt = 0; attempt < kMaxNameTries; ++attempt) {
    const std::string name = dir + "/" + BackupPrefix(base) + suffix;
    if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
      *backup = name;
      return true;
    }
    if (errno == EINVAL) {
      // The file system cannot refuse an existing name itself: look first.
      struct stat st;
      if (lstat(name.c_str(), &st) != 0 && errno == ENOENT && rename(temp.c_str(), name.c_str()) == 0) {
        *backup = name;
        return true;
      }
    } else if (errno != EEXIST) {
      *err = errno;
      return false;
    }
    for (char& c : suffix) c = letters[random() % (sizeof letters - 1)];
  }
  *err = EEXIST;
  return false;
}

// Several names share the file: a new inode would split them, so the content is rewritten in
// place. The backup is whole and synced under its backup name before the file's first byte
// changes, and it is held locked until the save ends.
bool SaveInPlace(const std::string& path, const TProducer& data, QString* error) {
  const std::string dir = DirOf(path), base = BaseOf(path);
  int err = 0;
  const int ofd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (ofd < 0) {
    *error = SystemError(QT_TRANSLATE_NOOP("TSafeSave", "Cannot read %1: %2"), path, errno);
    return false;
  }
  RemoveLeftovers(dir, base, TKind::Temporary);
  int bfd = -1;
  std::string temp, backup;
  if (!CreateLockedTemporary(dir, base, &bfd, &temp, error)) {
    close(ofd);
    return false;
  }
  Step(TSafeSaveStep::TemporaryCreated);
  const bool copied = CopyOver(ofd, bfd, &err);
  close(ofd);
  if (!copied) {
    if (!err) err = errno;
    unlink(temp.c_str());
    close(bfd);
    *error = SystemError(QT_TRANSLATE_NOOP("TSafeSave", "Cannot write the backup %1: %2"), temp, err);
    return false;
  }
  Step(TSafeSaveStep::BackupWritten);
  if (!NameBackup(temp, dir, base, &backup, &err)) {
    unlink(temp.c_str());
    close(bfd);
    *error = SystemError(QT_TRANSLATE_NOOP("TSafeSave", "Cannot name the backup %1: %2"), temp, err);
    return false;
  }
  if (!SyncFolder(dir, error)) {
    unlink(backup.c_str());
    close(bfd);
    return false;
  }
  Step(TSafeSaveStep::BackupNamed);
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    err = errno;
    unlink(backup.c_str());
    close(bfd);
    *error = SystemError(QT_TRANSLATE_NOOP("TSafeSave", "Cannot open %1: %2"), path, err);
    return false;
  }
  err = 0;
  off_t written = 0;
  bool ok = lseek(fd, 0, SEEK_SET) == 0 && WriteContent(fd, data, &err, &written);
  if (ok) Step(TSafeSaveStep::FileWritten);
  ok = ok && ftruncate(fd, written) == 0 && fsync(fd) == 0;
  if (!ok && !err) err = errno;
  if (close(fd) != 0 && ok) ok = false, err = errno;
  if (ok) {
    Step(TSafeSaveStep::FileSynced);
    unlink(backup.c_str());
    close(bfd);
    if (!SyncFolder(dir, error)) return false;
    Step(TSafeSaveStep::BackupRemoved);
    RemoveLeftovers(dir, base, TKind::Backup);  // older cut saves' backups are out of date now
    return true;
  }
  *error = SystemError(QT_TRANSLATE_NOOP("TSafeSave", "Cannot write %1: %2"), path, err);
  // Put the old content back from the backup; the backup stays only when that fails too.
  int restoreErr = 0;
  const int rfd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  const bool restored = rfd >= 0 && CopyOver(bfd, rfd, &restoreErr);
  if (rfd >= 0) close(rfd);
  if (restored) unlink(backup.c_str());
  else
    *error += QCoreApplication::translate("TSafeSave", "; the old content is kept in %1")
                  .arg(QFile::decodeName(backup.c_str()));
  close(bfd);
  return false;
}

bool SaveByRename(const std::string& path, const struct stat* existing, mode_t newMode, const TProducer& data,
                  QString* error) {
  const std::string dir = DirOf(path), base = BaseOf(path);
  RemoveLeftovers(dir, base, TKind::Temporary);
  int fd = -1;
  std::string temp;
  if (!CreateLockedTemporary(dir, base, &fd, &temp, error)) return false;
  Step(TSafeSaveStep::TemporaryCreated);
  int err = 0;
  const char* step = QT_TRANSLATE_NOOP("TSafeSave", "Cannot write %1: %2");
  bool ok = fchmod(fd, existing ? existing->st_mode & 07777 : newMode) == 0;
  if (!ok) err = errno, step = QT_TRANSLATE_NOOP("TSafeSave", "Cannot set the mode of %1: %2");
  if (ok && existing && (existing->st_uid != geteuid() || existing->st_gid != getegid())) {
    // Keeping the owner needs the right to; without it the saver owns the new file.
    if (fchown(fd, existing->st_uid, existing->st_gid) != 0) (void)!fchown(fd, uid_t(-1), existing->st_gid);
  }
  off_t written = 0;
  if (ok && !WriteContent(fd, data, &err, &written)) ok = false;
  if (ok && fsync(fd) != 0) ok = false, err = errno, step = QT_TRANSLATE_NOOP("TSafeSave", "Cannot sync %1: %2");
  if (ok) Step(TSafeSaveStep::TemporaryWritten);
  // The lock stays until the rename, so the file is never taken for a leftover.
  if (ok && rename(temp.c_str(), path.c_str()) != 0)
    ok = false, err = errno, step = QT_TRANSLATE_NOOP("TSafeSave", "Cannot replace %1: %2");
  if (!ok) {
    unlink(temp.c_str());
    close(fd);
    *error = SystemError(step, path, err);
    return false;
  }
  Step(TSafeSaveStep::Replaced);
  close(fd);  // the content was synced; nothing is left to report here
  if (!SyncFolder(dir, error)) return false;
  RemoveLeftovers(dir, base, TKind::Backup);
  return true;
}

// Whether this process may replace the file: write permission on it, and a folder with the
// sticky bit lets only the owners of the file or folder replace it.
bool Replaceable(const std::string& path, const struct stat& st, QString* error) {
  if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
    *error =
        SystemError(QT_TRANSLATE_NOOP("TSafeSave", "Cannot save over the write-protected file %1: %2"), path, errno);
    return false;
  }
  struct stat folder;
  const uid_t me = geteuid();
  if (st.st_nlink <= 1 && me != 0 && stat(DirOf(path).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) &&
      st.st_uid != me && folder.st_uid != me) {
    *error =
        SystemError(QT_TRANSLATE_NOOP("TSafeSave", "The folder does not let this user replace %1: %2"), path, EPERM);
    return false;
  }
  return true;
}

bool Resolve(const QString& fileName, std::string* path, QString* error) {
  if (fileName.isEmpty()) {
    *error = QCoreApplication::translate("TSafeSave", "No file name");
    return false;
  }
  return ResolveLinks(QFile::encodeName(fileName).toStdString(), path, error);
}

bool SafeSave(const QString& fileName, const TProducer& data, QString* error, int newFileMode) {
  QString scratch;
  if (!error) error = &scratch;
  error->clear();
  std::string path;
  if (!Resolve(fileName, &path, error)) return false;
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) {
      *error = SystemError(QT_TRANSLATE_NOOP("TSafeSave", "Cannot inspect %1: %2"), path, errno);
      return false;
    }
    return SaveByRename(path, nullptr, newFileMode >= 0 ? mode_t(newFileMode) : NewFileMode(), data, error);
  }
  if (!S_ISREG(st.st_mode)) {
    *error = SystemError(QT_TRANSLATE_NOOP("TSafeSave", "Cannot save over %1: %2"), path,
                         S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    return false;
  }
  if (!Replaceable(path, st, error)) return false;
  if (st.st_nlink > 1) return SaveInPlace(path, data, error);
  return SaveByRename(path, &st, 0, data, error);
}

}  // namespace

bool SafeSaveFile(const QString& fileName, QByteArrayView data, QString* error, int newFileMode) {
  return SafeSave(fileName, Whole(data), error, newFileMode);
}

bool SafeSaveFileStreamed(const QString& fileName, const TProducer& produce, QString* error) {
  return SafeSave(fileName, produce, error, -1);
}

QStringList InterruptedSaveBackups(const QString& fileName) {
  QString error;
  std::string path;
  if (!Resolve(fileName, &path, &error)) return {};
  std::vector<TLeftover> found = Leftovers(DirOf(path), BaseOf(path), TKind::Backup, false);
  // A backup equal to the file tells of a save cut before it changed anything: it goes. Only a
  // backup of the file's size is read to be compared.
  struct stat file;
  const bool readable = stat(path.c_str(), &file) == 0;
  std::erase_if(found, [&](const TLeftover& f) {
    struct stat backup;
    if (!readable || stat(f.path.c_str(), &backup) != 0 || backup.st_size != file.st_size) return false;
    if (!SameContent(path, f.path)) return false;
    unlink(f.path.c_str());
    return true;
  });
  std::sort(found.begin(), found.end(), [](const TLeftover& a, const TLeftover& b) {
    return a.modified.tv_sec != b.modified.tv_sec ? a.modified.tv_sec > b.modified.tv_sec
                                                  : a.modified.tv_nsec > b.modified.tv_nsec;
  });
  QStringList names;
  for (const TLeftover& f : found) names << QFile::decodeName(f.path.c_str());
  return names;
}

bool RestoreSaveBackup(const QString& fileName, const QString& backup, QString* error) {
  QString scratch;
  if (!error) error = &scratch;
  error->clear();
  std::string path;
  if (!Resolve(fileName, &path, error)) return false;
  const std::string from = QFile::encodeName(backup).toStdString();
  int err = 0;
  const int bfd = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (bfd < 0) {
    *error = SystemError(QT_TRANSLATE_NOOP("TSafeSave", "Cannot read %1: %2"), from, errno);
    return false;
  }
  // In place, so that every name of the file sees it; the backups go only once it is synced.
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    *error = SystemError(QT_TRANSLATE_NOOP("TSafeSave", "Cannot open %1: %2"), path, errno);
    close(bfd);
    return false;
  }
  bool ok = CopyOver(bfd, fd, &err);
  close(bfd);
  if (close(fd) != 0 && ok) ok = false, err = errno;
  if (!ok) {
    *error = SystemError(QT_TRANSLATE_NOOP("TSafeSave", "Cannot write %1: %2"), path, err);
    return false;
  }
  DiscardSaveBackups(fileName);
  return SyncFolder(DirOf(path), error);
}

void DiscardSaveBackups(const QString& fileName) {
  QString error;
  std::string path;
  if (Resolve(fileName, &path, &error)) RemoveLeftovers(DirOf(path), BaseOf(path), TKind::Backup);
}

void SetSafeSaveStepHook(TSafeSaveStepHook hook) { StepHook = hook; }
