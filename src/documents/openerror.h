// SPDX-License-Identifier: GPL-3.0-or-later
// The error raised when a file cannot be opened or re-read; commands turn it into a message.
#pragma once

#include <QString>

#include <stdexcept>

class EOpenError : public std::runtime_error {
public:
  // message names what failed (the file name, as a rule); reason, when not empty, is a note
  // for the user on why (say, a file too large to show).
  explicit EOpenError(const QString& message, const QString& reason = {})
      : std::runtime_error(message.toStdString()), Message(message), Reason(reason) {}
  QString Message;
  QString Reason;
};

// Tells the user that fileName could not be opened ("Error opening file "name"."), with the
// reason below it when there is one.
void ShowOpenError(const QString& fileName, const QString& reason = {});
