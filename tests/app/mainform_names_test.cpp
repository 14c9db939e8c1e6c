// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's names, handlers and window events: controls carry their names, the file
// handlers act on the document set, the restore handler shows the window and focuses the editor,
// activation looks for files changed by another program.
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>

#include "app/aboutbox.h"
#include "app/statusbar.h"
#include "documents/colorpopup.h"
#include "documents/filepagecontrol.h"
#include "mainform_fixture.h"
#include "richedit/ruxrichedit.h"

// Drives the main window and its page control directly and looks at the effects: object names,
// logged requests, change counters and the focused widget. Tests based on the fixture share its
// window and a document set that records requests in Log and counts tab changes and checks for
// changed files, so they clear the log or note a counter just before the step they measure. The
// other two tests install a configuration of their own first, and withdraw it only after an inner
// block has destroyed what they built.
TEST(MainFormNames, NamedControlsCarryTheirNames) {
  DEFAULTS config;
  SetConfiguration(&config);
  TScriptedDialogs dialogs;
  {
    // Built without a document set passed in, unlike the windows over fake tabs, so the check at
    // the end of the block can find a real page control.
    TQorMainForm form;
    const std::pair<QObject*, const char*> controls[] = {
      {form.MainPageControl, "MainPageControl"}, {form.CoolBar1, "CoolBar1"}, {form.StandardTB, "StandardTB"},
      {form.FormatTB, "FormatTB"}, {form.Panel1, "Panel1"}, {form.RuxRichEdit1, "RuxRichEdit1"},
      {form.PopupMenu1, "PopupMenu1"}, {form.NewTypeMenu, "NewTypeMenu"}, {form.PopupMenu2, "PopupMenu2"},
      {form.FontNameCB, "FontNameCB"}, {form.FontSizeCB, "FontSizeCB"},
      {form.FontColorPopup, "FontColorPopup"}, {form.BkgColorPopup, "BkgColorPopup"},
    };
    for (auto [control, name] : controls) {
      ASSERT_NE(control, nullptr) << name;
      EXPECT_EQ(control->objectName(), QString::fromLatin1(name));
      // The search by name goes through all descendants of the window. It must return this very
      // object, so a second control of the same name found earlier would fail, as would one that
      // has no place in the window's object tree.
      EXPECT_EQ(form.findChild<QObject*>(QString::fromLatin1(name)), control) << name;
    }
    EXPECT_NE(qobject_cast<TFilePageControl*>(form.MainPageControl), nullptr);
  }
  // The configuration is a local variable; the global pointer must not outlive it.
  SetConfiguration(nullptr);
}

TEST_F(MainFormTest, FileHandlersActOnTheDocumentSet) {
  // Logged is the complete entry expected, so the blank at the end of "open dialog " counts.
  // Changes tells whether the handler must signal a tab change.
  const struct { const char* Name; std::function<void(TQorMainForm&)> Run; const char* Logged; bool Changes; } cases[] = {
    {"NewItemClick", [](TQorMainForm& f) { f.NewItemClick(vtRichText); }, "new untitled 1", false},
    {"OpenItemClick", [](TQorMainForm& f) { f.OpenItemClick(); }, "open dialog ", false},
    {"SaveItemClick", [](TQorMainForm& f) { f.SaveItemClick(); }, "save", false},
    {"SaveAsItemClick", [](TQorMainForm& f) { f.SaveAsItemClick(); }, "save as", false},
    {"SaveAllItemClick", [](TQorMainForm& f) { f.SaveAllItemClick(); }, "save all", false},
    {"ViewAsItemClick", [](TQorMainForm& f) { f.ViewAsItemClick(vtRichText); }, "view 1", false},
    {"CloseItemClick", [](TQorMainForm& f) { f.CloseItemClick(); }, "close", true},
    {"CloseAllItemClick", [](TQorMainForm& f) { f.CloseAllItemClick(); }, "close all", true},
  };
  for (const auto& c : cases) {
    Docs->Add();
    // Adding the document comes first, so that whatever it logs or signals is not charged to the
    // handler.
    Docs->Log.clear();
    const int changes = Docs->Changes;
    c.Run(*Form);
    // Comparing the whole log also proves that the handler made one request and no more.
    EXPECT_EQ(Docs->Log, QStringList{QString::fromLatin1(c.Logged)}) << c.Name;
    EXPECT_EQ(Docs->Changes > changes, c.Changes) << c.Name;
  }
  // Without a document the handlers on the active one do nothing.
  Docs->CloseAllDocuments();
  // Emptied after the closing, so that only the four calls below could fill it.
  Docs->Log.clear();
  Form->SaveItemClick();
  Form->SaveAsItemClick();
  Form->CloseItemClick();
  Form->ViewAsItemClick(vtRichText);
  EXPECT_TRUE(Docs->Log.isEmpty());
}

TEST_F(MainFormTest, FirstShowRefreshesClearsModifiedAndReportsTheEditorLibrary) {
  TFileTabSheet& doc = Docs->Add();
  doc.InsertText("typed");
  ASSERT_TRUE(doc.GetModified());
  const int changes = Docs->Changes;
  Form->show();
  EXPECT_GT(Docs->Changes, changes) << "a tab change is signalled";
  EXPECT_FALSE(doc.GetModified());
  EXPECT_TRUE(Form->AboutBox->RichEditVersion->text().startsWith(QStringLiteral("Loaded RichEdit DLL version 3\r\n\r\nMajor Version = ")))
      << Form->AboutBox->RichEditVersion->text().toStdString();
  EXPECT_TRUE(Form->AboutBox->RichEditVersion->text().contains(QStringLiteral("\r\nBuild Version = ")));

  // Later shows signal a tab change again, but leave the modified flag alone.
  doc.InsertText("more");
  // Showing a visible window does nothing, so it has to be hidden before a second show counts.
  Form->hide();
  const int before = Docs->Changes;
  Form->show();
  EXPECT_GT(Docs->Changes, before);
  EXPECT_TRUE(doc.GetModified());
}

TEST_F(MainFormTest, RestoreShowsTheWindowAndFocusesTheEditor) {
  TFileTabSheet& doc = Docs->Add();
  Form->AppRestore();
  EXPECT_TRUE(Form->isVisible()) << "a window not shown at start becomes visible";
  // Asks for the focus widget within the window, which is set even when the desktop has not made
  // the window active.
  EXPECT_EQ(Form->focusWidget(), doc.FEditor);

  Form->setWindowState(Qt::WindowMinimized);
  // Moves the focus away from the editor; otherwise the last check would pass without any restore.
  Form->FormatTB->setFocus();
  const int changes = Docs->Changes;
  Form->setWindowState(Qt::WindowNoState);
  EXPECT_GT(Docs->Changes, changes) << "leaving the minimised state restores";
  EXPECT_EQ(Form->focusWidget(), doc.FEditor);
}

TEST(PageControl, SetFocusGivesTheFocusToTheActiveEditor) {
  DEFAULTS config;
  SetConfiguration(&config);
  {
    TFilePageControl pages(config);
    pages.SetFocus();  // no tab: nothing to focus
    TFileTabSheet* first = pages.NewFile("a", vtPlainText);
    TFileTabSheet* second = pages.NewFile("b", vtPlainText);
    pages.SetFocus();
    // A new file becomes the active tab, so the second one is expected before any explicit switch.
    EXPECT_EQ(pages.focusWidget(), second->FEditor);
    pages.SetActiveTab(first);
    pages.SetFocus();
    EXPECT_EQ(pages.focusWidget(), first->FEditor);
  }
  SetConfiguration(nullptr);
}

// Activating the window looks for files another program changed, once the activation is done.
TEST_F(MainFormTest, ActivationLooksForFilesChangedElsewhere) {
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(Form.get(), &activate);
  // The event was delivered before sendEvent returned, so zero here shows that the check is put
  // off until the event loop runs.
  EXPECT_EQ(Docs->ChangeChecks, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(Docs->ChangeChecks, 1);
}
