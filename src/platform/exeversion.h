// SPDX-License-Identifier: GPL-3.0-or-later
// The program's version block: named text fields compiled into the executable in an ELF section
// of their own, and TExeVersion50, which reads them back from any ELF file.
#pragma once

#include <QString>

#include <cstdint>

// The block is the magic text, then name and value pairs, each NUL-terminated, then an empty
// name. QOR_VERSION_BLOCK(QOR_VERSION_FIELD("CompanyName", "...") ...) defines it in the unit
// that is linked into the executable.
#define QOR_VERSION_SECTION ".qor_version"
#define QOR_VERSION_MAGIC "QORVERSION1"
#define QOR_VERSION_FIELD(name, value) name "\0" value "\0"
#define QOR_VERSION_BLOCK(fields)                                                                  \
  [[gnu::used, gnu::section(QOR_VERSION_SECTION)]] static const char QorVersionBlock[] =          \
      QOR_VERSION_MAGIC "\0" fields "\0"

// Reads the version fields of a program file; by default the running program's. Files that are
// missing, not ELF, damaged or without a block give empty fields, never an error.
class TExeVersion50 {
public:
  explicit TExeVersion50(QString fileName = {});

  // The field's text in buffer (at most bufferLength - 1 bytes, NUL-terminated when
  // bufferLength > 0) and its full length; 0 when the file has no block or no such field.
  // numeric (when not null) gets up to four "."- or ","-separated numbers of the text, read as
  // C integer literals (decimal, 0x hexadecimal, 0 octal), the low eight bits of each in
  // successive bytes from the highest; missing parts are 0, and reading stops at the first part
  // that is not a number.
  static int GetFileVersionField(const QString& file, const char* fieldName, uint32_t* numeric, int bufferLength,
                                 char* buffer);

  // The fields, trimmed; empty when missing.
  QString GetCompanyName() const { return Field("CompanyName"); }
  QString GetFileDescription() const { return Field("FileDescription"); }
  QString GetFileVersion() const { return Field("FileVersion"); }
  QString GetInternalName() const { return Field("InternalName"); }
  QString GetLegalCopyright() const { return Field("LegalCopyright"); }
  QString GetLegalTrademarks() const { return Field("LegalTrademarks"); }
  QString GetOriginalFilename() const { return Field("OriginalFilename"); }
  QString GetProductName() const { return Field("ProductName"); }
  QString GetProductVersion() const { return Field("ProductVersion"); }
  QString GetComments() const { return Field("Comments"); }
  // The first to fourth "."-separated parts of the file version; empty when missing.
  QString GetMajorVersion() const { return VersionPart(0); }
  QString GetMinorVersion() const { return VersionPart(1); }
  QString GetRelease() const { return VersionPart(2); }
  QString GetBuild() const { return VersionPart(3); }

  // The running program's file.
  static QString ProgramFile();

private:
  QString Field(const char* name) const;
  QString VersionPart(int index) const;

  QString FFileName;
};

// The raw block of an ELF file's version section; empty when there is none. Every offset and
// size read from the file is checked against the file before it is used.
QByteArray ReadVersionSection(const QString& fileName);
