// SPDX-License-Identifier: GPL-3.0-or-later
// The print object of a document's editor. TRuxRichEditPrint knows the printer's page geometry
// and the margins, splits the editor's text into printer pages with the control's range
// formatting, keeps where each page starts and ends, renders one page into any painter scaled to
// a viewport (the preview) and prints page ranges with copies and collation. Its hooks run around
// each page and job; TRuxRichEditAdvPrint uses them for headers, footers and border lines, and
// moves the text into the body area between them.
#pragma once

#include <QSize>

#include <functional>
#include <optional>
#include <vector>

#include "printing/pagesettings.h"
#include "printing/pagestyles.h"
#include "richedit/font2.h"  // MulDiv: every unit conversion multiplies, then divides, rounded
#include "richedit/ruxprintlayout.h"

class QPainter;
class QPaintDevice;
class TPdfCanvas;
class TRuxRichEdit;
struct FORMATRANGE;
struct CHARRANGE;

// A rectangle as left, top, right and bottom edges (right and bottom lie just outside it).
struct TTwipsRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  QRect ToQRect() const { return QRect(Left, Top, Width(), Height()); }
  bool operator==(const TTwipsRect&) const = default;
};

// Where a page's text starts and ends: character positions of its first and last character.
struct tagTRuxPageOffset {
  qint32 Start = 0;
  qint32 End = -1;
};

class TRuxRichEditPrint : public TRuxPrintLayout {
public:
  using TPageEvent = std::function<void(TRuxRichEditPrint* Sender, QPainter* dc, int page)>;
  using TNotifyEvent = std::function<void(TRuxRichEditPrint* Sender)>;
  static constexpr int AllPages = 2147483647;

  explicit TRuxRichEditPrint(TRuxRichEdit& editor);
  ~TRuxRichEditPrint() override;

  QMargins Margins() const override { return FMargins; }
  void SetMargins(const QMargins& twips) override;
  // Keeps the margins without settling the areas (page setup's answer, applied later).
  void StoreMargins(const QMargins& twips) { FMargins = twips; }
  TPrinterOrientation Orientation() const override { return FOrientation; }
  void SetOrientation(TPrinterOrientation orientation) override;
  // The configured page settings: their margins and orientation.
  void SetPageSettings(const TPageSettings& page);

  bool ShowMargins = false;
  // Run around each sheet with its painter. A job that writes a PDF file itself runs only
  // OnAfterPage, with no painter (dc null), and none with OnBeforePage set.
  TPageEvent OnBeforePage, OnAfterPage;
  TNotifyEvent OnStartPrint, OnEndPrint;

  // Settles the sheet, the printable area and the text rectangle; margins the printer cannot
  // honour (inside its non-printable band, or leaving less than an inch) are enlarged in place.
  void CalcRects() override;
  QRect GetRendRect(int page) override { return RendRect(page).ToQRect(); }
  virtual TTwipsRect RendRect(int page);
  TTwipsRect TextRect() const { return FTextRect; }
  TTwipsRect PageRect() const { return FPageRect; }
  QPoint PhysicalOffset() const { return FPhysicalOffset; }

  // EM_FORMATRANGE on the editor; without a record it releases the control's cached layout.
  virtual int FormatRange(const FORMATRANGE& record, bool render);
  virtual void FormatRange();

  // Makes the page table hold at least `page` pages; false without a printer or when the text
  // has fewer pages.
  virtual bool PaginateTo(int page);
  // The number of pages of the whole text; 0 without a printer. The table is not kept. A count
  // known for the job or preview under way is answered without laying the text out again.
  int GetPageCount();
  // Counts the pages as GetPageCount does, calling progress with the share of the text laid out
  // (0 to 1) after the first page and then about every 30 ms of work; progress answers false to stop the count. The count, or
  // nothing when stopped. A finished count becomes the known one.
  std::optional<int> CountPages(const std::function<bool(double done)>& progress);
  // Lays further pages into the table for about budgetMs of work; true once the table holds the
  // whole text (or there is no printer). Lets a preview fill its page count from the event loop.
  bool PaginateSlice(int budgetMs);
  // The share of the text the table covers, 0 to 1.
  double PaginatedShare();
  // The page count known for the job or preview under way (between BeginRender and EndRender,
  // or in PrintToPrinter); -1 when it is not known. Other margins, orientation, header texts or
  // device forget it, and so does the end of a preview.
  int KnownPageCount() const;
  void SetKnownPageCount(int count);
  // Whether a header or footer text shows the page count ({pages}): only then does a job have to
  // count its pages before its first page.
  bool UsesPageCount() const;
  // While set, the job-start hook does not count pages it does not know (a preview fills the
  // count in as its pagination grows).
  void SetDeferPageCount(bool on) { FDeferCount = on; }
  bool DeferPageCount() const { return FDeferCount; }
  const std::vector<tagTRuxPageOffset>& PageOffsets() const { return FPages; }
  CHARRANGE GetSelRange() const;
  // The zero-based pages holding two positions (-1 as first: page 0; -1 as last: the last page);
  // -1 where a position lies on no page.
  std::pair<int, int> GetOffsetPages(int first, int last);
  std::pair<int, int> GetOffsetPages(const CHARRANGE& range);
  int GetSelStartPage();
  int GetSelEndPage();

  // Prints pages from..to (from 1) of the text; with collate the range repeats `copies` times,
  // otherwise each page does. Every repetition is a sheet of its own. True when the job was
  // cancelled, could not start or finish, or there is no printer. A job in which no page fell
  // within the range is aborted.
  bool PrintToPrinter(const QString& title, int from, int to, int copies, bool collate);
  // Asks a running PrintToPrinter to stop after the page being printed.
  void Cancel() { FAbort = true; }
  bool Aborted() const { return FAbort; }

  // Draws page `page` (from 1) into the painter so that the whole sheet fills the render size,
  // in the painter's device pixels. False without a printer, below page 1 or past the last page.
  virtual bool RenderPage(QPainter* dc, int page);
  QSize RenderSize() const { return FRenderSize; }
  void SetRenderSize(const QSize& size) { FRenderSize = size; }
  virtual void DrawMargins(QPainter* dc, int page, const QMargins& margins);
  // Bracket a preview or print dialog: the job-start hook runs and every page is measured.
  virtual void BeginRender();
  virtual void EndRender();
  bool Rendering() const { return FRendering; }
  // The device the text is measured for; changing it empties the page table.
  void SetRendDC(QPaintDevice* device);
  QPaintDevice* RendDC() const { return FRendDevice; }
  bool PrinterAsTarget() const { return FPrinterAsTarget; }
  // Measures pages for the printer's device (the preview switches it on).
  void SetPrinterAsTarget(bool on) { FPrinterAsTarget = on; }

  // Twips to a painter's device pixels, each coordinate with its own axis's pixels per inch.
  static TTwipsRect TwipsToTargetRect(QPainter* dc, const TTwipsRect& twips);
  // Twips of the sheet to the render size.
  TTwipsRect TwipsToRenderRect(const TTwipsRect& twips) const;

  // ---- headers, footers and borders (drawn by TRuxRichEditAdvPrint) --------------------------
  const TRuxHeaderText& Header() const { return FHeader; }
  void SetHeader(const TRuxHeaderText& text) { SetAHeader(FHeader, text); }
  const TRuxHeaderText& Footer() const { return FFooter; }
  void SetFooter(const TRuxHeaderText& text) { SetAHeader(FFooter, text); }
  const TRuxHeaderText& FirstHeader() const { return FFirstHeader; }
  void SetFirstHeader(const TRuxHeaderText& text) { SetAHeader(FFirstHeader, text); }
  const TRuxHeaderText& FirstFooter() const { return FFirstFooter; }
  void SetFirstFooter(const TRuxHeaderText& text) { SetAHeader(FFirstFooter, text); }

  const TRuxHeaderText* PageHeader() const override { return &FHeader; }
  void SetPageHeader(const TRuxHeaderText& text) override { SetHeader(text); }
  const TRuxHeaderText* PageFooter() const override { return &FFooter; }
  void SetPageFooter(const TRuxHeaderText& text) override { SetFooter(text); }
  const TRuxHeaderText* PageFirstHeader() const override { return &FFirstHeader; }
  void SetPageFirstHeader(const TRuxHeaderText& text) override { SetFirstHeader(text); }
  const TRuxHeaderText* PageFirstFooter() const override { return &FFirstFooter; }
  void SetPageFirstFooter(const TRuxHeaderText& text) override { SetFirstFooter(text); }
  bool PageFirstDifferent() const override { return FFirstPageDifferent; }
  void SetPageFirstDifferent(bool on) override { FFirstPageDifferent = on; }
  TRuxBorderLines PageBorderLines() const override { return FBorderLines; }
  void SetPageBorderLines(TRuxBorderLines lines) override { FBorderLines = lines; }
  int PageInsideMargin() const override { return FInsideMargin; }
  void SetPageInsideMargin(int twips) override { FInsideMargin = twips; }
  int PageBorderWidth() const override { return FBorderWidth; }
  void SetPageBorderWidth(int twips) override { FBorderWidth = twips; }

protected:
  // Draws what surrounds a page's text (headers, footers, border lines) into a PDF canvas, at
  // the places AfterPage draws them on a device of dpi; false when it cannot be drawn there.
  virtual bool DrawPageExtras(TPdfCanvas& canvas, int page, QSize dpi);
  virtual void BeforePage(QPainter* dc, int page);
  virtual void AfterPage(QPainter* dc, int page);
  virtual void StartPrint();
  virtual void EndPrint();
  void SetAHeader(TRuxHeaderText& own, const TRuxHeaderText& text);
  void ClearPages();  // empties the table and releases the control's layout

  TRuxRichEdit& FEditor;
  TRuxHeaderText FHeader, FFooter, FFirstHeader, FFirstFooter;
  bool FFirstPageDifferent = false;
  TRuxBorderLines FBorderLines = 0;
  int FInsideMargin = 72;
  int FBorderWidth = 1;

private:
  // PrintToPrinter for a plain text going to a PDF file, writing the file itself when every page
  // can be written so; nothing (and no file) when the job is for Qt's printer after all.
  std::optional<bool> PrintToPdfFile(const QString& title, int from, int to, int copies, bool collate);
  void RewrapEditor();
  FORMATRANGE Record(QPainter* dc, QPaintDevice* target, int page, int start);

  QMargins FMargins{720, 720, 720, 720};
  TPrinterOrientation FOrientation = poPortrait;
  TTwipsRect FTextRect;
  TTwipsRect FPageRect{0, 0, 12240, 15840};
  QPoint FPhysicalOffset;
  std::vector<tagTRuxPageOffset> FPages;
  QPaintDevice* FRendDevice = nullptr;
  bool FRendering = false;
  QSize FRenderSize{12240, 15840};
  bool FPrinterAsTarget = false;
  bool FAbort = false;
  int FKnownPages = -1;
  int FKnownLength = -1;
  bool FDeferCount = false;
  bool FInJob = false;  // PrintToPrinter is running
  struct TJobScope {
    bool& Flag;
    explicit TJobScope(bool& flag) : Flag(flag) { Flag = true; }
    ~TJobScope() { Flag = false; }
  };
};

// The six areas of a page, in twips of the sheet or in device pixels.
struct tagTRuxPageRects {
  TTwipsRect HeaderArea, BodyArea, FooterArea;  // where border lines run
  TTwipsRect HeaderText, BodyText, FooterText;  // where texts go; BodyText is the page's text area
};

// The print object every editor owns: headers, footers and border lines from a page style.
class TRuxRichEditAdvPrint final : public TRuxRichEditPrint {
public:
  explicit TRuxRichEditAdvPrint(TRuxRichEdit& editor) : TRuxRichEditPrint(editor) {}

  // Takes the style's texts, flags and lines (widths from thousandths of an inch to twips),
  // settles the areas and rewraps a printer-wrapped editor.
  void SetPageStyle(const TRuxPageStyle& style);
  // The style last applied; none until one is.
  const TRuxPageStyle* PageStyle() const { return FPageStyle ? &*FPageStyle : nullptr; }

  void CalcRects() override;
  TTwipsRect RendRect(int page) override;
  const tagTRuxPageRects& FirstPageRects() const { return FFirstRects; }
  const tagTRuxPageRects& PageRects() const { return FRects; }

  // The height of a header text in twips: 0 when its three lists are empty or there is no printer.
  int GetTextHeight(const TRuxHeaderText& text);
  // Draws the left, centred and right texts, fields expanded, from the top of the rectangle (in
  // the painter's device pixels; a null painter only measures). Returns the tallest in twips.
  int DrawHeader(QPainter* dc, const TRuxHeaderText& text, const TTwipsRect& rect);
  void DrawBorders(QPainter* dc, const tagTRuxPageRects& areas, TRuxBorderLines lines);
  void CalcRectsForPage(const TRuxHeaderText& header, const TRuxHeaderText& footer, tagTRuxPageRects& areas,
                        TRuxBorderLines lines, const TTwipsRect& text);
  void CalcDrawRects(QPainter* dc);
  void CalcDrawRects(QSize dpi);

protected:
  void StartPrint() override;
  void AfterPage(QPainter* dc, int page) override;
  bool DrawPageExtras(TPdfCanvas& canvas, int page, QSize dpi) override;

private:
  void DrawHeader(TPdfCanvas& canvas, const TRuxHeaderText& text, const TTwipsRect& rect, QSize dpi);
  // Each border line of the areas, by its ends.
  void DrawBorders(const std::function<void(int, int, int, int)>& line, const tagTRuxPageRects& areas,
                   TRuxBorderLines lines);
  tagTRuxPageRects FFirstRects, FRects, FFirstDraw, FDraw;
  bool FDrawAreasPending = false;
  std::optional<TRuxPageStyle> FPageStyle;
};
