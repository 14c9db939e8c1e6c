// SPDX-License-Identifier: GPL-3.0-or-later
// Large text for the benchmarks: lines like a source or log file, of varying length, some long,
// ending in CR LF; the same bytes on every run, in memory or written to a file piece by piece.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>

// The lines one after the other; every generator makes the same sequence.
class TLargeLogLines {
public:
  // Appends the next line, its CR LF included.
  void AppendLine(QByteArray& text) {
    Seed = Seed * 1103515245u + 12345u;
    const int words = 3 + int((Seed >> 16) % 18);
    text += "Line " + QByteArray::number(Line++) + ":";
    for (int w = 0; w < words; ++w) {
      Seed = Seed * 1103515245u + 12345u;
      static const char* const vocabulary[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta",
                                               "eta", "theta", "iota", "kappa", "lambda", "mu"};
      text += ' ';
      text += vocabulary[(Seed >> 16) % 12];
    }
    text += "\r\n";
  }
  // Appends the next line with words of CJK ideographs in place of the Latin ones (the same
  // words, each two or three characters of three UTF-8 bytes); gives its UTF-16 units.
  qint64 AppendCjkLine(QByteArray& text) {
    QByteArray line;
    AppendLine(line);
    static const char* const words[] = {"\xE6\x96\x87\xE5\xAD\x97", "\xE7\xB7\xA8\xE9\x9B\x86\xE5\x99\xA8",
                                        "\xE8\xA1\x8C\xE6\x95\xB0", "\xE6\xA4\x9C\xE7\xB4\xA2\xE8\xAA\x9E",
                                        "\xE4\xBF\x9D\xE5\xAD\x98", "\xE5\x8D\xB0\xE5\x88\xB7\xE6\xA9\x9F"};
    qint64 units = 0;
    int word = 0;
    for (const QByteArray& part : line.split(' ')) {
      if (word++ < 2) {  // "Line n:" stays
        if (word == 2) text += ' ';
        text += part;
        units += part.size() + (word == 2);
        continue;
      }
      const bool last = part.endsWith("\r\n");
      const char* cjk = words[(part.size() + word) % 6];
      text += ' ';
      text += cjk;
      units += 1 + qsizetype(std::strlen(cjk)) / 3;
      if (last) {
        text += "\r\n";
        units += 2;
      }
    }
    return units;
  }
  qint64 Lines() const { return Line; }

private:
  unsigned Seed = 12345;
  qint64 Line = 0;
};

// Whole lines until at least bytes.
inline QByteArray LargeLogText(qsizetype bytes) {
  QByteArray text;
  text.reserve(bytes + 200);
  TLargeLogLines lines;
  while (text.size() < bytes) lines.AppendLine(text);
  return text;
}

// Writes LargeLogText(bytes) to the file a MiB at a time, never holding the whole text. Gives
// the file's size and its number of lines (each ends in CR LF); false when it cannot be written.
// utf16: the same lines in UTF-16 LE after its byte-order mark, a file of about `bytes` bytes.
inline bool WriteLargeLogFile(const QString& path, qint64 bytes, qint64* size = nullptr, qint64* lineCount = nullptr,
                              bool utf16 = false) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  TLargeLogLines lines;
  QByteArray chunk, wide;
  qint64 written = 0;
  const int unit = utf16 ? 2 : 1;
  if (utf16) {
    if (file.write("\xFF\xFE", 2) != 2) return false;
    written = 2;
  }
  while (written < bytes) {
    chunk.clear();
    while (chunk.size() < (1 << 20) && written + unit * chunk.size() < bytes) lines.AppendLine(chunk);
    const QByteArray* out = &chunk;
    if (utf16) {
      wide.resize(chunk.size() * 2);
      for (qsizetype i = 0; i < chunk.size(); ++i) {
        wide[2 * i] = chunk[i];
        wide[2 * i + 1] = '\0';
      }
      out = &wide;
    }
    if (file.write(*out) != out->size()) return false;
    written += out->size();
  }
  if (!file.flush()) return false;
  if (size) *size = written;
  if (lineCount) *lineCount = lines.Lines();
  return true;
}

// Latin lines and lines of CJK words in turn (UTF-8, CR LF breaks), written a MiB at a time until
// at least bytes: a text whose characters need two bytes each in every block. Gives the file's
// size, its lines and its UTF-16 units.
inline bool WriteMixedLogFile(const QString& path, qint64 bytes, qint64* size, qint64* lineCount, qint64* units) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  TLargeLogLines lines;
  QByteArray chunk;
  qint64 written = 0, chars = 0;
  while (written < bytes) {
    chunk.clear();
    while (chunk.size() < (1 << 20) && written + chunk.size() < bytes) {
      if (lines.Lines() % 2) {
        chars += lines.AppendCjkLine(chunk);
      } else {
        const qsizetype before = chunk.size();
        lines.AppendLine(chunk);
        chars += chunk.size() - before;
      }
    }
    if (file.write(chunk) != chunk.size()) return false;
    written += chunk.size();
  }
  if (!file.flush()) return false;
  *size = written;
  *lineCount = lines.Lines();
  *units = chars;
  return true;
}
