// SPDX-License-Identifier: GPL-3.0-or-later
// The Preferences dialog, which edits the program settings of the configuration record, and the
// Tab Stops dialog for one document; with the small number box and option group they share.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QStringList>
#include <QWidget>

#include "richedit/font2.h"

class DEFAULTS;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

// An up-down beside an edit box (its buddy): the arrows step the position between Min and Max
// without wrapping around and write it into the box; digits typed into the box move the position
// when they name a number in range. Position never leaves the range.
class TUpDown : public QWidget {
  Q_OBJECT
public:
  TUpDown(QLineEdit* buddy, int min, int max, QWidget* parent = nullptr);
  int Position() const { return FPosition; }
  void SetPosition(int position);  // clamped, and shown in the box
  void StepBy(int steps);
  int Min() const { return FMin; }
  int Max() const { return FMax; }

  QToolButton* UpBtn;
  QToolButton* DownBtn;

private:
  QLineEdit* FBuddy;
  int FMin, FMax, FPosition;
};

// A group of exclusive options with a caption; ItemIndex counts them from 0 (-1: none chosen).
class TRadioGroup : public QGroupBox {
  Q_OBJECT
public:
  TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);
  int ItemIndex() const;
  void SetItemIndex(int index);
  QRadioButton* Item(int index) const { return FItems.value(index); }

signals:
  // The user chose an item (not emitted by SetItemIndex).
  void Clicked(int index);

private:
  QList<QRadioButton*> FItems;
};

// A tab-stop box of at most two digits whose value must lie in 2 to 16: when the box is left (or
// Enter pressed in it) a value outside becomes 16 (above 1) or 2 with a warning beep, so that
// 10 to 16 can be typed digit by digit. Left empty, it shows its up-down's position again.
void ClampTabStopsBox(QLineEdit* box, TUpDown* upDown);
// The same rule at once, for a dialog closing with Ok while the box still has the focus.
void ClampTabStops(QLineEdit* box, TUpDown* upDown);


// Opens the font dialog with the font; true when the user confirmed, with the choice in font. A
// colour left as it was stays what it was, the automatic colour included.
bool ChooseFont(TFont& font);

class TPreferencesForm : public QDialog {
  Q_OBJECT
public:
  // config is the record that Ok writes to (the recently-used list's length at once); Cancel
  // leaves it untouched. Not owned.
  explicit TPreferencesForm(DEFAULTS& config, QWidget* parent = nullptr);

  QTabWidget* PageControl;
  // General
  QCheckBox* HideToolbarCB;
  QCheckBox* FlatToolbarCB;
  QCheckBox* HotButtonsCB;
  QCheckBox* ShowHintsCB;
  QCheckBox* HideStatusbarCB;
  QCheckBox* RememberOpenFilesCB;
  QLineEdit* ReopenEB;
  TUpDown* ReopenUD;
  TRadioGroup* ToolbarIconsRG;
  TRadioGroup* ToolbarCaptionsRG;
  TRadioGroup* OpenStateRG;
  // Text, Rich Text, File Dump
  TRadioGroup* TextWordWrapRG;
  QLineEdit* TextTabsEB;
  TUpDown* TextTabsUD;
  QLineEdit* TextExtEB;
  QLabel* TextFontLbl;
  QPushButton* TextFontBtn;
  TRadioGroup* RtfWordWrapRG;
  QLineEdit* RtfTabsEB;
  TUpDown* RtfTabsUD;
  QLineEdit* RtfExtEB;
  QLabel* RtfFontLbl;
  QPushButton* RtfFontBtn;
  QLineEdit* DumpExtEB;
  QLabel* DumpFontLbl;
  QPushButton* DumpFontBtn;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

  // The fonts as chosen so far (they become settings on Ok).
  const TFont2& TextFont() const { return FTextFont; }
  const TFont2& RtfFont() const { return FRtfFont; }
  const TFont2& DumpFont() const { return FDumpFont; }

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* MakeGeneralPage();
  QWidget* MakeKindPage(bool withWrapAndTabs, TRadioGroup*& wrap, QLineEdit*& tabs, TUpDown*& tabsUD,
                        QLineEdit*& ext, QLabel*& fontLabel, QPushButton*& fontButton);
  void FormShow();
  // Keeps the two tool bar groups from both being at "No ...": the other one goes to its first.
  void BarStyleClick(TRadioGroup* chosen, TRadioGroup* other);
  void FontBtnClick(TFont2& font, QLabel* label);
  void OkBtnClick();

  DEFAULTS& FConfig;
  TFont2 FTextFont, FRtfFont, FDumpFont;
};

class TTabStopsForm : public QDialog {
  Q_OBJECT
public:
  explicit TTabStopsForm(QWidget* parent = nullptr);

  QLineEdit* TabsEB;
  TUpDown* TabsUD;  // 2 to 16: the spacing in characters
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

protected:
  void showEvent(QShowEvent* event) override;  // the number is selected, ready to be typed over
};
