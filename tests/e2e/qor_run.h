// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real qor binary in a private environment: its own runtime and configuration folders,
// offscreen, with the slot's record trace switched on so that a test sees what arrived.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "config/configuration.h"

struct TTraceRecord {
  int Id = 0;
  QString Text;
  bool operator==(const TTraceRecord&) const = default;
};

inline void PrintTo(const TTraceRecord& r, std::ostream* os) {
  *os << "{" << r.Id << ", \"" << r.Text.toStdString() << "\"}";
}

class TQorRun {
public:
  TQorRun() {
    const QString runtime = Dir() + "/runtime";
    QDir().mkpath(runtime);
    chmod(QFile::encodeName(runtime).constData(), 0700);
    FEnv = QProcessEnvironment::systemEnvironment();
    FEnv.insert("XDG_RUNTIME_DIR", runtime);
    FEnv.insert("XDG_CONFIG_HOME", Dir() + "/config");
    FEnv.insert("XDG_STATE_HOME", Dir() + "/state");  // journals of unsaved work
    FEnv.insert("QOR_SYSTEM_CONFIG_DIR", Dir() + "/system");
    FEnv.insert("QT_QPA_PLATFORM", "offscreen");
    // The English source texts, whatever language the one running the tests has.
    FEnv.insert("LANGUAGE", "C");
    FEnv.insert("QOR_SLOT_TRACE", TraceFile());
    // A configuration key as a first start leaves it, so that no start shows the first-start
    // warning (nobody could answer it offscreen).
    WithRegistry([] { DEFAULTS().ReadConfiguration(); });
  }

  // Runs f with this process's registry pointed at the program's hives.
  void WithRegistry(const std::function<void()>& f) {
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME"), oldSystem = qgetenv("QOR_SYSTEM_CONFIG_DIR");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Dir() + "/config"));
    qputenv("QOR_SYSTEM_CONFIG_DIR", QFile::encodeName(Dir() + "/system"));
    f();
    qputenv("XDG_CONFIG_HOME", oldConfig);
    qputenv("QOR_SYSTEM_CONFIG_DIR", oldSystem);
  }
  ~TQorRun() { StopFirst(); }

  QString Dir() const { return FDir.path(); }
  QString TraceFile() const { return Dir() + "/trace.log"; }
  QString SocketFile() const { return Dir() + "/runtime/qor/RUX_Qor3_MailSlot"; }
  QProcessEnvironment& Env() { return FEnv; }
  static QString Binary() { return QStringLiteral(QOR_BINARY_DIR "/qor"); }

  // Starts a first copy and waits until it owns the slot and answers a hand-off.
  bool StartFirst(const QStringList& arguments = {}) {
    struct stat before{};
    const bool hadSocket = stat(QFile::encodeName(SocketFile()).constData(), &before) == 0;
    FFirst = std::make_unique<QProcess>();
    FFirst->setProcessEnvironment(FEnv);
    FFirst->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FFirst->setWorkingDirectory(Dir());
    FFirst->start(Binary(), arguments);
    if (!FFirst->waitForStarted(10000)) return false;
    // Owning means a socket of its own (an earlier owner may have left one behind).
    if (!WaitUntil([&] {
          struct stat now{};
          return FFirst->state() == QProcess::Running &&
                 stat(QFile::encodeName(SocketFile()).constData(), &now) == 0 &&
                 (!hadSocket || now.st_ino != before.st_ino || now.st_ctim.tv_nsec != before.st_ctim.tv_nsec ||
                  now.st_ctim.tv_sec != before.st_ctim.tv_sec);
        }))
      return false;
    auto probe = StartSecond({}, Dir());
    const qint64 pid = Pid(*probe);
    FProbes.insert(pid);
    if (!probe->waitForFinished(20000)) return false;
    return WaitUntil([&] {
      for (const auto& [sender, record] : ReadTrace())
        if (sender == pid && record.Id == 3) return true;
      return false;
    });
  }

  bool FirstRunning() const { return FFirst && FFirst->state() == QProcess::Running; }
  QProcess* First() const { return FFirst.get(); }

  void KillFirst() {
    if (!FFirst) return;
    kill(pid_t(FFirst->processId()), SIGKILL);
    FFirst->waitForFinished(10000);
  }
  // Asks the first copy to end the way a session end does; returns its exit code (-1: hung).
  int StopFirst() {
    if (!FirstRunning()) return FFirst ? FFirst->exitCode() : -1;
    FFirst->terminate();
    if (FFirst->waitForFinished(20000)) return FFirst->exitCode();
    FFirst->kill();
    FFirst->waitForFinished(5000);
    return -1;
  }

  std::unique_ptr<QProcess> StartSecond(const QStringList& arguments, const QString& cwd) {
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(FEnv);
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->setWorkingDirectory(cwd);
    p->start(Binary(), arguments);
    p->waitForStarted(10000);
    p->setProperty("pid", p->processId());  // processId() is 0 once it has ended
    return p;
  }
  static qint64 Pid(const QProcess& p) { return p.property("pid").toLongLong(); }
  // Runs a later start to its end; its exit code, or -1 when it did not end.
  int RunSecond(const QStringList& arguments, const QString& cwd) {
    auto p = StartSecond(arguments, cwd);
    if (!p->waitForFinished(10000)) {
      p->kill();
      p->waitForFinished();
      return -1;
    }
    return p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
  }

  // The records the first copies took from the slot, apart from the start-up probes.
  std::vector<TTraceRecord> Records() const {
    std::vector<TTraceRecord> result;
    for (const auto& [sender, record] : ReadTrace())
      if (!FProbes.contains(sender)) result.push_back(record);
    return result;
  }
  QMap<qint64, std::vector<TTraceRecord>> RecordsBySender() const {
    QMap<qint64, std::vector<TTraceRecord>> result;
    for (const auto& [sender, record] : ReadTrace())
      if (!FProbes.contains(sender)) result[sender].push_back(record);
    return result;
  }
  bool WaitForRecords(std::size_t count) {
    return WaitUntil([&] { return Records().size() >= count; });
  }

  template <class F>
  static bool WaitUntil(F done, int ms = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
      if (clock.elapsed() > ms) return false;
      usleep(5000);
    }
    return true;
  }

private:
  std::vector<std::pair<qint64, TTraceRecord>> ReadTrace() const {
    std::vector<std::pair<qint64, TTraceRecord>> result;
    QFile f(TraceFile());
    if (!f.open(QIODevice::ReadOnly)) return result;
    for (const QByteArray& line : f.readAll().split('\n')) {
      const int a = line.indexOf(' '), b = line.indexOf(' ', a + 1);
      if (a < 0 || b < 0) continue;
      result.push_back({line.left(a).toLongLong(),
                        {line.mid(a + 1, b - a - 1).toInt(), QFile::decodeName(line.mid(b + 1))}});
    }
    return result;
  }

  QTemporaryDir FDir;
  QProcessEnvironment FEnv;
  std::unique_ptr<QProcess> FFirst;
  QSet<qint64> FProbes;
};
