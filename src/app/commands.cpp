// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the menus, tool bars and pop-up menus.
#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <vector>

#include "app/aboutbox.h"
#include "app/commandrows.h"
#include "app/gotolineform.h"
#include "app/mainform.h"
#include "app/mrumenu.h"
#include "config/configuration.h"
#include "documents/colorpopup.h"
#include "documents/docpropertiesform.h"
#include "documents/documenttypesform.h"
#include "platform/dialogs.h"
#include "richedit/rtfconverter.h"

namespace {

// Search > Go To Line...: the dialog starts with the caret's line, counted from 1.
void GoToLineClick(QWidget* parent, TFileTabSheet& doc) {
  // GetLine and GoToLine count lines from 0 and the dialog from 1, hence the +1 going in and the
  // -1 coming out: a caret on line index 11 is offered as 12, and accepting 12 goes back to index
  // 11. Cancelling leaves the caret where it is.
  TGotoLineForm form(parent);
  form.SetLineNumber(doc.GetLine() + 1);
  if (form.exec() == QDialog::Accepted) doc.GoToLine(form.LineNumber() - 1);
}

// File > Send...: a cancelled message and a missing mail client end silently.
void SendMailClick(const QString& appTitle, TFileTabSheet& doc) {
  // Zero covers every outcome the user need not hear about; any other code is put into the message
  // as a number.
  const int code = doc.SendMail();
  if (code == 0) return;
  Dialogs().MessageBox(QCoreApplication::translate("TQorMainForm",
                                                   "An error was encountered when sending mail.  "
                                                   "MAPI returned an error code of %1.")
                           .arg(code),
                       //: The caption of the message: %1 is the program's title, then the menu path.
                       QCoreApplication::translate("TQorMainForm", "%1 - File | Send").arg(appTitle),
                       MB_OK | MB_ICONWARNING);
}

// Document > Properties...: a summary of the document and of its file as it is now.
void PropertiesClick(QWidget* parent, const TFileTabSheet& doc) {
  // The form is filled before exec() and lives only for this call, so each opening reads the
  // document anew.
  TDocPropertiesForm form(parent);
  form.SetDocument(doc);
  form.exec();
}

}  // namespace

// Every command of the window, one row each. The menu and tool-bar tables place the entries; a
// row says what they run and how they follow the active document.
std::vector<TCommandRow> TQorMainForm::CommandRows() {
  using TDoc = TFileTabSheet;
  using S = const TCommandState&;
  // These conditions are shared by several rows. Each row stores its own copy in a std::function,
  // so they may outlive this call; they must therefore capture by value, with the window itself
  // held through its this pointer.
  const auto writable = [](S s) { return !s.ReadOnly; };
  const auto selected = [](S s) { return s.Doc.GetSelLength() > 0; };
  // The member is read at every idle refresh, not copied here, so a printer that appears or goes
  // away later is noticed without connecting the rows again.
  const auto printer = [this](S) { return FPrinterInstalled; };
  const auto noSearchDialog = [this](S) { return !FSearchDialogOpen; };
  const auto canRepeatSearch = [this](S) {
    // LastSearchText is itself something to call, so it is tested for being set before it is
    // called. Repeating a search needs a previous text and no open search dialog.
    return !FSearchDialogOpen && LastSearchText && !LastSearchText().isEmpty();
  };
  // The formatting bar's check buttons apply the state the click has just given them.
  const auto down = [this](const char* button) { return Button(QString::fromLatin1(button))->isChecked(); };
  // The fields of a row must be written in the order TCommandRow declares them, as designated
  // initializers require: Names, Run, RunWindow, Enabled, Checked, Text. A field left out stays an
  // empty function, which ConnectCommands and RefreshCommands skip. Every name must belong to an
  // existing entry or button, since ConnectCommands ends the program on an unknown one.
  return {
    // File
    {.Names = {"NewPlainTextItem", "NewTypePlainItem"}, .RunWindow = [this] { NewItemClick(vtPlainText); }},
    {.Names = {"NewRichTextItem", "NewTypeRichItem"}, .RunWindow = [this] { NewItemClick(vtRichText); }},
    {.Names = {"NewFileDumpItem", "NewTypeDumpItem"}, .RunWindow = [this] { NewItemClick(vtFileDump); }},
    {.Names = {"NewBtn"}, .RunWindow = [this] { NewItemClick(FNewKind); }},
    {.Names = {"FileOpenItem", "OpenBtn"}, .RunWindow = [this] { OpenItemClick(); }},
    {.Names = {"FileFavoritesItem"}, .RunWindow = [this] { FavoritesItemClick(); }},
    {.Names = {"FileSaveItem", "PopupSaveItem"},
     .RunWindow = [this] { SaveItemClick(); },
     .Enabled = [](S s) { return !s.Doc.GetFileName().isEmpty() && !s.ReadOnly; }},
    // The Save button stays usable for an untitled or read-only document.
    {.Names = {"SaveBtn"}, .RunWindow = [this] { SaveItemClick(); }},
    {.Names = {"FileSaveAsItem", "PopupSaveAsItem"}, .RunWindow = [this] { SaveAsItemClick(); }},
    {.Names = {"FileSaveAllItem"},
     .RunWindow = [this] { SaveAllItemClick(); },
     .Enabled = [](S s) { return s.DocumentCount >= 2; }},
    {.Names = {"FileImportItem"}, .RunWindow = [this] { FDocuments->ImportDocuments(*FImportList); }},
    {.Names = {"FileExportItem"}, .Run = [this](TDoc& d) { FDocuments->ExportDocument(d, *FExportList); }},
    {.Names = {"FileCloseItem", "CloseBtn", "PopupCloseItem"}, .RunWindow = [this] { CloseItemClick(); }},
    {.Names = {"FileCloseAllItem", "PopupCloseAllItem"}, .RunWindow = [this] { CloseAllItemClick(); }},
    {.Names = {"FilePrintItem", "PrintBtn"}, .Run = [this](TDoc& d) { PrintClick(d); }, .Enabled = printer},
    // The tab pop-up's Print... is not refreshed: it opens the print dialog with or without a printer.
    {.Names = {"PopupPrintItem"}, .Run = [this](TDoc& d) { PrintClick(d); }},
    {.Names = {"FilePrintPreviewItem", "PreviewBtn"}, .Run = [this](TDoc& d) { PreviewClick(d); }, .Enabled = printer},
    {.Names = {"FilePageSetupItem", "PageSetupBtn"}, .Run = [this](TDoc& d) { PageSetupClick(d); }, .Enabled = printer},
    {.Names = {"FilePageStyleItem", "OptionsStyleSheetsItem"}, .RunWindow = [this] { PageStyleClick(); }},
    {.Names = {"FileSendItem"}, .Run = [this](TDoc& d) { SendMailClick(AppTitle(), d); }},
    {.Names = {"FileExitItem"}, .RunWindow = [this] { close(); }},

    // Edit
    {.Names = {"EditUndoItem", "UndoBtn"},
     .Run = &TDoc::Undo,
     .Enabled = [](S s) { return s.Doc.CanUndo(); },
     .Text = [](S s) { return s.Doc.GetUndoName(); }},
    {.Names = {"EditRepeatItem", "RedoBtn"},
     .Run = &TDoc::Redo,
     .Enabled = [](S s) { return s.Doc.CanRedo(); },
     .Text = [](S s) { return s.Doc.GetRedoName(); }},
    {.Names = {"EditCutItem", "CutBtn"},
     .Run = &TDoc::CutToClipboard,
     .Enabled = [selected](S s) { return selected(s) && !s.ReadOnly; }},
    {.Names = {"EditCopyItem", "CopyBtn"}, .Run = &TDoc::CopyToClipboard, .Enabled = selected},
    {.Names = {"EditPasteItem", "PasteBtn"},
     .Run = &TDoc::PasteFromClipboard,
     .Enabled = [](S s) { return s.CanPaste && !s.ReadOnly; }},
    {.Names = {"EditPasteSpecialItem"},
     .Run = &TDoc::PasteSpecial,
     .Enabled = [](S s) { return s.View == vtRichText && s.CanPaste && !s.ReadOnly; }},
    {.Names = {"EditSelectAllItem"}, .Run = &TDoc::SelectAll},
    {.Names = {"EditInsertDateItem", "InsertDateBtn"},
     .Run = [this](TDoc& d) { InsertDateClick(d); },
     .Enabled = writable},
    {.Names = {"EditInsertObjectItem"},
     .Run = &TDoc::InsertObject,
     .Enabled = [](S s) { return s.View == vtRichText; }},

    // Search
    {.Names = {"SearchFindItem", "FindBtn"}, .Run = [this](TDoc& d) { FindItemClick(d); }, .Enabled = noSearchDialog},
    {.Names = {"SearchReplaceItem", "ReplaceBtn"},
     .Run = [this](TDoc& d) { ReplaceItemClick(d); },
     .Enabled = [noSearchDialog](S s) { return noSearchDialog(s) && !s.ReadOnly; }},
    {.Names = {"SearchForwardItem", "SearchNextBtn"},
     .Run = [this](TDoc& d) { SearchRepeatClick(d, true); },
     .Enabled = canRepeatSearch},
    {.Names = {"SearchBackwardItem", "SearchPrevBtn"},
     .Run = [this](TDoc& d) { SearchRepeatClick(d, false); },
     .Enabled = canRepeatSearch},
    {.Names = {"SearchGoToLineItem"}, .Run = [this](TDoc& d) { GoToLineClick(this, d); }},

    // Format: the menu entries toggle; the bar's buttons set the state they show.
    {.Names = {"BoldItem"}, .Run = [](TDoc& d) { d.ToggleSelEffect(seBold); }},
    {.Names = {"ItalicsItem"}, .Run = [](TDoc& d) { d.ToggleSelEffect(seItalic); }},
    {.Names = {"UnderlineItem"}, .Run = [](TDoc& d) { d.ToggleSelEffect(seUnderline); }},
    {.Names = {"BoldBtn"},
     .Run = [down](TDoc& d) { d.SetSelEffect(seBold, down("BoldBtn")); },
     .Checked = [](S s) { return s.Format.Bold; }},
    {.Names = {"ItalicsBtn"},
     .Run = [down](TDoc& d) { d.SetSelEffect(seItalic, down("ItalicsBtn")); },
     .Checked = [](S s) { return s.Format.Italic; }},
    {.Names = {"UnderscoreBtn"},
     .Run = [down](TDoc& d) { d.SetSelEffect(seUnderline, down("UnderscoreBtn")); },
     .Checked = [](S s) { return s.Format.Underline; }},
    {.Names = {"FontColorBtn"}, .RunWindow = [this] { ColorButtonClick(false, FontColorPopup->GetSelectedColor()); }},
    {.Names = {"BkgColorBtn"}, .RunWindow = [this] { ColorButtonClick(true, BkgColorPopup->GetSelectedColor()); }},
    {.Names = {"FormatFontItem"}, .Run = [this](TDoc& d) { FormatFontClick(d); }},
    {.Names = {"FormatBulletItem"},
     .Run = [this](TDoc& d) {
       // The bar's button holds the state to toggle, not the menu entry. For a mixed selection the
       // idle refresh leaves the button unchecked, so the entry then turns bullets on for the
       // whole selection. setChecked() emits toggled() but not triggered(), so the button's own
       // command does not run a second time.
       QAction* bullets = Button("ParagraphBulletBtn");
       bullets->setChecked(!bullets->isChecked());
       d.SetParaBullets(bullets->isChecked());
     },
     .Checked = [](S s) { return Check(s.Format.Bullets == tsYes); }},
    {.Names = {"ParagraphBulletBtn"},
     .Run = [down](TDoc& d) { d.SetParaBullets(down("ParagraphBulletBtn")); },
     .Checked = [](S s) { return s.Format.Bullets; }},
    {.Names = {"FormatAlignLeftItem", "ParagraphLeftBtn"},
     .Run = [](TDoc& d) { d.SetParaAlignment(taLeftJustify); },
     .Checked = [](S s) { return Check(s.Format.Alignment == 0); }},
    {.Names = {"FormatAlignCenterItem", "ParagraphCenterBtn"},
     .Run = [](TDoc& d) { d.SetParaAlignment(taCenter); },
     .Checked = [](S s) { return Check(s.Format.Alignment == 1); }},
    {.Names = {"FormatAlignRightItem", "ParagraphRightBtn"},
     .Run = [](TDoc& d) { d.SetParaAlignment(taRightJustify); },
     .Checked = [](S s) { return Check(s.Format.Alignment == 2); }},
    {.Names = {"FormatIndentItem", "IndentBtn"}, .Run = &TDoc::IndentPara},
    {.Names = {"FormatOutdentItem", "OutdentBtn"}, .Run = &TDoc::OutdentPara},
    {.Names = {"TestBtn"}, .Run = &TDoc::InsertTestLine},

    // Document
    {.Names = {"DocPropertiesItem"}, .Run = [this](TDoc& d) { PropertiesClick(this, d); }},
    {.Names = {"DocWordWrapItem"}, .Enabled = [](S s) { return s.View != vtFileDump; }},
    {.Names = {"WordWrapNoneItem"},
     .Run = [](TDoc& d) { d.SetWordWrap(wwtNone); },
     .Checked = [](S s) { return Check(s.Doc.GetWordWrap() == wwtNone); }},
    {.Names = {"WordWrapWindowItem"},
     .Run = [](TDoc& d) { d.SetWordWrap(wwtWindow); },
     .Checked = [](S s) { return Check(s.Doc.GetWordWrap() == wwtWindow); }},
    {.Names = {"WordWrapPrinterItem"},
     .Run = [](TDoc& d) { d.SetWordWrap(wwtPrinter); },
     .Enabled = printer,
     .Checked = [](S s) { return Check(s.Doc.GetWordWrap() == wwtPrinter); }},
    {.Names = {"DocFontItem"}, .Run = [this](TDoc& d) { DocFontItemClick(d); }},
    {.Names = {"DocResetFontItem"}, .Run = [this](TDoc& d) { ResetFontClick(d); }},
    {.Names = {"DocTabStopsItem"}, .Run = [this](TDoc& d) { TabStopsItemClick(d); }},
    {.Names = {"DocGoToTabItem"}, .Enabled = [](S s) { return s.DocumentCount > 1; }},
    {.Names = {"GoToFirstTabItem"}, .RunWindow = [this] { GoToTab(0); }},
    {.Names = {"GoToLastTabItem"}, .RunWindow = [this] { GoToTab(1); }},
    {.Names = {"GoToNextTabItem"}, .RunWindow = [this] { GoToTab(2); }},
    {.Names = {"GoToPrevTabItem"}, .RunWindow = [this] { GoToTab(3); }},
    {.Names = {"ViewAsPlainTextItem"},
     .RunWindow = [this] { ViewAsItemClick(vtPlainText); },
     .Checked = [](S s) { return Check(s.View == vtPlainText); }},
    {.Names = {"ViewAsRichTextItem"},
     .RunWindow = [this] { ViewAsItemClick(vtRichText); },
     .Checked = [](S s) { return Check(s.View == vtRichText); }},
    // A dump reads the file: a document never saved has none.
    {.Names = {"ViewAsFileDumpItem"},
     .RunWindow = [this] { ViewAsItemClick(vtFileDump); },
     .Enabled = [](S s) { return !s.Doc.GetFileName().isEmpty(); },
     .Checked = [](S s) { return Check(s.View == vtFileDump); }},

    // Options
    {.Names = {"OptionsPreferencesItem"}, .RunWindow = [this] { PreferencesItemClick(); }},
    {.Names = {"OptionsDocTypesItem"},
     .RunWindow = [this] {
       // The form is built afresh for each opening, unlike the About box, which is one object
       // shown again.
       TDocumentTypesForm form(Configuration().Filters, this);
       form.exec();
     }},
    {.Names = {"OptionsWrapTabsItem"}, .RunWindow = [this] { WrapTabsClick(); }},
    {.Names = {"OptionsStayOnTopItem"}, .RunWindow = [this] { StayOnTopClick(); }},
    {.Names = {"OptionsAutoWordSelItem"},
     .RunWindow = [this] { AutoWordSelectClick(); },
     .Checked = [](S) { return Check(Configuration().AutoWordSelect); }},
    {.Names = {"OptionsSelectionBarItem"},
     .RunWindow = [this] { SelectionBarClick(); },
     .Checked = [](S) { return Check(Configuration().ShowSelectionBar); }},
    {.Names = {"OptionsSaveConfigItem"}, .RunWindow = [this] { SaveConfigurationClick(); }},
    {.Names = {"OptionsRestoreConfigItem"}, .RunWindow = [this] { RestoreConfigurationClick(); }},

    // Help
    {.Names = {"HelpAboutItem"}, .RunWindow = [this] { AboutBox->exec(); }},
  };
}

// Turns the rows into live commands: each name is resolved to its action, the action is connected
// to what the row runs, and the bound row is kept in FCommands for RefreshCommands to walk. The
// menus and tool bars must exist before this is called. It must run once only, as a second call
// would connect every action twice and a single click would then run its command twice.
void TQorMainForm::ConnectCommands() {
  for (TCommandRow& row : CommandRows()) {
    // The row is moved out of the temporary list, so from here on only command.Row may be read.
    TBoundCommand command{std::move(row), {}};
    for (const char* name : command.Row.Names) {
      const QString key = QString::fromLatin1(name);
      // Menu entries are looked up before buttons, so a name present in both would mean the menu
      // entry.
      QAction* action = Item(key) ? Item(key) : Button(key);
      // A misspelt name stops the program as soon as the commands are connected, rather than
      // leaving an entry that silently does nothing.
      if (!action) qFatal("command row names no menu entry or button: %s", name);
      // The bar decides how RefreshCommands treats the action: with a bar it gets the shaded mixed
      // state and a tool tip, without one a plain check mark and a caption. Entries of pop-up
      // menus are in neither bar and count as menu entries.
      QToolBar* bar = StandardTB->actions().contains(action) ? StandardTB
                      : FormatTB->actions().contains(action) ? FormatTB
                                                               : nullptr;
      command.Actions.push_back({action, bar});
      // The connection keeps its own copy of the function, so it stays valid when the command is
      // moved into FCommands below. Run goes through OnActiveDocument and does nothing without a
      // document; RunWindow is called directly. A row with neither gets no connection and is only
      // refreshed. Since triggered() is not emitted by setChecked(), the idle refresh can set
      // marks without running commands.
      if (const auto& run = command.Row.Run)
        connect(action, &QAction::triggered, this, [this, run] { OnActiveDocument(run); });
      else if (const auto& run = command.Row.RunWindow)
        connect(action, &QAction::triggered, this, run);
    }
    // The command is stored only after all its names are resolved, so FCommands holds each row
    // complete with its actions.
    FCommands.push_back(std::move(command));
  }
  // The recent files are listed when a menu is about to open, so opening or closing a document
  // need not update the menus. Both places that show the list rebuild it.
  connect(Menu.Menu("FileMenu"), &QMenu::aboutToShow, this, &TQorMainForm::RebuildRecentMenus);
  connect(PopupMenu2, &QMenu::aboutToShow, this, &TQorMainForm::RebuildRecentMenus);
  ConnectFormatCommands();
}

// Remembers the kind for the New button, whose row passes FNewKind, and marks the matching entry
// as the default in both menus so that they agree.
void TQorMainForm::SetNewKind(TViewType kind) {
  FNewKind = kind;
  const char* menuNames[] = {"NewPlainTextItem", "NewRichTextItem", "NewFileDumpItem"};
  const char* buttonNames[] = {"NewTypePlainItem", "NewTypeRichItem", "NewTypeDumpItem"};
  // The enum's value is the index into both arrays, so their order must follow TViewType: plain
  // text 0, rich text 1, file dump 2. A further view type needs a name in each array, or the index
  // runs past the end.
  const int i = int(kind);
  Menu.Menu(QStringLiteral("FileNewItem"))->setDefaultAction(Item(QString::fromLatin1(menuNames[i])));
  NewTypeMenu->setDefaultAction(Button(QString::fromLatin1(buttonNames[i])));
}

// The kind is recorded before the document is made, so choosing rich text once makes the next
// click on the New button create rich text too.
void TQorMainForm::NewItemClick(TViewType kind) {
  SetNewKind(kind);
  FDocuments->NewFile(UntitledName(), kind);
}

void TQorMainForm::OpenItemClick() { FDocuments->OpenDocumentDialog(); }

// The rows for saving use RunWindow, so the check for an open document is made here and not by the
// connection. It matters for the Save button, which has no Enabled condition of its own.
void TQorMainForm::SaveItemClick() {
  OnActiveDocument([this](TFileTabSheet& d) { FDocuments->SaveDocument(d); });
}

void TQorMainForm::SaveAsItemClick() {
  OnActiveDocument([this](TFileTabSheet& d) { FDocuments->SaveDocumentAs(d); });
}

void TQorMainForm::SaveAllItemClick() { FDocuments->SaveAllDocuments(); }

// The keyboard focus goes back to the active editor, after the question or to the next tab.
void TQorMainForm::CloseItemClick() {
  // Nothing after this call uses the document, as it may have been closed by then.
  OnActiveDocument([this](TFileTabSheet& d) { FDocuments->CloseDocument(d); });
  // Runs in every case, also when the user kept the document open or none was active.
  FDocuments->Change();
}

// The folder of the reopened file becomes the one the Open dialog starts in: "/home/u/notes/a.txt"
// gives "/home/u/notes". This is done whatever came of opening the file.
void TQorMainForm::ReopenClick(const QString& fileName) {
  OpenDocument(fileName, false);
  FDocuments->SetOpenInitialDir(QFileInfo(fileName).absolutePath());
}

void TQorMainForm::RebuildRecentMenus() {
  const QStringList files = RecentFiles();
  // One list feeds the File menu's submenu and the button's pop-up, so both show the same files. A
  // chosen entry comes back to ReopenClick with its file name.
  BuildRecentMenus(files, Menu.Menu(QStringLiteral("FileReopenItem")), PopupMenu2,
                   [this](const QString& name) { ReopenClick(name); });
}

// The single gate for commands on a document: every row's Run passes through it, as do the save,
// close and view commands. The active document is looked up at the time of the click, not when the
// command was connected, and without one the command is not called.
void TQorMainForm::OnActiveDocument(const std::function<void(TFileTabSheet&)>& command) {
  if (TFileTabSheet* doc = FDocuments->ActiveDocument()) command(*doc);
}

// The document takes the default font of its view again.
void TQorMainForm::ResetFontClick(TFileTabSheet& doc) {
  // The fonts are read from the configuration at the click, so changed preferences count at once.
  // Any view other than rich text and file dump takes the plain text font.
  const DEFAULTS& c = Configuration();
  const TViewType view = doc.GetViewType();
  doc.SetDocumentFont(view == vtRichText ? c.RtfFont : view == vtFileDump ? c.DumpFont : c.TextFont);
}

void TQorMainForm::CloseAllItemClick() {
  // Without documents the closing is skipped, but the tab control is still told of a change below.
  if (FDocuments->PageCount() > 0) FDocuments->CloseAllDocuments();
  FDocuments->Change();
}

void TQorMainForm::InsertDateClick(TFileTabSheet& doc) {
  // The letters' case matters: MM is the month and mm the minutes, and HH counts hours from 00 to
  // 23. The pattern is fixed, so the inserted text does not follow the system's regional format.
  doc.InsertText(QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm")));
}

// 0 first, 1 last, 2 next, 3 previous; next and previous wrap around.
void TQorMainForm::GoToTab(int which) {
  // The count is checked in each case, so nothing happens without tabs and the remainder below
  // never divides by zero. A number outside 0 to 3 is ignored.
  const int count = FDocuments->PageCount();
  const int active = FDocuments->ActivePageIndex();
  switch (which) {
    case 0:
      if (count >= 1) FDocuments->SetActivePageIndex(0);
      break;
    case 1:
      // A single tab is already the last one, so this needs at least two.
      if (count >= 2) FDocuments->SetActivePageIndex(count - 1);
      break;
    case 2:
      // With three tabs, index 2 goes to (2 + 1) % 3 = 0. A negative index, when no tab is active,
      // starts at the first.
      if (count >= 1) FDocuments->SetActivePageIndex(active < 0 ? 0 : (active + 1) % count);
      break;
    case 3:
      // With three tabs, index 0 goes to 2 and index 2 to 1. With no active tab it also goes to
      // the last.
      if (count >= 1) FDocuments->SetActivePageIndex(active <= 0 ? count - 1 : active - 1);
      break;
  }
}

// The view already shown asks nothing.
void TQorMainForm::ViewAsItemClick(TViewType kind) {
  OnActiveDocument([this, kind](TFileTabSheet& doc) {
    // The check marks of the view entries are not set here: the next idle refresh reads the view
    // the document really has, so they stay right if the view does not change.
    if (doc.GetViewType() != kind) FDocuments->ViewAs(doc, kind);
  });
}

// The setting changes only while no document is open. Its row has no Checked function, so the idle
// refresh does not correct the mark, and both paths through this method must set it themselves.
void TQorMainForm::WrapTabsClick() {
  if (FDocuments->PageCount() > 0) {
    // A click on a checkable entry has already flipped its mark, so the refusal puts it back to
    // the stored setting, and does so before the message box waits for an answer.
    Item("OptionsWrapTabsItem")->setChecked(FSettings.WrapTabs);
    Dialogs().MessageBox(tr("You must close all document windows before changing the Wrap Document Tabs setting."),
                         AppTitle(), MB_OK | MB_ICONINFORMATION);
    return;
  }
  FSettings.WrapTabs = !FSettings.WrapTabs;
  Item("OptionsWrapTabsItem")->setChecked(FSettings.WrapTabs);
  // This copies FSettings into the configuration, so the new value must be in FSettings first. The
  // tab control is switched last.
  StoreWindowSettings();
  FDocuments->SetMultiLine(FSettings.WrapTabs);
}

void TQorMainForm::StayOnTopClick() {
  // The window's own flag is the only record this command reads; no copy is kept in FSettings that
  // could disagree with it.
  const bool onTop = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  if (FDocuments->PageCount() > 0) {
    Item("OptionsStayOnTopItem")->setChecked(onTop);
    Dialogs().MessageBox(tr("You must close all document windows before changing the Stay On Top setting."), AppTitle(),
                         MB_OK | MB_ICONINFORMATION);
    return;
  }
  Item("OptionsStayOnTopItem")->setChecked(!onTop);
  // This has to be read before the flag is changed, because the change hides the window. A window
  // that was not showing is then left hidden.
  const bool visible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, !onTop);
  if (visible) show();  // changing the flag re-creates the platform window hidden
}

// The editors take the new state first (the tab control passes it on only when it differs from
// the stored one), then the configuration keeps it.
void TQorMainForm::AutoWordSelectClick() {
  const bool on = !Configuration().AutoWordSelect;
  Item("OptionsAutoWordSelItem")->setChecked(on);
  FDocuments->SetAutoWordSelect(on);
  // StoreWindowSettings copies from FSettings to the configuration, so FSettings must be updated
  // before it is called. Otherwise the old value would be written back, and the next click, which
  // toggles the configuration's value, would repeat this one.
  FSettings.AutoWordSelect = on;
  StoreWindowSettings();
}

// Follows the same order as AutoWordSelectClick: the editors, then FSettings, then the
// configuration. Unlike wrapping the tabs or staying on top, this may change while documents are
// open.
void TQorMainForm::SelectionBarClick() {
  const bool on = !Configuration().ShowSelectionBar;
  Item("OptionsSelectionBarItem")->setChecked(on);
  FDocuments->SetSelectionBar(on);
  FSettings.ShowSelectionBar = on;
  // All three window settings are written together, so any code that changes one of them in the
  // configuration alone must bring FSettings up to date as well, or this call undoes the change.
  StoreWindowSettings();
}
