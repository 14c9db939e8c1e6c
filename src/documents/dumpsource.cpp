// SPDX-License-Identifier: GPL-3.0-or-later
// Dump lines from file blocks on demand, and the checks that notice a file changing under them.
#include "documents/dumpsource.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "documents/filedump.h"

namespace {

// How often a paint served from the cache looks at the file again.
constexpr int CheckIntervalMs = 500;
// File bytes read at a time while the whole dump is written.
constexpr int64_t WriteBlockBytes = int64_t(1) << 20;

}  // namespace

// The stamp is taken from the opened handle, not the name, and FSize is fixed from it, so later
// line arithmetic stays the same even if the file grows or shrinks. The timer must be started here
// because Block reads its elapsed time.
std::shared_ptr<TFileDumpSource> TFileDumpSource::Open(const QString& fileName) {
  std::shared_ptr<TFileDumpSource> source(new TFileDumpSource(fileName));
  if (!source->FFile.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return nullptr;
  if (!FileStampOf(source->FFile, source->FOpened)) return nullptr;
  source->FSize = source->FOpened.Size;
  source->FSinceCheck.start();
  return source;
}

// Rounds up and adds the heading: 33 bytes give 1 + 64 / 32 = 3 lines, an empty file gives 1.
int64_t TFileDumpSource::LineCount() const {
  return 1 + (FSize + DumpBytesPerLine - 1) / DumpBytesPerLine;
}

int TFileDumpSource::LineWidth() const { return DumpLineWidth; }

// One read may deliver less than asked, so it loops until size is reached, the file ends or a read
// fails. Callers detect trouble by comparing the returned count with what they wanted.
int64_t TFileDumpSource::ReadAt(int64_t offset, char* data, int64_t size) {
  if (!FFile.seek(offset)) return 0;
  int64_t got = 0;
  while (got < size) {
    const qint64 n = FFile.read(data + got, size - got);
    if (n <= 0) break;
    got += n;
  }
  return got;
}

// FChanged is a latch, set before the handler runs so that a nested call returns at once. Only the
// Index of each block is reset; a reference that Block is about to return keeps its Bytes and
// Size.
void TFileDumpSource::NoteChange() {
  if (FChanged) return;
  FChanged = true;
  for (TBlock& b : FCache) b.Index = -1;  // from now on what is shown is read afresh
  if (FOnChange) FOnChange();
}

bool TFileDumpSource::CheckFile() {
  FSinceCheck.restart();
  TFileStamp now;
  bool changed = !FileStampOf(FFile, now) || now.Size != FOpened.Size ||
                 now.ModifiedNs != FOpened.ModifiedNs;
  // The handle shows changes made in place; only a fresh look at the name shows that another file
  // has taken it.
  if (FWatchName) {
    TFileStamp named;
    if (!FileStampOf(FName, named) || !named.SameFile(FOpened)) changed = true;
  }
  if (changed) NoteChange();
  return FChanged;
}

// Keeps the most recently used blocks, with FTick as the clock. The returned reference holds only
// until a later call reuses that entry.
const TFileDumpSource::TBlock& TFileDumpSource::Block(int64_t index) {
  ++FTick;
  TBlock* oldest = &FCache[0];
  for (TBlock& b : FCache) {
    if (b.Index == index) {
      b.Used = FTick;
      if (FSinceCheck.elapsed() >= CheckIntervalMs) CheckFile();
      return b;
    }
    if (b.Used < oldest->Used) oldest = &b;
  }
  // A miss reads the file: the moment to see whether it is still the one that was opened.
  CheckFile();
  TBlock& b = *oldest;
  const int64_t start = index * BlockBytes;
  // Shorter for the last block: with 70000 bytes, block 1 starts at 65536 and wants 4464.
  const int64_t want = std::clamp<int64_t>(FSize - start, 0, BlockBytes);
  b.Bytes.resize(BlockBytes);
  b.Size = int(ReadAt(start, b.Bytes.data(), want));
  b.Index = index;
  b.Used = FTick;
  // Index is already set, so the first short read clears this entry too and the next request reads
  // it again.
  if (b.Size < want) NoteChange();
  return b;
}

void TFileDumpSource::ReadLines(int64_t first, int64_t count, char* out) {
  static const QByteArray heading = DumpHeadingLine();
  char line[DumpLineSize * 2];
  for (int64_t k = 0; k < count; ++k, out += DumpLineWidth) {
    const int64_t index = first + k;
    if (index <= 0) {
      std::memcpy(out, heading.constData(), DumpLineWidth);
      continue;
    }
    const int64_t offset = (index - 1) * DumpBytesPerLine;
    const int64_t bytes = std::clamp<int64_t>(FSize - offset, 0, DumpBytesPerLine);
    // BlockBytes is a multiple of 32, so a dump line lies within one block.
    const TBlock& b = Block(offset / BlockBytes);
    const int64_t within = offset % BlockBytes;
    const int64_t have = std::clamp<int64_t>(b.Size - within, 0, bytes);
    if (have <= 0) {
      std::memset(out, ' ', DumpLineWidth);
      continue;
    }
    // WriteDumpLines also writes CR LF, which out has no room for, hence the detour through line.
    WriteDumpLines(line, reinterpret_cast<const unsigned char*>(b.Bytes.constData() + within),
                   size_t(have), uint64_t(offset));
    std::memcpy(out, line, DumpLineWidth);
  }
}

bool TFileDumpSource::WriteDump(const std::function<bool(QByteArrayView)>& write) {
  CheckFile();
  // The result of CheckFile cannot decide here, since it is also true for a file merely replaced
  // under its name.
  TFileStamp now;
  if (!FileStampOf(FFile, now) || now.Size != FOpened.Size || now.ModifiedNs != FOpened.ModifiedNs)
    return false;
  const QByteArray heading = DumpHeadingLine();
  if (!write(heading)) return false;
  std::vector<char> bytes(static_cast<size_t>(WriteBlockBytes));
  std::vector<char> text(size_t(WriteBlockBytes / DumpBytesPerLine * DumpLineSize));
  for (int64_t offset = 0; offset < FSize;) {
    const int64_t want = std::min(WriteBlockBytes, FSize - offset);
    if (ReadAt(offset, bytes.data(), want) != want) {
      NoteChange();
      return false;
    }
    char* end = WriteDumpLines(text.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                               size_t(want), uint64_t(offset));
    if (!write(QByteArrayView(text.data(), end - text.data()))) return false;
    offset += want;
  }
  return true;
}
