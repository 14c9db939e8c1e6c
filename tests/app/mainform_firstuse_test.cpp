// SPDX-License-Identifier: GPL-3.0-or-later
// The forms a session may never open are not built with the window: each is made on its first
// use, owned by the window and named as before, and stays the same object afterwards.
#include "mainform_fixture.h"

#include "app/aboutbox.h"
#include "documents/finddialogs.h"
#include "documents/previewform.h"
#include "documents/styleform.h"
#include "richedit/ruxrichedit.h"

namespace {

TEST_F(MainFormTest, FormsNotNeededAtTheStartAreMadeOnTheirFirstUse) {
  const struct {
    const char* Name;
    std::function<QObject*()> Use;
  } forms[] = {
      {"RuxRichEdit1", [&] { return Form->RuxRichEdit1.get(); }},
      {"AboutBox", [&] { return Form->AboutBox.get(); }},
      {"FindDialog1", [&] { return Form->FindDialog1.get(); }},
      {"ReplaceDialog1", [&] { return Form->ReplaceDialog1.get(); }},
  };
  for (const auto& f : forms) EXPECT_EQ(Form->findChild<QObject*>(QString::fromLatin1(f.Name)), nullptr) << f.Name;
  EXPECT_EQ(Form->findChild<TRuxPreviewForm*>(), nullptr);
  EXPECT_EQ(Form->findChild<TStyleForm*>(), nullptr);

  for (const auto& f : forms) {
    QObject* made = f.Use();
    ASSERT_NE(made, nullptr) << f.Name;
    EXPECT_EQ(Form->findChild<QObject*>(QString::fromLatin1(f.Name)), made) << f.Name;
    EXPECT_EQ(f.Use(), made) << f.Name;
  }
  EXPECT_TRUE(Form->RuxRichEdit1->isHidden());
  EXPECT_EQ(Form->RuxPreviewForm->parent(), Form.get());
  EXPECT_EQ(Form->findChild<TRuxPreviewForm*>(), Form->RuxPreviewForm.get());
  EXPECT_EQ(Form->StyleForm->parent(), Form.get());
}

}  // namespace
