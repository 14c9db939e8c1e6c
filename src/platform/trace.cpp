// SPDX-License-Identifier: GPL-3.0-or-later
// Trace scopes and the monitor's socket: AF_UNIX datagrams in the user's private runtime folder.
#include "platform/trace.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/instanceslot.h"
#include "platform/unixaddress.h"

namespace {

// How often a sender looks for a monitor while none listens.
constexpr qint64 kProbeIntervalMs = 1000;
// How long a message waits for room in a busy monitor's queue; after one such wait ran out the
// monitor counts as stuck, and messages are dropped without waiting until one goes through.
constexpr int kSendWaitMs = 100;
constexpr int kHeaderSize = 4;

thread_local int gDepth = 0;

qint64 CoarseNowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
  return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// A traced operation may report its failure through errno: tracing leaves it as it was.
class TKeepErrno {
public:
  TKeepErrno() : FErrno(errno) {}
  ~TKeepErrno() { errno = FErrno; }

private:
  int FErrno;
};

// The sending side, shared by every thread; only looked at under the lock once a monitor listens.
class TSender {
public:
  bool Active() {
    if (FConnected.load(std::memory_order_relaxed)) return true;
    if (CoarseNowMs() < FNextProbe.load(std::memory_order_relaxed)) return false;
    const TKeepErrno keep;
    return Probe();
  }

  void Recheck() {
    std::lock_guard lock(FMutex);
    if (FConnected.load(std::memory_order_relaxed)) Disconnect();
    FNextProbe.store(0, std::memory_order_relaxed);
  }

  void Send(const QByteArray& datagram) {
    const TKeepErrno keep;
    std::lock_guard lock(FMutex);
    if (FFd < 0 || !FConnected.load(std::memory_order_relaxed)) return;
    for (;;) {
      if (send(FFd, datagram.constData(), std::size_t(datagram.size()), MSG_DONTWAIT | MSG_NOSIGNAL) >= 0) {
        FStuck = false;
        return;
      }
      if (errno == EINTR) continue;
      if (errno == EAGAIN && !FStuck) {
        pollfd p{FFd, POLLOUT, 0};
        if (poll(&p, 1, kSendWaitMs) > 0 && (p.revents & POLLOUT)) continue;
        FStuck = true;
        return;
      }
      if (errno == EAGAIN) return;  // stuck monitor: dropped
      // The monitor went away.
      Disconnect();
      return;
    }
  }

private:
  bool Probe() {
    std::lock_guard lock(FMutex);
    if (FConnected.load(std::memory_order_relaxed)) return true;
    FNextProbe.store(CoarseNowMs() + kProbeIntervalMs, std::memory_order_relaxed);
    const QByteArray path = QFile::encodeName(TTraceMonitor::SocketPath());
    sockaddr_un address;
    if (!FillUnixAddress(path, address)) return false;
    if (FFd < 0) FFd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (FFd < 0) return false;
    if (connect(FFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      // A failed connect leaves the socket in no known state: the next probe starts afresh.
      close(FFd);
      FFd = -1;
      return false;
    }
    FStuck = false;
    FConnected.store(true, std::memory_order_relaxed);
    return true;
  }

  // Called with the lock held.
  void Disconnect() {
    FConnected.store(false, std::memory_order_relaxed);
    FNextProbe.store(CoarseNowMs() + kProbeIntervalMs, std::memory_order_relaxed);
    close(FFd);
    FFd = -1;
  }

  std::mutex FMutex;
  std::atomic<bool> FConnected{false};
  std::atomic<qint64> FNextProbe{0};
  int FFd = -1;
  bool FStuck = false;
};

TSender& Sender() {
  static TSender* sender = new TSender;  // never destroyed: scopes may run during exit
  return *sender;
}

QByteArray VFormat(const char* format, va_list args) {
  char buffer[TraceTextLimit + 1];
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  if (n < 0) return {};
  return QByteArray(buffer, std::min(n, TraceTextLimit));
}

QByteArray Prefix(int depth) { return QByteArray(depth, '+'); }

void SendText(int level, const QByteArray& text) { Sender().Send(EncodeTraceMessage(level, text)); }

}  // namespace

bool TraceActive() { return Sender().Active(); }
void TraceRecheck() { Sender().Recheck(); }

// ---- scopes

TraceClass::TraceClass(int level, const char* name, Deferred)
    : FName(name), FLevel(level), FDepth(gDepth++), FSent(TraceActive()) {}

TraceClass::TraceClass(int level, const char* name) : TraceClass(level, name, Deferred{}) {
  if (FSent) SendText(FLevel, Prefix(FDepth) + '[' + FName + "] Enter");
}

TraceClass::TraceClass(int level, const char* name, const char* format, ...) : TraceClass(level, name, Deferred{}) {
  if (!FSent) return;
  va_list args;
  va_start(args, format);
  const QByteArray details = VFormat(format, args);
  va_end(args);
  SendEnter(details);
}

void TraceClass::SendEnter(const QByteArray& details) {
  SendText(FLevel, Prefix(FDepth) + '[' + FName + "] Enter: " + details.left(TraceTextLimit) + ' ');
}

TraceClass::~TraceClass() {
  --gDepth;
  if (FSent) SendText(FLevel, Prefix(FDepth) + '[' + FName + "] Exit");
}

void TraceClass::Trace(const char* format, ...) {
  if (!TraceActive()) return;
  va_list args;
  va_start(args, format);
  const QByteArray text = VFormat(format, args);
  va_end(args);
  SendText(FLevel, Prefix(FDepth) + '[' + FName + "] " + text);
}

int TraceClass::Depth() { return gDepth; }

// ---- messages

QByteArray EncodeTraceMessage(int level, const QByteArray& text) {
  QByteArray d(kHeaderSize, '\0');
  const quint32 l = quint32(level);
  for (int i = 0; i < kHeaderSize; ++i) d[i] = char((l >> (8 * i)) & 0xFF);
  QByteArray t = text.left(TraceTextLimit);
  t.replace('\0', ' ');
  return d + t + '\0';
}

bool DecodeTraceMessage(const QByteArray& datagram, TTraceMessage& message) {
  if (datagram.size() <= kHeaderSize || datagram.size() > kHeaderSize + TraceTextLimit + 1 ||
      datagram.back() != '\0')
    return false;
  quint32 l = 0;
  for (int i = 0; i < kHeaderSize; ++i) l |= quint32(quint8(datagram[i])) << (8 * i);
  const QByteArray text = datagram.mid(kHeaderSize, datagram.size() - kHeaderSize - 1);
  if (text.contains('\0')) return false;
  message.Level = int(l);
  message.Text = text;
  return true;
}

// ---- the monitor

TTraceMonitor::~TTraceMonitor() { Close(); }

QString TTraceMonitor::SocketPath(QString* error) {
  const QString folder = TInstanceSlot::Folder(error);
  if (folder.isEmpty()) return {};
  return folder + QLatin1Char('/') + TInstanceSlot::FileName(QString::fromLatin1(TraceMonitorTitle));
}

bool TTraceMonitor::Open() {
  Close();
  FError.clear();
  QString error;
  const QString path = SocketPath(&error);
  if (path.isEmpty()) {
    FError = error;
    return false;
  }
  FPath = QFile::encodeName(path);
  sockaddr_un address;
  if (!FillUnixAddress(FPath, address)) {
    FError = QCoreApplication::translate("TTraceMonitor", "The path %1 is too long for a socket.").arg(path);
    return false;
  }
  // A socket that takes a connection belongs to a monitor that is still running.
  const int probe = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (probe >= 0) {
    const bool live = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    if (live) {
      FError = QCoreApplication::translate("TTraceMonitor", "Another trace monitor is running (%1).").arg(path);
      return false;
    }
  }
  FFd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (FFd < 0) {
    FError = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  unlink(FPath.constData());
  if (bind(FFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    const QString why = QString::fromLocal8Bit(std::strerror(errno));
    FError = QCoreApplication::translate("TTraceMonitor", "Cannot listen at %1: %2").arg(path, why);
    close(FFd);
    FFd = -1;
    return false;
  }
  return true;
}

void TTraceMonitor::Close() {
  if (FFd < 0) return;
  unlink(FPath.constData());
  close(FFd);
  FFd = -1;
}

bool TTraceMonitor::Receive(TTraceMessage& message, int timeoutMs) {
  if (FFd < 0) return false;
  QByteArray buffer(kHeaderSize + TraceTextLimit + 2, '\0');
  for (;;) {
    const ssize_t n = recv(FFd, buffer.data(), std::size_t(buffer.size()), MSG_DONTWAIT);
    if (n >= 0) {
      if (DecodeTraceMessage(buffer.left(qsizetype(n)), message)) return true;
      continue;  // not a message (too long ones arrive cut and fail here)
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN || timeoutMs == 0) return false;
    pollfd p{FFd, POLLIN, 0};
    const int r = poll(&p, 1, timeoutMs);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
  }
}
