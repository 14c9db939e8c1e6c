// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the user's language, as a user meets it: the real qor on a virtual display,
// started once with LANGUAGE=de and once with LANGUAGE=C. The main menu answers to its German
// access keys, Replace All's message box and Qt's own file dialog speak German (the folder the
// dialog makes is named by Qt's German catalogue); under C every text is the English one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "qor_run.h"
#include "virtual_display.h"

namespace {

struct TLanguageCase {
  const char* Language;
  const char* ReplaceKey;     // the access key of Search > Replace in that language
  const char* ReplaceDialog;  // the Replace dialog's caption
  const char* ReplaceAllBox;  // the caption of Replace All's message box
  const char* NewFolder;      // the name Qt's file dialog gives a new folder
  const char* HelpStart;      // how qor --help begins
};

const TLanguageCase kCases[] = {
    {"de", "e", "Ersetzen", "Qor3 - Alle ersetzen", "Neues Verzeichnis", "Aufruf: qor"},
    {"C", "r", "Replace", "Qor3 - Replace All", "New Folder", "Usage: qor"},
};

class LanguageAsAUser : public OnVirtualDisplay, public ::testing::WithParamInterface<TLanguageCase> {
protected:
  // The visible windows whose names match the pattern, other than the one given.
  QStringList Windows(const QString& pattern, const QString& except = QString()) {
    QStringList found;
    for (const QString& w : Display.Xdo({"search", "--onlyvisible", "--name", pattern}).split('\n', Qt::SkipEmptyParts))
      if (w != except) found << w;
    return found;
  }
  QString WaitForOther(const QString& pattern, const QString& except) {
    QString window;
    TQorRun::WaitUntil([&] {
      const QStringList all = Windows(pattern, except);
      window = all.value(0);
      return !window.isEmpty();
    });
    return window;
  }
};

}  // namespace

TEST_P(LanguageAsAUser, MenuMessageAndFileDialogSpeakTheLanguage) {
  const TLanguageCase& c = GetParam();
  Run.Env().insert("LANGUAGE", QString::fromLatin1(c.Language));
  {
    QProcess help;
    help.setProcessEnvironment(Run.Env());
    help.start(TQorRun::Binary(), {"--help"});
    ASSERT_TRUE(help.waitForFinished(30000));
    EXPECT_TRUE(help.readAllStandardOutput().startsWith(c.HelpStart));
  }
  const QString path = Run.Dir() + "/words.txt";
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("one two one two one\n");
  }
  ASSERT_TRUE(Run.StartFirst({path}));
  const QString window = WaitForWindow(Display, "^Qor3 - words.txt$");
  ASSERT_FALSE(window.isEmpty());
  Display.Xdo({"windowfocus", "--sync", window});

  // Search > Replace by its access keys: the dialog opens only when the menu has that key.
  Display.Keys({"alt+s", c.ReplaceKey});
  const QString dialog = WaitForWindow(Display, QStringLiteral("^%1$").arg(c.ReplaceDialog));
  ASSERT_FALSE(dialog.isEmpty()) << "no window " << c.ReplaceDialog;
  Display.Xdo({"windowfocus", "--sync", dialog});
  Display.Type("one");
  Display.Keys({"Tab"});
  Display.Type("three");
  Display.Keys({"alt+a"});
  const QString box = WaitForWindow(Display, QStringLiteral("^%1$").arg(c.ReplaceAllBox));
  ASSERT_FALSE(box.isEmpty()) << "no message box " << c.ReplaceAllBox;
  Display.Xdo({"windowfocus", "--sync", box});
  Display.Keys({"Return"});
  ASSERT_TRUE(TQorRun::WaitUntil([&] { return Windows(QStringLiteral("^%1$").arg(c.ReplaceAllBox)).isEmpty(); }));
  Display.Xdo({"windowfocus", "--sync", dialog});
  Display.Keys({"Escape"});
  ASSERT_TRUE(TQorRun::WaitUntil([&] { return Windows(QStringLiteral("^%1$").arg(c.ReplaceDialog)).isEmpty(); }));

  // The replaced text saved, so that the close at the end asks nothing.
  Display.Xdo({"windowfocus", "--sync", window});
  Display.Keys({"ctrl+s"});
  EXPECT_TRUE(TQorRun::WaitUntil([&] {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.readAll() == "three two three two three\n";
  }));

  // File > Open: Qt's file dialog. Its list's context menu makes a new folder, which Qt names
  // in the user's language, in the folder the dialog shows (the working folder).
  Display.Xdo({"windowfocus", "--sync", window});
  Display.Keys({"ctrl+o"});
  const QString open = WaitForOther("^Qor3 - ", window);
  ASSERT_FALSE(open.isEmpty()) << "no file dialog";
  Display.Xdo({"windowfocus", "--sync", open});
  Display.Keys({"shift+Tab", "Menu", "n"});
  EXPECT_TRUE(TQorRun::WaitUntil([&] { return QDir(Run.Dir()).exists(QString::fromUtf8(c.NewFolder)); }))
      << "no folder " << c.NewFolder << " in " << QDir(Run.Dir()).entryList().join(", ").toStdString();
  Display.Keys({"Escape", "Escape"});
  ASSERT_TRUE(TQorRun::WaitUntil([&] { return Windows("^Qor3 - ", window).isEmpty(); }));
  EXPECT_EQ(Run.StopFirst(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageAsAUser, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TLanguageCase>& info) {
                           return std::string(info.param.Language) == "C" ? std::string("English")
                                                                          : std::string("German");
                         });
