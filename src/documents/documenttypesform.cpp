// SPDX-License-Identifier: GPL-3.0-or-later
// The Document Types dialog.
#include "documents/documenttypesform.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "documents/documenttypeseditform.h"
#include "richedit/ruxtypes.h"

namespace {
// In pixels; SizeColumns both sets this width and subtracts it from the space the other columns
// share.
constexpr int ViewTypeColumnWidth = 76;
}

// The dialog works on FFilters, a copy taken from FTarget at each showing. Every button changes
// that copy, refills the grid from it and selects a row again; only Ok writes it back to FTarget,
// so Cancel drops all changes at once.
TDocumentTypesForm::TDocumentTypesForm(TFilters& list, QWidget* parent)
    : QDialog(parent), FTarget(list) {
  setObjectName(QStringLiteral("DocumentTypesForm"));
  setWindowTitle(tr("Document Types"));

  TypesSG = new QTableWidget(0, 3, this);
  TypesSG->setObjectName(QStringLiteral("TypesSG"));
  TypesSG->setHorizontalHeaderLabels({tr("Description"), tr("Filter"), tr("View Type")});
  TypesSG->verticalHeader()->hide();
  TypesSG->setSelectionBehavior(QAbstractItemView::SelectRows);
  TypesSG->setSelectionMode(QAbstractItemView::SingleSelection);
  TypesSG->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TypesSG->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  TypesSG->horizontalHeader()->setStretchLastSection(false);

  const auto button = [this](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    // Push buttons in a dialog are auto-default unless told otherwise, and one with the focus
    // would then take Enter away from Ok.
    b->setAutoDefault(false);
    return b;
  };
  OkBtn = button("OkBtn", tr("Ok"));
  OkBtn->setDefault(true);
  CancelBtn = button("CancelBtn", tr("Cancel"));
  AddBtn = button("AddBtn", tr("&Add"));
  EditBtn = button("EditBtn", tr("&Edit"));
  RemoveBtn = button("RemoveBtn", tr("&Remove"));
  MoveUpBtn = button("MoveUpBtn", tr("Move &Up"));
  MoveDownBtn = button("MoveDownBtn", tr("Move &Down"));

  auto* side = new QVBoxLayout;
  for (QPushButton* b : {OkBtn, CancelBtn, AddBtn, EditBtn, RemoveBtn, MoveUpBtn, MoveDownBtn})
    side->addWidget(b);
  side->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(TypesSG, 1);
  layout->addLayout(side);
  resize(640, 300);

  connect(TypesSG, &QTableWidget::currentCellChanged, this, &TDocumentTypesForm::TypesSGSelectCell);
  connect(TypesSG, &QTableWidget::cellDoubleClicked, this, &TDocumentTypesForm::EditBtnClick);
  connect(OkBtn, &QPushButton::clicked, this, &TDocumentTypesForm::OkBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(AddBtn, &QPushButton::clicked, this, &TDocumentTypesForm::AddBtnClick);
  connect(EditBtn, &QPushButton::clicked, this, &TDocumentTypesForm::EditBtnClick);
  connect(RemoveBtn, &QPushButton::clicked, this, &TDocumentTypesForm::RemoveBtnClick);
  connect(MoveUpBtn, &QPushButton::clicked, this, &TDocumentTypesForm::MoveUpBtnClick);
  connect(MoveDownBtn, &QPushButton::clicked, this, &TDocumentTypesForm::MoveDownBtnClick);
}

// Rows are counted from 1 here, and 0 means that none is current. The matching index in FFilters
// is one less.
int TDocumentTypesForm::Row() const { return TypesSG->currentRow() + 1; }

void TDocumentTypesForm::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void TDocumentTypesForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  SizeColumns();
}

// Both accept and reject end here, so the working copy is emptied however the dialog closes.
// Whatever is needed from it must be taken before.
void TDocumentTypesForm::done(int result) {
  FFilters.Clear();
  QDialog::done(result);
}

void TDocumentTypesForm::FormShow() {
  // The copy comes first, since FillGrid reads the rows from it and SelectRow needs those rows to
  // exist.
  FFilters.Assign(FTarget);
  SizeColumns();
  FillGrid();
  SelectRow(1);
}

void TDocumentTypesForm::SizeColumns() {
  // The view type keeps its width; description and filter share what is left.
  const int frame = 2 * TypesSG->frameWidth();
  // For a table 400 wide with a frame of 1, free is 400 - 2 - 76 = 322, and the first two columns
  // get 161 each. With no space left they keep their widths.
  const int free = TypesSG->viewport()->width() > 0 ? TypesSG->width() - frame - ViewTypeColumnWidth
                                                    : 0;
  TypesSG->setColumnWidth(2, ViewTypeColumnWidth);
  if (free > 0) {
    TypesSG->setColumnWidth(0, free / 2);
    TypesSG->setColumnWidth(1, free / 2);
  }
}

void TDocumentTypesForm::FillGrid() {
  // Signals stay blocked while rows come and go, so the button states are not worked out from a
  // half-filled grid. Callers follow with SelectRow, which brings them up to date.
  const QSignalBlocker block(TypesSG);
  TypesSG->setRowCount(FFilters.Count());
  for (int i = 0; i < FFilters.Count(); ++i) {
    TypesSG->setItem(i, 0, new QTableWidgetItem(FFilters.GetDescription(i)));
    TypesSG->setItem(i, 1, new QTableWidgetItem(FFilters.GetFilter(i)));
    TypesSG->setItem(i, 2, new QTableWidgetItem(ViewTypeCaption(FFilters.GetType(i))));
  }
}

// Takes a row counted from 1. One out of range, such as row 1 of an empty list, leaves the
// selection alone, but the buttons are still refreshed, by hand because the table's signals are
// blocked.
void TDocumentTypesForm::SelectRow(int row) {
  if (row >= 1 && row <= TypesSG->rowCount()) {
    const QSignalBlocker block(TypesSG);
    TypesSG->setCurrentCell(row - 1, 0);
    TypesSG->selectRow(row - 1);
  }
  SetButtonStates();
}

void TDocumentTypesForm::SetButtonStates() {
  const int r = Row();
  MoveUpBtn->setEnabled(r > 1);
  MoveDownBtn->setEnabled(r >= 1 && r < TypesSG->rowCount());
  RemoveBtn->setEnabled(FFilters.Count() >= 2);
  EditBtn->setEnabled(r >= 1);
}

void TDocumentTypesForm::TypesSGSelectCell() { SetButtonStates(); }

void TDocumentTypesForm::MoveUpBtnClick() {
  const int r = Row();
  if (r < 2) return;
  // Row r is index r - 1, so row 3 swaps indexes 2 and 1, and the selection follows the entry to
  // row 2.
  FFilters.Exchange(r - 1, r - 2);
  FillGrid();
  SelectRow(r - 1);
}

void TDocumentTypesForm::MoveDownBtnClick() {
  const int r = Row();
  if (r < 1 || r >= FFilters.Count()) return;
  // Row 2 swaps indexes 2 and 1 and is then selected as row 3. The last row has been turned away
  // above, so index r exists.
  FFilters.Exchange(r, r - 1);
  FillGrid();
  SelectRow(r + 1);
}

void TDocumentTypesForm::RemoveBtnClick() {
  const int r = Row();
  if (FFilters.Count() < 2 || r < 1) return;  // at least one document type always remains
  FFilters.Delete(r - 1);
  FillGrid();
  // The entry after the removed one has moved into row r and gets selected. Removing row 3 of 3
  // leaves two entries, and min(3, 2) selects the new last row.
  SelectRow(std::min(r, FFilters.Count()));
}

void TDocumentTypesForm::AddBtnClick() {
  TDocumentTypesEditForm edit(this);
  edit.SetEntry(TFilter());
  if (edit.exec() != QDialog::Accepted) return;
  FFilters.Add(edit.Entry());
  // Read before the grid is refilled, so the selection stays on the row number it had. With no
  // current row r is 0, and SelectRow only refreshes the buttons.
  const int r = Row();
  FillGrid();
  SelectRow(r);
}

void TDocumentTypesForm::EditBtnClick() {
  const int r = Row();
  if (r < 1) return;
  TDocumentTypesEditForm edit(this);
  // The edit dialog gets the entry to work on, and the list takes the result only after Ok. A
  // double click on a cell comes here too.
  edit.SetEntry(FFilters[r - 1]);
  if (edit.exec() != QDialog::Accepted) return;
  FFilters[r - 1] = edit.Entry();
  FillGrid();
  SelectRow(r);
}

void TDocumentTypesForm::OkBtnClick() {
  // Must come before accept, which runs done and so empties FFilters; the other way round an empty
  // list would be assigned.
  FTarget.Assign(FFilters);
  accept();
}
