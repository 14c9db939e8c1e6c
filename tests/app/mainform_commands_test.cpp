// The main window's commands: New's remembered kind, tab navigation, view changes, dropped
// files, the recent-file menus, the settings that need an empty window, and menu keys that win
// over the editor's own.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTimer>
#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolTip>
#include <QUrl>

#include <QTest>

#include "app/startup.h"
#include "app/statusbar.h"
#include "mainform_fixture.h"

namespace {

TEST_F(MainFormTest, NewButtonCreatesTheKindLastChosen) {
  Button("NewBtn")->trigger();
  Button("NewTypeRichItem")->trigger();
  Button("NewBtn")->trigger();
  EXPECT_EQ(Docs->Log, QStringList({"new untitled 0", "new untitled 1", "new untitled 1"}));
  EXPECT_EQ(Form->NewTypeMenu->defaultAction(), Button("NewTypeRichItem"));
  EXPECT_EQ(Form->Menu.Menu("FileNewItem")->defaultAction(), Item("NewRichTextItem"));
  Item("NewPlainTextItem")->trigger();
  EXPECT_EQ(Form->NewTypeMenu->defaultAction(), Button("NewTypePlainItem"));
  EXPECT_EQ(Form->NewKind(), vtPlainText);
}

// Each entry and button reaches its document operation.
TEST_F(MainFormTest, CommandsReachTheActiveDocument) {
  const struct { const char* Action; const char* Logged; } cases[] = {
    {"FileSaveItem", "save"}, {"SaveBtn", "save"}, {"PopupSaveItem", "save"}, {"FileSaveAsItem", "save as"},
    {"PopupSaveAsItem", "save as"}, {"FileSaveAllItem", "save all"}, {"EditUndoItem", "undo"},
    {"RedoBtn", "redo"}, {"EditCutItem", "cut"}, {"CopyBtn", "copy"}, {"EditPasteItem", "paste"},
    {"EditSelectAllItem", "select all"}, {"WordWrapWindowItem", "wrap 1"}, {"WordWrapPrinterItem", "wrap 2"},
    {"WordWrapNoneItem", "wrap 0"}, {"TestBtn", "test line"}, {"FileOpenItem", "open dialog "},
  };
  Docs->Add();
  for (const auto& c : cases) {
    Docs->Log.clear();
    QAction* a = Item(c.Action) ? Item(c.Action) : Button(c.Action);
    ASSERT_NE(a, nullptr) << c.Action;
    a->trigger();
    EXPECT_EQ(Docs->Log, QStringList{QString::fromLatin1(c.Logged)}) << c.Action;
  }
  Docs->Log.clear();
  Button("InsertDateBtn")->trigger();
  ASSERT_EQ(Docs->Log.size(), 1);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^insert \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$"))
                  .match(Docs->Log[0]).hasMatch())
      << Docs->Log[0].toStdString();
  Docs->Log.clear();
  Button("PopupCloseAllItem")->trigger();
  EXPECT_EQ(Docs->Log, QStringList({"close all"}));
  // Without a document the document commands do nothing.
  Item("FileCloseItem")->trigger();
  Item("EditInsertDateItem")->trigger();
  EXPECT_EQ(Docs->Log, QStringList({"close all"}));
}

TEST_F(MainFormTest, GoToTabRules) {
  struct {
    int Tabs, Active;
    const char* Item;
    int Expected;  // -1: nothing happens
  } cases[] = {
    {1, 0, "GoToLastTabItem", -1},  {1, 0, "GoToFirstTabItem", 0}, {3, 2, "GoToFirstTabItem", 0},
    {3, 0, "GoToLastTabItem", 2},   {3, 2, "GoToNextTabItem", 0},  {3, 0, "GoToNextTabItem", 1},
    {3, 0, "GoToPrevTabItem", 2},   {3, 2, "GoToPrevTabItem", 1},  {1, 0, "GoToNextTabItem", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 of %2 tabs, %3").arg(c.Active).arg(c.Tabs).arg(c.Item).toStdString());
    while (Docs->PageCount() > 0) Docs->Remove(0);
    for (int i = 0; i < c.Tabs; ++i) Docs->Add();
    Docs->SetActivePageIndex(c.Active);
    Docs->Log.clear();
    Item(c.Item)->trigger();
    EXPECT_EQ(Docs->Log, c.Expected < 0 ? QStringList() : QStringList{QStringLiteral("activate %1").arg(c.Expected)});
  }
}

TEST_F(MainFormTest, ViewAsAsksOnlyWhenTheViewChanges) {
  Docs->Add({.FileName = "/tmp/a.txt", .Kind = vtPlainText});
  Item("ViewAsPlainTextItem")->trigger();
  EXPECT_EQ(Docs->Log, QStringList());
  Docs->AllowReload = false;
  Item("ViewAsFileDumpItem")->trigger();
  EXPECT_EQ(Docs->Log, QStringList({"query reload"}));
  EXPECT_EQ(Docs->Active().Kind, vtPlainText);
  Docs->AllowReload = true;
  Docs->Log.clear();
  Item("ViewAsRichTextItem")->trigger();
  EXPECT_EQ(Docs->Log, QStringList({"query reload", "view 1"}));
}

TEST_F(MainFormTest, ResetFontTakesTheDefaultFontOfTheView) {
  Config.TextFont.SetName(QStringLiteral("Text Face"));
  Config.RtfFont.SetName(QStringLiteral("Rich Face"));
  Config.DumpFont.SetName(QStringLiteral("Dump Face"));
  Item("DocResetFontItem")->trigger();  // no document: nothing
  for (TViewType view : {vtPlainText, vtRichText, vtFileDump}) Docs->Add({.Kind = view});
  for (int i = 0; i < 3; ++i) {
    Docs->SetActivePageIndex(i);
    Item("DocResetFontItem")->trigger();
  }
  EXPECT_EQ(Docs->Log.filter(QStringLiteral("font")),
            QStringList({"font Text Face", "font Rich Face", "font Dump Face"}));
}

TEST_F(MainFormTest, DocumentTypesOpensTheDialogOverTheConfiguration) {
  QString shown;
  QTimer::singleShot(0, [&shown] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      shown = QString::fromLatin1(dialog->metaObject()->className());
      static_cast<QDialog*>(dialog)->reject();
    }
  });
  Item("OptionsDocTypesItem")->trigger();
  EXPECT_EQ(shown, QStringLiteral("TDocumentTypesForm"));
}

TEST_F(MainFormTest, DroppedFilesOpenInDropOrder) {
  Docs->Add();
  QWidget* editor = static_cast<QTabWidget*>(Docs->Widget())->currentWidget();
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile("/tmp/c.txt"), QUrl::fromLocalFile("/tmp/a.txt"), QUrl::fromLocalFile("/tmp/b.rtf")});
  // Dropped over the editor, the files still open as documents rather than being pasted as text.
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  EXPECT_TRUE(Form->HandleFileDrag(editor, &enter));
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  EXPECT_TRUE(Form->HandleFileDrag(editor, &drop));
  EXPECT_EQ(Docs->Log, QStringList({"open /tmp/c.txt", "open /tmp/a.txt", "open /tmp/b.rtf"}));
  // Dragged text is the editor's business.
  QMimeData text;
  text.setText(QStringLiteral("words"));
  QDropEvent textDrop(QPointF(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  EXPECT_FALSE(Form->HandleFileDrag(editor, &textDrop));
  EXPECT_EQ(Docs->Log.size(), 3);
}

// Names from the start-up and a later copy open after the event that brought them, in order.
TEST_F(MainFormTest, HandedOverNamesOpenInOrderAfterTheCurrentEvent) {
  CallOpenDocument(QStringLiteral("/tmp/first.txt"), false);
  CallOpenDocument(QStringLiteral("/tmp/second.txt"), true);
  EXPECT_EQ(Docs->Log, QStringList());
  QApplication::processEvents();
  EXPECT_EQ(Docs->Log, QStringList({"open /tmp/first.txt", "open /tmp/second.txt ro"}));
}

TEST_F(MainFormTest, ReopenOpensTheFileAndRemembersItsFolder) {
  Config.MRU.Add(QStringLiteral("/srv/a&b.rtf"));
  Config.MRU.Add(QStringLiteral("/home/u/notes/b.txt"));
  QMenu* reopen = Form->Menu.Menu("FileReopenItem");
  emit Form->Menu.Menu("FileMenu")->aboutToShow();
  ASSERT_EQ(reopen->actions().size(), 2);
  EXPECT_EQ(reopen->actions()[1]->text(), QStringLiteral("/srv/a&b.rtf"));
  EXPECT_TRUE(Item("FileReopenItem")->isEnabled());
  ASSERT_EQ(Form->PopupMenu2->actions().size(), 2);
  EXPECT_EQ(Form->PopupMenu2->actions()[0]->text(), QStringLiteral("/home/u/notes/b.txt"));
  EXPECT_FALSE(Form->PopupMenu2->actions()[0]->icon().isNull());

  Form->PopupMenu2->actions()[0]->trigger();
  EXPECT_EQ(Docs->Log, QStringList({"open /home/u/notes/b.txt"}));
  Button("OpenBtn")->trigger();
  EXPECT_EQ(Docs->Log.last(), QStringLiteral("open dialog /home/u/notes"));
  reopen->actions()[1]->trigger();
  EXPECT_EQ(Docs->OpenDir, QStringLiteral("/srv"));

  // An empty list leaves Reopen without entries and disabled.
  Config.MRU.SetMaxCount(0);
  emit Form->PopupMenu2->aboutToShow();
  EXPECT_TRUE(reopen->actions().isEmpty());
  EXPECT_FALSE(Item("FileReopenItem")->isEnabled());
  EXPECT_TRUE(Form->PopupMenu2->actions().isEmpty());
}

TEST_F(MainFormTest, TabWrapAndStayOnTopRefuseWhileDocumentsAreOpen) {
  Docs->Add();
  Dialogs.Answer(IDOK).Answer(IDOK);
  Item("OptionsWrapTabsItem")->trigger();
  Item("OptionsStayOnTopItem")->trigger();
  ASSERT_EQ(Dialogs.Messages.size(), 2u);
  EXPECT_EQ(Dialogs.Messages[0].Text,
            QStringLiteral("You must close all document windows before changing the Wrap Document Tabs setting."));
  EXPECT_EQ(Dialogs.Messages[1].Text,
            QStringLiteral("You must close all document windows before changing the Stay On Top setting."));
  EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("Qor3"));
  EXPECT_FALSE(Item("OptionsWrapTabsItem")->isChecked());
  EXPECT_FALSE(Item("OptionsStayOnTopItem")->isChecked());
  EXPECT_FALSE(Docs->MultiLine);

  Docs->Remove(0);
  Item("OptionsWrapTabsItem")->trigger();
  Item("OptionsStayOnTopItem")->trigger();
  EXPECT_EQ(Dialogs.Messages.size(), 2u);
  EXPECT_TRUE(Item("OptionsWrapTabsItem")->isChecked());
  EXPECT_TRUE(Docs->MultiLine);
  EXPECT_TRUE(Item("OptionsStayOnTopItem")->isChecked());
  EXPECT_TRUE(Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(MainFormTest, EditorOptionsReachEveryEditor) {
  Docs->Add();
  Item("OptionsAutoWordSelItem")->trigger();
  Item("OptionsSelectionBarItem")->trigger();
  EXPECT_TRUE(Docs->AutoWordSelect);
  EXPECT_FALSE(Docs->SelectionBar);
  EXPECT_TRUE(Config.AutoWordSelect);
  EXPECT_FALSE(Config.ShowSelectionBar);
  Form->AppIdle();
  EXPECT_TRUE(Item("OptionsAutoWordSelItem")->isChecked());
  EXPECT_FALSE(Item("OptionsSelectionBarItem")->isChecked());
}

TEST_F(MainFormTest, CloseRequestRemembersOpenFilesAndIsRefusedOnCancel) {
  Config.RememberOpenFiles = true;
  Config.OpenFiles = QStringList{"/old/stale.txt"};
  Docs->Add({.FileName = "/tmp/one.txt"});
  Docs->Add({.FileName = ""});  // never saved: nothing to remember
  Docs->Add({.FileName = " /tmp/three.rtf "});
  Form->show();
  Docs->RefuseCloseAt = 2;
  EXPECT_FALSE(Form->close());
  EXPECT_TRUE(Form->isVisible());
  EXPECT_EQ(Config.OpenFiles, QStringList({"/tmp/one.txt"}));
  Docs->RefuseCloseAt = -1;
  EXPECT_TRUE(Form->close());
  EXPECT_EQ(Config.OpenFiles, QStringList({"/tmp/one.txt", "/tmp/three.rtf"}));
  // Without remembering, the list is emptied.
  Config.RememberOpenFiles = false;
  Form->show();
  EXPECT_TRUE(Form->close());
  EXPECT_TRUE(Config.OpenFiles.isEmpty());
}

TEST_F(MainFormTest, SaveAndRestoreConfigurationAsk) {
  Config.ToolbarVisible = true;
  Dialogs.Answer(IDNO);
  Item("OptionsRestoreConfigItem")->trigger();
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0].Text, QStringLiteral("Restore configuration information now?"));
  EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("Qor3"));
  Dialogs.Answer(IDNO);
  Item("OptionsSaveConfigItem")->trigger();
  ASSERT_EQ(Dialogs.Messages.size(), 2u);
  EXPECT_EQ(Dialogs.Messages[1].Text, QStringLiteral("Save current configuration information now?"));
  EXPECT_EQ(Dialogs.Messages[1].Flags, unsigned(MB_YESNO | MB_ICONQUESTION));
}

TEST_F(MainFormTest, ApplyConfigurationSetsBarsAndChecks) {
  Config.ToolbarVisible = false;
  Config.StatusbarVisible = false;
  Config.WrapTabs = true;
  Config.AutoWordSelect = true;
  Config.ShowSelectionBar = false;
  Config.ToolbarLargeIcons = true;
  Config.ToolbarText = true;
  Form->ApplyConfiguration();
  Form->show();
  EXPECT_FALSE(Form->CoolBar1->isVisible());
  EXPECT_FALSE(Form->StatusBar->isVisible());
  EXPECT_TRUE(Docs->MultiLine);
  EXPECT_TRUE(Item("OptionsWrapTabsItem")->isChecked());
  EXPECT_TRUE(Item("OptionsAutoWordSelItem")->isChecked());
  EXPECT_FALSE(Item("OptionsSelectionBarItem")->isChecked());
  EXPECT_EQ(Form->StandardTB->iconSize(), QSize(24, 24));
  EXPECT_EQ(Form->FormatTB->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
  Config.ToolbarIcons = false;
  Form->ApplyConfiguration();
  EXPECT_TRUE(Button("SaveBtn")->icon().isNull());
}

TEST_F(MainFormTest, StandardBarShowsToolTipsOnlyWithHints) {
  Form->show();
  QWidget* save = Form->StandardTB->widgetForAction(Button("SaveBtn"));
  QWidget* bold = Form->FormatTB->widgetForAction(Button("BoldBtn"));
  // The tip on show before the request says whether the button put up its own.
  auto tipShown = [](QWidget* w) {
    const QPoint at = w->mapToGlobal(QPoint(2, 2));
    QToolTip::showText(at, QStringLiteral("(none)"), w);
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), at);
    QApplication::sendEvent(w, &help);
    return QToolTip::text() != QStringLiteral("(none)");
  };
  EXPECT_TRUE(tipShown(save));
  Config.ToolbarHints = false;
  Form->ApplyConfiguration();
  EXPECT_FALSE(tipShown(save));
  EXPECT_TRUE(tipShown(bold));  // the formatting bar keeps its tips
  QToolTip::hideText();
}

// Keys typed into the editor: the menu's shortcuts win over the editor's standard keys.
TEST_F(MainFormTest, MenuKeysWinOverTheEditorsKeys) {
  QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
  Docs->Add({.SelLength = 3});
  Docs->Add({.CanUndo = true, .SelLength = 3});
  Form->show();
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  auto* editor = qobject_cast<QTextEdit*>(static_cast<QTabWidget*>(Docs->Widget())->currentWidget());
  editor->setPlainText(QStringLiteral("some text"));
  editor->setFocus();
  Form->AppIdle();
  auto press = [&](Qt::Key key, Qt::KeyboardModifiers mods) {
    QTest::keyClick(editor, key, mods);
    QApplication::processEvents();
  };
  press(Qt::Key_Insert, Qt::ControlModifier);
  press(Qt::Key_Insert, Qt::ShiftModifier);
  press(Qt::Key_Backspace, Qt::AltModifier);
  press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Docs->Log, QStringList({"copy", "paste", "undo", "close"}));
  EXPECT_EQ(Docs->PageCount(), 1);
  // A key whose entry is disabled stays the editor's: nothing can be undone, so no Undo.
  Docs->Active().CanUndo = false;
  editor = qobject_cast<QTextEdit*>(static_cast<QTabWidget*>(Docs->Widget())->currentWidget());
  editor->setFocus();
  Form->AppIdle();
  Docs->Log.clear();
  press(Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(Docs->Log, QStringList());
}

}  // namespace
