// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the converter plug-ins: exported entry points, file reading within a size
// limit, the RTF transfer through the editor's callbacks and the error texts.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstring>

#include "platform/textconverterapi.h"

#define QOR_CONVERTER_EXPORT extern "C" __attribute__((visibility("default")))

namespace qorconv {

// Larger inputs are refused rather than held in memory.
constexpr qint64 kMaxDocumentBytes = 256ll * 1024 * 1024;

inline QString FileName(const char* name) { return name ? QString::fromUtf8(name) : QString(); }

// Only a regular file is read: opening a FIFO would wait for a writer, a device might never end.
inline bool IsRegularFile(const QString& fileName) { return QFileInfo(fileName).isFile(); }

// The whole file, or a converter code on failure.
inline FCE ReadWhole(const QString& fileName, QByteArray& data) {
  if (!IsRegularFile(fileName)) return fceOpenInFileErr;
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly)) return fceOpenInFileErr;
  if (f.size() > kMaxDocumentBytes) return fceDocTooLarge;
  data = f.readAll();
  if (f.error() != QFile::NoError) return fceReadErr;
  return fceNoErr;
}

// Hands rtf to the editor piece by piece through its output callback.
inline FCE SendRtf(const QByteArray& rtf, char* buffer, PFN_RTF output) {
  if (!buffer || !output) return fceNoMemory;
  for (qsizetype at = 0; at < rtf.size(); at += QOR_CONVERTER_BUFFER_SIZE) {
    const qsizetype n = std::min<qsizetype>(QOR_CONVERTER_BUFFER_SIZE, rtf.size() - at);
    std::memcpy(buffer, rtf.constData() + at, size_t(n));
    const int32_t r = output(int32_t(n), int32_t(rtf.size() ? (at + n) * 100 / rtf.size() : 100));
    if (r < 0) return FCE(r);
  }
  return fceNoErr;
}

// Fetches the editor's whole RTF through its input callback.
inline FCE ReceiveRtf(char* buffer, PFN_RTF input, QByteArray& rtf) {
  if (!buffer || !input) return fceNoMemory;
  for (;;) {
    const int32_t n = input(0, 0);
    if (n < 0) return FCE(n);
    if (n == 0) return fceNoErr;
    if (n > QOR_CONVERTER_BUFFER_SIZE) return fceReadErr;
    if (rtf.size() + n > kMaxDocumentBytes) return fceDocTooLarge;
    rtf.append(buffer, n);
  }
}

// The text of the last failure or notice whose words depend on the input; the editor fetches it
// right after the call that returned its code.
struct TLastText {
  int32_t Code = 0;
  QByteArray Text;
};
inline TLastText& LastText() {
  static TLastText last;
  return last;
}
// Returns code, with text as its words until the next call sets or clears them.
inline FCE WithText(FCE code, const QString& text) {
  LastText() = {code, text.toUtf8()};
  return code;
}
inline void ClearText() { LastText() = {}; }

inline const char* ErrorText(int32_t code) {
  if (LastText().Code == code && !LastText().Text.isEmpty()) return LastText().Text.constData();
  switch (code) {
    case fceOpenInFileErr: return "The file cannot be opened.";
    case fceReadErr: return "The file cannot be read.";
    case fceOpenConvErr: return "The conversion program failed.";
    case fceWriteErr: return "The file cannot be written.";
    case fceInvalidFile: return "Invalid file format";
    case fceNoMemory: return "Insufficient memory";
    case fceDocTooLarge: return "The document is too large.";
    case fceOpenOutFileErr: return "The output file cannot be created.";
    case fceWrongFileType: return "The converter does not write this format.";
    default: return nullptr;
  }
}

inline int32_t FetchError(int32_t code, char* text, int32_t size) {
  const char* t = ErrorText(code);
  if (!t || !text || size <= 0) return 0;
  std::strncpy(text, t, size_t(size) - 1);
  text[size - 1] = '\0';
  return 1;
}

inline void SetClass(char* block, const char* cls) {
  if (!block) return;
  std::strncpy(block, cls, QOR_CONVERTER_CLASS_SIZE - 1);
  block[QOR_CONVERTER_CLASS_SIZE - 1] = '\0';
}

}  // namespace qorconv
