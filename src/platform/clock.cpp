// SPDX-License-Identifier: GPL-3.0-or-later
// The system clock and the installed override.
#include "platform/clock.h"

namespace {

// Clock() returns the installed override, or a system clock built on first use; nested overrides
// must end in reverse order, since each restores its predecessor.
class TSystemClock final : public TClock {
public:
  QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

TClock* installed = nullptr;

}  // namespace

TClock& Clock() {
  static TSystemClock system;
  return installed ? *installed : system;
}

TClockOverride::TClockOverride(TClock& clock) : FPrevious(installed) { installed = &clock; }

TClockOverride::~TClockOverride() { installed = FPrevious; }
