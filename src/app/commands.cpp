// The commands of the menus, tool bars and pop-up menus.
#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <vector>

#include "app/aboutbox.h"
#include "app/gotolineform.h"
#include "app/mainform.h"
#include "app/mrumenu.h"
#include "config/configuration.h"
#include "documents/docpropertiesform.h"
#include "documents/documenttypesform.h"
#include "platform/dialogs.h"
#include "richedit/rtfconverter.h"

namespace {

// Search > Go To Line...: the dialog starts with the caret's line, counted from 1.
void GoToLineClick(QWidget* parent, TFileTabSheet& doc) {
  TGotoLineForm form(parent);
  form.SetLineNumber(doc.GetLine() + 1);
  // Goes back from the dialog's count to the document's: 12 typed becomes GoToLine(11). Leaving
  // the dialog in any way but accepting it keeps the caret where it is.
  if (form.exec() == QDialog::Accepted) doc.GoToLine(form.LineNumber() - 1);
}

// File > Send...: a cancelled message and a missing mail client end silently.
void SendMailClick(const QString& appTitle, TFileTabSheet& doc) {
  const int code = doc.SendMail();
  if (code == 0) return;
  Dialogs().MessageBox(QStringLiteral("An error was encountered when sending mail.  MAPI returned an error code of ") +
                           QString::number(code) + QLatin1Char('.'),
                       appTitle + QStringLiteral(" - File | Send"), MB_OK | MB_ICONWARNING);
}

// Document > Properties...: a summary of the document and of its file as it is now.
void PropertiesClick(QWidget* parent, const TFileTabSheet& doc) {
  TDocPropertiesForm form(parent);
  form.SetDocument(doc);
  form.exec();
}

}  // namespace

// Ties each action to its handler through triggered, which fires when the user runs the action but
// not when AppIdle calls setChecked. The menus, bars and pop-ups must exist already, since actions
// are looked up by name. Call it once: a second call would connect the handlers again and run each
// command twice per click.
void TQorMainForm::ConnectCommands() {
  auto on = [this](QAction* action, auto handler) { connect(action, &QAction::triggered, this, handler); };
  auto item = [this](const char* name) { return Item(QString::fromLatin1(name)); };
  auto button = [this](const char* name) { return Button(QString::fromLatin1(name)); };

  // File
  on(item("NewPlainTextItem"), [this] { NewItemClick(vtPlainText); });
  on(item("NewRichTextItem"), [this] { NewItemClick(vtRichText); });
  on(item("NewFileDumpItem"), [this] { NewItemClick(vtFileDump); });
  on(button("NewTypePlainItem"), [this] { NewItemClick(vtPlainText); });
  on(button("NewTypeRichItem"), [this] { NewItemClick(vtRichText); });
  on(button("NewTypeDumpItem"), [this] { NewItemClick(vtFileDump); });
  // FNewKind is read at the click, not at connection time, so the button makes the kind chosen
  // last.
  on(button("NewBtn"), [this] { NewItemClick(FNewKind); });
  for (QAction* a : {item("FileOpenItem"), button("OpenBtn")})
    on(a, [this] { OpenItemClick(); });
  for (QAction* a : {item("FileSaveItem"), button("SaveBtn"), button("PopupSaveItem")})
    on(a, [this] { SaveItemClick(); });
  for (QAction* a : {item("FileSaveAsItem"), button("PopupSaveAsItem")})
    on(a, [this] { SaveAsItemClick(); });
  on(item("FileSaveAllItem"), [this] { SaveAllItemClick(); });
  for (QAction* a : {item("FileCloseItem"), button("CloseBtn"), button("PopupCloseItem")})
    on(a, [this] { CloseItemClick(); });
  for (QAction* a : {item("FileCloseAllItem"), button("PopupCloseAllItem")})
    on(a, [this] { CloseAllItemClick(); });
  on(item("FileExitItem"), [this] { close(); });
  on(item("FileFavoritesItem"), [this] { FavoritesItemClick(); });
  on(item("FileImportItem"), [this] { FDocuments->ImportDocuments(*FImportList); });
  // The recent files are filled in just before either menu opens, so the lists need no upkeep when
  // files are opened or closed.
  connect(Menu.Menu("FileMenu"), &QMenu::aboutToShow, this, &TQorMainForm::RebuildRecentMenus);
  connect(PopupMenu2, &QMenu::aboutToShow, this, &TQorMainForm::RebuildRecentMenus);
  // widgetForAction finds the widget that the bar made for the action, so StandardTB must hold the
  // action by now. MenuButtonPopup splits the button in two: the face runs the action and the
  // arrow opens the menu.
  auto* newButton = qobject_cast<QToolButton*>(StandardTB->widgetForAction(button("NewBtn")));
  newButton->setMenu(NewTypeMenu);
  newButton->setPopupMode(QToolButton::MenuButtonPopup);
  auto* openButton = qobject_cast<QToolButton*>(StandardTB->widgetForAction(button("OpenBtn")));
  openButton->setMenu(PopupMenu2);
  openButton->setPopupMode(QToolButton::MenuButtonPopup);

  // Document
  on(item("GoToFirstTabItem"), [this] { GoToTab(0); });
  on(item("GoToLastTabItem"), [this] { GoToTab(1); });
  on(item("GoToNextTabItem"), [this] { GoToTab(2); });
  on(item("GoToPrevTabItem"), [this] { GoToTab(3); });
  on(item("ViewAsPlainTextItem"), [this] { ViewAsItemClick(vtPlainText); });
  on(item("ViewAsRichTextItem"), [this] { ViewAsItemClick(vtRichText); });
  on(item("ViewAsFileDumpItem"), [this] { ViewAsItemClick(vtFileDump); });

  // Options
  on(item("OptionsDocTypesItem"), [this] {
    TDocumentTypesForm form(Configuration().Filters, this);
    form.exec();
  });
  on(item("OptionsPreferencesItem"), [this] { PreferencesItemClick(); });
  on(item("OptionsWrapTabsItem"), [this] { WrapTabsClick(); });
  on(item("OptionsStyleSheetsItem"), [this] { PageStyleClick(); });
  on(item("FilePageStyleItem"), [this] { PageStyleClick(); });
  on(item("OptionsStayOnTopItem"), [this] { StayOnTopClick(); });
  on(item("OptionsAutoWordSelItem"), [this] { AutoWordSelectClick(); });
  on(item("OptionsSelectionBarItem"), [this] { SelectionBarClick(); });
  on(item("OptionsSaveConfigItem"), [this] { SaveConfigurationClick(); });
  on(item("OptionsRestoreConfigItem"), [this] { RestoreConfigurationClick(); });

  // Help
  on(item("HelpAboutItem"), [this] { AboutBox->exec(); });

  // Commands on the active document, each with the menu entries and buttons that run it.
  using TDoc = TFileTabSheet;
  // Each row pairs action names with one function on the document; member functions of
  // TFileTabSheet fit directly, and lambdas capture this when the window takes part. The format
  // buttons and menu entries differ on purpose in how they get the new state: a checkable button
  // has already flipped when triggered arrives, so its row applies isChecked(), while the Bold,
  // Italics and Underline menu entries ask the document to toggle.
  const struct {
    std::vector<const char*> Actions;
    std::function<void(TDoc&)> Run;
  } documentCommands[] = {
    {{"FileSendItem"}, [this](TDoc& d) { SendMailClick(AppTitle(), d); }},
    {{"FileExportItem"}, [this](TDoc& d) { FDocuments->ExportDocument(d, *FExportList); }},
    {{"EditUndoItem", "UndoBtn"}, &TDoc::Undo},
    {{"EditRepeatItem", "RedoBtn"}, &TDoc::Redo},
    {{"EditCutItem", "CutBtn"}, &TDoc::CutToClipboard},
    {{"EditCopyItem", "CopyBtn"}, &TDoc::CopyToClipboard},
    {{"EditPasteItem", "PasteBtn"}, &TDoc::PasteFromClipboard},
    {{"EditSelectAllItem"}, &TDoc::SelectAll},
    {{"EditPasteSpecialItem"}, &TDoc::PasteSpecial},
    {{"EditInsertObjectItem"}, &TDoc::InsertObject},
    {{"EditInsertDateItem", "InsertDateBtn"}, [this](TDoc& d) { InsertDateClick(d); }},
    {{"SearchFindItem", "FindBtn"}, [this](TDoc& d) { FindItemClick(d); }},
    {{"SearchReplaceItem", "ReplaceBtn"}, [this](TDoc& d) { ReplaceItemClick(d); }},
    {{"SearchForwardItem", "SearchNextBtn"}, [this](TDoc& d) { SearchRepeatClick(d, true); }},
    {{"SearchBackwardItem", "SearchPrevBtn"}, [this](TDoc& d) { SearchRepeatClick(d, false); }},
    {{"SearchGoToLineItem"}, [this](TDoc& d) { GoToLineClick(this, d); }},
    {{"DocPropertiesItem"}, [this](TDoc& d) { PropertiesClick(this, d); }},
    {{"FilePrintItem", "PrintBtn", "PopupPrintItem"}, [this](TDoc& d) { PrintClick(d); }},
    {{"FilePageSetupItem", "PageSetupBtn"}, [this](TDoc& d) { PageSetupClick(d); }},
    {{"FilePrintPreviewItem", "PreviewBtn"}, [this](TDoc& d) { PreviewClick(d); }},
    {{"WordWrapNoneItem"}, [](TDoc& d) { d.SetWordWrap(wwtNone); }},
    {{"WordWrapWindowItem"}, [](TDoc& d) { d.SetWordWrap(wwtWindow); }},
    {{"WordWrapPrinterItem"}, [](TDoc& d) { d.SetWordWrap(wwtPrinter); }},
    {{"DocResetFontItem"}, [this](TDoc& d) { ResetFontClick(d); }},
    {{"DocFontItem"}, [this](TDoc& d) { DocFontItemClick(d); }},
    {{"DocTabStopsItem"}, [this](TDoc& d) { TabStopsItemClick(d); }},
    {{"TestBtn"}, &TDoc::InsertTestLine},
    {{"BoldItem"}, [](TDoc& d) { d.ToggleSelEffect(seBold); }},
    {{"ItalicsItem"}, [](TDoc& d) { d.ToggleSelEffect(seItalic); }},
    {{"UnderlineItem"}, [](TDoc& d) { d.ToggleSelEffect(seUnderline); }},
    {{"BoldBtn"}, [this](TDoc& d) { d.SetSelEffect(seBold, Button("BoldBtn")->isChecked()); }},
    {{"ItalicsBtn"}, [this](TDoc& d) { d.SetSelEffect(seItalic, Button("ItalicsBtn")->isChecked()); }},
    {{"UnderscoreBtn"}, [this](TDoc& d) { d.SetSelEffect(seUnderline, Button("UnderscoreBtn")->isChecked()); }},
    {{"FormatFontItem"}, [this](TDoc& d) { FormatFontClick(d); }},
    {{"FormatAlignLeftItem", "ParagraphLeftBtn"}, [](TDoc& d) { d.SetParaAlignment(taLeftJustify); }},
    {{"FormatAlignCenterItem", "ParagraphCenterBtn"}, [](TDoc& d) { d.SetParaAlignment(taCenter); }},
    {{"FormatAlignRightItem", "ParagraphRightBtn"}, [](TDoc& d) { d.SetParaAlignment(taRightJustify); }},
    {{"ParagraphBulletBtn"}, [this](TDoc& d) { d.SetParaBullets(Button("ParagraphBulletBtn")->isChecked()); }},
    {{"FormatBulletItem"}, [this](TDoc& d) {
       // The button holds the bullet state for both commands. The menu entry flips the button and
       // applies the result; setChecked does not emit triggered, so the button's own row does not
       // run as well. RefreshFormatBar later copies the button's state to the menu entry.
       QAction* bullets = Button("ParagraphBulletBtn");
       bullets->setChecked(!bullets->isChecked());
       d.SetParaBullets(bullets->isChecked());
     }},
    {{"FormatIndentItem", "IndentBtn"}, &TDoc::IndentPara},
    {{"FormatOutdentItem", "OutdentBtn"}, &TDoc::OutdentPara},
  };
  // A name is looked up among the menu items first and among the buttons if that finds nothing, so
  // one row can mix both. Each connection captures its own copy of Run, because the table is local
  // and gone when the click comes.
  for (const auto& command : documentCommands)
    for (const char* name : command.Actions)
      on(item(name) ? item(name) : button(name), [this, run = command.Run] { OnActiveDocument(run); });
  ConnectFormatCommands();
}

// Remembers the kind for the New button and marks it as the default entry in both menus that offer
// it. The two arrays are indexed by the enum value, so they must follow the order of TViewType:
// plain text, rich text, file dump.
void TQorMainForm::SetNewKind(TViewType kind) {
  FNewKind = kind;
  const char* menuNames[] = {"NewPlainTextItem", "NewRichTextItem", "NewFileDumpItem"};
  const char* buttonNames[] = {"NewTypePlainItem", "NewTypeRichItem", "NewTypeDumpItem"};
  const int i = int(kind);
  Menu.Menu(QStringLiteral("FileNewItem"))->setDefaultAction(Item(QString::fromLatin1(menuNames[i])));
  NewTypeMenu->setDefaultAction(Button(QString::fromLatin1(buttonNames[i])));
}

void TQorMainForm::NewItemClick(TViewType kind) {
  // The choice is recorded before the document is made, so the New button repeats it from now on.
  SetNewKind(kind);
  FDocuments->NewFile(UntitledName(), kind);
}

void TQorMainForm::OpenItemClick() { FDocuments->OpenDocumentDialog(); }

void TQorMainForm::SaveItemClick() {
  // OnActiveDocument supplies the document, so with none open the command does nothing.
  OnActiveDocument([this](TFileTabSheet& d) { FDocuments->SaveDocument(d); });
}

void TQorMainForm::SaveAsItemClick() {
  OnActiveDocument([this](TFileTabSheet& d) { FDocuments->SaveDocumentAs(d); });
}

void TQorMainForm::SaveAllItemClick() { FDocuments->SaveAllDocuments(); }

// The keyboard focus goes back to the active editor, after the question or to the next tab.
void TQorMainForm::CloseItemClick() {
  OnActiveDocument([this](TFileTabSheet& d) { FDocuments->CloseDocument(d); });
  // Runs whether or not a document was closed, so the focus also returns after a cancelled
  // question.
  FDocuments->Change();
}

void TQorMainForm::ReopenClick(const QString& fileName) {
  OpenDocument(fileName, false);
  // Hands over the folder of the file: /docs/a/notes.txt gives /docs/a. A relative name is first
  // resolved against the current directory.
  FDocuments->SetOpenInitialDir(QFileInfo(fileName).absolutePath());
}

// Fills the Reopen submenu and the Open button's pop-up from the same list, so the two agree.
// Picking an entry in either ends in ReopenClick with that file's name.
void TQorMainForm::RebuildRecentMenus() {
  const QStringList files = RecentFiles();
  BuildRecentMenus(files, Menu.Menu(QStringLiteral("FileReopenItem")), PopupMenu2,
                   [this](const QString& name) { ReopenClick(name); });
}

// The single place that handles "no active document": the command is dropped silently. Handlers
// passed in can therefore take a reference and need no null test. The document is looked up at the
// time of the call, so a command acts on the tab that is active at the click.
void TQorMainForm::OnActiveDocument(const std::function<void(TFileTabSheet&)>& command) {
  if (TFileTabSheet* doc = FDocuments->ActiveDocument()) command(*doc);
}

// The document takes the default font of its view again.
void TQorMainForm::ResetFontClick(TFileTabSheet& doc) {
  const DEFAULTS& c = Configuration();
  const TViewType view = doc.GetViewType();
  // File dump and rich text have fonts of their own; whatever remains gets TextFont.
  doc.SetDocumentFont(view == vtRichText ? c.RtfFont : view == vtFileDump ? c.DumpFont : c.TextFont);
}

void TQorMainForm::CloseAllItemClick() {
  // With no page open there is nothing to ask about, but Change still runs below.
  if (FDocuments->PageCount() > 0) FDocuments->CloseAllDocuments();
  FDocuments->Change();
}

void TQorMainForm::InsertDateClick(TFileTabSheet& doc) {
  // Local time with the month first and hours from 00 to 23, so five past four in the afternoon
  // ends in 16:05.
  doc.InsertText(QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm")));
}

// 0 first, 1 last, 2 next, 3 previous; next and previous wrap around.
void TQorMainForm::GoToTab(int which) {
  // The count tests in the cases below keep an empty tab control from being given an index, and
  // keep the remainder in case 2 from dividing by zero.
  const int count = FDocuments->PageCount();
  const int active = FDocuments->ActivePageIndex();
  switch (which) {
    case 0:
      if (count >= 1) FDocuments->SetActivePageIndex(0);
      break;
    case 1:
      // A single tab is already the last one, so this waits for two.
      if (count >= 2) FDocuments->SetActivePageIndex(count - 1);
      break;
    case 2:
      // With three tabs, active 2 gives (2 + 1) % 3 = 0, back to the first. An active index of -1,
      // no tab chosen, also starts at 0.
      if (count >= 1) FDocuments->SetActivePageIndex(active < 0 ? 0 : (active + 1) % count);
      break;
    case 3:
      // With three tabs, active 0 wraps to 2 and active 2 goes to 1. The test for zero or less
      // sends -1 to the last tab too.
      if (count >= 1) FDocuments->SetActivePageIndex(active <= 0 ? count - 1 : active - 1);
      break;
  }
}

// The view already shown asks nothing.
void TQorMainForm::ViewAsItemClick(TViewType kind) {
  OnActiveDocument([this, kind](TFileTabSheet& doc) {
    if (doc.GetViewType() != kind) FDocuments->ViewAs(doc, kind);
  });
}

// Refuses while documents are open. Otherwise FSettings changes first, since StoreWindowSettings
// copies from it into the configuration, and the tab control takes the new value last.
void TQorMainForm::WrapTabsClick() {
  if (FDocuments->PageCount() > 0) {
    // The click has already flipped a checkable entry, so a refusal must put the check mark back
    // to the setting still in force.
    Item("OptionsWrapTabsItem")->setChecked(FSettings.WrapTabs);
    Dialogs().MessageBox(
        QStringLiteral("You must close all document windows before changing the Wrap Document Tabs setting."),
        AppTitle(), MB_OK | MB_ICONINFORMATION);
    return;
  }
  FSettings.WrapTabs = !FSettings.WrapTabs;
  Item("OptionsWrapTabsItem")->setChecked(FSettings.WrapTabs);
  StoreWindowSettings();
  FDocuments->SetMultiLine(FSettings.WrapTabs);
}

void TQorMainForm::StayOnTopClick() {
  // The window flag itself is the state here; no copy of it is kept in FSettings or stored in the
  // configuration by this command.
  const bool onTop = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  if (FDocuments->PageCount() > 0) {
    Item("OptionsStayOnTopItem")->setChecked(onTop);
    Dialogs().MessageBox(
        QStringLiteral("You must close all document windows before changing the Stay On Top setting."),
        AppTitle(), MB_OK | MB_ICONINFORMATION);
    return;
  }
  Item("OptionsStayOnTopItem")->setChecked(!onTop);
  // Must be read before the flag changes, because setWindowFlag hides the window. A window that
  // was hidden beforehand stays hidden.
  const bool visible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, !onTop);
  if (visible) show();  // changing the flag re-creates the platform window hidden
}

// The editors take the new state first (the tab control passes it on only when it differs from
// the stored one), then the configuration keeps it.
void TQorMainForm::AutoWordSelectClick() {
  // The new value is the opposite of the configuration's, not the entry's check mark, which is
  // then set to match.
  const bool on = !Configuration().AutoWordSelect;
  Item("OptionsAutoWordSelItem")->setChecked(on);
  FDocuments->SetAutoWordSelect(on);
  // StoreWindowSettings copies three settings from FSettings, so the new value has to be there
  // first; otherwise the old one would overwrite the configuration and the next click would
  // compute the same value again.
  FSettings.AutoWordSelect = on;
  StoreWindowSettings();
}

void TQorMainForm::SelectionBarClick() {
  // Follows the same order as AutoWordSelectClick: check mark, editors, FSettings, then the
  // configuration.
  const bool on = !Configuration().ShowSelectionBar;
  Item("OptionsSelectionBarItem")->setChecked(on);
  FDocuments->SetSelectionBar(on);
  FSettings.ShowSelectionBar = on;
  StoreWindowSettings();
}
