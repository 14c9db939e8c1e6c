// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of the main window: the text area, each tool bar and each of
// their controls has a name, the status bar reads its panels, and no name is padded with blanks.
#include "mainform_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QToolBar>

#include "app/statusbar.h"
#include "richedit/ruxrichedit.h"

namespace {

struct TNode {
  QAccessible::Role Role;
  QString Name;
  QObject* Object;
  QAccessible::Role ParentRole;
};

// Every widget below the window with its accessible role and name. Entries of menus are actions,
// not widgets: their names are the menu captions, which the menu tests hold.
void Collect(QAccessibleInterface* node, QAccessible::Role parentRole, std::vector<TNode>& out) {
  if (!node) return;
  if (node->object() && node->object()->isWidgetType())
    out.push_back({node->role(), node->text(QAccessible::Name), node->object(), parentRole});
  for (int i = 0; i < node->childCount(); ++i) Collect(node->child(i), node->role(), out);
}

class MainFormAccessTest : public MainFormRealDocumentsTest {};

TEST_F(MainFormAccessTest, ToolBarsButtonsAndTheTextAreaHaveNamesWithoutPadding) {
  Start();
  Form->show();
  Form->Button("NewTypeRichItem")->trigger();
  QApplication::processEvents();
  Form->AppIdle();
  std::vector<TNode> nodes;
  Collect(QAccessible::queryAccessibleInterface(Form.get()), QAccessible::NoRole, nodes);

  int bars = 0, controls = 0;
  for (const TNode& n : nodes) {
    const QString what = n.Object->objectName() + " (role " + QString::number(int(n.Role), 16) + ")";
    EXPECT_EQ(n.Name, n.Name.trimmed()) << qPrintable(what);
    if (n.Role == QAccessible::ToolBar) {
      ++bars;
      EXPECT_FALSE(n.Name.isEmpty()) << qPrintable(what);
    }
    // Buttons, check buttons, buttons with a drop-down and the font boxes, but not separators.
    if (n.ParentRole == QAccessible::ToolBar && n.Role != QAccessible::Client) {
      ++controls;
      EXPECT_FALSE(n.Name.isEmpty()) << qPrintable(what);
    }
  }
  EXPECT_EQ(bars, 2);
  EXPECT_GT(controls, 30);

  TFileTabSheet* doc = Form->Documents().ActiveDocument();
  ASSERT_NE(doc, nullptr);
  QAccessibleInterface* text = QAccessible::queryAccessibleInterface(doc->FEditor);
  EXPECT_EQ(text->role(), QAccessible::EditableText);
  EXPECT_EQ(text->text(QAccessible::Name), doc->GetCaption());
}

TEST(StatusBarAccessibleTest, ReadsThePanelsInOrderTrimmedAndSkipsEmptyOnes) {
  TStatusBar bar;
  for (const char* text : {"", "Line 3  Column 7 ", "  Rich Text", "", "Insert"})
    bar.AddPanel({60, Qt::AlignLeft, QString::fromLatin1(text), true});
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&bar);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::StatusBar);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Line 3  Column 7, Rich Text, Insert"));
  bar.SetPanelText(4, QStringLiteral("Overwrite"));
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Line 3  Column 7, Rich Text, Overwrite"));
}

}  // namespace
