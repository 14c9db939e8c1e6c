// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window: a message, a bar and Cancel, shown without being modal during long work.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// Modal results the caller polls: none while the work may go on, cancel once Cancel was pressed.
enum : int { mrNone = 0, mrCancel = 2 };

class TProgressForm : public QDialog {
  Q_OBJECT
public:
  // The caption is the application title followed by " - Loading ".
  explicit TProgressForm(const QString& appTitle, QWidget* parent = nullptr);

  QString AppTitle() const { return FAppTitle; }
  void SetMessage(const QString& text);
  void SetRange(int min, int max);   // also moves the bar to min
  void SetPosition(int value);
  void Show();                        // not modal; clears an earlier cancel
  void Close();                       // hides
  int ModalResult() const { return FModalResult; }
  bool Cancelled() const { return FModalResult == mrCancel; }

  QLabel* MessageLbl;
  QProgressBar* ProgressBar;
  QPushButton* CancelBtn;

protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;  // the Cancel button and the Esc key

private:
  void CancelBtnClick();
  QString FAppTitle;
  int FModalResult = mrNone;
};
