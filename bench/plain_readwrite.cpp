// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of reading a large plain text into the buffer and writing it back as a save does,
// without the disk: the benchmark lines (ASCII, CR LF) and Latin and CJK lines in turn, in
// UTF-8, decoded into the buffer in blocks of 8 MiB as the loader hands them (against
// QString::fromUtf8 of the whole), then encoded to UTF-8, Windows-1252 and UTF-16 into a sink
// that only counts the bytes (against QStringEncoder on the same text as one QString; Latin-1
// stands in for Windows-1252). Medians of the runs, in ms.
//
//   bench_plain_readwrite [runs [MB]]   (default 5 runs of 100 MB)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "large_text.h"
#include "platform/richedit/textbuffer.h"

namespace {

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

void LoadInto(TTextBuffer& buffer, const QByteArray& bytes) {
  constexpr qsizetype block = qsizetype(8) << 20;
  buffer.BeginLoad(TTextEncoding::teUtf8, bytes.size());
  for (qsizetype i = 0; i < bytes.size(); i += block)
    buffer.AppendBytes(bytes.constData() + i, std::min(block, bytes.size() - i));
  buffer.EndLoad();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const qint64 mb = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
  QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/qor-plain-write-XXXXXX"));
  if (!dir.isValid()) return 1;
  std::printf("%lld MB texts, medians of %d runs, ms to decode (read) or encode the whole text\n", (long long)mb, runs);
  std::printf("%-10s %-14s %10s %10s %8s\n", "text", "encoding", "buffer", "QString", "ratio");
  for (const bool mixed : {false, true}) {
    const QString path = dir.filePath(QStringLiteral("text.txt"));
    qint64 size = 0, lines = 0, units = 0;
    const bool written = mixed ? WriteMixedLogFile(path, mb << 20, &size, &lines, &units)
                               : WriteLargeLogFile(path, mb << 20, &size, &lines);
    QFile file(path);
    if (!written || !file.open(QIODevice::ReadOnly)) return 1;
    const QByteArray bytes = file.readAll();
    file.close();
    QFile::remove(path);
    TTextBuffer buffer;
    QString text;
    {
      std::vector<double> ours, peer;
      for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        LoadInto(buffer, bytes);
        ours.push_back(t.nsecsElapsed() / 1e6);
        text.clear();
        text.squeeze();
        t.restart();
        text = QString::fromUtf8(bytes);
        peer.push_back(t.nsecsElapsed() / 1e6);
      }
      std::printf("%-10s %-14s %10.1f %10.1f %8.2f   (read, %lld lines)\n", mixed ? "Latin+CJK" : "ASCII", "UTF-8",
                  Median(ours), Median(peer), Median(ours) / Median(peer), (long long)buffer.LineCount());
    }
    struct TForm {
      const char* Name;
      TTextEncoding Encoding;
      QStringConverter::Encoding Peer;
    };
    const TForm forms[] = {{"UTF-8", TTextEncoding::teUtf8, QStringConverter::Utf8},
                           {"Windows-1252", TTextEncoding::teWindows1252, QStringConverter::Latin1},
                           {"UTF-16 LE", TTextEncoding::teUtf16LeBom, QStringConverter::Utf16LE}};
    for (const TForm& form : forms) {
      std::vector<double> ours, peer;
      qint64 counted = 0;
      for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        counted = 0;
        buffer.Write(form.Encoding, [&](const char*, int64_t n) {
          counted += n;
          return true;
        });
        ours.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        QStringEncoder encoder(form.Peer);
        const QByteArray out = encoder.encode(text);
        peer.push_back(t.nsecsElapsed() / 1e6);
        if (out.isEmpty()) return 1;
      }
      std::printf("%-10s %-14s %10.1f %10.1f %8.2f   (%lld bytes)\n", mixed ? "Latin+CJK" : "ASCII", form.Name,
                  Median(ours), Median(peer), Median(ours) / Median(peer), (long long)counted);
    }
  }
  return 0;
}
