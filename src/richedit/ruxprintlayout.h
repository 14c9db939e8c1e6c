// The editor's view of its print object: the page layout it prints with and the width its text
// takes when it wraps to the printer. Implemented by the printing layer.
#pragma once

#include <QMargins>

#include "platform/printers.h"

class QPaintDevice;

class TRuxPrintLayout {
public:
  virtual ~TRuxPrintLayout() = default;

  // Page margins in twips (1/1440 inch): left, top, right, bottom.
  virtual QMargins Margins() const = 0;
  virtual void SetMargins(const QMargins& twips) = 0;
  virtual TPrinterOrientation Orientation() const = 0;
  virtual void SetOrientation(TPrinterOrientation orientation) = 0;

  // Where wrapping to the printer measures its lines: the printer's device and the body width
  // of page 1 in twips. No device, or a width of 0 or less: no usable printer.
  virtual QPaintDevice* TargetDevice() const = 0;
  virtual int BodyWidthTwips() const = 0;
};
