// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of a hive that holds many keys, or one key with many values: opening a key reads the
// whole file, and closing it with a change reads, merges and writes the whole file again.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "platform/hivefile.h"
#include "platform/registry.h"

namespace {

const QString kRoot = QStringLiteral("HKEY_CURRENT_USER");

// A hive of `count` keys of two values each, or of one key with `count` values.
QByteArray HiveText(int count, bool wide) {
  THive hive(kRoot);
  if (wide) {
    THiveKey& key = hive.AddKey(QStringLiteral("Software\\Bench"));
    for (int i = 0; i < count; ++i) key.Set(QStringLiteral("Value%1").arg(i), THiveValue::Number(quint32(i)));
  } else {
    for (int i = 0; i < count; ++i) {
      THiveKey& key = hive.AddKey(QStringLiteral("Software\\Bench\\Key%1").arg(i));
      key.Set(QStringLiteral("Name"), THiveValue::String(QStringLiteral("key %1").arg(i)));
      key.Set(QStringLiteral("Number"), THiveValue::Number(quint32(i)));
    }
  }
  return FormatHive(hive);
}

// One open of a key, one changed value and the close that writes the hive.
void OpenAndWrite(benchmark::State& state, bool wide) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("HKEY_CURRENT_USER.reg"));
  QFile f(file);
  f.open(QIODevice::WriteOnly);
  f.write(HiveText(int(state.range(0)), wide));
  f.close();
  const QString key = wide ? QStringLiteral("\\Software\\Bench") : QStringLiteral("\\Software\\Bench\\Key7");
  int round = 0;
  for (auto _ : state) {
    TRegistry r;
    r.SetHiveFileName(file);
    if (!r.OpenKey(key, false)) state.SkipWithError("the key is missing");
    r.WriteInteger(QStringLiteral("Round"), ++round);
    if (!r.CloseKey()) state.SkipWithError("the close failed");
  }
}

void BM_OpenAndWriteManyKeys(benchmark::State& state) { OpenAndWrite(state, false); }
BENCHMARK(BM_OpenAndWriteManyKeys)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_OpenAndWriteManyValues(benchmark::State& state) { OpenAndWrite(state, true); }
BENCHMARK(BM_OpenAndWriteManyValues)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_ParseManyKeys(benchmark::State& state) {
  const QByteArray text = HiveText(int(state.range(0)), false);
  for (auto _ : state) benchmark::DoNotOptimize(ParseHive(text, kRoot));
}
BENCHMARK(BM_ParseManyKeys)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
