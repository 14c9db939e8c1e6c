// The dialog filter conversion that every open and save dialog relies on, and the font dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QTimer>

#include "platform/dialogs.h"

TEST(DialogFilter, ConvertsPairsToQtFilters) {
  struct Case { const char* in; QStringList out; };
  const Case cases[] = {
      {"Text files (*.txt)|*.txt", {"Text files (*.txt)"}},
      {"All|*.*|Rich|*.rtf;*.doc", {"All (*.*)", "Rich (*.rtf *.doc)"}},
      {"", {}},
      {"Dangling|", {"Dangling ()"}},
      {"Odd", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(DialogFilterToQt(c.in), c.out) << c.in;
}

// The Qt font dialog: confirmed, it hands back the font shown (with its effects) and leaves the
// colour; cancelled, it changes nothing.
TEST(QtFontDialog, ConfirmedAndCancelled) {
  // The Qt service, in place of the tests' scripted one, for this test only.
  struct TRestore {
    TDialogService* Previous = &Dialogs();
    ~TRestore() { SetDialogs(Previous); }
  } restore;
  SetDialogs(nullptr);
  for (const bool confirm : {true, false}) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSize(13);
    font.setUnderline(true);
    QColor color(Qt::darkGreen);
    QTimer::singleShot(0, [confirm] {
      auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      QFont chosen = dialog->currentFont();
      chosen.setStrikeOut(true);
      dialog->setCurrentFont(chosen);
      confirm ? dialog->accept() : dialog->reject();
    });
    EXPECT_EQ(Dialogs().FontDialog(font, color), confirm);
    EXPECT_EQ(font.family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(font.pointSize(), 13);
    EXPECT_TRUE(font.underline());
    EXPECT_EQ(font.strikeOut(), confirm);
    EXPECT_EQ(color, QColor(Qt::darkGreen));
  }
}
