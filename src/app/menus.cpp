// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu table and its builder.
#include "app/menus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

constexpr unsigned AE = mfAlwaysEnabled;

const TMenuItemDef Items[] = {
  {"FileMenu", 0, "&File", "", "", AE},
  {"FileNewItem", 1, "&New", "New|Create a new document", "", AE},
  {"NewPlainTextItem", 2, "&Plain Text          ", "Create a new plain text document", "", AE | mfDefault},
  {"NewRichTextItem", 2, "&Rich Text", "Create a new Rich Text (RTF) document", "", AE},
  {"NewFileDumpItem", 2, "&File Dump", "Create a new file dump document", "", mfHidden},
  {"FileOpenItem", 1, "&Open...", "Open|Open an existing document", "Ctrl+O", AE},
  {"FileReopenItem", 1, "&Reopen", "Open a recently used file", "", AE | mfSubmenu},
  {"FileFavoritesItem", 1, "&Favorites...", "Go to the list of favorites to open a file or edit the list", "", AE},
  {"FileSep1", 1, "-", "", "", 0},
  {"FileSaveItem", 1, "&Save", "Save|Save the current document", "Ctrl+S", 0},
  {"FileSaveAsItem", 1, "Save &As...", "Save the current document with to different name or folder", "Ctrl+A", 0},
  {"FileSaveAllItem", 1, "Save A&ll", "Save all modified documents", "", 0},
  {"FileSep2", 1, "-", "", "", 0},
  {"FileImportItem", 1, "&Import...", "", "", AE},
  {"FileExportItem", 1, "&Export...", "", "", 0},
  {"FileSep3", 1, "-", "", "", 0},
  {"FileCloseItem", 1, "Close", "Close|Close the current document", "Ctrl+C", 0},
  {"FileCloseAllItem", 1, "Close All", "Close All|Close all open documents", "", 0},
  {"FileSep4", 1, "-", "", "", 0},
  {"FilePrintItem", 1, "&Print...", "Print|Print the current document", "Ctrl+P", 0},
  {"FilePrintPreviewItem", 1, "Print Pre&view", "Preview|Display the current document formatted to print", "Ctrl+V", 0},
  {"FilePageSetupItem", 1, "Pa&ge Setup...", "Page Setup|Change print margins, orientation, and other settings", "", 0},
  {"FilePageStyleItem", 1, "Page St&yle...", "Select the style sheet to be used for printing", "", 0},
  {"FileSep5", 1, "-", "", "", 0},
  {"FileSendItem", 1, "Sen&d...", "Send active document as plain text via electronic mail", "Ctrl+M", 0},
  {"FileSep6", 1, "-", "", "", 0},
  {"FileExitItem", 1, "E&xit", "Exit|Close all documents and exit the program", "Ctrl+X", AE},

  {"EditMenu", 0, "&Edit", "", "", AE},
  {"EditUndoItem", 1, "&Undo", "Undo|Undo last change", "Alt+Backspace", 0},
  {"EditRepeatItem", 1, "&Repeat", "Redo|Redo last undone change", "Shift+Alt+Backspace", 0},
  {"EditSep1", 1, "-", "", "", 0},
  {"EditCutItem", 1, "Cu&t", "Cut|Cut to ClipBoard", "Shift+Del", 0},
  {"EditCopyItem", 1, "&Copy", "Copy|Copy to ClipBoard", "Ctrl+Ins", 0},
  {"EditPasteItem", 1, "&Paste", "Paste|Paste from ClipBoard", "Shift+Ins", 0},
  {"EditPasteSpecialItem", 1, "Paste &Special...", "Select format for pasting clipboard contents into document", "", 0},
  {"EditSep2", 1, "-", "", "", 0},
  {"EditSelectAllItem", 1, "Select &All", "Select all text in the current document", "", 0},
  {"EditSep3", 1, "-", "", "", 0},
  {"EditInsertDateItem", 1, "Insert &Date", "Insert Date|Insert the current date and time into the current document", "Ctrl+D", 0},
  {"EditInsertObjectItem", 1, "Insert &Object", "Insert an embedded object into the current document", "", 0},

  {"SearchMenu", 0, "&Search", "", "", AE},
  {"SearchFindItem", 1, "&Find...", "Find|Find text in document", "Ctrl+F", 0},
  {"SearchReplaceItem", 1, "&Replace", "Replace|Replace text in document", "Ctrl+R", 0},
  {"SearchForwardItem", 1, "&Search Forward", "Search Forward|Repeat last search operation forward", "F3", 0},
  {"SearchBackwardItem", 1, "Search &Backward", "Seach Backward|Repeat last search operation backward", "Shift+F3", 0},
  {"SearchSep1", 1, "-", "", "", 0},
  {"SearchGoToLineItem", 1, "&Go To Line...", "Go to a specified in the current document", "Ctrl+G", 0},

  {"FormatMenu", 0, "For&mat", "", "", AE | mfHidden},
  {"BoldItem", 1, "&Bold", "Bold|Add/remove bold formatting to/from selected text", "Ctrl+B", 0},
  {"ItalicsItem", 1, "&Italics", "Italics|Add/remove italic formatting to/from selected text", "Ctrl+I", 0},
  {"UnderlineItem", 1, "&Underlne", "Underline|Add/remove underline format to/from selected text", "Ctrl+U", 0},
  {"FormatSep1", 1, "-", "", "", 0},
  {"FormatFontItem", 1, "&Font...", "Font|Set font for selected text", "", 0},
  {"FormatBulletItem", 1, "Bullet &Style", "Bullets|Toggle paragraph bullet style", "Ctrl+Alt+B", mfCheckable},
  {"FormatAlignmentItem", 1, "&Alignment", "Paragraph|Set paragraph alignment to left, centered, or right", "", 0},
  {"FormatAlignLeftItem", 2, "&Left", "Left|Align paragraph text to the left margin", "Ctrl+Alt+L", 0},
  {"FormatAlignCenterItem", 2, "&Center", "Center|Center paragraph text between margins", "Ctrl+Alt+C", 0},
  {"FormatAlignRightItem", 2, "&Right", "Right|Align paragraph text to the right margin", "Ctrl+Alt+R", 0},
  {"FormatSep2", 1, "-", "", "", 0},
  {"FormatIndentItem", 1, "I&ndent", "Indent|Indent paragraph to next tab stop", "Ctrl+Alt+I", 0},
  {"FormatOutdentItem", 1, "&Outdent", "Outdent|Outdent paragraph to prior tab stop", "Ctrl+Alt+O", 0},

  {"DocumentMenu", 0, "&Document", "", "", AE},
  {"DocPropertiesItem", 1, "&Properties...", "View document properties", "", 0},
  {"DocSep1", 1, "-", "", "", 0},
  {"DocWordWrapItem", 1, "&Word Wrap", "Set word wrap to window, printer page, or off", "", 0},
  {"WordWrapNoneItem", 2, "&None", "Display text without breaking long lines", "", mfRadio},
  {"WordWrapWindowItem", 2, "To &Window", "Break long lines to fit within the window", "", mfRadio},
  {"WordWrapPrinterItem", 2, "To &Printer", "Break long lines to fit within the current printer page margins", "", mfRadio},
  {"DocFontItem", 1, "&Font...", "Font|Change text font for entire document", "", 0},
  {"DocResetFontItem", 1, "Reset Font", "Reset entire document's font to default for associated style", "", 0},
  {"DocTabStopsItem", 1, "&Tab Stops...", "Set tab stops for entire document", "", 0},
  {"DocSep2", 1, "-", "", "", 0},
  {"DocGoToTabItem", 1, "&Go To Tab", "Make first, last, next, or previous tab the active document", "", 0},
  {"GoToFirstTabItem", 2, "&First", "Go to first document", "", 0},
  {"GoToLastTabItem", 2, "&Last", "Go to last document", "", 0},
  {"GoToNextTabItem", 2, "&Next", "Go to next document", "Ctrl+Tab", 0},
  {"GoToPrevTabItem", 2, "&Previous", "Go to previous document", "Shift+Ctrl+Tab", 0},
  {"DocViewAsItem", 1, "&View As", "Display document as plain text, Rich Text, or as a file dump", "", 0},
  {"ViewAsPlainTextItem", 2, "&Plain Text", "View document as plain ASCII text", "", mfRadio},
  {"ViewAsRichTextItem", 2, "&Rich Text", "View document as Rich Text (RTF)", "", mfRadio},
  {"ViewAsFileDumpItem", 2, "&File Dump", "View document as a file dump", "", mfRadio},

  {"OptionsMenu", 0, "&Options", "", "", AE},
  {"OptionsPreferencesItem", 1, "&Preferences...", "Change program settings and options", "", AE},
  {"OptionsDocTypesItem", 1, "&Document Types...", "Define document types and associations", "", AE},
  {"OptionsStyleSheetsItem", 1, "&Style Sheets...", "Edit print styles, headers and footers, and associate with document types", "", AE},
  {"OptionsSep1", 1, "-", "", "", 0},
  {"OptionsWrapTabsItem", 1, "&Wrap Document Tabs", "Wrap tabs on multiple rows to fit within window", "", AE | mfCheckable},
  {"OptionsStayOnTopItem", 1, "Stay On &Top", "Keep Qor on top of all other windows", "", AE | mfCheckable},
  {"OptionsSep2", 1, "-", "", "", 0},
  {"OptionsAutoWordSelItem", 1, "&Automatic Word Selection", "Select entire words when selecting text", "", AE | mfCheckable},
  {"OptionsSelectionBarItem", 1, "Show Selection &Bar", "Show selection bar (the small margin to the left of the text for selecting lines with the mouse)", "", AE | mfCheckable},
  {"OptionsSep3", 1, "-", "", "", 0},
  {"OptionsSaveConfigItem", 1, "Sa&ve Configuration...", "Save the current program configuration", "", AE},
  {"OptionsRestoreConfigItem", 1, "&Restore Configuration...", "Restore configuration to the state last saved or when the program was started", "", AE},

  {"HelpMenu", 0, "&Help", "", "", AE},
  {"HelpContentsItem", 1, "&Contents...", "", "", AE},
  {"HelpIndexItem", 1, "&Index...", "", "", AE},
  {"HelpCommandsItem", 1, "Co&mmands", "", "", 0},
  {"HelpProceduresItem", 1, "&Procedures", "", "", 0},
  {"HelpKeyboardItem", 1, "&Keyboard", "", "", 0},
  {"HelpSearchItem", 1, "&Search for Help On", "", "", 0},
  {"HelpHowToUseItem", 1, "&How to Use Help", "", "", 0},
  {"HelpSep1", 1, "-", "", "", 0},
  {"HelpAboutItem", 1, "&About...", "", "", AE},
  {nullptr, 0, nullptr, nullptr, nullptr, 0},
};

}  // namespace

const TMenuItemDef* MainMenuItems() { return Items; }

QString GetShortHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(u'|');
  return bar < 0 ? hint : hint.left(bar);
}

QString GetLongHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(u'|');
  return bar < 0 ? hint : hint.mid(bar + 1);
}

void SetActionHint(QAction* action, const QString& hint) {
  action->setStatusTip(hint);
  action->setToolTip(hint.isEmpty() ? QString() : GetShortHint(hint));
}

TMenuTree BuildMainMenu(QMenuBar* bar) {
  TMenuTree tree;
  // The menu that receives rows of each depth, and the last submenu-capable action per depth.
  QMenu* menus[3] = {nullptr, nullptr, nullptr};
  QActionGroup* group = nullptr;
  QMenu* groupMenu = nullptr;
  for (const TMenuItemDef* d = Items; d->Name; ++d) {
    const QString name = QString::fromLatin1(d->Name);
    const QString caption = QString::fromLatin1(d->Caption);
    if (d->Depth == 0) {
      QMenu* menu = bar->addMenu(caption);
      menu->setObjectName(name);
      menu->menuAction()->setObjectName(name);
      if (d->Flags & mfHidden) menu->menuAction()->setVisible(false);
      menus[1] = menu;
      menus[2] = nullptr;
      tree.Menus.insert(name, menu);
      tree.Actions.insert(name, menu->menuAction());
      continue;
    }
    QMenu* parent = menus[d->Depth];
    // An entry followed by deeper rows is a submenu.
    const bool hasChildren = (d[1].Name && d[1].Depth > d->Depth) || (d->Flags & mfSubmenu);
    QAction* action = nullptr;
    if (caption == QLatin1String("-")) {
      action = parent->addSeparator();
    } else if (hasChildren) {
      QMenu* sub = parent->addMenu(caption);
      sub->setObjectName(name);
      action = sub->menuAction();
      menus[d->Depth + 1] = sub;
      tree.Menus.insert(name, sub);
    } else {
      action = parent->addAction(caption);
      if (!QString::fromLatin1(d->Shortcut).isEmpty())
        action->setShortcut(QKeySequence(QString::fromLatin1(d->Shortcut)));
      if (d->Flags & (mfCheckable | mfRadio)) action->setCheckable(true);
      if (d->Flags & mfRadio) {
        if (groupMenu != parent || !group) {
          group = new QActionGroup(parent);
          group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
          groupMenu = parent;
        }
        group->addAction(action);
      }
      if (d->Flags & mfDefault) parent->setDefaultAction(action);
    }
    action->setObjectName(name);
    SetActionHint(action, QString::fromLatin1(d->Hint));
    if (d->Flags & mfHidden) action->setVisible(false);
    tree.Actions.insert(name, action);
  }
  return tree;
}
