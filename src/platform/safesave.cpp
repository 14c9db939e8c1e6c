// Safe saving through POSIX calls, so that every step's error is seen.
#include "platform/safesave.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxLinkHops = 40;

QString SystemError(const char* what, const std::string& path, int err) {
  return QStringLiteral("%1 %2: %3").arg(QLatin1String(what), QFile::decodeName(path.c_str()),
                                        QString::fromLocal8Bit(std::strerror(err)));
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
      *error = SystemError("Cannot read the link", path, errno);
      return false;
    }
    link.resize(size_t(n));
    path = link.starts_with('/') ? link : DirOf(path) + "/" + link;
  }
  *error = SystemError("Cannot follow the link", path, ELOOP);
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

// The content of a save: written to a descriptor piece by piece.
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
    *error = SystemError("Cannot open the folder", dir, errno);
    return false;
  }
  const bool ok = fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
  const int err = errno;
  close(fd);
  if (!ok) *error = SystemError("Cannot sync the folder", dir, err);
  return ok;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Writes the whole content to an open descriptor from its start, cuts it there and syncs it.
bool Rewrite(int fd, const TProducer& content, int* err) {
  off_t size = 0;
  if (lseek(fd, 0, SEEK_SET) < 0) {
    *err = errno;
    return false;
  }
  if (!WriteContent(fd, content, err, &size)) return false;
  if (ftruncate(fd, size) != 0 || fsync(fd) != 0) {
    *err = errno;
    return false;
  }
  return true;
}

bool ReadWhole(const std::string& path, std::string* content, int* err) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *err = errno;
    return false;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *err = errno;
      close(fd);
      return false;
    }
    if (n == 0) break;
    content->append(buffer, size_t(n));
  }
  close(fd);
  return true;
}

// Several names share the file: a new inode would split them, so the content is rewritten in
// place, with a backup copy beside it for the time of the write.
bool SaveInPlace(const std::string& path, const TProducer& data, QString* error) {
  int err = 0;
  std::string old;
  if (!ReadWhole(path, &old, &err)) {
    *error = SystemError("Cannot read", path, err);
    return false;
  }
  std::string backup = DirOf(path) + "/." + BaseOf(path) + ".qor-backup-XXXXXX";
  const int bfd = mkostemp(backup.data(), O_CLOEXEC);
  if (bfd < 0) {
    *error = SystemError("Cannot create a backup beside", path, errno);
    return false;
  }
  if (!Rewrite(bfd, Whole(QByteArrayView(old.data(), qsizetype(old.size()))), &err) || close(bfd) != 0) {
    if (!err) err = errno;
    unlink(backup.c_str());
    *error = SystemError("Cannot write the backup", backup, err);
    return false;
  }
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    err = errno;
    unlink(backup.c_str());
    *error = SystemError("Cannot open", path, err);
    return false;
  }
  err = 0;
  bool ok = Rewrite(fd, data, &err);
  if (close(fd) != 0 && ok) ok = false, err = errno;
  if (ok) {
    unlink(backup.c_str());
    return SyncFolder(DirOf(path), error);
  }
  *error = SystemError("Cannot write", path, err);
  // Put the old content back; the backup stays only when that fails too.
  int restoreErr = 0;
  const int rfd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  const bool restored = rfd >= 0 && Rewrite(rfd, Whole(QByteArrayView(old.data(), qsizetype(old.size()))), &restoreErr);
  if (rfd >= 0) close(rfd);
  if (restored) unlink(backup.c_str());
  else *error += QStringLiteral("; the old content is kept in %1").arg(QFile::decodeName(backup.c_str()));
  return false;
}

bool SaveByRename(const std::string& path, const struct stat* existing, const TProducer& data, QString* error) {
  const std::string dir = DirOf(path);
  std::string temp = dir + "/." + BaseOf(path) + ".qor-XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    *error = SystemError("Cannot create a temporary file in", dir, errno);
    return false;
  }
  int err = 0;
  const char* step = "Cannot write";
  bool ok = fchmod(fd, existing ? existing->st_mode & 07777 : NewFileMode()) == 0;
  if (!ok) err = errno, step = "Cannot set the mode of";
  if (ok && existing && (existing->st_uid != geteuid() || existing->st_gid != getegid())) {
    // Keeping the owner needs the right to; without it the saver owns the new file.
    if (fchown(fd, existing->st_uid, existing->st_gid) != 0) (void)!fchown(fd, uid_t(-1), existing->st_gid);
  }
  off_t written = 0;
  if (ok && !WriteContent(fd, data, &err, &written)) ok = false;
  if (ok && fsync(fd) != 0) ok = false, err = errno, step = "Cannot sync";
  if (close(fd) != 0 && ok) ok = false, err = errno, step = "Cannot close";
  if (ok && rename(temp.c_str(), path.c_str()) != 0) ok = false, err = errno, step = "Cannot replace";
  if (!ok) {
    unlink(temp.c_str());
    *error = SystemError(step, path, err);
    return false;
  }
  return SyncFolder(dir, error);
}

}  // namespace

bool SafeSaveFile(const QString& fileName, QByteArrayView data, QString* error) {
  return SafeSaveFileStreamed(fileName, Whole(data), error);
}

bool SafeSaveFileStreamed(const QString& fileName, const TProducer& data, QString* error) {
  QString scratch;
  if (!error) error = &scratch;
  error->clear();
  if (fileName.isEmpty()) {
    *error = QStringLiteral("No file name");
    return false;
  }
  std::string path;
  if (!ResolveLinks(QFile::encodeName(fileName).toStdString(), &path, error)) return false;
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) {
      *error = SystemError("Cannot inspect", path, errno);
      return false;
    }
    return SaveByRename(path, nullptr, data, error);
  }
  if (!S_ISREG(st.st_mode)) {
    *error = SystemError("Cannot save over", path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    return false;
  }
  if (st.st_nlink > 1) return SaveInPlace(path, data, error);
  return SaveByRename(path, &st, data, error);
}
