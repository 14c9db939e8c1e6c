// SPDX-License-Identifier: GPL-3.0-or-later
// Document types and their registry form.
#include "config/filters.h"

#include "platform/registry.h"
#include "richedit/ruxregistry.h"

// Keeps the ordered list of document types and moves it to and from numbered registry values. The
// methods here that take an index check it first, and answer with empty text or plain text, or do
// nothing, when it is out of range. SaveToRegistry and LoadFromRegistry build the same value
// names, so a name changed in one must change in the other. When a load fails, ReadConfiguration
// clears the list and fills it through AddDefaultFilters.
void TFilters::Delete(int index) {
  if (index >= 0 && index < Count()) FItems.erase(FItems.begin() + index);
}

void TFilters::Exchange(int a, int b) {
  if (a == b || a < 0 || b < 0 || a >= Count() || b >= Count()) return;
  std::swap(FItems[size_t(a)], FItems[size_t(b)]);
}

QString TFilters::GetDescription(int index) const {
  return index >= 0 && index < Count() ? FItems[size_t(index)].Description : QString();
}

QString TFilters::GetFilter(int index) const {
  return index >= 0 && index < Count() ? FItems[size_t(index)].Filter : QString();
}

TViewType TFilters::GetType(int index) const {
  return index >= 0 && index < Count() ? FItems[size_t(index)].Type : vtPlainText;
}

QString TFilters::GetDialogFilter() const {
  QString result;
  for (const TFilter& f : FItems) {
    // The first entry leaves at least its own bar in the result, so each later entry gets a
    // separator even if the first has empty fields.
    if (!result.isEmpty()) result += QLatin1Char('|');
    result += f.Description + QLatin1Char('|') + f.Filter;
  }
  return result;
}

void TFilters::LoadFromRegistry(TRegistry& registry, const QString& prefix) {
  // Read before Clear, so a failure here leaves the old list whole; a later one leaves the entries
  // added so far.
  const int count = RequireInteger(registry, prefix + QStringLiteral("Count"));
  Clear();
  for (int n = 0; n < count; ++n) {
    const QString p = prefix + QString::number(n);
    TFilter f;
    f.Description = RequireString(registry, p + QStringLiteral("Description"));
    f.Filter = RequireString(registry, p + QStringLiteral("Filter"));
    // Only the low byte of the number is kept: 257 becomes 1.
    f.Type = TViewType(quint8(RequireInteger(registry, p + QStringLiteral("Type"))));
    Add(f);
  }
}

void TFilters::SaveToRegistry(TRegistry& registry, const QString& prefix) const {
  for (int n = 0; n < Count(); ++n) {
    const QString p = prefix + QString::number(n);
    registry.WriteString(p + QStringLiteral("Description"), FItems[size_t(n)].Description);
    registry.WriteString(p + QStringLiteral("Filter"), FItems[size_t(n)].Filter);
    registry.WriteInteger(p + QStringLiteral("Type"), FItems[size_t(n)].Type);
  }
  // Has to run before the new count is written below, as it reads the old one. With a limit of 6
  // and 4 entries left, the values numbered 4 and 5 are deleted.
  const int oldCount = StaleLimit(registry, prefix, StoredCount(registry, prefix + QStringLiteral("Count")));
  for (int n = Count(); n < oldCount; ++n) {
    const QString p = prefix + QString::number(n);
    for (const char* field : {"Description", "Filter", "Type"}) {
      const QString name = p + QLatin1String(field);
      if (registry.ValueExists(name)) registry.DeleteValue(name);
    }
  }
  registry.WriteInteger(prefix + QStringLiteral("Count"), Count());
}

// Does not clear the list first, so a second call would add each type again.
void AddDefaultFilters(TFilters& filters) {
  filters.Add(QStringLiteral("All Files (*.*)"), QStringLiteral("*.*"), vtPlainText);
  filters.Add(QStringLiteral("Text Files (*.txt;*.bat;*.doc)"), QStringLiteral("*.txt;*.bat;*.doc"), vtPlainText);
  filters.Add(QStringLiteral("Rich Text Files (*.rtf)"), QStringLiteral("*.rtf"), vtRichText);
  filters.Add(QStringLiteral("Source Code (*.c;*.cpp;*.h;*.hpp;*.pas;*.rc;*.mak;*.bat)"),
              QStringLiteral("*.c;*.cpp;*.h;*.hpp;*.pas;*.rc;*.mak;*.bat"), vtPlainText);
  filters.Add(QStringLiteral("ReadMe Files (*.txt;*.doc;read*.*)"), QStringLiteral("*.txt;*.doc;read*.*"), vtPlainText);
  filters.Add(QStringLiteral("File Dumps (*.hex)"), QStringLiteral("*.hex"), vtPlainText);
}
