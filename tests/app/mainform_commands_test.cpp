// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands: New's remembered kind, tab navigation, view changes, dropped
// files, the recent-file menus, the settings that need an empty window, and menu keys that win
// over the editor's own.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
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

#include <utility>

#include "app/gotolineform.h"
#include "app/startup.h"
#include "app/statusbar.h"
#include "mainform_fixture.h"

namespace {

// The number in the log is the view kind, 0 for plain text and 1 for rich text. New starts with 0;
// choosing rich text creates such a document at once and also becomes what the next New repeats.
// Both the button's drop-down and the File menu's New submenu mark the remembered kind as their
// default action, and a choice in either one moves both.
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

// The file commands reach the document set with the active document.
TEST_F(MainFormTest, FileCommandsReachTheActiveDocument) {
  // "open dialog " ends in a blank because the start folder follows it, and no file has been
  // opened yet to supply one. "view 1" is the rich text view.
  const struct { const char* Action; const char* Logged; } cases[] = {
    {"FileSaveItem", "save"}, {"SaveBtn", "save"}, {"PopupSaveItem", "save"}, {"FileSaveAsItem", "save as"},
    {"PopupSaveAsItem", "save as"}, {"FileSaveAllItem", "save all"}, {"FileOpenItem", "open dialog "},
    {"ViewAsRichTextItem", "view 1"},
  };
  Docs->Add();
  Docs->Add();
  Docs->SetActivePageIndex(0);
  for (const auto& c : cases) {
    Docs->Log.clear();
    // Some names belong to the menu and others to the tool bars and pop-up menus, so a name that
    // Item does not find is looked up with Button.
    QAction* a = Item(c.Action) ? Item(c.Action) : Button(c.Action);
    ASSERT_NE(a, nullptr) << c.Action;
    a->trigger();
    EXPECT_EQ(Docs->Log, QStringList{QString::fromLatin1(c.Logged)}) << c.Action;
  }
  Docs->Log.clear();
  // Closing all also sets up the next part, which needs an empty document set. Its log entry stays
  // in place, so the last check shows that none of the later commands added another.
  Button("PopupCloseAllItem")->trigger();
  EXPECT_EQ(Docs->Log, QStringList({"close all"}));
  // Without a document the document commands do nothing.
  for (const char* n : {"FileCloseItem", "FileSaveItem", "EditInsertDateItem", "EditUndoItem", "ViewAsFileDumpItem",
                        "DocResetFontItem", "WordWrapWindowItem"})
    Item(n)->trigger();
  for (const char* n : {"CloseBtn", "PasteBtn", "TestBtn"}) Button(n)->trigger();
  EXPECT_EQ(Docs->Log, QStringList({"close all"}));
}

// The editing commands act in the active document's editor and leave the other documents alone.
TEST_F(MainFormTest, EditingCommandsActOnTheActiveEditor) {
  // The clipboard is shared by the whole process, so text left by an earlier test could otherwise
  // pass for the result of a copy here.
  QGuiApplication::clipboard()->clear();
  TFileTabSheet& other = Docs->Add();
  other.InsertText(QStringLiteral("other"));
  TFileTabSheet& doc = Docs->Add();
  doc.InsertText(QStringLiteral("one two"));
  auto text = [&doc] { return doc.FEditor->Text(); };
  Item("EditSelectAllItem")->trigger();
  EXPECT_EQ(doc.GetSelLength(), 7);
  Button("CopyBtn")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("one two"));
  // Positions 0 to 4 cover "one " with its blank, so the cut leaves "two" and the later paste at
  // position 3 gives "twoone ".
  doc.SetSelection(0, 4);
  Item("EditCutItem")->trigger();
  EXPECT_EQ(text(), QStringLiteral("two"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("one "));
  doc.SetSelection(3, 3);
  Button("PasteBtn")->trigger();
  EXPECT_EQ(text(), QStringLiteral("twoone "));
  // One undo takes back the paste alone and leaves the earlier cut in force; redo then puts the
  // pasted text back.
  Item("EditUndoItem")->trigger();
  EXPECT_EQ(text(), QStringLiteral("two"));
  Button("RedoBtn")->trigger();
  EXPECT_EQ(text(), QStringLiteral("twoone "));

  // With everything selected the date replaces the text. The pattern is anchored at both ends, so
  // any remainder of "twoone " would fail the match.
  doc.SelectAll();
  Button("InsertDateBtn")->trigger();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$")).match(text()).hasMatch())
      << text().toStdString();
  // Three lines are loaded because the button puts its text in as a new third line, pushing
  // "three" down to the fourth.
  doc.FEditor->SetText(QStringLiteral("one\rtwo\rthree"));
  Button("TestBtn")->trigger();
  EXPECT_EQ(doc.FEditor->GetText(QStringLiteral("\r")), QStringLiteral("one\rtwo\rSome Text\rthree"));

  for (auto [item, mode] : {std::pair{"WordWrapWindowItem", wwtWindow}, std::pair{"WordWrapPrinterItem", wwtPrinter},
                            std::pair{"WordWrapNoneItem", wwtNone}}) {
    Item(item)->trigger();
    EXPECT_EQ(doc.FWordWrap, mode) << item;
  }
  // The second document was added last and is the active one. The first must keep its text and the
  // wrap mode it took from the configuration, although three wrap commands have run.
  EXPECT_EQ(other.FEditor->Text(), QStringLiteral("other"));
  EXPECT_EQ(other.GetWordWrap(), Config.TextWordWrapTo);
  EXPECT_TRUE(Docs->Log.isEmpty()) << "nothing went through the document set";
}

// Answers the next Go To Line dialog: keeps the number it showed, types the answer and presses
// Ok or Cancel.
void AnswerGoToLine(QString& shown, const QString& typed, bool ok) {
  // The dialog is modal and holds up the caller until it closes, so the answer has to be queued
  // before the command is triggered; the dialog's own event loop then runs it. The typed text is
  // copied into the lambda, but shown is a reference and must outlive the timer.
  QTimer::singleShot(0, [&shown, typed, ok] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* form = qobject_cast<TGotoLineForm*>(modal);
    // With no modal window the cast gives null and nothing happens. Some other dialog is rejected,
    // as it would otherwise wait for input and hang the test.
    if (!form) {
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      return;
    }
    // Read before the next line overwrites the number the dialog came up with.
    shown = form->LineEB->text();
    form->LineEB->setText(typed);
    (ok ? form->OkBtn : form->CancelBtn)->click();
  });
}

TEST_F(MainFormTest, GoToLineMovesTheCaretAndKeepsItsColumn) {
  QString asked;
  AnswerGoToLine(asked, QStringLiteral("1"), false);
  Item("SearchGoToLineItem")->trigger();
  // No dialog opened, so the queued answer is still pending. It has to run out here, while nothing
  // is modal, or it would answer the first dialog of the cases below.
  QApplication::processEvents();
  EXPECT_EQ(asked, QString()) << "without a document nothing is asked";

  TFileTabSheet& doc = Docs->Add();
  doc.InsertText(QStringLiteral("first line\rsecond line\rthird\rfourth line"));
  const struct {
    const char* Name;
    int Line, Column;  // where the caret starts, zero-based
    const char* Typed;
    bool Ok;
    int ToLine, ToColumn;
  } cases[] = {
    {"down a line", 0, 7, "2", true, 1, 7},
    {"to a shorter line", 1, 7, "3", true, 2, 5},
    {"past the last line keeps the column", 2, 3, "99999999", true, 3, 3},
    {"to the first line", 3, 4, "1", true, 0, 4},
    {"line 0 is the first", 2, 2, "0", true, 0, 2},
    {"cancelled", 1, 2, "3", false, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Places the caret anew, so no case depends on where the one before it ended.
    doc.GoToPosition(c.Line, c.Column);
    QString shown;
    AnswerGoToLine(shown, QString::fromLatin1(c.Typed), c.Ok);
    Item("SearchGoToLineItem")->trigger();
    EXPECT_EQ(shown, QString::number(c.Line + 1));
    EXPECT_EQ(doc.GetLine(), c.ToLine);
    EXPECT_EQ(doc.GetColumn(), c.ToColumn);
  }
}

// Next and Previous wrap around: from tab 2 of three Next goes to 0, and from 0 Previous goes to
// 2. With a single tab, Last does nothing, while First and Next still activate tab 0.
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
    // Drops whatever the set-up logged, leaving just the command's own entry to compare.
    Docs->Log.clear();
    Item(c.Item)->trigger();
    EXPECT_EQ(Docs->Log, c.Expected < 0 ? QStringList() : QStringList{QStringLiteral("activate %1").arg(c.Expected)});
  }
}

// The view already shown is not reloaded; another one is (the document set asks about changes).
TEST_F(MainFormTest, ViewAsReloadsOnlyWhenTheViewChanges) {
  Docs->Add(vtPlainText, QStringLiteral("/tmp/a.txt"));
  Item("ViewAsPlainTextItem")->trigger();
  EXPECT_EQ(Docs->Log, QStringList());
  Item("ViewAsFileDumpItem")->trigger();
  EXPECT_EQ(Docs->Log, QStringList({"view 2"}));
}

TEST_F(MainFormTest, ResetFontTakesTheDefaultFontOfTheView) {
  Item("DocResetFontItem")->trigger();  // no document: nothing
  // The documents land at indexes 0, 1 and 2 in this order, which the expected list of faces at
  // the end follows.
  for (TViewType view : {vtPlainText, vtRichText, vtFileDump}) Docs->Add(view);
  TFont2 changed;
  changed.SetName(QStringLiteral("Changed Face"));
  // Each document first gets a face that is none of the defaults, so a reset that did nothing
  // would show up as "Changed Face".
  for (int i = 0; i < 3; ++i) Docs->Doc(i).SetDocumentFont(changed);
  // The default fonts change after the documents exist, so the reset has to read the configuration
  // when it is triggered and not rely on a font taken at creation.
  Config.TextFont.SetName(QStringLiteral("Text Face"));
  Config.RtfFont.SetName(QStringLiteral("Rich Face"));
  Config.DumpFont.SetName(QStringLiteral("Dump Face"));
  QStringList faces;
  for (int i = 0; i < 3; ++i) {
    Docs->SetActivePageIndex(i);
    Item("DocResetFontItem")->trigger();
    faces << Docs->Doc(i).FEditor->GetFont().Name();
  }
  EXPECT_EQ(faces, QStringList({"Text Face", "Rich Face", "Dump Face"}));
}

TEST_F(MainFormTest, DocumentTypesOpensTheDialogOverTheConfiguration) {
  QString shown;
  // Queued ahead of the trigger, as the modal dialog blocks it. The class name is taken while the
  // dialog is open, and reject then lets the command return.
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
  QWidget* editor = Docs->Add().FEditor;
  QMimeData files;
  // The names are deliberately out of alphabetical order, so sorting them would fail the check on
  // drop order.
  files.setUrls({QUrl::fromLocalFile("/tmp/c.txt"), QUrl::fromLocalFile("/tmp/a.txt"), QUrl::fromLocalFile("/tmp/b.rtf")});
  // Dropped over the editor, the files still open as documents rather than being pasted as text.
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  // Qt delivers a drop only where the drag was accepted, so the enter event has to be both handled
  // and accepted.
  EXPECT_TRUE(Form->HandleFileDrag(editor, &enter));
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  EXPECT_TRUE(Form->HandleFileDrag(editor, &drop));
  EXPECT_EQ(Docs->Log, QStringList({"open /tmp/c.txt", "open /tmp/a.txt", "open /tmp/b.rtf"}));
  // Dragged text is the editor's business.
  QMimeData text;
  text.setText(QStringLiteral("words"));
  QDropEvent textDrop(QPointF(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  // False leaves the event to the editor. The log still has its three entries from the file drop.
  EXPECT_FALSE(Form->HandleFileDrag(editor, &textDrop));
  EXPECT_EQ(Docs->Log.size(), 3);
}

// Names from the start-up and a later copy open after the event that brought them, in order.
TEST_F(MainFormTest, HandedOverNamesOpenInOrderAfterTheCurrentEvent) {
  // The call only queues the name: the log is empty until events are processed. The second
  // argument shows up as "ro" in the log.
  CallOpenDocument(QStringLiteral("/tmp/first.txt"), false);
  CallOpenDocument(QStringLiteral("/tmp/second.txt"), true);
  EXPECT_EQ(Docs->Log, QStringList());
  QApplication::processEvents();
  EXPECT_EQ(Docs->Log, QStringList({"open /tmp/first.txt", "open /tmp/second.txt ro"}));
}

TEST_F(MainFormTest, ReopenOpensTheFileAndRemembersItsFolder) {
  // The newest name comes first in the list, so this one, added before the other, ends up at index
  // 1 in both menus.
  Config.MRU.Add(QStringLiteral("/srv/a&b.rtf"));
  Config.MRU.Add(QStringLiteral("/home/u/notes/b.txt"));
  QMenu* reopen = Form->Menu.Menu("FileReopenItem");
  // The recent-file entries are filled in when a menu is about to show. Emitting the signal does
  // that without opening a menu, and it fills the pop-up of the Open button as well as Reopen.
  emit Form->Menu.Menu("FileMenu")->aboutToShow();
  ASSERT_EQ(reopen->actions().size(), 2);
  EXPECT_EQ(reopen->actions()[1]->text(), QStringLiteral("/srv/a&b.rtf"));
  EXPECT_TRUE(Item("FileReopenItem")->isEnabled());
  ASSERT_EQ(Form->PopupMenu2->actions().size(), 2);
  EXPECT_EQ(Form->PopupMenu2->actions()[0]->text(), QStringLiteral("/home/u/notes/b.txt"));
  EXPECT_FALSE(Form->PopupMenu2->actions()[0]->icon().isNull());

  Form->PopupMenu2->actions()[0]->trigger();
  EXPECT_EQ(Docs->Log, QStringList({"open /home/u/notes/b.txt"}));
  // Opening /home/u/notes/b.txt from the list left its folder behind as the place where the open
  // dialog starts.
  Button("OpenBtn")->trigger();
  EXPECT_EQ(Docs->Log.last(), QStringLiteral("open dialog /home/u/notes"));
  reopen->actions()[1]->trigger();
  EXPECT_EQ(Docs->OpenDir, QStringLiteral("/srv"));

  // An empty list leaves Reopen without entries and disabled.
  Config.MRU.SetMaxCount(0);
  // The pop-up's signal refills both menus too, so Reopen loses its entries and is disabled
  // although the File menu was not shown again.
  emit Form->PopupMenu2->aboutToShow();
  EXPECT_TRUE(reopen->actions().isEmpty());
  EXPECT_FALSE(Item("FileReopenItem")->isEnabled());
  EXPECT_TRUE(Form->PopupMenu2->actions().isEmpty());
}

TEST_F(MainFormTest, TabWrapAndStayOnTopRefuseWhileDocumentsAreOpen) {
  Docs->Add();
  // One answer for each of the two messages, queued beforehand because each message waits for its
  // reply inside the trigger.
  Dialogs.Answer(IDOK).Answer(IDOK);
  Item("OptionsWrapTabsItem")->trigger();
  Item("OptionsStayOnTopItem")->trigger();
  ASSERT_EQ(Dialogs.Messages.size(), 2u);
  EXPECT_EQ(Dialogs.Messages[0].Text,
            QStringLiteral("You must close all document windows before changing the Wrap Document Tabs setting."));
  EXPECT_EQ(Dialogs.Messages[1].Text,
            QStringLiteral("You must close all document windows before changing the Stay On Top setting."));
  EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("Qor3"));
  // Triggering a checkable action flips its check mark before the handler runs, so a refusal also
  // has to put the mark back.
  EXPECT_FALSE(Item("OptionsWrapTabsItem")->isChecked());
  EXPECT_FALSE(Item("OptionsStayOnTopItem")->isChecked());
  EXPECT_FALSE(Docs->MultiLine);

  Docs->Remove(0);
  Item("OptionsWrapTabsItem")->trigger();
  Item("OptionsStayOnTopItem")->trigger();
  // Still two messages: with no document left, the same commands go through without a word.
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
  // The idle refresh also touches the menu, so the check marks are read after it has run and must
  // agree with the new settings.
  Form->AppIdle();
  EXPECT_TRUE(Item("OptionsAutoWordSelItem")->isChecked());
  EXPECT_FALSE(Item("OptionsSelectionBarItem")->isChecked());
}

// The list of open files is rebuilt on each close request. Refused at index 2, it holds only the
// name from index 0, since index 1 has no file; the stale entry is gone. Once the close goes
// through, the third name is there as well, without the blanks around it.
TEST_F(MainFormTest, CloseRequestRemembersOpenFilesAndIsRefusedOnCancel) {
  Config.RememberOpenFiles = true;
  Config.OpenFiles = QStringList{"/old/stale.txt"};
  Docs->Add(vtPlainText, QStringLiteral("/tmp/one.txt"));
  Docs->Add();  // never saved: nothing to remember
  Docs->Add(vtRichText).FFileName = QStringLiteral(" /tmp/three.rtf ");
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
  // The successful close hid the window, so it is shown again before the next request.
  Form->show();
  EXPECT_TRUE(Form->close());
  EXPECT_TRUE(Config.OpenFiles.isEmpty());
}

// Both questions are answered No, so the test covers the wording, caption and buttons of the
// questions and not what a Yes would do.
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
  // A child of a hidden window is never visible, so the two checks below would pass whatever the
  // settings were if the window were not shown first.
  Form->show();
  EXPECT_FALSE(Form->CoolBar1->isVisible());
  EXPECT_FALSE(Form->StatusBar->isVisible());
  EXPECT_TRUE(Docs->MultiLine);
  EXPECT_TRUE(Item("OptionsWrapTabsItem")->isChecked());
  EXPECT_TRUE(Item("OptionsAutoWordSelItem")->isChecked());
  EXPECT_FALSE(Item("OptionsSelectionBarItem")->isChecked());
  EXPECT_EQ(Form->StandardTB->iconSize(), QSize(24, 24));
  EXPECT_EQ(Form->FormatTB->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
  // Large icons are still switched on here; turning icons off wins over the size and takes away
  // the images the first call had set.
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
    // Puts up a marker text first. If the button answers the request with its own tip, the marker
    // is replaced; if it shows none, "(none)" is still the current text.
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
  // Tool tips belong to the application and not to this window, so one left showing could reach
  // into the next test.
  QToolTip::hideText();
}

// Keys typed into the editor: the menu's shortcuts win over the editor's standard keys.
TEST_F(MainFormTest, MenuKeysWinOverTheEditorsKeys) {
  QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
  TFileTabSheet& first = Docs->Add();
  first.InsertText(QStringLiteral("some text"));
  // Leaves this document with nothing to undo although it has text, which the last part needs for
  // a disabled Undo entry.
  first.FEditor->ClearUndoBuffer();
  TFileTabSheet& doc = Docs->Add();
  doc.InsertText(QStringLiteral("some text"));
  doc.SetSelection(0, 4);
  QStringList ran;
  for (const char* n : {"EditCopyItem", "EditPasteItem", "EditUndoItem", "FileCloseItem"})
    QObject::connect(Item(n), &QAction::triggered, [&ran, n] { ran << QString::fromLatin1(n); });
  Form->show();
  Form->activateWindow();
  // Shortcuts are matched only in the active window, so keys sent earlier could go to the editor
  // instead of the menu.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  TRuxRichEdit* editor = doc.FEditor;
  editor->setFocus();
  // The editor is captured by reference, so assigning another one later redirects the keys. The
  // idle refresh comes first because it sets which entries are enabled, and the shortcut of a
  // disabled action does not fire.
  auto press = [&](Qt::Key key, Qt::KeyboardModifiers mods) {
    Form->AppIdle();
    QTest::keyClick(editor, key, mods);
    QApplication::processEvents();
  };
  press(Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("some"));
  // Position 9 is the end of "some text", so the paste appends the "some" just copied.
  doc.SetSelection(9, 9);
  press(Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(editor->Text(), QStringLiteral("some textsome"));
  press(Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(editor->Text(), QStringLiteral("some text"));
  // Ctrl+C closes the document here instead of copying, which shows most plainly that the menu's
  // shortcut beats the editor's standard key.
  press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(ran, QStringList({"EditCopyItem", "EditPasteItem", "EditUndoItem", "FileCloseItem"}));
  EXPECT_EQ(Docs->Log, QStringList({"close"}));
  EXPECT_EQ(Docs->PageCount(), 1);
  // A key whose entry is disabled stays the editor's: nothing can be undone, so no Undo.
  editor = first.FEditor;
  editor->setFocus();
  ran.clear();
  press(Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(ran, QStringList());
}

}  // namespace
