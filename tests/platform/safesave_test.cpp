// Safe saving: what the user has is kept (links, mode, hard links) and a failed save leaves the
// old file and no temporary file behind.
#include <gtest/gtest.h>

#include "platform/safesave.h"
#include "support/temp_files.h"

#include <QDir>
#include <QTemporaryDir>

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

}  // namespace
