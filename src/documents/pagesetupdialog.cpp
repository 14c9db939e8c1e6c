// SPDX-License-Identifier: GPL-3.0-or-later
// The page-setup dialog: unit conversions, the option flags and the exchange with the platform's
// dialog.
#include "documents/pagesetupdialog.h"

#include <QMargins>
#include <QPageSize>

#include <algorithm>

#include <cmath>

#include "platform/dialogs.h"
#include "platform/printers.h"
#include "printing/richeditprint.h"
#include "richedit/ruxrichedit.h"

namespace {
// The one table that ties options to flag bits, read forwards by GetOptionFlags and backwards by
// SetOptionFlags, so an option without a row here is lost in both directions. The bits for the
// unit of measure have no row, because both methods handle Units apart.
const struct {
  TRuxPageSetupDialogOption Option;
  unsigned Flag;
} optionFlags[] = {
    {psoDefaultMinMargins, PSD_DEFAULTMINMARGINS}, {psoDisableMargins, PSD_DISABLEMARGINS},
    {psoDisableOrientation, PSD_DISABLEORIENTATION}, {psoDisablePagePainting, PSD_DISABLEPAGEPAINTING},
    {psoDisablePaper, PSD_DISABLEPAPER}, {psoDisablePrinter, PSD_DISABLEPRINTER}, {psoMargins, PSD_MARGINS},
    {psoMinMargins, PSD_MINMARGINS}, {psoNoWarning, PSD_NOWARNING}, {psoReturnDefault, PSD_RETURNDEFAULT},
    {psoShowHelp, PSD_SHOWHELP},
};
}  // namespace

int TRuxPageSetupDialog::TwipsToUnits(int twips, TRuxPageSetupDialogUnits units) {
  // A twip is 1/1440 inch, so 1440 twips give 1000 thousandths of an inch or 2540 hundredths of a
  // millimetre.
  const double v = units == psuInches1000ths ? twips / 1440.0 * 1000.0 : twips / 1440.0 * 25.4 * 100.0;
  return int(std::trunc(v + 0.5));
}

int TRuxPageSetupDialog::UnitsToTwips(int value, TRuxPageSetupDialogUnits units) {
  // Both dialog units are coarser than a twip or not a whole number of them, so a round trip can
  // shift a margin: 1442 twips become 1001 thousandths, which come back as 1441.
  const double v = units == psuInches1000ths ? value * 1440.0 * 0.001 : value / 25.4 * 1440.0 * 0.01;
  return int(std::trunc(v + 0.5));
}

unsigned TRuxPageSetupDialog::GetOptionFlags() const {
  unsigned flags = Units == psuMMs100ths ? PSD_INHUNDREDTHSOFMILLIMETERS : PSD_INTHOUSANDTHSOFINCHES;
  for (const auto& of : optionFlags)
    if (Options.contains(of.Option)) flags |= of.Flag;
  return flags;
}

void TRuxPageSetupDialog::SetOptionFlags(unsigned flags) {
  Options.clear();
  // A row whose flag is 0 has no bit to test, so its option is put in the set whatever flags
  // holds.
  for (const auto& of : optionFlags)
    if (of.Flag == 0 || (flags & of.Flag)) Options.insert(of.Option);
  // Inches win when both unit bits are set, and also when neither is.
  Units = (flags & PSD_INHUNDREDTHSOFMILLIMETERS) ? psuMMs100ths : psuInches1000ths;
  if (flags & PSD_INTHOUSANDTHSOFINCHES) Units = psuInches1000ths;
}

bool TRuxPageSetupDialog::Execute(TRuxRichEdit* editor) {
  if (!editor || !RuxPrinterValid(true)) return false;
  // Gives null for a print layout of another class, and the command then ends before the dialog is
  // shown.
  auto* print = dynamic_cast<TRuxRichEditPrint*>(editor->PrintLayout());
  if (!print) return false;
  TPrinter& printer = RuxPrinter();
  const QMargins m = print->Margins();
  Margins = {TwipsToUnits(m.left(), Units), TwipsToUnits(m.top(), Units), TwipsToUnits(m.right(), Units),
             TwipsToUnits(m.bottom(), Units)};

  TPageSetupRequest request;
  request.Flags = GetOptionFlags();
  request.Margins[0] = Margins.Left, request.Margins[1] = Margins.Top;
  request.Margins[2] = Margins.Right, request.Margins[3] = Margins.Bottom;
  request.MinMargins[0] = MinMargins.Left, request.MinMargins[1] = MinMargins.Top;
  request.MinMargins[2] = MinMargins.Right, request.MinMargins[3] = MinMargins.Bottom;
  request.PaperWidth = PaperSize.Width;
  request.PaperHeight = PaperSize.Height;
  request.PrinterName = printer.PrinterName();
  request.Portrait = print->Orientation() == poPortrait;
  const TPageSetupResult answer = Dialogs().PageSetupDialog(request);
  if (!answer.Accepted) return false;

  const TPageSetupRequest& v = answer.Values;
  // The index is -1 for a printer that is not in the list; the current printer then stays.
  const int index = int(printer.Printers().indexOf(v.PrinterName));
  if (index >= 0) printer.SetPrinterIndex(index);
  printer.SetOrientation(v.Portrait ? poPortrait : poLandscape);
  // The sheet chosen, upright (the dialog gives it as turned), for every job and page from now on.
  if (v.PaperWidth > 0 && v.PaperHeight > 0) {
    // The sizes are in the unit named by the answer's own flags; Units still holds the request's
    // until SetOptionFlags runs below. A landscape sheet of 29700 by 21000 hundredths becomes 210
    // by 297 mm.
    const bool metric = v.Flags & PSD_INHUNDREDTHSOFMILLIMETERS;
    const double scale = metric ? 100.0 : 1000.0;
    const QSizeF sheet(std::min(v.PaperWidth, v.PaperHeight) / scale, std::max(v.PaperWidth, v.PaperHeight) / scale);
    printer.SetPaperSize(QPageSize(sheet, metric ? QPageSize::Millimeter : QPageSize::Inch, QString(),
                                   QPageSize::FuzzyMatch));
  }
  // Must come before the margins are converted: it sets Units to the unit the answer is in, and
  // UnitsToTwips reads Units below.
  SetOptionFlags(v.Flags);
  MinMargins = {v.MinMargins[0], v.MinMargins[1], v.MinMargins[2], v.MinMargins[3]};
  PaperSize = {v.PaperWidth, v.PaperHeight};
  Margins = {v.Margins[0], v.Margins[1], v.Margins[2], v.Margins[3]};
  // Stored as they are; the page areas are settled when the margins are applied.
  print->StoreMargins(QMargins(UnitsToTwips(Margins.Left, Units), UnitsToTwips(Margins.Top, Units),
                               UnitsToTwips(Margins.Right, Units), UnitsToTwips(Margins.Bottom, Units)));
  return true;
}
