// SPDX-License-Identifier: GPL-3.0-or-later
// The Go To Line dialog.
#include "app/gotolineform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TGotoLineForm::TGotoLineForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("GotoLineForm"));
  setWindowTitle(tr("Go To Line"));

  auto* label = new QLabel(tr("Go To Line:"), this);
  LineEB = new QLineEdit(this);
  LineEB->setObjectName(QStringLiteral("LineEB"));
  // At most eight digits keeps the largest entry, 99999999, within an int, so LineNumber cannot
  // overflow on typed text. Zero digits are allowed so that the box can be cleared while editing.
  LineEB->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,8}")), LineEB));
  label->setBuddy(LineEB);

  OkBtn = new QPushButton(tr("Ok"), this);
  OkBtn->setObjectName(QStringLiteral("OkBtn"));
  OkBtn->setDefault(true);
  // The box starts empty and textChanged has not fired yet, so the disabled state has to be set by
  // hand here.
  OkBtn->setEnabled(false);
  CancelBtn = new QPushButton(tr("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(LineEB);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OkBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // An empty box names no line: Ok waits for a number.
  connect(LineEB, &QLineEdit::textChanged, this, [this](const QString& text) { OkBtn->setEnabled(!text.isEmpty()); });
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Setting a number in the empty box fires textChanged, which enables Ok. Call it before the dialog
// is shown, since setText drops the selection made in showEvent.
void TGotoLineForm::SetLineNumber(int line) { LineEB->setText(QString::number(line)); }

// Gives 0 for an empty box, as toInt does for text that is no number; a typed 0 gives the same.
int TGotoLineForm::LineNumber() const { return LineEB->text().trimmed().toInt(); }

// Selecting the whole number on each show lets the first digit typed replace it: with 12 in the
// box, typing 5 gives 5, not 125.
void TGotoLineForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  LineEB->setFocus();
  LineEB->selectAll();
}
