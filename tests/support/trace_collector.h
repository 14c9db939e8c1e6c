// SPDX-License-Identifier: GPL-3.0-or-later
// A trace monitor for tests: listens in a private runtime folder of its own (so that no other
// program's traces arrive and no other monitor is disturbed) and collects the texts on a thread
// of its own, as a real monitor drains its queue while the traced program runs.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "platform/trace.h"

class TTraceCollector {
public:
  TTraceCollector() : FOldRuntime(qgetenv("XDG_RUNTIME_DIR")), FHadRuntime(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
    chmod(QFile::encodeName(FRuntime.path()).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FRuntime.path()));
    TraceRecheck();
  }
  ~TTraceCollector() {
    Stop();
    if (FHadRuntime) qputenv("XDG_RUNTIME_DIR", FOldRuntime);
    else qunsetenv("XDG_RUNTIME_DIR");
    TraceRecheck();
  }

  // Starts listening; false when the monitor socket cannot be bound.
  bool Start() {
    if (!FMonitor.Open()) return false;
    TraceRecheck();
    FRun = true;
    FThread = std::thread([this] {
      TTraceMessage m;
      while (FRun)
        if (FMonitor.Receive(m, 20)) {
          std::lock_guard lock(FMutex);
          FMessages.push_back(m);
        }
    });
    return true;
  }
  void Stop() {
    FRun = false;
    if (FThread.joinable()) FThread.join();
    FMonitor.Close();
    TraceRecheck();
  }
  QString Error() const { return FMonitor.LastError(); }

  // Every text that arrived so far, in order, and clears them. Waits (a few seconds at most)
  // until a marker sent now has come through, so nothing sent before is still on its way.
  QByteArrayList Take() {
    QByteArrayList texts;
    for (const TTraceMessage& m : TakeMessages()) texts << m.Text;
    return texts;
  }
  // As Take, with the levels.
  std::vector<TTraceMessage> TakeMessages() {
    if (FRun) {
      { TraceClass marker(0, kMarker); }
      for (int i = 0; i < 1000 && !HasMarker(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::lock_guard lock(FMutex);
    std::vector<TTraceMessage> result;
    for (const TTraceMessage& m : FMessages)
      if (!m.Text.contains(kMarker)) result.push_back(m);
    FMessages.clear();
    return result;
  }

private:
  static constexpr const char* kMarker = "TTraceCollector::Marker";
  bool HasMarker() {
    std::lock_guard lock(FMutex);
    for (const TTraceMessage& m : FMessages)
      if (m.Text.contains(kMarker) && m.Text.endsWith("Exit")) return true;
    return false;
  }

  QTemporaryDir FRuntime;
  QByteArray FOldRuntime;
  bool FHadRuntime;
  TTraceMonitor FMonitor;
  std::atomic<bool> FRun{false};
  std::thread FThread;
  std::mutex FMutex;
  std::vector<TTraceMessage> FMessages;
};
