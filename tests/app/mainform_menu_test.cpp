// SPDX-License-Identifier: GPL-3.0-or-later
// The whole menu tree of the main window against the texts users see: captions with their access
// keys, two-part hints, shortcuts, separators, default and hidden entries, and the pop-up menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>

#include "app/mainform.h"
#include "fake_documents.h"

namespace {

// Flattens the live menus of a main window into lines of text and compares them with hand-written
// tables, so a change to a menu has to be made in the tables as well. A table row becomes a line
// through Describe, and Walk turns the actions of a menu into lines of the same form, going down
// into submenus. Both sides must therefore list entries in the same order, a parent right before
// its children, with the depth as the only sign of nesting. A second test fetches tool bar buttons
// by name and checks their hints.
struct TRow {
  int Depth;
  const char* Caption;  // "-" for a separator
  const char* Hint;
  const char* Keys;
  const char* Marks;    // D default entry, H hidden, C check mark
};

// Rows stand in the order in which Walk visits the menus, so a new entry belongs at its place on
// screen, one level deeper than its parent. Texts count to the last character: the blanks after
// "&Plain Text" are part of that caption. The row of depth 2 with nothing but empty texts below
// "&Reopen" is the single blank entry its submenu holds in a new window. "For&mat" is marked H
// while its children are not, because an action reports its own visible flag and not that of the
// menu above it.
const TRow MainMenu[] = {
  {0, "&File", "", "", ""},
  {1, "&New", "New|Create a new document", "", ""},
  {2, "&Plain Text          ", "Create a new plain text document", "", "D"},
  {2, "&Rich Text", "Create a new Rich Text (RTF) document", "", ""},
  {2, "&File Dump", "Create a new file dump document", "", "H"},
  {1, "&Open...", "Open|Open an existing document", "Ctrl+O", ""},
  {1, "&Reopen", "Open a recently used file", "", ""},
  {2, "", "", "", ""},
  {1, "&Favorites...", "Go to the list of favorites to open a file or edit the list", "", ""},
  {1, "-", "", "", ""},
  {1, "&Save", "Save|Save the current document", "Ctrl+S", ""},
  {1, "Save &As...", "Save the current document with to different name or folder", "Ctrl+A", ""},
  {1, "Save A&ll", "Save all modified documents", "", ""},
  {1, "-", "", "", ""},
  {1, "&Import...", "", "", "H"},
  {1, "&Export...", "", "", "H"},
  {1, "-", "", "", ""},
  {1, "Close", "Close|Close the current document", "Ctrl+C", ""},
  {1, "Close All", "Close All|Close all open documents", "", ""},
  {1, "-", "", "", ""},
  {1, "&Print...", "Print|Print the current document", "Ctrl+P", ""},
  {1, "Print Pre&view", "Preview|Display the current document formatted to print", "Ctrl+V", ""},
  {1, "Pa&ge Setup...", "Page Setup|Change print margins, orientation, and other settings", "", ""},
  {1, "Page St&yle...", "Select the style sheet to be used for printing", "", ""},
  {1, "-", "", "", ""},
  {1, "Sen&d...", "Send active document as plain text via electronic mail", "Ctrl+M", ""},
  {1, "-", "", "", ""},
  {1, "E&xit", "Exit|Close all documents and exit the program", "Ctrl+X", ""},
  {0, "&Edit", "", "", ""},
  {1, "&Undo", "Undo|Undo last change", "Alt+Backspace", ""},
  {1, "&Repeat", "Redo|Redo last undone change", "Shift+Alt+Backspace", ""},
  {1, "-", "", "", ""},
  {1, "Cu&t", "Cut|Cut to ClipBoard", "Shift+Del", ""},
  {1, "&Copy", "Copy|Copy to ClipBoard", "Ctrl+Ins", ""},
  {1, "&Paste", "Paste|Paste from ClipBoard", "Shift+Ins", ""},
  {1, "Paste &Special...", "Select format for pasting clipboard contents into document", "", ""},
  {1, "-", "", "", ""},
  {1, "Select &All", "Select all text in the current document", "", ""},
  {1, "-", "", "", ""},
  {1, "Insert &Date", "Insert Date|Insert the current date and time into the current document", "Ctrl+D", ""},
  {1, "Insert &Object", "Insert an embedded object into the current document", "", ""},
  {0, "&Search", "", "", ""},
  {1, "&Find...", "Find|Find text in document", "Ctrl+F", ""},
  {1, "&Replace", "Replace|Replace text in document", "Ctrl+R", ""},
  {1, "&Search Forward", "Search Forward|Repeat last search operation forward", "F3", ""},
  {1, "Search &Backward", "Seach Backward|Repeat last search operation backward", "Shift+F3", ""},
  {1, "-", "", "", ""},
  {1, "&Go To Line...", "Go to a specified in the current document", "Ctrl+G", ""},
  {0, "For&mat", "", "", "H"},
  {1, "&Bold", "Bold|Add/remove bold formatting to/from selected text", "Ctrl+B", ""},
  {1, "&Italics", "Italics|Add/remove italic formatting to/from selected text", "Ctrl+I", ""},
  {1, "&Underlne", "Underline|Add/remove underline format to/from selected text", "Ctrl+U", ""},
  {1, "-", "", "", ""},
  {1, "&Font...", "Font|Set font for selected text", "", ""},
  {1, "Bullet &Style", "Bullets|Toggle paragraph bullet style", "Ctrl+Alt+B", "C"},
  {1, "&Alignment", "Paragraph|Set paragraph alignment to left, centered, or right", "", ""},
  {2, "&Left", "Left|Align paragraph text to the left margin", "Ctrl+Alt+L", ""},
  {2, "&Center", "Center|Center paragraph text between margins", "Ctrl+Alt+C", ""},
  {2, "&Right", "Right|Align paragraph text to the right margin", "Ctrl+Alt+R", ""},
  {1, "-", "", "", ""},
  {1, "I&ndent", "Indent|Indent paragraph to next tab stop", "Ctrl+Alt+I", ""},
  {1, "&Outdent", "Outdent|Outdent paragraph to prior tab stop", "Ctrl+Alt+O", ""},
  {0, "&Document", "", "", ""},
  {1, "&Properties...", "View document properties", "", ""},
  {1, "-", "", "", ""},
  {1, "&Word Wrap", "Set word wrap to window, printer page, or off", "", ""},
  {2, "&None", "Display text without breaking long lines", "", "C"},
  {2, "To &Window", "Break long lines to fit within the window", "", "C"},
  {2, "To &Printer", "Break long lines to fit within the current printer page margins", "", "C"},
  {1, "&Font...", "Font|Change text font for entire document", "", ""},
  {1, "Reset Font", "Reset entire document's font to default for associated style", "", ""},
  {1, "&Tab Stops...", "Set tab stops for entire document", "", ""},
  {1, "-", "", "", ""},
  {1, "&Go To Tab", "Make first, last, next, or previous tab the active document", "", ""},
  {2, "&First", "Go to first document", "", ""},
  {2, "&Last", "Go to last document", "", ""},
  {2, "&Next", "Go to next document", "Ctrl+Tab", ""},
  {2, "&Previous", "Go to previous document", "Shift+Ctrl+Tab", ""},
  {1, "&View As", "Display document as plain text, Rich Text, or as a file dump", "", ""},
  {2, "&Plain Text", "View document as plain ASCII text", "", "C"},
  {2, "&Rich Text", "View document as Rich Text (RTF)", "", "C"},
  {2, "&File Dump", "View document as a file dump", "", "C"},
  {0, "&Options", "", "", ""},
  {1, "&Preferences...", "Change program settings and options", "", ""},
  {1, "&Document Types...", "Define document types and associations", "", ""},
  {1, "&Style Sheets...", "Edit print styles, headers and footers, and associate with document types", "", ""},
  {1, "-", "", "", ""},
  {1, "&Wrap Document Tabs", "Wrap tabs on multiple rows to fit within window", "", "C"},
  {1, "Stay On &Top", "Keep Qor on top of all other windows", "", "C"},
  {1, "-", "", "", ""},
  {1, "&Automatic Word Selection", "Select entire words when selecting text", "", "C"},
  {1, "Show Selection &Bar",
   "Show selection bar (the small margin to the left of the text for selecting lines with the mouse)", "", "C"},
  {1, "-", "", "", ""},
  {1, "Sa&ve Configuration...", "Save the current program configuration", "", ""},
  {1, "&Restore Configuration...", "Restore configuration to the state last saved or when the program was started", "", ""},
  {0, "&Help", "", "", ""},
  {1, "&Contents...", "", "", ""},
  {1, "&Index...", "", "", ""},
  {1, "Co&mmands", "", "", ""},
  {1, "&Procedures", "", "", ""},
  {1, "&Keyboard", "", "", ""},
  {1, "&Search for Help On", "", "", ""},
  {1, "&How to Use Help", "", "", ""},
  {1, "-", "", "", ""},
  {1, "&About...", "", "", ""},
};

// The pop-up menus, each headed by its name at depth 0.
const TRow PopupMenus[] = {
  {0, "PopupMenu1", "", "", ""},
  {1, "Close", "Close the current document", "", "D"},
  {1, "Close All", "Close all open documents", "", ""},
  {1, "Save", "Save the current document", "", ""},
  {1, "Save As...", "Save the current document to a new file or folder", "", ""},
  {1, "Print...", "Print the current document", "", ""},
  {0, "NewTypeMenu", "", "", ""},
  {1, "Plain Text", "Create a new plain text document", "", "D"},
  {1, "Rich Text", "Create a new Rich Text (RTF) document", "", ""},
  {1, "File Dump", "Create a new file dump document", "", "H"},
};

// One line per entry, so that a failure names the entry and everything that differs.
std::string Describe(int depth, const QString& caption, const QString& hint, const QString& keys, const QString& marks) {
  // The row {2, "&Next", "Go to next document", "Ctrl+Tab", ""} gives four blanks and then
  // "[&Next] hint=[Go to next document] keys=[Ctrl+Tab] marks=[]". The brackets make stray blanks
  // visible in a failure. All five values go into one arg call, so a percent sign inside a caption
  // or hint is not taken for a placeholder.
  return QStringLiteral("%1[%2] hint=[%3] keys=[%4] marks=[%5]")
      .arg(QString(depth * 2, u' '), caption, hint, keys, marks)
      .toStdString();
}

// Empty Keys become an empty key sequence, whose text is empty too, which is what an action
// without a shortcut yields. Marks are passed on as written, so a row with several letters has to
// give them in the order in which Walk adds them: D, H, C.
std::string Describe(const TRow& r) {
  // Keys compare as key sequences: "Shift+Alt+Backspace" is the same key as "Alt+Shift+Backspace".
  return Describe(r.Depth, QString::fromLatin1(r.Caption), QString::fromLatin1(r.Hint),
                  QKeySequence(QString::fromLatin1(r.Keys)).toString(), QString::fromLatin1(r.Marks));
}

// Appends to the list without clearing it, so the caller can collect several menus in one list and
// put a heading line before each. The menu must not be null.
void Walk(QMenu* menu, int depth, std::vector<std::string>& out) {
  for (QAction* a : menu->actions()) {
    QString marks;
    // The default entry is a property of the menu, not of the action. A menu without one returns
    // null here, which equals no listed action, so none of its lines gets a D.
    if (menu->defaultAction() == a) marks += u'D';
    // Hidden entries are listed with a mark rather than skipped; an entry that becomes visible by
    // mistake then fails on its own line, and the rows after it stay aligned.
    if (!a->isVisible()) marks += u'H';
    if (a->isCheckable()) marks += u'C';
    // A separator gets the fixed caption "-" that the tables use, whatever text the action holds.
    // Its marks are kept, so a hidden separator would not match a plain "-" row.
    if (a->isSeparator()) {
      out.push_back(Describe(depth, QStringLiteral("-"), QString(), QString(), marks));
      continue;
    }
    // The status tip holds the whole two-part hint, with the bar between the parts, and the text
    // still has its access key marker, so both compare directly with the table.
    out.push_back(Describe(depth, a->text(), a->statusTip(), a->shortcut().toString(), marks));
    // The children follow directly after their parent's line. An action without a submenu returns
    // null and ends the descent.
    if (a->menu()) Walk(a->menu(), depth + 1, out);
  }
}

TEST(MainFormMenus, TreeMatchesTheTables) {
  TQorMainForm form(std::make_unique<TFakeDocumentTabs>());
  std::vector<std::string> actual, expected;
  for (QAction* top : form.menuBar()->actions()) {
    // The titles on the menu bar are described here because Walk starts one level below them. Only
    // H is looked for: a check mark on a title would go unnoticed.
    actual.push_back(Describe(0, top->text(), top->statusTip(), top->shortcut().toString(),
                              top->isVisible() ? QString() : QStringLiteral("H")));
    // Walk uses the pointer unchecked, so each title on the menu bar needs a menu of its own.
    Walk(top->menu(), 1, actual);
  }
  for (const TRow& r : MainMenu) expected.push_back(Describe(r));
  // Runs to the longer of the two lists and fills the shorter one with "(none)", so surplus and
  // lacking entries both show up. One entry too many in the middle shifts all that follow: with an
  // extra line at row 10, row 11 is compared with what should have been row 10. The first failing
  // row is the one to look at.
  for (size_t i = 0; i < std::max(actual.size(), expected.size()); ++i)
    EXPECT_EQ(i < expected.size() ? expected[i] : "(none)", i < actual.size() ? actual[i] : "(none)") << "row " << i;

  std::vector<std::string> popups, expectedPopups;
  // The order here must be that of the headings in PopupMenus, since both menus go into one list.
  for (QMenu* menu : {form.PopupMenu1, form.NewTypeMenu}) {
    popups.push_back(Describe(0, menu->objectName(), "", "", ""));
    Walk(menu, 1, popups);
  }
  for (const TRow& r : PopupMenus) expectedPopups.push_back(Describe(r));
  // Whole lists are compared at once, so a failure prints both in full instead of naming a row.
  EXPECT_EQ(expectedPopups, popups);
}

// Tool bar buttons show their menu entry's two-part hint: the short part as tool tip.
TEST(MainFormMenus, ButtonsCarryTheMenuHints) {
  TQorMainForm form(std::make_unique<TFakeDocumentTabs>());
  // Hint is the full text expected as status tip; the tool tip is derived from it in the loop.
  // "Test feature" has no bar and covers a hint of a single part.
  const struct { const char* Button; const char* Hint; } cases[] = {
    {"NewBtn", "New|Create a new document"},
    {"PreviewBtn", "Preview|Display the current document formatted to print"},
    {"SearchPrevBtn", "Seach Backward|Repeat last search operation backward"},
    {"RedoBtn", "Redo|Redo last undone change"},
    {"UnderscoreBtn", "Underline|Add/remove underline format to/from selected text"},
    {"ParagraphBulletBtn", "Bullets|Toggle paragraph bullet style"},
    {"FontColorBtn", "Font Color|Select font color from list"},
    {"TestBtn", "Test feature"},
  };
  for (const auto& c : cases) {
    QAction* b = form.Button(QString::fromLatin1(c.Button));
    // Has to stop the test, because the next checks use the pointer.
    ASSERT_NE(b, nullptr) << c.Button;
    EXPECT_EQ(b->statusTip().toStdString(), c.Hint) << c.Button;
    // The expected short part comes from GetShortHint itself, so this shows that the button uses
    // that function's result, not that the function splits correctly.
    EXPECT_EQ(b->toolTip(), GetShortHint(QString::fromLatin1(c.Hint))) << c.Button;
  }
  // The size box is a combo box and not an action, so it is checked apart from the table.
  EXPECT_EQ(form.FontSizeCB->toolTip(), QStringLiteral("Font Size"));
  EXPECT_EQ(form.FontSizeCB->count(), 20);
}

}  // namespace
