// The editor's print object.
#include "printing/richeditprint.h"

void TRuxRichEditPrint::SetPageSettings(const TPageSettings& page) {
  FMargins = page.PageMargins;
  FOrientation = page.Portrait ? poPortrait : poLandscape;
}
