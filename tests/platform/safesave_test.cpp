// SPDX-License-Identifier: GPL-3.0-or-later
// Safe saving: what the user has is kept (links, mode, hard links) and a failed save leaves the
// old file and no temporary file behind.
#include <gtest/gtest.h>

#include "platform/safesave.h"
#include "support/temp_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace {

QStringList Entries(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

struct stat Stat(const QString& path, bool follow = true) {
  struct stat st {};
  const QByteArray p = QFile::encodeName(path);
  follow ? stat(p.constData(), &st) : lstat(p.constData(), &st);
  return st;
}

// Runs `body` in a child process and answers its exit code; for limits and identities that must
// not touch the test process.
int InChild(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST(SafeSave, CreatesAndReplacesLeavingNoTemporaryFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("new.txt");
  QString error;
  ASSERT_TRUE(SafeSaveFile(path, "first", &error)) << error.toStdString();
  EXPECT_EQ(ReadFileBytes(path), "first");
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(Stat(path).st_mode & 0777, 0666 & ~mask);
  ASSERT_TRUE(SafeSaveFile(path, "", &error));
  EXPECT_EQ(ReadFileBytes(path), "");
  EXPECT_EQ(Entries(dir.path()), QStringList{"new.txt"});
}

TEST(SafeSave, KeepsTheMode) {
  QTemporaryDir dir;
  const QString path = dir.filePath("private.txt");
  WriteFileBytes(path, "old");
  chmod(QFile::encodeName(path).constData(), 0640);
  ASSERT_TRUE(SafeSaveFile(path, "new"));
  EXPECT_EQ(ReadFileBytes(path), "new");
  EXPECT_EQ(Stat(path).st_mode & 07777, 0640u);
}

TEST(SafeSave, SymbolicLinkStaysALinkAndItsTargetIsReplaced) {
  QTemporaryDir dir;
  QDir().mkpath(dir.filePath("real"));
  const QString target = dir.filePath("real/file.txt");
  WriteFileBytes(target, "old");
  chmod(QFile::encodeName(target).constData(), 0600);
  const QString link = dir.filePath("link.txt");
  ASSERT_EQ(symlink("real/file.txt", QFile::encodeName(link).constData()), 0);  // relative link
  const QString chain = dir.filePath("chain.txt");
  ASSERT_EQ(symlink("link.txt", QFile::encodeName(chain).constData()), 0);
  ASSERT_TRUE(SafeSaveFile(chain, "new"));
  EXPECT_TRUE(S_ISLNK(Stat(link, false).st_mode));
  EXPECT_TRUE(S_ISLNK(Stat(chain, false).st_mode));
  EXPECT_EQ(ReadFileBytes(target), "new");
  EXPECT_EQ(Stat(target).st_mode & 07777, 0600u);
  EXPECT_EQ(Entries(dir.filePath("real")), QStringList{"file.txt"});
  // A dangling link gets its target created.
  const QString dangling = dir.filePath("dangling.txt");
  ASSERT_EQ(symlink("real/made.txt", QFile::encodeName(dangling).constData()), 0);
  ASSERT_TRUE(SafeSaveFile(dangling, "made"));
  EXPECT_TRUE(S_ISLNK(Stat(dangling, false).st_mode));
  EXPECT_EQ(ReadFileBytes(dir.filePath("real/made.txt")), "made");
}

TEST(SafeSave, HardLinkedFileIsRewrittenInPlaceForEveryName) {
  QTemporaryDir dir;
  const QString a = dir.filePath("a.txt"), b = dir.filePath("b.txt");
  WriteFileBytes(a, "old content that is longer");
  ASSERT_EQ(link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
  const ino_t inode = Stat(a).st_ino;
  ASSERT_TRUE(SafeSaveFile(a, "new"));
  EXPECT_EQ(ReadFileBytes(a), "new");
  EXPECT_EQ(ReadFileBytes(b), "new");
  EXPECT_EQ(Stat(b).st_ino, inode);
  EXPECT_EQ(Stat(a).st_nlink, 2u);
  EXPECT_EQ(Entries(dir.path()), (QStringList{"a.txt", "b.txt"}));  // the backup is gone
}

// A file-size limit makes every write past it fail, as a full disk does.
TEST(SafeSave, FailedWriteKeepsTheOldFileAndNoTemporaryFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("doc.txt");
  const QString other = dir.filePath("other.txt");
  WriteFileBytes(path, "old");
  WriteFileBytes(other, "old too");
  ASSERT_EQ(link(QFile::encodeName(other).constData(), QFile::encodeName(dir.filePath("other2.txt")).constData()), 0);
  const QByteArray big(64 * 1024, 'x');
  const int code = InChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    QString error;
    if (SafeSaveFile(path, big, &error)) return 1;
    if (error.isEmpty()) return 2;
    if (SafeSaveFile(other, big, &error)) return 3;  // the in-place path
    return 0;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadFileBytes(path), "old");
  EXPECT_EQ(ReadFileBytes(other), "old too");
  EXPECT_EQ(Entries(dir.path()), (QStringList{"doc.txt", "other.txt", "other2.txt"}));
}

TEST(SafeSave, FullFileSystemKeepsTheOldFile) {
  QTemporaryDir dir;
  const QByteArray mountPoint = QFile::encodeName(dir.filePath("small"));
  QDir().mkpath(dir.filePath("small"));
  if (mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a small file system here";
  struct TUnmount {
    QByteArray at;
    ~TUnmount() { umount2(at.constData(), MNT_DETACH); }
  } unmount{mountPoint};
  const QString path = dir.filePath("small/doc.txt");
  WriteFileBytes(path, QByteArray(20 * 1024, 'o'));
  QString error;
  EXPECT_FALSE(SafeSaveFile(path, QByteArray(200 * 1024, 'n'), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(ReadFileBytes(path), QByteArray(20 * 1024, 'o'));
  EXPECT_EQ(Entries(dir.filePath("small")), QStringList{"doc.txt"});
  EXPECT_TRUE(SafeSaveFile(path, "fits", &error)) << error.toStdString();
}

TEST(SafeSave, UnwritableFolderFailsAndKeepsTheFile) {
  QTemporaryDir dir;
  const QString folder = dir.filePath("locked");
  QDir().mkpath(folder);
  const QString path = folder + "/doc.txt";
  WriteFileBytes(path, "old");
  // The file itself may be written, the folder not: no temporary file can be made beside it.
  chmod(QFile::encodeName(path).constData(), 0666);
  chmod(QFile::encodeName(folder).constData(), 0555);
  chmod(QFile::encodeName(dir.path()).constData(), 0755);
  const int code = InChild([&] {
    // The superuser may write anywhere; the check runs as an ordinary user then.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 10;
    QString error;
    return SafeSaveFile(path, "new", &error) ? 1 : (error.contains("temporary") ? 0 : 2);
  });
  chmod(QFile::encodeName(folder).constData(), 0755);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadFileBytes(path), "old");
  EXPECT_EQ(Entries(folder), QStringList{"doc.txt"});
}

TEST(SafeSave, RefusesAFolder) {
  QTemporaryDir dir;
  QString error;
  EXPECT_FALSE(SafeSaveFile(dir.path(), "x", &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(SafeSaveFile(QString(), "x", &error));
}

// ---- a save cut off between two steps ---------------------------------------------------------

TSafeSaveStep StopAt;

// Ends the process at the chosen step, as a kill between that step and the next would.
void StopHere(TSafeSaveStep step) {
  if (step == StopAt) _exit(42);
}

const TSafeSaveStep kSteps[] = {
    TSafeSaveStep::TemporaryCreated, TSafeSaveStep::TemporaryWritten, TSafeSaveStep::Replaced,
    TSafeSaveStep::BackupWritten,    TSafeSaveStep::BackupNamed,      TSafeSaveStep::FileWritten,
    TSafeSaveStep::FileSynced,       TSafeSaveStep::BackupRemoved,
};

// After a save cut at any step, every name of the file holds the old or the new content, or a
// complete backup of the old content is offered; restoring it gives every name the old content,
// and the next save leaves nothing beside the file.
TEST(SafeSave, SaveCutBetweenAnyTwoStepsLosesNothing) {
  const QByteArray oldContent = "the old content, longer than the new one\n";
  const QByteArray newContent = "new\n";
  for (const bool linked : {false, true}) {
    int stopped = 0;
    for (const TSafeSaveStep step : kSteps) {
      const std::string what = (linked ? "hard-linked, step " : "single, step ") + std::to_string(int(step));
      QTemporaryDir dir;
      const QString a = dir.filePath("a.txt"), b = dir.filePath("b.txt");
      WriteFileBytes(a, oldContent);
      if (linked) {
        ASSERT_EQ(link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
      }
      const int code = InChild([&] {
        StopAt = step;
        SetSafeSaveStepHook(StopHere);
        return SafeSaveFile(a, newContent) ? 0 : 1;
      });
      if (code == 0) continue;  // the step is not on this path
      ASSERT_EQ(code, 42) << what;
      ++stopped;
      const QByteArray now = ReadFileBytes(a);
      if (linked) {
        EXPECT_EQ(ReadFileBytes(b), now) << what;
      }
      const QStringList backups = InterruptedSaveBackups(a);
      if (now != oldContent && now != newContent) {
        ASSERT_FALSE(backups.isEmpty()) << what << ": torn file without a backup";
      }
      if (!backups.isEmpty()) {
        EXPECT_EQ(ReadFileBytes(backups.first()), oldContent) << what;
        QString error;
        ASSERT_TRUE(RestoreSaveBackup(a, backups.first(), &error)) << error.toStdString();
        EXPECT_EQ(ReadFileBytes(a), oldContent) << what;
        if (linked) {
          EXPECT_EQ(ReadFileBytes(b), oldContent) << what;
        }
        EXPECT_TRUE(InterruptedSaveBackups(a).isEmpty()) << what;
      }
      ASSERT_TRUE(SafeSaveFile(a, "final"));
      EXPECT_EQ(ReadFileBytes(a), "final") << what;
      EXPECT_EQ(Entries(dir.path()), linked ? QStringList({"a.txt", "b.txt"}) : QStringList{"a.txt"}) << what;
    }
    EXPECT_EQ(stopped, linked ? 6 : 3);
  }
}

// A backup is offered only when no save holds it: a running save's backup is not a cut one.
TEST(SafeSave, BackupOfARunningSaveIsNotOffered) {
  QTemporaryDir dir;
  const QString a = dir.filePath("a.txt");
  WriteFileBytes(a, "old");
  ASSERT_EQ(link(QFile::encodeName(a).constData(), QFile::encodeName(dir.filePath("b.txt")).constData()), 0);
  static QStringList seen;
  seen.clear();
  static QString target;
  target = a;
  SetSafeSaveStepHook([](TSafeSaveStep step) {
    if (step == TSafeSaveStep::BackupNamed) seen = InterruptedSaveBackups(target);
  });
  EXPECT_TRUE(SafeSaveFile(a, "new"));
  SetSafeSaveStepHook(nullptr);
  EXPECT_TRUE(seen.isEmpty()) << seen.join(", ").toStdString();
  EXPECT_EQ(Entries(dir.path()), (QStringList{"a.txt", "b.txt"}));
}

// A save removes the unlocked temporary files of this program's naming beside its own file,
// and nothing else.
TEST(SafeSave, RemovesStaleTemporariesOfTheSameFileOnly) {
  QTemporaryDir dir;
  const QString doc = dir.filePath("doc.txt");
  WriteFileBytes(doc, "old");
  const QStringList stale = {".doc.txt.qor-abc123", ".doc.txt.qor-Z9y8X7"};
  const QStringList kept = {".doc.txt.qor-abc12", ".doc.txt.qor-abc1234", ".doc.txt.qor-abc-12", "doc.txt.qor-abc123",
                            ".doc.txx.qor-abc123", ".other.txt.qor-abc123", ".doc.txt.qor-LOCKED", "doc.txt.bak"};
  for (const QString& name : stale + kept) WriteFileBytes(dir.filePath(name), "x");
  QDir().mkpath(dir.filePath(".doc.txt.qor-folder"));
  ASSERT_EQ(symlink("doc.txt.bak", QFile::encodeName(dir.filePath(".doc.txt.qor-link01")).constData()), 0);
  // A save in another process still writing its temporary file holds it locked.
  const int held = open(QFile::encodeName(dir.filePath(".doc.txt.qor-LOCKED")).constData(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  ASSERT_TRUE(SafeSaveFile(doc, "new"));
  close(held);
  QStringList expected = kept + QStringList{"doc.txt", ".doc.txt.qor-folder", ".doc.txt.qor-link01"};
  expected.sort();
  QStringList now = Entries(dir.path());
  now.sort();
  EXPECT_EQ(now, expected);
}

// Files this user may not replace are refused, as the rename would otherwise replace them.
TEST(SafeSave, RefusesWriteProtectedFilesAndFoldersThatRefuseTheReplace) {
  struct TCase {
    const char* why;
    mode_t folderMode;
    mode_t fileMode;
  };
  const TCase cases[] = {
      {"read-only file in a writable folder", 0777, 0444},
      {"another user's file in a sticky folder", 01777, 0666},
  };
  for (const TCase& c : cases) {
    QTemporaryDir dir;
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString folder = dir.filePath("shared");
    QDir().mkpath(folder);
    const QString path = folder + "/doc.txt";
    WriteFileBytes(path, "old");
    chmod(QFile::encodeName(path).constData(), c.fileMode);
    chmod(QFile::encodeName(folder).constData(), c.folderMode);
    const uid_t other = geteuid() == 0 ? 65534 : geteuid();
    if (geteuid() != 0 && Stat(path).st_uid == other && c.folderMode & S_ISVTX) continue;  // needs two users
    const int code = InChild([&] {
      if (geteuid() == 0 && (setgid(65534) != 0 || setuid(other) != 0)) return 10;
      QString error;
      if (SafeSaveFile(path, "new", &error)) return 1;
      return error.isEmpty() ? 2 : 0;
    });
    EXPECT_EQ(code, 0) << c.why;
    EXPECT_EQ(ReadFileBytes(path), "old") << c.why;
    EXPECT_EQ(Entries(folder), QStringList{"doc.txt"}) << c.why;
  }
}

}  // namespace
