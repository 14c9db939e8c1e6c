// SPDX-License-Identifier: GPL-3.0-or-later
// The Go To Line dialog: asks for the line the caret goes to, starting with the current one.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class TGotoLineForm : public QDialog {
  Q_OBJECT
public:
  explicit TGotoLineForm(QWidget* parent = nullptr);

  // The line number in the box, counted from 1. The box takes up to eight digits; Ok stays
  // disabled while it is empty.
  void SetLineNumber(int line);
  int LineNumber() const;

  QLineEdit* LineEB;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

protected:
  void showEvent(QShowEvent* event) override;
};
