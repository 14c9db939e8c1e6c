// SPDX-License-Identifier: GPL-3.0-or-later
// The header field parser: substitution in one pass with the first-added key winning, the
// thirteen fields, the date and time patterns with the locale's separators, and what a document's
// name sets.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/clock.h"
#include "platform/username.h"
#include "printing/ruxparser.h"
#include "support/temp_files.h"

namespace {

TRuxParser UsParser() {
  return TRuxParser(QStringLiteral("mm/dd/yy"), QStringLiteral("hh:nn:ss"), QLocale(QLocale::English, QLocale::UnitedStates));
}

}  // namespace

TEST(RuxParser, ExpandsFieldsInOnePassIgnoringCase) {
  TRuxParser p = UsParser();
  p.SetPage(2);
  p.SetPages(7);
  p.SetTitle(QStringLiteral("{now}.txt"));  // a value is never scanned again
  struct Row { const char* in; const char* out; };
  const Row rows[] = {
      {"Page {page} of {pages}", "Page 2 of 7"},
      {"{Page}/{PAGE}/{pAgE}", "2/2/2"},
      {"{{page}}", "{page}"},
      {"{{{page}}}", "{2}"},
      {"{unknown} { } {page", "{unknown} { } {page"},
      {"", ""},
      {"Title: {title}", "Title: {now}.txt"},
      {"a\r\n{page}\r\n", "a\r\n2\r\n"},
  };
  for (const Row& r : rows) EXPECT_EQ(p.Parse(QString::fromUtf8(r.in), true), QString::fromUtf8(r.out)) << r.in;
  // Matching with case needs the key's own spelling.
  EXPECT_EQ(p.Parse(QStringLiteral("{Page}{page}"), false), "{Page}2");
}

TEST(RuxParserBase, KeysAreFoundWithoutCaseAndTheFirstAddedWins) {
  TRuxParserBase b;
  b.Add(QStringLiteral("{ab}"), QStringLiteral("1"));
  b.Add(QStringLiteral("{a"), QStringLiteral("2"));
  b.Add(QStringLiteral("{AB}"), QStringLiteral("3"));  // a duplicate never matches
  b.Add(QString(), QStringLiteral("ignored"));
  EXPECT_EQ(b.Count(), 3);
  EXPECT_EQ(b.Parse(QStringLiteral("{ab}{ax"), true), "12x");
  int i = -1;
  EXPECT_TRUE(b.Find(QStringLiteral("{Ab}"), i));
  EXPECT_EQ(i, 0);
  EXPECT_FALSE(b.Change(QStringLiteral("{zz}"), QStringLiteral("x")));
  EXPECT_FALSE(b.Has(QStringLiteral("{zz}")));
  EXPECT_TRUE(b.Change(QStringLiteral("{AB}"), QStringLiteral("9")));
  EXPECT_EQ(b.Value(0), "9");
  EXPECT_TRUE(b.Remove(QStringLiteral("{ab}")));
  EXPECT_EQ(b.Parse(QStringLiteral("{ab}"), true), "2b}");  // "{a" comes before the former duplicate
  EXPECT_EQ(b.CompareFind(QStringView(), true), -1);
  EXPECT_FALSE(TRuxParserBase::Compare(u"{a", QStringLiteral("{ab}"), true));
}

TEST(RuxParser, StartsWithTheZeroDateAndTheClocksMomentInTheLocalesSeparators) {
  TFixedClock clock(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
  TClockOverride use(clock);
  TUserNameOverride user(QStringLiteral("jdoe"));
  TRuxParser us = UsParser();
  EXPECT_EQ(us.Parse(QStringLiteral("{cdate} {ctime} {mdate} {mtime}"), true), "12/30/99 00:00:00 12/30/99 00:00:00");
  EXPECT_EQ(us.Parse(QStringLiteral("{today} {now} {user} {page} {pages}"), true), "03/04/26 05:06:07 jdoe 0 0");
  TRuxParser de(QStringLiteral("mm/dd/yy"), QStringLiteral("hh:nn:ss"), QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(de.Parse(QStringLiteral("{today} {now}"), true), "03.04.26 05:06:07");
  // "mm" after an hour is minutes.
  EXPECT_EQ(us.FormatDateTime(QStringLiteral("hh:mm"), clock.Time), "05:06");

  TUserNameOverride nobody{QString()};
  EXPECT_EQ(UsParser().Parse(QStringLiteral("{user}"), true), "(unknown)");
}

TEST(RuxParser, NameSetsPathTitleFileTimesAndTheMoment) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("notes {page}.txt"));
  WriteFileBytes(file, "x");
  TFixedClock clock(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
  TClockOverride use(clock);
  TRuxParser p = UsParser();

  // A name given through "." and ".." prints as its long path; the title is its file part and
  // prints literally even when it holds a field.
  p.SetName(dir.path() + QStringLiteral("/./sub/../notes {page}.txt"), true);
  EXPECT_EQ(p.Parse(QStringLiteral("{name}|{title}"), true), QFileInfo(file).canonicalFilePath() + "|notes {page}.txt");
  const QString modified = p.Parse(QStringLiteral("{mdate}"), true);
  EXPECT_NE(modified, "12/30/99");
  EXPECT_EQ(p.Parse(QStringLiteral("{today}"), true), "01/02/26");

  // Untitled: both read "(untitled)" and the file times stay those of the last file.
  clock.Time = QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9));
  for (const QString& name : {QString(), QStringLiteral(" \t"), QStringLiteral("(Untitled)")}) {
    p.SetName(name, true);
    EXPECT_EQ(p.Parse(QStringLiteral("{name}|{title}|{mdate}|{now}"), true),
              (name.trimmed().isEmpty() ? QStringLiteral("(untitled)") : name) + "|" +
                  (name.trimmed().isEmpty() ? QStringLiteral("(untitled)") : name) + "|" + modified + "|07:08:09")
        << name.toStdString();
  }
  // A file that is gone keeps the previous times and still names itself.
  p.SetName(dir.filePath(QStringLiteral("gone.txt")), true);
  EXPECT_EQ(p.Parse(QStringLiteral("{title}|{mdate}"), true), "gone.txt|" + modified);
  // Without the look-up only {name} changes.
  p.SetName(QStringLiteral("plain"), false);
  EXPECT_EQ(p.Parse(QStringLiteral("{name}|{title}"), true), "plain|gone.txt");
}

TEST(RuxParser, OneParserForTheProcess) { EXPECT_EQ(&RuxParser(), &RuxParser()); }
