// SPDX-License-Identifier: GPL-3.0-or-later
// The in-memory hive store.
#include "platform/memoryhives.h"

// Keeps one hive per root in a map, creating it on first use; loading returns a copy, while
// commits change the stored hive.
THive& TMemoryHives::Hive(TRootKey root) {
  auto it = FHives.find(root);
  if (it == FHives.end()) it = FHives.emplace(root, THive(RootKeyName(root))).first;
  return it->second;
}

THive TMemoryHives::LoadHive(TRootKey root) { return Hive(root); }

bool TMemoryHives::CommitKey(TRootKey root, const QString& keyPath, const std::vector<THiveChange>& changes,
                             QString& error) {
  if (!FailCommits.isEmpty()) {
    error = FailCommits;
    return false;
  }
  // Hive creates a missing root, so no load need come first.
  ApplyHiveChanges(Hive(root), keyPath, changes);
  ++Commits;
  return true;
}
