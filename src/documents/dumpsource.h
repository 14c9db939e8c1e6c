// SPDX-License-Identifier: GPL-3.0-or-later
// The file dump over the file itself: its lines are made on demand from blocks of the file, read
// with plain reads (never a mapping, so a file that shrinks cannot fault) into a small cache.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/filestamp.h"
#include "platform/richedit/linesource.h"

class TFileDumpSource final : public TLineSource {
public:
  // Bytes of the file read at a time, and how many such blocks are kept.
  static constexpr int BlockBytes = 64 * 1024;
  static constexpr int CachedBlocks = 8;

  // Opens the file for reading; null when it cannot be opened.
  static std::shared_ptr<TFileDumpSource> Open(const QString& fileName);

  // The heading line and one line per 32 bytes of the file as it was when opened.
  int64_t LineCount() const override;
  int LineWidth() const override;
  // Lines whose bytes can no longer be read (the file shrank, or a read failed) are blank.
  void ReadLines(int64_t first, int64_t count, char* out) override;

  const QString& FileName() const { return FName; }
  int64_t FileSize() const { return FSize; }
  // The file that was opened (and is still read), whatever its name denotes now.
  const TFileStamp& OpenedStamp() const { return FOpened; }

  // Writes the whole dump text, in pieces of a few MiB, to write. False when a write fails, or
  // when the file's content is no longer what was opened (it was changed in place or shrank);
  // a file replaced under its name is still read whole from the one that was opened.
  bool WriteDump(const std::function<bool(QByteArrayView piece)>& write);

  // Looks at the file now: true when it was changed, shrank or was replaced since it was opened.
  // The first time, the cache is dropped and the change handler is called.
  bool CheckFile();
  bool Changed() const { return FChanged; }
  // Called once, when a change is first noticed (it may be in the middle of a paint: the
  // handler should tell the user later, from the event loop).
  void SetChangeHandler(std::function<void()> handler) { FOnChange = std::move(handler); }
  // The program itself wrote a new file under the name (Save As over the dumped file): from now
  // on only the opened file is watched.
  void ForgetName() { FWatchName = false; }

private:
  struct TBlock {
    int64_t Index = -1;
    int Size = 0;       // bytes read; less than expected when the file shrank
    uint64_t Used = 0;  // when it was last used, for replacing the oldest
    QByteArray Bytes;
  };
  explicit TFileDumpSource(const QString& fileName) : FName(fileName), FFile(fileName) {}
  const TBlock& Block(int64_t index);
  int64_t ReadAt(int64_t offset, char* data, int64_t size);
  void NoteChange();

  QString FName;
  QFile FFile;
  int64_t FSize = 0;
  TFileStamp FOpened;
  std::array<TBlock, CachedBlocks> FCache;
  uint64_t FTick = 0;
  QElapsedTimer FSinceCheck;
  bool FChanged = false;
  bool FWatchName = true;
  std::function<void()> FOnChange;
};
