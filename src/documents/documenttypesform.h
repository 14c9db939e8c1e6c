// SPDX-License-Identifier: GPL-3.0-or-later
// The Document Types dialog: the user's ordered list of described file patterns, edited on a copy.
#pragma once

#include <QDialog>

#include "config/filters.h"

class QPushButton;
class QTableWidget;

class TDocumentTypesForm : public QDialog {
  Q_OBJECT
public:
  // list is the program's document types: Ok assigns the edited copy to it.
  explicit TDocumentTypesForm(TFilters& list, QWidget* parent = nullptr);

  QTableWidget* TypesSG;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  QPushButton* AddBtn;
  QPushButton* EditBtn;
  QPushButton* RemoveBtn;
  QPushButton* MoveUpBtn;
  QPushButton* MoveDownBtn;

  // The working copy (for tests).
  const TFilters& Working() const { return FFilters; }
  // The current grid row as the form counts it: 1 for the first entry, 0 for none.
  int Row() const;

protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;

private:
  void FormShow();
  void FillGrid();
  void SelectRow(int row);
  void SizeColumns();
  void SetButtonStates();
  void TypesSGSelectCell();
  void MoveUpBtnClick();
  void MoveDownBtnClick();
  void RemoveBtnClick();
  void AddBtnClick();
  void EditBtnClick();
  void OkBtnClick();

  TFilters& FTarget;
  TFilters FFilters;
};
