// SPDX-License-Identifier: GPL-3.0-or-later
// Registry hives kept in memory: a store a test hands to TRegistry (or to the configuration) in
// place of the hive files, so settings round-trip without touching the disk; also a copy of values
// kept to be read later, as they were.
#pragma once

#include <map>

#include "platform/registry.h"

class TMemoryHives final : public THiveStore {
public:
  THive LoadHive(TRootKey root) override;
  bool CommitKey(TRootKey root, const QString& keyPath, const std::vector<THiveChange>& changes,
                 QString& error) override;

  // The hive of a root as stored, for a test to fill or inspect (created empty on first use).
  THive& Hive(TRootKey root);
  // While set, every commit fails with this reason and changes nothing (a full or read-only disk).
  QString FailCommits;
  int Commits = 0;  // commits kept so far

private:
  std::map<TRootKey, THive> FHives;
};
