// SPDX-License-Identifier: GPL-3.0-or-later
// The files a path names: itself, or every file matched by a wildcard pattern in its last part.
#pragma once

#include <QString>
#include <QStringList>

// True when the last part of the path holds a wildcard: "*", "?" or "[".
bool HasWildcards(const QString& path);

// The regular files the path names, each as folder part + name: a path without wildcards names
// itself when it is a file; a pattern in the last part ("*" matches names with or without a
// dot, letters match in their own case) names every matching file of its folder, hidden and
// read-only ones included, never a folder, in name order. Nothing when the folder cannot be read.
QStringList MatchingFiles(const QString& path);
