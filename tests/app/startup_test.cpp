// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry's own rules: which arguments are options and which name files, and an
// exception that escapes the handling of an event.
#include <gtest/gtest.h>

#include <QEvent>
#include <QWidget>

#include <stdexcept>

#include "app/startup.h"
#include "support/scripted_dialogs.h"

// Checks two rules of the program's entry. Tables of arguments go through ParseCommandLine, and
// the resulting action and file list are compared as a pair. Then a widget that throws on chosen
// event types is driven through TQorApplication::Deliver, with scripted dialogs standing by to
// answer the boxes and record their text.
TEST(CommandLine, OptionsBeforeTheEndOfOptionsAndEveryOtherArgumentAFile) {
  using A = TCommandLine::TAction;
  struct Case {
    std::vector<const char*> argv;
    A action;
    QList<QByteArray> files;
  };
  const Case cases[] = {
      {{"qor"}, A::caRun, {}},
      {{"qor", "-reverse", "b.txt"}, A::caRun, {"-reverse", "b.txt"}},
      {{"qor", "-platform", "xcb", "--style=x", "-help", "--helpx"},
       A::caRun,
       {"-platform", "xcb", "--style=x", "-help", "--helpx"}},
      {{"qor", "--", "-reverse", "--"}, A::caRun, {"-reverse", "--"}},  // the first "--" ends the options
      {{"qor", "a", "--", "b"}, A::caRun, {"a", "b"}},
      {{"qor", "--help"}, A::caHelp, {}},
      {{"qor", "a.txt", "--version"}, A::caVersion, {"a.txt"}},
      {{"qor", "--version", "--help"}, A::caVersion, {}},  // the first of them counts
      {{"qor", "--", "--help", "--version"}, A::caRun, {"--help", "--version"}},
  };
  for (const Case& c : cases) {
    // ParseCommandLine takes a mutable array like main's, so the literals are cast and a null is
    // appended. The count passed leaves that null out: {"qor", "a", "--", "b"} gives 4 with five
    // pointers.
    std::vector<char*> argv;
    for (const char* a : c.argv) argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    const TCommandLine line = ParseCommandLine(int(c.argv.size()), argv.data());
    EXPECT_EQ(line.Action, c.action) << c.argv.back();
    EXPECT_EQ(line.Files, c.files) << c.argv.back();
  }
}

namespace {

// A widget whose handler for one event fails.
class TFailingWidget : public QWidget {
public:
  int Handled = 0;

  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("Load Failure");
    // An int has no what() to show, so this case needs the general text, unlike the runtime_error
    // above.
    if (e->type() == QEvent::User + 1) throw 42;
    if (e->type() == QEvent::User + 2) {
      ++Handled;
      return true;
    }
    return QWidget::event(e);
  }
};

}  // namespace

TEST(EventException, IsShownInTheExceptionBoxAndTheProgramGoesOn) {
  TScriptedDialogs dialogs;
  // One answer for each of the two throwing events; the third event must raise no box.
  dialogs.Answer(IDOK).Answer(IDOK);
  TFailingWidget widget;
  auto deliver = [&](int type) {
    QEvent e{QEvent::Type(type)};
    // The throw happens inside the callable, so Deliver has to catch it and turn it into a false
    // result.
    return TQorApplication::Deliver([&] { return widget.event(&e); });
  };
  EXPECT_FALSE(deliver(QEvent::User));
  EXPECT_FALSE(deliver(QEvent::User + 1));
  EXPECT_TRUE(deliver(QEvent::User + 2)) << "the next event is handled as usual";
  EXPECT_EQ(widget.Handled, 1);
  ASSERT_EQ(dialogs.Messages.size(), 2u);
  EXPECT_EQ(dialogs.Messages[0].Text, "Load Failure");
  EXPECT_EQ(dialogs.Messages[0].Caption, "Qor3");
  EXPECT_EQ(dialogs.Messages[0].Flags, MB_OK | MB_ICONERROR);
  EXPECT_EQ(dialogs.Messages[1].Text, "Unknown exception.");
}
