// SPDX-License-Identifier: GPL-3.0-or-later
// Document types: described file-name patterns with a view type, in the order the file dialogs
// show them, and their registry form.
#pragma once

#include <QString>

#include <vector>

#include "richedit/ruxtypes.h"

class TRegistry;

struct TFilter {
  QString Description;  // "Text Files (*.txt;*.bat;*.doc)"
  QString Filter;       // patterns separated by semicolons: "*.txt;*.bat;*.doc"
  TViewType Type = vtPlainText;
  bool operator==(const TFilter&) const = default;
};

class TFilters {
public:
  void Clear() { FItems.clear(); }
  void Add(const TFilter& filter) { FItems.push_back(filter); }
  void Add(const QString& description, const QString& filter, TViewType type) { FItems.push_back({description, filter, type}); }
  void Delete(int index);  // ignored out of range
  int Count() const { return int(FItems.size()); }
  // Swaps two entries; nothing unless both are below Count and differ.
  void Exchange(int a, int b);
  // The fields of an entry; empty (plain text) out of range.
  QString GetDescription(int index) const;
  QString GetFilter(int index) const;
  TViewType GetType(int index) const;
  const TFilter& operator[](int index) const { return FItems[size_t(index)]; }
  TFilter& operator[](int index) { return FItems[size_t(index)]; }
  void Assign(const TFilters& other) { FItems = other.FItems; }
  bool operator==(const TFilters&) const = default;
  // "Description|patterns|Description|patterns..." with no bar at either end; empty for none.
  QString GetDialogFilter() const;

  // Values prefix + "Count" and prefix + n + "Description", "Filter", "Type". Loading needs
  // every value and replaces the list once the count was read.
  void LoadFromRegistry(TRegistry& registry, const QString& prefix);
  // Also deletes the values of entries stored beyond the new count.
  void SaveToRegistry(TRegistry& registry, const QString& prefix) const;

private:
  std::vector<TFilter> FItems;
};

// Appends the six built-in document types.
void AddDefaultFilters(TFilters& filters);
