// SPDX-License-Identifier: GPL-3.0-or-later
// File identity: the one spelling of a file's name that the program stores and compares.
#pragma once

#include <QString>

// The canonical absolute path of an existing file (symbolic links and "." / ".." resolved);
// the cleaned absolute path when the file does not exist; an empty name stays empty.
// Relative names resolve against the process's working folder.
QString LongPathName(const QString& fileName);

// True when the two names denote the same file. Linux names are case-sensitive, so the long
// paths compare exactly.
bool SameFileName(const QString& a, const QString& b);
