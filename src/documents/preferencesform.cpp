// SPDX-License-Identifier: GPL-3.0-or-later
// The Preferences and Tab Stops dialogs.
#include "documents/preferencesform.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "config/configuration.h"
#include "platform/dialogs.h"

namespace {

// Accepts only digits (backspace and the editing keys stay), at most maxLength of them.
void DigitsOnly(QLineEdit* box, int maxLength) {
  // Only the length and the kind of character are limited here. The pattern also accepts an empty
  // box, so the range and the empty case are left to the up-down and to the code that reads the
  // box.
  box->setMaxLength(maxLength);
  box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (maxLength + 2) + 8);
}

// Returns the widget with its own type, so that it can be created, named and assigned in one
// expression.
template <class T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// A label, an edit box and its up-down in one row.
QHBoxLayout* NumberRow(QLabel* label, QLineEdit* box, TUpDown* upDown) {
  auto* row = new QHBoxLayout;
  label->setBuddy(box);
  row->addWidget(label);
  row->addWidget(box);
  row->addWidget(upDown);
  // No spacing, so that the box and its arrows touch; the 6 pixels inserted at index 1 part only
  // the label from the box.
  row->setSpacing(0);
  row->insertSpacing(1, 6);
  row->addStretch();
  return row;
}

// Ok and Cancel with the captions the dialog gives them.
void DialogButtons(QDialog* dialog, const QString& okCaption, const QString& cancelCaption, QPushButton*& ok,
                   QPushButton*& cancel, QBoxLayout* into) {
  // Cancel is connected here, but Ok is left to the caller, since each dialog has values to settle
  // before it may close.
  ok = Named(new QPushButton(okCaption, dialog), "OkBtn");
  ok->setDefault(true);
  cancel = Named(new QPushButton(cancelCaption, dialog), "CancelBtn");
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  into->addLayout(buttons);
}

}  // namespace

// ---- TUpDown

TUpDown::TUpDown(QLineEdit* buddy, int min, int max, QWidget* parent)
    : QWidget(parent), FBuddy(buddy), FMin(min), FMax(max), FPosition(min) {
  UpBtn = new QToolButton(this);
  UpBtn->setArrowType(Qt::UpArrow);
  DownBtn = new QToolButton(this);
  DownBtn->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {UpBtn, DownBtn}) {
    b->setAutoRepeat(true);
    // A click on an arrow leaves the keyboard focus where it is, so stepping does not end the
    // editing of the box and set off its checks.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(16, buddy->sizeHint().height() / 2);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(UpBtn);
  layout->addWidget(DownBtn);
  connect(UpBtn, &QToolButton::clicked, this, [this] { StepBy(1); });
  connect(DownBtn, &QToolButton::clicked, this, [this] { StepBy(-1); });
  // Runs for typed text and for setText alike. Empty or out-of-range text leaves the last good
  // position: with a range of 2 to 16 and position 8, typing 12 passes through "1", which is
  // ignored, and then sets 12.
  connect(buddy, &QLineEdit::textChanged, this, [this](const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok && value >= FMin && value <= FMax) FPosition = value;
  });
}

void TUpDown::SetPosition(int position) {
  // Clamped before it is shown, so the text handler connected in the constructor accepts the
  // number and arrives at the same position.
  FPosition = std::clamp(position, FMin, FMax);
  FBuddy->setText(QString::number(FPosition));
}

// Steps from the box's number when it names one, else from the position.
void TUpDown::StepBy(int steps) {
  bool ok = false;
  const int shown = FBuddy->text().toInt(&ok);
  // Clamped before the step as well as after it: with a range of 2 to 16, a box showing 99 steps
  // down to 15, not to 16. An empty box steps from the last good position.
  SetPosition((ok ? std::clamp(shown, FMin, FMax) : FPosition) + steps);
}

// ---- TRadioGroup

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
  auto* layout = new QVBoxLayout(this);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    FItems << button;
    layout->addWidget(button);
    // Qt emits clicked for the user's action but not for setChecked, so SetItemIndex can be called
    // from a Clicked handler or while the form is filled without emitting Clicked again.
    connect(button, &QRadioButton::clicked, this, [this, i] { emit Clicked(i); });
  }
}

int TRadioGroup::ItemIndex() const {
  for (int i = 0; i < FItems.size(); ++i)
    if (FItems[i]->isChecked()) return i;
  // No button is checked until the user or SetItemIndex picks one, so callers must be ready for
  // -1.
  return -1;
}

void TRadioGroup::SetItemIndex(int index) {
  // An index outside the list yields a null pointer, and the present choice stays.
  if (QRadioButton* b = FItems.value(index)) b->setChecked(true);
}

// ---- shared helpers

void ClampTabStops(QLineEdit* box, TUpDown* upDown) {
  // Leaves a number from 2 to 16 in the box. Each setText here also reaches the up-down through
  // its text handler, so Position() agrees with the box afterwards.
  const QString text = box->text();
  if (text.isEmpty()) {
    box->setText(QString::number(upDown->Position()));
    return;
  }
  const int value = text.toInt();
  // The same limits are given to the up-downs of the tab-stop boxes; they have to change together.
  if (value >= 2 && value <= 16) return;
  // Only numbers below 2 or above 16 get here, so a value over 1 is one that is too large: 40
  // becomes 16, while 0 and 1 become 2.
  box->setText(value > 1 ? QStringLiteral("16") : QStringLiteral("2"));
  Dialogs().Beep(MB_ICONWARNING);
}

void ClampTabStopsBox(QLineEdit* box, TUpDown* upDown) {
  // Covers Enter and the loss of focus. The up-down is captured as a bare pointer, so it must live
  // as long as the box does.
  QObject::connect(box, &QLineEdit::editingFinished, box, [box, upDown] { ClampTabStops(box, upDown); });
}

bool ChooseFont(TFont& font) {
  QFont qfont = font.ToQFont();
  const QColor shown = ColorToQColor(font.Color());
  QColor color = shown;
  if (!Dialogs().FontDialog(qfont, color)) return false;
  font.AssignQFont(qfont);
  // A colour the user left alone is not written, which spares the font's own value the trip
  // through QColor and back.
  if (color.isValid() && color != shown) font.SetColor(ColorFromQColor(color));
  return true;
}

// ---- TPreferencesForm

TPreferencesForm::TPreferencesForm(DEFAULTS& config, QWidget* parent) : QDialog(parent), FConfig(config) {
  setObjectName(QStringLiteral("PreferencesForm"));
  setWindowTitle(tr("Preferences"));
  PageControl = Named(new QTabWidget(this), "PageControl");
  PageControl->addTab(MakeGeneralPage(), tr("General"));
  PageControl->addTab(MakeKindPage(true, TextWordWrapRG, TextTabsEB, TextTabsUD, TextExtEB, TextFontLbl, TextFontBtn),
                      tr("Text"));
  PageControl->addTab(MakeKindPage(true, RtfWordWrapRG, RtfTabsEB, RtfTabsUD, RtfExtEB, RtfFontLbl, RtfFontBtn),
                      tr("Rich Text"));
  // MakeKindPage takes references, so the dump page needs variables to bind to; without wrap and
  // tab controls they stay null.
  TRadioGroup* noWrap = nullptr;
  QLineEdit* noTabs = nullptr;
  TUpDown* noTabsUD = nullptr;
  PageControl->addTab(MakeKindPage(false, noWrap, noTabs, noTabsUD, DumpExtEB, DumpFontLbl, DumpFontBtn),
                      tr("File Dump"));
  const char* prefixes[] = {"Text", "Rtf", "Dump"};
  // Page 0 is General, so kind i is on page i + 1, and the prefixes must stand in the order the
  // pages were added. On the second kind's page "@TabsEB" becomes "RtfTabsEB".
  for (int i = 0; i < 3; ++i) {
    const QString p = QString::fromLatin1(prefixes[i]);
    for (QWidget* w : PageControl->widget(i + 1)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (w->objectName().startsWith(QLatin1Char('@'))) w->setObjectName(p + w->objectName().mid(1));
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl);
  DialogButtons(this, tr("Ok"), tr("Cancel"), OkBtn, CancelBtn, layout);
  // Ties the dialog's size to what its layout asks for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Each group passes itself as the one just clicked and its counterpart as the one that may have
  // to give way.
  connect(ToolbarIconsRG, &TRadioGroup::Clicked, this, [this] { BarStyleClick(ToolbarIconsRG, ToolbarCaptionsRG); });
  connect(ToolbarCaptionsRG, &TRadioGroup::Clicked, this, [this] { BarStyleClick(ToolbarCaptionsRG, ToolbarIconsRG); });
  connect(TextFontBtn, &QPushButton::clicked, this, [this] { FontBtnClick(FTextFont, TextFontLbl); });
  connect(RtfFontBtn, &QPushButton::clicked, this, [this] { FontBtnClick(FRtfFont, RtfFontLbl); });
  connect(DumpFontBtn, &QPushButton::clicked, this, [this] { FontBtnClick(FDumpFont, DumpFontLbl); });
  // Goes to OkBtnClick rather than straight to accept, so that the settings are stored before the
  // dialog closes.
  connect(OkBtn, &QPushButton::clicked, this, &TPreferencesForm::OkBtnClick);
}

QWidget* TPreferencesForm::MakeGeneralPage() {
  // Created without a parent; the tab widget takes ownership when the page is added.
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("GeneralPage"));
  auto check = [page](const char* name, const QString& caption) { return Named(new QCheckBox(caption, page), name); };
  HideToolbarCB = check("HideToolbarCB", tr("Hide Tool Bar"));
  FlatToolbarCB = check("FlatToolbarCB", tr("Flat Tool Bar Buttons"));
  HotButtonsCB = check("HotButtonsCB", tr("Buttons Always Hot"));
  ShowHintsCB = check("ShowHintsCB", tr("Show Button Hints"));
  HideStatusbarCB = check("HideStatusbarCB", tr("Hide Status Bar"));
  RememberOpenFilesCB = check("RememberOpenFilesCB", tr("Remember Open Files"));
  ReopenEB = Named(new QLineEdit(page), "ReopenEB");
  // Two digits and a range of 0 to 99 fit each other, so no typed number can be out of range. Only
  // an empty box needs care, which the event filter gives it.
  DigitsOnly(ReopenEB, 2);
  ReopenUD = Named(new TUpDown(ReopenEB, 0, 99, page), "ReopenUD");
  ReopenEB->installEventFilter(this);
  // The order of the items carries meaning: FormShow and OkBtnClick take 0 as large, 1 as small
  // and 2 as no icons. The captions group likewise has its "none" at 2, which BarStyleClick relies
  // on.
  ToolbarIconsRG =
      Named(new TRadioGroup(tr("Tool Bar Icons"), {tr("Large Icons"), tr("Small Icons"), tr("No Icons")}, page),
            "ToolbarIconsRG");
  ToolbarCaptionsRG = Named(
      new TRadioGroup(tr("Tool Bar Captions"), {tr("Captions Below"), tr("Captions Right"), tr("No Captions")}, page),
      "ToolbarCaptionsRG");
  // The items run against the stored OpenState: item 0 is state 3 and item 3 is state 0.
  OpenStateRG = Named(
      new TRadioGroup(
          tr("Size When Opened"),
          {tr("Last Normal or Maximized"), tr("Always Maximized"), tr("Always Minimized"), tr("Always Normal")}, page),
      "OpenStateRG");

  auto* checks = new QVBoxLayout;
  for (QCheckBox* c : {HideToolbarCB, FlatToolbarCB, HotButtonsCB, ShowHintsCB, HideStatusbarCB, RememberOpenFilesCB})
    checks->addWidget(c);
  checks->addLayout(NumberRow(new QLabel(tr("Reopen Files List:"), page), ReopenEB, ReopenUD));
  checks->addStretch();
  auto* grid = new QGridLayout(page);
  grid->addLayout(checks, 0, 0);
  grid->addWidget(OpenStateRG, 1, 0);
  grid->addWidget(ToolbarIconsRG, 0, 1);
  grid->addWidget(ToolbarCaptionsRG, 1, 1);
  return page;
}

// The page of one kind of document. Its controls are named "@..." here and get the kind's prefix
// once the page exists.
QWidget* TPreferencesForm::MakeKindPage(bool withWrapAndTabs, TRadioGroup*& wrap, QLineEdit*& tabs, TUpDown*& tabsUD,
                                        QLineEdit*& ext, QLabel*& fontLabel, QPushButton*& fontButton) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  // Without these controls the three references are left as the caller set them.
  if (withWrapAndTabs) {
    wrap = Named(new TRadioGroup(tr("Default Word Wrap"), {tr("None"), tr("To Window"), tr("To Page")}, page),
                 "@WordWrapRG");
    layout->addWidget(wrap);
    tabs = Named(new QLineEdit(page), "@TabsEB");
    DigitsOnly(tabs, 2);
    tabsUD = Named(new TUpDown(tabs, 2, 16, page), "@TabsUD");
    ClampTabStopsBox(tabs, tabsUD);
    layout->addLayout(NumberRow(new QLabel(tr("Tab Stops Every:"), page), tabs, tabsUD));
  }
  ext = Named(new QLineEdit(page), "@ExtEB");
  ext->setMaxLength(3);
  ext->setFixedWidth(ext->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) + 8);
  auto* extRow = new QHBoxLayout;
  auto* extLabel = new QLabel(tr("Default Extension:"), page);
  extLabel->setBuddy(ext);
  extRow->addWidget(extLabel);
  extRow->addWidget(ext);
  extRow->addStretch();
  layout->addLayout(extRow);
  auto* fontBox = new QGroupBox(tr("Default &Font"), page);
  fontLabel = Named(new QLabel(fontBox), "@FontLbl");
  fontLabel->setMinimumWidth(220);
  fontButton = Named(new QPushButton(QStringLiteral("..."), fontBox), "@FontBtn");
  fontButton->setFixedWidth(fontButton->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
  auto* fontRow = new QHBoxLayout(fontBox);
  fontRow->addWidget(fontLabel, 1);
  fontRow->addWidget(fontButton);
  layout->addWidget(fontBox);
  layout->addStretch();
  return page;
}

void TPreferencesForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimized window is
  // restored; filling the form again then would throw away what the user has entered. A show from
  // the program reloads everything, which also drops the edits of a cancelled earlier showing.
  if (!event->spontaneous()) FormShow();
}

void TPreferencesForm::FormShow() {
  const DEFAULTS& c = FConfig;
  HideToolbarCB->setChecked(!c.ToolbarVisible);
  FlatToolbarCB->setChecked(c.ToolbarFlat);
  HotButtonsCB->setChecked(c.ToolbarHot);
  ShowHintsCB->setChecked(c.ToolbarHints);
  HideStatusbarCB->setChecked(!c.StatusbarVisible);
  RememberOpenFilesCB->setChecked(c.RememberOpenFiles);
  // The up-down clamps this to 0 to 99, so a larger stored count shows as 99 and is saved as 99 on
  // Ok.
  ReopenUD->SetPosition(c.MRU.MaxCount());
  // The size flag matters only when icons are shown at all; the captions below follow the same
  // pattern.
  ToolbarIconsRG->SetItemIndex(!c.ToolbarIcons ? 2 : c.ToolbarLargeIcons ? 0 : 1);
  ToolbarCaptionsRG->SetItemIndex(!c.ToolbarText ? 2 : c.ToolbarTextBelow ? 0 : 1);
  // States 3, 2 and 1 select items 0, 1 and 2; any other value selects item 3, Always Normal,
  // which is stored as 0.
  OpenStateRG->SetItemIndex(c.OpenState >= 1 && c.OpenState <= 3 ? 3 - c.OpenState : 3);
  // The enumerator's number is used as the item index, and OkBtnClick casts it back, so the order
  // of the enumeration and that of the radio buttons must match.
  TextWordWrapRG->SetItemIndex(int(c.TextWordWrapTo));
  TextTabsUD->SetPosition(c.TextTabStops);
  TextExtEB->setText(c.TextExt);
  RtfWordWrapRG->SetItemIndex(int(c.RtfWordWrapTo));
  RtfTabsUD->SetPosition(c.RtfTabStops);
  RtfExtEB->setText(c.RtfExt);
  DumpExtEB->setText(c.DumpExt);
  // The font buttons change these copies, and the configuration gets them only on Ok; Cancel
  // therefore leaves its fonts as they were.
  FTextFont = c.TextFont;
  FRtfFont = c.RtfFont;
  FDumpFont = c.DumpFont;
  TextFontLbl->setText(FontDescription(FTextFont));
  RtfFontLbl->setText(FontDescription(FRtfFont));
  DumpFontLbl->setText(FontDescription(FDumpFont));
  PageControl->setCurrentIndex(0);
  HideToolbarCB->setFocus();
}

// The Reopen box, left empty, shows the up-down's position again.
bool TPreferencesForm::eventFilter(QObject* watched, QEvent* event) {
  // The event still goes on to the base class, so the box handles its loss of focus as usual.
  if (watched == ReopenEB && event->type() == QEvent::FocusOut && ReopenEB->text().isEmpty())
    ReopenEB->setText(QString::number(ReopenUD->Position()));
  return QDialog::eventFilter(watched, event);
}

void TPreferencesForm::BarStyleClick(TRadioGroup* chosen, TRadioGroup* other) {
  // With neither icons nor captions the tool bar buttons would show nothing, so the other group
  // goes back to its first item: choosing No Icons while No Captions is set selects Captions
  // Below.
  if (chosen->ItemIndex() == 2 && other->ItemIndex() == 2) other->SetItemIndex(0);
}

void TPreferencesForm::FontBtnClick(TFont2& font, QLabel* label) {
  // A cancelled font dialog leaves both the working copy and its description alone.
  if (ChooseFont(font)) label->setText(FontDescription(font));
}

void TPreferencesForm::OkBtnClick() {
  DEFAULTS& c = FConfig;
  c.ToolbarVisible = !HideToolbarCB->isChecked();
  c.ToolbarFlat = FlatToolbarCB->isChecked();
  c.ToolbarHot = HotButtonsCB->isChecked();
  c.ToolbarHints = ShowHintsCB->isChecked();
  c.StatusbarVisible = !HideStatusbarCB->isChecked();
  c.RememberOpenFiles = RememberOpenFilesCB->isChecked();
  // Taken from the up-down rather than the box, so an empty box stores the last number that was
  // valid.
  c.MRU.SetMaxCount(ReopenUD->Position());
  // Has to run before the positions are read below. With position 8 and "1" in the box, the
  // up-down still holds 8; the clamp turns both into 2, and the value stored is the one shown.
  ClampTabStops(TextTabsEB, TextTabsUD);
  ClampTabStops(RtfTabsEB, RtfTabsUD);
  const int icons = ToolbarIconsRG->ItemIndex();
  c.ToolbarIcons = icons != 2;
  c.ToolbarLargeIcons = icons == 0;
  const int captions = ToolbarCaptionsRG->ItemIndex();
  c.ToolbarText = captions != 2;
  c.ToolbarTextBelow = captions == 0;
  // The reverse of the mapping in FormShow: item 0 gives 3 and item 3 gives 0. With nothing
  // selected, the -1 is raised to 0 here and in the word-wrap settings, so the first item counts
  // as chosen.
  c.OpenState = quint8(3 - std::max(OpenStateRG->ItemIndex(), 0));
  c.TextWordWrapTo = TWordWrapTo(std::max(TextWordWrapRG->ItemIndex(), 0));
  c.TextTabStops = TextTabsUD->Position();
  c.TextExt = TextExtEB->text();
  c.RtfWordWrapTo = TWordWrapTo(std::max(RtfWordWrapRG->ItemIndex(), 0));
  c.RtfTabStops = RtfTabsUD->Position();
  c.RtfExt = RtfExtEB->text();
  c.DumpExt = DumpExtEB->text();
  c.TextFont = FTextFont;
  c.RtfFont = FRtfFont;
  c.DumpFont = FDumpFont;
  // Last, when the configuration is complete, because it ends the dialog with the accepted result.
  accept();
}

// ---- TTabStopsForm

TTabStopsForm::TTabStopsForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TabStopsForm"));
  setWindowTitle(tr("Tab Stops"));
  TabsEB = Named(new QLineEdit(this), "TabsEB");
  DigitsOnly(TabsEB, 2);
  // The position starts at 2 while the box is still empty; whoever shows the dialog sets the
  // present spacing through SetPosition. Ok on an empty box fills in the up-down's position.
  TabsUD = Named(new TUpDown(TabsEB, 2, 16, this), "TabsUD");
  ClampTabStopsBox(TabsEB, TabsUD);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(NumberRow(new QLabel(tr("Tab Stops Every:"), this), TabsEB, TabsUD));
  DialogButtons(this, tr("Ok"), tr("Cancel"), OkBtn, CancelBtn, layout);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The spacing applied is the one shown: the box's rule runs before the dialog closes.
  connect(OkBtn, &QPushButton::clicked, this, [this] {
    ClampTabStops(TabsEB, TabsUD);
    accept();
  });
}

void TTabStopsForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // With the box focused and its number selected, the first digit typed replaces the old spacing
  // instead of being added to it.
  TabsEB->setFocus();
  TabsEB->selectAll();
}
