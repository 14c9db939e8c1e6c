// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu table and its builder.
#include "app/menus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QCoreApplication>
#include <QMenuBar>

#include <string_view>

namespace {

// The captions and hints are translated where the menu is built (context TQorMainForm, the
// window's). A hint "Short|Long" keeps its "|": the short part is the tool tip.
constexpr unsigned AE = mfAlwaysEnabled;

// Rows stand in reading order: a row belongs to the nearest row above it with a smaller Depth, so
// moving a parent means moving its children with it. FileNewItem (1) owns the three rows of Depth
// 2 that follow it. Name is the lookup key and has to be unique. Captions and hints double as
// translation keys, so rewording one drops its translation until the catalogues follow. Check new
// shortcuts against the whole table: Ctrl+A, Ctrl+C, Ctrl+V and Ctrl+X belong to File commands
// here, while cut, copy and paste use Shift+Del, Ctrl+Ins and Shift+Ins.
const TMenuItemDef Items[] = {
    {"FileMenu", 0, QT_TRANSLATE_NOOP("TQorMainForm", "&File"), "", "", AE},
    {"FileNewItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&New"),
     QT_TRANSLATE_NOOP("TQorMainForm", "New|Create a new document"), "", AE},
    {"NewPlainTextItem", 2, QT_TRANSLATE_NOOP("TQorMainForm", "&Plain Text          "),
     QT_TRANSLATE_NOOP("TQorMainForm", "Create a new plain text document"), "", AE | mfDefault},
    {"NewRichTextItem", 2, QT_TRANSLATE_NOOP("TQorMainForm", "&Rich Text"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Create a new Rich Text (RTF) document"), "", AE},
    {"NewFileDumpItem", 2, QT_TRANSLATE_NOOP("TQorMainForm", "&File Dump"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Create a new file dump document"), "", mfHidden},
    {"FileOpenItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Open..."),
     QT_TRANSLATE_NOOP("TQorMainForm", "Open|Open an existing document"), "Ctrl+O", AE},
    {"FileReopenItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Reopen"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Open a recently used file"), "", AE | mfSubmenu},
    {"FileFavoritesItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Favorites..."),
     QT_TRANSLATE_NOOP("TQorMainForm", "Go to the list of favorites to open a file or edit the list"), "", AE},
    {"FileSep1", 1, "-", "", "", 0},
    {"FileSaveItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Save"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Save|Save the current document"), "Ctrl+S", 0},
    {"FileSaveAsItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "Save &As..."),
     QT_TRANSLATE_NOOP("TQorMainForm", "Save the current document with to different name or folder"), "Ctrl+A", 0},
    {"FileSaveAllItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "Save A&ll"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Save all modified documents"), "", 0},
    {"FileSep2", 1, "-", "", "", 0},
    {"FileImportItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Import..."), "", "", AE},
    {"FileExportItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Export..."), "", "", 0},
    {"FileSep3", 1, "-", "", "", 0},
    {"FileCloseItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "Close"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Close|Close the current document"), "Ctrl+C", 0},
    {"FileCloseAllItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "Close All"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Close All|Close all open documents"), "", 0},
    {"FileSep4", 1, "-", "", "", 0},
    {"FilePrintItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Print..."),
     QT_TRANSLATE_NOOP("TQorMainForm", "Print|Print the current document"), "Ctrl+P", 0},
    {"FilePrintPreviewItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "Print Pre&view"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Preview|Display the current document formatted to print"), "Ctrl+V", 0},
    {"FilePageSetupItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "Pa&ge Setup..."),
     QT_TRANSLATE_NOOP("TQorMainForm", "Page Setup|Change print margins, orientation, and other settings"), "", 0},
    {"FilePageStyleItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "Page St&yle..."),
     QT_TRANSLATE_NOOP("TQorMainForm", "Select the style sheet to be used for printing"), "", 0},
    {"FileSep5", 1, "-", "", "", 0},
    {"FileSendItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "Sen&d..."),
     QT_TRANSLATE_NOOP("TQorMainForm", "Send active document as plain text via electronic mail"), "Ctrl+M", 0},
    {"FileSep6", 1, "-", "", "", 0},
    {"FileExitItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "E&xit"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Exit|Close all documents and exit the program"), "Ctrl+X", AE},

    {"EditMenu", 0, QT_TRANSLATE_NOOP("TQorMainForm", "&Edit"), "", "", AE},
    {"EditUndoItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Undo"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Undo|Undo last change"), "Alt+Backspace", 0},
    {"EditRepeatItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Repeat"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Redo|Redo last undone change"), "Shift+Alt+Backspace", 0},
    {"EditSep1", 1, "-", "", "", 0},
    {"EditCutItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "Cu&t"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Cut|Cut to ClipBoard"), "Shift+Del", 0},
    {"EditCopyItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Copy"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Copy|Copy to ClipBoard"), "Ctrl+Ins", 0},
    {"EditPasteItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Paste"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Paste|Paste from ClipBoard"), "Shift+Ins", 0},
    {"EditPasteSpecialItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "Paste &Special..."),
     QT_TRANSLATE_NOOP("TQorMainForm", "Select format for pasting clipboard contents into document"), "", 0},
    {"EditSep2", 1, "-", "", "", 0},
    {"EditSelectAllItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "Select &All"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Select all text in the current document"), "", 0},
    {"EditSep3", 1, "-", "", "", 0},
    {"EditInsertDateItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "Insert &Date"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Insert Date|Insert the current date and time into the current document"),
     "Ctrl+D", 0},
    {"EditInsertObjectItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "Insert &Object"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Insert an embedded object into the current document"), "", 0},

    {"SearchMenu", 0, QT_TRANSLATE_NOOP("TQorMainForm", "&Search"), "", "", AE},
    {"SearchFindItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Find..."),
     QT_TRANSLATE_NOOP("TQorMainForm", "Find|Find text in document"), "Ctrl+F", 0},
    {"SearchReplaceItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Replace"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Replace|Replace text in document"), "Ctrl+R", 0},
    {"SearchForwardItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Search Forward"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Search Forward|Repeat last search operation forward"), "F3", 0},
    {"SearchBackwardItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "Search &Backward"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Seach Backward|Repeat last search operation backward"), "Shift+F3", 0},
    {"SearchSep1", 1, "-", "", "", 0},
    {"SearchGoToLineItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Go To Line..."),
     QT_TRANSLATE_NOOP("TQorMainForm", "Go to a specified in the current document"), "Ctrl+G", 0},

    {"FormatMenu", 0, QT_TRANSLATE_NOOP("TQorMainForm", "For&mat"), "", "", AE | mfHidden},
    {"BoldItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Bold"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Bold|Add/remove bold formatting to/from selected text"), "Ctrl+B", 0},
    {"ItalicsItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Italics"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Italics|Add/remove italic formatting to/from selected text"), "Ctrl+I", 0},
    {"UnderlineItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Underlne"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Underline|Add/remove underline format to/from selected text"), "Ctrl+U", 0},
    {"FormatSep1", 1, "-", "", "", 0},
    {"FormatFontItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Font..."),
     QT_TRANSLATE_NOOP("TQorMainForm", "Font|Set font for selected text"), "", 0},
    {"FormatBulletItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "Bullet &Style"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Bullets|Toggle paragraph bullet style"), "Ctrl+Alt+B", mfCheckable},
    {"FormatAlignmentItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Alignment"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Paragraph|Set paragraph alignment to left, centered, or right"), "", 0},
    {"FormatAlignLeftItem", 2, QT_TRANSLATE_NOOP("TQorMainForm", "&Left"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Left|Align paragraph text to the left margin"), "Ctrl+Alt+L", 0},
    {"FormatAlignCenterItem", 2, QT_TRANSLATE_NOOP("TQorMainForm", "&Center"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Center|Center paragraph text between margins"), "Ctrl+Alt+C", 0},
    {"FormatAlignRightItem", 2, QT_TRANSLATE_NOOP("TQorMainForm", "&Right"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Right|Align paragraph text to the right margin"), "Ctrl+Alt+R", 0},
    {"FormatSep2", 1, "-", "", "", 0},
    {"FormatIndentItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "I&ndent"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Indent|Indent paragraph to next tab stop"), "Ctrl+Alt+I", 0},
    {"FormatOutdentItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Outdent"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Outdent|Outdent paragraph to prior tab stop"), "Ctrl+Alt+O", 0},

    {"DocumentMenu", 0, QT_TRANSLATE_NOOP("TQorMainForm", "&Document"), "", "", AE},
    {"DocPropertiesItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Properties..."),
     QT_TRANSLATE_NOOP("TQorMainForm", "View document properties"), "", 0},
    {"DocSep1", 1, "-", "", "", 0},
    {"DocWordWrapItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Word Wrap"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Set word wrap to window, printer page, or off"), "", 0},
    {"WordWrapNoneItem", 2, QT_TRANSLATE_NOOP("TQorMainForm", "&None"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Display text without breaking long lines"), "", mfRadio},
    {"WordWrapWindowItem", 2, QT_TRANSLATE_NOOP("TQorMainForm", "To &Window"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Break long lines to fit within the window"), "", mfRadio},
    {"WordWrapPrinterItem", 2, QT_TRANSLATE_NOOP("TQorMainForm", "To &Printer"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Break long lines to fit within the current printer page margins"), "", mfRadio},
    {"DocFontItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Font..."),
     QT_TRANSLATE_NOOP("TQorMainForm", "Font|Change text font for entire document"), "", 0},
    {"DocResetFontItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "Reset Font"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Reset entire document's font to default for associated style"), "", 0},
    {"DocTabStopsItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Tab Stops..."),
     QT_TRANSLATE_NOOP("TQorMainForm", "Set tab stops for entire document"), "", 0},
    {"DocSep2", 1, "-", "", "", 0},
    {"DocGoToTabItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Go To Tab"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Make first, last, next, or previous tab the active document"), "", 0},
    {"GoToFirstTabItem", 2, QT_TRANSLATE_NOOP("TQorMainForm", "&First"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Go to first document"), "", 0},
    {"GoToLastTabItem", 2, QT_TRANSLATE_NOOP("TQorMainForm", "&Last"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Go to last document"), "", 0},
    {"GoToNextTabItem", 2, QT_TRANSLATE_NOOP("TQorMainForm", "&Next"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Go to next document"), "Ctrl+Tab", 0},
    {"GoToPrevTabItem", 2, QT_TRANSLATE_NOOP("TQorMainForm", "&Previous"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Go to previous document"), "Shift+Ctrl+Tab", 0},
    {"DocViewAsItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&View As"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Display document as plain text, Rich Text, or as a file dump"), "", 0},
    {"ViewAsPlainTextItem", 2, QT_TRANSLATE_NOOP("TQorMainForm", "&Plain Text"),
     QT_TRANSLATE_NOOP("TQorMainForm", "View document as plain ASCII text"), "", mfRadio},
    {"ViewAsRichTextItem", 2, QT_TRANSLATE_NOOP("TQorMainForm", "&Rich Text"),
     QT_TRANSLATE_NOOP("TQorMainForm", "View document as Rich Text (RTF)"), "", mfRadio},
    {"ViewAsFileDumpItem", 2, QT_TRANSLATE_NOOP("TQorMainForm", "&File Dump"),
     QT_TRANSLATE_NOOP("TQorMainForm", "View document as a file dump"), "", mfRadio},

    {"OptionsMenu", 0, QT_TRANSLATE_NOOP("TQorMainForm", "&Options"), "", "", AE},
    {"OptionsPreferencesItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Preferences..."),
     QT_TRANSLATE_NOOP("TQorMainForm", "Change program settings and options"), "", AE},
    {"OptionsDocTypesItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Document Types..."),
     QT_TRANSLATE_NOOP("TQorMainForm", "Define document types and associations"), "", AE},
    {"OptionsStyleSheetsItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Style Sheets..."),
     QT_TRANSLATE_NOOP("TQorMainForm", "Edit print styles, headers and footers, and associate with document types"), "",
     AE},
    {"OptionsSep1", 1, "-", "", "", 0},
    {"OptionsWrapTabsItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Wrap Document Tabs"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Wrap tabs on multiple rows to fit within window"), "", AE | mfCheckable},
    {"OptionsStayOnTopItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "Stay On &Top"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Keep Qor on top of all other windows"), "", AE | mfCheckable},
    {"OptionsSep2", 1, "-", "", "", 0},
    {"OptionsAutoWordSelItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Automatic Word Selection"),
     QT_TRANSLATE_NOOP("TQorMainForm", "Select entire words when selecting text"), "", AE | mfCheckable},
    {"OptionsSelectionBarItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "Show Selection &Bar"),
     QT_TRANSLATE_NOOP(
         "TQorMainForm",
         "Show selection bar (the small margin to the left of the text for selecting lines with the mouse)"),
     "", AE | mfCheckable},
    {"OptionsSep3", 1, "-", "", "", 0},
    {"OptionsSaveConfigItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "Sa&ve Configuration..."),
     QT_TRANSLATE_NOOP("TQorMainForm", "Save the current program configuration"), "", AE},
    {"OptionsRestoreConfigItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Restore Configuration..."),
     QT_TRANSLATE_NOOP("TQorMainForm", "Restore configuration to the state last saved or when the program was started"),
     "", AE},

    {"HelpMenu", 0, QT_TRANSLATE_NOOP("TQorMainForm", "&Help"), "", "", AE},
    {"HelpContentsItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Contents..."), "", "", AE},
    {"HelpIndexItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Index..."), "", "", AE},
    {"HelpCommandsItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "Co&mmands"), "", "", 0},
    {"HelpProceduresItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Procedures"), "", "", 0},
    {"HelpKeyboardItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Keyboard"), "", "", 0},
    {"HelpSearchItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&Search for Help On"), "", "", 0},
    {"HelpHowToUseItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&How to Use Help"), "", "", 0},
    {"HelpSep1", 1, "-", "", "", 0},
    {"HelpAboutItem", 1, QT_TRANSLATE_NOOP("TQorMainForm", "&About..."), "", "", AE},
    {nullptr, 0, nullptr, nullptr, nullptr, 0},
};

}  // namespace

// Hands out the static table itself, not a copy, so the pointer stays valid for the whole run and
// must not be freed. There is no count: walk the rows until Name is null.
const TMenuItemDef* MainMenuItems() { return Items; }

// The context must equal the one in the table's QT_TRANSLATE_NOOP marks; under another context the
// lookup finds nothing and Qt gives back the English text. The text is dereferenced at once, so it
// must not be null. Within the table only the end row holds null texts, and the builder stops
// before translating it.
QString Translated(const char* text) { return *text ? QCoreApplication::translate("TQorMainForm", text) : QString(); }

// Splits at the first bar: for "Open|Open an existing document" the bar is at index 4 and the
// result is the first 4 characters, "Open". A hint that starts with a bar has an empty short part.
QString GetShortHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(u'|');
  return bar < 0 ? hint : hint.left(bar);
}

// Counterpart of GetShortHint, cutting at the same first bar: with the bar at index 4 the long
// part starts at index 5. Further bars stay in the long part, and a hint that ends with its only
// bar gives an empty text.
QString GetLongHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(u'|');
  return bar < 0 ? hint : hint.mid(bar + 1);
}

// Used by the menu builder for entries, submenus and separators alike. It replaces both tips, so a
// later call with another hint leaves nothing of the earlier one.
void SetActionHint(QAction* action, const QString& hint) {
  // The status tip keeps the bar and both parts, so whoever receives it must still take the long
  // part with GetLongHint before showing it.
  action->setStatusTip(hint);
  // With an empty tool tip Qt falls back to the action's own text, so an entry without a hint
  // still shows its caption on a tool bar.
  action->setToolTip(hint.isEmpty() ? QString() : GetShortHint(hint));
}

// Builds everything in one pass over the table, remembering only the menu currently open at each
// depth, which is why a parent row has to come before its children. The bar must not be null, and
// a second call on the same bar would append a second set of menus. Qt's parent objects own the
// menus and actions; the returned tree merely points to them and must not be used after the bar is
// gone. No command is connected here: entries are found afterwards by name.
TMenuTree BuildMainMenu(QMenuBar* bar) {
  TMenuTree tree;
  // The menu that receives rows of each depth, and the last submenu-capable action per depth.
  QMenu* menus[3] = {nullptr, nullptr, nullptr};
  // The radio group being filled and the menu it was made for; both outlive a single row so that
  // later radio rows of the same menu can join the group.
  QActionGroup* group = nullptr;
  QMenu* groupMenu = nullptr;
  // The null Name of the end row stops the loop. Separators carry names too, so they don't end it,
  // and looking one row ahead at d[1] stays inside the array because the last row handled still
  // has the end row after it.
  for (const TMenuItemDef* d = Items; d->Name; ++d) {
    const QString name = QString::fromLatin1(d->Name);
    // The string_view makes this a comparison of characters; comparing the two const char pointers
    // directly would compare addresses.
    const bool separator = std::string_view(d->Caption) == "-";
    const QString caption = separator ? QString::fromLatin1(d->Caption) : Translated(d->Caption);
    // A menu of the bar takes only its name, caption and hidden flag from the row; a hint,
    // shortcut or other flag given there has no effect in this builder.
    if (d->Depth == 0) {
      QMenu* menu = bar->addMenu(caption);
      menu->setObjectName(name);
      // The menu and its action share one name, so a search by objectName can find either, in line
      // with the two hashes of the tree.
      menu->menuAction()->setObjectName(name);
      // A menu disappears from the bar through its action, not through the QMenu. The entries of a
      // hidden menu such as FormatMenu are still built and can be looked up, and making the action
      // visible again brings the menu back.
      if (d->Flags & mfHidden) menu->menuAction()->setVisible(false);
      menus[1] = menu;
      // Forgets the last submenu of the previous menu. Otherwise a row of Depth 2 placed directly
      // under EditMenu would silently land in File > Reopen, the last submenu opened before it.
      menus[2] = nullptr;
      tree.Menus.insert(name, menu);
      tree.Actions.insert(name, menu->menuAction());
      // Skips the common ending below, which is why the name and the tree entries were already set
      // above.
      continue;
    }
    // Depth 1 picks the menu of the bar opened last, Depth 2 the submenu opened last. The slot
    // must have been filled by an earlier row, since parent is used without a null check.
    QMenu* parent = menus[d->Depth];
    // An entry followed by deeper rows is a submenu.
    const bool hasChildren = (d[1].Name && d[1].Depth > d->Depth) || (d->Flags & mfSubmenu);
    QAction* action = nullptr;
    if (separator) {
      // A separator is an action as well: it goes through the common ending, so "FileSep1" can be
      // fetched from the tree and hidden like an entry.
      action = parent->addSeparator();
    } else if (hasChildren) {
      // Reached in two ways: the next row is deeper, as after FormatAlignmentItem, or the row has
      // mfSubmenu. FileReopenItem needs the flag because the row after it has Depth 1 again, and
      // without it the entry would become a plain command with no menu to fill. Shortcut, check,
      // radio and default flags are not applied to a submenu.
      QMenu* sub = parent->addMenu(caption);
      sub->setObjectName(name);
      action = sub->menuAction();
      // Opens the slot for the rows below. Only a row of Depth 1 may become a submenu: one of
      // Depth 2 would write menus[3], past the end of the array, so deeper nesting needs a larger
      // array first.
      menus[d->Depth + 1] = sub;
      tree.Menus.insert(name, sub);
    } else {
      action = parent->addAction(caption);
      if (!QString::fromLatin1(d->Shortcut).isEmpty())
        action->setShortcut(QKeySequence(QString::fromLatin1(d->Shortcut)));
      // mfRadio alone is enough to make an entry checkable, so rows such as WordWrapNoneItem don't
      // need mfCheckable as well.
      if (d->Flags & (mfCheckable | mfRadio)) action->setCheckable(true);
      if (d->Flags & mfRadio) {
        // Starts a group at the first radio row of each menu. The three word wrap rows share one
        // group; ViewAsPlainTextItem has a different parent and starts the next, so choosing a
        // view doesn't clear the wrap mark. Rows in between without mfRadio don't split a group,
        // hence one menu can't hold two separate groups.
        if (groupMenu != parent || !group) {
          // The menu is the group's parent and deletes it; the tree keeps no pointer to it.
          group = new QActionGroup(parent);
          // At most one entry of the group is checked at a time. None is checked by the builder,
          // so the current choice has to be set from outside.
          group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
          groupMenu = parent;
        }
        group->addAction(action);
      }
      // A menu has a single default entry, so a second row with mfDefault in the same menu would
      // take over from the first.
      if (d->Flags & mfDefault) parent->setDefaultAction(action);
    }
    action->setObjectName(name);
    // The hint is translated as one text, so a translation must keep the bar; without it the whole
    // sentence would also become the tool tip.
    SetActionHint(action, Translated(d->Hint));
    // Hidden entries stay in the menu and in the tree, so NewFileDumpItem can be shown later
    // without rebuilding anything.
    if (d->Flags & mfHidden) action->setVisible(false);
    // Inserting a name that is already present replaces the earlier action, which would then stay
    // in the menu but no longer be reachable by name.
    tree.Actions.insert(name, action);
  }
  // mfAlwaysEnabled has not been acted on: the builder disables nothing, and code that greys out
  // entries has to read the flag from the table. Looking up an unknown name in the tree gives
  // null.
  return tree;
}
