// SPDX-License-Identifier: GPL-3.0-or-later
// Which view a file opens in, judged from its first bytes; and whether it may be opened at all.
#pragma once

#include <QByteArray>
#include <QString>

#include "richedit/ruxtypes.h"

// Bytes of a file's start that decide whether it is binary.
constexpr int BinaryTestSize = 8192;

// True only for a regular file (after following symbolic links). Folders, FIFOs, devices and
// sockets are refused before anything opens them: opening a FIFO for reading blocks, and a
// device such as /dev/zero never ends.
bool IsRegularFile(const QString& fileName);

// The first `size` bytes of a regular file; empty when it is no regular file or unreadable.
QByteArray ReadFileHead(const QString& fileName, int size = BinaryTestSize);

// "{\rtf" at the start: rich text; a zero byte among the first 8192 bytes: file dump, unless
// those bytes are UTF-16 or UTF-32 text (DetectWideEncoding); otherwise plain text. head is the
// file's start (at most BinaryTestSize bytes are looked at).
TViewType ClassifyBytes(const QByteArray& head);
bool IsRtfHead(const QByteArray& head);
bool IsBinaryHead(const QByteArray& head);

// Classifies a regular file by its first bytes. A file that cannot be read classifies as plain
// text, and opening it then fails with the open error.
TViewType ClassifyFile(const QString& fileName);
