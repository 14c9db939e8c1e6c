// SPDX-License-Identifier: GPL-3.0-or-later
// File > Import and File > Export as a user runs them, over the converters the machine hive
// names (here the Qt text converter built with the program), and Edit > Paste Special and
// Insert Object on the active document.
#include "mainform_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>

#include "platform/hivefile.h"
#include "richedit/rtfconverter.h"
#include "richedit/ruxrichedit.h"

namespace {

// A test calls Start itself before anything else, since Form and Pages stay null until then.
// Start(bool) hides the base class's Start(), so the flag can't be left out.
class MainFormConvertTest : public MainFormRealDocumentsTest {
protected:
  // The machine hive registers the converter before the window reads it.
  void Start(bool withConverters) {
    if (withConverters) {
      THive machine(QStringLiteral("HKEY_LOCAL_MACHINE"));
      // The import test picks filters by position, so it relies on HTML coming before Markdown in
      // the Import list and OpenDocument coming second in the Export list.
      const struct { const char* Key; const char* Name; const char* Extensions; } keys[] = {
          {"Import\\QorHtml", "HTML Document", "html htm"},
          {"Import\\QorMarkdown", "Markdown", "md markdown"},
          {"Export\\QorHtml", "HTML Document", "html htm"},
          {"Export\\QorOdt", "OpenDocument Text", "odt"},
      };
      for (const auto& k : keys) {
        THiveKey& key = machine.AddKey(QString::fromLatin1(SharedConvertersKey).mid(1) + QString::fromLatin1(k.Key));
        key.Set(QStringLiteral("Name"), THiveValue::String(QString::fromLatin1(k.Name)));
        key.Set(QStringLiteral("Path"), THiveValue::String(QStringLiteral(QOR_QTTEXT_CONVERTER)));
        key.Set(QStringLiteral("Extensions"), THiveValue::String(QString::fromLatin1(k.Extensions)));
      }
      // The hive must be on disk before the base Start() below builds the window; written later,
      // it would leave the Import and Export items hidden.
      WriteFileBytes(qEnvironmentVariable("QOR_SYSTEM_CONFIG_DIR") + QStringLiteral("/HKEY_LOCAL_MACHINE.reg"),
                     FormatHive(machine));
    }
    MainFormRealDocumentsTest::Start();
  }
};

}  // namespace

TEST_F(MainFormConvertTest, NoConvertersHideImportAndExport) {
  Start(false);
  EXPECT_FALSE(Item("FileImportItem")->isVisible());
  EXPECT_FALSE(Item("FileExportItem")->isVisible());
}

TEST_F(MainFormConvertTest, ImportHtmlAndMarkdownThenExportToOpenDocument) {
  Start(true);
  ASSERT_TRUE(Item("FileImportItem")->isVisible());
  ASSERT_TRUE(Item("FileExportItem")->isVisible());
  const QString html = File("page.html", "<html><body><p>From <b>HTML</b></p></body></html>");
  const QString md = File("notes.md", "From *Markdown*\n");
  // An answer is queued before its command is triggered, because the dialog asks for it while
  // trigger() runs. The second argument counts filters from 1.
  Dialogs.OpenAnswer(Chosen({html}, 1));  // "HTML Document"
  Item("FileImportItem")->trigger();
  Dialogs.OpenAnswer(Chosen({md}, 2));    // "Markdown"
  Item("FileImportItem")->trigger();
  // An assertion, not an expectation, because the next lines dereference Tab(0) and Tab(1).
  ASSERT_EQ(Pages->TabCount(), 2);
  EXPECT_TRUE(Pages->Tab(0)->FEditor->Text().startsWith("From HTML"));
  EXPECT_TRUE(Pages->Tab(1)->FEditor->Text().startsWith("From Markdown"));
  EXPECT_EQ(Pages->ActiveTab(), Pages->Tab(1));
  // The extension list "html htm" turns into "*.html;*.htm", once in the visible label and once as
  // the pattern.
  EXPECT_EQ(Dialogs.OpenRequests[0].Filter, "HTML Document (*.html;*.htm)|*.html;*.htm|Markdown (*.md;*.markdown)|*.md;*.markdown");

  // The Markdown import left its own tab active, and export takes the active document.
  Pages->SetActiveTab(Pages->Tab(0));
  // The name has no extension; the chosen filter supplies it, so "exported" with filter 2 becomes
  // "exported.odt".
  Dialogs.SaveAnswer(Chosen({Dir.filePath("exported")}, 2));  // "OpenDocument Text"
  Item("FileExportItem")->trigger();
  // The streamed part runs only when the check fails, that is when a message exists, so front() is
  // not called on an empty list.
  EXPECT_TRUE(Dialogs.Messages.empty()) << Dialogs.Messages.front().Text.toStdString();
  const QString odt = Dir.filePath("exported.odt");
  ASSERT_TRUE(QFileInfo::exists(odt));
  const QString pandoc = QStandardPaths::findExecutable("pandoc");
  // Skipping comes last, so the import and export checks above still count on a machine without
  // pandoc.
  if (pandoc.isEmpty()) GTEST_SKIP() << "pandoc is not installed to read the exported file";
  QProcess p;
  p.start(pandoc, {"-f", "odt", "-t", "markdown", odt});
  ASSERT_TRUE(p.waitForFinished(60000));
  // The asterisks show that bold survived the whole way from HTML through the editor into the
  // OpenDocument file.
  EXPECT_TRUE(p.readAllStandardOutput().contains("From **HTML**"));
}

TEST_F(MainFormConvertTest, PasteSpecialAndInsertObjectReportTheirFailures) {
  Start(false);
  Pages->NewFile("untitled", vtRichText);
  TRuxRichEdit& e = *Pages->ActiveTab()->FEditor;
  QApplication::clipboard()->setText("clip");
  Dialogs.PasteSpecialAnswers.push_back(0);
  Item("EditPasteSpecialItem")->trigger();
  EXPECT_EQ(e.Text(), "clip");

  // A read-only editor makes the paste fail. The IDOK queued below answers the message box that
  // reports it.
  e.SetReadOnly(true);
  Dialogs.PasteSpecialAnswers.push_back(0);
  Dialogs.Answer(IDOK);
  Item("EditPasteSpecialItem")->trigger();
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0].Text, "Unable to paste requested format.");
  EXPECT_EQ(Dialogs.Messages[0].Caption, "Paste Special");

  e.SetReadOnly(false);
  // No test file is created under this name, so the insertion has nothing to load and must fail.
  Dialogs.InsertObjectAnswers.push_back({true, false, Dir.filePath("missing.png"), false});
  Dialogs.Answer(IDOK);
  Item("EditInsertObjectItem")->trigger();
  // Messages accumulates over the test, so this failure is the second entry and the paste failure
  // stays at index 0.
  ASSERT_EQ(Dialogs.Messages.size(), 2u);
  EXPECT_EQ(Dialogs.Messages[1].Text, "Unable to insert the requested object.");
  EXPECT_EQ(Dialogs.Messages[1].Caption, "Insert Object");
  Dialogs.InsertObjectAnswers.push_back({});  // cancelled: no message
  Item("EditInsertObjectItem")->trigger();
  EXPECT_EQ(Dialogs.Messages.size(), 2u);
  // Neither failure nor the cancelled dialog touched the text of the first paste.
  EXPECT_EQ(e.Text(), "clip");
}
