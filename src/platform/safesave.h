// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file so that a failure never costs the user the old file: a temporary file in the
// target's folder, flushed and synced, renamed over the target, and the folder synced.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

// Writes `data` as the content of `fileName`. A symbolic link stays a link and its target is
// replaced; the file's mode (and, where permitted, its owner) stays; a file without write
// permission for this process, or in a folder that would refuse replacing it, is refused. A
// file with several hard links is rewritten in place so that every name sees the new content:
// first a complete, synced backup copy goes beside it, then the file is written and synced,
// then the backup goes (when the write fails, the old content is put back). A save that is cut
// off in between leaves that backup, which InterruptedSaveBackups finds.
// Temporary files are held locked while they are written; each save removes the unlocked ones
// that earlier, cut-off saves of the same file left. The first I/O error fails the save,
// removes the temporary file and leaves the old file as it was; `error` then says what failed.
// A new file gets mode `newFileMode` (less the umask when it is negative: 0666 less the umask).
bool SafeSaveFile(const QString& fileName, QByteArrayView data, QString* error = nullptr, int newFileMode = -1);


// Hands one piece of the content to the save; false when the save failed (stop producing).
using TSavePieceWriter = std::function<bool(QByteArrayView piece)>;
// As SafeSaveFile, with content too large to hold whole: produce calls write with every piece
// in order and returns false to fail the save (the old file is then left as it was).
bool SafeSaveFileStreamed(const QString& fileName,
                          const std::function<bool(const TSavePieceWriter& write)>& produce,
                          QString* error = nullptr);

// The backups that in-place saves of fileName left when they were cut off, newest first. Each is
// complete: it holds the file as it was before that save began. Backups of a save still running
// are not listed; a backup equal to the file (the save was cut before it changed the file) is
// removed instead.
QStringList InterruptedSaveBackups(const QString& fileName);
// Puts a backup's content back into fileName (in place, so every hard link sees it) and then
// removes the interrupted-save backups of fileName.
bool RestoreSaveBackup(const QString& fileName, const QString& backup, QString* error = nullptr);
// Removes the interrupted-save backups of fileName, keeping the file as it is.
void DiscardSaveBackups(const QString& fileName);

// The steps of a save, in order, at which a test may stop it (the hook runs after each step;
// a hook that ends the process there acts as a crash between two steps).
enum class TSafeSaveStep {
  TemporaryCreated,    // a temporary file exists and is locked, nothing written
  TemporaryWritten,    // the temporary file holds the whole content and is synced
  Replaced,            // renamed over the target
  BackupWritten,       // in place: the backup copy is complete and synced under a temporary name
  BackupNamed,         // in place: the backup has its backup name and the folder is synced
  FileWritten,         // in place: the new content is written over the old, not yet cut or synced
  FileSynced,          // in place: the file is cut to the new length and synced
  BackupRemoved,       // in place: the backup is gone
};
using TSafeSaveStepHook = void (*)(TSafeSaveStep step);
// Installs the hook (nullptr removes it). For tests only.
void SetSafeSaveStepHook(TSafeSaveStepHook hook);
