// SPDX-License-Identifier: GPL-3.0-or-later
// The login name of the process's user, as printed page headers and the like show it.
#pragma once

#include <QString>

// The login name of the user the process runs as; "(unknown)" when that user has none (no
// account entry, or an empty name).
QString UserName();

// Makes UserName() see the given login name for its lifetime (an empty one: none), restoring
// the previous answer when destroyed; overrides nest.
class TUserNameOverride {
public:
  explicit TUserNameOverride(QString loginName);
  ~TUserNameOverride();
  TUserNameOverride(const TUserNameOverride&) = delete;
  TUserNameOverride& operator=(const TUserNameOverride&) = delete;

private:
  friend QString UserName();
  QString FLoginName;
  TUserNameOverride* FPrevious;
};
