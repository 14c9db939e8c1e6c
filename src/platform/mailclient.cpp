// SPDX-License-Identifier: GPL-3.0-or-later
// The mail client through the desktop's "xdg-email" helper, started without a shell.
#include "platform/mailclient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr const char* kHelper = "xdg-email";
// How long the window waits for the helper; a client that keeps the helper running past this has
// its compose window open already.
constexpr int kWaitMs = 3000;
// The helper's own exit codes.
constexpr int kHelperSyntaxError = 1;
constexpr int kHelperToolMissing = 3;

TMailSender& Sender() {
  static TMailSender sender;
  return sender;
}

// Children still running after the wait are collected when they end, so none stays a zombie.
void ReapLater(pid_t pid) {
  static std::vector<pid_t> pending;
  static QTimer* timer = nullptr;
  pending.push_back(pid);
  if (!QCoreApplication::instance() || timer) return;
  timer = new QTimer(QCoreApplication::instance());
  timer->setInterval(1000);
  QObject::connect(timer, &QTimer::timeout, [] {
    std::erase_if(pending, [](pid_t p) {
      int status = 0;
      const pid_t r = waitpid(p, &status, WNOHANG);
      return r == p || (r < 0 && errno == ECHILD);
    });
    if (pending.empty()) {
      timer->deleteLater();
      timer = nullptr;
    }
  });
  QObject::connect(timer, &QObject::destroyed, [] { timer = nullptr; });
  timer->start();
}

int RunHelper(const QString& subject, const QString& body) {
  const QString program = QStandardPaths::findExecutable(QString::fromLatin1(kHelper));
  if (program.isEmpty()) return MAIL_USER_ABORT;  // no helper: no mail client to hand over to
  const QByteArray path = QFile::encodeName(program);
  // The helper ends lines itself as mail wants them: it gets them ended by line feeds alone, or
  // every line would be followed by an empty one.
  QString lines = body;
  lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
  // The texts travel as single arguments; a NUL byte would end one early.
  QByteArray subjectBytes = subject.toLocal8Bit(), bodyBytes = lines.toLocal8Bit();
  subjectBytes.replace('\0', ' ');
  bodyBytes.replace('\0', ' ');
  char subjectOption[] = "--subject";
  char bodyOption[] = "--body";
  char* argv[] = {const_cast<char*>(path.constData()), subjectOption, subjectBytes.data(),
                  bodyOption, bodyBytes.data(), nullptr};
  pid_t pid = -1;
  // Any failure to start the helper that exists (an argument too long for the system, no
  // memory) is a failure, not a missing client.
  if (posix_spawn(&pid, path.constData(), nullptr, nullptr, argv, environ) != 0) return MAIL_FAILURE;

  QElapsedTimer waited;
  waited.start();
  for (;;) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) {
      if (WIFEXITED(status)) return MailResultFromExitCode(WEXITSTATUS(status));
      return MAIL_FAILURE;  // ended by a signal
    }
    if (r < 0 && errno != EINTR) return MAIL_FAILURE;
    if (waited.elapsed() >= kWaitMs) {
      ReapLater(pid);
      return MAIL_SUCCESS;
    }
    // The window keeps painting; clicks and keys wait until the helper is done.
    if (QCoreApplication::instance())
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    usleep(10000);
  }
}

}  // namespace

int MailResultFromExitCode(int exitCode) {
  if (exitCode == kHelperToolMissing) return MAIL_USER_ABORT;
  if (exitCode == kHelperSyntaxError) return MAIL_FAILURE;
  return exitCode;
}

int SendMailMessage(const QString& subject, const QString& body) {
  if (Sender()) return Sender()(subject, body);
  return RunHelper(subject, body);
}

void SetMailSender(TMailSender sender) { Sender() = std::move(sender); }
