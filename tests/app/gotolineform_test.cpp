// SPDX-License-Identifier: GPL-3.0-or-later
// The Go To Line dialog: what its box takes, and Ok only with a number in it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/gotolineform.h"

namespace {

TEST(GotoLineForm, BoxTakesUpToEightDigitsAndOkNeedsOne) {
  TGotoLineForm form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Go To Line"));
  form.SetLineNumber(12);
  EXPECT_EQ(form.LineEB->text(), QStringLiteral("12"));
  EXPECT_TRUE(form.OkBtn->isEnabled());
  EXPECT_TRUE(form.OkBtn->isDefault());

  form.LineEB->clear();
  EXPECT_FALSE(form.OkBtn->isEnabled()) << "an empty box names no line";
  QTest::keyClicks(form.LineEB, "4x-2 ");
  EXPECT_EQ(form.LineEB->text(), QStringLiteral("42"));
  EXPECT_EQ(form.LineNumber(), 42);
  form.LineEB->clear();
  QTest::keyClicks(form.LineEB, "1234567890");
  EXPECT_EQ(form.LineEB->text(), QStringLiteral("12345678"));
  EXPECT_TRUE(form.OkBtn->isEnabled());
}

// Shown, the box has the focus with its number selected, so typing replaces it.
TEST(GotoLineForm, TypingReplacesTheShownLine) {
  TGotoLineForm form;
  form.SetLineNumber(7);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::keyClicks(form.focusWidget(), "31");
  EXPECT_EQ(form.LineEB->text(), QStringLiteral("31"));
}

}  // namespace
