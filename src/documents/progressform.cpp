// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window.
#include "documents/progressform.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

// Shows the state of long work and records whether the user asked to stop it. The form does no
// work itself: its caller sets a message and range, shows it, moves the bar and polls the modal
// result between steps. Cancel and Esc both store the cancel result and hide the window, and the
// next showing clears that result.
TProgressForm::TProgressForm(const QString& appTitle, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      FAppTitle(appTitle) {
  setObjectName(QStringLiteral("ProgressForm"));
  //: %1 is the application's title; the trailing space stays
  setWindowTitle(tr("%1 - Loading ").arg(appTitle));
  setModal(false);
  setFixedSize(314, 157);

  MessageLbl = new QLabel(this);
  MessageLbl->setObjectName(QStringLiteral("MessageLbl"));
  MessageLbl->setGeometry(8, 4, 297, 89);
  MessageLbl->setAlignment(Qt::AlignCenter);
  MessageLbl->setWordWrap(true);

  ProgressBar = new QProgressBar(this);
  ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
  ProgressBar->setGeometry(10, 96, 293, 18);
  ProgressBar->setRange(0, 100);
  ProgressBar->setTextVisible(false);

  CancelBtn = new QPushButton(tr("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  // A caption longer than the button's usual width widens it about the same centre.
  const int cancelWidth = std::max(75, CancelBtn->sizeHint().width());
  // With a 75 pixel button the left edge is (314 - 75) / 2 = 119.
  CancelBtn->setGeometry((width() - cancelWidth) / 2, 122, cancelWidth, 25);
  connect(CancelBtn, &QPushButton::clicked, this, &TProgressForm::CancelBtnClick);
}

void TProgressForm::SetMessage(const QString& text) { MessageLbl->setText(text); }

void TProgressForm::SetRange(int min, int max) {
  ProgressBar->setRange(min, max);
  // The range goes first because a QProgressBar ignores a value outside its current range.
  ProgressBar->setValue(min);
}

void TProgressForm::SetPosition(int value) { ProgressBar->setValue(value); }

void TProgressForm::Show() {
  if (QScreen* screen = this->screen()) {
    const QRect area = screen->availableGeometry();
    // On a 1920 by 1080 area at the origin, the centre (959, 539) less (157, 78) puts the corner
    // at (802, 461).
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  show();
  raise();
}

// Leaves the modal result alone, so a cancel can still be read afterwards.
void TProgressForm::Close() { hide(); }

void TProgressForm::showEvent(QShowEvent* event) {
  CancelBtn->setEnabled(true);
  FModalResult = mrNone;
  QDialog::showEvent(event);
}

void TProgressForm::CancelBtnClick() {
  FModalResult = mrCancel;
  hide();
}

// Does not call QDialog::reject, so no rejected or finished signal is sent; callers must poll.
void TProgressForm::reject() { CancelBtnClick(); }
