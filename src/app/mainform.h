// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of the editor: menus, tool bars, the document tabs and the status bar, with the
// commands behind them and the refresh that runs whenever the event queue has emptied.
#pragma once

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "app/commandrows.h"
#include "app/documenttabs.h"
#include "app/firstuse.h"
#include "app/menus.h"
#include "config/settings.h"

class TRtfConverterList;

class QActionGroup;
class QComboBox;
class QDropEvent;
class QFrame;
class QMenu;
class QToolBar;
class QToolButton;
class TAboutBox;
class TRuxPageSetupDialog;
class TRuxPrintDialog;
class TRuxPreviewForm;
class TStyleForm;
class TCustomFindDialog;
class TCustomReplaceDialog;
class TRuxColorPopup;
class TRuxRichEdit;
class TStatusBar;

class TQorMainForm : public QMainWindow {
  Q_OBJECT
public:
  // The form shows the given document set; without one it shows the document tab control.
  explicit TQorMainForm(std::unique_ptr<TDocumentTabs> documents = nullptr, QWidget* parent = nullptr);
  ~TQorMainForm() override;

  TDocumentTabs& Documents() { return *FDocuments; }

  // Applies the configuration's window settings; after creation, Preferences and Restore.
  void ApplyConfiguration();
  void ApplySettings(const TWindowSettings& settings);
  // Opens a file, or activates the tab that shows it.
  bool OpenDocument(const QString& fileName, bool readOnly);

  // The idle refresh: brings every command, the formatting bar and the status bar in line with
  // the active document. Runs each time the event queue has emptied once the window is shown.
  void AppIdle();
  // The hint handler: the long part of a two-part hint fills the status bar; an empty one
  // restores the panels.
  void ShowHint(const QString& hint);
  void StatusBarResize();
  // Files dropped on the window, in drop order.
  void WMDropFiles(const QStringList& fileNames);
  // A drag over any widget of the window: local files are taken (and opened when dropped);
  // returns false for anything else, which then takes its normal path.
  bool HandleFileDrag(QWidget* target, QDropEvent* event);
  // Rebuilds File > Reopen and the Open button's drop-down from the recent files.
  void RebuildRecentMenus();

  // The file commands. New makes a document of the kind (the New button passes the kind last
  // chosen); Save, Save As and Close act on the active document, when there is one; Close and
  // Close All give the focus back to the active editor.
  void NewItemClick(TViewType kind);
  void OpenItemClick();
  void SaveItemClick();
  void SaveAsItemClick();
  void SaveAllItemClick();
  void CloseItemClick();
  void CloseAllItemClick();
  // View As: the active document in another view, after the question about its changes.
  void ViewAsItemClick(TViewType kind);
  // The restore handler: shows the window, out of minimised, and gives it the focus.
  void AppRestore();

  // The last search text (empty: nothing searched yet) and whether a search dialog is open.
  std::function<QString()> LastSearchText;
  bool FSearchDialogOpen = false;
  // The kind the New button creates: the last one chosen from either New menu.
  TViewType NewKind() const { return FNewKind; }
  // A colour chosen for the selection's text (background: behind it), from a colour pop-up or
  // its button (the colour chosen last there): applied to the active document.
  void ColorButtonClick(bool background, TColor color);

  // Named controls.
  QWidget* CoolBar1 = nullptr;
  QToolBar* StandardTB = nullptr;
  QToolBar* FormatTB = nullptr;
  QFrame* Panel1 = nullptr;
  QWidget* MainPageControl = nullptr;
  // The forms and controls below marked "first use" are made when they are first used.
  TFirstUse<TRuxRichEdit> RuxRichEdit1;  // first use; hidden, reports the editor library's version
  // Help > About, first use; its version report is filled at the first show of the window, or
  // when it is made after that.
  TFirstUse<TAboutBox> AboutBox;
  TStatusBar* StatusBar = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QMenu* NewTypeMenu = nullptr;
  QMenu* PopupMenu2 = nullptr;
  TRuxColorPopup* FontColorPopup = nullptr;
  TRuxColorPopup* BkgColorPopup = nullptr;
  QComboBox* FontNameCB = nullptr;
  QComboBox* FontSizeCB = nullptr;
  TFirstUse<TCustomFindDialog> FindDialog1;  // first use
  TFirstUse<TCustomReplaceDialog> ReplaceDialog1;  // first use
  TRuxPrintDialog* RuxPrintDialog1 = nullptr;          // File > Print...
  std::unique_ptr<TRuxPageSetupDialog> RuxPageSetupDialog1;  // File > Page Setup...
  TFirstUse<TRuxPreviewForm> RuxPreviewForm;          // File > Print Preview; first use
  TFirstUse<TStyleForm> StyleForm;                    // Page Style... and Style Sheets...; first use
  TMenuTree Menu;
  // Tool bar buttons and pop-up entries by name ("NewBtn", "PopupCloseItem", ...).
  QHash<QString, QAction*> Buttons;
  QAction* Button(const QString& name) const { return Buttons.value(name); }
  QAction* Item(const QString& name) const { return Menu.Action(name); }

protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void CreateToolBars();
  void CreateStatusBar();
  void CreatePopupMenus();
  // The rows of every command, and their connection to the entries they name.
  std::vector<TCommandRow> CommandRows();
  void ConnectCommands();
  void SetNewKind(TViewType kind);
  void RefreshPresence(bool present);
  // Brings every row's entries in line with the active document.
  void RefreshCommands(const TCommandState& state);
  void RefreshFontBoxes(const TSelFormat& format);
  // The font boxes, the size box's keys and the colour buttons of the formatting bar.
  void ConnectFormatCommands();
  // Font size box: handles a key press or the loss of focus; true when the event is consumed.
  bool FontSizeEvent(QEvent* event);
  void ApplyFontSize();
  void FormatFontClick(TFileTabSheet& doc);
  void SetPanelTexts(const TFileTabSheet& doc);
  bool IsMenuShortcut(const QKeyCombination& key) const;
  void InstallIdleHandler();
  void FillRichEditReport(TAboutBox& box);
  // Configuration values the window uses.
  QString AppTitle() const;
  QString UntitledName() const;
  void StoreWindowSettings();
  QStringList RecentFiles() const;
  bool FormCloseQuery();
  void FormClose();
  void RefreshPrinterState();

  // Commands. A command on the active document runs through OnActiveDocument, which does
  // nothing while there is no document.
  void OnActiveDocument(const std::function<void(TFileTabSheet&)>& command);
  void ReopenClick(const QString& fileName);
  void ResetFontClick(TFileTabSheet& doc);
  // Preferences, Favorites and the document's font and tab stops.
  void PreferencesItemClick();
  void FavoritesItemClick();
  void DocFontItemClick(TFileTabSheet& doc);
  void TabStopsItemClick(TFileTabSheet& doc);
  void InsertDateClick(TFileTabSheet& doc);
  void GoToTab(int which);
  void WrapTabsClick();
  void StayOnTopClick();
  void AutoWordSelectClick();
  void SelectionBarClick();
  void SaveConfigurationClick();
  void RestoreConfigurationClick();
  // Search: the dialogs only collect what to look for; these handlers search the active document.
  void CreateSearchDialogs();
  void FindItemClick(TFileTabSheet& doc);
  void ReplaceItemClick(TFileTabSheet& doc);
  // Hands the last search to a dialog; takes the replace dialog's texts and find history.
  void GiveLastSearch(TCustomFindDialog& dialog);
  void TakeReplaceDialogTexts();
  void FindDialog1Find();
  void ReplaceDialog1Find();
  void ReplaceDialog1Replace();
  void ReplaceDialog1ReplaceAll();
  void SearchFrom(TFileTabSheet& doc, int position, bool forward);
  void SearchRepeatClick(TFileTabSheet& doc, bool forward);
  void FindReplaceDialogClose();
  // Printing: the print, page-setup, preview and style-sheet dialogs and their commands.
  void CreatePrintDialogs();
  // The program's icon for the window, unless it has one.
  void SetOwnIcon();
  void PrintClick(TFileTabSheet& doc);
  void PageSetupClick(TFileTabSheet& doc);
  void PreviewClick(TFileTabSheet& doc);
  void PageStyleClick();

  // A command row with the actions it names; the tool bar of each action that is a button.
  struct TBoundCommand {
    TCommandRow Row;
    std::vector<std::pair<QAction*, QToolBar*>> Actions;
  };
  std::vector<TBoundCommand> FCommands;
  std::unique_ptr<TDocumentTabs> FDocuments;
  // The text converters for File > Import and File > Export, read once at start-up.
  std::unique_ptr<TRtfConverterList> FImportList;
  std::unique_ptr<TRtfConverterList> FExportList;
  TWindowSettings FSettings;
  TViewType FNewKind = vtPlainText;
  bool FIdleInstalled = false;
  bool FShown = false;
  bool FInIdle = false;
  // Whether a printer is installed, read when documents come or go and when the window is
  // activated rather than on every refresh: the system's list is a round trip to the print server.
  bool FPrinterInstalled = true;
  QActionGroup* FAlignGroup = nullptr;
  // The last search, kept for the run (not in the configuration) so that Search Forward and
  // Backward repeat it after its dialog has closed.
  enum TSearchRepeat { srNone, srFind, srReplace };
  struct {
    TSearchRepeat Repeat = srNone;
    QString FindText;
    QStringList FindHistory;
    int HistoryIndex = -1;
    QString ReplaceText;
    unsigned Options = 1;  // frDown
  } FSearch;
};
