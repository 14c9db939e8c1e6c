// SPDX-License-Identifier: GPL-3.0-or-later
// Import and export through converter plug-ins, as the File menu runs them: the test converter
// for the flows and their messages, the Qt text converter for real HTML, Markdown and
// OpenDocument files checked with another program.
#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <sys/stat.h>

#include "documents_fixture.h"
#include "documents/progressform.h"
#include "richedit/rtfconverter.h"
#include "richedit/ruxattributes.h"
#include "richedit/ruxrichedit.h"
#include "richedit/ruxricheditstrings.h"
#include "support/private_registry.h"

namespace {

// Runs imports and exports through real converter libraries and checks what they leave behind:
// tabs, written files, the read-only and modified flags, and messages. Tests of the commands first
// queue answers for the file dialogs and message boxes in Dialogs, then call ImportDocuments or
// ExportDocument, then read back the recorded requests and messages; the queueing comes first
// because the command uses up the answers while it runs. Other tests call ImportFile or a tab's
// ExportFile directly and judge by the return value and the error text. Steps that need pandoc,
// file, odt2txt or soffice are left out where that program is not found.
class ConvertTest : public DocumentsTest {
protected:
  // A one-converter list over the test converter, as the registry would give it.
  static TRtfConverterList TestList(const QString& path = QStringLiteral(QOR_TEST_CONVERTER)) {
    // The string lists run in parallel: entry 0 of each describes the same converter, and Filter
    // repeats it as a "name|patterns" pair. A dialog answer with filter index 1 therefore picks
    // entry 0. A second converter would need an entry in each list and another pair in Filter, at
    // the same place.
    TRtfConverterList list(true, QString());
    list.DisplayNames = {QStringLiteral("Test Format")};
    list.Names = list.DisplayNames;
    list.Paths = {path};
    list.ClassNames = {QStringLiteral("TestClass")};
    list.Filters = {QStringLiteral("*.tst;*.test")};
    list.Filter = QStringLiteral("Test Format (*.tst;*.test)|*.tst;*.test");
    return list;
  }
  // The Qt text converter's import list, as the registry would give it.
  static TRtfConverterList QtTextList() {
    TRtfConverterList list(true, QString());
    list.DisplayNames = {QStringLiteral("HTML Document")};
    list.Names = list.DisplayNames;
    list.Paths = {QStringLiteral(QOR_QTTEXT_CONVERTER)};
    list.ClassNames = {QStringLiteral("QorHtml")};
    list.Filters = {QStringLiteral("*.html;*.htm")};
    list.Filter = QStringLiteral("HTML Document (*.html;*.htm)|*.html;*.htm");
    return list;
  }
  // Makes a rich text tab that counts as unsaved, so a test can tell an export that clears the
  // modified flag from one that leaves it alone. The file name is set on the field directly:
  // nothing is opened or written, and the tab merely claims that path.
  TFileTabSheet* RichTab(const QString& text, const QString& fileName = QString()) {
    TFileTabSheet* tab = Pages.NewFile(QStringLiteral("doc"), vtRichText);
    tab->FEditor->SetTextValue(text);
    tab->FEditor->SetModified(true);
    tab->FFileName = fileName;
    return tab;
  }
  TPrivateRegistry Registry;  // the list reads no hive of the machine or the user
};

// Runs a program on a file and returns what it printed, its errors included.
QString RunProgram(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.setProcessChannelMode(QProcess::MergedChannels);
  // waitForFinished returns false both when the program could not be started and when it runs
  // longer than 60 seconds. The fixed text then stands in for the output, so the caller's
  // comparison fails with something readable. A process still running is killed when p is
  // destroyed.
  if (!p.waitForFinished(60000)) return QStringLiteral("(no answer)");
  return QString::fromUtf8(p.readAll());
}

}  // namespace

// One good import, then four that fail, then a good one again. The tab count is the running check:
// it stays at 1 through the failures and reaches 2 only with the last import.
TEST_F(ConvertTest, ImportFillsANewRichTextTabOrLeavesNone) {
  const QString good = File("good.tst", "TESTFMT\nimported text\n");
  const QString other = File("other.txt", "plain\n");
  QString error;
  // The fourth argument asks for a read-only tab; the last import of this test passes false and
  // gets a writable one.
  ASSERT_TRUE(Pages.ImportFile("untitled", good, QOR_TEST_CONVERTER, true, &error)) << error.toStdString();
  ASSERT_EQ(Pages.TabCount(), 1);
  TFileTabSheet* tab = Pages.Tab(0);
  EXPECT_EQ(tab->GetViewType(), vtRichText);
  EXPECT_TRUE(tab->FEditor->Text().startsWith("imported text"));
  // Filling the new tab must not count as an edit, or a fresh import would already look like
  // unsaved work.
  EXPECT_FALSE(tab->GetModified());
  EXPECT_TRUE(tab->GetReadOnly());
  EXPECT_TRUE(tab->FOpenedReadOnly);

  // Each row breaks the import at another place: a file without the TESTFMT line, a library path
  // that does not exist, the minimal test library, and an input file that does not exist. The last
  // gives the same error as a file of the wrong format.
  const struct { QString File; QString Library; const char* Error; } failures[] = {
      {other, QOR_TEST_CONVERTER, "Invalid file format (-5)"},
      {good, Dir.filePath("missing.so"), "Conversion failed"},
      {good, QOR_TEST_CONVERTER_MINIMAL, "Conversion failed"},
      {Dir.filePath("gone.tst"), QOR_TEST_CONVERTER, "Invalid file format (-5)"},
  };
  for (const auto& f : failures) {
    // Cleared for each row, so a message left by the row before cannot satisfy the check.
    error.clear();
    EXPECT_FALSE(Pages.ImportFile("untitled", f.File, f.Library, false, &error));
    EXPECT_TRUE(error.startsWith(f.Error)) << error.toStdString();
    EXPECT_EQ(Pages.TabCount(), 1) << "no tab is left behind";
  }
  // After a library that failed to load, the next import works.
  EXPECT_TRUE(Pages.ImportFile("untitled", good, QOR_TEST_CONVERTER, false, &error));
  EXPECT_EQ(Pages.TabCount(), 2);
  EXPECT_FALSE(Pages.Tab(1)->GetReadOnly());
}

TEST_F(ConvertTest, ImportCommandImportsEachChosenFileAndReportsEachFailure) {
  const QString a = File("a.tst", "TESTFMT\nfirst\n");
  const QString bad = File("sub/bad.tst", "not the format\n");
  // Both files come from a single dialog answer, the good one first. One IDOK is queued because
  // one message box is expected, for the second file.
  Dialogs.OpenAnswer(Chosen({a, bad}, 1));
  Dialogs.Answer(IDOK);
  Pages.ImportDocuments(TestList());
  ASSERT_EQ(Dialogs.OpenRequests.size(), 1u);
  EXPECT_EQ(Dialogs.OpenRequests[0].Title, "Qor3 - Import Document");
  EXPECT_EQ(Dialogs.OpenRequests[0].Filter, "Test Format (*.tst;*.test)|*.tst;*.test");
  EXPECT_FALSE(Dialogs.OpenRequests[0].ShowReadOnly);
  EXPECT_EQ(Pages.TabCount(), 1);
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0].Text, "Invalid file format (-5)");
  EXPECT_EQ(Dialogs.Messages[0].Caption, "Import Error");
  // The bad file lies in a folder of its own, sub, so this can tell the two files apart: the next
  // dialog starts in the folder of the last chosen file, even though its import failed.
  EXPECT_EQ(Pages.OpenInitialDir(), QFileInfo(bad).absolutePath());
}

// A conversion that takes a while shows the progress window; its Cancel stops the conversion:
// no tab, no file, no error box, and the files chosen after it are not imported.
TEST_F(ConvertTest, CancelInTheProgressWindowStopsTheConversion) {
  Pages.show();
  TProgressForm& progress = Pages.ProgressForm();
  int cancels = 0;
  QTimer watch;
  // ImportDocuments does not return until the conversion is over, so the click has to come from
  // within. The timer fires only while events are being processed during the conversion, looks
  // every 20 ms, and also checks on each tick that the main window is disabled.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    EXPECT_FALSE(Pages.isEnabled()) << "no command reaches the documents meanwhile";
    // A tick that finds the window hidden or the button disabled does nothing. The later count of
    // exactly 1 thus also shows that one click was enough and that the button could not be pressed
    // again while the conversion was stopping.
    if (progress.isVisible() && progress.CancelBtn->isEnabled()) {
      ++cancels;
      progress.CancelBtn->click();
    }
  });
  watch.start(20);
  const QString slow = File("slow.tst", "TESTFMT\nSLOW\n"), after = File("after.tst", "TESTFMT\nafter\n");
  Dialogs.OpenAnswer(Chosen({slow, after}, 1));
  Pages.ImportDocuments(TestList());
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(Pages.TabCount(), 0);
  EXPECT_TRUE(Dialogs.Messages.empty());
  EXPECT_TRUE(Pages.isEnabled());
  // The label keeps its last text after the import ends; it still names slow.tst, not after.tst.
  EXPECT_TRUE(progress.MessageLbl->text().startsWith("Importing slow.tst"));

  if (QStandardPaths::findExecutable("soffice").isEmpty()) return;  // the office program takes a while
  TFileTabSheet* tab = RichTab("Exported slowly");
  const QString out = Dir.filePath("slow.docx");
  bool cancelled = false;
  // The same timer is still running and presses Cancel here too, which is why the counter is
  // expected to go from 1 to 2. The return value is false for a cancel as for a failure; the
  // cancelled flag is what tells them apart.
  EXPECT_FALSE(tab->ExportFile(out, QOR_OFFICE_CONVERTER, "QorOfficeDocx", &progress, &cancelled));
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(cancels, 2);
  EXPECT_FALSE(QFileInfo::exists(out));
  EXPECT_TRUE(Dialogs.Messages.empty());
  // Nothing was written, so the text still counts as unsaved.
  EXPECT_TRUE(tab->GetModified());
}

// Follows the name through the command: the tab's doc.rtf is offered as doc, the user answers out
// with filter 1, and the first pattern of "*.tst;*.test" turns that into out.tst.
TEST_F(ConvertTest, ExportAppendsTheFiltersExtensionAndClearsTheModifiedFlag) {
  TFileTabSheet* tab = RichTab("exported", Dir.filePath("doc.rtf"));
  Dialogs.SaveAnswer(Chosen({Dir.filePath("out")}, 1));
  EXPECT_TRUE(Pages.ExportDocument(tab, TestList()));
  ASSERT_EQ(Dialogs.SaveRequests.size(), 1u);
  EXPECT_EQ(Dialogs.SaveRequests[0].FileName, Dir.filePath("doc"));
  EXPECT_EQ(Dialogs.SaveRequests[0].Title, "Qor3 - Exporting doc");
  // The command asks about replacing a file itself. The dialog would see only the typed name, out,
  // and not out.tst, the name that is really written.
  EXPECT_FALSE(Dialogs.SaveRequests[0].OverwritePrompt);
  const QByteArray written = ReadFileBytes(Dir.filePath("out.tst"));
  // The test converter writes its format line, then the class name it was given, then the RTF.
  // Finding TestClass on the second line shows that the list's class name reached the library.
  EXPECT_TRUE(written.startsWith("TESTFMT\nTestClass\n{\\rtf1")) << written.left(40).toStdString();
  EXPECT_TRUE(written.contains("exported"));
  EXPECT_FALSE(tab->GetModified());
  EXPECT_TRUE(Dialogs.Messages.empty());
}

// Four rounds of the save dialog in one call: two refusals, one "No" to replacing, one "Yes". Each
// of the first three brings the dialog back, so the four queued file answers and four box answers
// are used up in order, and ExportDocument returns only after the last.
TEST_F(ConvertTest, ExportRefusesOpenDocumentsAndAsksBeforeReplacing) {
  TFileTabSheet* tab = RichTab("mine", Dir.filePath("doc.tst"));
  // This tab holds other.tst by name alone, with no such file on disk, so the refusal must come
  // from comparing with the open tabs and not from finding a file.
  RichTab("other", Dir.filePath("other.tst"));
  const QString existing = File("existing.tst", "old");
  Dialogs.SaveAnswer(Chosen({Dir.filePath("doc.tst")}, 1));    // the document's own file
  Dialogs.SaveAnswer(Chosen({Dir.filePath("other.tst")}, 1));  // open in another tab
  Dialogs.SaveAnswer(Chosen({existing}, 1));
  Dialogs.Answer(IDOK).Answer(IDOK).Answer(IDNO);               // keep it: the dialog again
  Dialogs.SaveAnswer(Chosen({existing}, 1));
  Dialogs.Answer(IDYES);
  EXPECT_TRUE(Pages.ExportDocument(tab, TestList()));
  ASSERT_EQ(Dialogs.Messages.size(), 4u);
  for (int i : {0, 1}) {
    EXPECT_EQ(Dialogs.Messages[i].Text, "This document is open.  Please choose another name.");
    EXPECT_EQ(Dialogs.Messages[i].Caption, "Qor3 - Exporting doc");
    EXPECT_EQ(Dialogs.Messages[i].Flags, unsigned(MB_OK | MB_ICONERROR));
  }
  EXPECT_EQ(Dialogs.Messages[2].Text, existing + " already exists.  Replace it?");
  EXPECT_EQ(Dialogs.Messages[2].Flags, unsigned(MB_YESNO | MB_ICONWARNING));
  EXPECT_TRUE(ReadFileBytes(existing).startsWith("TESTFMT\n"));
  EXPECT_EQ(ReadFileBytes(Dir.filePath("doc.tst")), QByteArray());  // never written
}

TEST_F(ConvertTest, FailedExportShowsTheConverterErrorThenTheSaveError) {
  TFileTabSheet* tab = RichTab("text");
  Dialogs.SaveAnswer(Chosen({Dir.filePath("out.tst")}, 1));
  Dialogs.Answer(IDOK).Answer(IDOK);
  // The list names a library that does not exist. That shows up only after a file has been chosen,
  // so the save dialog still uses its answer, and two boxes follow: one for the conversion and one
  // for the save as a whole.
  EXPECT_FALSE(Pages.ExportDocument(tab, TestList(Dir.filePath("missing.so"))));
  ASSERT_EQ(Dialogs.Messages.size(), 2u);
  EXPECT_EQ(Dialogs.Messages[0].Caption, "Export Error");
  EXPECT_TRUE(Dialogs.Messages[0].Text.startsWith("Conversion failed"));
  EXPECT_TRUE(Dialogs.Messages[1].Text.startsWith("Unable to save document as " + Dir.filePath("out.tst")));
  EXPECT_TRUE(tab->GetModified());
  Dialogs.SaveAnswer(TFileDialogResult());  // cancelled: no message
  EXPECT_FALSE(Pages.ExportDocument(tab, TestList()));
  EXPECT_EQ(Dialogs.Messages.size(), 2u);
}

// ---- the Qt text converter on real files ----------------------------------------------------

TEST_F(ConvertTest, HtmlAndMarkdownImportWithTheirFormatting) {
  // Text is what the imported document must begin with. As it lacks the tags and the "# " mark, a
  // file taken in as plain text would fail. BoldWord is marked bold in the source and is looked up
  // again after the import.
  const struct { const char* Name; QByteArray Content; const char* Text; const char* BoldWord; } files[] = {
      {"page.html", "<html><body><h1>Heading</h1><p>Some <b>strong</b> words</p></body></html>", "Heading", "strong"},
      {"notes.md", "# Title\n\nA **loud** line\n\n- one\n- two\n", "Title", "loud"},
  };
  for (const auto& f : files) {
    QString error;
    ASSERT_TRUE(Pages.ImportFile("untitled", File(f.Name, f.Content), QOR_QTTEXT_CONVERTER, false, &error))
        << error.toStdString();
    TRuxRichEdit& e = *Pages.Tab(Pages.TabCount() - 1)->FEditor;
    const QString text = e.Text();
    EXPECT_TRUE(text.startsWith(f.Text)) << text.toStdString();
    const int at = text.indexOf(QString::fromLatin1(f.BoldWord));
    ASSERT_GE(at, 0);
    // Three characters inside the word are enough, "str" or "lou". tsYes means that the whole
    // selection is bold.
    e.SetSel(at, at + 3);
    EXPECT_EQ(e.SelAttributes().Bold2(), tsYes) << f.Name;
  }
  QString error;
  // The length is given because the second byte is zero: built from the literal alone, the array
  // would end after one byte.
  EXPECT_FALSE(Pages.ImportFile("untitled", File("binary.dat", QByteArray("\x01\x00\x02", 3)), QOR_QTTEXT_CONVERTER,
                                false, &error));
  EXPECT_EQ(error, "Invalid file format (-5)");
  // A FIFO chosen as the file to import is not opened (that would wait for a writer for ever).
  const QString fifo = Dir.filePath("pipe.html");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  for (const char* library : {QOR_QTTEXT_CONVERTER, QOR_OFFICE_CONVERTER}) {
    if (QString::fromLatin1(library) == QOR_OFFICE_CONVERTER && QStandardPaths::findExecutable("soffice").isEmpty())
      continue;
    EXPECT_FALSE(Pages.ImportFile("untitled", fifo, library, false, &error)) << library;
    EXPECT_EQ(error, "Invalid file format (-5)") << library;
  }
}

// Export through the command, each type chosen by its place in the list: the file is of that
// type (as `file` names it) and another program reads the text, and its bold, back. The office
// program's types are left out where it is not installed.
TEST_F(ConvertTest, ExportWritesEachChosenTypeInItsOwnForm) {
  // Takes one document through six export types. For each, `file` must recognise the type, and a
  // reader program must give back the plain text; where Bold is set, the bold word must also show
  // in the output.
  const QString pandoc = QStandardPaths::findExecutable("pandoc"), fileProgram = QStandardPaths::findExecutable("file");
  if (pandoc.isEmpty() || fileProgram.isEmpty()) GTEST_SKIP() << "pandoc or file is not installed";
  const bool office = !QStandardPaths::findExecutable("soffice").isEmpty();
  const QString odt2txt = QStandardPaths::findExecutable("odt2txt");
  TFileTabSheet* tab = RichTab("Hello bold world");
  // "Hello " fills positions 0 to 5, so 6 to 10 covers the four letters of "bold", the end not
  // included.
  tab->FEditor->SetSel(6, 10);
  tab->FEditor->SelAttributes().SetBold2(tsYes);
  // Reader: a pandoc input format, or "odt2txt" / "soffice" for those programs' text.
  const struct { const char* Name; const char* Library; const char* Class; const char* Ext; const char* Kind;
                 const char* Reader; const char* Bold; } types[] = {
      {"HTML Document", QOR_QTTEXT_CONVERTER, "QorHtml", "html", "HTML document", "html", "font-weight:700"},
      {"Markdown", QOR_QTTEXT_CONVERTER, "QorMarkdown", "md", "text", "markdown", "Hello **bold** world"},
      {"OpenDocument Text", QOR_QTTEXT_CONVERTER, "QorOdt", "odt", "OpenDocument Text", "odt", "Hello **bold** world"},
      {"Word Document", QOR_OFFICE_CONVERTER, "QorOfficeDocx", "docx", "Microsoft Word 2007+", "docx",
       "Hello **bold** world"},
      {"Word 97 Document", QOR_OFFICE_CONVERTER, "QorOfficeDoc", "doc", "Composite Document File", "soffice", nullptr},
      {"OpenDocument Text (office)", QOR_OFFICE_CONVERTER, "QorOfficeOdf", "odt", "OpenDocument Text", "odt2txt",
       nullptr},
  };
  TRtfConverterList list(false, QString());
  QStringList filter;
  // Each row goes into the lists at its own index, the office rows too when that program is
  // absent. Skipping happens later, in the loop, so a row's place in the table and its filter
  // number keep matching.
  for (const auto& t : types) {
    list.DisplayNames << t.Name;
    list.Names << t.Name;
    list.Paths << t.Library;
    list.ClassNames << t.Class;
    list.Filters << QStringLiteral("*.") + t.Ext;
    filter << QString::fromLatin1(t.Name) + " (*." + t.Ext + ")|*." + t.Ext;
  }
  list.Filter = filter.join('|');
  for (int i = 0; i < int(std::size(types)); ++i) {
    const auto& t = types[i];
    if (QString::fromLatin1(t.Library) == QOR_OFFICE_CONVERTER && !office) continue;
    // The index in the name keeps apart the two types that share an extension: rows 2 and 5 write
    // export2.odt and export5.odt. Without it the second would meet an existing file and the
    // command would ask a question that has no queued answer.
    const QString base = Dir.filePath(QStringLiteral("export%1").arg(i));
    // Filter numbers start at 1 and table rows at 0, so Markdown, row 1, is chosen with 2.
    Dialogs.SaveAnswer(Chosen({base}, i + 1));
    ASSERT_TRUE(Pages.ExportDocument(tab, list)) << t.Name << ": " << LastMessage().toStdString();
    const QString file = base + "." + t.Ext;
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_TRUE(RunProgram(fileProgram, {"-b", file}).contains(t.Kind))
        << t.Name << ": " << RunProgram(fileProgram, {"-b", file}).toStdString();
    QString plain;
    if (qstrcmp(t.Reader, "odt2txt") == 0) {
      // The type check above has already been made; only reading the text back is given up.
      if (odt2txt.isEmpty()) continue;
      plain = RunProgram(odt2txt, {file});
    } else if (qstrcmp(t.Reader, "soffice") == 0) {
      // Standard output is read alone here, since the office program may print warnings on the
      // other channel. It gets its own user profile in the test folder, which keeps it away from
      // the user's settings and from a copy already running, and 120 seconds to finish.
      QProcess p;
      p.start(QStandardPaths::findExecutable("soffice"),
              {"-env:UserInstallation=" + QUrl::fromLocalFile(Dir.filePath("profile")).toString(), "--headless",
               "--cat", file});
      ASSERT_TRUE(p.waitForFinished(120000));
      plain = QString::fromUtf8(p.readAllStandardOutput());
    } else {
      plain = RunProgram(pandoc, {"-f", t.Reader, "-t", "plain", file});
      if (t.Bold) {
        // pandoc's own output would not contain the style "font-weight:700", so for HTML the file
        // is searched as written.
        const QString shown = qstrcmp(t.Reader, "html") == 0 ? QString::fromUtf8(ReadFileBytes(file))
                                                              : RunProgram(pandoc, {"-f", t.Reader, "-t", "markdown", file});
        EXPECT_TRUE(shown.contains(t.Bold)) << t.Name << ": " << shown.toStdString();
      }
    }
    // simplified() turns line breaks and runs of blanks into single spaces and trims the ends, as
    // the readers differ in wrapping and final breaks.
    EXPECT_EQ(plain.simplified(), "Hello bold world") << t.Name;
  }
}

// Word and OpenDocument files written by the office program itself import with their text and
// bold.
TEST_F(ConvertTest, OfficeFilesImportThroughTheOfficeConverter) {
  const QString soffice = QStandardPaths::findExecutable("soffice");
  if (soffice.isEmpty()) GTEST_SKIP() << "the office program is not installed";
  // The bold group covers just the word "bold", so the text expected after both conversions is
  // "Dear bold reader" with one bold run inside it.
  const QString rtf = File("letter.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Dear {\\b bold} reader\\par}");
  for (const char* type : {"odt", "docx"}) {
    QProcess p;
    // With --convert-to the result takes the input's base name and the new extension, giving
    // letter.odt and then letter.docx in the test folder.
    p.start(soffice, {"-env:UserInstallation=" + QUrl::fromLocalFile(Dir.filePath("profile")).toString(),
                      "--headless", "--convert-to", type, "--outdir", Dir.path(), rtf});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString file = Dir.filePath(QStringLiteral("letter.") + type);
    ASSERT_TRUE(QFileInfo::exists(file)) << type;
    QString error;
    ASSERT_TRUE(Pages.ImportFile("untitled", file, QOR_OFFICE_CONVERTER, false, &error)) << type << ": "
                                                                                          << error.toStdString();
    TRuxRichEdit& e = *Pages.ActiveTab()->FEditor;
    const QString text = e.Text();
    EXPECT_TRUE(text.startsWith("Dear bold reader")) << type << ": " << text.toStdString();
    const int at = int(text.indexOf("bold"));
    e.SetSel(at, at + 4);
    EXPECT_EQ(e.SelAttributes().Bold2(), tsYes) << type;
  }
}

// Pictures travel inside the exported HTML and Markdown, and come back on import.
TEST_F(ConvertTest, ExportedHtmlAndMarkdownCarryTheirPictures) {
  TFileTabSheet* tab = RichTab("x");
  // The caret goes behind the "x" with nothing selected, so the picture is added and does not
  // replace the letter.
  tab->FEditor->SetSel(1, 1);
  // Width and height differ so that swapped sides would be noticed, and neither is 32, the side of
  // the missing-picture box.
  QImage red(12, 8, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(tab->FEditor->InsertBitmap(red));
  for (const auto& [cls, name] : {std::pair{"QorHtml", "pic.html"}, std::pair{"QorMarkdown", "pic.md"}}) {
    const QString file = Dir.filePath(name);
    ASSERT_TRUE(tab->ExportFile(file, QOR_QTTEXT_CONVERTER, cls)) << LastMessage().toStdString();
    EXPECT_TRUE(ReadFileBytes(file).contains("data:image/png;base64,")) << name;
    QString error;
    ASSERT_TRUE(Pages.ImportFile("untitled", file, QOR_QTTEXT_CONVERTER, false, &error)) << error.toStdString();
    TRuxRichEdit& back = *Pages.Tab(Pages.TabCount() - 1)->FEditor;
    // In the editor's text a picture takes the place of one character, U+FFFC. Selecting that
    // single position gives access to the picture itself.
    const int at = back.Text().indexOf(QChar::ObjectReplacementCharacter);
    ASSERT_GE(at, 0) << name;
    back.SetSel(at, at + 1);
    EXPECT_EQ(back.SelectedPicture().size(), QSize(12, 8)) << name;
  }
}

// The pictures an imported file names are read only from regular files in its own folder or
// below, within a size; every other one shows as the missing-picture box and is counted in the
// notice. Devices and FIFOs would never end or never answer.
TEST_F(ConvertTest, ImportReadsPicturesOnlyFromSmallFilesBesideTheFile) {
  QImage green(5, 3, QImage::Format_RGB32);
  green.fill(Qt::green);
  const QString folder = Dir.filePath("doc");
  // One call makes both the document's folder and, inside it, a folder whose name looks like a
  // picture file.
  ASSERT_TRUE(QDir().mkpath(folder + "/folder.png"));
  ASSERT_TRUE(green.save(folder + "/ok.png"));
  ASSERT_TRUE(green.save(Dir.filePath("x.png")));  // outside the document's folder
  ASSERT_EQ(mkfifo(QFile::encodeName(folder + "/fifo.png").constData(), 0600), 0);
  // The link's name lies in the document's folder but its target does not, so a check of the name
  // alone would let it through.
  ASSERT_TRUE(QFile::link(Dir.filePath("x.png"), folder + "/link.png"));
  {
    QFile big(folder + "/big.png");  // 300 MB, sparse: only its size matters
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // 300 << 20 bytes is 300 MiB, well over the 64 MiB allowed for one picture.
    ASSERT_TRUE(big.resize(300ll << 20));
  }
  // Seven of the eight rows are refused, which is the 7 in the notice. ABSOLUTE stands for the
  // full path of ok.png: the same file is refused by that path and taken when named relative to
  // the page. The good picture comes last, so the refusals before it must not stop the import.
  const struct { const char* Src; bool Shown; } pictures[] = {
      {"/dev/zero", false},        {"fifo.png", false}, {"folder.png", false}, {"ABSOLUTE", false},
      {"../x.png", false},         {"link.png", false}, {"big.png", false},    {"ok.png", true},
  };
  QByteArray html = "<html><body><p>";
  for (const auto& p : pictures) {
    const QByteArray src = qstrcmp(p.Src, "ABSOLUTE") == 0 ? QFile::encodeName(folder + "/ok.png") : QByteArray(p.Src);
    html += "<img src=\"" + src + "\">";
  }
  html += "</p></body></html>";
  const QString file = folder + "/page.html";
  {
    // The inner block closes the file before the import starts; until then part of the page could
    // still be in QFile's buffer.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html);
  }
  QString error, notice;
  // Left-out pictures do not make the import fail: it returns true, and the notice is handed back
  // apart from the error.
  ASSERT_TRUE(Pages.ImportFile("untitled", file, QOR_QTTEXT_CONVERTER, false, &error, &notice)) << error.toStdString();
  EXPECT_TRUE(notice.startsWith("7 pictures were left out: a picture is taken only from a file in the imported "
                                "file's own folder or below it, of at most 64 MiB (256 MiB in all)."))
      << notice.toStdString();
  TRuxRichEdit& e = *Pages.Tab(Pages.TabCount() - 1)->FEditor;
  const QString text = e.Text();
  int at = -1;
  for (const auto& p : pictures) {
    // The pictures appear in the order of the table, so each search starts one past the last hit;
    // with -1 at the start the first one begins at 0. A refused picture still occupies its
    // position, or the rows would no longer line up.
    at = text.indexOf(QChar::ObjectReplacementCharacter, at + 1);
    ASSERT_GE(at, 0) << p.Src;
    e.SetSel(at, at + 1);
    EXPECT_EQ(e.SelectedPicture().size(), p.Shown ? QSize(5, 3) : QSize(32, 32)) << p.Src;
  }

  // The command shows the notice after the import.
  Dialogs.OpenAnswer(Chosen({file}, 1)).Answer(IDOK);
  Pages.ImportDocuments(QtTextList());
  // The direct ImportFile call above showed no box; it passed the notice to its caller. The one
  // message is the command's, which puts the file name in front.
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0].Flags, MB_OK | MB_ICONINFORMATION);
  EXPECT_TRUE(Dialogs.Messages[0].Text.startsWith("page.html: 7 pictures were left out")) << LastMessage().toStdString();
}

// A structure nested deeper than the text engine lays out in good time is refused at once, with
// its reason; long documents of many sibling parts import.
TEST_F(ConvertTest, ImportRefusesTooDeepNestingOnly) {
  // The limit is on depth, not on the number of tags. The refused rows go past 2000 levels: 1500
  // pairs of span and b make 3000, and 2500 pairs of ul and li make 5000. The accepted ones have
  // many parts but little depth: nested.html opens 5200 divs yet is 200 deep, paragraphs.html has
  // 10,000 start tags without end tags, and links.md has 6000 links in angle brackets that are no
  // tags.
  const struct { const char* Name; QByteArray Content; bool Imports; } cases[] = {
      {"divs.html", QByteArray("<div>").repeated(100000) + "x" + QByteArray("</div>").repeated(100000), false},
      {"spans.html", "<html><body>" + QByteArray("<span><b>").repeated(1500) + "x</body></html>", false},
      {"lists.html", QByteArray("<ul><li>").repeated(2500) + "x", false},
      {"quotes.md", QByteArray(">").repeated(100000) + " x\n", false},
      {"sublists.md", [] {
         QByteArray md;
         // Each item is indented two blanks more than the one before, which makes it a sublist of
         // that item: 2500 levels, the last one behind 4998 blanks.
         for (int i = 0; i < 2500; ++i) md += QByteArray(2 * i, ' ') + "- item\n";
         return md;
       }(), false},
      {"paragraphs.html", "<html><body>" + QByteArray("<p>para<li>item").repeated(5000) + "</body></html>", true},
      {"nested.html", QByteArray("<div>").repeated(200) + "x" + QByteArray("</div>").repeated(200) +
                          QByteArray("<div>y</div>").repeated(5000), true},
      {"links.md", QByteArray("See <http://example.org/> and <me@example.org>.\n\n").repeated(3000), true},
  };
  for (const auto& c : cases) {
    QString error;
    const bool imported = Pages.ImportFile("untitled", File(c.Name, c.Content), QOR_QTTEXT_CONVERTER, false, &error);
    EXPECT_EQ(imported, c.Imports) << c.Name << ": " << error.toStdString();
    if (!c.Imports) {
      EXPECT_EQ(error, "The document is nested more than 2000 levels deep, which cannot be imported. (-9)") << c.Name;
    }
  }
}

TEST_F(ConvertTest, OfficeConverterRoundTripWhereLibreOfficeIsInstalled) {
  if (QStandardPaths::findExecutable("soffice").isEmpty()) GTEST_SKIP() << "soffice is not installed";
  TFileTabSheet* tab = RichTab("Office round trip");
  const QString file = Dir.filePath("out.docx");
  // The export goes straight to the tab and names library and class itself, so no list or dialog
  // takes part.
  ASSERT_TRUE(tab->ExportFile(file, QOR_OFFICE_CONVERTER, "QorOfficeDocx")) << LastMessage().toStdString();
  QString error;
  ASSERT_TRUE(Pages.ImportFile("untitled", file, QOR_OFFICE_CONVERTER, false, &error)) << error.toStdString();
  EXPECT_TRUE(Pages.Tab(Pages.TabCount() - 1)->FEditor->Text().contains("Office round trip"));
}

// Imported headings keep the size the text engine shows them in (a step above the text, which
// RTF cannot say), and text without a size takes RTF's own 12 points.
TEST_F(ConvertTest, ImportedHeadingsKeepTheirSize) {
  const struct { const char* Name; QByteArray Content; } files[] = {
      {"sizes.md", "# Title\n\n### Third\n\nbody text\n"},
      {"sizes.html", "<html><body><h1>Title</h1><h3>Third</h3><p>body text</p></body></html>"},
  };
  for (const auto& f : files) {
    QString error;
    ASSERT_TRUE(Pages.ImportFile("untitled", File(f.Name, f.Content), QOR_QTTEXT_CONVERTER, false, &error));
    TRuxRichEdit& e = *Pages.ActiveTab()->FEditor;
    const QString text = e.Text();
    QList<int> sizes;
    for (const char* word : {"Title", "Third", "body"}) {
      const int at = int(text.indexOf(QLatin1String(word)));
      e.SetSel(at, at + 2);
      sizes << e.SelAttributes().Size();
    }
    // The order is that of the words above: first-level heading 24, third-level 14, body 12.
    // Markdown and HTML must agree.
    EXPECT_EQ(sizes, QList<int>({24, 14, 12})) << f.Name;
  }
}

// Centred and right-aligned paragraphs of an imported file stand where they belong at once, as
// they do when the file is opened.
TEST_F(ConvertTest, ImportedAlignmentShowsAtOnce) {
  const QByteArray html = "<html><body><p>body text</p><p align=center>Mid</p>"
                          "<p style=\"text-align:right\">Right</p></body></html>";
  // The positions compared below depend on a laid-out view, so the window gets a fixed size and is
  // shown before the import; processEvents then lets pending layout work run.
  Pages.resize(800, 600);
  Pages.show();
  QString error;
  ASSERT_TRUE(Pages.ImportFile("untitled", File("aligned.html", html), QOR_QTTEXT_CONVERTER, false, &error));
  TRuxRichEdit& e = *Pages.ActiveTab()->FEditor;
  QCoreApplication::processEvents();
  const QString text = e.Text();
  const int mid = e.PosFromChar(int(text.indexOf("Mid"))).x(), right = e.PosFromChar(int(text.indexOf("Right"))).x();
  const int width = e.viewport()->width();
  // The position is that of the word's first letter, so the centred one starts a little left of
  // the middle and is given a range. In a view 780 wide, "Mid" must start between 260 and 520 and
  // "Right" beyond 585.
  EXPECT_GT(mid, width / 3) << mid << " of " << width;
  EXPECT_LT(mid, width * 2 / 3);
  EXPECT_GT(right, width * 3 / 4) << right << " of " << width;
}

// A heading before a list: each exported list item has one style, and the heading's size and
// weight stay on the heading.
TEST_F(ConvertTest, ExportedHtmlListItemsKeepTheirOwnStyle) {
  TFileTabSheet* tab = RichTab("Heading\nitem one\nitem two");
  TRuxRichEdit& e = *tab->FEditor;
  e.SetSel(0, 7);
  e.SelAttributes().SetSize(18);
  e.SelAttributes().SetBold2(tsYes);
  // A break counts as one position, so "item one" starts at 8 and "item two" at 17. The selection
  // runs from inside the first item to inside the second; paragraph formatting applies to whole
  // paragraphs, so both become list items.
  e.SetSel(9, 20);
  e.Paragraph().SetNumbering(nsBullet);
  const QString file = Dir.filePath("list.html");
  ASSERT_TRUE(tab->ExportFile(file, QOR_QTTEXT_CONVERTER, "QorHtml"));
  const QString html = QString::fromUtf8(ReadFileBytes(file));
  const QRegularExpression item(QStringLiteral("<li[^>]*>"));
  int items = 0;
  for (auto it = item.globalMatch(html); it.hasNext(); ++items) {
    const QString tag = it.next().captured();
    // A second style attribute in one tag would be ignored by an HTML reader, so part of the
    // item's formatting would be lost.
    EXPECT_EQ(tag.count(QLatin1String("style=")), 1) << tag.toStdString();
    EXPECT_FALSE(tag.contains(QLatin1String("font-size:18pt"))) << tag.toStdString();
  }
  // The loop checks nothing if no tag matches; the count makes sure both items were seen.
  EXPECT_EQ(items, 2);
  // Counted over the whole file: the heading's bold appears once, and no item repeats it.
  EXPECT_EQ(html.count(QLatin1String("font-weight:700")), 1) << html.toStdString();
}
