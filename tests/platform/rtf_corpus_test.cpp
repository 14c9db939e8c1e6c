// SPDX-License-Identifier: GPL-3.0-or-later
// Every real-world RTF sample loads in place, shows its text without RTF syntax leaking into
// it, and survives a write and a second read with the same text. Inputs that once broke the
// reader (found by fuzzing) stay here as regression cases.
#include <gtest/gtest.h>

#include "platform/richedit/rtf/rtfreader.h"
#include "platform/richedit/rtf/rtfwriter.h"
#include "rtf_describe.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString TextWithoutObjects(const QTextDocument& doc) {
  return DocumentText(doc).remove(QChar::ObjectReplacementCharacter);
}

// Reads, writes and reads again; the text must not change on the way.
void CheckRoundTrip(const QByteArray& rtf, QString* text) {
  QTextDocument doc;
  QTextCursor cursor(&doc);
  QString error;
  ASSERT_TRUE(ReadRtf(rtf, cursor, &error)) << error.toStdString();
  QTextDocument again;
  QTextCursor cursor2(&again);
  ASSERT_TRUE(ReadRtf(WriteRtf(doc), cursor2));
  EXPECT_EQ(TextWithoutObjects(again), TextWithoutObjects(doc));
  *text = DocumentText(doc);
}

struct TSample {
  const char* file;
  const char16_t* expected;  // a piece of text the file shows
};

// The sample corpus lives beside the project, not in it; a checkout without it skips these.
#define SKIP_WITHOUT_CORPUS()                                                        \
  if (!QDir(QStringLiteral(QOR_CORPUS_DIR "/rtf")).exists())                          \
    GTEST_SKIP() << "no sample corpus at " QOR_CORPUS_DIR

TEST(RtfCorpus, EverySampleLoadsWithSensibleText) {
  SKIP_WITHOUT_CORPUS();
  const QDir dir(QStringLiteral(QOR_CORPUS_DIR "/rtf"));
  const QStringList files = dir.entryList({"*.rtf"}, QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty()) << dir.path().toStdString();
  const QRegularExpression syntax(QStringLiteral(R"(\\[a-z]{2,}-?\d*[ \\{}]|\{\\\*)"));
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    QString text;
    CheckRoundTrip(ReadAll(dir.filePath(name)), &text);
    EXPECT_FALSE(text.trimmed().isEmpty());
    if (name == "escaped_text.rtf") continue;  // its text is RTF syntax, escaped
    const auto leak = syntax.match(text);
    EXPECT_FALSE(leak.hasMatch()) << leak.captured().toStdString();
  }
}

TEST(RtfCorpus, SamplesShowTheirText) {
  SKIP_WITHOUT_CORPUS();
  const TSample samples[] = {
      {"simplest.rtf", u"hello world"},
      {"Hyperlink.rtf", u"http"},
      {"japanese.rtf", u"\u65E5\u672C"},
      {"table_simple.rtf", u"\t"},
      {"symbol.rtf", u"\u03B1"},
      {"escaped_text.rtf", u"{"},
  };
  const QDir dir(QStringLiteral(QOR_CORPUS_DIR "/rtf"));
  for (const TSample& s : samples) {
    SCOPED_TRACE(s.file);
    QString text;
    CheckRoundTrip(ReadAll(dir.filePath(QString::fromLatin1(s.file))), &text);
    EXPECT_TRUE(text.contains(QString::fromUtf16(s.expected))) << text.left(400).toStdString();
  }
}

TEST(RtfCorpus, HyperlinkFieldsBecomeLinks) {
  SKIP_WITHOUT_CORPUS();
  QTextDocument doc;
  QTextCursor cursor(&doc);
  ASSERT_TRUE(ReadRtf(ReadAll(QStringLiteral(QOR_CORPUS_DIR "/rtf/Hyperlink.rtf")), cursor));
  const QString text = DocumentText(doc);
  const int at = text.indexOf("http://www.cnn.com/");
  ASSERT_GE(at, 0);
  EXPECT_TRUE(DescribeCharAt(doc, at).endsWith("href=http://www.cnn.com/")) << DescribeCharAt(doc, at).toStdString();
  EXPECT_FALSE(DescribeCharAt(doc, 0).contains("href="));
}

TEST(RtfCorpus, FuzzFindingsStayFixed) {
  const QDir dir(QStringLiteral(QOR_SOURCE_DIR "/tests/platform/rtf_regress"));
  const QStringList files = dir.entryList(QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    QByteArray rtf = ReadAll(dir.filePath(name));
    // The fuzz target gives inputs without a header the header; so do these cases.
    if (!rtf.startsWith("{\\rtf")) rtf.prepend("{\\rtf1 ");
    QString text;
    CheckRoundTrip(rtf, &text);
  }
}

}  // namespace
