// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the converter plug-ins: exported entry points, file reading within a size
// limit, the RTF transfer through the editor's callbacks and the error texts.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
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

// The words of a converter code, in the user's language (the editor's translator serves the
// plug-in as well); empty for a code that has none.
inline QByteArray ErrorText(int32_t code) {
  if (LastText().Code == code && !LastText().Text.isEmpty()) return LastText().Text;
  const char* text = nullptr;
  switch (code) {
    case fceOpenInFileErr: text = QT_TRANSLATE_NOOP("TTextConverter", "The file cannot be opened."); break;
    case fceReadErr: text = QT_TRANSLATE_NOOP("TTextConverter", "The file cannot be read."); break;
    case fceOpenConvErr: text = QT_TRANSLATE_NOOP("TTextConverter", "The conversion program failed."); break;
    case fceWriteErr: text = QT_TRANSLATE_NOOP("TTextConverter", "The file cannot be written."); break;
    case fceInvalidFile: text = QT_TRANSLATE_NOOP("TTextConverter", "Invalid file format"); break;
    case fceNoMemory: text = QT_TRANSLATE_NOOP("TTextConverter", "Insufficient memory"); break;
    case fceDocTooLarge: text = QT_TRANSLATE_NOOP("TTextConverter", "The document is too large."); break;
    case fceOpenOutFileErr: text = QT_TRANSLATE_NOOP("TTextConverter", "The output file cannot be created."); break;
    case fceWrongFileType:
      text = QT_TRANSLATE_NOOP("TTextConverter", "The converter does not write this format.");
      break;
    default: return QByteArray();
  }
  return QCoreApplication::translate("TTextConverter", text).toUtf8();
}

// Copies the code's words into text as UTF-8; a text longer than size is cut before the
// character that does not fit whole, so that the editor never reads half a character.
inline int32_t FetchError(int32_t code, char* text, int32_t size) {
  const QByteArray t = ErrorText(code);
  if (t.isEmpty() || !text || size <= 0) return 0;
  qsizetype n = std::min<qsizetype>(t.size(), size - 1);
  if (n < t.size())
    while (n > 0 && (uchar(t[n]) & 0xC0) == 0x80) --n;  // t[n] continues the character before it
  std::memcpy(text, t.constData(), size_t(n));
  text[n] = '\0';
  return 1;
}

inline void SetClass(char* block, const char* cls) {
  if (!block) return;
  std::strncpy(block, cls, QOR_CONVERTER_CLASS_SIZE - 1);
  block[QOR_CONVERTER_CLASS_SIZE - 1] = '\0';
}

}  // namespace qorconv
