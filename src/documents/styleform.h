// SPDX-License-Identifier: GPL-3.0-or-later
// The style-sheet editor: TStyleForm picks the current page style and edits any style's border
// lines, border width, inside margin, first-page switch and its four headers and footers;
// TNewStyleForm asks for a new style's name. Both work on a page style list through one working
// copy of the style shown.
#pragma once

#include <QDialog>

#include "printing/pagestyles.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

class TNewStyleForm : public QDialog {
  Q_OBJECT
public:
  explicit TNewStyleForm(QWidget* parent = nullptr);
  QLineEdit* NameEB;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
};

class TStyleForm : public QDialog {
  Q_OBJECT
public:
  explicit TStyleForm(QWidget* parent = nullptr);

  // Shows the dialog on the list; Accepted when a style was selected, or when Apply stored the
  // current style before Cancel.
  int Execute(TRuxPageStyleList& styles);
  const TRuxPageStyle& WorkingStyle() const { return FWorking; }
  TNewStyleForm* NewStyleForm() const { return FNewStyleForm; }

  // "Arial, 9 pt, bold": name, size in points and each style present.
  static QString FontDescription(const TFont& font);

  QComboBox* StyleCB;
  QSpinBox* InsideUD;
  QSpinBox* ThicknessUD;
  QCheckBox* DifferentCB;
  QTabWidget* HeaderPC;
  QPushButton *NewBtn, *DeleteBtn, *OkBtn, *ApplyBtn, *CancelBtn;
  QCheckBox* BorderCB[3][4];  // rows header, body, footer; columns top, bottom, left, right
  // Per header kind (header, footer, first-page header, first-page footer): the tab page, the
  // left, centre and right memos, the font label and its button.
  struct THeaderControls {
    QWidget* Tab;
    QPlainTextEdit *Left, *Center, *Right;
    QLabel* FontLbl;
    QPushButton* FontBtn;
  };
  THeaderControls Headers[4];

public slots:
  // Esc and the window's close are the Cancel button: a style applied, created or made current
  // while the dialog was up still reaches the open documents.
  void reject() override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FormShow();
  void ShowStyle(const QString& name);
  void DifferentClick();
  void Collect();
  void FontClick(int kind);
  void SelectClick();
  void ApplyClick();
  void CancelClick();
  void NewClick();
  void DeleteClick();
  TRuxHeaderText& HeaderOf(int kind);

  TRuxPageStyleList* FStyles = nullptr;
  TRuxPageStyle FWorking;
  bool FApplied = false;
  TNewStyleForm* FNewStyleForm;
};
