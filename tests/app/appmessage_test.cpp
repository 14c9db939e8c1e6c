// SPDX-License-Identifier: GPL-3.0-or-later
// The receiving side of the first copy: a hand-off from a later copy reaches OpenDocument and the
// window on the GUI thread, or is dropped with a beep while another form is in front.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <unistd.h>

#include "app/mailslot.h"
#include "app/startup.h"
#include "platform/shellpaths.h"
#include "support/scripted_dialogs.h"

namespace {

template <class F>
bool WaitFor(F done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    usleep(1000);
  }
  return done();
}

struct TOpened {
  QString Name;
  bool ReadOnly;
};

// A first copy in this process: its slot, a main form and the hook, with OpenDocument recorded.
class AppMessage : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Server.GetServer());
    Form.resize(300, 200);
    Form.show();
    Form.activateWindow();
    SetOpenDocumentHandler([this](const QString& name, bool readOnly) {
      Opened.push_back({name, readOnly});
    });
  }
  void TearDown() override { SetOpenDocumentHandler(nullptr); }

  TScriptedDialogs Dialogs;
  TMailSlot Server{"Test\\AppMessage"};
  TMailSlot Writer{"Test\\AppMessage"};
  QWidget Form;
  TAppMessageHook Hook{Server, Form};
  std::vector<TOpened> Opened;
};

}  // namespace

TEST(HandOffName, RelativeNamesResolveAgainstTheSendersFolder) {
  struct { const char* argument; const char* folder; const char* sent; } const cases[] = {
      {"a.txt", "/home/u", "/home/u/a.txt"},
      {"sub/../b c.txt", "/home/u/", "/home/u/sub/../b c.txt"},
      {"/abs/x.txt", "/home/u", "/abs/x.txt"},
      {"", "/home/u", ""},
      {"a.txt", "", "a.txt"},  // no working folder known: sent unchanged
      {"\xff\xfe.txt", "/w", "/w/\xff\xfe.txt"},  // bytes kept as they are
  };
  for (const auto& c : cases) EXPECT_EQ(HandOffName(c.argument, c.folder), QByteArray(c.sent));
}

TEST_F(AppMessage, OpensHandedOverFilesInOrderUnderTheirLongNames) {
  QTemporaryDir dir;
  QFile(dir.path() + "/real.txt").open(QIODevice::WriteOnly);
  QFile::link(dir.path() + "/real.txt", dir.path() + "/link.txt");
  const QString old = QDir::currentPath();
  QDir::setCurrent(dir.path());
  HandOff(Writer, {"link.txt", "/no/such/../file.txt", "real.txt"});
  QDir::setCurrent(old);
  ASSERT_TRUE(WaitFor([&] { return Opened.size() >= 3; }));
  const QString real = QFileInfo(dir.path() + "/real.txt").canonicalFilePath();
  EXPECT_EQ(Opened[0].Name, real);
  EXPECT_EQ(Opened[1].Name, "/no/file.txt");
  EXPECT_EQ(Opened[2].Name, real);
  for (const TOpened& o : Opened) EXPECT_FALSE(o.ReadOnly);
  EXPECT_TRUE(Dialogs.Beeps.empty());
  int count = 0, next = 0;
  EXPECT_FALSE(Server.GetInfo(count, next)) << "the slot is drained";
  QEvent other(QEvent::User);
  EXPECT_FALSE(Hook.AppMessage(&other)) << "other events pass on";
}

// A long name opens whole; a name that a writer cut to its first record is refused with the open
// error and never opened, as it may name another file.
TEST_F(AppMessage, LongNamesOpenWholeAndCutNamesAreRefused) {
  const QString longName = "/tmp/" + QString(300, 'n') + "/" + QString(250, 'm') + ".txt";
  HandOff(Writer, {longName.toUtf8(), "/tmp/after.txt"});
  ASSERT_TRUE(WaitFor([&] { return Opened.size() >= 2; }));
  EXPECT_EQ(Opened[0].Name, longName);
  EXPECT_EQ(Opened[1].Name, "/tmp/after.txt");
  Opened.clear();

  // As a writer that cuts names sends it.
  Dialogs.Answer(IDOK);
  Writer.WriteMsg(msBegin, QByteArray());
  Writer.WriteMsg(msOpenFile, longName.toUtf8());
  Writer.WriteMsg(msOpenFile, QByteArray("/tmp/next.txt"));
  Writer.WriteMsg(msEnd, QByteArray());
  Writer.TouchServer();
  ASSERT_TRUE(WaitFor([&] { return !Opened.empty(); }));
  ASSERT_EQ(Opened.size(), 1u);
  EXPECT_EQ(Opened[0].Name, "/tmp/next.txt");
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_TRUE(Dialogs.Messages[0].Text.startsWith("Error opening file \"" + longName.left(260) + "\"."));
  EXPECT_EQ(Dialogs.Messages[0].Caption, "File Open Error");
}

// A name whose continuation never comes (its writer stopped) is given up after a few seconds
// and reported, instead of waiting for ever.
TEST_F(AppMessage, ANameWhoseContinuationNeverComesIsReportedInTime) {
  const QByteArray full(MsTextSize, 'w');
  Dialogs.Answer(IDOK);
  Writer.WriteMsg(msOpenFile, full);
  Writer.TouchServer();
  ASSERT_TRUE(WaitFor([&] { return !Dialogs.Messages.empty(); }));
  EXPECT_TRUE(Opened.empty());
  EXPECT_TRUE(Dialogs.Messages[0].Text.startsWith("Error opening file \"" + QString::fromLatin1(full) + "\"."));
  EXPECT_TRUE(Dialogs.Messages[0].Text.contains("cut off on its way"));
}

TEST_F(AppMessage, AnotherFormInFrontBeepsAndDropsTheHandOff) {
  QDialog dialog(&Form);
  dialog.setModal(true);
  dialog.show();
  ASSERT_TRUE(WaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
  Form.showMinimized();
  HandOff(Writer, {"/tmp/x.txt"});
  ASSERT_TRUE(WaitFor([&] { return !Dialogs.Beeps.empty(); }));
  QCoreApplication::processEvents();
  EXPECT_TRUE(Opened.empty());
  EXPECT_TRUE(Form.isMinimized()) << "not brought forward";
  int count = 0, next = 0;
  EXPECT_FALSE(Server.GetInfo(count, next)) << "the records were consumed";

  // With the dialog gone the next hand-off goes through again.
  dialog.close();
  HandOff(Writer, {"/tmp/y.txt"});
  ASSERT_TRUE(WaitFor([&] { return !Opened.empty(); }));
  EXPECT_EQ(Opened[0].Name, "/tmp/y.txt");
  EXPECT_FALSE(Form.isMinimized());
}

TEST_F(AppMessage, ActivateBringsBackTheMinimisedOrHiddenWindow) {
  Form.setWindowState(Qt::WindowMaximized);
  Form.showMinimized();
  HandOff(Writer, {});
  ASSERT_TRUE(WaitFor([&] { return !Form.isMinimized(); }));
  EXPECT_TRUE(Form.isMaximized()) << "restored to the state it was minimised from";
  Form.hide();
  HandOff(Writer, {});
  ASSERT_TRUE(WaitFor([&] { return Form.isVisible(); }));
  EXPECT_TRUE(Opened.empty());
}
