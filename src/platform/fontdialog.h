// SPDX-License-Identifier: GPL-3.0-or-later
// The font dialog of the dialog service: face name, style, size, effects and colour. The face
// name box shows the name the text asks for, installed or not (a document written elsewhere
// names faces this system may lack), and Ok keeps that name unless the user picks another.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QCheckBox;
class QComboBox;
class QLabel;

class TFontDialog : public QDialog {
  Q_OBJECT
public:
  // color: the text's colour; an invalid colour (none chosen yet) shows as "Automatic".
  TFontDialog(const QFont& font, const QColor& color, QWidget* parent = nullptr);

  // What the dialog shows now: the starting font with the user's changes, and the colour.
  QFont SelectedFont() const;
  QColor SelectedColor() const;

  QComboBox* FontCB;   // face name, editable
  QComboBox* StyleCB;  // Regular, Italic, Bold, Bold Italic
  QComboBox* SizeCB;   // points, editable
  QCheckBox* StrikeOutCB;
  QCheckBox* UnderlineCB;
  QComboBox* ColorCB;
  QLabel* SampleLbl;

private:
  void UpdateSample();

  QFont FStart;
  int FStartStyle;
};

// Runs the dialog modally over parent; true when confirmed, with the choice in font and color.
bool RunFontDialog(QWidget* parent, QFont& font, QColor& color);
