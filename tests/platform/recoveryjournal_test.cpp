// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery journals: whatever point a write is cut off at, every whole record before it reads
// back; the files are private; a running copy's journals are never handed to another.
#include <gtest/gtest.h>

#include "platform/recoveryjournal.h"
#include "support/temp_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

mode_t ModeOf(const QString& path) {
  struct stat st {};
  stat(QFile::encodeName(path).constData(), &st);
  return st.st_mode & 0777;
}

std::vector<TJournalRecord> Read(const QString& path, bool* complete = nullptr) {
  std::vector<TJournalRecord> records;
  EXPECT_TRUE(ReadJournal(path, records, complete)) << path.toStdString();
  return records;
}

void ExpectPrefix(const std::vector<TJournalRecord>& got, const std::vector<TJournalRecord>& all, size_t count,
                  const std::string& what) {
  ASSERT_EQ(got.size(), count) << what;
  for (size_t i = 0; i < count; ++i) {
    EXPECT_EQ(got[i].Type, all[i].Type) << what << " record " << i;
    EXPECT_EQ(got[i].Data, all[i].Data) << what << " record " << i;
  }
}

// What the file held at each step of writing it.
std::vector<QByteArray> Seen;
QString Watched;
void Look(TJournalStep) { Seen.push_back(ReadFileBytes(Watched)); }

}  // namespace

// A power cut keeps some prefix of the bytes written: at every step of the writer, and at every
// length the last write could have been cut to, the journal reads as exactly its whole records.
TEST(RecoveryJournal, EveryCutReadsAsItsWholeRecords) {
  QTemporaryDir dir;
  TRecoveryStore store(dir.filePath("recovery"));
  std::unique_ptr<TJournalWriter> journal = store.NewJournal();
  ASSERT_TRUE(journal);
  Watched = journal->Path();
  Seen.clear();
  SetJournalStepHook(Look);
  const std::vector<TJournalRecord> all = {
      {'H', "header"}, {'E', QByteArray(1, '\0')}, {'E', QByteArray(70000, 'x')}, {'A', ""}, {'E', "\xff\xfe tail"}};
  std::vector<qsizetype> ends = {8};  // after the file's mark
  for (size_t i = 0; i < all.size(); ++i) {
    journal->Append(all[i].Type, all[i].Data);
    ends.push_back(ends.back() + 8 + 1 + all[i].Data.size());
    if (i % 2 == 1 || i + 1 == all.size()) {
      ASSERT_TRUE(journal->Flush());
      journal->Sync();
    }
  }
  SetJournalStepHook(nullptr);
  ASSERT_GE(Seen.size(), 4u);
  const QByteArray whole = ReadFileBytes(journal->Path());
  ASSERT_EQ(whole.size(), ends.back());
  for (size_t s = 0; s < Seen.size(); ++s) {
    ASSERT_TRUE(whole.startsWith(Seen[s])) << "step " << s;
  }

  const QString cut = dir.filePath("cut.journal");
  auto nearEnd = [&](qsizetype length) {
    for (qsizetype end : ends)
      if (length >= end - 10 && length <= end + 10) return true;
    return length % 997 == 0;
  };
  for (qsizetype length = 0; length <= whole.size(); ++length) {
    if (!nearEnd(length)) continue;  // the middle of the long record: a few cuts suffice
    WriteFileBytes(cut, whole.left(length));
    std::vector<TJournalRecord> records;
    bool complete = true;
    const bool read = ReadJournal(cut, records, &complete);
    if (length < 8) {
      EXPECT_FALSE(read) << length;
      continue;
    }
    ASSERT_TRUE(read) << length;
    const size_t count = size_t(std::upper_bound(ends.begin(), ends.end(), length) - ends.begin()) - 1;
    ExpectPrefix(records, all, count, "cut at " + std::to_string(length));
    EXPECT_EQ(complete, ends[count] == length) << length;
  }

  // A damaged record ends what is read, even when whole records follow it.
  QByteArray damaged = whole;
  damaged[ends[2] + 20] = char(damaged[ends[2] + 20] ^ 1);
  WriteFileBytes(cut, damaged);
  bool complete = true;
  ExpectPrefix(Read(cut, &complete), all, 2, "damaged");
  EXPECT_FALSE(complete);
  WriteFileBytes(cut, "not a journal at all");
  std::vector<TJournalRecord> records;
  EXPECT_FALSE(ReadJournal(cut, records));
}

// The folder and the journals are the user's alone; journals are left to the next copy only
// once their own copy is gone, and then to one copy at a time.
TEST(RecoveryJournal, JournalsArePrivateAndPassOnlyFromGoneCopies) {
  QTemporaryDir dir;
  const QString folder = dir.filePath("state/qor/recovery");
  const mode_t mask = umask(0);
  QString kept;
  {
    TRecoveryStore running(folder);
    std::unique_ptr<TJournalWriter> journal = running.NewJournal();
    umask(mask);
    ASSERT_TRUE(journal);
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(journal->Path()), 0600u);
    journal->Append('H', "unsaved");
    ASSERT_TRUE(journal->Flush());
    kept = journal->Path();
    std::unique_ptr<TJournalWriter> done = running.NewJournal();
    done->Remove();

    TRecoveryStore other(folder);
    EXPECT_TRUE(other.LeftJournals().isEmpty()) << "a running copy's journal was offered";
  }
  // Its copy ended without removing it (as a crash would).
  TRecoveryStore next(folder), third(folder);
  EXPECT_EQ(next.LeftJournals(), QStringList{kept});
  EXPECT_TRUE(third.LeftJournals().isEmpty()) << "two copies were offered the same journal";
  ExpectPrefix(Read(kept), {{'H', "unsaved"}}, 1, "left");

  const QString aside = next.SetAside(kept);
  EXPECT_TRUE(QFile::exists(aside));
  EXPECT_FALSE(QFile::exists(kept));
}

TEST(RecoveryJournal, IdentityTellsAChangedFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.txt");
  EXPECT_FALSE(FileIdentityOf(path).Exists);
  QByteArray big(300000, 'a');
  WriteFileBytes(path, big);
  const TFileIdentity before = FileIdentityOf(path);
  EXPECT_TRUE(before.Exists);
  EXPECT_EQ(FileIdentityOf(path), before);
  big[big.size() - 5] = 'b';  // same size, a change in the last block
  WriteFileBytes(path, big);
  EXPECT_NE(FileIdentityOf(path).Hash, before.Hash);

  const QString copy = dir.filePath("copy");
  ASSERT_TRUE(CopyFilePrivately(path, copy));
  EXPECT_EQ(ReadFileBytes(copy), big);
  EXPECT_EQ(ModeOf(copy), 0600u);
}
