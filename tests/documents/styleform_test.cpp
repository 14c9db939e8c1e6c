// SPDX-License-Identifier: GPL-3.0-or-later
// The style-sheet editor over a real style list: new style names, Apply and Cancel, Delete, the
// first-page tabs and the font descriptions.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <functional>

#include "documents/styleform.h"
#include "support/scripted_dialogs.h"

namespace {

// Drives the modal style editor against a real style list and checks both its widgets and the list
// behind it. Execute does not return until the dialog closes, so Run arms a timer first and the
// test's callback acts from inside the dialog's event loop; NewStyle does the same for the name
// dialog opened from there. Answers to message and font dialogs must be queued in Dialogs before
// the click that needs them. The list starts with one style, the default, which is also the
// current one.
class StyleFormTest : public ::testing::Test {
protected:
  StyleFormTest() {
    Styles.Add(DefaultPageStyle());
    Styles.SetCurrentStyleName(DefaultPageStyle().Name);
  }
  // Runs the dialog; `during` acts while it is shown; Cancel closes it unless it closed itself.
  int Run(const std::function<void()>& during) {
    QTimer::singleShot(0, &Form, [&] {
      during();
      // A callback that clicked OkBtn has already closed the form, and its result must stand.
      // ApplyBtn leaves the form open, so those runs end here with a Cancel.
      if (Form.isVisible()) Form.CancelBtn->click();
    });
    return Form.Execute(Styles);
  }
  // Clicks New and answers its dialog with the name.
  void NewStyle(const QString& name) {
    // Armed before the click below, which returns only after the name dialog has closed.
    QTimer::singleShot(0, &Form, [&, name] {
      TNewStyleForm* f = Form.NewStyleForm();
      EXPECT_EQ(f->NameEB->text(), Form.StyleCB->currentText());
      f->NameEB->clear();
      EXPECT_FALSE(f->OkBtn->isEnabled());
      f->NameEB->setText(name);
      // Three blanks are enough to enable OK: the button only looks for an empty box, and a blank
      // name is refused after the click.
      EXPECT_TRUE(f->OkBtn->isEnabled());
      f->OkBtn->click();
    });
    Form.NewBtn->click();
  }
  // Names in list order, so comparing them also checks where a style was added.
  QStringList Names() const {
    QStringList n;
    for (int i = 0; i < Styles.Count(); ++i) n << Styles.StyleName(i);
    return n;
  }
  // Members are destroyed in reverse order, so the scripted answers and the list outlive the form
  // that uses them.
  TScriptedDialogs Dialogs;
  TRuxPageStyleList Styles;
  TStyleForm Form;
};

TEST_F(StyleFormTest, NewNamesAreTrimmedAndBlankOrDuplicateNamesRefused) {
  Dialogs.Answer(IDOK).Answer(IDOK);
  // The new style is current: Cancel still hands it to the open documents.
  EXPECT_EQ(Run([&] {
    EXPECT_FALSE(Form.DeleteBtn->isEnabled());  // one style
    NewStyle(QStringLiteral("   "));
    NewStyle(QStringLiteral("Default Style"));
    NewStyle(QStringLiteral("  Mine  "));
    NewStyle(QStringLiteral("default style"));
    EXPECT_EQ(Form.StyleCB->currentText(), "default style");
    EXPECT_TRUE(Form.DeleteBtn->isEnabled());
  }), QDialog::Accepted);
  ASSERT_EQ(Dialogs.Messages.size(), 2u);
  EXPECT_EQ(Dialogs.Messages[0].Text, "The style name may not be blank.");
  EXPECT_EQ(Dialogs.Messages[1].Text,
            "Unable to create new style -- style named \"Default Style\" already exists.\r\n\r\n"
            "Try again with a different name.");
  for (const TAskedMessage& m : Dialogs.Messages) {
    EXPECT_EQ(m.Caption, "Qor Error");
    EXPECT_EQ(m.Flags, MB_OK | MB_ICONERROR);
  }
  EXPECT_EQ(Names(), QStringList({"Default Style", "Mine", "default style"}));
  EXPECT_EQ(Styles.CurrentStyleName(), "default style");
  // A copy of the style shown.
  EXPECT_EQ(Styles.Find("Mine")->Header, DefaultPageStyle().Header);
}

TEST_F(StyleFormTest, ApplyThenCancelReportsOkOnlyForTheCurrentStyle) {
  TRuxPageStyle other = DefaultPageStyle();
  other.Name = QStringLiteral("Other");
  Styles.Add(other);
  // Apply on the current style: the dialog reports OK, closed by Cancel, Esc or its frame.
  const std::function<void()> closers[] = {
      [&] { Form.CancelBtn->click(); },
      [&] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&Form, &esc);
      },
      [&] { Form.close(); },
  };
  for (const auto& close : closers) {
    EXPECT_EQ(Run([&] {
                Form.InsideUD->setValue(Form.InsideUD->value() + 10);
                Form.ApplyBtn->click();
                close();
              }),
              QDialog::Accepted);
  }
  EXPECT_EQ(Styles.Find("Default Style")->InsideMargin, DefaultPageStyle().InsideMargin + 30);
  // Apply on another style: cancel, the change kept in the list, the current style unchanged.
  EXPECT_EQ(Run([&] {
              Form.StyleCB->setCurrentText(QStringLiteral("Other"));
              EXPECT_EQ(Form.InsideUD->value(), DefaultPageStyle().InsideMargin);
              Form.Headers[0].Left->setPlainText(QStringLiteral("one\ntwo"));
              Form.BorderCB[1][0]->setChecked(!Form.BorderCB[1][0]->isChecked());
              Form.ApplyBtn->click();
            }),
            QDialog::Rejected);
  EXPECT_EQ(Styles.Find("Other")->Header.Left, QStringList({"one", "two"}));
  EXPECT_NE(Styles.Find("Other")->Borders, DefaultPageStyle().Borders);
  EXPECT_EQ(Styles.CurrentStyleName(), "Default Style");
  // Select makes the style shown current; edits not collected by Select or Apply are dropped.
  EXPECT_EQ(Run([&] {
              EXPECT_EQ(Form.StyleCB->currentText(), "Default Style");
              Form.StyleCB->setCurrentText(QStringLiteral("Other"));
              Form.OkBtn->click();
            }),
            QDialog::Accepted);
  EXPECT_EQ(Styles.CurrentStyleName(), "Other");
  EXPECT_EQ(Run([&] { Form.ThicknessUD->setValue(99); }), QDialog::Rejected);
  EXPECT_EQ(Styles.Find("Other")->BorderWidth, DefaultPageStyle().BorderWidth);
}

TEST_F(StyleFormTest, DeleteAsksAndTheFirstStyleTakesOverTheCurrentOne) {
  TRuxPageStyle other = DefaultPageStyle();
  other.Name = QStringLiteral("Other");
  Styles.Add(other);
  Styles.SetCurrentStyleName(QStringLiteral("Other"));
  Dialogs.Answer(IDNO).Answer(IDYES);
  // The current style went: Cancel hands its successor to the open documents.
  EXPECT_EQ(Run([&] {
    EXPECT_EQ(Form.StyleCB->currentText(), "Other");
    Form.DeleteBtn->click();
    EXPECT_EQ(Styles.Count(), 2);
    Form.DeleteBtn->click();
    EXPECT_EQ(Form.StyleCB->currentText(), "Default Style");
    EXPECT_FALSE(Form.DeleteBtn->isEnabled());
  }), QDialog::Accepted);
  ASSERT_EQ(Dialogs.Messages.size(), 2u);
  EXPECT_EQ(Dialogs.Messages[0].Text, "Are you sure you want to permanently delete this style (Other)?");
  EXPECT_EQ(Dialogs.Messages[0].Caption, "Qor Delete Style");
  EXPECT_EQ(Dialogs.Messages[0].Flags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(Names(), QStringList({"Default Style"}));
  EXPECT_EQ(Styles.CurrentStyleName(), "Default Style");
}

TEST_F(StyleFormTest, FirstPageTabsFollowTheBoxAndKeepTheirTexts) {
  Run([&] {
    const bool different = DefaultPageStyle().DifferentFirstPage;
    EXPECT_EQ(Form.DifferentCB->isChecked(), different);
    // Whatever the default, the box is checked from here on and the click below unchecks it.
    if (!different) Form.DifferentCB->click();
    EXPECT_TRUE(Form.HeaderPC->isTabVisible(2));
    EXPECT_TRUE(Form.HeaderPC->isTabVisible(3));
    // Makes a page current that is about to be hidden; otherwise the later check for index 0 would
    // prove nothing.
    Form.HeaderPC->setCurrentIndex(2);
    Form.Headers[2].Center->setPlainText(QStringLiteral("first"));
    Form.DifferentCB->click();
    EXPECT_FALSE(Form.HeaderPC->isTabVisible(2));
    EXPECT_FALSE(Form.HeaderPC->isTabVisible(3));
    EXPECT_EQ(Form.HeaderPC->currentIndex(), 0);
    Form.OkBtn->click();
  });
  const TRuxPageStyle* style = Styles.GetCurrentStyle();
  EXPECT_FALSE(style->DifferentFirstPage);
  // The text was typed before the box was unchecked, and OK stores it although the flag is off.
  EXPECT_EQ(style->FirstPageHeader.Center, QStringList({"first"}));
}

TEST_F(StyleFormTest, FontLabelsDescribeTheFontAndFollowTheFontDialog) {
  TFont font;
  font.SetName(QStringLiteral("Arial"));
  font.SetSize(9);
  font.SetStyle(fsBold | fsUnderline | fsItalic);
  EXPECT_EQ(TStyleForm::FontDescription(font), "Arial, 9 pt, bold, italic, underline");
  QFont chosen(QStringLiteral("Courier New"));
  chosen.setPointSize(12);
  chosen.setStrikeOut(true);
  Dialogs.FontAnswers.push_back({true, chosen, QColor(Qt::blue)});
  Dialogs.FontAnswers.push_back({true, chosen, QColor(Qt::blue)});
  Run([&] {
    EXPECT_EQ(Form.Headers[1].FontLbl->text(), TStyleForm::FontDescription(DefaultPageStyle().Footer.Font));
    Form.Headers[1].FontBtn->click();
    EXPECT_EQ(Form.Headers[1].FontLbl->text(), "Courier New, 12 pt, strikeout");
    Form.Headers[1].FontBtn->click();  // opens with the colour chosen first
    Form.OkBtn->click();
  });
  EXPECT_EQ(Styles.GetCurrentStyle()->Footer.Font.Name(), "Courier New");
  // The colour chosen is the footer's; the dialog opened with the footer's own each time.
  EXPECT_EQ(Styles.GetCurrentStyle()->Footer.Font.Color(), clBlue);
  ASSERT_EQ(Dialogs.FontRequests.size(), 2u);
  EXPECT_EQ(Dialogs.FontRequests[0].Color, ColorToQColor(DefaultPageStyle().Footer.Font.Color()));
  EXPECT_EQ(Dialogs.FontRequests[1].Color, QColor(Qt::blue));
}

}  // namespace
