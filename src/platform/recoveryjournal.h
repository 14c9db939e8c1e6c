// SPDX-License-Identifier: GPL-3.0-or-later
// Journals of unsaved work in the user's state folder, so that what was typed since the last save
// survives a crash, a kill or a power cut. This layer knows the files, their records and their
// locks; what a record means belongs to the documents that write them.
//
// A journal is a file of records, each framed by its length and a CRC-32, appended and never
// rewritten: a write cut off anywhere leaves every whole record before it readable. Each running
// copy holds a lock file of its own in the folder, and its journals carry that lock's name, so a
// journal whose lock nobody holds was left by a copy that is gone, and no other copy (another
// user's folders aside, a copy with another runtime folder) takes one that is still in use.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// $XDG_STATE_HOME/qor/recovery (~/.local/state/qor/recovery when it is unset or not absolute).
QString RecoveryFolder();

struct TJournalRecord {
  quint8 Type = 0;
  QByteArray Data;
};

// Reads the whole records of a journal in order; complete tells whether the file ends with a
// whole record (false: a write was cut off there, or the rest is damaged). False when the file
// cannot be read or is not a journal.
bool ReadJournal(const QString& path, std::vector<TJournalRecord>& records, bool* complete = nullptr);

// One journal being written. Records wait in memory until Flush hands them to the file, and
// reach the disk for sure at Sync.
class TJournalWriter {
public:
  ~TJournalWriter();  // closes the file and keeps it
  TJournalWriter(const TJournalWriter&) = delete;
  TJournalWriter& operator=(const TJournalWriter&) = delete;

  QString Path() const { return FPath; }
  void Append(quint8 type, QByteArrayView data);
  bool Pending() const { return !FPending.isEmpty(); }
  int64_t Written() const { return FWritten; }  // bytes in the file
  // False when the file refused a write; the records stay pending for the next try.
  bool Flush(QString* error = nullptr);
  bool Sync();
  // Deletes the journal: the work it holds is saved or given up.
  void Remove();

private:
  friend class TRecoveryStore;
  TJournalWriter(QString path, int fd) : FPath(std::move(path)), FFd(fd) {}
  QString FPath;
  int FFd = -1;
  QByteArray FPending;
  int64_t FWritten = 0;
};

// The recovery folder as one running copy uses it.
class TRecoveryStore {
public:
  explicit TRecoveryStore(QString folder = RecoveryFolder());
  ~TRecoveryStore();  // gives up the locks; this copy's lock file goes when no journal of it is left
  TRecoveryStore(const TRecoveryStore&) = delete;
  TRecoveryStore& operator=(const TRecoveryStore&) = delete;

  QString Folder() const { return FFolder; }
  // Makes the folder (0700, also when it existed with a wider mode) and takes this copy's lock.
  bool Open(QString* error = nullptr);
  // A new, empty journal of this copy (0600).
  std::unique_ptr<TJournalWriter> NewJournal(QString* error = nullptr);
  // The journals of copies that no longer run, oldest first; this copy holds their locks from
  // now on, so no other copy offers them at the same time.
  QStringList LeftJournals();
  // Keeps a journal that cannot be read out of the way under a name that says so, never deleted.
  QString SetAside(const QString& journal);
  void Remove(const QString& journal);

private:
  bool LockOwner(const QString& owner);
  void DropOwnerIfEmpty(const QString& owner);
  QString FFolder;
  QString FOwner;  // the name of this copy's lock
  int FLockFd = -1;
  int FNext = 0;                    // number of this copy's next journal
  std::map<QString, int> FAdopted;  // locks of gone copies held while their journals are offered
};

// What a file on disk was when a journal began: enough to tell, later, that it has changed.
struct TFileIdentity {
  bool Exists = false;
  int64_t Size = 0;
  int64_t ModifiedNs = 0;
  QByteArray Hash;  // of the first and the last 64 KiB
  bool operator==(const TFileIdentity&) const = default;
};
TFileIdentity FileIdentityOf(const QString& fileName);

// Copies a file as cheaply as the file system allows (a shared copy where it can, else in the
// kernel; with sharedOnly, a shared copy or none), the copy 0600. For keeping the text an edit
// journal starts from; it is not synced (a reader checks it against what it should be).
bool CopyFilePrivately(const QString& from, const QString& to, QString* error = nullptr, bool sharedOnly = false);

// The points of writing a journal at which a test may look at the file or end the process.
enum class TJournalStep {
  Created,  // the file exists, empty
  Written,  // one write of pending records returned
  Synced,   // the file's data reached the disk
};
using TJournalStepHook = void (*)(TJournalStep step);
void SetJournalStepHook(TJournalStepHook hook);  // for tests only
