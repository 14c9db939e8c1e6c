// SPDX-License-Identifier: GPL-3.0-or-later
// The idle refresh: command states follow the documents, the status panels show the active
// document's state, and the refresh runs by itself whenever the event queue empties.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMenuBar>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolBar>

#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "app/statusbar.h"
#include "platform/richedit/richeditdefs.h"
#include "support/temp_files.h"
#include "mainform_fixture.h"

namespace {

// Panel numbers as these tests read them: 0 is the hint, 1 the position, 2 the view, 3 the
// document state, 4 insert or overwrite, 5 Num Lock and 6 Caps Lock.
QString Panel(TQorMainForm& f, int i) { return f.StatusBar->PanelText(i); }

// Expectations are read after an explicit AppIdle call, because a change to the documents shows up
// in the commands only once the refresh has run. The test goes from no document to one and back to
// none, so a state that is switched on but not off again is caught by the last block.
TEST_F(MainFormTest, FirstDocumentEnablesEverythingAndLastCloseDisablesAgain) {
  Form->AppIdle();
  // Without documents only the always-usable commands are enabled.
  for (const char* n : {"FileNewItem", "NewPlainTextItem", "NewRichTextItem", "FileOpenItem", "FileExitItem",
                        "OptionsPreferencesItem", "OptionsWrapTabsItem", "OptionsSaveConfigItem", "HelpAboutItem"})
    EXPECT_TRUE(Item(n)->isEnabled()) << n;
  for (const char* n : {"FileCloseItem", "FileSaveAsItem", "EditUndoItem", "SearchFindItem", "FormatAlignLeftItem",
                        "DocGoToTabItem", "GoToNextTabItem", "HelpCommandsItem"})
    EXPECT_FALSE(Item(n)->isEnabled()) << n;
  EXPECT_TRUE(Button("NewBtn")->isEnabled());
  EXPECT_TRUE(Button("OpenBtn")->isEnabled());
  EXPECT_FALSE(Button("SaveBtn")->isEnabled());
  EXPECT_FALSE(Button("CloseBtn")->isEnabled());
  EXPECT_FALSE(Button("BoldBtn")->isEnabled());
  EXPECT_FALSE(Form->FontNameCB->isEnabled());

  // The path matters: FileSaveItem is expected enabled here, while a document added without a path
  // leaves it disabled (see UndoRedoSaveAndSearchStates).
  Docs->Add(vtRichText, QStringLiteral("/tmp/a.rtf"));
  Form->AppIdle();
  for (const char* n : {"FileCloseItem", "FileSaveItem", "FileSaveAsItem", "FileSendItem", "DocPropertiesItem",
                        "DocResetFontItem", "HelpCommandsItem", "FormatFontItem"})
    EXPECT_TRUE(Item(n)->isEnabled()) << n;
  for (const char* n : {"SaveBtn", "CloseBtn", "FindBtn", "PreviewBtn"}) EXPECT_TRUE(Button(n)->isEnabled()) << n;
  EXPECT_TRUE(Button("BoldBtn")->isEnabled());
  EXPECT_TRUE(Form->FontNameCB->isEnabled());
  // The title takes the file name without its directory: /tmp/a.rtf gives "Qor3 - a.rtf".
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
  // The Format menu is hidden rather than greyed out, hence isVisible here where the other
  // commands are asked for isEnabled.
  EXPECT_FALSE(Item("FormatMenu")->isVisible());
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Qor3"));
  // Panel 0 is left out because it belongs to the hint, not to the document.
  for (int p : {1, 2, 3, 4, 5, 6}) EXPECT_EQ(Panel(*Form, p), QString()) << "panel " << p;
}

TEST_F(MainFormTest, ReadOnlyRichTextDisablesEditingCommands) {
  // Text on the clipboard rules out an empty clipboard as the reason for a disabled Paste, so the
  // first half of the test measures the read-only state and the second half can expect Paste back.
  QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
  TFileTabSheet& doc = Docs->Add(vtRichText, QStringLiteral("/tmp/r.rtf"));
  doc.InsertText(QStringLiteral("text"));
  // The selection gives Cut and Copy something to act on. Copy then has to stay enabled while Cut
  // goes off, which separates reading from editing.
  doc.SelectAll();
  doc.FEditor->SetReadOnly(true);
  Form->AppIdle();
  for (const char* n : {"EditPasteItem", "EditPasteSpecialItem", "EditCutItem", "EditInsertDateItem",
                        "SearchReplaceItem", "FileSaveItem"})
    EXPECT_FALSE(Item(n)->isEnabled()) << n;
  for (const char* n : {"PasteBtn", "CutBtn", "InsertDateBtn", "ReplaceBtn"}) EXPECT_FALSE(Button(n)->isEnabled()) << n;
  EXPECT_TRUE(Item("EditCopyItem")->isEnabled());
  EXPECT_TRUE(Button("CopyBtn")->isEnabled());
  EXPECT_EQ(Panel(*Form, 3), QStringLiteral("Read Only"));

  // Clipboard, text and selection stay as they were, so the same six commands coming back shows
  // that the read-only flag alone held them off.
  doc.FEditor->SetReadOnly(false);
  Form->AppIdle();
  for (const char* n : {"EditPasteItem", "EditPasteSpecialItem", "EditCutItem", "EditInsertDateItem",
                        "SearchReplaceItem", "FileSaveItem"})
    EXPECT_TRUE(Item(n)->isEnabled()) << n;
}

TEST_F(MainFormTest, ViewDecidesFormatMenuPasteAndWordWrap) {
  QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
  // One row per view. Paste covers both the menu entry and the button, and FormatBar covers both
  // the Bold button and the size box, so a row fails if the two sides of a command disagree.
  struct {
    TViewType Kind;
    bool FormatShown, Paste, PasteSpecial, InsertObject, WordWrap, FormatBar;
    const char* ViewItem;
  } cases[] = {
    {vtRichText, true, true, true, true, true, true, "ViewAsRichTextItem"},
    {vtPlainText, false, true, false, false, true, false, "ViewAsPlainTextItem"},
    {vtFileDump, false, false, false, false, false, false, "ViewAsFileDumpItem"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ViewItem);
    // Documents are not removed between rows. The checks rely on the newly added one becoming the
    // active document, so the third row runs with three documents open and must still show the
    // dump's states.
    Docs->Add(c.Kind, QStringLiteral("/tmp/x"));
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
  // Same view as the second row, which expected Paste enabled with "clip" on the clipboard; the
  // emptied clipboard is what differs for this command.
  Docs->Add(vtPlainText);
  Form->AppIdle();
  EXPECT_FALSE(Item("EditPasteItem")->isEnabled());
}

TEST_F(MainFormTest, StatusPanelsShowTheActiveDocument) {
  // Set on the fixture, so the lock panels don't depend on the machine's keyboard. It holds for
  // the whole table, which is why the loop expects the same panels 5 and 6 in each row.
  Keyboard.NumLock = true;
  // A file past 64 KiB, shown as a dump: line 1 holds bytes 0 to 31, each line 32 more; a byte's
  // two hexadecimal digits start at column 12 + 2 * (byte % 32).
  QTemporaryDir dir;
  const QString dump = dir.filePath(QStringLiteral("big.bin"));
  // The extra byte makes 0x1ABCD (109517) the last valid offset, the one the "dump past 64 KiB"
  // row moves to.
  WriteFileBytes(dump, QByteArray(0x1ABCD + 1, 'a'));
  // A sparse file of nearly 4 GiB: offsets past 2 GiB are shown too.
  const QString sparse = dir.filePath(QStringLiteral("sparse.bin"));
  {
    // The inner block ends the life of f, which closes the file before a dump row opens it by
    // path.
    QFile f(sparse);
    // 0xFA000000 is 4194304000 bytes, so the last full line of 32 starts at 0xF9FFFFE0
    // (4194303968), the offset used below. Growing the file with resize avoids writing that much
    // data.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(0xFA000000ll));
  }
  // Make builds the document and places the caret; the four strings are then compared with panels
  // 1 to 4. The lambdas hold the paths by reference, which works because the table is used up
  // inside this test.
  struct {
    const char* Name;
    std::function<void(TFakeDocumentTabs&)> Make;
    const char *Position, *View, *State, *Mode;
  } cases[] = {
    {"caret at start", [](TFakeDocumentTabs& d) { d.Add(); }, "Line 1  Column 1", "Plain Text", "", "Insert"},
    {"modified rich text", [](TFakeDocumentTabs& d) {
       TFileTabSheet& doc = d.Add(vtRichText);
       doc.InsertText(QStringLiteral("0\r1\r2\r3\r4\r5\r6\r7\r8\rline 9"));
       doc.GoToPosition(9, 4);
       doc.FEditor->SetInsertMode(false);
     }, "Line 10  Column 5", "Rich Text", "Modified", "Overwrite"},
    {"read only wins over modified", [](TFakeDocumentTabs& d) {
       TFileTabSheet& doc = d.Add();
       // The insertion both modifies the document and leaves the caret behind the x, hence column
       // 2. The state panel has room for one state, and Read Only has to win.
       doc.InsertText(QStringLiteral("x"));
       doc.FEditor->SetReadOnly(true);
     }, "Line 1  Column 2", "Plain Text", "Read Only", "Insert"},
    {"dump on a byte", [&dump](TFakeDocumentTabs& d) { d.Open(dump, vtFileDump).GoToPosition(300 / 32 + 1, 12 + 2 * (300 % 32)); },
     "Offset: 0000:012C (300)", "File Dump", "Read Only", "Insert"},
    {"dump past 64 KiB", [&dump](TFakeDocumentTabs& d) {
       d.Open(dump, vtFileDump).GoToPosition(0x1ABCD / 32 + 1, 12 + 2 * (0x1ABCD % 32) + 1);
     }, "Offset: 0001:ABCD (109517)", "File Dump", "Read Only", "Insert"},
    {"dump past 2 GiB", [&sparse](TFakeDocumentTabs& d) {
       // The offset lies above the range of a signed 32-bit number, so a signed conversion on the
       // way to the panel would show up as a negative decimal value. Column 12 is the first digit
       // of the line's first byte.
       d.Open(sparse, vtFileDump).GoToPosition(0xF9FFFFE0ll / 32 + 1, 12);
     }, "Offset: F9FF:FFE0 (4194303968)", "File Dump", "Read Only", "Insert"},
    {"dump on the offset column", [&dump](TFakeDocumentTabs& d) { d.Open(dump, vtFileDump).GoToPosition(1, 5); },
     "Offset: ", "File Dump", "Read Only", "Insert"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    while (Docs->PageCount() > 0) Docs->Remove(0);
    // The pages were emptied just before, so the document made here is the only one and no earlier
    // row can supply the panel texts.
    c.Make(*Docs);
    Form->AppIdle();
    // The text is compared whole. In the last row column 5 lies left of the digits, which start at
    // column 12, so "Offset: " must end after its space with no number.
    EXPECT_EQ(Panel(*Form, 1), QString::fromLatin1(c.Position));
    EXPECT_EQ(Panel(*Form, 2), QString::fromLatin1(c.View));
    EXPECT_EQ(Panel(*Form, 3), QString::fromLatin1(c.State));
    EXPECT_EQ(Panel(*Form, 4), QString::fromLatin1(c.Mode));
    EXPECT_EQ(Panel(*Form, 5), QStringLiteral("Num Lock"));
    EXPECT_EQ(Panel(*Form, 6), QString());
  }
  // The document of the last row is still open and untouched; only the lock states change, and the
  // refresh has to clear one panel as well as fill the other.
  Keyboard.NumLock = false;
  Keyboard.CapsLock = true;
  Form->AppIdle();
  EXPECT_EQ(Panel(*Form, 5), QString());
  EXPECT_EQ(Panel(*Form, 6), QStringLiteral("Caps Lock"));
}

TEST_F(MainFormTest, UndoRedoSaveAndSearchStates) {
  TFileTabSheet& typed = Docs->Add();
  // Sent as key events rather than through InsertText, because the test expects the undo step to
  // be named Typing.
  QTest::keyClicks(typed.FEditor, "abc");
  Docs->Add(vtPlainText, QStringLiteral("/tmp/b.txt"));
  // Brings the typed document back to the front after the second one was added. The second
  // document is needed for Save All and Go To Tab, which are expected off again once a single
  // document remains.
  Docs->SetActivePageIndex(0);
  Form->AppIdle();
  EXPECT_EQ(Item("EditUndoItem")->text(), QStringLiteral("Undo Typing"));
  EXPECT_TRUE(Item("EditUndoItem")->isEnabled());
  EXPECT_EQ(Button("UndoBtn")->toolTip(), QStringLiteral("Undo Typing"));
  EXPECT_TRUE(Button("UndoBtn")->isEnabled());
  // Nothing has been undone yet, so there is nothing to repeat.
  EXPECT_FALSE(Item("EditRepeatItem")->isEnabled());
  EXPECT_FALSE(Button("RedoBtn")->isEnabled());
  // Once undone, the step can be repeated under its name.
  Item("EditUndoItem")->trigger();
  Form->AppIdle();
  EXPECT_EQ(Item("EditRepeatItem")->text(), QStringLiteral("Redo Typing"));
  EXPECT_EQ(Button("RedoBtn")->statusTip(), QStringLiteral("Redo Typing"));
  EXPECT_TRUE(Button("RedoBtn")->isEnabled());
  EXPECT_FALSE(Item("EditUndoItem")->isEnabled());
  // A never-saved document cannot be saved under its name; the button (which saves as) can.
  EXPECT_FALSE(Item("FileSaveItem")->isEnabled());
  EXPECT_FALSE(Button("PopupSaveItem")->isEnabled());
  EXPECT_TRUE(Button("SaveBtn")->isEnabled());
  EXPECT_TRUE(Item("FileSaveAllItem")->isEnabled());
  EXPECT_TRUE(Item("DocGoToTabItem")->isEnabled());
  // This document was added without a path, so there is no file on disk to show as a dump.
  EXPECT_FALSE(Item("ViewAsFileDumpItem")->isEnabled());
  // Nothing searched yet: searching again is not offered.
  EXPECT_FALSE(Item("SearchForwardItem")->isEnabled());
  EXPECT_FALSE(Button("SearchPrevBtn")->isEnabled());
  // Stands in for a finished search: the refresh asks this function for the last text, and a
  // non-empty answer is enough to enable searching again.
  Form->LastSearchText = [] { return QStringLiteral("needle"); };
  Form->AppIdle();
  EXPECT_TRUE(Item("SearchBackwardItem")->isEnabled());
  EXPECT_TRUE(Button("SearchNextBtn")->isEnabled());
  // The flag is set by hand, without opening a dialog. The last search text is still "needle", so
  // Search Forward going off here comes from the flag and not from a missing text.
  Form->FSearchDialogOpen = true;
  Form->AppIdle();
  for (const char* n : {"SearchFindItem", "SearchReplaceItem", "SearchForwardItem"}) EXPECT_FALSE(Item(n)->isEnabled()) << n;
  for (const char* n : {"FindBtn", "ReplaceBtn", "SearchNextBtn"}) EXPECT_FALSE(Button(n)->isEnabled()) << n;

  Docs->Remove(1);
  Form->AppIdle();
  EXPECT_FALSE(Item("FileSaveAllItem")->isEnabled());
  EXPECT_FALSE(Item("DocGoToTabItem")->isEnabled());
}

// The Word Wrap check mark shows the mode the editor is in: To Printer while the editor wraps to
// a printer, None when it had no printer to wrap to.
TEST_F(MainFormTest, WordWrapCheckFollowsTheModeInEffect) {
  TFileTabSheet& doc = Docs->Add();
  // Printer wrapping is chosen twice, coming once from the initial mode and once from window
  // wrapping, so the check mark also has to move back to an entry it has left.
  const struct { const char* Chosen; const char* Checked; } cases[] = {
    {"WordWrapPrinterItem", "WordWrapPrinterItem"}, {"WordWrapWindowItem", "WordWrapWindowItem"},
    {"WordWrapPrinterItem", "WordWrapPrinterItem"}, {"WordWrapNoneItem", "WordWrapNoneItem"},
  };
  for (const auto& c : cases) {
    Item(c.Chosen)->trigger();
    Form->AppIdle();
    // Looking at all three entries proves that exactly one is checked, not merely that the right
    // one is.
    for (const char* n : {"WordWrapNoneItem", "WordWrapWindowItem", "WordWrapPrinterItem"})
      EXPECT_EQ(Item(n)->isChecked(), QLatin1String(n) == QLatin1String(c.Checked)) << c.Chosen << " " << n;
    EXPECT_TRUE(Item("WordWrapPrinterItem")->isEnabled());
  }
  // An empty printer list with an empty name. It lives on this stack frame and is handed over by
  // address, so the fixture's source has to be put back before the test returns.
  TFixedPrinterSource none{{}, QString()};
  SetPrinterSource(&none);
  SetNoPrinterHandler([] {});  // the warning is not what this test is about
  // The loop ended in no wrapping, so the mode is first moved to the window. Ending at None
  // afterwards shows that a failed printer choice drops wrapping instead of keeping the previous
  // mode.
  doc.SetWordWrap(wwtWindow);
  doc.SetWordWrap(wwtPrinter);
  Form->AppIdle();
  EXPECT_TRUE(Item("WordWrapNoneItem")->isChecked()) << "no printer to wrap to: no wrapping";
  EXPECT_FALSE(Item("WordWrapPrinterItem")->isChecked());
  // The checks above are EXPECT and not ASSERT, so a failure doesn't return early and these resets
  // are still reached.
  SetNoPrinterHandler({});
  SetPrinterSource(&Printers);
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
  // Wrapping to the window needs no printer, so it must survive when its printer neighbour is
  // disabled.
  EXPECT_TRUE(Item("WordWrapWindowItem")->isEnabled());
  // Put back before none goes out of scope, since the source was set by address.
  SetPrinterSource(&Printers);
}

namespace {

// Only the attributes named in mask are applied, so a caller may leave face empty and twips zero
// when changing bold alone. The height is in twips, 20 to the point. The call moves the selection,
// so a test has to select its own range again before refreshing.
void SetCharFormat(TFileTabSheet& doc, int start, int end, uint32_t mask, uint32_t effects, const QString& face = {},
                   int twips = 0) {
  CHARFORMAT2 f;
  f.dwMask = mask;
  f.dwEffects = effects;
  f.szFaceName = face;
  f.yHeight = twips;
  doc.SetSelection(start, end);
  doc.FEditor->SetCharFormat(SCF_SELECTION, f);
}

// Paragraph formats apply to the whole paragraph the selection touches, so an empty selection is
// enough: 0 to 0 reaches the first paragraph. Alignment and numbering are both in the mask, so
// passing 0 as numbering removes a bullet rather than leaving it.
void SetParaFormat(TFileTabSheet& doc, int start, int end, uint16_t alignment, uint16_t numbering) {
  PARAFORMAT2 p;
  p.dwMask = PFM_ALIGNMENT | PFM_NUMBERING;
  p.wAlignment = alignment;
  p.wNumbering = numbering;
  doc.SetSelection(start, end);
  doc.FEditor->SetParaFormat(p);
}

}  // namespace

TEST_F(MainFormTest, FormattingBarFollowsTheSelection) {
  TFileTabSheet& doc = Docs->Add(vtRichText);
  doc.InsertText(QStringLiteral("bold plain\rsecond"));
  const int length = doc.GetTextLength();
  // The first paragraph, part bold, all italic, in one face and size, centred with a bullet.
  // A face other than the document's own, so that the two paragraphs differ in face.
  const int faceIndex = Form->FontNameCB->itemText(0) == doc.FEditor->GetFont().Name() ? 1 : 0;
  const QString face = Form->FontNameCB->itemText(faceIndex);
  // Characters 0 to 10 are "bold plain" without its paragraph break. The bold call that follows
  // covers only the first word and has only CFM_BOLD in its mask, so italic, face and size stay
  // uniform over the paragraph.
  SetCharFormat(doc, 0, 10, CFM_ITALIC | CFM_FACE | CFM_SIZE, CFE_ITALIC, face, 240);
  SetCharFormat(doc, 0, 4, CFM_BOLD, CFE_BOLD);
  SetParaFormat(doc, 0, 0, PFA_CENTER, PFN_BULLET);
  // The helpers left the selection elsewhere, so the first paragraph is selected again for the
  // refresh to read.
  doc.SetSelection(0, 10);
  Form->AppIdle();
  // A partly bold selection is shown by two values together: the button is not checked and its
  // Indeterminate property is true.
  EXPECT_FALSE(Button("BoldBtn")->isChecked());
  EXPECT_TRUE(Button("BoldBtn")->property("Indeterminate").toBool());
  EXPECT_TRUE(Button("ItalicsBtn")->isChecked());
  EXPECT_FALSE(Button("UnderscoreBtn")->isChecked());
  EXPECT_TRUE(Button("ParagraphCenterBtn")->isChecked());
  EXPECT_FALSE(Button("ParagraphLeftBtn")->isChecked());
  EXPECT_TRUE(Button("ParagraphBulletBtn")->isChecked());
  EXPECT_TRUE(Item("FormatBulletItem")->isChecked());
  EXPECT_EQ(Form->FontNameCB->currentIndex(), faceIndex);
  // 240 twips divided by 20 is 12 points.
  EXPECT_EQ(Form->FontSizeCB->currentText(), QStringLiteral("12"));

  // Both paragraphs: mixed alignment, face, size and numbering; none of it bold. Nothing is
  // selected in the boxes and all alignment buttons are up.
  SetCharFormat(doc, 0, length, CFM_BOLD, 0);
  // Offset 11 is the first letter of "second", after ten letters and the break. This paragraph
  // becomes right-aligned without a bullet while the first stays centred with one.
  SetParaFormat(doc, 11, 11, PFA_RIGHT, 0);
  doc.SetSelection(0, length);
  Form->AppIdle();
  EXPECT_FALSE(Button("BoldBtn")->isChecked());
  // The property was true after the first refresh, so this also proves that a uniform selection
  // clears it.
  EXPECT_FALSE(Button("BoldBtn")->property("Indeterminate").toBool());
  for (const char* n : {"ParagraphLeftBtn", "ParagraphCenterBtn", "ParagraphRightBtn"}) EXPECT_FALSE(Button(n)->isChecked()) << n;
  // The mixed state is shown on the button alone; the menu entry for the same command is simply
  // unchecked.
  EXPECT_TRUE(Button("ParagraphBulletBtn")->property("Indeterminate").toBool());
  EXPECT_FALSE(Item("FormatBulletItem")->isChecked());
  // An index of -1 is how a combo box says that no entry is selected.
  EXPECT_EQ(Form->FontNameCB->currentIndex(), -1);
  EXPECT_EQ(Form->FontSizeCB->currentText(), QString());
}

// A refresh that wrote the document's size into the box would destroy a number still being typed,
// such as the 3 of 36, so the idle call has to keep away while the box has the focus.
TEST_F(MainFormTest, SizeBoxWithFocusIsLeftAlone) {
  Docs->Add(vtRichText);
  Form->show();
  Form->activateWindow();
  Form->FontSizeCB->setFocus();
  QApplication::processEvents();
  // An editable combo box may pass the focus to its line edit, so either is accepted. This is an
  // ASSERT because without the focus the rest of the test would examine an ordinary refresh.
  ASSERT_TRUE(Form->FontSizeCB->hasFocus() || Form->FontSizeCB->lineEdit()->hasFocus());
  Form->FontSizeCB->setEditText(QStringLiteral("3"));
  Form->AppIdle();
  EXPECT_EQ(Form->FontSizeCB->currentText(), QStringLiteral("3"));
  // The document is rich text, so a refresh would have changed this panel to "Rich Text".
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
  // With no hint showing, panels 1 to 7 together fill the bar exactly.
  EXPECT_EQ(Form->StatusBar->PanelWidth(1), Form->StatusBar->width() - others);
  // Of a hint with a bar in it, the part after the bar is shown; the next hint has none and is
  // shown whole.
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
  // The panel was emptied just before and ShowHint was not called again by the test, so the text
  // can only have come through the event.
  EXPECT_EQ(Panel(*Form, 0), QStringLiteral("Open an existing document"));
}

// Unlike the other tests, this one never calls AppIdle: the panel and the command have to be
// brought up to date by the event loop alone.
TEST_F(MainFormTest, RefreshRunsWheneverTheQueueEmpties) {
  Form->show();
  TFileTabSheet& doc = Docs->Add(vtRichText);
  doc.InsertText(QStringLiteral("one\rtwo\rthree"));
  doc.GoToPosition(2, 0);
  QEventLoop loop;
  QTimer::singleShot(50, &loop, &QEventLoop::quit);
  loop.exec();  // waits for the timer, so the queue runs empty in between
  EXPECT_EQ(Panel(*Form, 1), QStringLiteral("Line 3  Column 1"));
  EXPECT_TRUE(Item("FileCloseItem")->isEnabled());

  // Once nothing changes, the refresh posts nothing: the loop goes to sleep instead of spinning.
  int runs = 0;
  QObject probe;
  // aboutToBlock is emitted as the dispatcher is about to wait, so runs counts how often the loop
  // falls idle. The connection ends with probe, which is destroyed before the counter that the
  // lambda refers to.
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &probe,
                   [&runs] { ++runs; });
  QEventLoop idle;
  QTimer::singleShot(200, &idle, &QEventLoop::quit);
  idle.exec();
  // An upper limit with room for stray events within the 200 ms. A refresh that posted an event on
  // every run would wake the loop straight away and pass it quickly.
  EXPECT_LT(runs, 20);
}

}  // namespace
