// The print object of a document's editor: the margins, orientation and page style the document
// prints with. It holds these values; page geometry and pagination build on it.
#pragma once

#include <optional>

#include "printing/pagesettings.h"
#include "printing/pagestyles.h"
#include "richedit/ruxprintlayout.h"

class TRuxRichEditPrint final : public TRuxPrintLayout {
public:
  QMargins Margins() const override { return FMargins; }
  void SetMargins(const QMargins& twips) override { FMargins = twips; }
  TPrinterOrientation Orientation() const override { return FOrientation; }
  void SetOrientation(TPrinterOrientation orientation) override { FOrientation = orientation; }
  // The configured page settings: their margins and orientation.
  void SetPageSettings(const TPageSettings& page);

  // The style headers, footers and borders are drawn with; none until one is set.
  const TRuxPageStyle* PageStyle() const { return FPageStyle ? &*FPageStyle : nullptr; }
  void SetPageStyle(const TRuxPageStyle& style) { FPageStyle = style; }

  // Without page geometry there is no printer page to wrap to: no device and no width, so
  // wrapping to the printer falls back to no wrapping.
  QPaintDevice* TargetDevice() const override { return nullptr; }
  int BodyWidthTwips() const override { return 0; }

private:
  QMargins FMargins{720, 720, 720, 720};
  TPrinterOrientation FOrientation = poPortrait;
  std::optional<TRuxPageStyle> FPageStyle;
};
