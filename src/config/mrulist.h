// SPDX-License-Identifier: GPL-3.0-or-later
// The recently-used list: the most recent entry first, each entry once, at most MaxCount long.
// Used for the recent files and the favorites. Entries are file names, which compare exactly
// (Linux names are case-sensitive).
#pragma once

#include <QString>
#include <QStringList>

class TRegistry;

class TMruList {
public:
  int MaxCount() const { return FMaxCount; }
  // Deletes entries from the end while there are more than n; a negative capacity counts as 0.
  void SetMaxCount(int n);
  // Removes an equal entry, puts entry first and trims to MaxCount; returns the new count.
  int Add(const QString& entry);
  int Count() const { return int(FItems.size()); }
  const QString& operator[](int index) const { return FItems[index]; }
  const QStringList& Strings() const { return FItems; }
  int IndexOf(const QString& entry) const { return int(FItems.indexOf(entry)); }
  void Delete(int index);
  void Clear() { FItems.clear(); }

private:
  QStringList FItems;
  int FMaxCount = 10;
};

// Registry form with prefix P: P + "MaxCount", then the string list group P + "Count",
// P + "Item" + n. Reading needs every value; of equal stored entries the first survives, and of
// too many the first MaxCount.
void ReadMru(TMruList& list, TRegistry& registry, const QString& prefix);
void WriteMru(const TMruList& list, TRegistry& registry, const QString& prefix);
