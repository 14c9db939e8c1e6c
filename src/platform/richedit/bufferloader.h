// SPDX-License-Identifier: GPL-3.0-or-later
// Loads a plain-text file into a TTextBuffer block by block from the event loop, so that the
// window stays responsive and the first screen can paint while the rest arrives.
#pragma once

#include <QBasicTimer>
#include <QFile>
#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

#include "platform/textcodec.h"

class TTextBuffer;

class TBufferLoader final : public QObject {
  Q_OBJECT
public:
  static constexpr int64_t DefaultBlockBytes = int64_t(4) << 20;

  explicit TBufferLoader(TTextBuffer& buffer, QObject* parent = nullptr);
  ~TBufferLoader() override;

  // Starts loading the file: the first block is in the buffer when this returns, the rest
  // follows from the event loop. Without an encoding the first bytes choose UTF-16 or UTF-32
  // when they show it; otherwise the text is read as UTF-8 and, when it turns out not to be
  // (or a UTF-32 unit is no code point), read again as Windows-1252. False (with Error() set) when the file
  // cannot be opened; the buffer is then left as it was.
  bool Start(const QString& path, const TTextEncoding* encoding = nullptr,
             int64_t blockBytes = DefaultBlockBytes);
  // Reads the rest of the file now (Finished is sent before this returns).
  void Complete();
  // Stops a load; the buffer keeps what has arrived and can then be edited.
  void Cancel();
  bool Running() const { return FTimer.isActive(); }
  // The encoding the text was read with (final once Finished has been sent).
  TTextEncoding Encoding() const { return FEncoding; }
  // False when the text read does not decode cleanly in its encoding: an unpaired surrogate or
  // a cut last unit of UTF-16, kept as they are so that an unedited save gives the file back.
  bool Clean() const { return FClean; }
  QString Error() const { return FError; }

signals:
  // Sent after each block with the bytes read so far.
  void Progress(int64_t done, int64_t total);
  // Sent once at the end: ok false when the file could not be read to its end (Error() says
  // why; the buffer keeps what was read).
  void Finished(bool ok);

protected:
  void timerEvent(QTimerEvent* event) override;

private:
  bool ReadBlock();  // false at the end or on an error
  void Begin();
  void Finish(bool ok);

  TTextBuffer& FBuffer;
  QFile FFile;
  std::vector<char> FBlock;
  QBasicTimer FTimer;
  TTextEncoding FEncoding = TTextEncoding::teUtf8;
  bool FChosen = false;  // the encoding was given (no second reading)
  bool FFailed = false;
  bool FClean = true;
  int64_t FDone = 0;
  QString FError;
};
