// SPDX-License-Identifier: GPL-3.0-or-later
// Registry encodings of fonts, string lists and the printer selection.
#include "richedit/ruxregistry.h"

#include "platform/printers.h"
#include "platform/trace.h"
#include "richedit/font2.h"

// Related values are stored under a common prefix, and reads come in two kinds. The required
// readers go through RequireValue, which raises on a missing name and otherwise hands the registry
// back so that the typed read can be chained; ReadFont and ReadStrings build on them and let the
// exception reach the caller. ReadPrinter and StoredCount test for the value first, catch
// ERegistryException and go on with a fallback. WriteStrings has to learn the extent of the former
// list from StoredCount and StaleLimit before it overwrites the count. Nothing is kept between
// calls.
TRegistry& RequireValue(TRegistry& registry, const QString& name) {
  TraceClass trace(tlOperation, "RequireValue");
  if (!registry.ValueExists(name))
    throw ERegistryException(QCoreApplication::translate("TRegistry", "No such value (%1)").arg(name));
  return registry;
}

QString RequireString(TRegistry& registry, const QString& name) {
  TraceClass trace(tlOperation, "RequireString");
  return RequireValue(registry, name).ReadString(name);
}

qint32 RequireInteger(TRegistry& registry, const QString& name) {
  TraceClass trace(tlOperation, "RequireInteger");
  return RequireValue(registry, name).ReadInteger(name);
}

bool RequireBool(TRegistry& registry, const QString& name) {
  TraceClass trace(tlOperation, "RequireBool");
  return RequireValue(registry, name).ReadBool(name);
}

void ReadFont(TRegistry& registry, const QString& p, TFont& font) {
  TraceClass trace(tlOperation, "ReadFont");
  // All reads go to locals, so an exception from any of them leaves the font as it was.
  const QString name = RequireString(registry, p + QStringLiteral("Name"));
  const int height = RequireInteger(registry, p + QStringLiteral("Height"));
  TFontStyles style;
  if (RequireBool(registry, p + QStringLiteral("Bold"))) style |= fsBold;
  if (RequireBool(registry, p + QStringLiteral("Italic"))) style |= fsItalic;
  if (RequireBool(registry, p + QStringLiteral("Underline"))) style |= fsUnderline;
  if (RequireBool(registry, p + QStringLiteral("StrikeOut"))) style |= fsStrikeOut;
  const int pitch = RequireInteger(registry, p + QStringLiteral("Pitch"));
  const TColor color = RequireInteger(registry, p + QStringLiteral("Color"));
  font.SetName(name);
  font.SetHeight(height);
  font.SetStyle(style);
  // A stored pitch other than fpVariable or fpFixed becomes fpDefault, so no out-of-range integer
  // is cast to the enum.
  font.SetPitch(pitch == fpVariable || pitch == fpFixed ? TFontPitch(pitch) : fpDefault);
  font.SetColor(color);
}

void WriteFont(TRegistry& registry, const QString& p, const TFont& font) {
  TraceClass trace(tlOperation, "WriteFont");
  registry.WriteString(p + QStringLiteral("Name"), font.Name());
  registry.WriteInteger(p + QStringLiteral("Height"), font.Height());
  registry.WriteBool(p + QStringLiteral("Bold"), font.Style().testFlag(fsBold));
  registry.WriteBool(p + QStringLiteral("Italic"), font.Style().testFlag(fsItalic));
  registry.WriteBool(p + QStringLiteral("Underline"), font.Style().testFlag(fsUnderline));
  registry.WriteBool(p + QStringLiteral("StrikeOut"), font.Style().testFlag(fsStrikeOut));
  registry.WriteInteger(p + QStringLiteral("Pitch"), font.Pitch());
  registry.WriteInteger(p + QStringLiteral("Color"), font.Color());
}

void ReadStrings(TRegistry& registry, const QString& p, QStringList& list) {
  TraceClass trace(tlOperation, "ReadStrings");
  // The list is emptied before the count is read: if the count is missing the caller is left with
  // an empty list, and if an item is missing, with the items before it. A count of zero or less
  // reads no items.
  list.clear();
  const int count = RequireInteger(registry, p + QStringLiteral("Count"));
  for (int n = 0; n < count; ++n) list << RequireString(registry, p + QStringLiteral("Item") + QString::number(n));
}

void WriteStrings(TRegistry& registry, const QString& p, const QStringList& list) {
  TraceClass trace(tlOperation, "WriteStrings");
  const QString countName = p + QStringLiteral("Count");
  const QString item = p + QStringLiteral("Item");
  // This must come before the new count is written, since the old one is lost then. Going from
  // five items to three writes Item0 to Item2 and deletes Item3 and Item4; a list that grew
  // deletes nothing.
  const int oldCount = StaleLimit(registry, item, StoredCount(registry, countName));
  const int count = int(list.size());
  registry.WriteInteger(countName, count);
  for (int n = 0; n < count; ++n) registry.WriteString(item + QString::number(n), list[n]);
  for (int n = count; n < oldCount; ++n) registry.DeleteValue(item + QString::number(n));
}

void ReadPrinter(TRegistry& registry, const QString& p, TPrinter& printer) {
  TraceClass trace(tlOperation, "ReadPrinter");
  if (!printer.Installed()) return;
  const QString nameValue = p + QStringLiteral("Name");
  QString name;
  try {
    if (registry.ValueExists(nameValue)) name = registry.ReadString(nameValue);
  } catch (const ERegistryException&) {
    name.clear();
  }
  const QStringList printers = printer.Printers();
  int index = -1;
  for (int i = 0; i < printers.size(); ++i)
    if (printers[i].compare(name, Qt::CaseInsensitive) == 0) {
      index = i;
      break;
    }
  // With no match, index is still -1 here, and the orientation below is left alone because it
  // belongs to the stored printer.
  printer.SetPrinterIndex(index);
  if (index < 0) return;
  const QString portrait = p + QStringLiteral("Portrait");
  try {
    // A missing value or one of another type keeps the orientation the printer already has.
    if (registry.ValueExists(portrait))
      printer.SetOrientation(registry.ReadBool(portrait) ? poPortrait : poLandscape);
  } catch (const ERegistryException&) {
  }
}

void WritePrinter(TRegistry& registry, const QString& p, const TPrinter& printer) {
  TraceClass trace(tlOperation, "WritePrinter");
  if (!printer.Installed()) return;
  registry.WriteString(p + QStringLiteral("Name"), printer.PrinterName());
  registry.WriteBool(p + QStringLiteral("Portrait"), printer.Orientation() == poPortrait);
}

int StoredCount(TRegistry& registry, const QString& name) {
  TraceClass trace(tlOperation, "StoredCount");
  try {
    return registry.ValueExists(name) ? registry.ReadInteger(name) : 0;
  } catch (const ERegistryException&) {
    return 0;
  }
}

int StaleLimit(const TRegistry& registry, const QString& prefix, int oldCount) {
  TraceClass trace(tlOperation, "StaleLimit");
  int limit = 0;
  for (const QString& name : registry.GetValueNames()) {
    if (!name.startsWith(prefix)) continue;
    qsizetype end = prefix.size();
    while (end < name.size() && name[end].isDigit() && name[end].unicode() < 128) ++end;
    // Names without a digit after the prefix are no items. Nine digits are the limit because
    // 999999999 still fits in an int, while ten might not.
    if (end == prefix.size() || end - prefix.size() > 9) continue;
    const int n = name.mid(prefix.size(), end - prefix.size()).toInt();
    if (n + 1 > limit) limit = n + 1;
  }
  // With Item0, Item3 and Item7 present, limit is 8; an old count of 5 gives 5, and an old count
  // of two billion gives 8. A negative old count comes back negative, and the caller's deletion
  // loop then does not run.
  return qMin(limit, oldCount);
}
