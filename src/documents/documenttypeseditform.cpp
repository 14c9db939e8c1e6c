// SPDX-License-Identifier: GPL-3.0-or-later
// The edit dialog of one document type.
#include "documents/documenttypeseditform.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "richedit/ruxtypes.h"

// Edits a copy of one document type and hands it back only on Ok. The entry given to SetEntry is
// put into the boxes when the dialog is shown, each text change decides again whether Ok is
// enabled, and Ok writes the boxes back into the same entry before accepting. SetEntry therefore
// has to come before the dialog is shown, and Entry holds the edited values only after an accepted
// result; Cancel leaves it as it was set.
TDocumentTypesEditForm::TDocumentTypesEditForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DocumentTypesEditForm"));
  setWindowTitle(tr("Document Types"));

  auto* descriptionLbl = new QLabel(tr("Description:"), this);
  DescriptionEB = new QLineEdit(this);
  DescriptionEB->setObjectName(QStringLiteral("DescriptionEB"));
  descriptionLbl->setBuddy(DescriptionEB);
  auto* filterLbl = new QLabel(tr("Filter:"), this);
  FilterEB = new QLineEdit(this);
  FilterEB->setObjectName(QStringLiteral("FilterEB"));
  filterLbl->setBuddy(FilterEB);

  ViewTypeRG = new QGroupBox(tr("View Type"), this);
  ViewTypeRG->setObjectName(QStringLiteral("ViewTypeRG"));
  FViewTypes = new QButtonGroup(this);
  auto* row = new QHBoxLayout(ViewTypeRG);  // three columns
  for (int i = 0; i < 3; ++i) {
    FItems[i] = new QRadioButton(ViewTypeCaption(i), ViewTypeRG);
    // The button's id is its index, which is also the view type's number: checkedId gives back
    // what OkBtnClick casts to TViewType.
    FViewTypes->addButton(FItems[i], i);
    row->addWidget(FItems[i]);
  }

  OkBtn = new QPushButton(tr("Ok"), this);
  OkBtn->setObjectName(QStringLiteral("OkBtn"));
  OkBtn->setDefault(true);
  CancelBtn = new QPushButton(tr("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

  auto* grid = new QGridLayout;
  grid->addWidget(descriptionLbl, 0, 0);
  grid->addWidget(DescriptionEB, 0, 1);
  grid->addWidget(filterLbl, 1, 0);
  grid->addWidget(FilterEB, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OkBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(ViewTypeRG);
  layout->addLayout(buttons);
  resize(420, sizeHint().height());

  connect(DescriptionEB, &QLineEdit::textChanged, this, &TDocumentTypesEditForm::EditChange);
  connect(FilterEB, &QLineEdit::textChanged, this, &TDocumentTypesEditForm::EditChange);
  connect(OkBtn, &QPushButton::clicked, this, &TDocumentTypesEditForm::OkBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

int TDocumentTypesEditForm::ViewTypeIndex() const { return FViewTypes->checkedId(); }

void TDocumentTypesEditForm::SetViewTypeIndex(int index) {
  // An index out of range leaves the selection as it is.
  if (index >= 0 && index < 3) FItems[index]->setChecked(true);
}

void TDocumentTypesEditForm::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void TDocumentTypesEditForm::FormShow() {
  DescriptionEB->setText(FEntry.Description);
  FilterEB->setText(FEntry.Filter);
  // A stored type outside the three shows as the file dump, as its caption does.
  SetViewTypeIndex(FEntry.Type <= vtFileDump ? int(FEntry.Type) : int(vtFileDump));
  // Called directly because setText emits textChanged only when the text differs. A new, empty
  // entry put into empty boxes sends no signal, and Ok would stay enabled.
  EditChange();
}

void TDocumentTypesEditForm::EditChange() {
  // Blanks alone count as empty, but trimming is for this test only: OkBtnClick stores the texts
  // as typed.
  OkBtn->setEnabled(!DescriptionEB->text().trimmed().isEmpty() &&
                    !FilterEB->text().trimmed().isEmpty());
}

void TDocumentTypesEditForm::OkBtnClick() {
  if (!OkBtn->isEnabled()) return;
  FEntry.Description = DescriptionEB->text();
  FEntry.Filter = FilterEB->text();
  // With no button selected the index is -1, which becomes 0, the first view type.
  FEntry.Type = TViewType(std::max(0, ViewTypeIndex()));
  accept();
}
