// SPDX-License-Identifier: GPL-3.0-or-later
// The recently-used list and its registry form.
#include "config/mrulist.h"

#include "platform/registry.h"
#include "richedit/ruxregistry.h"

// Keeps recently used entries within a capacity, trimming from the end so that the oldest go
// first, and moves list and capacity to and from registry values through the same calls other
// users of the list make.
void TMruList::SetMaxCount(int n) {
  n = qMax(n, 0);
  while (FItems.size() > n) FItems.removeLast();
  FMaxCount = n;
}

int TMruList::Add(const QString& entry) {
  FItems.removeOne(entry);
  FItems.prepend(entry);
  while (FItems.size() > FMaxCount) FItems.removeLast();
  return Count();
}

void TMruList::Delete(int index) {
  if (index >= 0 && index < Count()) FItems.removeAt(index);
}

void ReadMru(TMruList& list, TRegistry& registry, const QString& prefix) {
  list.Clear();
  list.SetMaxCount(RequireInteger(registry, prefix + QStringLiteral("MaxCount")));
  QStringList stored;
  ReadStrings(registry, prefix, stored);
  // Add puts each entry in front, so going backwards restores the stored order: A, B, A ends as A,
  // B.
  for (qsizetype i = stored.size() - 1; i >= 0; --i) list.Add(stored[i]);
}

void WriteMru(const TMruList& list, TRegistry& registry, const QString& prefix) {
  registry.WriteInteger(prefix + QStringLiteral("MaxCount"), list.MaxCount());
  WriteStrings(registry, prefix, list.Strings());
}
