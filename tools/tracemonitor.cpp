// SPDX-License-Identifier: GPL-3.0-or-later
// The trace monitor: listens at the monitor's socket and prints every trace message of the
// editors of this user that arrives, one line each, until interrupted.
#include <QByteArray>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/trace.h"

namespace {

volatile std::sig_atomic_t gStop = 0;

void Stop(int) { gStop = 1; }

void Usage() {
  std::fprintf(stderr,
               "usage: qor-tracemonitor [-l LEVEL]\n"
               "Prints the trace scopes of running editors. With -l, only messages of that level\n"
               "or below: 0 creation, 3 operations, 5 property writes, 7 property reads,\n"
               "9 message handlers.\n");
}

}  // namespace

int main(int argc, char** argv) {
  int maxLevel = 9;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-l") == 0 && i + 1 < argc) {
      char* end = nullptr;
      maxLevel = int(std::strtol(argv[++i], &end, 10));
      if (!end || *end) {
        Usage();
        return 2;
      }
    } else {
      Usage();
      return 2;
    }
  }
  TTraceMonitor monitor;
  if (!monitor.Open()) {
    std::fprintf(stderr, "qor-tracemonitor: %s\n", monitor.LastError().toLocal8Bit().constData());
    return 1;
  }
  struct sigaction action {};
  action.sa_handler = Stop;
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &action, nullptr);
  std::fprintf(stderr, "%s: listening at %s\n", TraceMonitorTitle,
               TTraceMonitor::SocketPath().toLocal8Bit().constData());
  TTraceMessage message;
  while (!gStop) {
    if (!monitor.Receive(message, 250)) continue;
    if (message.Level > maxLevel) continue;
    // Texts come from other programs: no control characters reach the terminal.
    for (char& c : message.Text)
      if (quint8(c) < 0x20 || c == 0x7F) c = '?';
    std::printf("%d %s\n", message.Level, message.Text.constData());
    std::fflush(stdout);
  }
  return 0;
}
