// SPDX-License-Identifier: GPL-3.0-or-later
// TW95FileData: one directory entry of a file (attributes, times, size, names) as a value.
#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <stdexcept>

// Whether a file is write-protected for this user: its owner's write bit is clear (the file's
// own read-only state, which holds for the superuser too, who could write it anyway), or this
// process may not write it. False for a name that does not exist.
bool IsWriteProtectedFile(const QString& fileName);

// Raised when a name has no directory entry.
class EFileDataError : public std::runtime_error {
public:
  explicit EFileDataError(const QString& message) : std::runtime_error(message.toStdString()), Message(message) {}
  QString Message;
};

// The attribute bits an entry may carry.
enum : uint32_t {
  FILE_ATTRIBUTE_READONLY = 0x1, FILE_ATTRIBUTE_HIDDEN = 0x2, FILE_ATTRIBUTE_SYSTEM = 0x4,
  FILE_ATTRIBUTE_DIRECTORY = 0x10, FILE_ATTRIBUTE_ARCHIVE = 0x20, FILE_ATTRIBUTE_TEMPORARY = 0x100,
  FILE_ATTRIBUTE_COMPRESSED = 0x800, FILE_ATTRIBUTE_OFFLINE = 0x1000,
};

// The entry as the file system keeps it here: no short names and no archive, system,
// temporary, compressed or offline bits; read-only when the owner may not write the file,
// hidden when its name starts with a dot. The creation time is invalid where the file system
// does not record one.
struct TFindData {
  uint32_t Attributes = 0;
  QDateTime CreationTime, LastAccessTime, LastWriteTime;
  uint32_t SizeHigh = 0, SizeLow = 0;
  QString FileName;        // without the folder
  QString AlternateName;   // the short name; always empty here
  bool operator==(const TFindData&) const = default;
};

class TW95FileData {
public:
  // Reads the entry of fileName; raises EFileDataError "FindFirstFile("name") failed." when
  // there is none.
  explicit TW95FileData(const QString& fileName);
  explicit TW95FileData(const TFindData& entry) : FData(entry) {}

  bool IsArchiveSet() const { return Has(FILE_ATTRIBUTE_ARCHIVE); }
  bool IsCompressedSet() const { return Has(FILE_ATTRIBUTE_COMPRESSED); }
  bool IsDirectorySet() const { return Has(FILE_ATTRIBUTE_DIRECTORY); }
  bool IsHiddenSet() const { return Has(FILE_ATTRIBUTE_HIDDEN); }
  bool IsOfflineSet() const { return Has(FILE_ATTRIBUTE_OFFLINE); }
  bool IsReadonlySet() const { return Has(FILE_ATTRIBUTE_READONLY); }
  bool IsSystemSet() const { return Has(FILE_ATTRIBUTE_SYSTEM); }
  bool IsTemporarySet() const { return Has(FILE_ATTRIBUTE_TEMPORARY); }

  QString FileName() const { return FData.FileName; }
  QString ShortFileName() const { return FData.AlternateName; }
  uint64_t FileBytes() const { return (uint64_t(FData.SizeHigh) << 32) + FData.SizeLow; }
  // Local times.
  QDateTime CreationTime() const { return FData.CreationTime.toLocalTime(); }
  QDateTime LastAccessTime() const { return FData.LastAccessTime.toLocalTime(); }
  QDateTime LastWriteTime() const { return FData.LastWriteTime.toLocalTime(); }
  const TFindData& Data() const { return FData; }

  bool operator==(const TW95FileData& other) const { return FData == other.FData; }

private:
  bool Has(uint32_t bit) const { return (FData.Attributes & bit) != 0; }
  TFindData FData;
};
