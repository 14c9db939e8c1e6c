// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's view of its print object: the page layout it prints with, the body area its text
// takes when it wraps to the printer, and the page properties the editor forwards. Implemented by
// the printing layer; the header text type is the printing layer's and only passes through here.
#pragma once

#include <QMargins>
#include <QRect>

#include "platform/printers.h"

class TRuxHeaderText;
// A set of border lines of a page style: member n (TRuxBorderLine n) is bit n.
using TRuxBorderLines = quint16;

class TRuxPrintLayout {
public:
  virtual ~TRuxPrintLayout() = default;

  // Page margins in twips (1/1440 inch): left, top, right, bottom. Setting them settles the page
  // geometry again (margins the printer cannot honour grow) and rewraps a printer-wrapped editor.
  virtual QMargins Margins() const = 0;
  virtual void SetMargins(const QMargins& twips) = 0;
  virtual TPrinterOrientation Orientation() const = 0;
  virtual void SetOrientation(TPrinterOrientation orientation) = 0;

  // Settles the page geometry for the printer as it is now.
  virtual void CalcRects() = 0;
  // The area, in twips of the sheet, that the text of a page (from 1) is formatted into; empty
  // without a printer.
  virtual QRect GetRendRect(int page) = 0;

  // The page properties the editor forwards (its PageHeader, PageFooter, ... properties).
  // Headers and footers of the other pages and of page 1 when it differs; setting one copies it
  // and settles the areas again.
  virtual const TRuxHeaderText* PageHeader() const = 0;
  virtual void SetPageHeader(const TRuxHeaderText& text) = 0;
  virtual const TRuxHeaderText* PageFooter() const = 0;
  virtual void SetPageFooter(const TRuxHeaderText& text) = 0;
  virtual const TRuxHeaderText* PageFirstHeader() const = 0;
  virtual void SetPageFirstHeader(const TRuxHeaderText& text) = 0;
  virtual const TRuxHeaderText* PageFirstFooter() const = 0;
  virtual void SetPageFirstFooter(const TRuxHeaderText& text) = 0;
  // These store the value only; the areas follow at the next CalcRects.
  virtual bool PageFirstDifferent() const = 0;
  virtual void SetPageFirstDifferent(bool on) = 0;
  virtual TRuxBorderLines PageBorderLines() const = 0;
  virtual void SetPageBorderLines(TRuxBorderLines lines) = 0;
  virtual int PageInsideMargin() const = 0;  // twips between a border line and its text
  virtual void SetPageInsideMargin(int twips) = 0;
  virtual int PageBorderWidth() const = 0;   // twips
  virtual void SetPageBorderWidth(int twips) = 0;
};
