// SPDX-License-Identifier: GPL-3.0-or-later
// The Document Properties dialog and the texts it shows.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLocale>

#include "documents/docpropertiesform.h"
#include "documents_fixture.h"
#include "richedit/font2.h"
#include "richedit/ruxrichedit.h"

namespace {

// Runs with a locale that groups thousands, whatever the machine's.
class LocaleScope {
public:
  // FOld is filled in the initializer list, so it copies the old default before the body replaces
  // it.
  explicit LocaleScope(const QLocale& locale) : FOld(QLocale()) { QLocale::setDefault(locale); }
  // The default locale belongs to the whole process, so without this it would leak into later
  // tests. Nested scopes unwind in reverse order, each putting back what it found.
  ~LocaleScope() { QLocale::setDefault(FOld); }

private:
  QLocale FOld;
};

TEST(DocPropertiesTexts, ByteCountsGroupThousandsAndTakeOneByte) {
  LocaleScope us(QLocale(QLocale::English, QLocale::UnitedStates));
  // 1 is the only singular, 999 is the last count without a separator, and 4294967296 would come
  // out as 0 if it were cut to 32 bits.
  const struct {
    uint64_t Count;
    const char* Text;
  } cases[] = {
    {0, "0 bytes"}, {1, "1 byte"}, {2, "2 bytes"}, {999, "999 bytes"}, {1000000, "1,000,000 bytes"},
    {4294967296ull, "4,294,967,296 bytes"},  // past 32 bits
  };
  for (const auto& c : cases) EXPECT_EQ(FormatByteCount(c.Count), QString::fromLatin1(c.Text)) << c.Count;
  // Opened while us is still alive, so at the end of the test this scope restores the US locale
  // first, then us restores the original one.
  LocaleScope de(QLocale(QLocale::German, QLocale::Germany));
  // The separator follows the locale, but the word "bytes" stays English.
  EXPECT_EQ(FormatByteCount(1234567), QStringLiteral("1.234.567 bytes"));
}

TEST(DocPropertiesTexts, FontDescriptionNamesStylesInOrder) {
  TFont font;
  font.SetName(QStringLiteral("Courier New"));
  font.SetSize(9);
  EXPECT_EQ(FontDescription(font), QStringLiteral("Courier New, 9 pt"));
  // The flags are combined with OR, so the order written here carries no information. The order in
  // the expected text has to come from FontDescription.
  font.SetStyle(fsUnderline | fsBold | fsStrikeOut | fsItalic);
  EXPECT_EQ(FontDescription(font), QStringLiteral("Courier New, 9 pt, bold, italic, strikeout, underline"));
}

TEST(DocPropertiesTexts, MidnightShowsOnlyTheDate) {
  LocaleScope us(QLocale(QLocale::English, QLocale::UnitedStates));
  const QDate day(2026, 3, 4);
  // A time of exactly 00:00 counts as no time at all. The expected text is built by QLocale, so
  // the test does not depend on how Qt writes a short US date.
  EXPECT_EQ(FormatFileTime(QDateTime(day, QTime(0, 0))), QLocale().toString(day, QLocale::ShortFormat));
  const QString withTime = FormatFileTime(QDateTime(day, QTime(13, 5, 7)));
  EXPECT_TRUE(withTime.startsWith(QLocale().toString(day, QLocale::ShortFormat) + ' ')) << withTime.toStdString();
  // 13:05:07 becomes 1:05:07 on the US 12-hour clock, seconds included. Checking with contains
  // leaves the form of the AM/PM mark open.
  EXPECT_TRUE(withTime.contains(QStringLiteral("1:05:07"))) << withTime.toStdString();
}

class DocPropertiesTest : public DocumentsTest {
protected:
  // The dialog's texts, label by label.
  static QStringList Facts(const TDocPropertiesForm& f) {
    // The order matters: the tests compare the whole list by position, as path, short name,
    // created, modified, size on disk.
    return {f.PathPaintBox->Path(), f.ShortNameLbl->text(), f.CreatedOnLbl->text(), f.ModifiedOnLbl->text(),
            f.SizeDiskLbl->text()};
  }
};

TEST_F(DocPropertiesTest, NewDocumentIsUnsaved) {
  LocaleScope us(QLocale(QLocale::English, QLocale::UnitedStates));
  TFileTabSheet* doc = Pages.NewFile(QStringLiteral("untitled"), vtPlainText);
  // One typed character gives the document a size of 1 byte and marks it as modified, which the
  // checks on SizeMemLbl and ModifiedLbl rely on.
  doc->InsertText(QStringLiteral("x"));
  TDocPropertiesForm form;
  form.SetDocument(*doc);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Document Properties"));
  EXPECT_EQ(form.TitleLbl->text(), QStringLiteral("untitled"));
  // The parentheses build a list of five equal strings, one for each entry of Facts.
  EXPECT_EQ(Facts(form), QStringList(5, QStringLiteral("(unsaved)")));
  EXPECT_EQ(form.SizeMemLbl->text(), QStringLiteral("1 byte"));
  EXPECT_EQ(form.ModifiedLbl->text(), QStringLiteral("Yes"));
  EXPECT_EQ(form.TypeLbl->text(), QStringLiteral("Plain Text"));
  // Compared with the editor's own font, so the test holds whatever the default font is.
  EXPECT_EQ(form.FontLbl->text(), FontDescription(doc->FEditor->GetFont()));
  EXPECT_EQ(form.TabsLbl->text(), QString::number(doc->GetTabStops()) + QStringLiteral(" characters"));
}

TEST_F(DocPropertiesTest, SavedFileShowsItsEntryAndADeletedOneIsUnknown) {
  LocaleScope us(QLocale(QLocale::English, QLocale::UnitedStates));
  const QString path = File(QStringLiteral("letter.rtf"), QByteArray(1500, 'a'));
  // Opened as plain text despite the .rtf name, so the 1500 bytes are the text itself and the
  // sizes on disk and in memory agree.
  TFileTabSheet* doc = Pages.OpenFile(path, false, vtPlainText);
  ASSERT_NE(doc, nullptr);
  TDocPropertiesForm form;
  form.SetDocument(*doc);
  EXPECT_EQ(form.TitleLbl->text(), QStringLiteral("letter.rtf"));
  EXPECT_EQ(form.PathPaintBox->Path(), doc->GetFileName());
  // "(none)" means the file was found but has no short name. A file that cannot be found gives
  // "(unknown)" instead, as the end of this test shows.
  EXPECT_EQ(form.ShortNameLbl->text(), QStringLiteral("(none)"));
  EXPECT_EQ(form.SizeDiskLbl->text(), QStringLiteral("1,500 bytes"));
  EXPECT_EQ(form.SizeMemLbl->text(), QStringLiteral("1,500 bytes"));
  EXPECT_EQ(form.ModifiedOnLbl->text(), FormatFileTime(QFileInfo(path).lastModified()));
  EXPECT_EQ(form.ModifiedLbl->text(), QStringLiteral("No"));

  // The tab stays open while its file disappears. If the removal failed, the facts below would
  // still be readable, so the test stops here.
  ASSERT_TRUE(QFile::remove(path));
  TDocPropertiesForm after;
  after.SetDocument(*doc);
  // The path survives because the document still holds it, while the other four facts need the
  // file. The extra parentheses keep the macro from splitting the list at its commas.
  EXPECT_EQ(Facts(after), (QStringList{doc->GetFileName(), "(unknown)", "(unknown)", "(unknown)", "(unknown)"}));
}

TEST_F(DocPropertiesTest, PlainTextNamesItsEncodingBesideTheView) {
  // The UTF-16 cases give their length of 6 because a zero byte would otherwise end the string
  // early. In b.txt, E9 followed by a line feed is not valid UTF-8, and d.txt has no byte order
  // mark, so both must be recognised from their content.
  const struct {
    const char* Name;
    QByteArray Bytes;
    const char* Shown;
  } cases[] = {
      {"a.txt", "text\n", "(UTF-8)"},
      {"b.txt", "caf\xE9\n", "(Windows-1252)"},
      {"c.txt", QByteArray("\xFE\xFF\0h\0i", 6), "(UTF-16 BE with BOM)"},
      {"d.txt", QByteArray("h\0i\0!\0", 6), "(UTF-16 LE)"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Pages.OpenDocument(File(QString::fromLatin1(c.Name), c.Bytes), false)) << c.Name;
    TDocPropertiesForm form;
    // The form reads the active tab, so this relies on OpenDocument having made the new file's tab
    // the active one.
    form.SetDocument(*Pages.ActiveTab());
    EXPECT_EQ(form.TypeLbl->text(), QStringLiteral("Plain Text")) << c.Name;
    EXPECT_EQ(form.EncodingLbl->text(), QString::fromLatin1(c.Shown)) << c.Name;
  }
  // Rich text has no encoding of its own to name.
  ASSERT_TRUE(Pages.OpenDocument(File(QStringLiteral("e.rtf"), "{\\rtf1 x}"), false));
  TDocPropertiesForm form;
  form.SetDocument(*Pages.ActiveTab());
  EXPECT_EQ(form.TypeLbl->text(), QStringLiteral("Rich Text"));
  EXPECT_TRUE(form.EncodingLbl->text().isEmpty());
}

TEST(PathPaintBoxTest, ALongPathLosesItsMiddle) {
  TPathPaintBox box;
  const QString path = QStringLiteral("/home/someone/documents/projects/2026/quarterly/report-final.txt");
  box.SetPath(path);
  // The width is measured with the box's own font, so the result does not depend on the fonts
  // installed. The 10 extra pixels leave room for the whole path.
  box.resize(box.fontMetrics().horizontalAdvance(path) + 10, 20);
  EXPECT_EQ(box.DisplayedText(), path);
  // Half the needed width forces the text to be shortened.
  box.resize(box.fontMetrics().horizontalAdvance(path) / 2, 20);
  const QString shown = box.DisplayedText();
  // U+2026 is the single ellipsis character, not three dots. The next two checks show that both
  // ends of the path stay readable.
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
  EXPECT_TRUE(shown.startsWith(QStringLiteral("/home"))) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QStringLiteral(".txt"))) << shown.toStdString();
}

}  // namespace
