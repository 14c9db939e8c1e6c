// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and exit cost of the configuration: reading and writing the whole key through the
// hive file, as every process does once at each end.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>

#include "config/configuration.h"
#include "platform/printers.h"

namespace {

// The caller owns dir and must keep it alive while measuring, since its destructor deletes the
// folder that XDG_CONFIG_HOME names.
void Prepare(QTemporaryDir& dir) {
  qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
  DEFAULTS d;
  d.AddDefaultStyle();
  AddDefaultFilters(d.Filters);
  for (int i = 0; i < 20; ++i) d.MRU.Add(QString("/home/user/documents/file%1.txt").arg(i));
  d.WriteConfiguration();
}

void BM_ReadConfiguration(benchmark::State& state) {
  QTemporaryDir dir;
  Prepare(dir);
  for (auto _ : state) {
    // A fresh object per iteration starts each read from the same state, so its construction and
    // destruction are timed too.
    DEFAULTS d;
    benchmark::DoNotOptimize(d.ReadConfiguration());
  }
}
BENCHMARK(BM_ReadConfiguration)->Unit(benchmark::kMicrosecond);

void BM_WriteConfiguration(benchmark::State& state) {
  QTemporaryDir dir;
  Prepare(dir);
  DEFAULTS d;
  // Done before the loop, so that only the write is timed.
  d.ReadConfiguration();
  for (auto _ : state) benchmark::DoNotOptimize(d.WriteConfiguration());
}
BENCHMARK(BM_WriteConfiguration)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Must precede QApplication, whose constructor picks the platform plugin; a value already set is
  // kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  TFixedPrinterSource printers({"Print to PDF"}, "Print to PDF");
  SetPrinterSource(&printers);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // Withdraws the pointer to the local printers before that object is destroyed.
  SetPrinterSource(nullptr);
  return 0;
}
