// SPDX-License-Identifier: GPL-3.0-or-later
// The program's single-instance slot on top of the platform's per-user instance slot.
#include "app/mailslot.h"

#include <QEvent>
#include <QFile>

#include <algorithm>
#include <cstring>

#include <unistd.h>

#include "platform/instanceslot.h"

namespace {
const QString kSlotPrefix = QStringLiteral("\\\\.\\mailslot\\Once\\");
}

QByteArray EncodeMsMsg(const tagTMsMsg& msg) {
  QByteArray bytes(MsMsgSize, '\0');
  char* b = bytes.data();
  b[0] = char(msg.ID);
  std::memcpy(b + 1, msg.Padding, sizeof msg.Padding);
  // Shifts put the lowest byte first on a machine of either byte order: process 0x1234 gives 34 12
  // 00 00 at offsets 4 to 7.
  for (int i = 0; i < 4; ++i) b[4 + i] = char((msg.ProcessId >> (8 * i)) & 0xFF);
  std::memcpy(b + 8, msg.Text, sizeof msg.Text);
  return bytes;
}

bool DecodeMsMsg(const QByteArray& bytes, tagTMsMsg& msg) {
  // Checked before anything is stored, so a record of the wrong size leaves msg as it was and the
  // fixed offsets below stay inside the data.
  if (bytes.size() != MsMsgSize) return false;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
  msg.ID = b[0];
  std::memcpy(msg.Padding, b + 1, sizeof msg.Padding);
  msg.ProcessId = std::uint32_t(b[4]) | std::uint32_t(b[5]) << 8 | std::uint32_t(b[6]) << 16 |
                  std::uint32_t(b[7]) << 24;
  std::memcpy(msg.Text, b + 8, sizeof msg.Text);
  return true;
}

QByteArray MsMsgText(const tagTMsMsg& msg) {
  // The search is bounded by the field because a full one has no zero byte; its length is then
  // 260, which the joiner takes as the sign that more follows.
  const void* end = std::memchr(msg.Text, 0, sizeof msg.Text);
  const auto length = end ? static_cast<const char*>(end) - msg.Text : qsizetype(sizeof msg.Text);
  return QByteArray(msg.Text, length);
}

void SetMsMsgText(tagTMsMsg& msg, const QByteArray& text) {
  // Clearing first ends a short text at a zero byte. A longer text is cut at 260 bytes without an
  // error, which WriteWholeMsg relies on for its first record.
  std::memset(msg.Text, 0, sizeof msg.Text);
  std::memcpy(msg.Text, text.constData(), std::min<std::size_t>(std::size_t(text.size()), sizeof msg.Text));
}

TMailSlot::TMailSlot(const QString& baseName) {
  Create(baseName);
  FProcessId = std::uint32_t(getpid());
  FWakeMessage = QEvent::registerEventType();
}

TMailSlot::~TMailSlot() { Destroy(); }

void TMailSlot::Create(const QString& baseName) {
  FName = kSlotPrefix + baseName;
  // The socket files take the base name: the prefix is the same for every slot.
  FHandle = std::make_unique<TInstanceSlot>(baseName, MsMsgSize);
  FUnavailable = FHandle->Open() == TSlotOpen::Unavailable;
}

// The slot object outlives the close, so FHandle stays set.
void TMailSlot::Destroy() {
  if (FHandle) FHandle->Close();
}

bool TMailSlot::GetServer() const { return FHandle && FHandle->Owned(); }

QString TMailSlot::GetLastError() const {
  if (FHandle && !FHandle->LastError().isEmpty()) return FHandle->LastError();
  return QString::fromLocal8Bit(std::strerror(errno));
}

bool TMailSlot::GetInfo(int& count, int& nextSize) {
  count = 0;
  nextSize = 0;
  if (!GetServer()) return false;
  // The platform slot keeps only whole records of the right size (anything else is dropped
  // there, and the records behind it stay readable), so one query gives the answer.
  count = FHandle->Waiting();
  nextSize = count ? MsMsgSize : 0;
  return count != 0;
}

bool TMailSlot::ReadMsg(tagTMsMsg& msg) {
  int count = 0, nextSize = 0;
  if (!GetInfo(count, nextSize) || count <= 0 || nextSize != MsMsgSize) return false;
  QByteArray bytes;
  // msg is written only by a successful decode, so it keeps its old contents on every failure.
  return FHandle->Read(bytes) && bytes.size() == nextSize && DecodeMsMsg(bytes, msg);
}

QString TMailSlot::ReadMsg(tagTMsMsgID& id, bool& ok) {
  // Set before the read so that a failure never leaves an earlier identifier behind. A record
  // without text also returns an empty string, so ok is what tells the two apart.
  id = msNoRecord;
  tagTMsMsg msg;
  ok = ReadMsg(msg);
  if (!ok) return QString();
  id = tagTMsMsgID(msg.ID);
  return QFile::decodeName(MsMsgText(msg));
}

bool TMailSlot::WriteMsg(tagTMsMsg& msg) {
  // Replaces whatever the caller had put there: the reading side tells writers apart by this
  // number.
  msg.ProcessId = FProcessId;
  return FHandle && FHandle->Send(EncodeMsMsg(msg));
}

bool TMailSlot::WriteMsg(tagTMsMsgID id, const QString& text) {
  return WriteMsg(id, QFile::encodeName(text));
}

bool TMailSlot::WriteMsg(tagTMsMsgID id, const QByteArray& text) {
  tagTMsMsg msg;
  msg.ID = id;
  SetMsMsgText(msg, text);
  return WriteMsg(msg);
}

bool TMailSlot::WriteWholeMsg(tagTMsMsgID id, const QByteArray& text) {
  if (!WriteMsg(id, text)) return false;
  if (text.size() < MsTextSize) return true;
  // 600 bytes go as 260, 260 and 80. 520 bytes go as 260, 260 and an empty record, since a full
  // last record would leave the reader waiting. A failed write stops here with the earlier parts
  // already sent.
  for (qsizetype at = MsTextSize;; at += MsTextSize) {
    if (!WriteMsg(msContinue, text.mid(at, MsTextSize))) return false;
    if (text.size() - at < MsTextSize) return true;
  }
}

// Erasing invalidates only this iterator, so the text is moved out first and callers may go on
// with iterators to other entries.
void TMsMsgJoiner::GiveOutCut(std::map<std::uint32_t, TWaiting>::iterator at, std::vector<TJoined>& out) {
  at->second.Joined.Cut = true;
  out.push_back(std::move(at->second.Joined));
  FPending.erase(at);
}

void TMsMsgJoiner::Add(const tagTMsMsg& msg, std::vector<TJoined>& out, TClock::time_point now) {
  const QByteArray text = MsMsgText(msg);
  const bool full = text.size() == MsTextSize;
  const auto pending = FPending.find(msg.ProcessId);
  if (msg.ID == msContinue) {
    if (pending == FPending.end()) return;
    QByteArray& joined = pending->second.Joined.Text;
    // Tested before appending: fifteen full records make 3900 bytes, and a sixteenth full one
    // would make 4160, so the 3900 are given out as cut.
    if (joined.size() + text.size() > MaxTextBytes) {
      // No file name is that long; the rest of it is dropped as it comes.
      GiveOutCut(pending, out);
      return;
    }
    joined += text;
    // After a full part the text goes on waiting with its first record's time, so the timeout
    // covers the whole text, not the gap between parts.
    if (!full) {
      out.push_back(std::move(pending->second.Joined));
      FPending.erase(pending);
    }
    return;
  }
  // A new record from the same writer means the old text will not be finished; it goes out first
  // to keep the writer's order.
  if (pending != FPending.end()) GiveOutCut(pending, out);
  TJoined joined{msg.ProcessId, tagTMsMsgID(msg.ID), text, false};
  if (!full) {
    out.push_back(std::move(joined));
    return;
  }
  if (FPending.size() >= MaxPendingWriters) {
    auto oldest = FPending.begin();
    // With equal times the lower process number goes, as the map is ordered by it.
    for (auto it = FPending.begin(); it != FPending.end(); ++it)
      if (it->second.Since < oldest->second.Since) oldest = it;
    GiveOutCut(oldest, out);
  }
  FPending[msg.ProcessId] = TWaiting{std::move(joined), now};
}

void TMsMsgJoiner::Expire(std::vector<TJoined>& out, TClock::time_point now) {
  for (auto it = FPending.begin(); it != FPending.end();) {
    // Taken before GiveOutCut erases the current entry.
    auto next = std::next(it);
    if (now - it->second.Since >= PendingTimeout) GiveOutCut(it, out);
    it = next;
  }
}

// Expire counts the returned moment itself as timed out, so a timer set for it finds the text due.
// Add and Expire can both change the answer.
std::optional<TMsMsgJoiner::TClock::time_point> TMsMsgJoiner::NextExpiry() const {
  std::optional<TClock::time_point> next;
  for (const auto& [pid, waiting] : FPending)
    if (!next || waiting.Since + PendingTimeout < *next) next = waiting.Since + PendingTimeout;
  return next;
}

void TMailSlot::TouchServer() {
  // The wake-up goes to the other copy only, never to this process.
  if (FHandle && !GetServer()) FHandle->Wake();
}

bool TMailSlot::WaitForServer(int milliseconds) {
  return FHandle && !GetServer() && FHandle->WaitForAnswer(milliseconds);
}

bool TMailSlot::ServerChanged() const { return FHandle && FHandle->OwnerChanged(); }

bool TMailSlot::TryOwn() {
  if (!FHandle) return false;
  // An owned slot is not opened a second time.
  if (GetServer()) return true;
  const TSlotOpen result = FHandle->Open();
  // Updated on each attempt, so after a false result GetUnavailable tells an unusable slot from
  // one that another copy owns.
  FUnavailable = result == TSlotOpen::Unavailable;
  return result == TSlotOpen::Owned;
}
