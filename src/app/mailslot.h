// SPDX-License-Identifier: GPL-3.0-or-later
// The program's single-instance slot: later copies hand their file names to the first copy as
// fixed-size records and wake it up.
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class TInstanceSlot;

// What a record asks of the first copy.
// msContinue carries the next part of the text of the writer's previous record (see
// TMailSlot::WriteWholeMsg).
enum tagTMsMsgID : std::uint8_t { msBegin = 0, msActivate = 1, msOpenFile = 2, msEnd = 3, msContinue = 4 };
// The identifier that the text-returning ReadMsg reports when no record was read.
constexpr tagTMsMsgID msNoRecord = tagTMsMsgID(255);

// One record, exactly as it travels: 268 bytes, little-endian.
struct tagTMsMsg {
  std::uint8_t ID = msBegin;          // a tagTMsMsgID
  std::uint8_t Padding[3] = {};       // ignored by the reader
  std::uint32_t ProcessId = 0;        // the writer's process
  char Text[260] = {};                // zero-filled after the text; 260 bytes leave no terminator
};
static_assert(sizeof(tagTMsMsg) == 268);
static_assert(offsetof(tagTMsMsg, ID) == 0 && offsetof(tagTMsMsg, ProcessId) == 4 &&
              offsetof(tagTMsMsg, Text) == 8);

constexpr int MsMsgSize = int(sizeof(tagTMsMsg));
constexpr int MsTextSize = int(sizeof(tagTMsMsg::Text));

// The record's bytes as they travel, and back; Decode fails unless given exactly 268 bytes.
QByteArray EncodeMsMsg(const tagTMsMsg& msg);
bool DecodeMsMsg(const QByteArray& bytes, tagTMsMsg& msg);
// The record's text up to its first zero byte, never past the 260-byte field.
QByteArray MsMsgText(const tagTMsMsg& msg);
// Fills the text field: at most 260 bytes, the rest zero.
void SetMsMsgText(tagTMsMsg& msg, const QByteArray& text);

class TMailSlot {
public:
  // Creates the slot "\\.\mailslot\Once\" + baseName; owning it makes this process the server.
  explicit TMailSlot(const QString& baseName);
  virtual ~TMailSlot();
  TMailSlot(const TMailSlot&) = delete;
  TMailSlot& operator=(const TMailSlot&) = delete;

  void Create(const QString& baseName);
  void Destroy();
  bool GetServer() const;
  // True when the slot could not be used at all (an unsafe runtime folder, no sockets), as
  // opposed to being owned by another copy; the reason is in GetLastError().
  bool GetUnavailable() const { return FUnavailable; }
  QString GetLastError() const;
  bool GetInfo(int& count, int& nextSize);
  bool ReadMsg(tagTMsMsg& msg);
  QString ReadMsg(tagTMsMsgID& id, bool& ok);
  bool WriteMsg(tagTMsMsg& msg);
  bool WriteMsg(tagTMsMsgID id, const QString& text);
  // The same with the text as raw bytes, so that a file name is sent byte for byte.
  bool WriteMsg(tagTMsMsgID id, const QByteArray& text);
  // Sends a text of any length whole: a text of 260 bytes or more fills the first record's field
  // and goes on in msContinue records, each full but the last, which has fewer than 260 bytes
  // (none when the text fills its records exactly). TMsMsgJoiner puts it together again.
  bool WriteWholeMsg(tagTMsMsgID id, const QByteArray& text);
  void TouchServer();
  // A writer's side of the hand-off's confirmation: waits up to the given time for the server to
  // answer the last TouchServer (it then has the records written before); true when it did.
  bool WaitForServer(int milliseconds);
  // True when another process has become the server since the last TouchServer.
  bool ServerChanged() const;
  // Tries again to own the slot (the server may have ended); true when this process now does.
  bool TryOwn();

  QString Name() const { return FName; }
  std::uint32_t ProcessId() const { return FProcessId; }
  // The event type that the wake-up is delivered as on the first copy's GUI thread.
  int WakeMessage() const { return FWakeMessage; }
  // The platform slot, for the receiver's socket notifiers.
  TInstanceSlot* Slot() const { return FHandle.get(); }

private:
  std::unique_ptr<TInstanceSlot> FHandle;
  QString FName;
  std::uint32_t FProcessId = 0;
  int FWakeMessage = 0;
  bool FUnavailable = false;
};

// Puts texts sent with WriteWholeMsg together again on the reading side. Records of one writer
// come in the order written; those of different writers may come between them. What is kept
// waiting is bounded: a text of at most MaxTextBytes per writer, at most MaxPendingWriters
// writers at once, and each for at most PendingTimeout, so that a writer that never finishes
// can neither grow the first copy nor leave a name waiting for ever.
class TMsMsgJoiner {
public:
  using TClock = std::chrono::steady_clock;
  // The longest file name the system accepts, terminator included.
  static constexpr qsizetype MaxTextBytes = 4096;
  static constexpr std::size_t MaxPendingWriters = 64;
  static constexpr std::chrono::milliseconds PendingTimeout{3000};

  struct TJoined {
    std::uint32_t ProcessId = 0;
    tagTMsMsgID ID = msBegin;
    QByteArray Text;
    // The record filled its field and its continuation never came (another record of its
    // writer came first, or it took too long), or the text grew past MaxTextBytes.
    bool Cut = false;
  };
  // Adds one record read from the slot at `now` and appends to out, in order, what is now
  // complete: the record itself when it needs no joining, a joined text when its last part came,
  // and a text whose continuation did not follow marked Cut (also the longest-waiting one when
  // a new writer would pass MaxPendingWriters). Continuations without a text to continue are
  // dropped, and so are those of a text already given out as Cut for being too long.
  void Add(const tagTMsMsg& msg, std::vector<TJoined>& out, TClock::time_point now = TClock::now());
  // Appends to out, marked Cut, every text that has waited PendingTimeout or longer at `now`.
  void Expire(std::vector<TJoined>& out, TClock::time_point now = TClock::now());
  // When the next waiting text times out; nullopt when none waits.
  std::optional<TClock::time_point> NextExpiry() const;
  std::size_t Pending() const { return FPending.size(); }

private:
  struct TWaiting {
    TJoined Joined;
    TClock::time_point Since;
  };
  void GiveOutCut(std::map<std::uint32_t, TWaiting>::iterator at, std::vector<TJoined>& out);

  std::map<std::uint32_t, TWaiting> FPending;  // by writer
};
