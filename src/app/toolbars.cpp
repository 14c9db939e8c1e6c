// SPDX-License-Identifier: GPL-3.0-or-later
// The cool bar with the standard and the formatting tool bar, and how the tool bar settings of
// the configuration are applied to them.
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QPixmap>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/icons.h"
#include "app/menus.h"
#include "app/mainform.h"
#include "app/statusbar.h"
#include "config/configuration.h"
#include "documents/colorpopup.h"
#include "documents/fontlist.h"

namespace {

// Builds the window's two stacked tool bars from static tables and later restyles them from the
// settings. CreateToolBars turns each table row into a separator or an action, records the action
// in Buttons under its name and keeps its image name in the "Image" property. ApplySettings reads
// that property back to choose the icons again for another size or style, so it may run only after
// CreateToolBars. The menu entries named in the tables must exist earlier still, because the
// buttons take their hints from them and hand them their images.
struct TButtonDef {
  const char* Name;     // "-" for a separator
  const char* Caption;  // translated where the bar is built
  const char* Image;
  bool Checkable;
  // The menu entry of the same command: the button shows its hint, the entry shows its image.
  const char* MenuItem = nullptr;
};

// Rows become buttons from left to right. QT_TRANSLATE_NOOP only marks a caption for the
// translation tools and leaves the literal unchanged, so the table can be constant data.
// CreateToolBars fetches "NewBtn" and "OpenBtn" by these names, so a renamed row needs the same
// change there.
const TButtonDef StandardButtons[] = {
    {"NewBtn", QT_TRANSLATE_NOOP("TQorMainForm", "New"), "new", false, "FileNewItem"},
    {"OpenBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Open"), "open", false, "FileOpenItem"},
    {"SaveBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Save"), "save", false, "FileSaveItem"},
    {"-", "", "", false},
    {"PreviewBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Preview"), "preview", false, "FilePrintPreviewItem"},
    {"PrintBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Print"), "print", false, "FilePrintItem"},
    {"PageSetupBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Page Setup"), "pagesetup", false, "FilePageSetupItem"},
    {"-", "", "", false},
    {"CutBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Cut"), "cut", false, "EditCutItem"},
    {"CopyBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Copy"), "copy", false, "EditCopyItem"},
    {"PasteBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Paste"), "paste", false, "EditPasteItem"},
    {"-", "", "", false},
    {"UndoBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Undo"), "undo", false, "EditUndoItem"},
    {"RedoBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Redo"), "redo", false, "EditRepeatItem"},
    {"-", "", "", false},
    {"FindBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Find"), "find", false, "SearchFindItem"},
    {"ReplaceBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Replace"), "replace", false, "SearchReplaceItem"},
    {"SearchNextBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Search Next"), "searchnext", false, "SearchForwardItem"},
    {"SearchPrevBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Search Previous"), "searchprev", false, "SearchBackwardItem"},
    {"-", "", "", false},
    {"InsertDateBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Insert Date"), "insertdate", false, "EditInsertDateItem"},
    {"-", "", "", false},
    {"CloseBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Close"), "close", false, "FileCloseItem"},
};

// The formatting bar after its two combo boxes.
const TButtonDef FormatButtons[] = {
    {"BoldBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Bold"), "bold", true, "BoldItem"},
    {"ItalicsBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Italics"), "italic", true, "ItalicsItem"},
    {"UnderscoreBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Underline"), "underline", true, "UnderlineItem"},
    {"FontColorBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Font Color"), "fontcolor", false},
    {"BkgColorBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Background Color"), "bkgcolor", false},
    {"-", "", "", false},
    {"ParagraphLeftBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Left"), "alignleft", true, "FormatAlignLeftItem"},
    {"ParagraphCenterBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Center"), "aligncenter", true, "FormatAlignCenterItem"},
    {"ParagraphRightBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Right"), "alignright", true, "FormatAlignRightItem"},
    {"-", "", "", false},
    {"ParagraphBulletBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Bullets"), "bullets", true, "FormatBulletItem"},
    {"-", "", "", false},
    {"IndentBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Indent"), "indent", false, "FormatIndentItem"},
    {"OutdentBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Outdent"), "outdent", false, "FormatOutdentItem"},
    {"-", "", "", false},
    {"TestBtn", QT_TRANSLATE_NOOP("TQorMainForm", "Test"), "test", false},
};

// A tool bar with the title assistive technology reads for it.
QToolBar* MakeBar(const char* name, const QString& title, QWidget* parent) {
  auto* bar = new QToolBar(title, parent);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setAccessibleName(title);
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setMinimumHeight(22);
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // Button captions are in Arial, at the size the desktop gives.
  QFont font = bar->font();
  font.setFamily(QStringLiteral("Arial"));
  bar->setFont(font);
  return bar;
}

// An image of the size that shows nothing: a button with neither image nor caption stays blank
// (Qt would show the caption of a button that has no image).
QIcon BlankIcon(int size) {
  QPixmap blank(size, size);
  // A new pixmap has undefined pixels until it is filled.
  blank.fill(Qt::transparent);
  return QIcon(blank);
}

}  // namespace

// Controls are appended in the order they are shown: in the formatting bar the font and size boxes
// come first, then the table's buttons. A lookup of a button by name has to follow the pass over
// the table that creates it.
void TQorMainForm::CreateToolBars() {
  CoolBar1 = new QWidget(this);
  CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
  auto* layout = new QVBoxLayout(CoolBar1);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  StandardTB = MakeBar("StandardTB", tr("Standard"), CoolBar1);
  FormatTB = MakeBar("FormatTB", tr("Formatting"), CoolBar1);
  layout->addWidget(StandardTB);
  layout->addWidget(FormatTB);

  // Handles one table row. The "CutBtn" row, for example, gives an action that cannot be checked,
  // captioned with the translated "Cut"; the button's hint comes from the status tip of
  // "EditCutItem", and that entry gets the "cut" image in return.
  auto add = [this](QToolBar* bar, const TButtonDef& d) {
    // QLatin1String compares the characters; comparing the two pointers would compare addresses.
    if (QLatin1String(d.Name) == QLatin1String("-")) {
      bar->addSeparator();
      return;
    }
    QAction* a = bar->addAction(Translated(d.Caption));
    // Set before the insert into Buttons, which takes its key from the object name.
    a->setObjectName(QString::fromLatin1(d.Name));
    a->setProperty("Image", QString::fromLatin1(d.Image));
    a->setCheckable(d.Checkable);
    Buttons.insert(a->objectName(), a);
    // The caption names the button also where it shows only an image, or nothing at all.
    if (QWidget* w = bar->widgetForAction(a)) {
      w->setObjectName(a->objectName());
      w->setAccessibleName(a->text());
    }
    // The two color buttons and the test button have no menu entry; they get their hints by name
    // further down.
    if (d.MenuItem) {
      // The status tip is read at once, so the name in the table must belong to an entry that
      // already exists.
      QAction* item = Item(QString::fromLatin1(d.MenuItem));
      SetActionHint(a, item->statusTip());
      // The menu image is set here once, with both flags false. ApplySettings changes only the
      // icons of the bars, so the menu does not follow the icon settings.
      item->setIcon(ToolIcon(QString::fromLatin1(d.Image), false, false));
    }
  };
  for (const TButtonDef& d : StandardButtons) add(StandardTB, d);
  // New and Open stay usable while no document is open; their drop-downs choose the kind of
  // document and a recent file.
  Button("NewBtn")->setProperty("Tag", 256);
  Button("OpenBtn")->setProperty("Tag", 256);
  for (auto [btn, menu] : {std::pair{"NewBtn", NewTypeMenu}, std::pair{"OpenBtn", PopupMenu2}}) {
    auto* tb = qobject_cast<QToolButton*>(StandardTB->widgetForAction(Button(btn)));
    tb->setMenu(menu);
    // The arrow opens the menu while the rest of the button still triggers its action; with
    // InstantPopup the whole button would only open the menu.
    tb->setPopupMode(QToolButton::MenuButtonPopup);
  }

  FontNameCB = new QComboBox(FormatTB);
  FontNameCB->setObjectName(QStringLiteral("FontNameCB"));
  FontNameCB->setAccessibleName(tr("Font Name"));
  FontNameCB->setEditable(false);
  FontNameCB->setFixedWidth(185);
  // The configured faces show by their own names even where another family stands in for them.
  const DEFAULTS& c = Configuration();
  QStringList families = TFontList({c.TextFont.Name(), c.RtfFont.Name(), c.DumpFont.Name()});
  // Plain character order would put a name in lower case after all the capitalised ones.
  families.sort(Qt::CaseInsensitive);
  FontNameCB->addItems(families);
  // Filling an empty combo box selects its first entry; -1 takes that back, so no font is shown as
  // chosen yet.
  FontNameCB->setCurrentIndex(-1);
  FormatTB->addWidget(FontNameCB);
  FormatTB->addSeparator();
  FontSizeCB = new QComboBox(FormatTB);
  FontSizeCB->setObjectName(QStringLiteral("FontSizeCB"));
  FontSizeCB->setAccessibleName(tr("Font Size"));
  FontSizeCB->setEditable(true);
  // A size missing from the list can be typed, but pressing Enter does not add it to the list.
  FontSizeCB->setInsertPolicy(QComboBox::NoInsert);
  FontSizeCB->setFixedWidth(48);
  FontSizeCB->addItems({"4", "5", "6", "7", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22",
                        "24", "26", "28", "36", "48", "72"});
  FontSizeCB->setCurrentIndex(-1);
  FontSizeCB->setEditText(QString());
  // The tool tip gets what GetShortHint makes of the text, while the status tip below keeps the
  // whole string with its bar.
  FontSizeCB->setToolTip(GetShortHint(tr("Font Size|Selected text size in points")));
  FontSizeCB->setStatusTip(tr("Font Size|Selected text size in points"));
  FormatTB->addWidget(FontSizeCB);
  FormatTB->addSeparator();
  for (const TButtonDef& d : FormatButtons) add(FormatTB, d);

  FAlignGroup = new QActionGroup(this);
  // At most one alignment is checked, and the checked one can be cleared so that none is. With the
  // Exclusive policy a click on the checked button would leave it checked.
  FAlignGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (const char* n : {"ParagraphLeftBtn", "ParagraphCenterBtn", "ParagraphRightBtn"})
    FAlignGroup->addAction(Button(n));

  FontColorPopup = new TRuxColorPopup(this);
  FontColorPopup->setObjectName(QStringLiteral("FontColorPopup"));
  BkgColorPopup = new TRuxColorPopup(this);
  BkgColorPopup->setObjectName(QStringLiteral("BkgColorPopup"));
  // Both popups report to ColorButtonClick, and the flag tells them apart: false for the font
  // color, true for the background.
  FontColorPopup->OnColorClick = [this](TRuxColorPopup*, TColor color) { ColorButtonClick(false, color); };
  BkgColorPopup->OnColorClick = [this](TRuxColorPopup*, TColor color) { ColorButtonClick(true, color); };
  SetActionHint(Button("FontColorBtn"), tr("Font Color|Select font color from list"));
  SetActionHint(Button("BkgColorBtn"), tr("Background Color|Select background color from list"));
  SetActionHint(Button("TestBtn"), tr("Test feature"));
  for (auto [btn, menu] : {std::pair{"FontColorBtn", FontColorPopup}, std::pair{"BkgColorBtn", BkgColorPopup}}) {
    auto* tb = qobject_cast<QToolButton*>(FormatTB->widgetForAction(Button(btn)));
    tb->setMenu(menu);
    tb->setPopupMode(QToolButton::MenuButtonPopup);
  }

  // The button a narrow window shows for the buttons that do not fit.
  for (QToolBar* bar : {StandardTB, FormatTB})
    if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
      more->setAccessibleName(tr("More Buttons"));

  // The standard bar's controls show tool tips only while the configuration asks for hints.
  for (QObject* child : StandardTB->children())
    if (child->isWidgetType()) child->installEventFilter(this);
}

// Sets each property from s instead of toggling it, so it can be called again whenever the
// settings change. ToolbarHints has no step of its own here and is only stored with the rest in
// FSettings.
void TQorMainForm::ApplySettings(const TWindowSettings& s) {
  FSettings = s;
  StatusBar->setVisible(s.StatusbarVisible);
  CoolBar1->setVisible(s.ToolbarVisible);
  // ToolbarTextBelow counts only when icons and text are both on: then true puts the caption under
  // the icon and false beside it. With icons off and text on only the caption shows; with both off
  // the style stays icon only and the buttons get a blank image.
  Qt::ToolButtonStyle style = Qt::ToolButtonIconOnly;
  if (!s.ToolbarIcons)
    style = s.ToolbarText ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly;
  else if (s.ToolbarText)
    style = s.ToolbarTextBelow ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon;
  const int size = s.ToolbarLargeIcons ? 24 : 16;
  // Used only while icons are off. With captions on, an empty icon is enough; without them the
  // transparent image keeps Qt from showing the caption after all. It has the same size as the
  // real icons, so the buttons keep their room.
  const QIcon none = s.ToolbarText ? QIcon() : BlankIcon(size);
  for (QToolBar* bar : {StandardTB, FormatTB}) {
    bar->setToolButtonStyle(style);
    bar->setIconSize(QSize(size, size));
    for (QAction* a : bar->actions()) {
      const QString image = a->property("Image").toString();
      // Separators and the actions that hold the combo boxes have no "Image" property, so they
      // read as empty and are left alone.
      if (image.isEmpty()) continue;
      a->setIcon(s.ToolbarIcons ? ToolIcon(image, s.ToolbarLargeIcons, s.ToolbarHot) : none);
      // An auto-raise button draws its frame only while the mouse is over it, which gives the flat
      // look.
      if (auto* tb = qobject_cast<QToolButton*>(bar->widgetForAction(a))) tb->setAutoRaise(s.ToolbarFlat);
    }
    bar->updateGeometry();
  }
  // setChecked emits toggled when the state changes, but not triggered, so a slot on triggered
  // does not run from here.
  Item("OptionsWrapTabsItem")->setChecked(s.WrapTabs);
  FDocuments->SetMultiLine(s.WrapTabs);
  Item("OptionsAutoWordSelItem")->setChecked(s.AutoWordSelect);
  Item("OptionsSelectionBarItem")->setChecked(s.ShowSelectionBar);
}

