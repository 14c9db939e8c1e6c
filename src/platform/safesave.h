// Saving a file so that a failure never costs the user the old file: a temporary file in the
// target's folder, flushed and synced, renamed over the target, and the folder synced.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

// Writes `data` as the content of `fileName`. A symbolic link stays a link and its target is
// replaced; the file's mode (and, where permitted, its owner) stays; a file with several hard
// links is rewritten in place after a backup copy beside it, so that every name sees the new
// content (the backup goes once the write succeeded, and puts the old content back if it
// failed). The first I/O error fails the save, removes the temporary file and leaves the old
// file as it was; `error` then says what failed.
bool SafeSaveFile(const QString& fileName, QByteArrayView data, QString* error = nullptr);

// Hands one piece of the content to the save; false when the save failed (stop producing).
using TSavePieceWriter = std::function<bool(QByteArrayView piece)>;
// As SafeSaveFile, with content too large to hold whole: produce calls write with every piece
// in order and returns false to fail the save (the old file is then left as it was).
bool SafeSaveFileStreamed(const QString& fileName,
                          const std::function<bool(const TSavePieceWriter& write)>& produce,
                          QString* error = nullptr);
