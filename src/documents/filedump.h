// SPDX-License-Identifier: GPL-3.0-or-later
// The file dump text: any file listed 32 bytes a line as offset, hexadecimal bytes and characters.
#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Every line, the heading included, is this many characters before its CR LF.
constexpr int DumpLineWidth = 109;
constexpr int DumpLineSize = DumpLineWidth + 2;  // with CR LF
constexpr int DumpBytesPerLine = 32;
// Columns of a data line (counted from 0).
constexpr int DumpHexColumn = 12;    // first hexadecimal digit; byte i at 12 + 2i and 13 + 2i
constexpr int DumpCharColumn = 77;   // character of byte i at 77 + i

// The heading line with its CR LF.
QByteArray DumpHeadingLine();

// Size in bytes of the whole dump text of a file of fileSize bytes (heading included).
uint64_t DumpTextSize(uint64_t fileSize);

// Writes the data lines for count bytes whose first byte is at file offset offset, cutting them
// into lines of 32 from data's start (only the last may be shorter and is padded with blanks).
// out must have room for ((count + 31) / 32) * DumpLineSize bytes; returns the end written.
// The offset label holds 32 bits: callers keep dumps below 4 GiB (see DumpMaxFileSize).
char* WriteDumpLines(char* out, const unsigned char* data, size_t count, uint64_t offset);

// The whole dump text of bytes, heading included.
QByteArray BuildFileDump(const QByteArray& bytes);

// File offset of the byte shown at the zero-based line and column of a dump of a file of
// fileSize bytes; -1 on the heading, the offset label, the separating blanks or past the end.
int64_t DumpOffsetAt(int64_t line, int64_t column, int64_t fileSize);

// The largest file shown as a dump: the offset label has 32 bits (8 hexadecimal digits), so
// every byte's offset must fit them. The dump itself is never held in memory.
constexpr uint64_t DumpMaxFileSize = (uint64_t(1) << 32) - 1;
