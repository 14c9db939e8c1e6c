// SPDX-License-Identifier: GPL-3.0-or-later
// The registry hive file: its in-memory form and the text format it is stored in.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <deque>
#include <vector>

// One typed value of a key.
struct THiveValue {
  enum TKind { hvString, hvDword, hvBinary };
  TKind Kind = hvString;
  QString Text;        // hvString
  quint32 Dword = 0;   // hvDword
  QByteArray Bytes;    // hvBinary

  static THiveValue String(const QString& text) { THiveValue v; v.Kind = hvString; v.Text = text; return v; }
  static THiveValue Number(quint32 n) { THiveValue v; v.Kind = hvDword; v.Dword = n; return v; }
  static THiveValue Binary(const QByteArray& b) { THiveValue v; v.Kind = hvBinary; v.Bytes = b; return v; }
  bool operator==(const THiveValue& o) const;
};

// One key: its path below the root (components joined by backslashes, no leading backslash)
// and its values in the order they were first written. Values is read freely but changed only
// through Set and Remove, which keep the index by name that makes each of them constant time.
struct THiveKey {
  THiveKey() = default;
  explicit THiveKey(QString path, std::vector<std::pair<QString, THiveValue>> values = {})
      : Path(std::move(path)), Values(std::move(values)) {}

  QString Path;
  std::vector<std::pair<QString, THiveValue>> Values;

  const THiveValue* Find(const QString& name) const;
  // Replaces the value in place, or appends it when the name is new.
  void Set(const QString& name, const THiveValue& value);
  bool Remove(const QString& name);

private:
  qsizetype IndexOf(const QString& name) const;
  mutable QHash<QString, qsizetype> FIndex;  // name -> position in Values, built on first use
};

// A whole hive: the root's name ("HKEY_CURRENT_USER") and its keys in first-written order.
// Key paths and value names compare exactly.
class THive {
public:
  explicit THive(QString rootName = QString()) : RootName(std::move(rootName)) {}

  QString RootName;
  std::deque<THiveKey> Keys;  // references stay valid as keys are added; added only by AddKey

  THiveKey* FindKey(const QString& path);
  const THiveKey* FindKey(const QString& path) const;
  THiveKey& AddKey(const QString& path);  // finds or appends
  // A key exists when it has a section of its own or any key below it has one.
  bool KeyExists(const QString& path) const;
  // Names of the keys directly below path ("" for the root), in file order, each once.
  QStringList SubKeyNames(const QString& path) const;

private:
  const THiveKey* Lookup(const QString& path) const;
  mutable QHash<QString, qsizetype> FIndex;  // path -> position in Keys, built on first use
};

// Parses hive text (a leading UTF-8 byte order mark is allowed). Returns nothing when the text
// is not a complete hive of that root: a missing header line, a line that does not parse, a
// value before any section, a section of another root, text that is not UTF-8, a last line
// without its line feed, or no end line as the last line (a file cut off, even at a line end).
// A hive in the earlier form, whose header has no format number and which has no end line, is
// read when nothing else is wrong with it; `earlierForm` (when given) then says so, so that the
// caller writes it again in the current form. On failure, error (when given) says what was
// wrong and where.
std::optional<THive> ParseHive(const QByteArray& text, const QString& rootName, QString* error = nullptr,
                               bool* earlierForm = nullptr);

// The text of a hive, in the form ParseHive reads.
QByteArray FormatHive(const THive& hive);

// The escaped form of a string value or value name, without the surrounding quotes.
QByteArray EscapeHiveString(const QString& text);
