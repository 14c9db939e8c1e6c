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
#include "app/mainform.h"
#include "app/statusbar.h"
#include "config/configuration.h"
#include "documents/colorpopup.h"
#include "documents/fontlist.h"

namespace {

struct TButtonDef {
  const char* Name;     // "-" for a separator
  const char* Caption;
  const char* Image;
  bool Checkable;
  // The menu entry of the same command: the button shows its hint, the entry shows its image.
  const char* MenuItem = nullptr;
};

const TButtonDef StandardButtons[] = {
  {"NewBtn", "New", "new", false, "FileNewItem"}, {"OpenBtn", "Open", "open", false, "FileOpenItem"},
  {"SaveBtn", "Save", "save", false, "FileSaveItem"},
  {"-", "", "", false},
  {"PreviewBtn", "Preview", "preview", false, "FilePrintPreviewItem"},
  {"PrintBtn", "Print", "print", false, "FilePrintItem"},
  {"PageSetupBtn", "Page Setup", "pagesetup", false, "FilePageSetupItem"},
  {"-", "", "", false},
  {"CutBtn", "Cut", "cut", false, "EditCutItem"}, {"CopyBtn", "Copy", "copy", false, "EditCopyItem"},
  {"PasteBtn", "Paste", "paste", false, "EditPasteItem"},
  {"-", "", "", false},
  {"UndoBtn", "Undo", "undo", false, "EditUndoItem"}, {"RedoBtn", "Redo", "redo", false, "EditRepeatItem"},
  {"-", "", "", false},
  {"FindBtn", "Find", "find", false, "SearchFindItem"},
  {"ReplaceBtn", "Replace", "replace", false, "SearchReplaceItem"},
  {"SearchNextBtn", "Search Next", "searchnext", false, "SearchForwardItem"},
  {"SearchPrevBtn", "Search Previous", "searchprev", false, "SearchBackwardItem"},
  {"-", "", "", false},
  {"InsertDateBtn", "Insert Date", "insertdate", false, "EditInsertDateItem"},
  {"-", "", "", false},
  {"CloseBtn", "Close", "close", false, "FileCloseItem"},
};

// The formatting bar after its two combo boxes.
const TButtonDef FormatButtons[] = {
  {"BoldBtn", "Bold", "bold", true, "BoldItem"}, {"ItalicsBtn", "Italics", "italic", true, "ItalicsItem"},
  {"UnderscoreBtn", "Underline", "underline", true, "UnderlineItem"},
  {"FontColorBtn", "Font Color", "fontcolor", false}, {"BkgColorBtn", "Background Color", "bkgcolor", false},
  {"-", "", "", false},
  {"ParagraphLeftBtn", "Left", "alignleft", true, "FormatAlignLeftItem"},
  {"ParagraphCenterBtn", "Center", "aligncenter", true, "FormatAlignCenterItem"},
  {"ParagraphRightBtn", "Right", "alignright", true, "FormatAlignRightItem"},
  {"-", "", "", false},
  {"ParagraphBulletBtn", "Bullets", "bullets", true, "FormatBulletItem"},
  {"-", "", "", false},
  {"IndentBtn", "Indent", "indent", false, "FormatIndentItem"},
  {"OutdentBtn", "Outdent", "outdent", false, "FormatOutdentItem"},
  {"-", "", "", false},
  {"TestBtn", "Test", "test", false},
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
  blank.fill(Qt::transparent);
  return QIcon(blank);
}

}  // namespace

void TQorMainForm::CreateToolBars() {
  CoolBar1 = new QWidget(this);
  CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
  auto* layout = new QVBoxLayout(CoolBar1);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  StandardTB = MakeBar("StandardTB", QStringLiteral("Standard"), CoolBar1);
  FormatTB = MakeBar("FormatTB", QStringLiteral("Formatting"), CoolBar1);
  layout->addWidget(StandardTB);
  layout->addWidget(FormatTB);

  auto add = [this](QToolBar* bar, const TButtonDef& d) {
    if (QLatin1String(d.Name) == QLatin1String("-")) {
      bar->addSeparator();
      return;
    }
    QAction* a = bar->addAction(QString::fromLatin1(d.Caption));
    a->setObjectName(QString::fromLatin1(d.Name));
    a->setProperty("Image", QString::fromLatin1(d.Image));
    a->setCheckable(d.Checkable);
    Buttons.insert(a->objectName(), a);
    // The caption names the button also where it shows only an image, or nothing at all.
    if (QWidget* w = bar->widgetForAction(a)) {
      w->setObjectName(a->objectName());
      w->setAccessibleName(a->text());
    }
    if (d.MenuItem) {
      QAction* item = Item(QString::fromLatin1(d.MenuItem));
      SetActionHint(a, item->statusTip());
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
    tb->setPopupMode(QToolButton::MenuButtonPopup);
  }

  FontNameCB = new QComboBox(FormatTB);
  FontNameCB->setObjectName(QStringLiteral("FontNameCB"));
  FontNameCB->setAccessibleName(QStringLiteral("Font Name"));
  FontNameCB->setEditable(false);
  FontNameCB->setFixedWidth(185);
  // The configured faces show by their own names even where another family stands in for them.
  const DEFAULTS& c = Configuration();
  QStringList families = TFontList({c.TextFont.Name(), c.RtfFont.Name(), c.DumpFont.Name()});
  families.sort(Qt::CaseInsensitive);
  FontNameCB->addItems(families);
  FontNameCB->setCurrentIndex(-1);
  FormatTB->addWidget(FontNameCB);
  FormatTB->addSeparator();
  FontSizeCB = new QComboBox(FormatTB);
  FontSizeCB->setObjectName(QStringLiteral("FontSizeCB"));
  FontSizeCB->setAccessibleName(QStringLiteral("Font Size"));
  FontSizeCB->setEditable(true);
  FontSizeCB->setInsertPolicy(QComboBox::NoInsert);
  FontSizeCB->setFixedWidth(48);
  FontSizeCB->addItems({"4", "5", "6", "7", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22",
                        "24", "26", "28", "36", "48", "72"});
  FontSizeCB->setCurrentIndex(-1);
  FontSizeCB->setEditText(QString());
  FontSizeCB->setToolTip(GetShortHint(QStringLiteral("Font Size|Selected text size in points")));
  FontSizeCB->setStatusTip(QStringLiteral("Font Size|Selected text size in points"));
  FormatTB->addWidget(FontSizeCB);
  FormatTB->addSeparator();
  for (const TButtonDef& d : FormatButtons) add(FormatTB, d);

  FAlignGroup = new QActionGroup(this);
  FAlignGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (const char* n : {"ParagraphLeftBtn", "ParagraphCenterBtn", "ParagraphRightBtn"})
    FAlignGroup->addAction(Button(n));

  FontColorPopup = new TRuxColorPopup(this);
  FontColorPopup->setObjectName(QStringLiteral("FontColorPopup"));
  BkgColorPopup = new TRuxColorPopup(this);
  BkgColorPopup->setObjectName(QStringLiteral("BkgColorPopup"));
  FontColorPopup->OnColorClick = [this](TRuxColorPopup*, TColor color) { ColorButtonClick(false, color); };
  BkgColorPopup->OnColorClick = [this](TRuxColorPopup*, TColor color) { ColorButtonClick(true, color); };
  SetActionHint(Button("FontColorBtn"), QStringLiteral("Font Color|Select font color from list"));
  SetActionHint(Button("BkgColorBtn"), QStringLiteral("Background Color|Select background color from list"));
  SetActionHint(Button("TestBtn"), QStringLiteral("Test feature"));
  for (auto [btn, menu] : {std::pair{"FontColorBtn", FontColorPopup}, std::pair{"BkgColorBtn", BkgColorPopup}}) {
    auto* tb = qobject_cast<QToolButton*>(FormatTB->widgetForAction(Button(btn)));
    tb->setMenu(menu);
    tb->setPopupMode(QToolButton::MenuButtonPopup);
  }

  // The button a narrow window shows for the buttons that do not fit.
  for (QToolBar* bar : {StandardTB, FormatTB})
    if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
      more->setAccessibleName(QStringLiteral("More Buttons"));

  // The standard bar's controls show tool tips only while the configuration asks for hints.
  for (QObject* child : StandardTB->children())
    if (child->isWidgetType()) child->installEventFilter(this);
}

void TQorMainForm::ApplySettings(const TWindowSettings& s) {
  FSettings = s;
  StatusBar->setVisible(s.StatusbarVisible);
  CoolBar1->setVisible(s.ToolbarVisible);
  Qt::ToolButtonStyle style = Qt::ToolButtonIconOnly;
  if (!s.ToolbarIcons)
    style = s.ToolbarText ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly;
  else if (s.ToolbarText)
    style = s.ToolbarTextBelow ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon;
  const int size = s.ToolbarLargeIcons ? 24 : 16;
  const QIcon none = s.ToolbarText ? QIcon() : BlankIcon(size);
  for (QToolBar* bar : {StandardTB, FormatTB}) {
    bar->setToolButtonStyle(style);
    bar->setIconSize(QSize(size, size));
    for (QAction* a : bar->actions()) {
      const QString image = a->property("Image").toString();
      if (image.isEmpty()) continue;
      a->setIcon(s.ToolbarIcons ? ToolIcon(image, s.ToolbarLargeIcons, s.ToolbarHot) : none);
      if (auto* tb = qobject_cast<QToolButton*>(bar->widgetForAction(a))) tb->setAutoRaise(s.ToolbarFlat);
    }
    bar->updateGeometry();
  }
  Item("OptionsWrapTabsItem")->setChecked(s.WrapTabs);
  FDocuments->SetMultiLine(s.WrapTabs);
  Item("OptionsAutoWordSelItem")->setChecked(s.AutoWordSelect);
  Item("OptionsSelectionBarItem")->setChecked(s.ShowSelectionBar);
}

