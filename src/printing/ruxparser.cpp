// SPDX-License-Identifier: GPL-3.0-or-later
// Field substitution for page headers and footers.
#include "printing/ruxparser.h"

#include <QCoreApplication>

#include "platform/clock.h"
#include "platform/filetimes.h"
#include "platform/shellpaths.h"
#include "platform/trace.h"
#include "platform/username.h"

namespace {

// The first separator of a locale's short date or time pattern; the fallback when it has none.
QString PatternSeparator(const QString& pattern, const QString& fallback) {
  // Text between single quotes in a locale pattern is literal, so punctuation inside it is
  // skipped. A doubled quote flips the flag twice and leaves it as it was. "M/d/yy" gives "/" and
  // "d.M.yy" gives ".".
  bool quoted = false;
  for (QChar c : pattern) {
    if (c == QLatin1Char('\'')) quoted = !quoted;
    else if (!quoted && !c.isLetter() && !c.isSpace()) return QString(c);
  }
  return fallback;
}

// Control characters and tabs count as blank along with spaces, and so does an empty string, for
// which the loop never runs.
bool IsBlank(const QString& s) {
  for (QChar c : s)
    if (c > QLatin1Char(' ')) return false;
  return true;
}

}  // namespace

void TRuxParserBase::Add(const QString& key, const QString& value) {
  TraceClass trace(tlOperation, "TRuxParserBase::Add");
  // An empty key would match at every position in CompareFind, and Parse would then advance by
  // zero characters and never end.
  if (key.isEmpty()) return;
  // The two lists are parallel: a key and its value share one index, so both must grow and shrink
  // together. A key that is already present is not looked for; the second pair is appended behind
  // the first, and Find keeps returning the first.
  FKeys << key;
  FValues << value;
}

bool TRuxParserBase::Find(const QString& key, int& index) const {
  TraceClass trace(tlRead, "TRuxParserBase::Find");
  for (int i = 0; i < FKeys.size(); ++i) {
    if (QString::compare(FKeys[i], key, Qt::CaseInsensitive) == 0) {
      // index is written only on a match, which is why callers may pass an uninitialised variable
      // but must check the result before using it.
      index = i;
      return true;
    }
  }
  return false;
}

bool TRuxParserBase::Remove(const QString& key) {
  TraceClass trace(tlOperation, "TRuxParserBase::Remove");
  int i;
  if (!Find(key, i)) return false;
  FKeys.removeAt(i);
  FValues.removeAt(i);
  return true;
}

bool TRuxParserBase::Change(const QString& key, const QString& value) {
  TraceClass trace(tlOperation, "TRuxParserBase::Change");
  int i;
  if (!Find(key, i)) return false;
  FValues[i] = value;
  return true;
}

bool TRuxParserBase::Compare(QStringView text, const QString& key, bool ignoreCase) {
  TraceClass trace(tlRead, "TRuxParserBase::Compare");
  if (text.size() < key.size()) return false;
  return text.left(key.size()).compare(key, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

int TRuxParserBase::CompareFind(QStringView text, bool ignoreCase) const {
  TraceClass trace(tlRead, "TRuxParserBase::CompareFind");
  if (text.isEmpty()) return -1;
  for (int i = 0; i < FKeys.size(); ++i)
    if (Compare(text, FKeys[i], ignoreCase)) return i;
  return -1;
}

// The doubled braces are the escape for literal ones: "{{page}}" matches "{{" and yields "{",
// copies "page", then matches "}}" and yields "}", giving "{page}" as plain text.
QString TRuxParserBase::Parse(const QString& text, bool ignoreCase) const {
  TraceClass trace(tlOperation, "TRuxParserBase::Parse");
  QString result;
  result.reserve(text.size());
  const QStringView all(text);
  qsizetype p = 0;
  while (p < all.size()) {
    const int k = CompareFind(all.mid(p), ignoreCase);
    if (k < 0) {
      result += all[p];
      ++p;
    } else {
      result += FValues[k];
      // The step is the length of the key in the text, not of its value. Keys are never empty, so
      // each round moves forward and the loop ends.
      p += FKeys[k].size();
    }
  }
  return result;
}

TRuxParser::TRuxParser(const QString& dateFormat, const QString& timeFormat, const QLocale& locale)
    : FDateFormat(dateFormat), FTimeFormat(timeFormat),
      FDateSeparator(PatternSeparator(locale.dateFormat(QLocale::ShortFormat), QStringLiteral("/"))),
      FTimeSeparator(PatternSeparator(locale.timeFormat(QLocale::ShortFormat), QStringLiteral(":"))) {
  // The setters write through Change, which does nothing for an absent key, so every field has to
  // be added here before SetCreated, SetModified and SetNow run below.
  Add(QStringLiteral("{{"), QStringLiteral("{"));
  Add(QStringLiteral("}}"), QStringLiteral("}"));
  Add(QStringLiteral("{name}"), QString());
  Add(QStringLiteral("{title}"), QString());
  Add(QStringLiteral("{page}"), QStringLiteral("0"));
  Add(QStringLiteral("{pages}"), QStringLiteral("0"));
  Add(QStringLiteral("{cdate}"), QString());
  Add(QStringLiteral("{ctime}"), QString());
  Add(QStringLiteral("{mdate}"), QString());
  Add(QStringLiteral("{mtime}"), QString());
  Add(QStringLiteral("{today}"), QString());
  Add(QStringLiteral("{now}"), QString());
  Add(QStringLiteral("{user}"), UserName());
  // Until a file is looked up, the file dates show day 0: with "mm/dd/yy" and a "/" separator that
  // is "12/30/99", and with "hh:nn:ss" and a ":" separator "00:00:00".
  SetCreated(ZeroDateTime());
  SetModified(ZeroDateTime());
  SetNow();
}

QDateTime TRuxParser::ZeroDateTime() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0)); }

// Walks the pattern in runs of one repeated character, ignoring case. The run's length n chooses
// the width of the number, and i then jumps past the whole run.
QString TRuxParser::FormatDateTime(const QString& pattern, const QDateTime& when) const {
  TraceClass trace(tlOperation, "TRuxParser::FormatDateTime");
  const QDate d = when.date();
  const QTime t = when.time();
  auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
  QString out;
  // Tells the two meanings of "m" apart. Separators and other literal characters leave the flag
  // alone, so in "hh:mm" the "mm" is still minutes; any other field clears it, so in "hh:nn mm" it
  // is the month.
  bool afterHour = false;
  for (qsizetype i = 0; i < pattern.size();) {
    const QChar c = pattern[i].toLower();
    qsizetype n = 1;
    while (i + n < pattern.size() && pattern[i + n].toLower() == c) ++n;
    // One letter gives the bare number and two or more pad it to two digits: day 5 is "5" for "d"
    // and "05" for "dd" or "ddd".
    auto value = [&](int v) { return n >= 2 ? two(v) : QString::number(v); };
    // In this chain the comma operator sets the flag after the text is appended. Years take four
    // letters or more to appear in full: 1899 is "1899" for "yyyy" but "99" for "yy" or "y".
    // Characters that match no field are copied from the pattern in their original case.
    if (c == QLatin1Char('d')) out += value(d.day()), afterHour = false;
    else if (c == QLatin1Char('m')) out += afterHour ? value(t.minute()) : value(d.month()), afterHour = false;
    else if (c == QLatin1Char('y')) out += n >= 4 ? QString::number(d.year()) : two(d.year() % 100), afterHour = false;
    else if (c == QLatin1Char('h')) out += value(t.hour()), afterHour = true;
    else if (c == QLatin1Char('n')) out += value(t.minute()), afterHour = false;
    else if (c == QLatin1Char('s')) out += value(t.second()), afterHour = false;
    else if (c == QLatin1Char('/')) out += QString(FDateSeparator).repeated(n);
    else if (c == QLatin1Char(':')) out += QString(FTimeSeparator).repeated(n);
    else out += pattern.mid(i, n);
    i += n;
  }
  return out;
}

// Both fields are formatted from the same moment, so a date and its time cannot fall on different
// sides of midnight.
void TRuxParser::SetDateTime(const QString& dateKey, const QString& timeKey, const QDateTime& when) {
  TraceClass trace(tlWrite, "TRuxParser::SetDateTime");
  Change(dateKey, FormatDateTime(FDateFormat, when));
  Change(timeKey, FormatDateTime(FTimeFormat, when));
}

// The fields hold a snapshot; Parse does not refresh them, so a caller that wants the current time
// must call this first.
void TRuxParser::SetNow() { SetDateTime(QStringLiteral("{today}"), QStringLiteral("{now}"), Clock().Now()); }

void TRuxParser::SetName(const QString& fileName, bool lookUp) {
  TraceClass trace(tlWrite, "TRuxParser::SetName");
  const QString untitled = QCoreApplication::translate("TRuxParser", "(untitled)");
  const QString name = IsBlank(fileName) ? untitled : fileName;
  if (!lookUp) {
    Change(QStringLiteral("{name}"), name);
    return;
  }
  QString path = name;
  // The untitled text, in any letter case, is not looked up on disk, and the file date fields then
  // keep their earlier values.
  if (QString::compare(name, untitled, Qt::CaseInsensitive) != 0) {
    const QString longPath = LongPathName(name);
    // An empty long path leaves the name as it was given.
    if (!longPath.isEmpty()) path = longPath;
    if (const std::optional<TFileTimes> times = ReadFileTimes(path)) {
      SetCreated(times->Created);
      SetModified(times->Modified);
    }
  }
  // For the title below, a path without "/" makes lastIndexOf return -1, so the part starts at 0
  // and is the whole name; "/home/x.txt" gives "x.txt".
  Change(QStringLiteral("{name}"), path);
  // The file-name part: on Linux a colon is part of a name, only "/" separates folders.
  Change(QStringLiteral("{title}"), path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
  SetNow();
}

TRuxParser& RuxParser() {
  // The static is built once, by the first call, so the locale's separators and the user name are
  // fixed from then on.
  static TRuxParser parser(QStringLiteral("mm/dd/yy"), QStringLiteral("hh:nn:ss"));
  return parser;
}
