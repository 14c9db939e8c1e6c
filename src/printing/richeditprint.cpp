// SPDX-License-Identifier: GPL-3.0-or-later
// Pagination, page rendering and printing of an editor's text.
#include "printing/richeditprint.h"

#include <QElapsedTimer>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <climits>
#include <cmath>

#include "platform/pdfwriter.h"
#include "platform/printers.h"
#include "platform/richedit/textformats.h"
#include "platform/trace.h"
#include "printing/pdfcanvas.h"
#include "richedit/ruxrichedit.h"

// Splits an editor's text into pages and draws them, either into a preview painter or as a print
// job. CalcRects settles the sheet and text rectangle in twips, Record packs them into a
// formatting request, and the control's range formatting answers where the next page starts.
// Preview and counting keep those answers in FPages, which PaginateTo extends from its last entry;
// the two job methods walk the text themselves, page by page. Whatever changes the measuring has
// to empty the table with ClearPages, because later pages start where earlier ones ended.
// FRendering and FInJob mark the time in which a counted total may be reused.
TRuxRichEditPrint::TRuxRichEditPrint(TRuxRichEdit& editor) : FEditor(editor) {
  if (RuxPrinterValid(false)) {
    TPrinter& printer = Printer();
    FRendDevice = printer.Handle();
    const QSize size = printer.PhysicalSize();
    const QSize dpi = printer.PixelsPerInch();
    FPageRect = {0, 0, MulDiv(size.width(), 1440, dpi.width()), MulDiv(size.height(), 1440, dpi.height())};
  }
  FRenderSize = QSize(FPageRect.Width(), FPageRect.Height());
  FTextRect = {FPageRect.Left + FMargins.left(), FPageRect.Top + FMargins.top(),
               FPageRect.Right - FMargins.right(), FPageRect.Bottom - FMargins.bottom()};
}

TRuxRichEditPrint::~TRuxRichEditPrint() = default;

// The new margins are only a request until CalcRects has settled them, so the editor is rewrapped
// last, against the final text area.
void TRuxRichEditPrint::SetMargins(const QMargins& twips) {
  TraceClass trace(tlWrite, "TRuxRichEditPrint::SetMargins");
  FMargins = twips;
  FKnownPages = -1;
  CalcRects();
  RewrapEditor();
}

void TRuxRichEditPrint::SetOrientation(TPrinterOrientation orientation) {
  TraceClass trace(tlWrite, "TRuxRichEditPrint::SetOrientation");
  FOrientation = orientation;
  FKnownPages = -1;
  ClearPages();
  CalcRects();
  RewrapEditor();
}

void TRuxRichEditPrint::SetPageSettings(const TPageSettings& page) {
  TraceClass trace(tlWrite, "TRuxRichEditPrint::SetPageSettings");
  // Stored directly instead of through SetOrientation: SetMargins then settles the areas and
  // rewraps once for both changes, and its CalcRects hands the orientation to the printer.
  FOrientation = page.Portrait ? poPortrait : poLandscape;
  SetMargins(page.PageMargins);
}

void TRuxRichEditPrint::RewrapEditor() {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::RewrapEditor");
  if (FEditor.GetWordWrap() == wwtPrinter) FEditor.SetWordWrapToPrinter();
}

void TRuxRichEditPrint::SetAHeader(TRuxHeaderText& own, const TRuxHeaderText& text) {
  TraceClass trace(tlWrite, "TRuxRichEditPrint::SetAHeader");
  // A caller may pass back the very object that Header() or Footer() returned; the copy is then
  // skipped, but the areas are still settled again.
  if (&own != &text) own = text;
  FKnownPages = -1;
  CalcRects();
}

void TRuxRichEditPrint::CalcRects() {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::CalcRects");
  // Without a usable printer a sheet of 8.5 by 11 inches stands in. At 1440 units per inch the
  // conversions below leave its numbers unchanged.
  QSize size(12240, 15840);
  QPoint offset(0, 0);
  QSize dpi(1440, 1440);
  if (RuxPrinterValid(false)) {
    TPrinter& printer = Printer();
    // The page's own orientation: every document prints with the one it was given.
    if (!printer.Printing()) printer.SetOrientation(FOrientation);
    size = printer.PhysicalSize();
    offset = printer.PhysicalOffset();
    dpi = printer.PixelsPerInch();
    // A zero resolution would be a divisor below. Size and offset are replaced with it, since
    // pixel counts mean nothing at another resolution.
    if (dpi.width() <= 0 || dpi.height() <= 0) dpi = QSize(1440, 1440), size = QSize(12240, 15840), offset = {};
  }
  // Pixels to twips: 5100 pixels at 600 per inch give 5100 * 1440 / 600 = 12240.
  FPageRect = {0, 0, MulDiv(size.width(), 1440, dpi.width()), MulDiv(size.height(), 1440, dpi.height())};
  const int offX = MulDiv(offset.x(), 1440, dpi.width());
  const int offY = MulDiv(offset.y(), 1440, dpi.height());
  // The left and top offsets are also taken as the unprintable band on the right and bottom. An
  // offset of 240 twips on a 12240 wide sheet leaves 240 to 12000.
  const TTwipsRect printable{offX, offY, FPageRect.Right - offX, FPageRect.Bottom - offY};
  TTwipsRect r{FPageRect.Left + FMargins.left(), FPageRect.Top + FMargins.top(),
               FPageRect.Right - FMargins.right(), FPageRect.Bottom - FMargins.bottom()};
  r.Left = std::max(r.Left, printable.Left);
  r.Top = std::max(r.Top, printable.Top);
  r.Right = std::min(r.Right, printable.Right);
  r.Bottom = std::min(r.Bottom, printable.Bottom);
  // If either direction has less than an inch left, all four margins give way to the printable
  // area. Side margins of 5600 on a 12240 sheet leave 1040, so the top and bottom margins are
  // dropped too.
  if (r.Width() < 1440 || r.Height() < 1440) r = printable;
  // The settled margins overwrite the requested ones: a left margin of 100 against an offset of
  // 240 is stored as 240, and the 100 is not remembered.
  FMargins = QMargins(r.Left, r.Top, FPageRect.Right - r.Right, FPageRect.Bottom - r.Bottom);
  FTextRect = r;
  FPhysicalOffset = offset;
}

// The page number is unused here but passed by each caller, so that an override can give pages
// different text areas.
TTwipsRect TRuxRichEditPrint::RendRect(int) { return FTextRect; }

int TRuxRichEditPrint::FormatRange(const FORMATRANGE& record, bool render) {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::FormatRange");
  return FEditor.FormatRange(&record, render);
}

void TRuxRichEditPrint::FormatRange() { FEditor.FormatRange(nullptr, false); }

void TRuxRichEditPrint::ClearPages() {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::ClearPages");
  FPages.clear();
  FormatRange();
}

FORMATRANGE TRuxRichEditPrint::Record(QPainter* dc, QPaintDevice* target, int page, int start) {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::Record");
  FORMATRANGE fr;
  fr.hdc = dc;
  fr.hdcTarget = target;
  fr.rc = RendRect(page).ToQRect();
  fr.rcPage = FPageRect.ToQRect();
  // The range runs from start to the end of the text; it is the rectangle that ends the page, and
  // the answer tells where the next one begins.
  fr.chrg = {start, -1};
  return fr;
}

// Pages already in the table are kept and only the missing ones are laid out. AllPages lays out
// the whole text, but the answer is then false because the table never reaches that size.
bool TRuxRichEditPrint::PaginateTo(int page) {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::PaginateTo");
  if (!RuxPrinterValid(true)) return false;
  if (int(FPages.size()) >= page) return true;
  // The next page starts right after the last one: an entry of 0 to 2999 gives 3000.
  int start = FPages.empty() ? 0 : FPages.back().End + 1;
  const int length = FEditor.GetTextLengthEx(GTL_PRECISE);
  // The table already ends with the text: a page past it would be an empty page that is not there.
  if (!FPages.empty() && start >= length) return false;
  QPaintDevice* target = FPrinterAsTarget ? Printer().Handle() : nullptr;  // asked once, not per page
  for (;;) {
    const FORMATRANGE fr = Record(nullptr, target, int(FPages.size()) + 1, start);
    int answer = FormatRange(fr, false);
    // A page that takes nothing (no room for a line) would repeat for ever: the rest is one page.
    if (answer != -1 && answer <= start && start < length) answer = length;
    FPages.push_back({start, answer - 1});
    if (answer == -1 || answer >= length || int(FPages.size()) >= page) break;
    start = answer;
  }
  // False here means that the text ended before the requested page; the pages found stay in the
  // table.
  return int(FPages.size()) == page;
}

int TRuxRichEditPrint::GetPageCount() {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::GetPageCount");
  if (KnownPageCount() >= 0) return KnownPageCount();
  // Without a progress function nothing can stop the count, so a value is always there.
  return CountPages({}).value_or(0);
}

std::optional<int> TRuxRichEditPrint::CountPages(const std::function<bool(double done)>& progress) {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::CountPages");
  CalcRects();
  const bool wasTarget = FPrinterAsTarget;
  // The total must be that of the printed pages, so the printer is made the measuring device. The
  // table is emptied after this because its pages may have been measured for another one.
  FPrinterAsTarget = true;
  ClearPages();
  std::optional<int> count;
  if (!RuxPrinterValid(true)) {
    count = 0;
  } else {
    QElapsedTimer clock;
    clock.start();
    qint64 reported = -1;  // the first page is reported at once
    for (;;) {
      // One page is asked for at a time so that progress can run in between. The first refusal
      // means the text is used up, and the table size is the count.
      if (!PaginateTo(int(FPages.size()) + 1)) {
        count = int(FPages.size());
        break;
      }
      if (progress && (reported < 0 || clock.elapsed() - reported >= 30)) {
        reported = clock.elapsed();
        if (!progress(PaginatedShare())) break;  // stopped before the end: no count
      }
    }
  }
  // A stopped count is not stored, nor is one made outside a job or preview, where KnownPageCount
  // would not answer it anyway.
  if (count && (FRendering || FInJob)) SetKnownPageCount(*count);
  // Pages measured for the printer only for this count must not stay in a table that serves
  // another device. If the printer was the target already, they remain valid and are kept.
  if (!wasTarget) {
    FPrinterAsTarget = false;
    FPages.clear();
    // A job or preview counts its pages at its start and lays the same text out again at once:
    // the control keeps the layout for it (it is released when the job or preview ends).
    if (!FInJob && !FRendering) FormatRange();
  }
  return count;
}

int TRuxRichEditPrint::KnownPageCount() const {
  // Known only for the job or preview under way, on the text it was counted for.
  if (FKnownPages < 0 || !(FRendering || FInJob)) return -1;
  return FKnownLength == FEditor.GetTextLengthEx(GTL_PRECISE) ? FKnownPages : -1;
}

void TRuxRichEditPrint::SetKnownPageCount(int count) {
  FKnownPages = count;
  // The length serves as the mark of the counted text: once it goes from 5000 to 5001 characters,
  // KnownPageCount answers -1.
  FKnownLength = FEditor.GetTextLengthEx(GTL_PRECISE);
}

bool TRuxRichEditPrint::PaginateSlice(int budgetMs) {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::PaginateSlice");
  QElapsedTimer clock;
  clock.start();
  const int length = FEditor.GetTextLengthEx(GTL_PRECISE);
  // The budget is checked after a page, so each call tries at least one page even with a budget of
  // 0, and repeated calls get to the end. One slow page can overrun the budget.
  do {
    if (!PaginateTo(int(FPages.size()) + 1)) return true;
    if (FPages.back().End + 1 >= length) return true;  // the page just laid out ends the text
  } while (clock.elapsed() < budgetMs);
  return false;
}

double TRuxRichEditPrint::PaginatedShare() {
  const int length = FEditor.GetTextLengthEx(GTL_PRECISE);
  // An empty text counts as fully covered once it has its one page, and the division by a zero
  // length is avoided.
  if (length <= 0 || FPages.empty()) return FPages.empty() ? 0.0 : 1.0;
  // A last page ending at position 2499 of 10000 characters gives 0.25.
  return std::clamp(double(FPages.back().End + 1) / length, 0.0, 1.0);
}

bool TRuxRichEditPrint::UsesPageCount() const {
  const QString field = QStringLiteral("{pages}");
  auto uses = [&field](const TRuxHeaderText& text) {
    for (const QStringList* part : {&text.Left, &text.Center, &text.Right})
      for (const QString& line : *part)
        if (line.contains(field, Qt::CaseInsensitive)) return true;
    return false;
  };
  // The first-page texts count only while the first page is set to differ; otherwise a field in
  // them is no reason to count.
  return uses(FHeader) || uses(FFooter) || (FFirstPageDifferent && (uses(FFirstHeader) || uses(FFirstFooter)));
}

CHARRANGE TRuxRichEditPrint::GetSelRange() const { return FEditor.ExGetSel(); }

std::pair<int, int> TRuxRichEditPrint::GetOffsetPages(int first, int last) {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::GetOffsetPages");
  ClearPages();
  const bool wasTarget = FPrinterAsTarget;
  FPrinterAsTarget = true;
  // The answer is ignored: it is false for AllPages even when the whole text was laid out.
  PaginateTo(AllPages);
  int firstPage = -1, lastPage = -1;
  const int n = int(FPages.size());
  if (first == -1 && n > 0) firstPage = 0;
  if (last == -1 && n > 0) lastPage = n - 1;
  for (int i = 0; i < n && (firstPage < 0 || lastPage < 0); ++i) {
    // Both ends of a page belong to it. With pages 0 to 2999 and 3000 to 5999, position 3000 gives
    // index 1, and position 6000 is on no page and stays -1.
    if (firstPage < 0 && FPages[i].Start <= first && first <= FPages[i].End) firstPage = i;
    if (lastPage < 0 && FPages[i].Start <= last && last <= FPages[i].End) lastPage = i;
  }
  // The table was measured for the printer, so it is dropped before the former target setting
  // comes back.
  ClearPages();
  FPrinterAsTarget = wasTarget;
  return {firstPage, lastPage};
}

std::pair<int, int> TRuxRichEditPrint::GetOffsetPages(const CHARRANGE& range) {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::GetOffsetPages");
  return GetOffsetPages(range.cpMin, range.cpMax);
}

// Each of these two calls lays out the whole text; a caller that needs both pages does better with
// one GetOffsetPages call.
int TRuxRichEditPrint::GetSelStartPage() { return GetOffsetPages(GetSelRange()).first; }
int TRuxRichEditPrint::GetSelEndPage() { return GetOffsetPages(GetSelRange()).second; }

bool TRuxRichEditPrint::PrintToPrinter(const QString& title, int from, int to, int copies, bool collate) {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::PrintToPrinter");
  CalcRects();
  if (!RuxPrinterValid(true)) return true;
  // An empty answer means the file was not written directly and the job goes on below; a value is
  // the final result of the job.
  if (const std::optional<bool> direct = PrintToPdfFile(title, from, to, copies, collate)) return *direct;
  CalcRects();
  FAbort = false;
  ClearPages();
  // The flag falls on every way out of the method, including the early return when the job cannot
  // begin.
  const TJobScope job(FInJob);
  TPrinter& printer = Printer();
  printer.SetTitle(title);
  if (!printer.BeginDoc()) {
    ClearPages();
    return true;
  }
  copies = std::max(1, copies);
  // Three copies of two pages come out as 1 2 1 2 1 2 when collated (three rounds, one repeat) and
  // as 1 1 1 2 2 2 otherwise (one round, three repeats).
  const int rounds = collate ? copies : 1;
  const int repeats = collate ? 1 : copies;
  const int length = FEditor.GetTextLengthEx(GTL_PRECISE);
  int sheets = 0;
  for (int round = 0; round < rounds && !FAbort; ++round) {
    int page = 0;
    int start = 0;
    do {
      ++page;
      QPainter* dc = printer.Canvas();
      const FORMATRANGE fr = Record(dc, nullptr, page, start);
      int next = start;
      if (page < from || page > to) {
        // Pages before the range are measured without drawing, because a page's start is known
        // only from the page before it.
        next = FormatRange(fr, false);
      } else {
        for (int r = 0; r < repeats && !FAbort; ++r) {
          // BeginDoc has already opened the first sheet, so NewPage there would leave a blank one.
          // The counter runs across rounds, so the start hook is called once per job.
          if (sheets == 0) StartPrint();
          else printer.NewPage();
          dc = printer.Canvas();
          FORMATRANGE sheet = fr;
          sheet.hdc = dc;
          dc->save();
          // Page coordinates address the physical sheet.
          dc->translate(-FPhysicalOffset);
          BeforePage(dc, page);
          next = FormatRange(sheet, true);
          AfterPage(dc, page);
          dc->restore();
          ++sheets;
        }
      }
      if (next == -1 || next <= start) break;  // the end, or a page that takes nothing
      start = next;
    } while (start < length && page < to && !FAbort);
  }
  EndPrint();
  bool failed = false;
  // Only a job with at least one sheet and no cancellation is finished; the others are thrown
  // away, unless the printer has already aborted by itself.
  if (!FAbort && sheets > 0) failed = !printer.EndDoc();
  else if (!printer.Aborted()) printer.Abort();
  ClearPages();
  // A job the printer could not finish is no more printed than a cancelled one.
  return FAbort || failed;
}

std::optional<bool> TRuxRichEditPrint::PrintToPdfFile(const QString& title, int from, int to, int copies,
                                                      bool collate) {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::PrintToPdfFile");
  // The hook before a page is there to draw under its text: only Qt's printer has a painter.
  if (!PrinterWritesPdfFile() || OnBeforePage) return std::nullopt;
  const TTextBuffer* text = FEditor.PlainTextBuffer();
  if (!text || !PdfCanDraw(*text, FEditor.PlainTextFont())) return std::nullopt;
  TPrinter& printer = Printer();
  const QSize dpi = printer.PixelsPerInch();
  const QSize sheet = printer.PhysicalSize();
  if (dpi.width() <= 0 || dpi.height() <= 0) return std::nullopt;
  // The sheet in whole points, as Qt's printer has its page sizes.
  const qreal sheetW = std::round(sheet.width() * 72.0 / dpi.width());
  // 7016 pixels at 600 per inch are 841.92 points, rounded to 842.
  const qreal sheetH = std::round(sheet.height() * 72.0 / dpi.height());
  const QPointF offset(FPhysicalOffset.x() * 72.0 / dpi.width(), FPhysicalOffset.y() * 72.0 / dpi.height());
  TPdfWriter pdf;
  if (!pdf.Open(printer.OutputFileName(), title)) return std::nullopt;  // Qt's printer says why
  TPdfCanvas canvas(pdf);
  canvas.SetShift(offset);
  FAbort = false;
  ClearPages();
  const TJobScope job(FInJob);
  copies = std::max(1, copies);
  const int rounds = collate ? copies : 1;
  const int repeats = collate ? 1 : copies;
  const int length = FEditor.GetTextLengthEx(GTL_PRECISE);
  int sheets = 0;
  bool started = false;
  for (int round = 0; round < rounds && !FAbort && !canvas.Failed(); ++round) {
    int page = 0;
    int start = 0;
    do {
      ++page;
      // No painter is given in the record: the drawing goes to the canvas passed to the editor's
      // FormatRange below.
      const FORMATRANGE fr = Record(nullptr, nullptr, page, start);
      int next = start;
      if (page < from || page > to) {
        next = FormatRange(fr, false);
      } else {
        for (int r = 0; r < repeats && !FAbort && !canvas.Failed(); ++r) {
          if (!started) StartPrint();
          started = true;
          pdf.BeginPage(sheetW, sheetH);
          // The text area's corner, as the painter's translation to it puts it on the sheet.
          canvas.SetOrigin(QPointF(fr.rc.left() / 20.0, fr.rc.top() / 20.0), 72.0 / LayoutDpi());
          next = FEditor.FormatRange(fr, canvas);
          // Headers, footers and border lines lie outside the text area, so a clip left by the
          // text would cut them off.
          pdf.ResetClip();
          // One page that cannot be drawn fails the whole canvas: the file is discarded and the
          // job falls back to Qt's printer, so the two never share a document.
          if (next < 0 || !DrawPageExtras(canvas, page, dpi)) canvas.Fail();
          // A page that cannot be completed counts as an abort instead: the method answers true
          // and there is no second attempt through Qt's printer.
          if (!canvas.Failed() && !pdf.EndPage()) FAbort = true;
          ++sheets;
          if (OnAfterPage && !canvas.Failed()) OnAfterPage(this, nullptr, page);
        }
      }
      if (next == -1 || next <= start) break;  // the end, or a page that takes nothing
      start = next;
    } while (start < length && page < to && !FAbort && !canvas.Failed());
  }
  // A job handed to Qt's printer ends there: the end hook runs once.
  if (started && !canvas.Failed()) EndPrint();
  if (canvas.Failed()) {
    pdf.Discard();
    ClearPages();
    return std::nullopt;
  }
  bool failed = false;
  if (!FAbort && sheets > 0)
    failed = !pdf.Close();
  else
    pdf.Discard();
  ClearPages();
  return FAbort || failed;
}

// There is nothing around the text at this level, so it succeeds; an override that answers false
// sends the job to Qt's printer.
bool TRuxRichEditPrint::DrawPageExtras(TPdfCanvas&, int, QSize) { return true; }

TTwipsRect TRuxRichEditPrint::TwipsToTargetRect(QPainter* dc, const TTwipsRect& t) {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::TwipsToTargetRect");
  // Without a device the factor is 1440 / 1440 and twips come back unchanged; at 96 pixels per
  // inch 720 twips become 48.
  const int dx = dc && dc->device() ? dc->device()->logicalDpiX() : 1440;
  const int dy = dc && dc->device() ? dc->device()->logicalDpiY() : 1440;
  return {MulDiv(t.Left, dx, 1440), MulDiv(t.Top, dy, 1440), MulDiv(t.Right, dx, 1440), MulDiv(t.Bottom, dy, 1440)};
}

TTwipsRect TRuxRichEditPrint::TwipsToRenderRect(const TTwipsRect& t) const {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::TwipsToRenderRect");
  // The lower bound of 1 keeps an empty page rectangle from becoming a zero divisor. With a sheet
  // 12240 wide and a render width of 612, 720 twips become 36.
  const int w = std::max(1, FPageRect.Width()), h = std::max(1, FPageRect.Height());
  return {MulDiv(t.Left, FRenderSize.width(), w), MulDiv(t.Top, FRenderSize.height(), h),
          MulDiv(t.Right, FRenderSize.width(), w), MulDiv(t.Bottom, FRenderSize.height(), h)};
}

bool TRuxRichEditPrint::RenderPage(QPainter* dc, int page) {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::RenderPage");
  if (!dc || !RuxPrinterValid(true) || page < 1 || !PaginateTo(page)) return false;
  const FORMATRANGE fr = Record(dc, Printer().Handle(), page, FPages[page - 1].Start);
  TPrinter& printer = Printer();
  const QSize size = printer.PhysicalSize();
  const QSize dpi = printer.PixelsPerInch();
  // A sheet of 5100 pixels at 600 per inch becomes 816 units wide on a 96 per inch painter, so
  // drawing code works in the painter's own resolution while the viewport does the scaling.
  const int rx = dc->device()->logicalDpiX(), ry = dc->device()->logicalDpiY();
  dc->save();
  // The whole sheet, at the output device's resolution, fills the render size.
  dc->setWindow(0, 0, MulDiv(size.width(), rx, dpi.width()), MulDiv(size.height(), ry, dpi.height()));
  dc->setViewport(0, 0, FRenderSize.width(), FRenderSize.height());
  // The hook gets its own saved state, so that its pens, clips or transforms do not reach the
  // text.
  dc->save();
  BeforePage(dc, page);
  dc->restore();
  dc->save();
  const TTwipsRect area = TwipsToTargetRect(dc, RendRect(page));
  dc->setClipRect(QRect(area.Left, area.Top, area.Width() + 1, area.Height() + 1), Qt::IntersectClip);
  FormatRange(fr, true);
  // This also lifts the clip, as the margin lines and whatever AfterPage draws lie outside the
  // text area.
  dc->restore();
  if (ShowMargins) DrawMargins(dc, page, FMargins);
  AfterPage(dc, page);
  dc->restore();
  return true;
}

void TRuxRichEditPrint::DrawMargins(QPainter* dc, int, const QMargins& m) {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::DrawMargins");
  if (!dc) return;
  const TTwipsRect r = TwipsToRenderRect(
      {m.left(), m.top(), FPageRect.Width() - m.right() + 1, FPageRect.Height() - m.bottom() + 1});
  const TTwipsRect sheet = TwipsToRenderRect(FPageRect);
  dc->save();
  // In the render size's own pixels.
  dc->resetTransform();
  // Window and viewport are the same size, so one unit is one render pixel, as TwipsToRenderRect
  // computes it.
  dc->setWindow(0, 0, FRenderSize.width(), FRenderSize.height());
  dc->setViewport(0, 0, FRenderSize.width(), FRenderSize.height());
  dc->setPen(QPen(Qt::gray, 0, Qt::DotLine));
  dc->setBrush(Qt::NoBrush);
  // This rectangle spans the full sheet height and the next one its full width, so the margin
  // lines run from edge to edge and cross at the corners of the text area.
  dc->drawRect(QRect(r.Left, sheet.Top, r.Width(), sheet.Height()));
  dc->drawRect(QRect(sheet.Left, r.Top, sheet.Width(), r.Height()));
  dc->restore();
}

void TRuxRichEditPrint::BeginRender() {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::BeginRender");
  // A preview still open is ended first, which keeps the start and end hooks in pairs.
  if (FRendering) EndRender();
  // Set before the start hook runs, because a page count made there is stored only while this flag
  // or the job flag is on.
  FRendering = true;
  ClearPages();
  CalcRects();
  StartPrint();
  // Pages are laid out as they are asked for: page 1 shows at once whatever the text's size.
}

void TRuxRichEditPrint::EndRender() {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::EndRender");
  EndPrint();
  ClearPages();
  // Cleared after the end hook, which therefore still runs as part of the preview and can read a
  // known page count.
  FRendering = false;
  FKnownPages = -1;
}

void TRuxRichEditPrint::SetRendDC(QPaintDevice* device) {
  TraceClass trace(tlWrite, "TRuxRichEditPrint::SetRendDC");
  if (device == FRendDevice) return;
  FKnownPages = -1;
  if (FRendering) {
    // The preview is closed on the old device and reopened on the new one, so the hooks run again
    // and no page measured for the old device survives.
    EndRender();
    FRendDevice = device;
    BeginRender();
  } else {
    FRendDevice = device;
    ClearPages();
    CalcRects();
  }
}

void TRuxRichEditPrint::BeforePage(QPainter* dc, int page) {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::BeforePage");
  // Hooks are optional, and calling an empty std::function would throw.
  if (OnBeforePage) OnBeforePage(this, dc, page);
}

void TRuxRichEditPrint::AfterPage(QPainter* dc, int page) {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::AfterPage");
  if (OnAfterPage) OnAfterPage(this, dc, page);
}

void TRuxRichEditPrint::StartPrint() {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::StartPrint");
  if (OnStartPrint) OnStartPrint(this);
}

void TRuxRichEditPrint::EndPrint() {
  TraceClass trace(tlOperation, "TRuxRichEditPrint::EndPrint");
  if (OnEndPrint) OnEndPrint(this);
}
