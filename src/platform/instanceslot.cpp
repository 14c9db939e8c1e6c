// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user instance slot on AF_UNIX datagram sockets, owned through a lock file.
#include "platform/instanceslot.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/unixaddress.h"

namespace {

// Records kept in memory at most; beyond this the kernel queue fills and writers wait or give up.
constexpr std::size_t kMaxQueued = 8192;
// How long writers retry a missing socket: a new owner binds it just after taking the lock.
constexpr int kConnectRetryMs = 300;

qint64 NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

QString ErrorText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

int NewSocket() { return socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// A socket bound at path that reports each sender's credentials. A socket file left at the path
// by an earlier owner is removed first; only the lock holder calls this.
int BindSocket(const QByteArray& path, int* code) {
  sockaddr_un address;
  if (!FillUnixAddress(path, address)) {
    *code = ENAMETOOLONG;
    return -1;
  }
  const int fd = NewSocket();
  if (fd < 0) {
    *code = errno;
    return -1;
  }
  unlink(path.constData());
  const int on = 1;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0) {
    *code = errno;
    close(fd);
    return -1;
  }
  return fd;
}

// Checks that path is a real folder of this user that nobody else may enter, creating it when
// missing; also that nobody else can swap it out of its parent.
bool CheckPrivateFolder(const QByteArray& parent, const QByteArray& path, QString* error) {
  const QString shown = QFile::decodeName(path);
  struct stat ps {};
  if (stat(parent.constData(), &ps) != 0 || !S_ISDIR(ps.st_mode)) {
    *error =
        QCoreApplication::translate("TInstanceSlot", "The folder %1 does not exist.").arg(QFile::decodeName(parent));
    return false;
  }
  if ((ps.st_mode & (S_IWGRP | S_IWOTH)) && !(ps.st_mode & S_ISVTX)) {
    *error = QCoreApplication::translate("TInstanceSlot", "The folder %1 may be changed by other users.")
                 .arg(QFile::decodeName(parent));
    return false;
  }
  if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
    const QString why = ErrorText(errno);
    *error = QCoreApplication::translate("TInstanceSlot", "Cannot create the folder %1: %2").arg(shown, why);
    return false;
  }
  struct stat st {};
  if (lstat(path.constData(), &st) != 0) {
    const QString why = ErrorText(errno);
    *error = QCoreApplication::translate("TInstanceSlot", "Cannot examine the folder %1: %2").arg(shown, why);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    *error = QCoreApplication::translate("TInstanceSlot", "%1 is not a folder.").arg(shown);
    return false;
  }
  if (st.st_uid != geteuid()) {
    *error = QCoreApplication::translate("TInstanceSlot", "The folder %1 does not belong to this user.").arg(shown);
    return false;
  }
  if (st.st_mode & 077) {
    *error = QCoreApplication::translate("TInstanceSlot", "The folder %1 is open to other users.").arg(shown);
    return false;
  }
  return true;
}

// What tells one owner's socket file from the next one's at the same path: a new file may get
// the inode number that the removed one had, but not its change time as well. Empty when there
// is no file.
QByteArray SocketIdentity(const QByteArray& path) {
  struct stat st {};
  if (path.isEmpty() || stat(path.constData(), &st) != 0) return QByteArray();
  return QByteArray::number(qulonglong(st.st_dev)) + ':' + QByteArray::number(qulonglong(st.st_ino)) + ':' +
         QByteArray::number(qlonglong(st.st_ctim.tv_sec)) + '.' + QByteArray::number(qlonglong(st.st_ctim.tv_nsec));
}

}  // namespace

TInstanceSlot::TInstanceSlot(const QString& name, int recordSize)
    : FName(name), FRecordSize(recordSize) {}

TInstanceSlot::~TInstanceSlot() {
  Close();
  CloseFd(FAnswerFd);
}

QString TInstanceSlot::FileName(const QString& name) {
  QByteArray bytes = name.toUtf8();
  for (int i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    const bool safe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '-' || (c == '.' && i > 0);
    if (!safe) bytes[i] = '_';
  }
  return bytes.isEmpty() ? QStringLiteral("_") : QString::fromLatin1(bytes);
}

QString TInstanceSlot::Folder(QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  // A relative runtime folder is no runtime folder at all.
  QByteArray parent = qgetenv("XDG_RUNTIME_DIR");
  QByteArray path;
  if (parent.startsWith('/')) {
    path = parent + "/qor";
  } else {
    parent = qgetenv("TMPDIR");
    if (!parent.startsWith('/')) parent = "/tmp";
    path = parent + "/qor-" + QByteArray::number(qulonglong(geteuid()));
  }
  while (parent.size() > 1 && parent.endsWith('/')) parent.chop(1);
  if (!CheckPrivateFolder(parent, path, error)) return QString();
  return QFile::decodeName(path);
}

bool TInstanceSlot::Fail(const QString& what, int code) {
  //: %1 is what failed, %2 the system's reason.
  FError = code ? tr("%1: %2").arg(what, ErrorText(code)) : what;
  errno = code;
  return false;
}

// Translated here, after the caller's errno was taken as code.
bool TInstanceSlot::Fail(const char* what, int code) { return Fail(tr(what), code); }

TSlotOpen TInstanceSlot::Open() {
  Close();
  FError.clear();
  FSocketPath.clear();
  FWakePath.clear();
  FLockPath.clear();
  QString error;
  const QString folder = Folder(&error);
  if (folder.isEmpty()) {
    FError = error;
    return TSlotOpen::Unavailable;
  }
  const QByteArray base = QFile::encodeName(folder + QLatin1Char('/') + FileName(FName));
  sockaddr_un probe;
  if (!FillUnixAddress(base + ".wake", probe)) {
    Fail(QT_TR_NOOP("The slot's path is too long for a socket"), ENAMETOOLONG);
    return TSlotOpen::Unavailable;
  }
  FSocketPath = base;
  FWakePath = base + ".wake";
  FLockPath = base + ".lock";
  const int lock = open(FLockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock < 0) {
    Fail(QT_TR_NOOP("Cannot open the slot's lock file"), errno);
    return TSlotOpen::Unavailable;
  }
  if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
    const int code = errno;
    close(lock);
    if (code == EWOULDBLOCK) return TSlotOpen::Taken;
    Fail(QT_TR_NOOP("Cannot lock the slot"), code);
    return TSlotOpen::Unavailable;
  }
  FLockFd = lock;
  int code = 0;
  FRecordFd = BindSocket(FSocketPath, &code);
  if (FRecordFd >= 0) FWakeFd = BindSocket(FWakePath, &code);
  if (FWakeFd < 0) {
    Close();
    Fail(QT_TR_NOOP("Cannot create the slot's socket"), code);
    return TSlotOpen::Unavailable;
  }
  return TSlotOpen::Owned;
}

void TInstanceSlot::Close() {
  if (FLockFd >= 0) {
    // The files go before the lock is released, so a new owner never loses its own sockets.
    if (FRecordFd >= 0) unlink(FSocketPath.constData());
    if (FWakeFd >= 0) unlink(FWakePath.constData());
  }
  CloseFd(FRecordFd);
  CloseFd(FWakeFd);
  CloseFd(FLockFd);
  FQueue.clear();
}

// Takes one datagram from fd. Returns -1 when none is waiting, 0 when it was dropped, 1 when it
// has exactly the expected size and comes from this user (then it is in payload, if given, and
// the sender's address in from, if given: empty for a sender without one).
static int ReceiveOne(int fd, int size, QByteArray* payload, QByteArray* from = nullptr) {
  QByteArray buffer(size > 0 ? size : 1, '\0');
  iovec io{buffer.data(), std::size_t(buffer.size())};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
  for (;;) {
    sockaddr_un sender{};
    msghdr message{};
    message.msg_name = &sender;
    message.msg_namelen = sizeof sender;
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t n = recvmsg(fd, &message, MSG_DONTWAIT | MSG_TRUNC | MSG_CMSG_CLOEXEC);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    bool ours = false;
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
      if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_CREDENTIALS &&
          c->cmsg_len >= CMSG_LEN(sizeof(ucred))) {
        ucred credentials;
        std::memcpy(&credentials, CMSG_DATA(c), sizeof credentials);
        ours = credentials.uid == geteuid();
      } else if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS) {
        // Descriptors sent along are never wanted: close them.
        const std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t i = 0; i < count; ++i) {
          int passed;
          std::memcpy(&passed, CMSG_DATA(c) + i * sizeof(int), sizeof passed);
          close(passed);
        }
      }
    }
    if (!ours || (size > 0 && n != size) || (message.msg_flags & MSG_CTRUNC)) return 0;
    if (payload) *payload = buffer;
    if (from) {
      // An unbound sender has no address: the length covers the family field at most.
      const auto length = std::size_t(message.msg_namelen);
      *from = length > sizeof(sa_family_t) && length <= sizeof sender
                  ? QByteArray(reinterpret_cast<const char*>(&sender), qsizetype(length))
                  : QByteArray();
    }
    return 1;
  }
}

void TInstanceSlot::Pump() {
  if (FRecordFd < 0) return;
  while (FQueue.size() < kMaxQueued) {
    QByteArray record;
    const int got = ReceiveOne(FRecordFd, FRecordSize, &record);
    if (got < 0) break;
    if (got == 0)
      ++FDropped;
    else
      FQueue.push_back(std::move(record));
  }
}

bool TInstanceSlot::TakeWakes() {
  if (FWakeFd < 0) return false;
  bool woken = false;
  std::vector<QByteArray> senders;
  QByteArray from;
  for (int got; (got = ReceiveOne(FWakeFd, 0, nullptr, &from)) >= 0;) {
    if (got <= 0) continue;
    woken = true;
    if (!from.isEmpty()) senders.push_back(from);
  }
  if (!senders.empty()) AnswerWakes(senders);
  return woken;
}

void TInstanceSlot::AnswerWakes(const std::vector<QByteArray>& senders) {
  // A writer's records are in the kernel queue before its wake-up is sent; once they are taken
  // from there (or wait behind a full queue, still in this process's socket) the writer may go.
  Pump();
  const char answer = 1;
  for (const QByteArray& to : senders)
    sendto(FWakeFd, &answer, 1, MSG_DONTWAIT | MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(to.constData()),
           socklen_t(to.size()));
}

bool TInstanceSlot::Full() const { return FQueue.size() >= kMaxQueued; }

int TInstanceSlot::Waiting() {
  Pump();
  return int(FQueue.size());
}

bool TInstanceSlot::Read(QByteArray& record) {
  Pump();
  if (FQueue.empty()) return false;
  record = std::move(FQueue.front());
  FQueue.pop_front();
  return true;
}

int TInstanceSlot::ConnectRecordSocket() {
  sockaddr_un address;
  if (!FillUnixAddress(FSocketPath, address)) {
    Fail(QT_TR_NOOP("The slot is not open"), ENOENT);
    return -1;
  }
  for (;;) {
    const int fd = NewSocket();
    if (fd < 0) {
      Fail(QT_TR_NOOP("Cannot create a socket"), errno);
      return -1;
    }
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
    const int code = errno;
    close(fd);
    if (code == EINTR) continue;
    if (code != ENOENT && code != ECONNREFUSED) {
      Fail(QT_TR_NOOP("Cannot reach the slot's owner"), code);
      return -1;
    }
    // The owner may have taken the lock without having bound its socket yet.
    const qint64 now = NowMs();
    if (FConnectDeadline < 0) FConnectDeadline = now + kConnectRetryMs;
    if (now >= FConnectDeadline) {
      Fail(QT_TR_NOOP("Cannot reach the slot's owner"), code);
      return -1;
    }
    usleep(5000);
  }
}

bool TInstanceSlot::Send(const QByteArray& record) {
  if (record.size() != FRecordSize) return Fail(tr("A record must have %1 bytes").arg(FRecordSize), EINVAL);
  const int fd = ConnectRecordSocket();
  if (fd < 0) return false;
  for (;;) {
    const ssize_t n = send(fd, record.constData(), std::size_t(record.size()),
                           MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n == record.size()) {
      close(fd);
      return true;
    }
    const int code = n < 0 ? errno : EIO;
    if (code == EINTR) continue;
    if (code == EAGAIN || code == EWOULDBLOCK) {
      // The owner's queue is full: wait for room, within the budget of this writer.
      const qint64 now = NowMs();
      if (FWriteDeadline < 0) FWriteDeadline = now + FWriteBudgetMs;
      if (now < FWriteDeadline) {
        pollfd p{fd, POLLOUT, 0};
        poll(&p, 1, int(FWriteDeadline - now));
        continue;
      }
    }
    close(fd);
    return Fail(QT_TR_NOOP("Cannot write to the slot"), code);
  }
}

bool TInstanceSlot::Wake() {
  sockaddr_un address;
  if (!FillUnixAddress(FWakePath, address)) return Fail(QT_TR_NOOP("The slot is not open"), ENOENT);
  CloseFd(FAnswerFd);
  FAnswerFd = NewSocket();
  if (FAnswerFd < 0) return Fail(QT_TR_NOOP("Cannot create a socket"), errno);
  // The answer socket gets a unique abstract address of its own (autobind), reports the sender
  // of what arrives, and, connected to the owner's wake socket, takes datagrams from it only.
  const int on = 1;
  const sa_family_t family = AF_UNIX;
  if (setsockopt(FAnswerFd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0 ||
      bind(FAnswerFd, reinterpret_cast<const sockaddr*>(&family), sizeof family) != 0 ||
      connect(FAnswerFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    const int code = errno;
    CloseFd(FAnswerFd);
    return Fail(QT_TR_NOOP("Cannot wake the slot's owner"), code);
  }
  FWokenOwner = SocketIdentity(FWakePath);
  const char byte = 1;
  for (;;) {
    const ssize_t n = send(FAnswerFd, &byte, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n == 1) return true;
    const int code = errno;
    if (code == EINTR) continue;
    if (code == EAGAIN || code == EWOULDBLOCK) {
      // Every writer waits for the answer to its own wake-up, so it must arrive: wait for room.
      const qint64 now = NowMs();
      if (FWriteDeadline < 0) FWriteDeadline = now + FWriteBudgetMs;
      if (now < FWriteDeadline) {
        pollfd p{FAnswerFd, POLLOUT, 0};
        poll(&p, 1, int(FWriteDeadline - now));
        continue;
      }
    }
    return Fail(QT_TR_NOOP("Cannot wake the slot's owner"), code);
  }
}

bool TInstanceSlot::WaitForAnswer(int milliseconds) {
  if (FAnswerFd < 0) {
    // No wake-up went out: nothing can answer, but the caller's pace stays the same.
    poll(nullptr, 0, milliseconds);
    return false;
  }
  const qint64 deadline = NowMs() + milliseconds;
  for (;;) {
    for (int got; (got = ReceiveOne(FAnswerFd, 0, nullptr)) >= 0;)
      if (got > 0) return true;
    const qint64 now = NowMs();
    if (now >= deadline) return false;
    pollfd p{FAnswerFd, POLLIN, 0};
    poll(&p, 1, int(deadline - now));
  }
}

bool TInstanceSlot::OwnerChanged() const {
  const QByteArray now = SocketIdentity(FWakePath);
  return !now.isEmpty() && now != FWokenOwner;
}
