// SPDX-License-Identifier: GPL-3.0-or-later
// Showing a file as a file dump: the text read from the file, the failures, and the progress window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "documents/dumpsource.h"
#include "documents/filedump.h"
#include "documents/loadfiledump.h"
#include "documents/openerror.h"
#include "documents/progressform.h"
#include "richedit/ruxrichedit.h"
#include "support/temp_files.h"

namespace {

// Fills size bytes with values that do not simply repeat every 256 positions. The i / 251 term
// shifts the sequence by one every 251 bytes: i = 0 gives 0, while i = 256 gives 1792 + 1, which
// is byte 1 and not 0 again. Text taken from a wrong offset is therefore likely to differ from the
// expected dump.
QByteArray Pattern(int size) {
  QByteArray b(size, Qt::Uninitialized);
  for (int i = 0; i < size; ++i) b[i] = char((i * 7 + i / 251) & 0xFF);
  return b;
}

}  // namespace

TEST(ProgressForm, LookAndOperations) {
  TProgressForm form("Qor3");
  EXPECT_EQ(form.windowTitle(), "Qor3 - Loading ");
  EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(form.CancelBtn->text(), "Cancel");
  // Setting the range also moves the bar to the new minimum, so 10 is expected before SetPosition
  // is called.
  form.SetRange(10, 50);
  EXPECT_EQ(form.ProgressBar->minimum(), 10);
  EXPECT_EQ(form.ProgressBar->maximum(), 50);
  EXPECT_EQ(form.ProgressBar->value(), 10);
  form.SetPosition(30);
  EXPECT_EQ(form.ProgressBar->value(), 30);
  form.SetMessage("busy");
  // The label is found by its object name. A renamed object would make findChild return null and
  // crash this line.
  EXPECT_EQ(form.findChild<QLabel*>("MessageLbl")->text(), "busy");
}

TEST(ProgressForm, CancelByButtonOrEscThenShowAgain) {
  TProgressForm form("Qor3");
  form.Show();
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.isModal());
  EXPECT_EQ(form.ModalResult(), mrNone);
  form.CancelBtn->click();
  EXPECT_EQ(form.ModalResult(), mrCancel);
  EXPECT_FALSE(form.isVisible());

  form.Show();
  EXPECT_EQ(form.ModalResult(), mrNone) << "each show clears an earlier cancel";
  EXPECT_TRUE(form.CancelBtn->isEnabled());
  // The key event is sent straight to the form, so the test does not depend on which window has
  // the focus.
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&form, &esc);
  EXPECT_TRUE(form.Cancelled());
  EXPECT_FALSE(form.isVisible());
}

TEST(LoadFileDump, ShowsTheDumpTextReadFromTheFile) {
  QTemporaryDir dir;
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"empty: the heading alone", {}},
      {"one short line", "Hello"},
      // Several cache blocks and a short last line: block edges inside the text.
      {"blocks of the cache", Pattern(3 * TFileDumpSource::BlockBytes + 45)},
  };
  // The cases share one path, so each pass replaces the file of the pass before. The expected text
  // comes from BuildFileDump, which makes this a check that loader and builder agree.
  for (const Case& c : cases) {
    const QString path = dir.filePath("tool.exe");
    WriteFileBytes(path, c.bytes);
    TRuxRichEdit editor;
    editor.SetFileName("kept");
    // The start value -1 is no possible size, so the empty file proves that LoadFileDump really
    // stores 0.
    int64_t size = -1;
    ASSERT_TRUE(LoadFileDump(path, &editor, size, "Qor3")) << c.what;
    EXPECT_EQ(size, c.bytes.size()) << c.what;
    const QByteArray dump = BuildFileDump(c.bytes);
    EXPECT_EQ(editor.GetText().toLatin1(), dump) << c.what;
    EXPECT_EQ(editor.GetLineCount(), dump.count('\n') + 1) << c.what << ": the empty line after the last break";
    // A break takes two bytes in the dump but one position in the editor, hence one is taken off
    // for each '\n'.
    EXPECT_EQ(editor.GetTextLen(), dump.size() - dump.count('\n')) << c.what << ": a break counts one";
    EXPECT_TRUE(editor.GetReadOnly()) << c.what;
    editor.SetReadOnly(false);
    EXPECT_TRUE(editor.GetReadOnly()) << c.what << ": the lines of a file stay read-only";
    EXPECT_EQ(editor.GetFileName(), "kept");
  }
}

// A missing file is reported by an exception, while a file that exists but cannot be dumped gives
// false. Both ways must leave the editor with its earlier text and without a line source, which
// the last two checks verify.
TEST(LoadFileDump, Failures) {
  QTemporaryDir dir;
  TRuxRichEdit editor;
  editor.SetTextValue("untouched");
  int64_t size = 0;

  const QString missing = dir.filePath("missing.bin");
  try {
    LoadFileDump(missing, &editor, size, "Qor3");
    ADD_FAILURE() << "a missing file raises the open error";
  } catch (const EOpenError& e) {
    EXPECT_EQ(e.Message, "FindFirstFile(\"" + missing + "\") failed.");
  }

  const QString fifo = dir.filePath("fifo");
  // A plain open of a FIFO for reading waits for a writer, and there is none here.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  EXPECT_FALSE(LoadFileDump(fifo, &editor, size, "Qor3")) << "a FIFO fails at once instead of blocking";
  EXPECT_FALSE(LoadFileDump("/dev/zero", &editor, size, "Qor3")) << "a device never ends";
  EXPECT_FALSE(LoadFileDump(dir.path(), &editor, size, "Qor3")) << "a folder";

  if (geteuid() != 0) {  // root reads whatever the mode says
    const QString locked = dir.filePath("locked.bin");
    WriteFileBytes(locked, "abc");
    // Write permission alone leaves the owner unable to read the file.
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    EXPECT_FALSE(LoadFileDump(locked, &editor, size, "Qor3"));
  }
  EXPECT_EQ(editor.GetText(), "untouched");
  EXPECT_EQ(editor.GetLineSource(), nullptr);
}

// A file that reports no size but has content without end is shown as the dump of the size it
// reports: nothing is read from it to open it (it used to be read until memory ran short).
TEST(LoadFileDump, AFileWithoutEndOpensAtItsReportedSize) {
  // The test needs a readable pseudo-file that reports size 0 and is skipped where there is none.
  if (!QFileInfo("/proc/self/pagemap").isReadable() || QFileInfo("/proc/self/pagemap").size() != 0)
    GTEST_SKIP() << "no endless pseudo-file here";
  TRuxRichEdit editor;
  int64_t size = -1;
  ASSERT_TRUE(LoadFileDump("/proc/self/pagemap", &editor, size, "Qor3"));
  EXPECT_EQ(size, 0);
  EXPECT_LE(editor.GetLineCount(), 2);  // the heading (and the empty line after its break)
}
