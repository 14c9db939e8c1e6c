// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user instance slot: ownership, the private folder, and what is taken as a record.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <functional>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/instanceslot.h"

namespace {

// The record size that the slots here are opened with; the tests of odd lengths send kSize - 1 and
// kSize + 1 as the nearest wrong sizes.
constexpr int kSize = 16;

// A whole record made of one repeated letter, so comparing what was read shows order and content
// at once.
QByteArray Record(char fill) { return QByteArray(kSize, fill); }

// A datagram socket connected to path, for sending what a well-behaved writer would not.
int RawConnect(const QString& path) {
  const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray p = QFile::encodeName(path);
  // The copy leaves out the terminator; the zeroed address supplies it, which holds only while the
  // path is shorter than sun_path.
  std::memcpy(address.sun_path, p.constData(), std::size_t(p.size()));
  EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path.toStdString();
  return fd;
}

QString SocketPath(const QString& name) {
  return TInstanceSlot::Folder() + "/" + TInstanceSlot::FileName(name);
}

// Runs a test with its own XDG_RUNTIME_DIR and TMPDIR, restored afterwards.
class InstanceSlotFolder : public ::testing::Test {
protected:
  // The old values are saved before anything can fail, because TearDown runs even after a fatal
  // failure here and puts them back.
  void SetUp() override {
    FOldRuntime = qgetenv("XDG_RUNTIME_DIR");
    FOldTmp = qgetenv("TMPDIR");
    ASSERT_TRUE(FDir.isValid());
    Runtime = FDir.path() + "/runtime";
    QDir().mkpath(Runtime);
    // mkpath leaves the mode to the umask, so it is set exactly: a runtime folder that others may
    // write to is refused.
    chmod(QFile::encodeName(Runtime).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Runtime));
  }
  void TearDown() override {
    qputenv("XDG_RUNTIME_DIR", FOldRuntime);
    // An unset variable reads as a null array, so it is removed again instead of being left set
    // but empty.
    if (FOldTmp.isNull()) qunsetenv("TMPDIR"); else qputenv("TMPDIR", FOldTmp);
  }
  QTemporaryDir FDir;
  QString Runtime;
  QByteArray FOldRuntime, FOldTmp;
};

}  // namespace

TEST(InstanceSlot, FileNamesAreSafe) {
  EXPECT_EQ(TInstanceSlot::FileName("RUX\\Qor3\\MailSlot"), "RUX_Qor3_MailSlot");
  // Only the leading dot is replaced, along with both slashes: the first dot becomes "_", the
  // second stays, and "/x/" turns into "_x_". The result can neither climb out of the folder nor
  // be a hidden file.
  EXPECT_EQ(TInstanceSlot::FileName("../x/y"), "_._x_y");
  EXPECT_EQ(TInstanceSlot::FileName(""), "_");
}

TEST(InstanceSlot, OneOwnerReadsWhatOthersWriteInOrder) {
  TInstanceSlot owner("Slot\\Order", kSize), writer("Slot\\Order", kSize);
  ASSERT_EQ(owner.Open(), TSlotOpen::Owned) << owner.LastError().toStdString();
  // Both slots live in one process, so ownership belongs to the slot object and not to the
  // process.
  EXPECT_EQ(writer.Open(), TSlotOpen::Taken);
  EXPECT_FALSE(writer.Owned());
  EXPECT_FALSE(owner.TakeWakes());
  for (char c : {'a', 'b', 'c'}) EXPECT_TRUE(writer.Send(Record(c)));
  EXPECT_FALSE(writer.Send(QByteArray(kSize - 1, 'x'))) << "a writer sends whole records only";
  EXPECT_TRUE(writer.Wake());
  EXPECT_TRUE(owner.TakeWakes());
  EXPECT_FALSE(owner.TakeWakes());
  // Wake-ups travel apart from records: taking them above has used up none of the three records.
  EXPECT_EQ(owner.Waiting(), 3);
  QByteArray got;
  for (char c : {'a', 'b', 'c'}) {
    ASSERT_TRUE(owner.Read(got));
    EXPECT_EQ(got, Record(c));
  }
  EXPECT_FALSE(owner.Read(got));

  // Closing frees the name for the next owner and removes the sockets.
  const QString path = SocketPath("Slot\\Order");
  owner.Close();
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_FALSE(writer.Send(Record('d')));
  // The writer kept its link to the closed owner, so the send above fails; opening again is what
  // lets it take the free name.
  EXPECT_EQ(writer.Open(), TSlotOpen::Owned);
}

// A writer learns that the owner has its records: the owner answers each wake-up when it takes
// it, only to the writer that sent it; an owner that does not take wake-ups answers nothing.
TEST(InstanceSlot, OwnerAnswersTheWriterThatWokeIt) {
  TInstanceSlot owner("Slot\\Answer", kSize), first("Slot\\Answer", kSize), second("Slot\\Answer", kSize);
  ASSERT_EQ(owner.Open(), TSlotOpen::Owned);
  ASSERT_EQ(first.Open(), TSlotOpen::Taken);
  ASSERT_EQ(second.Open(), TSlotOpen::Taken);
  EXPECT_FALSE(first.WaitForAnswer(0)) << "no answer before a wake-up";
  ASSERT_TRUE(first.Send(Record('a')));
  ASSERT_TRUE(first.Wake());
  EXPECT_FALSE(first.WaitForAnswer(50)) << "the owner has not taken the wake-up yet";
  ASSERT_TRUE(second.Send(Record('b')));
  EXPECT_TRUE(owner.TakeWakes());
  EXPECT_TRUE(first.WaitForAnswer(2000));
  EXPECT_FALSE(second.WaitForAnswer(50)) << "a writer that did not wake the owner gets no answer";
  EXPECT_FALSE(first.WaitForAnswer(50)) << "one answer per wake-up";
  ASSERT_TRUE(second.Wake());
  EXPECT_TRUE(owner.TakeWakes());
  EXPECT_TRUE(second.WaitForAnswer(2000));
  // Taking and answering wake-ups does not read records, so 'a' and 'b' are both still waiting.
  EXPECT_EQ(owner.Waiting(), 2);

  // A new owner after the old one is gone: the writer can tell that its wake-up went to the old.
  EXPECT_FALSE(first.OwnerChanged());
  owner.Close();
  TInstanceSlot next("Slot\\Answer", kSize);
  ASSERT_EQ(next.Open(), TSlotOpen::Owned);
  EXPECT_TRUE(first.OwnerChanged());
}

TEST(InstanceSlot, ForeignSizesAreDroppedAndReadingGoesOn) {
  TInstanceSlot owner("Slot\\Sizes", kSize);
  ASSERT_EQ(owner.Open(), TSlotOpen::Owned);
  // A raw socket is needed because Send refuses anything but whole records.
  const int fd = RawConnect(SocketPath("Slot\\Sizes"));
  const QByteArray big(4096, 'z');
  // Three datagrams have the right size and five do not. The one of 17 bytes matters most: cut to
  // a 16-byte buffer it would pass for a whole record. The empty one must count as a datagram and
  // not as the end of the input.
  struct Datagram { int size; char fill; } const sent[] = {
      {0, 0}, {kSize, '1'}, {1, 'x'}, {kSize - 1, 'x'}, {kSize + 1, 'x'}, {kSize, '2'}, {4096, 'z'},
      {kSize, '3'}};
  for (const Datagram& d : sent) {
    const QByteArray bytes(d.size, d.fill);
    ASSERT_EQ(send(fd, bytes.constData(), std::size_t(bytes.size()), 0), d.size);
    owner.Pump();  // keeps the kernel queue short
  }
  close(fd);
  EXPECT_EQ(owner.Waiting(), 3);
  EXPECT_EQ(owner.Dropped(), 5);
  QByteArray got;
  for (char c : {'1', '2', '3'}) {
    ASSERT_TRUE(owner.Read(got));
    EXPECT_EQ(got, Record(c));
  }
}

// Send has to give up once the queue stays full past the budget; the limit of 10000 only ends the
// loop if writes never fail.
TEST(InstanceSlot, WritersDoNotWaitBeyondTheirBudget) {
  TInstanceSlot owner("Slot\\Full", kSize), writer("Slot\\Full", kSize);
  ASSERT_EQ(owner.Open(), TSlotOpen::Owned);
  ASSERT_EQ(writer.Open(), TSlotOpen::Taken);
  writer.SetWriteBudget(50);
  // The owner is busy and does not read: the kernel's queue fills and writes start failing
  // instead of blocking.
  int sent = 0;
  while (sent < 10000 && writer.Send(Record('a'))) ++sent;
  EXPECT_LT(sent, 10000);
  EXPECT_FALSE(writer.LastError().isEmpty());
  // The wake-up still gets through while the record queue is full, so an owner that has fallen
  // behind can be told to read.
  EXPECT_TRUE(writer.Wake());
  // Once the owner reads, the records that went in are all there.
  EXPECT_EQ(owner.Waiting(), sent);
}

TEST_F(InstanceSlotFolder, OwnerlessSocketFailsTheWriterQuickly) {
  TInstanceSlot writer("Slot\\Nobody", kSize);
  {
    // The inner scope destroys the owner while the writer stays connected, so the next send meets
    // a socket with nobody behind it.
    TInstanceSlot owner("Slot\\Nobody", kSize);
    ASSERT_EQ(owner.Open(), TSlotOpen::Owned);
    ASSERT_EQ(writer.Open(), TSlotOpen::Taken);
  }
  EXPECT_FALSE(writer.Send(Record('a')));
  EXPECT_TRUE(writer.Wake() || !writer.LastError().isEmpty());
}

TEST_F(InstanceSlotFolder, ReplacesSocketsLeftByDeadOwner) {
  // Folder also creates the folder, which has to exist before the sockets below can be bound in
  // it.
  const QString folder = TInstanceSlot::Folder();
  ASSERT_FALSE(folder.isEmpty());
  const QString path = folder + "/" + TInstanceSlot::FileName("Slot\\Dead");
  for (const QString& p : {path, path + ".wake"}) {
    const int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, QFile::encodeName(p).constData());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Closing a bound socket leaves its file behind, just as a killed owner would; a plain bind to
    // the same path would then fail with the address in use.
    close(fd);
  }
  {
    // The lock file exists but nobody holds it, so its mere presence must not be read as a living
    // owner.
    QFile lock(path + ".lock");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  }
  TInstanceSlot owner("Slot\\Dead", kSize), writer("Slot\\Dead", kSize);
  ASSERT_EQ(owner.Open(), TSlotOpen::Owned) << owner.LastError().toStdString();
  ASSERT_EQ(writer.Open(), TSlotOpen::Taken);
  EXPECT_TRUE(writer.Send(Record('n')));
  EXPECT_TRUE(writer.Wake());
  EXPECT_TRUE(owner.TakeWakes());
  EXPECT_EQ(owner.Waiting(), 1);
}

TEST_F(InstanceSlotFolder, UnsafeFoldersAreRefused) {
  const QString qor = Runtime + "/qor";
  const QByteArray q = QFile::encodeName(qor);
  struct Case {
    const char* what;
    std::function<void()> make;
    bool rootOnly;
  } const cases[] = {
      {"open to the group and others", [&] { mkdir(q.constData(), 0755); chmod(q.constData(), 0755); }, false},
      {"a symbolic link to a private folder",
       [&] {
         QDir().mkpath(FDir.path() + "/elsewhere");
         // The target is private in itself, which leaves the link as the only ground for refusal.
         chmod(QFile::encodeName(FDir.path() + "/elsewhere").constData(), 0700);
         symlink(QFile::encodeName(FDir.path() + "/elsewhere").constData(), q.constData());
       },
       false},
      {"a plain file", [&] { QFile f(qor); f.open(QIODevice::WriteOnly); }, false},
      {"another user's folder", [&] { mkdir(q.constData(), 0700); chown(q.constData(), 4242, 4242); }, true},
      {"in a runtime folder that others may change",
       [&] { chmod(QFile::encodeName(Runtime).constData(), 0777); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Giving a folder to another user takes root, so this case is passed over for anyone else.
    if (c.rootOnly && geteuid() != 0) continue;
    // Removes a file or a link left by the previous case. It comes before the recursive removal,
    // so that a link is gone before anything could follow it into its target.
    QFile::remove(qor);
    QDir(qor).removeRecursively();
    chmod(QFile::encodeName(Runtime).constData(), 0700);
    c.make();
    QString error;
    EXPECT_TRUE(TInstanceSlot::Folder(&error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    TInstanceSlot slot("Slot\\Unsafe", kSize);
    EXPECT_EQ(slot.Open(), TSlotOpen::Unavailable);
    EXPECT_FALSE(slot.LastError().isEmpty());
  }
  // The last case left the runtime folder at 0777; with that undone, the same path is accepted,
  // created afresh and private.
  chmod(QFile::encodeName(Runtime).constData(), 0700);
  QFile::remove(qor);
  QDir(qor).removeRecursively();
  EXPECT_EQ(TInstanceSlot::Folder(), qor);
  struct stat st{};
  // lstat looks at the entry itself, so a link to a private folder would not pass for the folder.
  ASSERT_EQ(lstat(q.constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(InstanceSlotFolder, WithoutRuntimeFolderUsesPrivateTemporaryFolder) {
  const QString tmp = FDir.path() + "/tmp";
  QDir().mkpath(tmp);
  // The usual mode of a shared temporary folder: anyone may add entries, but the sticky bit keeps
  // users from removing or renaming each other's. Such a parent is accepted here, while a runtime
  // folder at 0777 is not.
  chmod(QFile::encodeName(tmp).constData(), 01777);
  qputenv("TMPDIR", QFile::encodeName(tmp));
  // Users share the temporary folder, so the user id in the name keeps their slots apart.
  const QString expected = tmp + "/qor-" + QString::number(geteuid());
  // The first round unsets the variable and the second gives a relative path, which must count as
  // no runtime folder at all.
  for (const char* runtime : {"", "relative/runtime"}) {
    SCOPED_TRACE(runtime);
    if (*runtime) qputenv("XDG_RUNTIME_DIR", runtime); else qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(TInstanceSlot::Folder(), expected);
    TInstanceSlot owner("Slot\\Tmp", kSize), writer("Slot\\Tmp", kSize);
    ASSERT_EQ(owner.Open(), TSlotOpen::Owned);
    EXPECT_EQ(writer.Open(), TSlotOpen::Taken);
    EXPECT_TRUE(writer.Send(Record('t')));
    EXPECT_EQ(owner.Waiting(), 1);
  }
  // The same checks hold there: a planted folder open to others is refused.
  qunsetenv("XDG_RUNTIME_DIR");
  QDir(expected).removeRecursively();
  mkdir(QFile::encodeName(expected).constData(), 0777);
  chmod(QFile::encodeName(expected).constData(), 0777);
  TInstanceSlot slot("Slot\\Tmp", kSize);
  EXPECT_EQ(slot.Open(), TSlotOpen::Unavailable);
}

TEST(InstanceSlot, RecordsFromAnotherUserAreIgnored) {
  if (geteuid() != 0) GTEST_SKIP() << "needs to change its user";
  TInstanceSlot owner("Slot\\Foreign", kSize);
  ASSERT_EQ(owner.Open(), TSlotOpen::Owned);
  // Connected first (the folder is private), then sent as another user.
  const int fd = RawConnect(SocketPath("Slot\\Foreign"));
  const QByteArray foreign = Record('f');
  const pid_t child = fork();
  // The child leaves through _exit on both paths, so it never runs the destructor of its copy of
  // owner; status 2 means the user could not be changed, 3 that the send failed.
  if (child == 0) {
    if (setuid(4242) != 0) _exit(2);
    _exit(send(fd, foreign.constData(), kSize, 0) == kSize ? 0 : 3);
  }
  int status = 0;
  // Waiting for the child also fixes the order: the foreign record is queued before ours is sent.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const QByteArray ours = Record('o');
  ASSERT_EQ(send(fd, ours.constData(), kSize, 0), kSize);
  close(fd);
  // Both records came through the same connected socket, so the sender is judged for each datagram
  // and not once for the connection.
  EXPECT_EQ(owner.Waiting(), 1);
  EXPECT_EQ(owner.Dropped(), 1);
  QByteArray got;
  ASSERT_TRUE(owner.Read(got));
  EXPECT_EQ(got, ours);
}
