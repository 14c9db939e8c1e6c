// SPDX-License-Identifier: GPL-3.0-or-later
// A per-user named slot between processes of one user: one process owns it and reads fixed-size
// records, any other process of the same user appends records and wakes the owner.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <deque>
#include <vector>

// How an attempt to own a slot ended.
enum class TSlotOpen {
  Owned,        // this process owns the slot and reads it
  Taken,        // another live process owns it; this process may write to it
  Unavailable,  // the slot cannot be used at all (unsafe folder, no sockets); see LastError()
};

// Stands in for a one-way named message queue plus a wake-up broadcast. The slot lives in the
// user's private runtime folder ($XDG_RUNTIME_DIR/qor, or a private "qor-<uid>" folder under
// the system temporary folder when no runtime folder is set): a lock file decides the owner,
// one datagram socket carries the records and a second one carries wake-ups. Only datagrams of
// exactly the record size that come from the same user are ever taken as records; anything else
// is dropped and the records behind it are still read. Writers never wait without bound.
class TInstanceSlot {
  Q_DECLARE_TR_FUNCTIONS(TInstanceSlot)

public:
  TInstanceSlot(const QString& name, int recordSize);
  ~TInstanceSlot();
  TInstanceSlot(const TInstanceSlot&) = delete;
  TInstanceSlot& operator=(const TInstanceSlot&) = delete;

  // Finds the private folder and tries to own the slot. A stale socket left by an owner that
  // died is replaced. Calling it again first closes what this object holds.
  TSlotOpen Open();
  // Gives up ownership: the socket files go, the lock is released, the name is free again.
  void Close();
  bool Owned() const { return FLockFd >= 0; }
  // The last failure of this object as a message text; empty when none.
  QString LastError() const { return FError; }

  // Owner side. The descriptors turn readable when records or wake-ups wait in the kernel.
  int RecordDescriptor() const { return FRecordFd; }
  int WakeDescriptor() const { return FWakeFd; }
  // Moves the records waiting in the kernel into this object's queue, so that writers are not
  // held up by a reader that acts on records only later.
  void Pump();
  // Empties the wake socket; true when at least one wake-up from this user was in it. Each
  // writer that woke it from an answer socket (see Wake) is answered once the records it wrote
  // before its wake-up have been taken from the kernel.
  bool TakeWakes();
  // True when the queue holds as many records as it keeps; Pump then leaves the rest in the
  // kernel until records are read.
  bool Full() const;
  // Pumps, then the number of whole records queued.
  int Waiting();
  // Takes the next queued record; false when there is none.
  bool Read(QByteArray& record);
  // Datagrams thrown away so far (wrong size or foreign sender).
  int Dropped() const { return FDropped; }

  // Writer side: sends one record of exactly the record size to the owner. Waits for room in
  // the owner's queue only within a bounded budget shared by all writes of this object.
  bool Send(const QByteArray& record);
  // Sends one wake-up datagram to the owner from an answer socket of this object's own, at which
  // the owner confirms that it has the records written before. Waits for room in the owner's
  // wake queue only within the write budget.
  bool Wake();
  // Waits up to the given time for the owner to answer the last wake-up; true when it did. Waits
  // the whole time when no wake-up went out.
  bool WaitForAnswer(int milliseconds);
  // True when another owner has bound the slot since the last wake-up (the one woken is gone).
  bool OwnerChanged() const;
  // Total time in milliseconds that the writes of this object may spend waiting for room.
  void SetWriteBudget(int milliseconds) { FWriteBudgetMs = milliseconds; }

  // The private folder of the slots ("" with a reason in error when it is missing or unsafe),
  // and the file name that a slot name maps to inside it.
  static QString Folder(QString* error = nullptr);
  static QString FileName(const QString& name);

private:
  bool Fail(const QString& what, int code);
  bool Fail(const char* what, int code);  // what marked with QT_TR_NOOP
  int ConnectRecordSocket();
  void AnswerWakes(const std::vector<QByteArray>& senders);

  QString FName;
  int FRecordSize;
  QByteArray FSocketPath, FWakePath, FLockPath;
  int FLockFd = -1, FRecordFd = -1, FWakeFd = -1;
  std::deque<QByteArray> FQueue;
  int FDropped = 0;
  QString FError;
  int FWriteBudgetMs = 2000;
  qint64 FWriteDeadline = -1;    // set when a write first waits
  qint64 FConnectDeadline = -1;  // set when a connect first fails
  int FAnswerFd = -1;            // writer side: where the owner's answer to Wake arrives
  QByteArray FWokenOwner;        // which wake socket file Wake reached (see OwnerChanged)
};
