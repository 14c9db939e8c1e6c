// SPDX-License-Identifier: GPL-3.0-or-later
// The find and replace dialog components and their forms.
#include "documents/finddialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds the find and replace forms and runs the components that drive them; the searching is left
// to the owner's event handlers. Each form hands over its widgets as a TSearchFormControls, so one
// layout routine, one enabling rule and one base component serve both. A click on a search or
// replace button updates FOptions, then the histories, then raises the owner's event, and last
// closes the form unless KeepOpen is set. The owner can therefore read current options and texts
// during the event.
QComboBox* MakeCombo(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  // Has to come before completer() below: a combo box that is not editable has no line edit and
  // returns a null completer.
  box->setEditable(true);
  // The history is kept by the component, which moves the typed text to the top itself.
  box->setInsertPolicy(QComboBox::NoInsert);
  // The text typed is the text searched: completing "APPLE" to a remembered "apple" would make
  // Match case find other words.
  box->completer()->setCaseSensitivity(Qt::CaseSensitive);
  box->setMinimumWidth(220);
  box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return box;
}

// Returns the widget with its own type, so a control can be created, named and stored in one
// expression.
template <class T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Lays out a search form: the text boxes with their labels, the match boxes below them and the
// buttons in a column on the right. The labels come in the form's own words.
void LayOut(QDialog* form, const TSearchFormControls& c, const QString& findCaption,
            const QString& replaceCaption = QString()) {
  auto* fields = new QGridLayout;
  auto* findLabel = new QLabel(findCaption, form);
  // The buddy takes the focus when the label's shortcut is pressed, such as Alt+N for "Fi&nd
  // what:".
  findLabel->setBuddy(c.FindCB);
  fields->addWidget(findLabel, 0, 0);
  fields->addWidget(c.FindCB, 0, 1);
  // ReplaceCB is null on the find form, which then gets no second row.
  if (c.ReplaceCB) {
    auto* replaceLabel = new QLabel(replaceCaption, form);
    replaceLabel->setBuddy(c.ReplaceCB);
    fields->addWidget(replaceLabel, 1, 0);
    fields->addWidget(c.ReplaceCB, 1, 1);
  }
  auto* left = new QVBoxLayout;
  left->addLayout(fields);
  left->addSpacing(6);
  left->addWidget(c.MatchWordCB);
  left->addWidget(c.MatchCaseCB);
  left->addStretch();
  auto* buttons = new QVBoxLayout;
  // The list order is the order from top to bottom. Null buttons are skipped, so the find form
  // shows three and the replace form five.
  for (QPushButton* b : {c.FindNextBtn, c.FindBackBtn, c.ReplaceBtn, c.ReplaceAllBtn, c.CancelBtn})
    if (b) buttons->addWidget(b);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(form);
  layout->addLayout(left, 1);
  layout->addLayout(buttons);
  // The form follows the layout's size hint and cannot be resized by the user, so it also shrinks
  // when SetOptions hides a match box.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Changing window flags hides a visible window, so this belongs in construction, before the form
  // is first shown.
  form->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  form->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

// Find Next and Find Back wait for a text; Replace and Replace All stay usable.
void EnableFindButtons(const TSearchFormControls& c) {
  // The text is not trimmed: a single space counts as something to search for.
  const bool any = !c.FindCB->currentText().isEmpty();
  c.FindNextBtn->setEnabled(any);
  c.FindBackBtn->setEnabled(any);
}

void ConnectForm(const TSearchFormControls& c) {
  // The lambda copies the struct of pointers, since the callers pass a temporary from Controls().
  // With the form as context, the connection ends when the form is destroyed.
  QObject::connect(c.FindCB, &QComboBox::editTextChanged, c.Form, [c] { EnableFindButtons(c); });
  QObject::connect(c.CancelBtn, &QPushButton::clicked, c.Form, &QDialog::reject);
}

}  // namespace

// ---- forms

TCustomFindForm::TCustomFindForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CustomFindForm"));
  setWindowTitle(tr("Find"));
  FDFindTextCB1 = MakeCombo(this, "FDFindTextCB1");
  FDMatchWordCB1 = Named(new QCheckBox(tr("Match &whole word only"), this), "FDMatchWordCB1");
  FDMatchCaseCB1 = Named(new QCheckBox(tr("Match &case"), this), "FDMatchCaseCB1");
  FDFindNextBtn1 = Named(new QPushButton(tr("&Find Next"), this), "FDFindNextBtn1");
  FDFindBackBtn1 = Named(new QPushButton(tr("Find &Back"), this), "FDFindBackBtn1");
  FDCancelBtn1 = Named(new QPushButton(tr("Close"), this), "FDCancelBtn1");
  FDFindNextBtn1->setDefault(true);
  // Controls() only copies the member pointers, which have no initial values, so it must not be
  // called before all the widgets above are created.
  LayOut(this, Controls(), tr("Fi&nd what:"));
  ConnectForm(Controls());
}

// ReplaceCB, ReplaceBtn and ReplaceAllBtn stay null, which marks the form as one without
// replacing.
TSearchFormControls TCustomFindForm::Controls() {
  TSearchFormControls c;
  c.Form = this;
  c.FindCB = FDFindTextCB1;
  c.MatchWordCB = FDMatchWordCB1;
  c.MatchCaseCB = FDMatchCaseCB1;
  c.FindNextBtn = FDFindNextBtn1;
  c.FindBackBtn = FDFindBackBtn1;
  c.CancelBtn = FDCancelBtn1;
  return c;
}

void TCustomFindForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // editTextChanged fires only on a change, so a box that has been empty from the start needs this
  // check to disable the buttons.
  EnableFindButtons(Controls());
}

TCustomReplaceForm::TCustomReplaceForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CustomReplaceForm"));
  setWindowTitle(tr("Replace"));
  RDFindTextCB1 = MakeCombo(this, "RDFindTextCB1");
  RDReplaceTextCB1 = MakeCombo(this, "RDReplaceTextCB1");
  RDMatchWordCB1 = Named(new QCheckBox(tr("Match &whole word only"), this), "RDMatchWordCB1");
  RDMatchCaseCB1 = Named(new QCheckBox(tr("Match &case"), this), "RDMatchCaseCB1");
  RDFindNextBtn1 = Named(new QPushButton(tr("&Find Next"), this), "RDFindNextBtn1");
  RDFindBackBtn1 = Named(new QPushButton(tr("Find &Back"), this), "RDFindBackBtn1");
  RDReplaceBtn1 = Named(new QPushButton(tr("&Replace"), this), "RDReplaceBtn1");
  RDReplaceAllBtn1 = Named(new QPushButton(tr("Replace &All"), this), "RDReplaceAllBtn1");
  RDCancelBtn1 = Named(new QPushButton(tr("Close"), this), "RDCancelBtn1");
  RDFindNextBtn1->setDefault(true);
  LayOut(this, Controls(), tr("Fi&nd what:"), tr("Re&place with:"));
  ConnectForm(Controls());
}

TSearchFormControls TCustomReplaceForm::Controls() {
  TSearchFormControls c;
  c.Form = this;
  c.FindCB = RDFindTextCB1;
  c.ReplaceCB = RDReplaceTextCB1;
  c.MatchWordCB = RDMatchWordCB1;
  c.MatchCaseCB = RDMatchCaseCB1;
  c.FindNextBtn = RDFindNextBtn1;
  c.FindBackBtn = RDFindBackBtn1;
  c.ReplaceBtn = RDReplaceBtn1;
  c.ReplaceAllBtn = RDReplaceAllBtn1;
  c.CancelBtn = RDCancelBtn1;
  return c;
}

void TCustomReplaceForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  EnableFindButtons(Controls());
}

// ---- the find component

TCustomFindDialog::TCustomFindDialog(QWidget* owner) : TCustomFindDialog(owner, (new TCustomFindForm(owner))->Controls()) {}

// FControls holds plain pointers into the form, while FFormGuard turns null if the owner destroys
// the form first; the destructor's delete then does nothing.
TCustomFindDialog::TCustomFindDialog(QWidget* owner, const TSearchFormControls& controls)
    : QObject(owner), FControls(controls), FFormGuard(controls.Form) {
  const TSearchFormControls& c = FControls;
  connect(c.FindNextBtn, &QPushButton::clicked, this, &TCustomFindDialog::FindForward);
  connect(c.FindBackBtn, &QPushButton::clicked, this, &TCustomFindDialog::FindBackward);
  // clicked comes from the user only, not from setChecked, so SetOptions can tick the boxes
  // without running these handlers.
  connect(c.MatchCaseCB, &QCheckBox::clicked, this, [this](bool on) {
    FOptions = on ? (FOptions | frMatchCase) : (FOptions & ~unsigned(frMatchCase));
  });
  connect(c.MatchWordCB, &QCheckBox::clicked, this, [this](bool on) {
    FOptions = on ? (FOptions | frWholeWord) : (FOptions & ~unsigned(frWholeWord));
  });
  // finished follows both accept and reject, so OnClose runs after a search that closes the form
  // as well as after Close or Escape.
  connect(c.Form, &QDialog::finished, this, [this] { DoClose(); });
  SetOptions(FOptions);
}

// The form goes with the component, or earlier with the owner, its parent.
TCustomFindDialog::~TCustomFindDialog() { delete FFormGuard.data(); }

QString TCustomFindDialog::GetCaption() const { return FControls.Form->windowTitle(); }
void TCustomFindDialog::SetCaption(const QString& caption) { FControls.Form->setWindowTitle(caption); }
QString TCustomFindDialog::GetFindText() const { return FControls.FindCB->currentText(); }
void TCustomFindDialog::SetFindText(const QString& text) { FControls.FindCB->setEditText(text); }

void TCustomFindDialog::SetOptions(TFindOptions options) {
  FOptions = options;
  const TSearchFormControls& c = FControls;
  c.MatchCaseCB->setEnabled(!(options & frDisableMatchCase));
  c.MatchCaseCB->setVisible(!(options & frHideMatchCase));
  c.MatchCaseCB->setChecked(options & frMatchCase);
  c.MatchWordCB->setEnabled(!(options & frDisableWholeWord));
  c.MatchWordCB->setVisible(!(options & frHideWholeWord));
  c.MatchWordCB->setChecked(options & frWholeWord);
  const bool down = options & frDown;
  // The default button is the one Enter presses, so Enter searches in the direction the options
  // name.
  c.FindNextBtn->setDefault(down);
  c.FindBackBtn->setDefault(!down);
}

QStringList TCustomFindDialog::GetHistoryItems() const {
  QStringList items;
  for (int i = 0; i < FControls.FindCB->count(); ++i) items << FControls.FindCB->itemText(i);
  return items;
}

// Filling the list must not lose the text typed in the box.
void TCustomFindDialog::SetHistoryItems(const QStringList& items) {
  const QString text = GetFindText();
  FControls.FindCB->clear();
  FControls.FindCB->addItems(items);
  // Qt selects the first entry when an empty list is filled, and that overwrites the box. With
  // "abc" typed and x, y added, the box shows x, then nothing after -1, then "abc" again, so the
  // text must be restored last.
  FControls.FindCB->setCurrentIndex(-1);
  FControls.FindCB->setEditText(text);
}

int TCustomFindDialog::GetItemIndex() const { return FControls.FindCB->currentIndex(); }

void TCustomFindDialog::SetItemIndex(int index) {
  // Index -1 clears the box, so the typed text is saved and put back; a valid index replaces it
  // with that entry.
  const QString text = GetFindText();
  FControls.FindCB->setCurrentIndex(index);
  if (index < 0) FControls.FindCB->setEditText(text);
}

void TCustomFindDialog::Loaded() {
  QDialog* form = FControls.Form;
  SetOptions(FOptions);
  form->setWindowIcon(QApplication::windowIcon());
  // SetDialogPos only stores the point; it takes effect here, so Show on a visible form moves it
  // there too.
  form->move(FDialogPos);
  FControls.FindCB->setFocus();
  // With the old text selected, typing replaces it at once.
  FControls.FindCB->lineEdit()->selectAll();
}

void TCustomFindDialog::Show() {
  Loaded();
  FControls.Form->show();
  FControls.Form->raise();
}

int TCustomFindDialog::ShowModal() {
  Loaded();
  // Gives Accepted when a search or replace button closed the form, Rejected when it was closed
  // otherwise.
  return FControls.Form->exec();
}

void TCustomFindDialog::Close() { FControls.Form->reject(); }

void TCustomFindDialog::DoClose() {
  if (OnClose) OnClose(this);
}

void TCustomFindDialog::UpdateHistory(QComboBox* box) {
  const QString text = box->currentText();
  // MatchFixedString alone ignores case; the second flag keeps "apple" and "APPLE" as separate
  // entries.
  const int at = box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
  // From a, b, c, the text c is found at 2, removed and inserted on top: c, a, b. An unknown d
  // gives -1 and is only inserted: d, a, b, c.
  if (at != 0) {
    if (at > 0) box->removeItem(at);
    box->insertItem(0, text);
  }
  box->setCurrentIndex(0);
}

void TCustomFindDialog::UpdateHistories() { UpdateHistory(FControls.FindCB); }

void TCustomFindDialog::FinishClick() {
  // accept raises finished, so OnClose comes after the search event.
  if (!KeepOpen) FControls.Form->accept();
}

void TCustomFindDialog::FindForward() {
  FControls.FindNextBtn->setDefault(true);
  FControls.FindBackBtn->setDefault(false);
  // Set before the event so its handler sees a forward search; the match bits are kept, while
  // replace bits from an earlier click are cleared.
  FOptions = (FOptions | frDown | frFindNext) & ~unsigned(frReplace | frReplaceAll);
  UpdateHistories();
  if (OnFindNext) OnFindNext(this);
  FinishClick();
}

void TCustomFindDialog::FindBackward() {
  // Enter then repeats the backward search.
  FControls.FindBackBtn->setDefault(true);
  FControls.FindNextBtn->setDefault(false);
  FOptions &= ~unsigned(frDown | frReplace | frReplaceAll);
  UpdateHistories();
  if (OnFindBack) OnFindBack(this);
  FinishClick();
}

// ---- the replace component

TCustomReplaceDialog::TCustomReplaceDialog(QWidget* owner)
    : TCustomFindDialog(owner, (new TCustomReplaceForm(owner))->Controls()) {
  SetCaption(tr("Replace"));
  // The base constructor has already filled FControls and connected the shared buttons, so just
  // these two remain.
  connect(FControls.ReplaceBtn, &QPushButton::clicked, this, &TCustomReplaceDialog::Replace);
  connect(FControls.ReplaceAllBtn, &QPushButton::clicked, this, &TCustomReplaceDialog::ReplaceAll);
}

QString TCustomReplaceDialog::GetReplaceText() const { return FControls.ReplaceCB->currentText(); }
void TCustomReplaceDialog::SetReplaceText(const QString& text) { FControls.ReplaceCB->setEditText(text); }

QStringList TCustomReplaceDialog::GetReplaceHistoryItems() const {
  QStringList items;
  for (int i = 0; i < FControls.ReplaceCB->count(); ++i) items << FControls.ReplaceCB->itemText(i);
  return items;
}

void TCustomReplaceDialog::SetReplaceHistoryItems(const QStringList& items) {
  const QString text = GetReplaceText();
  FControls.ReplaceCB->clear();
  FControls.ReplaceCB->addItems(items);
  // Undoes Qt's automatic selection of the first entry, as in SetHistoryItems, before the typed
  // text returns.
  FControls.ReplaceCB->setCurrentIndex(-1);
  FControls.ReplaceCB->setEditText(text);
}

int TCustomReplaceDialog::GetReplaceItemIndex() const { return FControls.ReplaceCB->currentIndex(); }

void TCustomReplaceDialog::SetReplaceItemIndex(int index) {
  const QString text = GetReplaceText();
  FControls.ReplaceCB->setCurrentIndex(index);
  if (index < 0) FControls.ReplaceCB->setEditText(text);
}

// The base handlers call this override too, so Find Next and Find Back also record the replacement
// text.
void TCustomReplaceDialog::UpdateHistories() {
  UpdateHistory(FControls.FindCB);
  UpdateHistory(FControls.ReplaceCB);
}

// Focus moves to a find button first, so the next Enter or Space searches instead of replacing
// again.
void TCustomReplaceDialog::Replace() {
  (FControls.FindNextBtn->isDefault() ? FControls.FindNextBtn : FControls.FindBackBtn)->setFocus();
  // Clearing frReplaceAll keeps the two replace bits exclusive, so the handler can tell the
  // commands apart.
  FOptions = (FOptions | frReplace) & ~unsigned(frDown | frReplaceAll);
  UpdateHistories();
  if (OnReplace) OnReplace(this);
  FinishClick();
}

void TCustomReplaceDialog::ReplaceAll() {
  (FControls.FindNextBtn->isDefault() ? FControls.FindNextBtn : FControls.FindBackBtn)->setFocus();
  // The mirror of Replace: frReplaceAll is set and frReplace cleared before OnReplaceAll runs.
  FOptions = (FOptions | frReplaceAll) & ~unsigned(frDown | frReplace);
  UpdateHistories();
  if (OnReplaceAll) OnReplaceAll(this);
  FinishClick();
}
