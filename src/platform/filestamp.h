// SPDX-License-Identifier: GPL-3.0-or-later
// What identifies a file's content on disk, to notice that a file being shown has changed.
#pragma once

#include <QString>

#include <cstdint>

class QFile;

struct TFileStamp {
  uint64_t Device = 0;
  uint64_t Inode = 0;
  int64_t Size = 0;
  int64_t ModifiedNs = 0;  // last change of the content, in nanoseconds since the epoch
  uint64_t Links = 0;      // names the file has
  bool SameFile(const TFileStamp& o) const { return Device == o.Device && Inode == o.Inode; }
};

// The stamp of the file a name denotes now (links followed); false when there is none.
bool FileStampOf(const QString& fileName, TFileStamp& stamp);
// The stamp of the file an open QFile reads, whatever its name denotes meanwhile.
bool FileStampOf(const QFile& file, TFileStamp& stamp);
