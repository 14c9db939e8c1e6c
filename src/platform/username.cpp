// SPDX-License-Identifier: GPL-3.0-or-later
// The user's login name from the account database.
#include "platform/username.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

TUserNameOverride* installed = nullptr;

// The account name of the real user id; empty when there is no entry.
QString SystemLoginName() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  if (size <= 0) size = 16384;
  for (std::vector<char> buffer(size_t(size), '\0'); buffer.size() <= (1u << 20); buffer.resize(buffer.size() * 2)) {
    passwd entry{};
    passwd* found = nullptr;
    const int rc = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
    if (rc == ERANGE) continue;  // a longer entry than the buffer holds
    if (rc != 0 || !found || !found->pw_name) return {};
    return QFile::decodeName(found->pw_name);
  }
  return {};
}

}  // namespace

QString UserName() {
  const QString name = installed ? installed->FLoginName : SystemLoginName();
  return name.isEmpty() ? QCoreApplication::translate("TUserName", "(unknown)") : name;
}

TUserNameOverride::TUserNameOverride(QString loginName) : FLoginName(std::move(loginName)), FPrevious(installed) {
  installed = this;
}

TUserNameOverride::~TUserNameOverride() { installed = FPrevious; }
