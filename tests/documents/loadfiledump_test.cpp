// Reading a file into its dump text: the whole text, failures, and Cancel during reading.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

#include "documents/filedump.h"
#include "documents/loadfiledump.h"
#include "documents/openerror.h"
#include "documents/progressform.h"
#include "support/temp_files.h"

namespace {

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
  form.SetRange(10, 50);
  EXPECT_EQ(form.ProgressBar->minimum(), 10);
  EXPECT_EQ(form.ProgressBar->maximum(), 50);
  EXPECT_EQ(form.ProgressBar->value(), 10);
  form.SetPosition(30);
  EXPECT_EQ(form.ProgressBar->value(), 30);
  form.SetMessage("busy");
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
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&form, &esc);
  EXPECT_TRUE(form.Cancelled());
  EXPECT_FALSE(form.isVisible());
}

TEST(ReadFileDump, BuildsTheWholeTextAndKeepsTheFormOpen) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tool.exe");
  // More than one read block, not a multiple of a line: block edges and the short last line.
  const QByteArray bytes = Pattern(3 * DumpReadBlockSize + 45);
  WriteFileBytes(path, bytes);
  TProgressForm form("Qor3");
  QByteArray text;
  int64_t size = -1;
  ASSERT_TRUE(ReadFileDump(path, form, text, size));
  EXPECT_EQ(size, bytes.size());
  EXPECT_EQ(text, BuildFileDump(bytes));
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.findChild<QLabel*>("MessageLbl")->text(),
            "Qor3 is reading \"" + path + "\".\n\r\n\rPress Cancel to abort.");
  EXPECT_EQ(form.ProgressBar->maximum(), bytes.size());
  form.Close();
}

TEST(ReadFileDump, EmptyFileGivesTheHeading) {
  QTemporaryDir dir;
  const QString path = dir.filePath("empty");
  WriteFileBytes(path, {});
  TProgressForm form("Qor3");
  QByteArray text;
  int64_t size = -1;
  ASSERT_TRUE(ReadFileDump(path, form, text, size));
  EXPECT_EQ(size, 0);
  EXPECT_EQ(text, DumpHeadingLine());
}

TEST(ReadFileDump, Failures) {
  QTemporaryDir dir;
  TProgressForm form("Qor3");
  QByteArray text = "untouched";
  int64_t size = 0;

  const QString missing = dir.filePath("missing.bin");
  try {
    ReadFileDump(missing, form, text, size);
    ADD_FAILURE() << "a missing file raises the open error";
  } catch (const EOpenError& e) {
    EXPECT_EQ(e.Message, "FindFirstFile(\"" + missing + "\") failed.");
  }

  const QString fifo = dir.filePath("fifo");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  EXPECT_FALSE(ReadFileDump(fifo, form, text, size)) << "a FIFO fails at once instead of blocking";
  EXPECT_FALSE(ReadFileDump("/dev/zero", form, text, size)) << "a device never ends";
  EXPECT_FALSE(ReadFileDump(dir.path(), form, text, size)) << "a folder";

  if (geteuid() != 0) {  // root reads whatever the mode says
    const QString locked = dir.filePath("locked.bin");
    WriteFileBytes(locked, "abc");
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    EXPECT_FALSE(ReadFileDump(locked, form, text, size));
    EXPECT_FALSE(form.isVisible());
  }
  EXPECT_EQ(text, "untouched");
}

// A file that reports no size but never ends is refused as soon as it passes the limit, not
// read on until a larger buffer is needed; a real file of exactly the limit is still read.
TEST(ReadFileDump, AFileWithoutEndIsRefusedAtTheLimit) {
  TProgressForm form("Qor3");
  QByteArray text = "untouched";
  int64_t size = 0;
  QString reason;
  const uint64_t limit = 48 * DumpReadBlockSize + 100;
  if (!QFileInfo("/proc/self/pagemap").isReadable() || QFileInfo("/proc/self/pagemap").size() != 0)
    GTEST_SKIP() << "no endless pseudo-file here";
  EXPECT_FALSE(ReadFileDump("/proc/self/pagemap", form, text, size, &reason, limit));
  EXPECT_EQ(reason, DumpTooLargeReason());
  EXPECT_EQ(size, 48 * DumpReadBlockSize) << "reading stops with the block that passes the limit";
  EXPECT_EQ(text, "untouched");

  QTemporaryDir dir;
  const QString exact = dir.filePath("exact.bin");
  WriteFileBytes(exact, QByteArray(qsizetype(limit), '\x01'));
  reason.clear();
  EXPECT_TRUE(ReadFileDump(exact, form, text, size, &reason, limit)) << reason.toStdString();
  EXPECT_EQ(size, int64_t(limit));
  form.Close();
}

TEST(ReadFileDump, CancelDuringReadingStopsIt) {
  QTemporaryDir dir;
  const QString path = dir.filePath("big.bin");
  WriteFileBytes(path, Pattern(4 << 20));
  TProgressForm form("Qor3");
  // Pressed as soon as the window has shown and the reading loop serves the event queue.
  QTimer::singleShot(0, &form, [&] {
    ASSERT_TRUE(form.isVisible());
    form.CancelBtn->click();
  });
  QByteArray text = "untouched";
  int64_t size = 0;
  EXPECT_FALSE(ReadFileDump(path, form, text, size));
  EXPECT_EQ(text, "untouched");
  EXPECT_FALSE(form.isVisible());
  // The next run starts afresh.
  EXPECT_TRUE(ReadFileDump(path, form, text, size));
  EXPECT_EQ(size, 4 << 20);
}
