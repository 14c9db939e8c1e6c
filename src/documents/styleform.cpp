// SPDX-License-Identifier: GPL-3.0-or-later
// The style-sheet editor and its new-style dialog.
#include "documents/styleform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdlib>

#include "documents/preferencesform.h"
#include "platform/dialogs.h"

namespace {
// Edits the styles of a page style list that the caller lends for the length of Execute. Showing
// the dialog fills the style box, and ShowStyle copies the chosen style into FWorking and from
// there into the controls. Collect takes the controls back into FWorking, which Select and Apply
// then store in the list. FApplied remembers that the list's current style was changed or
// replaced, so that even Cancel reports Accepted. The tables here share their row and column order
// with BorderCB, and the header kinds share theirs with Headers and HeaderOf.
const TRuxBorderLine borderLines[3][4] = {
    {blHeaderTop, blHeaderBottom, blHeaderLeft, blHeaderRight},
    {blBodyTop, blBodyBottom, blBodyLeft, blBodyRight},
    {blFooterTop, blFooterBottom, blFooterLeft, blFooterRight},
};
// Object names of the check boxes; each must stay in the same cell as its border line above, or a
// box would be found under another line's name.
const char* const borderNames[3][4] = {
    {"HTopCB", "HBottomCB", "HLeftCB", "HRightCB"},
    {"BTopCB", "BBottomCB", "BLeftCB", "BRightCB"},
    {"FTopCB", "FBottomCB", "FLeftCB", "FRightCB"},
};
// The order is the kind number used by HeaderOf, and kinds 2 and 3 must stay the first-page ones
// because DifferentClick hides tabs by those indexes. The prefix starts the object names: "FH"
// with "LMemo" gives "FHLMemo".
const struct {
  const char *Tab, *Prefix;
} headerKinds[4] = {{QT_TRANSLATE_NOOP("TStyleForm", "Header"), "H"},
                    {QT_TRANSLATE_NOOP("TStyleForm", "Footer"), "F"},
                    {QT_TRANSLATE_NOOP("TStyleForm", "First Page Header"), "FH"},
                    {QT_TRANSLATE_NOOP("TStyleForm", "First Page Footer"), "FF"}};
// The macro only marks the text for translation; the constructor's tr() looks it up when the
// labels are made.
const char* const borderColumns[4] = {QT_TRANSLATE_NOOP("TStyleForm", "Top"), QT_TRANSLATE_NOOP("TStyleForm", "Bottom"),
                                      QT_TRANSLATE_NOOP("TStyleForm", "Left"),
                                      QT_TRANSLATE_NOOP("TStyleForm", "Right")};
const char* const borderRows[3] = {QT_TRANSLATE_NOOP("TStyleForm", "Header Borders:"),
                                   QT_TRANSLATE_NOOP("TStyleForm", "Body Borders:"),
                                   QT_TRANSLATE_NOOP("TStyleForm", "Footer Borders:")};

// An empty memo gives an empty list, where a plain split would give one empty line. Blank lines
// inside the text are kept: "a", a blank line and "b" give three entries.
QStringList MemoLines(const QPlainTextEdit* memo) {
  const QString text = memo->toPlainText();
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}
}  // namespace

// ---- new style ---------------------------------------------------------------------------------

TNewStyleForm::TNewStyleForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("NewStyleForm"));
  setWindowTitle(tr("New Style"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Enter a name for the new page style:"), this));
  NameEB = new QLineEdit(this);
  NameEB->setObjectName(QStringLiteral("NameEB"));
  layout->addWidget(NameEB);
  auto* buttons = new QHBoxLayout;
  OkBtn = new QPushButton(tr("Ok"), this);
  OkBtn->setObjectName(QStringLiteral("OkBtn"));
  OkBtn->setDefault(true);
  CancelBtn = new QPushButton(tr("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  buttons->addStretch(1);
  buttons->addWidget(OkBtn);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The name starts empty, so Ok starts disabled; the handler below then follows each change of
  // the text, including one made by setText.
  OkBtn->setEnabled(false);
  connect(NameEB, &QLineEdit::textChanged, this, [this](const QString& t) { OkBtn->setEnabled(!t.isEmpty()); });
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// ---- style sheets ------------------------------------------------------------------------------

TStyleForm::TStyleForm(QWidget* parent) : QDialog(parent), FNewStyleForm(new TNewStyleForm(this)) {
  setObjectName(QStringLiteral("StyleForm"));
  setWindowTitle(tr("Styles"));
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  auto* styleLbl = new QLabel(tr("St&yle:"), this);
  StyleCB = new QComboBox(this);
  StyleCB->setObjectName(QStringLiteral("StyleCB"));
  StyleCB->setMinimumContentsLength(24);
  styleLbl->setBuddy(StyleCB);
  top->addWidget(styleLbl);
  top->addWidget(StyleCB, 1);
  NewBtn = new QPushButton(tr("&New"), this);
  NewBtn->setObjectName(QStringLiteral("NewBtn"));
  DeleteBtn = new QPushButton(tr("&Delete"), this);
  DeleteBtn->setObjectName(QStringLiteral("DeleteBtn"));
  top->addWidget(NewBtn);
  top->addWidget(DeleteBtn);
  layout->addLayout(top);

  auto* borders = new QGroupBox(tr("&Border Lines"), this);
  auto* grid = new QGridLayout(borders);
  // Row 0 and column 0 of the grid hold captions, so each check box sits one cell further on:
  // BorderCB[2][3] is at row 3, column 4.
  for (int c = 0; c < 4; ++c) grid->addWidget(new QLabel(tr(borderColumns[c]), borders), 0, c + 1);
  for (int r = 0; r < 3; ++r) {
    grid->addWidget(new QLabel(tr(borderRows[r]), borders), r + 1, 0);
    for (int c = 0; c < 4; ++c) {
      BorderCB[r][c] = new QCheckBox(borders);
      BorderCB[r][c]->setObjectName(QString::fromLatin1(borderNames[r][c]));
      grid->addWidget(BorderCB[r][c], r + 1, c + 1, Qt::AlignHCenter);
    }
  }
  layout->addWidget(borders);

  auto* numbers = new QGridLayout;
  InsideUD = new QSpinBox(this);
  InsideUD->setObjectName(QStringLiteral("InsideUD"));
  InsideUD->setRange(0, 1000);
  ThicknessUD = new QSpinBox(this);
  ThicknessUD->setObjectName(QStringLiteral("ThicknessUD"));
  // A spin box clamps what it is given, so a style with a width of 0 shows as 1, and Collect then
  // writes 1.
  ThicknessUD->setRange(1, 250);
  numbers->addWidget(new QLabel(tr("Margins inside borders (1000ths inches):"), this), 0, 0);
  numbers->addWidget(InsideUD, 0, 1);
  numbers->addWidget(new QLabel(tr("Border thickness (1000ths inches):"), this), 1, 0);
  numbers->addWidget(ThicknessUD, 1, 1);
  layout->addLayout(numbers);

  DifferentCB = new QCheckBox(tr("D&ifferent First Page Header/Footer"), this);
  DifferentCB->setObjectName(QStringLiteral("DifferentCB"));
  layout->addWidget(DifferentCB);

  HeaderPC = new QTabWidget(this);
  HeaderPC->setObjectName(QStringLiteral("HeaderPC"));
  for (int k = 0; k < 4; ++k) {
    const QString prefix = QString::fromLatin1(headerKinds[k].Prefix);
    THeaderControls& h = Headers[k];
    h.Tab = new QWidget(HeaderPC);
    auto* tabLayout = new QGridLayout(h.Tab);
    // Captures by reference, which is fine because it is called only within this pass of the loop.
    auto memo = [&](const QString& caption, const char* suffix, int column) {
      auto* m = new QPlainTextEdit(h.Tab);
      m->setObjectName(prefix + QString::fromLatin1(suffix));
      // Without wrapping, a row on screen is exactly one entry of the header's line list.
      m->setLineWrapMode(QPlainTextEdit::NoWrap);
      auto* label = new QLabel(caption, h.Tab);
      label->setBuddy(m);
      tabLayout->addWidget(label, 0, column);
      tabLayout->addWidget(m, 1, column);
      return m;
    };
    h.Left = memo(tr("&Left Text"), "LMemo", 0);
    h.Center = memo(tr("C&enter Text"), "CMemo", 1);
    h.Right = memo(tr("&Right Text"), "RMemo", 2);
    auto* fontBox = new QGroupBox(tr("&Font"), h.Tab);
    auto* fontLayout = new QHBoxLayout(fontBox);
    h.FontLbl = new QLabel(fontBox);
    h.FontLbl->setObjectName(prefix + QStringLiteral("FontLbl"));
    h.FontBtn = new QPushButton(QStringLiteral("..."), fontBox);
    h.FontBtn->setObjectName(prefix + QStringLiteral("FontBtn"));
    fontLayout->addWidget(h.FontLbl, 1);
    fontLayout->addWidget(h.FontBtn);
    tabLayout->addWidget(fontBox, 2, 0, 1, 3);
    HeaderPC->addTab(h.Tab, tr(headerKinds[k].Tab));
    // The kind is captured by value because the click comes long after the loop variable is gone.
    connect(h.FontBtn, &QPushButton::clicked, this, [this, k] { FontClick(k); });
  }
  layout->addWidget(HeaderPC, 1);

  auto* buttons = new QHBoxLayout;
  OkBtn = new QPushButton(tr("&Select"), this);
  OkBtn->setObjectName(QStringLiteral("OkBtn"));
  OkBtn->setDefault(true);
  ApplyBtn = new QPushButton(tr("&Apply"), this);
  ApplyBtn->setObjectName(QStringLiteral("ApplyBtn"));
  CancelBtn = new QPushButton(tr("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  buttons->addStretch(1);
  for (QPushButton* b : {OkBtn, ApplyBtn, CancelBtn}) buttons->addWidget(b);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // This signal also fires when code changes the selection, which is why FormShow blocks it while
  // refilling the box.
  connect(StyleCB, &QComboBox::currentTextChanged, this, [this](const QString& name) { ShowStyle(name); });
  connect(DifferentCB, &QCheckBox::clicked, this, [this] { DifferentClick(); });
  connect(OkBtn, &QPushButton::clicked, this, [this] { SelectClick(); });
  connect(ApplyBtn, &QPushButton::clicked, this, [this] { ApplyClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelClick(); });
  connect(NewBtn, &QPushButton::clicked, this, [this] { NewClick(); });
  connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteClick(); });
}

// The size is shown without its sign, so -9 reads as 9. Both arguments go into one arg() call, so
// a "%2" inside a font name is not taken for a placeholder. A bold italic font reads "Arial, 9 pt,
// bold, italic".
QString TStyleForm::FontDescription(const TFont& font) {
  //: A font's description: %1 its name, %2 its size in points
  QString text = tr("%1, %2 pt").arg(font.Name(), QString::number(std::abs(font.Size())));
  const TFontStyles s = font.Style();
  //: Each style the font has is added after its size, in this order
  if (s & fsBold) text += tr(", bold");
  if (s & fsItalic) text += tr(", italic");
  if (s & fsStrikeOut) text += tr(", strikeout");
  if (s & fsUnderline) text += tr(", underline");
  return text;
}

// The list is borrowed, not owned, and must outlive the call. FStyles is set only while exec()
// runs; outside that time FormShow and ShowStyle do nothing.
int TStyleForm::Execute(TRuxPageStyleList& styles) {
  FStyles = &styles;
  const int result = exec();
  FStyles = nullptr;
  return result;
}

// Returns a reference into FWorking, so writing through it edits the working copy and not the
// list. A kind other than 0, 1 or 2 gets the first-page footer.
TRuxHeaderText& TStyleForm::HeaderOf(int kind) {
  switch (kind) {
    case 0: return FWorking.Header;
    case 1: return FWorking.Footer;
    case 2: return FWorking.FirstPageHeader;
    default: return FWorking.FirstPageFooter;
  }
}

void TStyleForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, for instance when a minimized window is
  // restored. Reloading then would throw away edits in progress and forget an earlier Apply.
  if (!event->spontaneous()) {
    FApplied = false;
    FormShow();
  }
}

void TStyleForm::FormShow() {
  if (!FStyles) return;
  {
    // Clearing and adding items change the current text, and each change would run ShowStyle on a
    // half-filled box. The block ends with this scope, and the single call below loads the right
    // style, even if the selection did not change.
    const QSignalBlocker block(StyleCB);
    StyleCB->clear();
    // The first style is selected when no name matches the current one; the match ignores case.
    int current = 0;
    for (int i = 0; i < FStyles->Count(); ++i) {
      StyleCB->addItem(FStyles->StyleName(i));
      if (FStyles->StyleName(i).compare(FStyles->CurrentStyleName(), Qt::CaseInsensitive) == 0) current = i;
    }
    StyleCB->setCurrentIndex(current);
  }
  ShowStyle(StyleCB->currentText());
}

void TStyleForm::ShowStyle(const QString& name) {
  if (!FStyles) return;
  // A copy, so edits touch the list only through Select, Apply or New. Showing another style
  // replaces the copy and drops edits that were not stored. When the name is not found, the
  // previous working copy stays and is shown again.
  if (const TRuxPageStyle* style = FStyles->Find(name)) FWorking = *style;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) BorderCB[r][c]->setChecked(FWorking.Borders & BorderBit(borderLines[r][c]));
  InsideUD->setValue(FWorking.InsideMargin);
  ThicknessUD->setValue(FWorking.BorderWidth);
  DifferentCB->setChecked(FWorking.DifferentFirstPage);
  // setChecked does not emit clicked, so the tabs have to be brought in line here.
  DifferentClick();
  for (int k = 0; k < 4; ++k) {
    const TRuxHeaderText& text = HeaderOf(k);
    Headers[k].FontLbl->setText(FontDescription(text.Font));
    Headers[k].Left->setPlainText(text.Left.join(QLatin1Char('\n')));
    Headers[k].Center->setPlainText(text.Center.join(QLatin1Char('\n')));
    Headers[k].Right->setPlainText(text.Right.join(QLatin1Char('\n')));
  }
  // The last style cannot be deleted from here, so the list is not emptied.
  DeleteBtn->setEnabled(FStyles->Count() > 1);
}

// The first-page tabs show exactly while the box is checked.
void TStyleForm::DifferentClick() {
  const bool on = DifferentCB->isChecked();
  const int active = HeaderPC->currentIndex();
  // Moves off a first-page tab before it is hidden, so that the Header tab becomes active and not
  // whichever one Qt would pick. Index 3 goes to 0, while index 1 stays.
  if (!on && active >= 2) HeaderPC->setCurrentIndex(0);
  HeaderPC->setTabVisible(2, on);
  HeaderPC->setTabVisible(3, on);
}

// The reverse of ShowStyle, to be run before FWorking is stored. It leaves the name and the fonts
// alone: the name comes from the loaded style or from NewClick, and FontClick writes fonts
// straight into FWorking.
void TStyleForm::Collect() {
  // The mask is built from zero, so an unchecked box clears its line. With only BTopCB and BLeftCB
  // checked it holds just the bits of blBodyTop and blBodyLeft.
  TRuxBorderLines lines = 0;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c)
      if (BorderCB[r][c]->isChecked()) lines |= BorderBit(borderLines[r][c]);
  FWorking.Borders = lines;
  FWorking.InsideMargin = InsideUD->value();
  FWorking.BorderWidth = ThicknessUD->value();
  FWorking.DifferentFirstPage = DifferentCB->isChecked();
  // All four kinds are read even when the first-page tabs are hidden, so their text survives
  // switching the box off and on again.
  for (int k = 0; k < 4; ++k) {
    TRuxHeaderText& text = HeaderOf(k);
    text.Left = MemoLines(Headers[k].Left);
    text.Center = MemoLines(Headers[k].Center);
    text.Right = MemoLines(Headers[k].Right);
  }
}

void TStyleForm::FontClick(int kind) {
  // A reference into the working copy: a chosen font lands there at once but reaches the list only
  // when the style is stored.
  TRuxHeaderText& text = HeaderOf(kind);
  // The dialog starts with the header's colour and hands back the one chosen.
  if (!ChooseFont(text.Font)) return;
  Headers[kind].FontLbl->setText(FontDescription(text.Font));
}

// Stores the edits before making the style current, then closes with Accepted whether or not
// anything was changed.
void TStyleForm::SelectClick() {
  Collect();
  FStyles->Change(FWorking);
  FStyles->SetCurrentStyleName(FWorking.Name);
  accept();
}

void TStyleForm::ApplyClick() {
  Collect();
  FStyles->Change(FWorking);
  // Storing a style that is not current does not count. With "A" current, applying "B" and then
  // cancelling returns Rejected, while applying "A" returns Accepted.
  if (FWorking.Name == FStyles->CurrentStyleName()) FApplied = true;
}

// Calls done() and not reject(), because the override of reject() leads back here and would
// recurse without end.
void TStyleForm::CancelClick() { done(FApplied ? QDialog::Accepted : QDialog::Rejected); }

void TStyleForm::reject() { CancelClick(); }

void TStyleForm::NewClick() {
  // Offers the shown style's name as a starting point; setting it also lets the name dialog update
  // its Ok button.
  FNewStyleForm->NameEB->setText(StyleCB->currentText());
  if (FNewStyleForm->exec() != QDialog::Accepted) return;
  // Trimmed before both checks, so " Draft " is tested and stored as "Draft". A name of spaces
  // alone enables Ok but is refused here.
  const QString name = FNewStyleForm->NameEB->text().trimmed();
  if (name.isEmpty()) {
    Dialogs().MessageBox(tr("The style name may not be blank."), tr("Qor Error"), MB_OK | MB_ICONERROR);
    return;
  }
  if (FStyles->StyleExists(name)) {
    Dialogs().MessageBox(
        tr("Unable to create new style -- style named \"%1\" already exists.\r\n\r\nTry again with a different name.")
            .arg(name),
        tr("Qor Error"), MB_OK | MB_ICONERROR);
    return;
  }
  // The new style is the working copy under another name. Renaming FWorking comes only after both
  // checks, so a refused name leaves the shown style untouched.
  FWorking.Name = name;
  FStyles->Add(FWorking);
  FStyles->SetCurrentStyleName(name);
  // The new style is current: the open documents are to take it, whichever button closes.
  FApplied = true;
  // Runs after the new name is made current, since FormShow selects the current style when it
  // refills the box.
  FormShow();
}

// After a delete the first style is shown; it becomes current when the deleted one was.
void TStyleForm::DeleteClick() {
  const QString name = StyleCB->currentText();
  if (Dialogs().MessageBox(tr("Are you sure you want to permanently delete this style (%1)?").arg(name),
                           tr("Qor Delete Style"), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // Compared before the delete, so the answer does not depend on what the list does with its
  // current name.
  const bool wasCurrent = name == FStyles->CurrentStyleName();
  FStyles->Delete(name);
  // With "A", "B" and "C" in the list and "B" current, deleting "B" makes "A" current, while
  // deleting "C" leaves "B" current and FApplied as it was.
  if (wasCurrent && FStyles->Count() > 0) {
    FStyles->SetCurrentStyleName(FStyles->StyleName(0));
    FApplied = true;  // no open document may keep a style that is gone
  }
  // Refills the box without the deleted name, selects the current style, and turns Delete off if
  // one style is left.
  FormShow();
}
