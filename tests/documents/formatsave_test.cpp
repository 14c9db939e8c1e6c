// SPDX-License-Identifier: GPL-3.0-or-later
// Formats made with the document's formatting commands survive Save as RTF and reopening, and the
// file Qor writes reads with the same formats in another RTF reader.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "documents_fixture.h"
#include "richedit/ruxrichedit.h"

namespace {

// Paragraphs of the sample, each formatted one way.
const QString kText = QStringLiteral("bold italic underlined\rface and size\rred on yellow\rcentred\rbulleted");
constexpr int kFace = 23, kRed = 37, kCentred = 51, kBullet = 59;

class FormatSaveTest : public DocumentsTest {
protected:
  // A rich text document with every kind of format, saved as RTF.
  QString SaveSample() {
    TFileTabSheet* doc = Pages.NewFile(QStringLiteral("untitled"), vtRichText);
    doc->InsertText(kText);
    doc->SetSelection(0, 4);
    doc->SetSelEffect(seBold, true);
    doc->SetSelection(5, 11);
    doc->SetSelEffect(seItalic, true);
    doc->SetSelection(12, 22);
    doc->SetSelEffect(seUnderline, true);
    doc->SetSelection(kFace, kFace + 4);
    doc->SetSelFontName(QStringLiteral("Liberation Mono"));
    doc->SetSelection(kFace + 9, kFace + 13);
    doc->SetSelFontSize(18);
    doc->SetSelection(kRed, kRed + 3);
    doc->SetSelColor(clRed);
    doc->SetSelection(kRed + 7, kRed + 13);
    doc->SetSelBackColor(0x00FFFF);
    doc->SetSelection(kCentred, kCentred);
    doc->SetParaAlignment(taCenter);
    doc->SetSelection(kBullet, kBullet);
    doc->SetParaBullets(true);
    const QString path = Dir.filePath("formats.rtf");
    EXPECT_TRUE(Pages.SaveFileAs(doc, path));
    return path;
  }
};

}  // namespace

TEST_F(FormatSaveTest, FormatsSurviveSaveAndReopen) {
  const QString path = SaveSample();
  Pages.CloseTab(Pages.ActiveTab());
  TFileTabSheet* doc = Pages.OpenFile(path, false, vtRichText);
  ASSERT_NE(doc, nullptr);
  TRuxRichEdit& e = *doc->FEditor;
  ASSERT_EQ(e.GetText(QStringLiteral("\r")), kText);
  TRuxTextAttributes2& a = e.SelAttributes();
  auto select = [&](int from, int to) { e.SetSel(from, to); };
  select(0, 4);
  EXPECT_EQ(a.Bold2(), tsYes);
  select(4, 5);
  EXPECT_EQ(a.Bold2(), tsNo);
  select(5, 11);
  EXPECT_EQ(a.Italic2(), tsYes);
  select(12, 22);
  EXPECT_EQ(a.Underline2(), tsYes);
  select(kFace, kFace + 4);
  EXPECT_EQ(a.Name(), QStringLiteral("Liberation Mono"));
  select(kFace + 9, kFace + 13);
  EXPECT_EQ(a.Size(), 18);
  select(kRed, kRed + 3);
  EXPECT_EQ(a.Color(), clRed);
  select(kRed + 4, kRed + 6);
  EXPECT_EQ(a.Color(), clWindowText);
  select(kRed + 7, kRed + 13);
  EXPECT_EQ(a.BackColor(), TColor(0x00FFFF));
  select(kCentred, kCentred);
  EXPECT_EQ(e.Paragraph().Alignment(), taCenter);
  select(kBullet, kBullet);
  EXPECT_EQ(e.Paragraph().Numbering(), nsBullet);
  select(0, 0);
  EXPECT_EQ(e.Paragraph().Numbering(), nsNone);
  EXPECT_EQ(e.Paragraph().Alignment(), taLeftJustify);
}

// Another reader sees what Qor wrote. pandoc's document model has bold, italic, underline and
// lists, but no fonts, sizes, colours or alignment, so those are checked on reopening above.
TEST_F(FormatSaveTest, AnotherReaderSeesTheFormats) {
  const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
  if (pandoc.isEmpty())
    GTEST_SKIP() << "pandoc is not installed (Debian package pandoc): the check of Qor's RTF in "
                    "another reader is skipped";
  const QString path = SaveSample();
  QProcess run;
  run.start(pandoc, {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"), QStringLiteral("html"), path});
  ASSERT_TRUE(run.waitForFinished(60000));
  ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
  const QString html = QString::fromUtf8(run.readAllStandardOutput());
  SCOPED_TRACE(html.toStdString());
  EXPECT_TRUE(html.contains(QStringLiteral("<strong>bold</strong>")));
  EXPECT_TRUE(html.contains(QStringLiteral("<em>italic</em>")));
  EXPECT_TRUE(html.contains(QStringLiteral("<u>underlined</u>")));
  EXPECT_TRUE(html.contains(QStringLiteral("<p>face and size</p>")));  // nothing else is styled
  // The bullet: a list item where the reader knows the list form Qor writes, else its marker.
  EXPECT_TRUE(html.contains(QStringLiteral("<li>bulleted")) || html.contains(QStringLiteral("\u00B7 bulleted")));
}
