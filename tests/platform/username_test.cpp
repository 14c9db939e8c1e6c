// SPDX-License-Identifier: GPL-3.0-or-later
// The user name service: the account name of the process's user, "(unknown)" without one, and
// overrides that nest.
#include <gtest/gtest.h>

#include <QtGlobal>

#include <utility>

#include <pwd.h>
#include <unistd.h>

#include "platform/username.h"

// The account's name, not whatever the environment claims.
TEST(UserName, AccountNameOfTheProcessUser) {
  const QByteArray user = qgetenv("USER"), logname = qgetenv("LOGNAME");
  qputenv("USER", "someone-else");
  qputenv("LOGNAME", "someone-else");
  const passwd* entry = ::getpwuid(::getuid());
  const QString expected = entry && entry->pw_name && *entry->pw_name ? QString::fromLocal8Bit(entry->pw_name)
                                                                       : QStringLiteral("(unknown)");
  EXPECT_EQ(UserName(), expected);
  for (const auto& [name, value] : {std::pair{"USER", user}, std::pair{"LOGNAME", logname}})
    value.isNull() ? qunsetenv(name) : qputenv(name, value);
}

TEST(UserName, OverridesNestAndAnEmptyNameIsUnknown) {
  const QString system = UserName();
  {
    TUserNameOverride outer(QStringLiteral("jdoe"));
    EXPECT_EQ(UserName(), "jdoe");
    {
      TUserNameOverride none{QString()};
      EXPECT_EQ(UserName(), "(unknown)");
    }
    EXPECT_EQ(UserName(), "jdoe");
  }
  EXPECT_EQ(UserName(), system);
}
