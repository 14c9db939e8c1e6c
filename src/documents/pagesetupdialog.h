// SPDX-License-Identifier: GPL-3.0-or-later
// The Page Setup command's dialog: the editor's print margins (twips) go to the page-setup
// dialog in thousandths of an inch or hundredths of a millimetre and come back, with the printer
// and orientation the user chose.
#pragma once

#include <QSet>

class TRuxRichEdit;

enum TRuxPageSetupDialogUnits { psuMMs100ths, psuInches1000ths };

enum TRuxPageSetupDialogOption {
  psoDefaultMinMargins, psoDisableMargins, psoDisableOrientation, psoDisablePagePainting, psoDisablePaper,
  psoDisablePrinter, psoMargins, psoMinMargins, psoNoWarning, psoReturnDefault, psoShowHelp,
};
using TRuxPageSetupDialogOptions = QSet<TRuxPageSetupDialogOption>;

struct TRuxPageSetupRect {
  qint32 Left = 0, Top = 0, Right = 0, Bottom = 0;
};
struct TRuxPageSetupPoint {
  qint32 Width = 0, Height = 0;
};

class TRuxPageSetupDialog {
public:
  TRuxPageSetupDialogUnits Units = psuInches1000ths;
  TRuxPageSetupRect MinMargins;
  TRuxPageSetupDialogOptions Options{psoDefaultMinMargins, psoMargins};
  TRuxPageSetupRect Margins;      // in Units
  TRuxPageSetupPoint PaperSize;   // in Units

  // False (and nothing changed) without an editor with a print object, without a printer, or
  // when the dialog is cancelled. Confirmed: the chosen printer and orientation become the
  // process's, and the margins the editor print object's (stored; the areas follow when they are
  // applied).
  bool Execute(TRuxRichEdit* editor);
  bool Execute() { return false; }

  unsigned GetOptionFlags() const;
  void SetOptionFlags(unsigned flags);

  // One margin between twips and the dialog's unit, rounded half up.
  static int TwipsToUnits(int twips, TRuxPageSetupDialogUnits units);
  static int UnitsToTwips(int value, TRuxPageSetupDialogUnits units);
};
