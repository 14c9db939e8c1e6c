// SPDX-License-Identifier: GPL-3.0-or-later
// The clock service: the system's time by default, a fixed time under an override, and nested
// overrides put back what was there before.
#include <gtest/gtest.h>

#include "platform/clock.h"

TEST(Clock, SystemTimeByDefaultAndOverridesNest) {
  const QDateTime before = QDateTime::currentDateTime();
  const QDateTime now = Clock().Now();
  EXPECT_LE(before, now);
  EXPECT_LE(now, QDateTime::currentDateTime());

  TFixedClock newYear(QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
  TFixedClock leapDay(QDateTime(QDate(2028, 2, 29), QTime(23, 59, 59)));
  {
    TClockOverride outer(newYear);
    EXPECT_EQ(Clock().Now(), newYear.Time);
    {
      TClockOverride inner(leapDay);
      EXPECT_EQ(Clock().Now(), leapDay.Time);
    }
    EXPECT_EQ(Clock().Now(), newYear.Time);
    newYear.Time = newYear.Time.addSecs(90);  // a test moves its clock on
    EXPECT_EQ(Clock().Now(), QDateTime(QDate(2027, 1, 1), QTime(0, 1, 30)));
  }
  EXPECT_GE(Clock().Now(), now);  // the system clock again
}
