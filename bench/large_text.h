// Large text for the benchmarks: lines like a source or log file, of varying length, some long,
// ending in CR LF; the same bytes on every run.
#pragma once

#include <QByteArray>

inline QByteArray LargeLogText(qsizetype bytes) {
  QByteArray text;
  text.reserve(bytes + 200);
  unsigned seed = 12345;
  int line = 0;
  while (text.size() < bytes) {
    seed = seed * 1103515245u + 12345u;
    const int words = 3 + int((seed >> 16) % 18);
    text += "Line " + QByteArray::number(line++) + ":";
    for (int w = 0; w < words; ++w) {
      seed = seed * 1103515245u + 12345u;
      static const char* const vocabulary[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta",
                                               "eta", "theta", "iota", "kappa", "lambda", "mu"};
      text += ' ';
      text += vocabulary[(seed >> 16) % 12];
    }
    text += "\r\n";
  }
  return text;
}
