// SPDX-License-Identifier: GPL-3.0-or-later
// The registry encodings shared by the configuration and the page styles: the font group, the
// string list group and the printer group, and the required-value check of every reader.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/registry.h"

class TFont;
class TPrinter;

// Raises ERegistryException "No such value (" + name + ")" when the value is missing.
TRegistry& RequireValue(TRegistry& registry, const QString& name);
// Required reads: missing values and values of another type raise ERegistryException.
QString RequireString(TRegistry& registry, const QString& name);
qint32 RequireInteger(TRegistry& registry, const QString& name);
bool RequireBool(TRegistry& registry, const QString& name);

// Font group: prefix + "Name", "Height", "Bold", "Italic", "Underline", "StrikeOut", "Pitch",
// "Color". Reading needs every value and sets only these attributes, after all were read.
void ReadFont(TRegistry& registry, const QString& prefix, TFont& font);
void WriteFont(TRegistry& registry, const QString& prefix, const TFont& font);

// String list group: prefix + "Count" and prefix + "Item" + n.
void ReadStrings(TRegistry& registry, const QString& prefix, QStringList& list);
// Writes the count and the items, then deletes the items of a longer list stored before.
void WriteStrings(TRegistry& registry, const QString& prefix, const QStringList& list);

// Printer group: prefix + "Name" and prefix + "Portrait". Both do nothing without a printer;
// reading never raises (a missing or unknown name selects the default printer).
void ReadPrinter(TRegistry& registry, const QString& prefix, TPrinter& printer);
void WritePrinter(TRegistry& registry, const QString& prefix, const TPrinter& printer);

// An old count read back before shrinking a stored list: the integer, or 0 when it is missing or
// not an integer.
int StoredCount(TRegistry& registry, const QString& name);
// Bounds the old count of a stored list by the entries that really exist: one more than the
// highest n for which a value named prefix + n (+ anything not a digit) exists, at most oldCount.
// So a damaged count of two billion does not mean two billion deletions.
int StaleLimit(const TRegistry& registry, const QString& prefix, int oldCount);
