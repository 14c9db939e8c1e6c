// SPDX-License-Identifier: GPL-3.0-or-later
// The current date and time, through one service so that a test can fix the time it reads.
#pragma once

#include <QDateTime>

class TClock {
public:
  virtual ~TClock() = default;
  virtual QDateTime Now() const = 0;  // local date and time
};

// The clock in use: the system's unless a TClockOverride is alive.
TClock& Clock();

// A clock that always reads the time it holds.
class TFixedClock final : public TClock {
public:
  explicit TFixedClock(QDateTime time) : Time(std::move(time)) {}
  QDateTime Now() const override { return Time; }
  QDateTime Time;
};

// Installs a clock for its lifetime and puts the previous one back when destroyed; overrides
// nest. The clock is not owned and must outlive the override.
class TClockOverride {
public:
  explicit TClockOverride(TClock& clock);
  ~TClockOverride();
  TClockOverride(const TClockOverride&) = delete;
  TClockOverride& operator=(const TClockOverride&) = delete;

private:
  TClock* FPrevious;
};
