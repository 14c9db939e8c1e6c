// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the version block in an ELF file and reading its fields.
#include "platform/exeversion.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// What the reader takes at most from a file: anything larger is not a file of ours.
constexpr quint64 kMaxSections = 65536;
// Counts bytes, not entries: 65536 entries of 64 bytes need only 4 MiB, so this 16 MiB limit
// matters when a file declares larger entries.
constexpr quint64 kMaxTable = 16u << 20;
constexpr quint64 kMaxNameTable = 4u << 20;
constexpr quint64 kMaxBlock = 64u << 10;
constexpr int kReaderBuffer = 260;

constexpr unsigned kShtNobits = 8;
constexpr unsigned kShnUndef = 0, kShnXindex = 0xFFFF;

// Picks ELF fields out by offset, so one reader serves 32-bit and 64-bit files in either byte
// order. It keeps a reference to the file, which must stay open and outlive it.
class TElfReader {
public:
  explicit TElfReader(QFile& file) : FFile(file), FSize(quint64(file.size())) {}

  // Bytes [offset, offset + size) of the file; none when they do not all lie inside it.
  std::optional<QByteArray> Read(quint64 offset, quint64 size) {
    // Subtracting instead of adding keeps a huge offset or size from wrapping round: with 100
    // bytes in the file, offset 90 and size 20 fail because 20 > 10.
    if (offset > FSize || size > FSize - offset) return std::nullopt;
    if (!FFile.seek(qint64(offset))) return std::nullopt;
    QByteArray bytes = FFile.read(qint64(size));
    if (quint64(bytes.size()) != size) return std::nullopt;
    return bytes;
  }

  // Must succeed before Section or any header field is read, because it sets the class and byte
  // order they depend on.
  bool ReadHeader() {
    const auto ident = Read(0, 16);
    if (!ident || std::memcmp(ident->constData(), "\x7F" "ELF", 4) != 0) return false;
    const char elfClass = (*ident)[4], data = (*ident)[5];
    if ((elfClass != 1 && elfClass != 2) || (data != 1 && data != 2)) return false;
    F64 = elfClass == 2;
    FBig = data == 2;
    const auto header = Read(0, F64 ? 64 : 52);
    if (!header) return false;
    FHeader = *header;
    return true;
  }

  // A field of `width` bytes at `at` in bytes, in the file's byte order; 0 outside the bytes.
  quint64 Field(const QByteArray& bytes, int at, int width) const {
    if (at < 0 || at + width > bytes.size()) return 0;
    quint64 v = 0;
    for (int i = 0; i < width; ++i) {
      // Takes the most significant byte first in either order: little-endian bytes 34 12 are read
      // as 12, then 34, giving 0x1234.
      const quint64 b = quint8(bytes[at + (FBig ? i : width - 1 - i)]);
      v = (v << 8) | b;
    }
    return v;
  }

  struct TSection {
    quint64 Name = 0, Type = 0, Offset = 0, Size = 0, Link = 0;
  };

  // Decodes one entry of a section header table. The index is checked against the table's bytes,
  // and FindSection's minimum entry size keeps the fields inside the entry.
  std::optional<TSection> Section(const QByteArray& table, quint64 entrySize, quint64 index) const {
    if ((index + 1) * entrySize > quint64(table.size())) return std::nullopt;
    const int at = int(index * entrySize);
    TSection s;
    s.Name = Field(table, at, 4);
    s.Type = Field(table, at + 4, 4);
    s.Offset = F64 ? Field(table, at + 24, 8) : Field(table, at + 16, 4);
    s.Size = F64 ? Field(table, at + 32, 8) : Field(table, at + 20, 4);
    s.Link = F64 ? Field(table, at + 40, 4) : Field(table, at + 24, 4);
    return s;
  }

  QByteArray FindSection(const char* wanted) {
    if (!ReadHeader()) return {};
    const quint64 tableOffset = F64 ? Field(FHeader, 40, 8) : Field(FHeader, 32, 4);
    const quint64 entrySize = Field(FHeader, F64 ? 58 : 46, 2);
    quint64 count = Field(FHeader, F64 ? 60 : 48, 2);
    quint64 namesIndex = Field(FHeader, F64 ? 62 : 50, 2);
    if (tableOffset == 0 || entrySize < (F64 ? 64u : 40u)) return {};
    // Many sections: the real count and name-table index are in the first section header.
    const auto first = Read(tableOffset, entrySize);
    if (!first) return {};
    // The bytes read are exactly one entry long, so index 0 always decodes and the result is used
    // unchecked.
    const auto zero = Section(*first, entrySize, 0);
    if (count == 0) count = zero->Size;
    if (namesIndex == kShnXindex) namesIndex = zero->Link;
    // The count is limited before it is multiplied, so the product cannot overflow, and all limits
    // apply before the whole table is read into memory.
    if (count == 0 || count > kMaxSections || count * entrySize > kMaxTable || namesIndex == kShnUndef ||
        namesIndex >= count)
      return {};
    const auto table = Read(tableOffset, count * entrySize);
    if (!table) return {};
    const auto names = Section(*table, entrySize, namesIndex);
    if (!names || names->Type == kShtNobits || names->Size > kMaxNameTable) return {};
    const auto nameTable = Read(names->Offset, names->Size);
    if (!nameTable) return {};
    const QByteArray target(wanted);
    // Entry 0 is ELF's reserved null section, so the search starts at 1.
    for (quint64 i = 1; i < count; ++i) {
      const auto s = Section(*table, entrySize, i);
      if (!s || s->Name >= quint64(nameTable->size())) continue;
      const char* name = nameTable->constData() + s->Name;
      // The length is bounded by what remains of the name table, which may end without a NUL.
      const auto length = qstrnlen(name, uint(quint64(nameTable->size()) - s->Name));
      if (QByteArray::fromRawData(name, qsizetype(length)) != target) continue;
      // The first section with the wanted name decides: if it has no bytes in the file or is too
      // large, the search ends empty-handed.
      if (s->Type == kShtNobits || s->Size > kMaxBlock) return {};
      return Read(s->Offset, s->Size).value_or(QByteArray());
    }
    return {};
  }

private:
  QFile& FFile;
  quint64 FSize;
  bool F64 = false, FBig = false;
  QByteArray FHeader;
};

// The value of a field in a block; none when the block is not one or lacks the field.
std::optional<QByteArray> BlockField(const QByteArray& block, const char* fieldName) {
  // A block is the magic text and a NUL, then name and value texts in turn, each ended by a NUL;
  // an empty name ends the list.
  const QByteArray magic(QOR_VERSION_MAGIC);
  if (!block.startsWith(magic) || block.size() <= magic.size() || block[magic.size()] != '\0') return std::nullopt;
  qsizetype at = magic.size() + 1;
  // The text from `at` to the next NUL; none when the block ends first.
  auto next = [&block, &at]() -> std::optional<QByteArray> {
    const qsizetype end = block.indexOf('\0', at);
    if (end < 0) return std::nullopt;
    QByteArray text = block.mid(at, end - at);
    at = end + 1;
    return text;
  };
  for (;;) {
    const auto name = next();
    if (!name || name->isEmpty()) return std::nullopt;
    const auto value = next();
    if (!value) return std::nullopt;
    // Names match exactly, and the first of any duplicates wins. An empty value is still returned,
    // unlike a missing field.
    if (*name == fieldName) return value;
  }
}

uint32_t PackVersion(const QByteArray& text) {
  uint32_t packed = 0;
  const char* p = text.constData();
  for (int part = 0; part < 4; ++part) {
    char* end = nullptr;
    const long long n = std::strtoll(p, &end, 0);
    if (end == p) break;
    packed |= uint32_t(n & 0xFF) << (24 - 8 * part);
    p = end;
    if (*p != '.' && *p != ',') break;
    ++p;
  }
  return packed;
}

}  // namespace

// Empty when the file cannot be opened, is not ELF or has no usable version section; callers
// cannot tell these apart.
QByteArray ReadVersionSection(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return TElfReader(file).FindSection(QOR_VERSION_SECTION);
}

// Returns the value's full length even when the buffer receives less: a 300-byte value with a
// 260-byte buffer copies 259 bytes and a NUL, and returns 300. The outputs are cleared first, so
// they are defined on failure too.
int TExeVersion50::GetFileVersionField(const QString& file, const char* fieldName, uint32_t* numeric,
                                       int bufferLength, char* buffer) {
  if (numeric) *numeric = 0;
  if (buffer && bufferLength > 0) buffer[0] = '\0';
  const auto value = BlockField(ReadVersionSection(file), fieldName);
  if (!value) return 0;
  if (buffer && bufferLength > 0) {
    const int n = int(std::min<qsizetype>(value->size(), bufferLength - 1));
    std::memcpy(buffer, value->constData(), std::size_t(n));
    buffer[n] = '\0';
  }
  if (numeric) *numeric = PackVersion(*value);
  return int(std::min<qsizetype>(value->size(), INT_MAX));
}

TExeVersion50::TExeVersion50(QString fileName)
    : FFileName(fileName.isEmpty() ? ProgramFile() : std::move(fileName)) {}

// On Linux this link leads to the running process's own executable.
QString TExeVersion50::ProgramFile() { return QStringLiteral("/proc/self/exe"); }

QString TExeVersion50::Field(const char* name) const {
  char buffer[kReaderBuffer];
  // Zero covers both a missing field and an empty value, so either gives an empty string.
  if (GetFileVersionField(FFileName, name, nullptr, kReaderBuffer, buffer) == 0) return {};
  return QString::fromUtf8(buffer).trimmed();
}

QString TExeVersion50::VersionPart(int index) const {
  return GetFileVersion().section(QLatin1Char('.'), index, index);
}
