// SPDX-License-Identifier: GPL-3.0-or-later
// The page settings every document prints with: the page margins and the orientation last
// chosen in page setup, a value with its registry form.
#pragma once

#include <QMargins>

class TRegistry;

struct TPageSettings {
  QMargins PageMargins{720, 720, 720, 720};  // twips: left, top, right, bottom
  bool Portrait = true;

  bool operator==(const TPageSettings&) const = default;

  // "PageMargins" (binary: left, top, right, bottom as 32-bit little-endian signed integers, 16
  // bytes) and "Portrait" (boolean), in that order. Each must exist; a missing value, a value of
  // another type or margins of another length raise ERegistryException, and what was read
  // before stays read.
  void LoadFromRegistry(TRegistry& registry);
  void SaveToRegistry(TRegistry& registry) const;
};
