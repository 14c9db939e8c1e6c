// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of trace scopes: a scope while no monitor listens (what every traced operation pays
// in normal use), with and without details, and a scope while a monitor drains the messages.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include <sys/stat.h>

#include "platform/trace.h"
#include "richedit/ruxrichedit.h"

namespace {

// A private runtime folder, so that no monitor of the user's is found or disturbed.
class TPrivateRuntime {
public:
  TPrivateRuntime() {
    chmod(QFile::encodeName(FDir.path()).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FDir.path()));
    TraceRecheck();
  }
  ~TPrivateRuntime() { TraceRecheck(); }

private:
  QTemporaryDir FDir;
};

void BM_IdleScope(benchmark::State& state) {
  TPrivateRuntime runtime;
  for (auto _ : state) {
    TraceClass trace(tlRead, "TBench::GetValue");
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_IdleScope);

void BM_IdleScopeWithDetails(benchmark::State& state) {
  TPrivateRuntime runtime;
  const QString text(1000, u'x');
  int i = 0;
  for (auto _ : state) {
    TraceClass a(tlWrite, "TBench::SetValue", "value = %i", ++i);
    TraceClass b(tlWrite, "TBench::SetText", [&text] { return text; });
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_IdleScopeWithDetails);

// An editor read that the line list makes once per line.
void BM_EditorLineIndexIdle(benchmark::State& state) {
  TPrivateRuntime runtime;
  TRuxRichEdit edit;
  QString text;
  for (int i = 0; i < 1000; ++i) text += QStringLiteral("line %1\r\n").arg(i);
  edit.SetTextValue(text);
  int line = 0;
  for (auto _ : state) benchmark::DoNotOptimize(edit.LineIndex(line++ % 1000));
}
BENCHMARK(BM_EditorLineIndexIdle);

void BM_ScopeWithMonitor(benchmark::State& state) {
  TPrivateRuntime runtime;
  TTraceMonitor monitor;
  if (!monitor.Open()) {
    state.SkipWithError("no monitor socket");
    return;
  }
  TraceRecheck();
  std::atomic<bool> run{true};
  std::thread drain([&] {
    TTraceMessage m;
    while (run) monitor.Receive(m, 20);
  });
  for (auto _ : state) {
    TraceClass trace(tlOperation, "TBench::Operation", "value = %i", 42);
  }
  run = false;
  drain.join();
}
BENCHMARK(BM_ScopeWithMonitor);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
