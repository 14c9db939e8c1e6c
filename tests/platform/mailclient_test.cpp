// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop mail helper as the program starts it: a stand-in "xdg-email" script on the search
// path records the arguments it gets and ends with a chosen status.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/mailclient.h"
#include "support/temp_files.h"

namespace {

class MailHelperTest : public ::testing::Test {
protected:
  MailHelperTest() : FOldPath(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(Dir.path())); }
  ~MailHelperTest() override { qputenv("PATH", FOldPath); }

  // A helper that writes each argument on its own NUL-terminated record and exits with `status`.
  void InstallHelper(int status, const QByteArray& extra = {}) {
    const QString path = Dir.filePath(QStringLiteral("xdg-email"));
    WriteFileBytes(path, "#!/bin/sh\nPATH=/usr/bin:/bin\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" +
                             QFile::encodeName(Dir.filePath(QStringLiteral("args"))) + "'\n" + extra + "exit " +
                             QByteArray::number(status) + "\n");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
  }
  QList<QByteArray> Arguments() {
    QList<QByteArray> args = ReadFileBytes(Dir.filePath(QStringLiteral("args"))).split('\0');
    if (!args.isEmpty() && args.back().isEmpty()) args.pop_back();
    return args;
  }

  QTemporaryDir Dir;

private:
  QByteArray FOldPath;
};

// Texts that a shell would act on reach the helper unchanged, each as one argument.
TEST_F(MailHelperTest, SubjectAndBodyArriveAsSingleArguments) {
  InstallHelper(0);
  const QString subject = QStringLiteral("a 'quoted' $(touch pwned) ; name.txt");
  const QString body = QStringLiteral("line one\r\n  \"two\" `three` *\r");
  EXPECT_EQ(SendMailMessage(subject, body), MAIL_SUCCESS);
  // Lines reach the helper ended by line feeds: it adds the carriage returns mail needs.
  EXPECT_EQ(Arguments(), QList<QByteArray>({"--subject", subject.toLocal8Bit(), "--body", "line one\n  \"two\" `three` *\n"}));
  EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
}

TEST_F(MailHelperTest, HelperStatusBecomesTheResult) {
  const struct {
    int Status, Result;
  } cases[] = {
    {0, MAIL_SUCCESS},
    {3, MAIL_USER_ABORT},  // the helper found no mail client
    {1, MAIL_FAILURE},     // it did not understand us: a failure, not a cancel
    {4, 4},
    {5, 5},
  };
  for (const auto& c : cases) {
    InstallHelper(c.Status);
    EXPECT_EQ(SendMailMessage(QStringLiteral("s"), QStringLiteral("b")), c.Result) << c.Status;
  }
}

TEST_F(MailHelperTest, NoHelperMeansNoMailClient) {
  EXPECT_EQ(SendMailMessage(QStringLiteral("s"), QStringLiteral("b")), MAIL_USER_ABORT);
}

// A body the system cannot pass as one argument is a failure the user hears of, not a cancel.
TEST_F(MailHelperTest, BodyTooLongToPassIsAFailure) {
  InstallHelper(0);
  EXPECT_EQ(SendMailMessage(QStringLiteral("s"), QString(4 * 1024 * 1024, u'x')), MAIL_FAILURE);
}

TEST_F(MailHelperTest, HelperKilledBySignalIsAFailure) {
  InstallHelper(0, "kill -9 $$\n");
  EXPECT_EQ(SendMailMessage(QStringLiteral("s"), QStringLiteral("b")), MAIL_FAILURE);
}

// A client that keeps its helper running has the message already; the caller is not held up
// until it ends.
TEST_F(MailHelperTest, HelperStillRunningAfterTheWaitCountsAsSent) {
  InstallHelper(0, "sleep 6\n");
  EXPECT_EQ(SendMailMessage(QStringLiteral("s"), QStringLiteral("b")), MAIL_SUCCESS);
}

}  // namespace
