// SPDX-License-Identifier: GPL-3.0-or-later
// File stamps from stat and fstat.
#include "platform/filestamp.h"

#include <QFile>

#include <sys/stat.h>

namespace {

// Copies a file's identity, size, time and link count from its status record into a stamp, found
// either by name or through an open descriptor; when the status cannot be had, the stamp is left
// untouched.
void Fill(const struct stat& st, TFileStamp& stamp) {
  stamp.Device = uint64_t(st.st_dev);
  stamp.Inode = uint64_t(st.st_ino);
  stamp.Size = int64_t(st.st_size);
  stamp.ModifiedNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.Links = uint64_t(st.st_nlink);
}

}  // namespace

bool FileStampOf(const QString& fileName, TFileStamp& stamp) {
  struct stat st;
  if (stat(QFile::encodeName(fileName).constData(), &st) != 0) return false;
  Fill(st, stamp);
  return true;
}

bool FileStampOf(const QFile& file, TFileStamp& stamp) {
  const int fd = file.handle();
  struct stat st;
  // handle() is -1 while the file is not open.
  if (fd < 0 || fstat(fd, &st) != 0) return false;
  Fill(st, stamp);
  return true;
}
