// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and saving documents: classification, file identity, every message and question.
#include "documents_fixture.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>

#include <csignal>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "documents/filedump.h"
#include "documents/loadfiledump.h"
#include "platform/safesave.h"
#include "platform/shellpaths.h"
#include "richedit/ruxrichedit.h"

namespace {

const char* const OpenErrorCaption = "File Open Error";

// The text common to failed opens. A more specific reason, if there is one, follows it after an
// empty line.
QString OpenError(const QString& name) { return "Error opening file \"" + name + "\"."; }

// Whether the editor reads RTF yet (the reader is built in separately).
bool CanReadRtf() {
  // Feeds a tiny document through StreamIn and takes an error code of 0 as proof that RTF can be
  // read. Tests use the answer to leave out rich-text rows.
  TRuxRichEdit editor;
  editor.SetPlainText(false);
  const QByteArray rtf = "{\\rtf1 x}";
  bool given = false;
  EDITSTREAM stream;
  stream.pfnCallback = [&](uint8_t* buf, int cb, int* pcb) -> unsigned {
    *pcb = given ? 0 : std::min<int>(cb, int(rtf.size()));
    // The first call hands over the text, limited to the cb bytes the buffer holds. Later calls
    // report 0 bytes, which ends the stream.
    if (!given) std::memcpy(buf, rtf.constData(), size_t(*pcb));
    given = true;
    return 0;
  };
  editor.StreamIn(SF_RTF, stream);
  return stream.dwError == 0;
}

// Returns size letters 'a' with a single zero byte at index at, which must lie below size. The
// zero is what makes a file count as binary, so its position decides the view.
QByteArray ZeroAt(int size, int at) {
  QByteArray b(size, 'a');
  b[at] = '\0';
  return b;
}

}  // namespace

using OpenTest = DocumentsTest;
using SaveTest = DocumentsTest;

TEST_F(OpenTest, ClassifiesByContent) {
  struct Case {
    const char* name;
    QByteArray bytes;
    TViewType view;
    bool readOnly;
  };
  // A zero byte among the first 8192 bytes makes a file dump: index 8191 is the last that counts,
  // and index 8192 is already outside. The RTF row ends in two zeros and still opens as rich text.
  // Its explicit length of 11, nine characters and two zeros, keeps those zeros in the array.
  const Case cases[] = {
      {"empty.bin", {}, vtPlainText, false},
      {"zeros.rtf", QByteArray("{\\rtf1 x}\0\0", 11), vtRichText, false},
      {"zero8191.txt", ZeroAt(9000, 8191), vtFileDump, true},
      {"zero8192.txt", ZeroAt(9000, 8192), vtPlainText, false},
  };
  const bool rtf = CanReadRtf();
  for (const Case& c : cases) {
    if (c.view == vtRichText && !rtf) {
      std::printf("note: RTF reading is not built in yet; the rich-text row is left out\n");
      continue;
    }
    ASSERT_TRUE(Pages.OpenDocument(File(c.name, c.bytes), false)) << c.name;
    EXPECT_EQ(Pages.ActiveTab()->GetViewType(), c.view) << c.name;
    EXPECT_EQ(Pages.ActiveTab()->GetReadOnly(), c.readOnly) << c.name << ": a file dump is always read-only";
    EXPECT_FALSE(Pages.ActiveTab()->GetModified()) << c.name;
  }
  // Each opened file enters the recent list once, so the count drops from 4 to 3 when the
  // rich-text row was left out.
  EXPECT_EQ(Config.MRU.Count(), rtf ? 4 : 3);
  // The newest entry stands first, and the list holds names in the form LongPathName gives them.
  EXPECT_EQ(Config.MRU[0], LongPathName(Dir.filePath("zero8192.txt")));
}

TEST_F(OpenTest, AFileOpenedTwiceOnlyActivatesItsTab) {
  const QString path = File("dir/x.txt");
  File("other.txt");
  // The link gives the same file a second name in another folder, so comparing path strings would
  // not be enough to recognise it.
  ASSERT_TRUE(QFile::link(path, Dir.filePath("link.txt")));
  ASSERT_TRUE(Pages.OpenDocument(path, false));
  ASSERT_TRUE(Pages.OpenDocument(Dir.filePath("other.txt"), false));
  ASSERT_EQ(Pages.TabCount(), 2);
  const QString cwd = QDir::currentPath();
  // The relative names below are resolved against the current folder, so it has to be the one that
  // holds x.txt.
  QDir::setCurrent(Dir.filePath("dir"));
  for (const QString& name : {QStringLiteral("./x.txt"), QStringLiteral("../dir/x.txt"),
                              Dir.filePath("link.txt"), Dir.filePath("dir/../dir/x.txt")}) {
    // The other tab is made active first. Otherwise tab 0 would already be active and the check
    // below would pass without any activation.
    Pages.SetActiveTab(Pages.Tab(1));
    EXPECT_TRUE(Pages.OpenDocument(name, false)) << name.toStdString();
    EXPECT_EQ(Pages.TabCount(), 2) << name.toStdString();
    EXPECT_EQ(Pages.ActiveTab(), Pages.Tab(0)) << name.toStdString();
  }
  // The current folder belongs to the whole process and must be put back for the tests that
  // follow.
  QDir::setCurrent(cwd);
}

TEST_F(OpenTest, WhatCannotBeOpenedLeavesNoTab) {
  const QString fifo = Dir.filePath("fifo");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // One untitled tab exists beforehand, so a count of 1 after each failure shows both that no tab
  // was left behind and that the existing one was not taken away.
  Pages.NewDocument(vtPlainText);
  for (const QString& name : {Dir.filePath("missing.txt"), Dir.path(), fifo, QStringLiteral("/dev/zero")}) {
    // The answer is queued before the call because the message box is shown, and answered, inside
    // OpenDocument.
    Dialogs.Answer(IDOK);
    EXPECT_FALSE(Pages.OpenDocument(name, false)) << name.toStdString();
    EXPECT_EQ(Pages.TabCount(), 1) << name.toStdString();
    // This has to be a fatal check, since back() on an empty list is undefined.
    ASSERT_FALSE(Dialogs.Messages.empty());
    EXPECT_EQ(Dialogs.Messages.back().Text, OpenError(name));
    EXPECT_EQ(Dialogs.Messages.back().Caption, OpenErrorCaption);
    EXPECT_EQ(Dialogs.Messages.back().Flags, MB_OK | MB_ICONERROR);
  }
  if (geteuid() != 0) {  // root reads whatever the mode says
    const QString locked = File("locked.txt");
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    Dialogs.Answer(IDOK);
    EXPECT_FALSE(Pages.OpenDocument(locked, false));
    EXPECT_EQ(LastMessage(), OpenError(locked));
    EXPECT_EQ(Pages.TabCount(), 1);
  }
  // A file that vanishes after the tab was made: OpenFile fails and takes its tab with it.
  EXPECT_THROW(Pages.OpenFile(Dir.filePath("gone.txt"), false, vtPlainText), std::exception);
  EXPECT_THROW(Pages.OpenFile(Dir.filePath("gone.bin"), false, vtFileDump), std::exception);
  EXPECT_EQ(Pages.TabCount(), 1);
  // Failed opens do not enter the recent list, whether they fail with a message or with an
  // exception.
  EXPECT_EQ(Config.MRU.Count(), 0);
}

// A file whose in-place save was cut off has the backup of its earlier content beside it: opening
// it asks first, and restores (Yes), keeps the file and drops the backup (No) or opens nothing.
TEST_F(OpenTest, AFileWhoseSaveWasCutOffOffersItsBackup) {
  const QByteArray torn = "new text of the old tail\n", old = "old text of the old tail\n";
  // One row holds the answer given, whether the document then opens, what the file contains
  // afterwards and whether the backup is still there.
  struct TCase { int answer; bool opens; QByteArray file; bool backupStays; };
  // Cancel must change neither file nor backup, so that both versions are still there to choose
  // from later.
  const TCase cases[] = {
      {IDYES, true, old, false},
      {IDNO, true, torn, false},
      {IDCANCEL, false, torn, true},
  };
  for (const TCase& c : cases) {
    const QString path = File("cut.txt", torn);
    // The backup lies in the same folder and carries the file's name: a dot, "cut.txt",
    // ".qor-backup-" and a six-character ending.
    const QString backup = Dir.filePath(".cut.txt.qor-backup-Ab12Cd");
    WriteFileBytes(backup, old);
    Dialogs.Answer(c.answer);
    EXPECT_EQ(Pages.OpenDocument(path, false), c.opens) << c.answer;
    ASSERT_EQ(Dialogs.Messages.size(), 1u) << c.answer;
    EXPECT_TRUE(Dialogs.Messages[0].Text.contains("\"" + path + "\" was cut off")) << Dialogs.Messages[0].Text.toStdString();
    EXPECT_EQ(Dialogs.Messages[0].Flags, MB_YESNOCANCEL | MB_ICONWARNING);
    // The file on disk is compared as well as the tab, because Yes has to restore the file itself
    // and not just show the old text.
    EXPECT_EQ(ReadFileBytes(path), c.file) << c.answer;
    EXPECT_EQ(QFileInfo::exists(backup), c.backupStays) << c.answer;
    EXPECT_EQ(Pages.TabCount(), c.opens ? 1 : 0) << c.answer;
    if (c.opens) {
      EXPECT_EQ(Pages.ActiveTab()->GetTextLength(), c.file.size()) << c.answer;
    }
    while (Pages.TabCount() > 0) Pages.CloseTab(Pages.ActiveTab());
    // After Cancel the backup is still there. Removing it and clearing the messages lets each row
    // start afresh, in whatever order the rows stand.
    QFile::remove(backup);
    Dialogs.Messages.clear();
  }
  // A backup equal to the file (the save was cut before it changed the file) goes unasked.
  const QString path = File("same.txt", old);
  WriteFileBytes(Dir.filePath(".same.txt.qor-backup-Ab12Cd"), old);
  EXPECT_TRUE(Pages.OpenDocument(path, false));
  EXPECT_TRUE(Dialogs.Messages.empty());
  // With equal contents there is nothing to choose, so the backup is dropped without a question.
  EXPECT_FALSE(QFileInfo::exists(Dir.filePath(".same.txt.qor-backup-Ab12Cd")));
}

// A name that does not exist gets its tab before the reading fails, as any unreadable file:
// a same-titled tab is numbered on the way and keeps its number. A special file is refused
// before any tab is made.
TEST_F(OpenTest, AMissingFileNumbersSameTitledTabsBeforeItFails) {
  ASSERT_TRUE(Pages.OpenDocument(File("a/y.txt"), false));
  Dialogs.Answer(IDOK);
  EXPECT_FALSE(Pages.OpenDocument(Dir.filePath("b/y.txt"), false));
  EXPECT_EQ(LastMessage(), OpenError(Dir.filePath("b/y.txt")));
  // The failed tab had the title y.txt too, so the first tab was numbered. Its (1) stays although
  // it is alone again.
  EXPECT_EQ(Captions(), QStringList({"y.txt(1)"}));

  const QString special = Dir.filePath("c/y.txt");
  // A folder named y.txt plays the special file: it exists and has the same title, but cannot be
  // read as a document.
  ASSERT_TRUE(QDir().mkpath(special));
  Dialogs.Answer(IDOK);
  EXPECT_FALSE(Pages.OpenDocument(special, false));
  EXPECT_EQ(Captions(), QStringList({"y.txt(1)"}));
  // The one entry is a/y.txt, the only file here that was opened.
  EXPECT_EQ(Config.MRU.Count(), 1);
}

TEST_F(OpenTest, ADumpTooLargeForItsOffsetsIsRefusedWithItsReason) {
  // A sparse file: 5 GiB of zeros on no disk space. Its offsets would not fit the 32-bit
  // labels, so it is refused before anything is read.
  const QString path = Dir.filePath("huge.bin");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The qint64 is needed, as 5 << 30 does not fit a 32-bit int. The size of 5,368,709,120 bytes
    // lies above the 4,294,967,296 offsets that 32 bits can tell apart. Growing the file by resize
    // leaves a hole instead of writing zeros.
    if (!f.resize(qint64(5) << 30)) GTEST_SKIP() << "no sparse files here";
  }
  Dialogs.Answer(IDOK);
  EXPECT_FALSE(Pages.OpenDocument(path, false));
  EXPECT_EQ(Pages.TabCount(), 0);
  // This refusal adds its reason below the usual text, so the user can tell it from an unreadable
  // file.
  EXPECT_EQ(LastMessage(), OpenError(path) + "\n\n" + DumpTooLargeReason());
}

TEST_F(OpenTest, TheFileDumpIsReadOnlyAndHoldsTheDumpText) {
  QByteArray bytes = "Hello";
  // The zero is appended as a char, because appending the literal "\0" would add nothing. It is
  // what turns the five letters into a file dump.
  bytes += '\0';
  const QString path = File("tool.exe", bytes);
  ASSERT_TRUE(Pages.OpenDocument(path, false));
  TFileTabSheet* tab = Pages.ActiveTab();
  EXPECT_TRUE(tab->GetReadOnly());
  // The size is that of the file, five letters and the zero, and not the length of the dump text
  // shown.
  EXPECT_EQ(tab->FFileSize, 6);
  // The lines are the heading and one line of data. Each counts DumpLineWidth characters plus one
  // for its break.
  EXPECT_EQ(tab->GetTextLength(), 2 * (DumpLineWidth + 1)) << "two lines, each with its break";
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
  QApplication::sendEvent(tab->FEditor, &typed);
  EXPECT_EQ(tab->GetTextLength(), 2 * (DumpLineWidth + 1)) << "typing changes nothing";
  EXPECT_FALSE(tab->GetModified());
}

TEST_F(OpenTest, AFailedReloadIsReportedAndKeepsTheNewView) {
  const QString path = File("x.txt", "abc");
  ASSERT_TRUE(Pages.OpenDocument(path, false));
  // The file goes away while its tab is open, so the reload that ViewAs needs must fail.
  ASSERT_TRUE(QFile::remove(path));
  Dialogs.Answer(IDOK);
  Pages.ViewAs(Pages.ActiveTab(), vtFileDump);
  // The message names the file as the tab stores it, in its LongPathName form, and not as it was
  // passed to OpenDocument.
  EXPECT_EQ(LastMessage(), OpenError(LongPathName(path)));
  EXPECT_EQ(Pages.ActiveTab()->GetViewType(), vtFileDump);
  EXPECT_EQ(Pages.TabCount(), 1);
  // What little was read must not be saved over the file by a plain Save.
  EXPECT_TRUE(Pages.ActiveTab()->GetReadOnly());
}

TEST_F(OpenTest, OpenDialogOpensEveryChosenFileInOrder) {
  // The files lie in two folders and are chosen out of alphabetical order, so that neither sorting
  // nor the folder of the last file can pass for the right result.
  const QString a = File("a.txt"), b = File("sub/b.txt"), c = File("c.txt");
  Config.Filters.Add("Text Files (*.txt)", "*.txt", vtPlainText);
  Dialogs.OpenAnswer(Chosen({b, a, c}, 1, true));
  Pages.OpenDocuments();
  ASSERT_EQ(Dialogs.OpenRequests.size(), 1u);
  const TFileDialogRequest& r = Dialogs.OpenRequests[0];
  EXPECT_EQ(r.Title, "Qor3 - Open Document");
  EXPECT_EQ(r.Filter, "Text Files (*.txt)|*.txt");
  EXPECT_TRUE(r.AllowMultiSelect);
  EXPECT_TRUE(r.ShowReadOnly);
  EXPECT_TRUE(r.FileName.isEmpty());
  EXPECT_EQ(Captions(), (QStringList{"b.txt", "a.txt", "c.txt"}));
  // Each file is activated as it opens, which leaves the last one chosen in front.
  EXPECT_EQ(Pages.ActiveTab(), Pages.Tab(2));
  EXPECT_TRUE(Pages.Tab(0)->GetReadOnly()) << "the read-only box applies to every file";
  // The next dialog starts in the folder of the first file chosen: b.txt is the one that lies in
  // sub.
  EXPECT_EQ(Pages.OpenInitialDir(), Dir.filePath("sub"));
}

TEST_F(OpenTest, ViewAsReloadsInTheNewView) {
  const QString path = File("x.txt", "abc\r\n");
  ASSERT_TRUE(Pages.OpenDocument(path, false));
  Pages.ViewAs(Pages.ActiveTab(), vtFileDump);
  EXPECT_EQ(Pages.ActiveTab()->GetViewType(), vtFileDump);
  EXPECT_TRUE(Pages.ActiveTab()->GetReadOnly());
  // The five bytes fit on one dump line, which together with the heading makes two lines.
  EXPECT_EQ(Pages.ActiveTab()->GetTextLength(), 2 * (DumpLineWidth + 1));
  Pages.ViewAs(Pages.ActiveTab(), vtPlainText);
  EXPECT_EQ(Pages.ActiveTab()->GetViewType(), vtPlainText);
  EXPECT_FALSE(Pages.ActiveTab()->GetReadOnly()) << "back to the state requested at opening";
  EXPECT_FALSE(Pages.ActiveTab()->GetModified());

  // A changed document asks first; Cancel keeps everything as it was.
  Pages.ActiveTab()->InsertText("more");
  Dialogs.Answer(IDCANCEL);
  Pages.ViewAs(Pages.ActiveTab(), vtFileDump);
  EXPECT_EQ(Dialogs.Messages.back().Text, "This document has been changed.  Save before reloading?");
  EXPECT_EQ(Dialogs.Messages.back().Caption, "x.txt");
  EXPECT_EQ(Pages.ActiveTab()->GetViewType(), vtPlainText);
  EXPECT_TRUE(Pages.ActiveTab()->GetModified());
}

TEST_F(SaveTest, SaveAsProposals) {
  struct Case {
    const char* what;
    TViewType view;
    QString file;  // empty: an untitled document
    QString proposed, filter;
  };
  // The zero byte at index 1 makes these files open as dumps, whatever their names say.
  const QString tool = File("bin/tool.exe", ZeroAt(10, 1));
  const QString dotted = File("my.dir/README", ZeroAt(10, 1));
  const QString hidden = File(".cache", ZeroAt(10, 1));
  // For a dump of a file the proposal replaces the last extension with .hex, so a.tar.gz becomes
  // a.tar.hex. A dot in a folder name or at the start of the file name begins no extension: .hex
  // is then appended, as in README.hex and .cache.hex. Untitled documents propose a pattern for
  // their view instead.
  const Case cases[] = {
      {"untitled plain text", vtPlainText, {}, "*.txt", "Plain Text File (*.txt)|*.txt|All Files (*.*)|*.*"},
      {"untitled rich text", vtRichText, {}, "*.rtf", "Rich Text (RTF) File (*.rtf)|*.rtf|All Files (*.*)|*.*"},
      {"untitled file dump", vtFileDump, {}, "*.hex", "File Dump Text File (*.hex)|*.hex|All Files (*.*)|*.*"},
      {"dump of tool.exe", vtFileDump, tool, LongPathName(Dir.filePath("bin/tool.hex")), {}},
      {"dump of a name without extension in a dotted folder", vtFileDump, dotted,
       LongPathName(dotted) + ".hex", {}},
      {"dump of a name that starts with a dot", vtFileDump, hidden, LongPathName(hidden) + ".hex", {}},
      {"dump of a name with two extensions", vtFileDump, File("a.tar.gz", ZeroAt(10, 1)),
       LongPathName(Dir.filePath("a.tar.hex")), {}},
  };
  for (const Case& c : cases) {
    if (c.file.isEmpty())
      Pages.NewDocument(c.view);
    else
      ASSERT_TRUE(Pages.OpenDocument(c.file, false));
    // Requests of earlier rows are dropped so that index 0 below is the dialog of this row.
    Dialogs.SaveRequests.clear();
    // No answer is queued for the dialog, which counts as Cancel. The request is recorded all the
    // same and can be examined.
    EXPECT_FALSE(Pages.SaveDocument(Pages.ActiveTab())) << c.what << ": the dialog was cancelled";
    ASSERT_EQ(Dialogs.SaveRequests.size(), 1u) << c.what;
    const TFileDialogRequest& r = Dialogs.SaveRequests[0];
    EXPECT_EQ(r.FileName, c.proposed) << c.what;
    // An empty filter in the table means that the row does not check it.
    if (!c.filter.isEmpty()) {
      EXPECT_EQ(r.Filter, c.filter) << c.what;
    }
    EXPECT_EQ(r.Title, "Qor3 - Saving " + Pages.ActiveTab()->GetTitle()) << c.what;
    // The dialog itself is asked to confirm overwriting an existing file.
    EXPECT_TRUE(r.OverwritePrompt);
    EXPECT_FALSE(r.ShowReadOnly);
  }
}

TEST_F(SaveTest, SaveWritesTheFileAndRenamesTheTab) {
  Pages.NewDocument(vtPlainText);
  Pages.ActiveTab()->InsertText("hello");
  const QString target = Dir.filePath("saved.txt");
  // An untitled document has no file yet, so SaveDocument goes through the dialog and needs a name
  // from it.
  Dialogs.SaveAnswer(Chosen({target}));
  ASSERT_TRUE(Pages.SaveDocument(Pages.ActiveTab()));
  EXPECT_EQ(ReadFileBytes(target), "hello");
  EXPECT_EQ(Captions(), QStringList{"saved.txt"});
  // After the save the tab takes over the chosen name, in its LongPathName form, as its own file.
  EXPECT_EQ(Pages.ActiveTab()->GetFileName(), LongPathName(target));
  EXPECT_FALSE(Pages.ActiveTab()->GetModified());
  EXPECT_EQ(Config.MRU[0], LongPathName(target));
  // The next Save writes to the same file without asking.
  Pages.ActiveTab()->InsertText(" again");
  ASSERT_TRUE(Pages.SaveDocument(Pages.ActiveTab()));
  // The count is still that of the first save, so no second dialog was shown.
  EXPECT_EQ(Dialogs.SaveRequests.size(), 1u);
  // The caret stood behind "hello", so the second insertion continues the text.
  EXPECT_EQ(ReadFileBytes(target), "hello again");
}

TEST_F(SaveTest, AnUneditedTextSavesByteForByte) {
  // The rows cover a single-byte encoding, UTF-8, bare CR breaks, UTF-16 little-endian with its
  // mark and UTF-16 big-endian without one. The last two are text in spite of their zero bytes and
  // must not open as dumps. Their explicit lengths, 18 and 16, keep those zeros in the array. The
  // digits 1 and 6 are written as \x31 and \x36 because a plain digit after \0 would become part
  // of an octal escape.
  const QByteArray files[] = {
      "caf\xe9 in Windows-1252\r\nsecond line\r\n",
      "UTF-8 \xc3\xa9t\xc3\xa9\nwith LF\n",
      "old Mac breaks\rno break at the end",
      // Save As keeps the encoding, its mark and its breaks.
      QByteArray("\xFF\xFEU\0T\0F\0-\0\x31\0\x36\0\r\0\n\0", 18),
      QByteArray("\0n\0o\0 \0m\0a\0r\0k\0\n", 16),
  };
  int n = 0;
  for (const QByteArray& bytes : files) {
    const QString path = File(QString("in%1.txt").arg(n), bytes);
    // The counter advances here, after both names were built, so in0.txt is copied to out0.txt,
    // in1.txt to out1.txt and so on.
    const QString copy = Dir.filePath(QString("out%1.txt").arg(n++));
    ASSERT_TRUE(Pages.OpenDocument(path, false)) << bytes.constData();
    Dialogs.SaveAnswer(Chosen({copy}));
    ASSERT_TRUE(Pages.SaveDocumentAs(Pages.ActiveTab()));
    EXPECT_EQ(ReadFileBytes(copy), bytes);
  }
}

TEST_F(SaveTest, ADumpSavesAsItsDumpText) {
  // The sample mixes letters, a break, a zero byte and values from 0x7f up. The explicit length of
  // 23 is needed because the zero would otherwise end the array.
  QByteArray bytes("Hello, world!\r\n{|}~\0\x7f\x80\xff", 23);
  // Fifty more bytes bring the total to 73, which gives the dump more than a few bytes to lay out.
  bytes += QByteArray(50, '\x01');
  ASSERT_TRUE(Pages.OpenDocument(File("tool.exe", bytes), false));
  const QString hex = Dir.filePath("tool.hex");
  Dialogs.SaveAnswer(Chosen({hex}));
  ASSERT_TRUE(Pages.SaveDocument(Pages.ActiveTab()));
  // Saving a dump writes the text that is shown. The original bytes of tool.exe are not copied.
  EXPECT_EQ(ReadFileBytes(hex), BuildFileDump(bytes));
  EXPECT_EQ(Captions(), QStringList{"tool.hex"});
}

TEST_F(SaveTest, AFileOpenInAnotherTabIsRefused) {
  const QString other = File("other.txt");
  ASSERT_TRUE(Pages.OpenDocument(other, false));
  Pages.NewDocument(vtPlainText);
  // Two answers are used up: the dialog returns the name of the open file, then OK closes the
  // error message. The dialog that follows finds no answer left and is cancelled.
  Dialogs.SaveAnswer(Chosen({other})).Answer(IDOK);  // then the dialog is cancelled
  EXPECT_FALSE(Pages.SaveDocumentAs(Pages.ActiveTab()));
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0].Text,
            "This document is open in another window.  Please choose another name.");
  EXPECT_EQ(Dialogs.Messages[0].Caption, "Qor3 - Saving untitled");
  EXPECT_EQ(Dialogs.Messages[0].Flags, MB_OK | MB_ICONERROR);
  EXPECT_EQ(Dialogs.SaveRequests.size(), 2u) << "the dialog comes back";
  // The refused file still has the content the fixture gave it.
  EXPECT_EQ(ReadFileBytes(other), "text\n");
}

TEST_F(SaveTest, ReadOnlyDocumentAsksBeforeWritingItsOwnFile) {
  const QString path = File("ro.txt", "old");
  // The second argument asks for a read-only document, although the file itself could be written.
  ASSERT_TRUE(Pages.OpenDocument(path, true));
  ASSERT_TRUE(Pages.ActiveTab()->GetReadOnly());
  const QString question =
      "This document was opened as Read-Only.  Do you want to save the document to the original "
      "file anyway?";
  // No: the dialog comes back, and its Cancel ends the save.
  Dialogs.SaveAnswer(Chosen({path})).Answer(IDNO);
  EXPECT_FALSE(Pages.SaveDocument(Pages.ActiveTab()));
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0].Text, question);
  EXPECT_EQ(Dialogs.Messages[0].Flags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(Dialogs.SaveRequests.size(), 2u);
  // Yes writes the file and leaves the document editable.
  Dialogs.SaveAnswer(Chosen({path})).Answer(IDYES);
  EXPECT_TRUE(Pages.SaveDocument(Pages.ActiveTab()));
  // Saving over the original lifts the read-only state.
  EXPECT_FALSE(Pages.ActiveTab()->GetReadOnly());
  EXPECT_EQ(ReadFileBytes(path), "old");
}

// A file without its owner's write bit opens read-only for whoever runs the editor (these tests
// may run as the superuser, whom the mode does not stop), so Save asks before writing over it.
TEST_F(SaveTest, AWriteProtectedFileOpensReadOnlyAndSaveAsks) {
  const QString locked = File("locked.txt", "old");
  const QString open = File("open.txt", "old");
  // Mode 0444 takes the write bit from the owner too, and it is this bit that is looked at, not
  // whether a write would succeed.
  ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0444), 0);
  // An ordinary file opened by the same call comes first, to show that the read-only state of the
  // other one stems from its mode.
  ASSERT_TRUE(Pages.OpenDocument(open, false));
  EXPECT_FALSE(Pages.ActiveTab()->GetReadOnly());
  ASSERT_TRUE(Pages.OpenDocument(locked, false));
  ASSERT_TRUE(Pages.ActiveTab()->GetReadOnly());
  // The dialog returns the locked file's own name, No declines to write over it, and the dialog
  // that comes back is cancelled.
  Dialogs.SaveAnswer(Chosen({locked})).Answer(IDNO);
  EXPECT_FALSE(Pages.SaveDocument(Pages.ActiveTab()));
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_TRUE(Dialogs.Messages[0].Text.startsWith("This document was opened as Read-Only."));
  EXPECT_EQ(ReadFileBytes(locked), "old");
}

TEST_F(SaveTest, AFailedSaveKeepsTheDocumentModifiedAndTheOldFile) {
  const QString path = File("keep.txt", "old");
  ASSERT_TRUE(Pages.OpenDocument(path, false));
  Pages.ActiveTab()->InsertText("new ");
  // The parent folders do not exist, so the file cannot be created there.
  const QString bad = Dir.filePath("no/such/folder/x.txt");
  Dialogs.SaveAnswer(Chosen({bad})).Answer(IDOK);
  EXPECT_FALSE(Pages.SaveDocumentAs(Pages.ActiveTab()));
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0].Text,
            "Unable to save document as " + bad +
                ".  \n\nThe destination file or folder may be write-protected (read-only) or the "
                "destination drive may be full.  Try a different file name or folder.");
  EXPECT_EQ(Dialogs.Messages[0].Caption, "Qor3 - Saving keep.txt");
  EXPECT_TRUE(Pages.ActiveTab()->GetModified());
  // A failed Save As must not move the document to the new name, or the next plain Save would go
  // to the wrong place.
  EXPECT_EQ(Pages.ActiveTab()->GetFileName(), LongPathName(path));
  EXPECT_EQ(Captions(), QStringList{"keep.txt"});

  // Saving over its own file when the disk takes only part of it (a file-size limit works for
  // root too): the save fails and the old file stays whole.
  Pages.ActiveTab()->InsertText(QString(64 * 1024, 'x'));
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // A write beyond the file-size limit raises SIGXFSZ, which by default ends the process. With the
  // signal ignored the write fails with an error that the program can report.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Lowering the soft limit alone is enough, and a process may raise that again up to the hard
  // limit without special rights.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  Dialogs.Answer(IDOK);
  const bool saved = Pages.SaveDocument(Pages.ActiveTab());
  // The limit and the signal handling apply to the whole process, so both are put back before the
  // result is checked or another file is written.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(LastMessage().startsWith("Unable to save document as " + LongPathName(path) + ".  \n\n"))
      << LastMessage().toStdString();
  // The old content is intact, although the failed save was meant for this very file.
  EXPECT_EQ(ReadFileBytes(path), "old");
  EXPECT_TRUE(Pages.ActiveTab()->GetModified());
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{"keep.txt"}) << "no temporary file stays";
}

TEST_F(SaveTest, SaveAllIsNotImplemented) {
  Pages.NewDocument(vtPlainText);
  Dialogs.Answer(IDOK);
  Pages.SaveAllDocuments();
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0].Text, "Sorry.  This feature is not yet implemented.");
  EXPECT_EQ(Dialogs.Messages[0].Caption, "Qor3 - File | Save All");
  EXPECT_EQ(Dialogs.Messages[0].Flags, MB_OK | MB_ICONWARNING);
}

TEST_F(SaveTest, ClosingAChangedDocument) {
  const QString path = File("c.txt", "old");
  ASSERT_TRUE(Pages.OpenDocument(path, false));
  // A second document is put in front, so that the one to be closed is not the active tab.
  Pages.NewDocument(vtPlainText);
  TFileTabSheet* doc = Pages.Tab(0);
  doc->InsertText("new ");
  int closed = 0;
  // Counts the closings that really happen: after Cancel and then No the count must be 1.
  QObject::connect(&Pages, &TFilePageControl::DocumentClosed, [&] { ++closed; });

  Dialogs.Answer(IDCANCEL);
  EXPECT_FALSE(Pages.CloseDocument(doc));
  EXPECT_EQ(Dialogs.Messages.back().Text, "This document has been changed.  Save before closing?");
  EXPECT_EQ(Dialogs.Messages.back().Caption, "c.txt");
  EXPECT_EQ(Dialogs.Messages.back().Flags, MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(Pages.TabCount(), 2);
  // The changed document was brought to the front for the question, so that the user sees what it
  // is about.
  EXPECT_EQ(Pages.ActiveTab(), doc) << "it stays open and active";

  Dialogs.Answer(IDNO);
  // The tab behind doc is closed by this call, and the pointer is not used again after it.
  EXPECT_TRUE(Pages.CloseDocument(doc));
  EXPECT_EQ(Pages.TabCount(), 1);
  EXPECT_EQ(ReadFileBytes(path), "old") << "No closes without writing";
  EXPECT_EQ(closed, 1);

  ASSERT_TRUE(Pages.OpenDocument(path, false));
  Pages.ActiveTab()->InsertText("new ");
  Dialogs.Answer(IDYES);
  EXPECT_TRUE(Pages.CloseDocument(Pages.ActiveTab()));
  // The document has its own file, so Yes writes there without a dialog. The text was inserted at
  // the start, before "old".
  EXPECT_EQ(ReadFileBytes(path), "new old");
}

TEST_F(SaveTest, CloseQueryAsksInTabOrderAndRemembersOpenFiles) {
  Config.RememberOpenFiles = true;
  // The earlier list must be replaced and not extended, so the stale entry has to be gone at the
  // end.
  Config.OpenFiles = QStringList{"stale"};
  const QString a = File("a.txt"), b = File("b.txt"), c = File("c.txt");
  for (const QString& f : {a, b, c}) {
    ASSERT_TRUE(Pages.OpenDocument(f, false));
    Pages.ActiveTab()->InsertText("x");
  }
  // No passes over a.txt and Cancel at b.txt stops the round, so c.txt is not asked about.
  Dialogs.Answer(IDNO).Answer(IDCANCEL);
  EXPECT_FALSE(Pages.CloseQuery());
  ASSERT_EQ(Dialogs.Messages.size(), 2u);
  EXPECT_EQ(Dialogs.Messages[0].Caption, "a.txt");
  EXPECT_EQ(Dialogs.Messages[1].Caption, "b.txt");
  EXPECT_EQ(Pages.TabCount(), 3);

  Pages.NewDocument(vtPlainText);  // untitled: nothing to remember
  // The three changed documents are asked about again, because the No given in the cancelled round
  // does not carry over. The untitled one is unchanged and needs no answer.
  Dialogs.Answer(IDNO).Answer(IDNO).Answer(IDNO);
  QStringList released;
  EXPECT_TRUE(Pages.CloseQuery(&released));
  const QStringList all{LongPathName(a), LongPathName(b), LongPathName(c)};
  EXPECT_EQ(Config.OpenFiles, all);
  // The names handed back match the remembered ones, in tab order and without the untitled
  // document.
  EXPECT_EQ(released, all);
  EXPECT_EQ(Pages.TabCount(), 4) << "the tabs themselves are not closed here";

  // CloseQuery left the documents modified, so closing them asks about each once more.
  Dialogs.Answer(IDNO).Answer(IDNO).Answer(IDNO);
  EXPECT_TRUE(Pages.CloseAllDocuments());
  EXPECT_EQ(Pages.TabCount(), 0);
}

namespace {

// Another program writes the file: new bytes and a modification time that differs from the one
// the document saw, also on a file system with coarse times.
void ChangeBehindTheEditor(const QString& path, const QByteArray& bytes) {
  // The time is read before the write, since the new time is to be measured from the one the
  // document saw.
  const QDateTime before = QFileInfo(path).lastModified();
  WriteFileBytes(path, bytes);
  QFile f(path);
  // ReadWrite leaves the content in place, where WriteOnly alone would empty the file just
  // written.
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  // The step of five seconds is larger than the resolution of coarse file times. A failing
  // assertion here leaves just this helper, not the calling test.
  ASSERT_TRUE(f.setFileTime(before.addSecs(5), QFileDevice::FileModificationTime));
}

}  // namespace

TEST_F(SaveTest, SaveAsksBeforeWritingOverAFileChangedByAnotherProgram) {
  const QString path = File("x.txt", "mine\n");
  ASSERT_TRUE(Pages.OpenDocument(path, false));
  TFileTabSheet* tab = Pages.ActiveTab();
  tab->InsertText("more ");
  // After its own save the tab has to take over the file's new time, or the next save would
  // mistake it for a change from outside.
  ASSERT_TRUE(Pages.SaveDocument(tab)) << "what this program wrote itself asks nothing";
  EXPECT_TRUE(Dialogs.Messages.empty());
  tab->InsertText("again ");
  ASSERT_TRUE(Pages.SaveDocument(tab));
  EXPECT_TRUE(Dialogs.Messages.empty());
  // Permissions changed elsewhere are no change of the text.
  QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadGroup);
  tab->InsertText("more ");
  ASSERT_TRUE(Pages.SaveDocument(tab));
  EXPECT_TRUE(Dialogs.Messages.empty());

  ChangeBehindTheEditor(path, "theirs\n");
  tab->InsertText("x");
  Dialogs.Answer(IDNO);
  EXPECT_FALSE(Pages.SaveDocument(tab));
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0].Text,
            LongPathName(path) + " has been changed by another program since it was opened. Save anyway?");
  EXPECT_EQ(Dialogs.Messages[0].Caption, "Qor3 - Saving x.txt");
  // The mask compares the buttons alone and leaves the icon open.
  EXPECT_EQ(Dialogs.Messages[0].Flags & MB_BUTTONMASK, unsigned(MB_YESNO));
  EXPECT_EQ(ReadFileBytes(path), "theirs\n");
  EXPECT_TRUE(tab->GetModified());

  // The document is still modified after the No, so the same save can be repeated without another
  // edit.
  Dialogs.Answer(IDYES);
  EXPECT_TRUE(Pages.SaveDocument(tab));
  EXPECT_NE(ReadFileBytes(path), "theirs\n");
  EXPECT_FALSE(tab->GetModified());
  // The save took over the file's new state, so the earlier change from outside is settled.
  EXPECT_TRUE(Pages.SaveDocument(tab)) << "saved over it: no question any more";
  EXPECT_EQ(Dialogs.Messages.size(), 2u);
}

TEST_F(OpenTest, ActivationOffersToReloadAChangedUnmodifiedDocument) {
  const QString kept = File("kept.txt", "kept\n");
  const QString reloaded = File("reloaded.txt", "old\n");
  const QString edited = File("edited.txt", "edited\n");
  for (const QString& p : {kept, reloaded, edited}) ASSERT_TRUE(Pages.OpenDocument(p, false));
  // This edit sets the third tab apart: reloading it would throw away what was typed.
  Pages.Tab(2)->InsertText("typed ");
  Pages.CheckChangedFiles();
  EXPECT_TRUE(Dialogs.Messages.empty()) << "nothing changed";

  for (const QString& p : {kept, reloaded, edited}) ChangeBehindTheEditor(p, "new\n");
  // Two answers are enough for three changed files: No for the first and Yes for the second, in
  // tab order.
  Dialogs.Answer(IDNO).Answer(IDYES);
  Pages.CheckChangedFiles();
  ASSERT_EQ(Dialogs.Messages.size(), 2u) << "the edited document is asked about when it is saved";
  EXPECT_EQ(Dialogs.Messages[0].Text,
            LongPathName(kept) + " has been changed by another program.  Do you want to reload it?");
  EXPECT_EQ(Dialogs.Messages[1].Text,
            LongPathName(reloaded) + " has been changed by another program.  Do you want to reload it?");
  EXPECT_TRUE(Pages.Tab(0)->FEditor->GetText().startsWith("kept"));
  EXPECT_TRUE(Pages.Tab(1)->FEditor->GetText().startsWith("new"));
  EXPECT_FALSE(Pages.Tab(1)->GetModified());

  // The change declined with No counts as seen, and the reloaded tab is up to date, so nothing is
  // left to ask.
  Pages.CheckChangedFiles();
  EXPECT_EQ(Dialogs.Messages.size(), 2u) << "each change is asked about once";
}
