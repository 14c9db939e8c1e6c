// SPDX-License-Identifier: GPL-3.0-or-later
// Block-by-block loading of a file into the plain-text buffer: the encoding from the first bytes,
// and the second reading as Windows-1252 when the bytes are not UTF-8.
#include "platform/richedit/bufferloader.h"

#include <QTimerEvent>

#include "platform/richedit/textbuffer.h"

TBufferLoader::TBufferLoader(TTextBuffer& buffer, QObject* parent) : QObject(parent), FBuffer(buffer) {}

TBufferLoader::~TBufferLoader() { Cancel(); }

bool TBufferLoader::Start(const QString& path, const TTextEncoding* encoding, int64_t blockBytes) {
  Cancel();
  FError.clear();
  FFile.setFileName(path);
  if (!FFile.open(QIODevice::ReadOnly)) {
    FError = FFile.errorString();
    return false;
  }
  FChosen = encoding != nullptr;
  FEncoding = encoding ? *encoding : TTextEncoding::teUtf8;
  FClean = true;
  if (!encoding) DetectWideEncoding(FFile.peek(8192), &FEncoding);
  FBlock.assign(size_t(std::max<int64_t>(blockBytes, 16)), 0);
  Begin();
  if (ReadBlock()) FTimer.start(0, this);
  else Finish(!FFailed);
  return true;
}

void TBufferLoader::Begin() {
  FBuffer.BeginLoad(FEncoding, FFile.size());
  FDone = 0;
  FFailed = false;
}

bool TBufferLoader::ReadBlock() {
  const qint64 n = FFile.read(FBlock.data(), qint64(FBlock.size()));
  if (n < 0) {
    FError = FFile.errorString();
    FFailed = true;
    return false;
  }
  if (n == 0) return false;
  FBuffer.AppendBytes(FBlock.data(), n);
  FDone += n;
  emit Progress(FDone, FFile.size());
  return true;
}

void TBufferLoader::timerEvent(QTimerEvent* event) {
  if (event->timerId() != FTimer.timerId()) return;
  if (!ReadBlock()) Finish(!FFailed);
}

void TBufferLoader::Finish(bool ok) {
  FTimer.stop();
  const bool clean = FBuffer.EndLoad();
  FClean = clean;
  // UTF-16 that is not clean is still read without loss; UTF-8 that is not, or UTF-32 with a
  // unit that is no code point, would not save back as it was.
  const bool lossy = TextEncodingUnitBytes(FEncoding) > 1 ? !FBuffer.LoadLossless() : !clean;
  if (ok && lossy && !FChosen && FEncoding != TTextEncoding::teWindows1252) {
    // Not UTF-8: every byte is a character of Windows-1252, read once more from the start.
    FEncoding = TTextEncoding::teWindows1252;
    FClean = true;
    FFile.seek(0);
    Begin();
    if (ReadBlock()) {
      FTimer.start(0, this);
      return;
    }
    FBuffer.EndLoad();
    ok = !FFailed;
  } else if (FEncoding == TTextEncoding::teUtf8 && FBuffer.CharAt(0) == QChar(QChar::ByteOrderMark)) {
    FEncoding = TTextEncoding::teUtf8Bom;
  }
  FFile.close();
  FBlock = std::vector<char>();
  emit Finished(ok);
}

void TBufferLoader::Complete() {
  // Finish may start over as Windows-1252, which keeps the timer running.
  while (FTimer.isActive())
    if (!ReadBlock()) Finish(!FFailed);
}

void TBufferLoader::Cancel() {
  if (!FTimer.isActive()) return;
  FTimer.stop();
  FBuffer.EndLoad();
  FFile.close();
  FBlock = std::vector<char>();
}
