// SPDX-License-Identifier: GPL-3.0-or-later
// The field parser of page headers and footers: a key/value substitution engine, and the one
// header-field parser of the process with its thirteen fields ({page}, {pages}, {title}, ...).
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// Keys are whole tokens with their braces and are never empty. The order of the pairs is the
// matching priority: where several keys match at one place of a text, the first added wins.
class TRuxParserBase {
public:
  virtual ~TRuxParserBase() = default;

  void Add(const QString& key, const QString& value);
  // Whole-key lookups ignore case.
  bool Find(const QString& key, int& index) const;
  bool Has(const QString& key) const { int i; return Find(key, i); }
  bool Remove(const QString& key);
  // Replaces an existing key's value; false (and nothing changes) when the key is absent.
  bool Change(const QString& key, const QString& value);
  // Whether the text starts with the key.
  static bool Compare(QStringView text, const QString& key, bool ignoreCase);
  // The first key in order that the text starts with; -1 for none or an empty text.
  int CompareFind(QStringView text, bool ignoreCase) const;
  // One pass from left to right: a key is replaced by its value, which is never scanned again;
  // any other character is copied.
  virtual QString Parse(const QString& text, bool ignoreCase) const;

  int Count() const { return int(FKeys.size()); }
  QString Value(int index) const { return FValues.value(index); }

private:
  QStringList FKeys, FValues;
};

// The header fields. Dates and times use the patterns "mm/dd/yy" and "hh:nn:ss" (mm month, or
// minutes after an hour; dd day; yy year; hh 24-hour; nn minutes; ss seconds; "/" and ":" the
// locale's date and time separators).
class TRuxParser final : public TRuxParserBase {
public:
  TRuxParser(const QString& dateFormat, const QString& timeFormat, const QLocale& locale = QLocale::system());

  // An empty or blank name is "(untitled)". With lookUp false only {name} changes; otherwise a
  // saved file's long path, its file times (kept as they were when they cannot be read), {name},
  // {title} and the moment now.
  void SetName(const QString& fileName, bool lookUp);
  void SetTitle(const QString& title) { Change(QStringLiteral("{title}"), title); }
  void SetPage(int n) { Change(QStringLiteral("{page}"), QString::number(n)); }
  void SetPages(int n) { Change(QStringLiteral("{pages}"), QString::number(n)); }
  void SetDateTime(const QString& dateKey, const QString& timeKey, const QDateTime& when);
  void SetCreated(const QDateTime& when) { SetDateTime(QStringLiteral("{cdate}"), QStringLiteral("{ctime}"), when); }
  void SetModified(const QDateTime& when) { SetDateTime(QStringLiteral("{mdate}"), QStringLiteral("{mtime}"), when); }
  void SetNow();  // {today} and {now} from the clock

  // A date-time in one of the two patterns.
  QString FormatDateTime(const QString& pattern, const QDateTime& when) const;
  // 30 December 1899, midnight: the date-time of day 0.
  static QDateTime ZeroDateTime();

private:
  QString FDateFormat, FTimeFormat;
  QString FDateSeparator, FTimeSeparator;
};

// The process's one header-field parser ("mm/dd/yy", "hh:nn:ss"), made on first use.
TRuxParser& RuxParser();
