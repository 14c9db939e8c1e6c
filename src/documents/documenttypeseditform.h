// SPDX-License-Identifier: GPL-3.0-or-later
// The edit dialog of one document type: description, patterns and view type.
#pragma once

#include <QDialog>

#include "config/filters.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TDocumentTypesEditForm : public QDialog {
  Q_OBJECT
public:
  explicit TDocumentTypesEditForm(QWidget* parent = nullptr);

  // The entry the boxes show on showing, and the result after Ok.
  void SetEntry(const TFilter& entry) { FEntry = entry; }
  const TFilter& Entry() const { return FEntry; }

  // The selected view type's index in the radio group (-1 for none).
  int ViewTypeIndex() const;
  void SetViewTypeIndex(int index);

  QLineEdit* DescriptionEB;
  QLineEdit* FilterEB;
  QGroupBox* ViewTypeRG;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FormShow();
  void EditChange();
  void OkBtnClick();

  QButtonGroup* FViewTypes;
  QRadioButton* FItems[3];
  TFilter FEntry;
};
