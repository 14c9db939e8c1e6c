// SPDX-License-Identifier: GPL-3.0-or-later
// Handing a new message to the desktop's mail client: the client opens its compose window with
// the subject and body filled in, and the user addresses and sends it there.
#pragma once

#include <QString>

#include <functional>

// Results of SendMailMessage, numbered as the classic simple mail interface numbers them.
enum : int {
  MAIL_SUCCESS = 0,
  MAIL_USER_ABORT = 1,  // the user cancelled, or no mail client is installed
  MAIL_FAILURE = 2,     // the client could not be asked (crashed, refused the arguments, ...)
};

// Opens a new message in the desktop's mail client. Returns MAIL_SUCCESS, MAIL_USER_ABORT or
// another non-zero failure code. The client's helper is started with an argument list (never
// through a shell) and waited for only within a bounded time while the window keeps painting;
// a helper still running after that has the message and is left to finish on its own.
int SendMailMessage(const QString& subject, const QString& body);

// Replaces the mail client (tests record the messages instead); an empty function restores the
// desktop's.
using TMailSender = std::function<int(const QString& subject, const QString& body)>;
void SetMailSender(TMailSender sender);

// How the desktop helper's exit status maps to a result: its "required tool not found" means no
// mail client (MAIL_USER_ABORT); its "syntax error" is a failure of ours (MAIL_FAILURE); other
// codes stay as they are.
int MailResultFromExitCode(int exitCode);
