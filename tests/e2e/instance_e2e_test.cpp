// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-program runs of the real qor binary: one first copy per user, hand-offs from later starts,
// and recovery from a first copy that was killed.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "config/configuration.h"
#include "qor_run.h"
#include "platform/registry.h"
#include "platform/windowplacement.h"

TEST(Instance, SecondStartHandsOverItsFilesAndExits) {
  TQorRun run;
  ASSERT_TRUE(run.StartFirst());
  const QString cwd = run.Dir() + "/work";
  QDir().mkpath(cwd);
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(run.RunSecond({"a.txt", "b.txt"}, cwd), 0);
  const qint64 elapsed = clock.elapsed();
  std::printf("second start took %lld ms\n", static_cast<long long>(elapsed));
  EXPECT_EQ(run.RunSecond({}, cwd), 0) << "a start without arguments only activates";

  ASSERT_TRUE(run.WaitForRecords(5 + 3));
  const auto bySender = run.RecordsBySender();
  ASSERT_EQ(bySender.size(), 2);
  std::vector<TTraceRecord> withFiles, alone;
  for (const auto& records : bySender) (records.size() == 5 ? withFiles : alone) = records;
  const std::vector<TTraceRecord> expected = {
      {0, ""}, {1, ""}, {2, QFileInfo(cwd).absoluteFilePath() + "/a.txt"},
      {2, QFileInfo(cwd).absoluteFilePath() + "/b.txt"}, {3, ""}};
  EXPECT_EQ(withFiles, expected);
  EXPECT_EQ(alone, (std::vector<TTraceRecord>{{0, ""}, {1, ""}, {3, ""}}));
  EXPECT_TRUE(run.FirstRunning()) << "the first copy keeps running";
}

TEST(Instance, HundredSimultaneousStartsAllArriveInOrder) {
  TQorRun run;
  ASSERT_TRUE(run.StartFirst());
  // Every sender names the same two files, each in its own spelling, so that the records tell
  // which sender they came from and in which order.
  const QString dir = QFileInfo(run.Dir()).canonicalFilePath();
  QFile(dir + "/a.txt").open(QIODevice::WriteOnly);
  QFile(dir + "/b.txt").open(QIODevice::WriteOnly);
  constexpr int kStarts = 100;
  std::vector<std::unique_ptr<QProcess>> starts;
  QMap<qint64, int> senderOf;
  for (int i = 0; i < kStarts; ++i) {
    const QString spelling = dir + "/" + QString("./").repeated(i);
    starts.push_back(run.StartSecond({spelling + "a.txt", spelling + "b.txt"}, dir));
  }
  for (int i = 0; i < kStarts; ++i) {
    QProcess& p = *starts[std::size_t(i)];
    ASSERT_TRUE(p.waitForFinished(30000)) << "start " << i << " hangs";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << "start " << i;
    senderOf[TQorRun::Pid(p)] = i;
  }
  ASSERT_TRUE(run.WaitForRecords(kStarts * 5));
  const auto bySender = run.RecordsBySender();
  int checked = 0;
  for (auto it = bySender.begin(); it != bySender.end(); ++it) {
    ASSERT_TRUE(senderOf.contains(it.key())) << "records from an unknown process " << it.key();
    const int i = senderOf[it.key()];
    const QString spelling = dir + "/" + QString("./").repeated(i);
    const std::vector<TTraceRecord> expected = {
        {0, ""}, {1, ""}, {2, spelling + "a.txt"}, {2, spelling + "b.txt"}, {3, ""}};
    EXPECT_EQ(it.value(), expected) << "start " << i;
    ++checked;
  }
  EXPECT_EQ(checked, kStarts);
  EXPECT_TRUE(run.FirstRunning());
}

TEST(Instance, KilledFirstCopyDoesNotStopTheNextFirstCopy) {
  TQorRun run;
  ASSERT_TRUE(run.StartFirst());
  run.KillFirst();
  // Its sockets are still in the folder, nobody behind them.
  EXPECT_TRUE(QFileInfo::exists(run.Dir() + "/runtime/qor/RUX_Qor3_MailSlot"));
  ASSERT_TRUE(run.StartFirst()) << "the next start becomes the first copy";
  EXPECT_EQ(run.RunSecond({"/tmp/after.txt"}, run.Dir()), 0);
  ASSERT_TRUE(run.WaitForRecords(4));
  const auto records = run.Records();
  EXPECT_EQ(records.back(), (TTraceRecord{3, ""}));
  EXPECT_EQ(records[records.size() - 2], (TTraceRecord{2, "/tmp/after.txt"}));
}

TEST(Instance, LongArgumentArrivesWholeInContinuationRecords) {
  TQorRun run;
  ASSERT_TRUE(run.StartFirst());
  const QString exact = "/" + QString(259, 'e');
  const QString longer = "/" + QString(400, 'l');
  EXPECT_EQ(run.RunSecond({exact, longer}, run.Dir()), 0);
  ASSERT_TRUE(run.WaitForRecords(7));
  const auto records = run.Records();
  ASSERT_EQ(records.size(), 7u);
  EXPECT_EQ(records[2], (TTraceRecord{2, exact}));
  EXPECT_EQ(records[3], (TTraceRecord{4, ""})) << "a name that fills its record ends in an empty one";
  EXPECT_EQ(records[4], (TTraceRecord{2, longer.left(260)}));
  EXPECT_EQ(records[5], (TTraceRecord{4, longer.mid(260)}));
  EXPECT_EQ(records[6], (TTraceRecord{3, ""}));
}

TEST(Instance, WindowPlacementSurvivesARestart) {
  TQorRun run;
  // A failed ASSERT in here leaves only the lambda and the test goes on, so the caller checks the
  // values it gets back.
  auto read = [&](qint32& state, std::optional<TWindowPlacement>& placement) {
    run.WithRegistry([&] {
      TRegistry r;
      ASSERT_TRUE(r.OpenKeyReadOnly(ConfigurationKey()));
      state = r.ReadInteger("QorMainFormState");
      placement = DecodeWindowPlacement(r.ReadBinaryData("QorMainForm"));
    });
  };
  // A first run saves where its window was when it ended.
  ASSERT_TRUE(run.StartFirst());
  EXPECT_EQ(run.StopFirst(), 0);
  // Differs from the 0 expected below, so a read that never happened would show.
  qint32 state = -1;
  std::optional<TWindowPlacement> placement;
  read(state, placement);
  ASSERT_TRUE(placement.has_value());
  EXPECT_EQ(state, 0);

  // As left by a session that ended maximised, with "Last Normal or Maximized" chosen.
  const QRect normal(50, 60, 500, 350);
  // Done while no copy is running: a running one writes its own placement when it ends and would
  // replace these values.
  run.WithRegistry([&] {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey(ConfigurationKey(), false));
    TWindowPlacement p;
    p.SetNormalRect(normal);
    r.WriteBinaryData("QorMainForm", EncodeWindowPlacement(p));
    r.WriteInteger("QorMainFormState", 2);
    r.WriteInteger("OpenState", 3);
    ASSERT_TRUE(r.CloseKey());
  });
  ASSERT_TRUE(run.StartFirst());
  EXPECT_EQ(run.StopFirst(), 0);
  read(state, placement);
  ASSERT_TRUE(placement.has_value());
  EXPECT_EQ(state, 2) << "started maximised again";
  // A maximised window must save the bounds it would return to, not the size it has on the screen.
  EXPECT_EQ(placement->NormalRect(), normal) << "and kept its normal bounds";
}

TEST(Instance, UnsafeRuntimeFolderIsReportedAndTheEditorStillStarts) {
  TQorRun run;
  const QString folder = run.Dir() + "/runtime/qor";
  QDir().mkpath(folder);
  // Set after the folder exists, because chmod is not reduced by the umask as the mode of a new
  // folder is.
  chmod(QFile::encodeName(folder).constData(), 0777);
  QProcess qor;
  qor.setProcessEnvironment(run.Env());
  qor.start(TQorRun::Binary(), {});
  ASSERT_TRUE(qor.waitForStarted(10000));
  QByteArray err;
  // The message may arrive in pieces, so the output is collected until the text is complete. The
  // wait also ends if the program exits, which the Running check below would then report.
  ASSERT_TRUE(TQorRun::WaitUntil([&] {
    qor.waitForReadyRead(50);
    err += qor.readAllStandardError();
    return err.contains("is open to other users") || qor.state() != QProcess::Running;
  })) << err.toStdString();
  EXPECT_TRUE(err.contains("runs on its own")) << err.toStdString();
  EXPECT_EQ(qor.state(), QProcess::Running) << "the user still gets an editor";
  EXPECT_FALSE(QFileInfo::exists(folder + "/RUX_Qor3_MailSlot")) << "nothing was put in that folder";
  // This process was started outside run, so the test ends it itself.
  qor.kill();
  qor.waitForFinished(20000);
}

// Every argument after the program's name is a file, in both copies, also one that Qt would take
// as an option of its own; "--" only ends the options.
TEST(Instance, ArgumentsThatLookLikeOptionsAreFiles) {
  TQorRun run;
  for (const char* name : {"-reverse", "b.txt"}) {
    QFile f(run.Dir() + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("text\n");
  }
  run.WithRegistry([] {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey(ConfigurationKey(), false));
    r.WriteBool("RememberOpenFiles", true);
    ASSERT_TRUE(r.CloseKey());
  });
  ASSERT_TRUE(run.StartFirst({"--", "-reverse", "b.txt"}));
  // Both files are open when the window closes, so both are remembered for the next start.
  QStringList remembered;
  EXPECT_EQ(run.StopFirst(), 0);
  run.WithRegistry([&] {
    DEFAULTS c;
    c.ReadConfiguration();
    remembered = c.OpenFiles;
  });
  EXPECT_EQ(remembered, QStringList({run.Dir() + "/-reverse", run.Dir() + "/b.txt"}));

  ASSERT_TRUE(run.StartFirst());
  const qint64 before = qint64(run.Records().size());
  EXPECT_EQ(run.RunSecond({"--", "-reverse", "--"}, run.Dir()), 0);
  ASSERT_TRUE(run.WaitForRecords(std::size_t(before) + 5));
  const std::vector<TTraceRecord> all = run.Records();
  const std::vector<TTraceRecord> last(all.end() - 5, all.end());
  EXPECT_EQ(last, (std::vector<TTraceRecord>{
                      {0, ""}, {1, ""}, {2, run.Dir() + "/-reverse"}, {2, run.Dir() + "/--"}, {3, ""}}));
}

// A start whose running copy stops answering and then ends (its lock goes with it) is not lost:
// that start becomes the first copy and opens its file itself.
TEST(Instance, StartWhileTheRunningCopyEndsOpensItsFileItself) {
  TQorRun run;
  QFile(run.Dir() + "/late.txt").open(QIODevice::WriteOnly);
  run.WithRegistry([] {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey(ConfigurationKey(), false));
    r.WriteBool("RememberOpenFiles", true);
    ASSERT_TRUE(r.CloseKey());
  });
  ASSERT_TRUE(run.StartFirst());
  const auto frozen = pid_t(run.First()->processId());
  kill(frozen, SIGSTOP);
  auto late = run.StartSecond({"late.txt"}, run.Dir());
  EXPECT_FALSE(late->waitForFinished(1000)) << "it waits for the running copy's answer";
  struct stat old {};
  ASSERT_EQ(stat(QFile::encodeName(run.SocketFile()).constData(), &old), 0);
  run.KillFirst();
  // The late start owns the slot now (a socket of its own): a next start is answered by it.
  ASSERT_TRUE(TQorRun::WaitUntil([&] {
    struct stat now {};
    return stat(QFile::encodeName(run.SocketFile()).constData(), &now) == 0 &&
           (now.st_ino != old.st_ino || now.st_ctim.tv_nsec != old.st_ctim.tv_nsec ||
            now.st_ctim.tv_sec != old.st_ctim.tv_sec);
  }));
  EXPECT_EQ(run.RunSecond({}, run.Dir()), 0);
  EXPECT_EQ(late->state(), QProcess::Running);
  late->terminate();
  ASSERT_TRUE(late->waitForFinished(20000));
  EXPECT_EQ(late->exitCode(), 0);
  QStringList remembered;
  run.WithRegistry([&] {
    DEFAULTS c;
    c.ReadConfiguration();
    remembered = c.OpenFiles;
  });
  EXPECT_EQ(remembered, QStringList({run.Dir() + "/late.txt"}));
}

// A running copy that holds the slot but never answers (stopped here): the start gives up after
// its wait, says so and ends with 1, without becoming a second running copy.
TEST(Instance, UnansweredHandOffEndsWithOneAndSaysSo) {
  TQorRun run;
  ASSERT_TRUE(run.StartFirst());
  kill(pid_t(run.First()->processId()), SIGSTOP);
  QProcess late;
  late.setProcessEnvironment(run.Env());
  late.start(TQorRun::Binary(), {"x.txt"});
  ASSERT_TRUE(late.waitForFinished(30000));
  EXPECT_EQ(late.exitCode(), 1);
  EXPECT_TRUE(late.readAllStandardError().contains("the running copy did not confirm within 10 seconds"));
  kill(pid_t(run.First()->processId()), SIGCONT);
  EXPECT_TRUE(run.WaitForRecords(4)) << "the records wait in the slot for the running copy";
}
