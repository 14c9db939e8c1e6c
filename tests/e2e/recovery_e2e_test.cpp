// SPDX-License-Identifier: GPL-3.0-or-later
// Unsaved work after a kill, as a user meets it: the real qor on a virtual X display is typed
// into, killed with SIGKILL and started again; the start asks, and Yes gives every text back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThread>

#include "qor_run.h"
#include "virtual_display.h"
#include "richedit/ruxrichedit.h"

namespace {

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class RecoveryAsAUser : public OnVirtualDisplay {
protected:
  QString MainWindow() {
    QString window;
    TQorRun::WaitUntil([&] {
      const QStringList all = Display.Xdo({"search", "--onlyvisible", "--name", "^Qor3"}).split('\n');
      for (const QString& w : all)
        if (!w.isEmpty() && Display.Xdo({"getwindowname", w}).startsWith("Qor3")) window = w;
      return !window.isEmpty();
    });
    return window;
  }
  // Focuses the window and waits until its title is the one given.
  bool WaitForTitle(const QString& window, const QString& title) {
    return TQorRun::WaitUntil([&] { return Display.Xdo({"getwindowname", window}) == title; });
  }
  // Makes the tab of that caption the active one with Ctrl+Tab.
  bool GoToTab(const QString& window, const QString& caption) {
    for (int i = 0; i < 6; ++i) {
      if (Display.Xdo({"getwindowname", window}) == "Qor3 - " + caption) return true;
      Display.Keys({"ctrl+Tab"});
      QThread::msleep(300);
    }
    return false;
  }
  // Save As through the dialog, typing the whole path.
  bool SaveAs(const QString& window, const QString& path) {
    Display.Keys({"ctrl+a"});
    QString dialog;
    if (!TQorRun::WaitUntil([&] {
          dialog = Display.Xdo({"search", "--onlyvisible", "--name", "Saving"}).section('\n', 0, 0);
          return !dialog.isEmpty();
        }))
      return false;
    Display.Xdo({"windowfocus", "--sync", dialog});
    Display.Keys({"ctrl+a"});
    Display.Type(path);
    Display.Keys({"Return"});
    const bool saved = TQorRun::WaitUntil([&] { return QFile::exists(path); });
    Display.Xdo({"windowfocus", "--sync", window});
    return saved;
  }
  // Answers the start's question about unsaved changes with a key (y: Yes, n: No, l: Later).
  bool Answer(const QString& key) {
    QString box;
    if (!TQorRun::WaitUntil([&] {
          const QStringList all = Display.Xdo({"search", "--onlyvisible", "--name", "^Qor3$"}).split('\n');
          if (all.size() < 2) return false;
          box = all.last();
          return true;
        }))
      return false;
    Display.Xdo({"windowfocus", "--sync", box});
    Display.Keys({"alt+" + key});
    return TQorRun::WaitUntil([&] {
      return Display.Xdo({"search", "--onlyvisible", "--name", "^Qor3$"}).split('\n', Qt::SkipEmptyParts).size() < 2;
    });
  }
  QStringList Journals() const { return QDir(Run.Dir() + "/state/qor/recovery").entryList({"*.journal"}, QDir::Files); }
};

}  // namespace

// An untitled plain text, a named RTF with a bold run and a 20 MB plain text, typed into, killed
// a second later: the next start offers the three, and Yes gives back exactly what was typed;
// until saved, the files on disk are as they were.
TEST_F(RecoveryAsAUser, KilledCopyGivesEveryTextBack) {
  const QString rich = Run.Dir() + "/rich.rtf", big = Run.Dir() + "/big.txt";
  const QByteArray richBytes = "{\\rtf1\\ansi start}";
  QByteArray bigBytes;
  for (int i = 0; bigBytes.size() < 20 * 1024 * 1024; ++i)
    bigBytes += "line " + QByteArray::number(i) + " of the big file\r\n";
  Write(rich, richBytes);
  Write(big, bigBytes);

  ASSERT_TRUE(Run.StartFirst());
  QString window = MainWindow();
  ASSERT_FALSE(window.isEmpty());
  Display.Xdo({"windowfocus", "--sync", window});
  Display.Keys({"alt+f", "n", "p"});
  ASSERT_TRUE(WaitForTitle(window, "Qor3 - untitled"));
  Display.Type("typed while untitled");
  Display.Keys({"Return"});
  Display.Type("second line");
  ASSERT_EQ(Run.RunSecond({rich, big}, Run.Dir()), 0);
  ASSERT_TRUE(WaitForTitle(window, "Qor3 - big.txt"));
  Display.Xdo({"windowfocus", "--sync", window});
  Display.Keys({"ctrl+Home"});
  Display.Type("BIG ");
  ASSERT_TRUE(GoToTab(window, "rich.rtf"));
  Display.Keys({"ctrl+End", "ctrl+b"});
  Display.Type(" bold");
  Display.Keys({"ctrl+b"});
  Display.Type(" plain");
  QThread::msleep(1000);
  EXPECT_EQ(Journals().size(), 3u);
  Run.KillFirst();
  EXPECT_EQ(Bytes(rich), richBytes);
  EXPECT_EQ(Bytes(big), bigBytes);

  ASSERT_TRUE(Run.StartFirst());
  ASSERT_TRUE(Answer("y"));
  window = MainWindow();
  Display.Xdo({"windowfocus", "--sync", window});
  EXPECT_EQ(Bytes(rich), richBytes);
  EXPECT_EQ(Bytes(big), bigBytes);

  ASSERT_TRUE(GoToTab(window, "untitled"));
  ASSERT_TRUE(SaveAs(window, Run.Dir() + "/untitled-back.txt"));
  EXPECT_EQ(Bytes(Run.Dir() + "/untitled-back.txt"), "typed while untitled\nsecond line");
  ASSERT_TRUE(GoToTab(window, "big.txt"));
  ASSERT_TRUE(SaveAs(window, Run.Dir() + "/big-back.txt"));
  EXPECT_TRUE(Bytes(Run.Dir() + "/big-back.txt") == "BIG " + bigBytes) << "the 20 MB text differs";
  ASSERT_TRUE(GoToTab(window, "rich.rtf"));
  ASSERT_TRUE(SaveAs(window, Run.Dir() + "/rich-back.rtf"));
  Run.StopFirst();

  TRuxRichEdit e;
  QFile file(Run.Dir() + "/rich-back.rtf");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  e.PasteFromStream(file, false, false, false);
  EXPECT_EQ(e.GetText(QStringLiteral("\r")), QStringLiteral("start bold plain"));
  e.SetSel(0, 5);
  EXPECT_EQ(e.SelAttributes().Bold2(), tsNo);
  e.SetSel(6, 10);
  EXPECT_EQ(e.SelAttributes().Bold2(), tsYes);
  e.SetSel(11, 16);
  EXPECT_EQ(e.SelAttributes().Bold2(), tsNo);
}

// The file changed on disk after the kill: the typed text comes back as an untitled copy, and
// the file's own tab shows the file as it now is.
TEST_F(RecoveryAsAUser, ChangedFileComesBackAsAnUntitledCopy) {
  const QString path = Run.Dir() + "/notes.txt";
  Write(path, "first line\n");
  ASSERT_TRUE(Run.StartFirst({path}));
  const QString window = MainWindow();
  ASSERT_TRUE(WaitForTitle(window, "Qor3 - notes.txt"));
  Display.Xdo({"windowfocus", "--sync", window});
  Display.Keys({"ctrl+End"});
  Display.Type("typed");
  QThread::msleep(1000);
  Run.KillFirst();
  Write(path, "changed elsewhere\n");

  ASSERT_TRUE(Run.StartFirst());
  ASSERT_TRUE(Answer("y"));
  const QString again = MainWindow();
  Display.Xdo({"windowfocus", "--sync", again});
  ASSERT_TRUE(GoToTab(again, "untitled"));
  ASSERT_TRUE(SaveAs(again, Run.Dir() + "/copy.txt"));
  EXPECT_EQ(Bytes(Run.Dir() + "/copy.txt"), "first line\ntyped");
  ASSERT_TRUE(GoToTab(again, "notes.txt"));
  ASSERT_TRUE(SaveAs(again, Run.Dir() + "/own.txt"));
  EXPECT_EQ(Bytes(Run.Dir() + "/own.txt"), "changed elsewhere\n");
  EXPECT_EQ(Bytes(path), "changed elsewhere\n");
  Run.StopFirst();
}
