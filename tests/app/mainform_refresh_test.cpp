// The idle refresh: command states follow the documents, the status panels show the active
// document's state, and the refresh runs by itself whenever the event queue empties.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMenuBar>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolBar>

#include "app/statusbar.h"
#include "mainform_fixture.h"

namespace {

QString Panel(TQorMainForm& f, int i) { return f.StatusBar->PanelText(i); }

TEST_F(MainFormTest, FirstDocumentEnablesEverythingAndLastCloseDisablesAgain) {
  Form->AppIdle();
  // Without documents only the always-usable commands are enabled.
  for (const char* n : {"FileNewItem", "NewPlainTextItem", "NewRichTextItem", "FileOpenItem", "FileExitItem",
                        "OptionsPreferencesItem", "OptionsWrapTabsItem", "OptionsSaveConfigItem", "HelpAboutItem"})
    EXPECT_TRUE(Item(n)->isEnabled()) << n;
  for (const char* n : {"FileCloseItem", "FileSaveAsItem", "EditUndoItem", "SearchFindItem", "AlignLeftItem",
                        "DocGoToTabItem", "GoToNextTabItem", "HelpCommandsItem"})
    EXPECT_FALSE(Item(n)->isEnabled()) << n;
  EXPECT_TRUE(Button("NewBtn")->isEnabled());
  EXPECT_TRUE(Button("OpenBtn")->isEnabled());
  EXPECT_FALSE(Button("SaveBtn")->isEnabled());
  EXPECT_FALSE(Button("CloseBtn")->isEnabled());
  EXPECT_FALSE(Button("BoldBtn")->isEnabled());
  EXPECT_FALSE(Form->FontNameCB->isEnabled());

  Docs->Add({.Caption = "a.rtf", .FileName = "/tmp/a.rtf", .Kind = vtRichText});
  Form->AppIdle();
  for (const char* n : {"FileCloseItem", "FileSaveItem", "FileSaveAsItem", "FileSendItem", "DocPropertiesItem",
                        "DocResetFontItem", "HelpCommandsItem", "FormatFontItem"})
    EXPECT_TRUE(Item(n)->isEnabled()) << n;
  for (const char* n : {"SaveBtn", "CloseBtn", "FindBtn", "PreviewBtn"}) EXPECT_TRUE(Button(n)->isEnabled()) << n;
  EXPECT_TRUE(Button("BoldBtn")->isEnabled());
  EXPECT_TRUE(Form->FontNameCB->isEnabled());
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Qor3 - a.rtf"));

  Docs->Remove(0);
  Form->AppIdle();
  EXPECT_FALSE(Item("FileCloseItem")->isEnabled());
  EXPECT_FALSE(Item("FileSaveItem")->isEnabled());
  EXPECT_FALSE(Button("CloseBtn")->isEnabled());
  EXPECT_FALSE(Button("BoldBtn")->isEnabled());
  EXPECT_TRUE(Item("FileOpenItem")->isEnabled());
  EXPECT_TRUE(Item("OptionsStayOnTopItem")->isEnabled());
  EXPECT_TRUE(Button("NewBtn")->isEnabled());
  EXPECT_FALSE(Item("FormatMenu")->isVisible());
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Qor3"));
  for (int p : {1, 2, 3, 4, 5, 6}) EXPECT_EQ(Panel(*Form, p), QString()) << "panel " << p;
}

TEST_F(MainFormTest, ReadOnlyRichTextDisablesEditingCommands) {
  Docs->Add({.FileName = "/tmp/r.rtf", .Kind = vtRichText, .ReadOnly = true, .CanPaste = true,
             .SelLength = 4});
  Form->AppIdle();
  for (const char* n : {"EditPasteItem", "EditPasteSpecialItem", "EditCutItem", "EditInsertDateItem",
                        "SearchReplaceItem", "FileSaveItem"})
    EXPECT_FALSE(Item(n)->isEnabled()) << n;
  for (const char* n : {"PasteBtn", "CutBtn", "InsertDateBtn", "ReplaceBtn"}) EXPECT_FALSE(Button(n)->isEnabled()) << n;
  EXPECT_TRUE(Item("EditCopyItem")->isEnabled());
  EXPECT_TRUE(Button("CopyBtn")->isEnabled());
  EXPECT_EQ(Panel(*Form, 3), QStringLiteral("Read Only"));

  Docs->Active().ReadOnly = false;
  Form->AppIdle();
  for (const char* n : {"EditPasteItem", "EditPasteSpecialItem", "EditCutItem", "EditInsertDateItem",
                        "SearchReplaceItem", "FileSaveItem"})
    EXPECT_TRUE(Item(n)->isEnabled()) << n;
}

TEST_F(MainFormTest, ViewDecidesFormatMenuPasteAndWordWrap) {
  QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
  struct {
    TViewType Kind;
    bool FormatShown, Paste, PasteSpecial, InsertObject, WordWrap, FormatBar;
    const char* ViewItem;
  } cases[] = {
    {vtRichText, true, true, true, true, true, true, "ViewAsRichTextItem"},
    {vtPlainText, false, true, false, false, true, false, "ViewAsPlainTextItem"},
    {vtFileDump, false, false, false, false, false, false, "ViewAsFileDumpItem"},
  };
  Docs->Add({.FileName = "/tmp/x", .CanPaste = true});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ViewItem);
    Docs->Active().Kind = c.Kind;
    Form->AppIdle();
    EXPECT_EQ(Item("FormatMenu")->isVisible(), c.FormatShown);
    EXPECT_EQ(Item("EditPasteItem")->isEnabled(), c.Paste);
    EXPECT_EQ(Button("PasteBtn")->isEnabled(), c.Paste);
    EXPECT_EQ(Item("EditPasteSpecialItem")->isEnabled(), c.PasteSpecial);
    EXPECT_EQ(Item("EditInsertObjectItem")->isEnabled(), c.InsertObject);
    EXPECT_EQ(Item("DocWordWrapItem")->isEnabled(), c.WordWrap);
    EXPECT_EQ(Button("BoldBtn")->isEnabled(), c.FormatBar);
    EXPECT_EQ(Form->FontSizeCB->isEnabled(), c.FormatBar);
    EXPECT_TRUE(Item(c.ViewItem)->isChecked());
  }
  // Plain text pastes only text: an empty clipboard disables Paste.
  QGuiApplication::clipboard()->clear();
  Docs->Active().Kind = vtPlainText;
  Form->AppIdle();
  EXPECT_FALSE(Item("EditPasteItem")->isEnabled());
}

TEST_F(MainFormTest, StatusPanelsShowTheActiveDocument) {
  Keyboard.NumLock = true;
  struct {
    const char* Name;
    TFakeDocument Doc;
    const char *Position, *View, *State, *Mode;
  } cases[] = {
    {"caret at start", {.Kind = vtPlainText}, "Line 1  Column 1", "Plain Text", "", "Insert"},
    {"modified rich text", {.Kind = vtRichText, .Modified = true, .Insert = false, .Line = 9, .Column = 4},
     "Line 10  Column 5", "Rich Text", "Modified", "Overwrite"},
    {"read only wins over modified", {.ReadOnly = true, .Modified = true}, "Line 1  Column 1", "Plain Text",
     "Read Only", "Insert"},
    {"dump on a byte", {.Kind = vtFileDump, .DumpOffset = 300}, "Offset: 0000:012C (300)", "File Dump", "",
     "Insert"},
    {"dump past 64 KiB", {.Kind = vtFileDump, .DumpOffset = 0x1ABCD}, "Offset: 0001:ABCD (109517)",
     "File Dump", "", "Insert"},
    {"dump past 2 GiB", {.Kind = vtFileDump, .DumpOffset = 0xF9FFFFE0}, "Offset: F9FF:FFE0 (4194303968)",
     "File Dump", "", "Insert"},
    {"dump on the offset column", {.Kind = vtFileDump, .DumpOffset = -1}, "Offset: ", "File Dump", "",
     "Insert"},
  };
  Docs->Add();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Docs->Active() = c.Doc;
    Form->AppIdle();
    EXPECT_EQ(Panel(*Form, 1), QString::fromLatin1(c.Position));
    EXPECT_EQ(Panel(*Form, 2), QString::fromLatin1(c.View));
    EXPECT_EQ(Panel(*Form, 3), QString::fromLatin1(c.State));
    EXPECT_EQ(Panel(*Form, 4), QString::fromLatin1(c.Mode));
    EXPECT_EQ(Panel(*Form, 5), QStringLiteral("Num Lock"));
    EXPECT_EQ(Panel(*Form, 6), QString());
  }
  Keyboard.NumLock = false;
  Keyboard.CapsLock = true;
  Form->AppIdle();
  EXPECT_EQ(Panel(*Form, 5), QString());
  EXPECT_EQ(Panel(*Form, 6), QStringLiteral("Caps Lock"));
}

TEST_F(MainFormTest, UndoRedoSaveAndSearchStates) {
  Docs->Add({.CanUndo = true, .UndoName = "&Undo Typing", .RedoName = "&Repeat"});
  Docs->Add({.FileName = "/tmp/b.txt"});
  Docs->SetActivePageIndex(0);
  Form->AppIdle();
  EXPECT_EQ(Item("EditUndoItem")->text(), QStringLiteral("&Undo Typing"));
  EXPECT_TRUE(Item("EditUndoItem")->isEnabled());
  EXPECT_EQ(Button("UndoBtn")->toolTip(), QStringLiteral("&Undo Typing"));
  EXPECT_TRUE(Button("UndoBtn")->isEnabled());
  EXPECT_FALSE(Item("EditRepeatItem")->isEnabled());
  EXPECT_FALSE(Button("RedoBtn")->isEnabled());
  // A never-saved document cannot be saved under its name; the button (which saves as) can.
  EXPECT_FALSE(Item("FileSaveItem")->isEnabled());
  EXPECT_FALSE(Button("PopupSaveItem")->isEnabled());
  EXPECT_TRUE(Button("SaveBtn")->isEnabled());
  EXPECT_TRUE(Item("FileSaveAllItem")->isEnabled());
  EXPECT_TRUE(Item("DocGoToTabItem")->isEnabled());
  EXPECT_FALSE(Item("ViewAsFileDumpItem")->isEnabled());
  // Nothing searched yet: searching again is not offered.
  EXPECT_FALSE(Item("SearchForwardItem")->isEnabled());
  EXPECT_FALSE(Button("SearchPrevBtn")->isEnabled());
  Form->LastSearchText = [] { return QStringLiteral("needle"); };
  Form->AppIdle();
  EXPECT_TRUE(Item("SearchBackwardItem")->isEnabled());
  EXPECT_TRUE(Button("SearchNextBtn")->isEnabled());
  Form->FSearchDialogOpen = true;
  Form->AppIdle();
  for (const char* n : {"SearchFindItem", "SearchReplaceItem", "SearchForwardItem"}) EXPECT_FALSE(Item(n)->isEnabled()) << n;
  for (const char* n : {"FindBtn", "ReplaceBtn", "SearchNextBtn"}) EXPECT_FALSE(Button(n)->isEnabled()) << n;

  Docs->Remove(1);
  Form->AppIdle();
  EXPECT_FALSE(Item("FileSaveAllItem")->isEnabled());
  EXPECT_FALSE(Item("DocGoToTabItem")->isEnabled());
}

TEST_F(MainFormTest, NoPrinterDisablesPrintingCommands) {
  TFixedPrinterSource none{{}, QString()};
  SetPrinterSource(&none);
  Form->AppIdle();  // the window starts empty; the printers are looked at when documents come
  Docs->Add();
  Form->AppIdle();
  for (const char* n : {"FilePrintItem", "FilePrintPreviewItem", "FilePageSetupItem", "WordWrapPrinterItem"})
    EXPECT_FALSE(Item(n)->isEnabled()) << n;
  for (const char* n : {"PrintBtn", "PreviewBtn", "PageSetupBtn"}) EXPECT_FALSE(Button(n)->isEnabled()) << n;
  EXPECT_TRUE(Item("WordWrapWindowItem")->isEnabled());
  SetPrinterSource(&Printers);
}

TEST_F(MainFormTest, FormattingBarFollowsTheSelection) {
  TFakeDocument doc{.Kind = vtRichText};
  doc.Format = {.Bold = tsMaybe, .Italic = tsYes, .FaceName = Form->FontNameCB->itemText(0),
                .SizePoints = 12, .Alignment = 1, .Bullets = tsYes};
  Docs->Add(doc);
  Form->AppIdle();
  EXPECT_FALSE(Button("BoldBtn")->isChecked());
  EXPECT_TRUE(Button("BoldBtn")->property("Indeterminate").toBool());
  EXPECT_TRUE(Button("ItalicsBtn")->isChecked());
  EXPECT_FALSE(Button("UnderlineBtn")->isChecked());
  EXPECT_TRUE(Button("CenterBtn")->isChecked());
  EXPECT_FALSE(Button("LeftBtn")->isChecked());
  EXPECT_TRUE(Button("BulletsBtn")->isChecked());
  EXPECT_TRUE(Item("FormatBulletStyleItem")->isChecked());
  EXPECT_EQ(Form->FontNameCB->currentIndex(), 0);
  EXPECT_EQ(Form->FontSizeCB->currentText(), QStringLiteral("12"));

  // Mixed alignment, face and size: nothing selected, all alignment buttons up.
  Docs->Active().Format = {.FaceConsistent = false, .SizePoints = 0, .Alignment = -1, .Bullets = tsMaybe};
  Form->AppIdle();
  EXPECT_FALSE(Button("BoldBtn")->property("Indeterminate").toBool());
  for (const char* n : {"LeftBtn", "CenterBtn", "RightBtn"}) EXPECT_FALSE(Button(n)->isChecked()) << n;
  EXPECT_TRUE(Button("BulletsBtn")->property("Indeterminate").toBool());
  EXPECT_FALSE(Item("FormatBulletStyleItem")->isChecked());
  EXPECT_EQ(Form->FontNameCB->currentIndex(), -1);
  EXPECT_EQ(Form->FontSizeCB->currentText(), QString());
}

TEST_F(MainFormTest, SizeBoxWithFocusIsLeftAlone) {
  Docs->Add({.Kind = vtRichText, .Format = {.SizePoints = 12}});
  Form->show();
  Form->activateWindow();
  Form->FontSizeCB->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(Form->FontSizeCB->hasFocus() || Form->FontSizeCB->lineEdit()->hasFocus());
  Form->FontSizeCB->setEditText(QStringLiteral("3"));
  Form->AppIdle();
  EXPECT_EQ(Form->FontSizeCB->currentText(), QStringLiteral("3"));
  EXPECT_EQ(Panel(*Form, 2), QStringLiteral("Plain Text"));  // still the designed text: nothing refreshed
}

TEST_F(MainFormTest, HintFillsTheStatusBarUntilItIsGone) {
  Form->resize(700, 500);
  Form->show();
  QApplication::processEvents();
  // Panel 1 takes what panels 2 to 7 leave; those are never narrower than designed.
  int others = 0;
  for (int i = 2; i <= 7; ++i) others += Form->StatusBar->PanelWidth(i);
  EXPECT_GE(others, 330);
  EXPECT_EQ(Form->StatusBar->PanelWidth(1), Form->StatusBar->width() - others);
  Form->ShowHint(QStringLiteral("Open|Open an existing document"));
  EXPECT_EQ(Panel(*Form, 0), QStringLiteral("Open an existing document"));
  EXPECT_EQ(Form->StatusBar->PanelWidth(0), Form->width());
  Form->ShowHint(QStringLiteral("Select all text in the current document"));
  EXPECT_EQ(Panel(*Form, 0), QStringLiteral("Select all text in the current document"));
  Form->ShowHint(QString());
  EXPECT_EQ(Form->StatusBar->PanelWidth(0), 0);
  EXPECT_EQ(Panel(*Form, 0), QString());
  // Hovering an entry reaches the hint handler through the status tip event.
  Item("FileOpenItem")->showStatusText(Form->menuBar());
  EXPECT_EQ(Panel(*Form, 0), QStringLiteral("Open an existing document"));
}

TEST_F(MainFormTest, RefreshRunsWheneverTheQueueEmpties) {
  Form->show();
  Docs->Add({.Kind = vtRichText, .Line = 2});
  QEventLoop loop;
  QTimer::singleShot(50, &loop, &QEventLoop::quit);
  loop.exec();  // waits for the timer, so the queue runs empty in between
  EXPECT_EQ(Panel(*Form, 1), QStringLiteral("Line 3  Column 1"));
  EXPECT_TRUE(Item("FileCloseItem")->isEnabled());

  // Once nothing changes, the refresh posts nothing: the loop goes to sleep instead of spinning.
  int runs = 0;
  QObject probe;
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &probe,
                   [&runs] { ++runs; });
  QEventLoop idle;
  QTimer::singleShot(200, &idle, &QEventLoop::quit);
  idle.exec();
  EXPECT_LT(runs, 20);
}

}  // namespace
