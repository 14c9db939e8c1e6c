// SPDX-License-Identifier: GPL-3.0-or-later
// Reading one directory entry.
#include "platform/filedata.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool IsWriteProtectedFile(const QString& fileName) {
  const QByteArray path = QFile::encodeName(fileName);
  struct stat st;
  if (fileName.isEmpty() || stat(path.constData(), &st) != 0) return false;
  if (!(st.st_mode & S_IWUSR)) return true;
  return faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS);
}

TW95FileData::TW95FileData(const QString& fileName) {
  const QFileInfo info(fileName);
  // A dangling link has no entry of its own to report; neither has an empty name.
  if (fileName.isEmpty() || !info.exists())
    throw EFileDataError(QCoreApplication::translate("TFileData", "FindFirstFile(\"%1\") failed.").arg(fileName));
  if (info.isDir()) FData.Attributes |= FILE_ATTRIBUTE_DIRECTORY;
  // The owner's write bit, as the file's own state: the superuser could write it anyway.
  if (!(info.permissions() & QFileDevice::WriteOwner)) FData.Attributes |= FILE_ATTRIBUTE_READONLY;
  if (info.fileName().startsWith(QLatin1Char('.'))) FData.Attributes |= FILE_ATTRIBUTE_HIDDEN;
  FData.CreationTime = info.birthTime();
  FData.LastAccessTime = info.lastRead();
  FData.LastWriteTime = info.lastModified();
  const uint64_t size = info.isDir() ? 0 : uint64_t(info.size());
  FData.SizeHigh = uint32_t(size >> 32);
  FData.SizeLow = uint32_t(size);
  FData.FileName = info.fileName();
}
