// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of starting the editor with no file to its first paint, against a minimal
// QPlainTextEdit window (bench_start_peer) in the same run. Each start is a process of its own,
// timed from just before it is spawned to the moment its window has finished the first paint
// (the QOR_FIRST_PAINT_EXIT probe prints it and the program quits), with its peak RSS as the
// kernel reports it when the process has ended. The two programs take turns, so that a change of
// load on the machine reaches both alike; one untimed start of each comes first (page cache).
// The editor runs in private configuration and runtime folders, with a configuration as a
// previous start leaves it. The window system is the environment's (QT_QPA_PLATFORM, DISPLAY).
//
//   bench_start [runs [editor]]   (default 11 runs, at least 5; editor: another build of the
//                                  program to time in place of this one, an older one say)
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "config/configuration.h"

extern char** environ;

namespace {

struct TStart {
  bool Ok = false;
  double Ms = 0;       // spawn to the end of the first paint
  double PeakMiB = 0;  // the process's peak resident set
};

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The environment of every start: this one's, with the private folders and the probe.
std::vector<std::string> StartEnvironment(const QString& dir) {
  std::vector<std::string> env;
  const auto own = [](const std::string& entry) {
    for (const char* name : {"XDG_RUNTIME_DIR=", "XDG_CONFIG_HOME=", "QOR_SYSTEM_CONFIG_DIR=", "QOR_FIRST_PAINT_EXIT="})
      if (entry.rfind(name, 0) == 0) return true;
    return false;
  };
  for (char** e = environ; *e; ++e)
    if (!own(*e)) env.emplace_back(*e);
  env.push_back("XDG_RUNTIME_DIR=" + (dir + "/runtime").toStdString());
  env.push_back("XDG_CONFIG_HOME=" + (dir + "/config").toStdString());
  env.push_back("QOR_SYSTEM_CONFIG_DIR=" + (dir + "/system").toStdString());
  env.push_back("QOR_FIRST_PAINT_EXIT=1");
  return env;
}

// One start; its standard error goes to errorLog (the platform's chatter would hide the table),
// which is shown when the start fails.
TStart Start(const std::string& program, const std::vector<std::string>& env, const std::string& errorLog) {
  TStart result;
  int out[2];
  if (pipe(out) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  const long long started = NowNs();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return result;
  }
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
  close(out[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return result;
  const std::size_t at = text.find("first-paint ");
  if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s did not report its first paint; its messages:\n", program.c_str());
    if (FILE* log = std::fopen(errorLog.c_str(), "r")) {
      for (int c; (c = std::fgetc(log)) != EOF;) std::fputc(c, stderr);
      std::fclose(log);
    }
    return result;
  }
  const long long painted = std::atoll(text.c_str() + at + std::strlen("first-paint "));
  result.Ms = double(painted - started) / 1e6;
  result.PeakMiB = double(usage.ru_maxrss) / 1024.0;  // KiB on Linux
  result.Ok = painted > started;
  return result;
}

double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string LoadAverage() {
  double load[3] = {0, 0, 0};
  if (getloadavg(load, 3) != 3) return "unknown";
  char text[64];
  std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = std::max(5, argc > 1 ? std::atoi(argv[1]) : 11);
  QCoreApplication app(argc, argv);
  QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/qor-bench-start-XXXXXX"));
  if (!dir.isValid()) return 2;
  const QString runtime = dir.path() + QStringLiteral("/runtime");
  QDir().mkpath(runtime);
  chmod(QFile::encodeName(runtime).constData(), 0700);

  // A configuration key as a first start leaves it, so that no start shows the first-start
  // warning and every start reads a whole key.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
  qputenv("QOR_SYSTEM_CONFIG_DIR", QFile::encodeName(dir.path() + QStringLiteral("/system")));
  DEFAULTS().ReadConfiguration();

  const std::vector<std::string> env = StartEnvironment(dir.path());
  const std::string errorLog = (dir.path() + QStringLiteral("/stderr.log")).toStdString();
  const std::string programs[2] = {argc > 2 ? argv[2] : QOR_BINARY, QOR_PEER_BINARY};
  const char* names[2] = {"qor", "QPlainTextEdit window"};
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  std::printf("start to first paint, %d runs each, taking turns; platform %s%s%s\n", runs,
              platform.isEmpty() ? "default" : platform.constData(), qEnvironmentVariableIsSet("DISPLAY") ? ", DISPLAY " : "",
              qgetenv("DISPLAY").constData());
  std::printf("editor %s\nload average before: %s\n", programs[0].c_str(), LoadAverage().c_str());
  for (const std::string& program : programs)
    if (!Start(program, env, errorLog).Ok) return 1;

  std::vector<double> ms[2], peak[2];
  int failed = 0;
  for (int run = 0; run < runs; ++run)
    for (int which : {run % 2, 1 - run % 2}) {
      const TStart s = Start(programs[which], env, errorLog);
      if (!s.Ok) {
        ++failed;
        continue;
      }
      ms[which].push_back(s.Ms);
      peak[which].push_back(s.PeakMiB);
    }
  std::printf("load average after: %s\n", LoadAverage().c_str());
  std::printf("%-24s %10s %10s %10s %14s\n", "program", "median ms", "min ms", "max ms", "peak RSS MiB");
  for (int which : {0, 1}) {
    if (ms[which].empty()) continue;
    std::printf("%-24s %10.1f %10.1f %10.1f %14.1f\n", names[which], Median(ms[which]),
                *std::min_element(ms[which].begin(), ms[which].end()),
                *std::max_element(ms[which].begin(), ms[which].end()), Median(peak[which]));
  }
  if (!ms[0].empty() && !ms[1].empty())
    std::printf("qor / minimal: %.2f times the time, %.2f times the memory\n", Median(ms[0]) / Median(ms[1]),
                Median(peak[0]) / Median(peak[1]));
  if (failed) std::printf("%d starts did not report a first paint\n", failed);
  return failed ? 1 : 0;
}
