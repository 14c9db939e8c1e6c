// SPDX-License-Identifier: GPL-3.0-or-later
// TMailSlot: the record's layout and the reading rules on top of the instance slot.
#include <gtest/gtest.h>

#include <QFile>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/mailslot.h"
#include "platform/instanceslot.h"

namespace {

// Sends raw bytes to the slot of baseName, as a misbehaving writer of this user might.
void SendRaw(const QString& baseName, const QByteArray& bytes) {
  const QByteArray path =
      QFile::encodeName(TInstanceSlot::Folder() + "/" + TInstanceSlot::FileName(baseName));
  const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
  EXPECT_EQ(sendto(fd, bytes.constData(), std::size_t(bytes.size()), 0,
                   reinterpret_cast<sockaddr*>(&address), sizeof address),
            bytes.size());
  close(fd);
}

}  // namespace

TEST(MsMsg, LayoutIsLittleEndianWithTextAtEight) {
  tagTMsMsg msg;
  msg.ID = msOpenFile;
  msg.ProcessId = 0x12345678;
  SetMsMsgText(msg, "abc");
  const QByteArray bytes = EncodeMsMsg(msg);
  ASSERT_EQ(bytes.size(), 268);
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(bytes.mid(4, 4), QByteArray("\x78\x56\x34\x12", 4));
  EXPECT_EQ(bytes.mid(8, 4), QByteArray("abc\0", 4));
  EXPECT_EQ(bytes.mid(11), QByteArray(257, '\0'));

  QByteArray raw(268, '\0');
  raw[0] = 3;
  raw[1] = 'p';  // padding is ignored
  raw[4] = '\x01';
  raw[7] = '\x80';
  raw.replace(8, 2, "hi");
  tagTMsMsg read;
  ASSERT_TRUE(DecodeMsMsg(raw, read));
  EXPECT_EQ(read.ID, msEnd);
  EXPECT_EQ(read.ProcessId, 0x80000001u);
  EXPECT_EQ(MsMsgText(read), "hi");
  EXPECT_FALSE(DecodeMsMsg(raw.left(267), read));
  EXPECT_FALSE(DecodeMsMsg(raw + 'x', read));
}

TEST(MsMsg, TextFieldHoldsAtMost260Bytes) {
  struct { int length; int expected; } const cases[] = {{0, 0}, {259, 259}, {260, 260}, {300, 260}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    tagTMsMsg msg;
    std::memset(msg.Text, 'x', sizeof msg.Text);  // stale bytes must not survive
    SetMsMsgText(msg, QByteArray(c.length, 'n'));
    EXPECT_EQ(MsMsgText(msg), QByteArray(c.expected, 'n'));
  }
}

TEST(MailSlot, OneServerAndItsWriters) {
  TMailSlot server("Test\\Server"), writer("Test\\Server");
  EXPECT_EQ(server.Name(), "\\\\.\\mailslot\\Once\\Test\\Server");
  EXPECT_TRUE(server.GetServer());
  EXPECT_FALSE(writer.GetServer());
  EXPECT_FALSE(writer.GetUnavailable());
  EXPECT_EQ(writer.ProcessId(), std::uint32_t(getpid()));
  int count = -1, nextSize = -1;
  EXPECT_FALSE(writer.GetInfo(count, nextSize)) << "only the server reads";
  EXPECT_EQ(count, 0);
  EXPECT_EQ(nextSize, 0);

  // The server's end frees the name: the next slot of that name serves.
  server.Destroy();
  EXPECT_FALSE(server.GetServer());
  EXPECT_FALSE(writer.WriteMsg(msBegin, QString()));
  TMailSlot next("Test\\Server");
  EXPECT_TRUE(next.GetServer());
}

TEST(MailSlot, RecordsArriveWholeAndInOrder) {
  TMailSlot server("Test\\Order"), writer("Test\\Order");
  int count = -1, nextSize = -1;
  EXPECT_FALSE(server.GetInfo(count, nextSize)) << "empty slot";
  EXPECT_EQ(count, 0);
  EXPECT_EQ(nextSize, 0);
  tagTMsMsgID id = msBegin;
  bool ok = true;
  EXPECT_EQ(server.ReadMsg(id, ok), QString());
  EXPECT_FALSE(ok);
  EXPECT_EQ(id, msNoRecord);

  EXPECT_TRUE(writer.WriteMsg(msBegin, QString()));
  EXPECT_TRUE(writer.WriteMsg(msOpenFile, QString::fromUtf8("/tmp/Grüße.txt")));
  EXPECT_TRUE(writer.WriteMsg(msOpenFile, QByteArray(300, 'L')));
  EXPECT_TRUE(writer.WriteMsg(msEnd, QString()));
  ASSERT_TRUE(server.GetInfo(count, nextSize));
  EXPECT_EQ(count, 4);
  EXPECT_EQ(nextSize, 268);

  tagTMsMsg msg;
  ASSERT_TRUE(server.ReadMsg(msg));
  EXPECT_EQ(msg.ID, msBegin);
  EXPECT_EQ(msg.ProcessId, std::uint32_t(getpid()));
  EXPECT_EQ(server.ReadMsg(id, ok), QString::fromUtf8("/tmp/Grüße.txt"));
  EXPECT_TRUE(ok);
  EXPECT_EQ(id, msOpenFile);
  // A text of 260 bytes or more is cut and fills the field without a terminator; reading it
  // never goes past the field.
  EXPECT_EQ(server.ReadMsg(id, ok), QString(260, 'L'));
  EXPECT_EQ(server.ReadMsg(id, ok), QString());
  EXPECT_TRUE(ok);
  EXPECT_EQ(id, msEnd);
  EXPECT_FALSE(server.ReadMsg(msg));
}

TEST(MailSlot, ShortAndLongDatagramsAreDroppedNotBlocking) {
  TMailSlot server("Test\\Sizes"), writer("Test\\Sizes");
  SendRaw("Test\\Sizes", QByteArray(100, '\x02'));
  EXPECT_TRUE(writer.WriteMsg(msOpenFile, QString("/a")));
  SendRaw("Test\\Sizes", QByteArray(400, '\x02'));
  SendRaw("Test\\Sizes", QByteArray(267, '\x02'));
  EXPECT_TRUE(writer.WriteMsg(msOpenFile, QString("/b")));
  int count = 0, nextSize = 0;
  ASSERT_TRUE(server.GetInfo(count, nextSize));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(nextSize, 268);
  tagTMsMsgID id;
  bool ok;
  EXPECT_EQ(server.ReadMsg(id, ok), "/a");
  EXPECT_EQ(server.ReadMsg(id, ok), "/b");
  EXPECT_FALSE(server.GetInfo(count, nextSize));
}

namespace {

tagTMsMsg Record(std::uint32_t pid, tagTMsMsgID id, const QByteArray& text) {
  tagTMsMsg msg;
  msg.ID = id;
  msg.ProcessId = pid;
  SetMsMsgText(msg, text);
  return msg;
}

}  // namespace

// A name of any length travels whole and comes back in one piece, whatever its length against
// the 260-byte field.
// (The lengths stay within what the kernel queues for a reader that is not pumping.)
TEST(MailSlot, LongTextsTravelWholeInContinuationRecords) {
  TMailSlot server("Test\\Long"), writer("Test\\Long");
  for (const int length : {0, 1, 259, 260, 261, 519, 520, 521, 1500}) {
    QByteArray text(length, '\0');
    for (int i = 0; i < length; ++i) text[i] = char('a' + i % 26);
    ASSERT_TRUE(writer.WriteWholeMsg(msOpenFile, text)) << length;
    ASSERT_TRUE(writer.WriteMsg(msEnd, QByteArray())) << length;
    TMsMsgJoiner joiner;
    std::vector<TMsMsgJoiner::TJoined> out;
    int records = 0;
    tagTMsMsg msg;
    while (server.ReadMsg(msg)) {
      ++records;
      joiner.Add(msg, out);
    }
    EXPECT_EQ(records, 2 + length / 260) << length;
    ASSERT_EQ(out.size(), 2u) << length;
    EXPECT_EQ(out[0].ID, msOpenFile);
    EXPECT_EQ(out[0].Text, text) << length;
    EXPECT_FALSE(out[0].Cut) << length;
    EXPECT_EQ(out[1].ID, msEnd);
  }
}

TEST(MsMsgJoiner, JoinsPerWriterAndMarksCutTexts) {
  const QByteArray full(260, 'f');
  TMsMsgJoiner joiner;
  std::vector<TMsMsgJoiner::TJoined> out;
  // Two writers' records interleaved; each text is joined from its own writer's records.
  joiner.Add(Record(1, msOpenFile, full), out);
  joiner.Add(Record(2, msOpenFile, full), out);
  joiner.Add(Record(2, msContinue, "two"), out);
  joiner.Add(Record(1, msContinue, "one"), out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].ProcessId, 2u);
  EXPECT_EQ(out[0].Text, full + "two");
  EXPECT_EQ(out[1].ProcessId, 1u);
  EXPECT_EQ(out[1].Text, full + "one");
  // A writer that cut its name (a full field and no continuation): the name is marked cut when
  // the writer's next record comes, which then follows as itself.
  out.clear();
  joiner.Add(Record(3, msOpenFile, full), out);
  joiner.Add(Record(3, msEnd, ""), out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_TRUE(out[0].Cut);
  EXPECT_EQ(out[0].Text, full);
  EXPECT_EQ(out[1].ID, msEnd);
  EXPECT_FALSE(out[1].Cut);
  // A continuation with nothing to continue is dropped.
  out.clear();
  joiner.Add(Record(4, msContinue, "stray"), out);
  EXPECT_TRUE(out.empty());
}

// A writer that never finishes its name can neither grow the first copy nor keep a name waiting:
// a text stops at the longest file name, at most so many writers wait at once, and a waiting
// name comes out cut after its time.
TEST(MsMsgJoiner, WhatWaitsIsBoundedInSizeNumberAndTime) {
  const QByteArray full(260, 'f');
  std::vector<TMsMsgJoiner::TJoined> out;
  {
    TMsMsgJoiner joiner;
    joiner.Add(Record(1, msOpenFile, full), out);
    for (int i = 0; i < 200000; ++i) joiner.Add(Record(1, msContinue, full), out);
    joiner.Add(Record(1, msContinue, "end"), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(out[0].Cut);
    EXPECT_LE(out[0].Text.size(), TMsMsgJoiner::MaxTextBytes);
    EXPECT_EQ(joiner.Pending(), 0u);
  }
  {
    out.clear();
    TMsMsgJoiner joiner;
    const auto start = TMsMsgJoiner::TClock::now();
    for (std::uint32_t pid = 1; pid <= 100; ++pid)
      joiner.Add(Record(pid, msOpenFile, full), out, start + std::chrono::milliseconds(pid));
    EXPECT_EQ(joiner.Pending(), TMsMsgJoiner::MaxPendingWriters);
    ASSERT_EQ(out.size(), 100 - TMsMsgJoiner::MaxPendingWriters);
    EXPECT_EQ(out[0].ProcessId, 1u);  // the longest waiting goes first
    EXPECT_TRUE(out[0].Cut);
  }
  {
    out.clear();
    TMsMsgJoiner joiner;
    const auto start = TMsMsgJoiner::TClock::now();
    EXPECT_FALSE(joiner.NextExpiry());
    joiner.Add(Record(7, msOpenFile, full), out, start);
    EXPECT_EQ(joiner.NextExpiry(), start + TMsMsgJoiner::PendingTimeout);
    joiner.Expire(out, start + TMsMsgJoiner::PendingTimeout - std::chrono::milliseconds(1));
    EXPECT_TRUE(out.empty());
    joiner.Expire(out, start + TMsMsgJoiner::PendingTimeout);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(out[0].Cut);
    EXPECT_EQ(out[0].Text, full);
    EXPECT_EQ(joiner.Pending(), 0u);
  }
}
