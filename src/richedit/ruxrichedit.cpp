// SPDX-License-Identifier: GPL-3.0-or-later
// The editor control of every document tab.
#include "richedit/ruxrichedit.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/dialogs.h"
#include "platform/printers.h"
#include "platform/richedit/textformats.h"
#include "platform/trace.h"
#include "platform/urlopener.h"
#include "richedit/fileclassify.h"
#include "richedit/ruxricheditstrings.h"

namespace {
// Ties the rich edit control to the application that hosts it: setters keep a field beside the
// control's own state, and the control's notifications come out again through optional handlers.
// The constructor first brings the control into line with the fields, and the setters then do so
// one property at a time. Wrap mode, scroll bars and print layout hang together, so the mode is
// stored before the bars and the target device are derived from it. Undo captions, tab stops,
// searches and positions are computed here on top of the control's calls, while RTF and stream
// transfer is handed to free functions.
constexpr uint32_t NotificationBits = ENM_CHANGE | ENM_REQUESTRESIZE | ENM_SELCHANGE | ENM_PROTECTED | ENM_LINK;
// Stops the build if one of the ENM_ constants changes, since SetEnableNotifications sets and
// clears exactly these bits.
static_assert(NotificationBits == 0x042C0001);
}  // namespace

TRuxRichEdit::TRuxRichEdit(QWidget* parent)
    : TRichEditControl(parent),
      FSelAttributes(std::make_unique<TRuxTextAttributes2>(*this, atSelected)),
      FDefAttributes(std::make_unique<TRuxTextAttributes2>(*this, atDefaultText)),
      FParagraph(std::make_unique<TRuxParaAttributes2>(*this)) {
  TraceClass trace(tlCreate, "TRuxRichEdit::TRuxRichEdit");
  resize(185, 89);
  SetWantTabs(false);  // the component's defaults: Tab moves on, Enter starts a paragraph
  // Nothing has gone through the OLE setters yet, so the fields' initial values are sent to the
  // control here.
  ApplyOleFlags();
  setFocusPolicy(Qt::StrongFocus);
  DllVersion = {QT_VERSION_MAJOR, QT_VERSION_MINOR, QT_VERSION_PATCH, 0};
  Font.SetName(QStringLiteral("Arial"));
  Font.SetSize(10);
  DefaultTextFileFont.SetName(QStringLiteral("Courier New"));
  DefaultTextFileFont.SetSize(10);
  DefaultRtfFileFont.SetName(QStringLiteral("Arial"));
  DefaultRtfFileFont.SetSize(10);
  // The default format is sent once by hand, because OnChange is not attached until the next line
  // and the font calls above did not reach the control. From then on a direct change to Font is
  // sent by the handler.
  SetCharFormat(SCF_DEFAULT, FontToCharFormat(Font));
  Font.OnChange = [this](TFont&) { SetCharFormat(SCF_DEFAULT, FontToCharFormat(Font)); };
  SetEnableNotifications(true);
  // Multi-level undo when the control grants it, a single level otherwise.
  if (SetTextMode(TM_MULTILEVELUNDO) == 0) SetUndoLimit(FUndoLimit);
  else UndoLimitGranted = 1;
  SetWordWrapTo(wwtNone);
  // The same limit that SetMaxLength uses for zero or less.
  ExLimitText(0x7FFFFFF0);
}

TRuxRichEdit::~TRuxRichEdit() {
  TraceClass trace(tlCreate, "TRuxRichEdit::~TRuxRichEdit");
  // Done in this destructor, while the members and overrides of this class still exist; from the
  // base destructor a virtual call would no longer reach them.
  ReleaseClipboard();
}

// ---- line list and streams -----------------------------------------------------------------

TRuxRichEditStrings& TRuxRichEdit::Lines() {
  TraceClass trace(tlOperation, "TRuxRichEdit::Lines");
  // The list is made on the first call and later calls return the same one, so an editor whose
  // lines are never asked for does not carry it.
  if (!FLines) FLines = std::make_unique<TRuxRichEditStrings>(*this);
  return *FLines;
}

// The leading :: in the body reaches the free function of the same name. Without it the lookup
// would stop at this member, whose parameters do not fit. The other stream and RTF methods below
// do the same.
void TRuxRichEdit::CopyToStream(QIODevice& stream, bool selectionOnly, bool asText, bool noObjects,
                                bool plainRtf) const {
  TraceClass trace(tlOperation, "TRuxRichEdit::CopyToStream");
  ::CopyToStream(*this, stream, selectionOnly, asText, noObjects, plainRtf);
}

void TRuxRichEdit::PasteFromStream(QIODevice& stream, bool replaceSelection, bool asText, bool plainRtf) {
  TraceClass trace(tlOperation, "TRuxRichEdit::PasteFromStream");
  ::PasteFromStream(*this, stream, replaceSelection, asText, plainRtf);
}

QByteArray TRuxRichEdit::GetRtf(bool selectionOnly) const {
  TraceClass trace(tlRead, "TRuxRichEdit::GetRtf", "selectionOnly = %i", int(selectionOnly));
  return ::GetRtf(*this, selectionOnly);
}

void TRuxRichEdit::PutRtf(const QByteArray& rtfText, bool replaceSelection) {
  TraceClass trace(tlOperation, "TRuxRichEdit::PutRtf");
  ::PutRtf(*this, rtfText, replaceSelection);
}

void TRuxRichEdit::CopyRtfTo(TRuxRichEdit& target, bool selectionOnly, bool replaceSelection) const {
  TraceClass trace(tlOperation, "TRuxRichEdit::CopyRtfTo");
  ::CopyRtfTo(*this, target, selectionOnly, replaceSelection);
}

QByteArray TRuxRichEdit::SelTextRtf() const {
  TraceClass trace(tlOperation, "TRuxRichEdit::SelTextRtf");
  return ::GetRtf(*this, true);
}

// Replaces the selection, as the true argument asks; SelTextRtf is the matching read of the
// selection.
void TRuxRichEdit::SetSelTextRtf(const QByteArray& value) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetSelTextRtf");
  ::PutRtf(*this, value, true);
}

// The registration goes to the line list class and not to an editor's own list, so it needs no
// Lines() call first.
void TRuxRichEdit::RegisterConversionFormat(const QString& extension, const TConversionClass& cls) {
  TraceClass trace(tlOperation, "TRuxRichEdit::RegisterConversionFormat");
  TRuxRichEditStrings::RegisterConversionFormat(extension, cls);
}

// ---- modes ---------------------------------------------------------------------------------

void TRuxRichEdit::SetHideSelection(bool v) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetHideSelection", "v = %i", int(v));
  // An unchanged value ends here, so the control is not called again for a state it already has.
  if (v == FHideSelection) return;
  FHideSelection = v;
  HideSelection(v);
}

void TRuxRichEdit::SetHideScrollBars(bool v) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetHideScrollBars", "v = %i", int(v));
  if (v == FHideScrollBars) return;
  FHideScrollBars = v;
  ApplyScrollBars();
}

// Reads both FHideScrollBars and FWordWrap, so a caller must store its new value before calling.
// With wwtWindow the horizontal bar stays off even when the bars are not hidden; the vertical bar
// follows FHideScrollBars alone.
void TRuxRichEdit::ApplyScrollBars() {
  const Qt::ScrollBarPolicy shown = FHideScrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
  setVerticalScrollBarPolicy(shown);
  setHorizontalScrollBarPolicy(FWordWrap == wwtWindow ? Qt::ScrollBarAlwaysOff : shown);
}

void TRuxRichEdit::SetSelectionBar(bool v) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetSelectionBar", "v = %i", int(v));
  // ECOOP_OR adds the one bit, and ECOOP_AND with its complement removes it; the control's other
  // options survive either way.
  if (v) SetOptions(ECOOP_OR, ECO_SELECTIONBAR);
  else SetOptions(ECOOP_AND, ~ECO_SELECTIONBAR);
  FSelectionBar = v;
}

void TRuxRichEdit::SetInsertMode(bool v) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetInsertMode", "v = %i", int(v));
  // The field is not written here: the toggle ends in KeyDown, which flips it. Assigning it as
  // well would undo that flip and leave it out of step with the control.
  if (v != FInsertMode) ToggleInsertMode();
}

void TRuxRichEdit::ToggleInsertMode() {
  TraceClass trace(tlOperation, "TRuxRichEdit::ToggleInsertMode");
  // The same path as the key: the control flips its overwrite state and KeyDown flips
  // InsertMode, but a programmatic toggle never reports OnInsertModeChange.
  InsertEventDetached = true;
  // The press carries no modifiers because KeyDown ignores Insert together with Shift, Ctrl or
  // Alt. It is handed over by a direct call, so it has been dealt with before InsertEventDetached
  // is cleared; a queued event would arrive after that and report the change.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
  keyPressEvent(&press);
  InsertEventDetached = false;
}

void TRuxRichEdit::ControlKeyDown(QKeyEvent* event) { KeyDown(event); }

void TRuxRichEdit::PlainLoadFinished(bool ok, const QString& error) {
  // The text keeps what was read; the user is told that it is not the whole file.
  if (!ok)
    //: %1 is the reason the file could not be read to its end.
    Dialogs().MessageBox(error.isEmpty() ? tr("Load Failure") : tr("Load Failure: %1").arg(error),
                         QGuiApplication::applicationDisplayName(), MB_OK | MB_ICONERROR);
}

void TRuxRichEdit::KeyDown(QKeyEvent* event) {
  TraceClass trace(tlMessage, "TRuxRichEdit::KeyDown");
  // The handler runs before the insert state changes, so during an Insert press it still sees the
  // old mode. OnInsertModeChange, called after the flip, sees the new one.
  if (OnKeyDown) OnKeyDown(this, event);
  if (event->key() == Qt::Key_Insert &&
      (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0) {
    FInsertMode = !FInsertMode;
    if (!InsertEventDetached && OnInsertModeChange) OnInsertModeChange(this);
  }
}

void TRuxRichEdit::SetAutoUrlDetect(bool v) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetAutoUrlDetect", "v = %i", int(v));
  FAutoUrlDetect = v;
  AutoUrlDetect(v);
}

void TRuxRichEdit::SetAutoWordSelect(bool v) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetAutoWordSelect", "v = %i", int(v));
  if (v) SetOptions(ECOOP_OR, ECO_AUTOWORDSELECTION);
  else SetOptions(ECOOP_AND, ~ECO_AUTOWORDSELECTION);
  FAutoWordSelect = v;
}

void TRuxRichEdit::SetPlainText(bool v) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetPlainText", "v = %i", int(v));
  SetTextMode(v ? TM_PLAINTEXT : TM_RICHTEXT);
}

void TRuxRichEdit::SetTransparent(bool v) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetTransparent", "v = %i", int(v));
  FTransparent = v;
  // With the background fill off, Qt no longer paints the viewport's own background before the
  // content. The update below makes the change visible at once.
  viewport()->setAutoFillBackground(!v);
  viewport()->update();
}

void TRuxRichEdit::SetEnableRedraw(bool v) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetEnableRedraw", "v = %i", int(v));
  SetRedraw(v);
  FEnableRedraw = v;
}

void TRuxRichEdit::SetEnableNotifications(bool v) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetEnableNotifications", "v = %i", int(v));
  FEnableNotifications = v;
  // Starting from the control's present mask keeps the event bits outside NotificationBits as they
  // are, both when switching on and when switching off.
  const uint32_t mask = GetEventMask();
  SetEventMask(v ? (mask | NotificationBits) : (mask & ~NotificationBits));
}

void TRuxRichEdit::SetColor(TColor color) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetColor", "color = %u", unsigned(color));
  FColor = color;
  const QColor c = ColorToQColor(color);
  // For clWindow the first argument is true, which asks for the system's window colour; for other
  // colours the RGB value counts.
  SetBkgndColor(color == clWindow, RGB(c.red(), c.green(), c.blue()));
}

void TRuxRichEdit::SetMaxLength(int v) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetMaxLength", "v = %i", v);
  FMaxLength = v;
  // FMaxLength keeps the value as given, while zero or a negative number reaches the control as
  // 0x7FFFFFF0, in effect no limit.
  ExLimitText(v <= 0 ? 0x7FFFFFF0 : v);
}

// ---- fonts -------------------------------------------------------------------------------

CHARFORMAT2 TRuxRichEdit::FontToCharFormat(const TFont2& font) {
  TraceClass trace(tlOperation, "TRuxRichEdit::FontToCharFormat");
  CHARFORMAT2 cf;
  // A field or effect takes part only if its bit is in dwMask. A bit that is in the mask but not
  // in dwEffects switches that effect off, which is how a plain font removes bold.
  cf.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_COLOR |
              CFM_BACKCOLOR | CFM_CHARSET | 0x37FC0;
  cf.szFaceName = font.Name();
  // The control counts heights in twips, 20 to the point: size 10 becomes 200.
  cf.yHeight = font.Size() * 20;
  const TFontStyles style = font.Style();
  if (style & fsBold) cf.dwEffects |= CFE_BOLD;
  if (style & fsItalic) cf.dwEffects |= CFE_ITALIC;
  if (style & fsUnderline) cf.dwEffects |= CFE_UNDERLINE;
  if (style & fsStrikeOut) cf.dwEffects |= CFE_STRIKEOUT;
  // The same 0x37FC0 stands in dwMask above. Effects outside it are dropped, so dwEffects gets no
  // extra style that the mask does not announce; change both places together.
  cf.dwEffects |= Style2ToEffects(font.Style2()) & 0x37FC0;
  // The automatic colour is an effect flag and not a colour value, so crTextColor is left alone in
  // this case. The background further down sets both its colour and, for clWindow, its flag.
  if (font.Color() == clWindowText) cf.dwEffects |= CFE_AUTOCOLOR;
  else {
    const QColor c = ColorToQColor(font.Color());
    cf.crTextColor = RGB(c.red(), c.green(), c.blue());
  }
  const QColor back = ColorToQColor(font.BackColor());
  cf.crBackColor = RGB(back.red(), back.green(), back.blue());
  if (font.BackColor() == clWindow) cf.dwEffects |= CFE_AUTOBACKCOLOR;
  cf.bCharSet = font.Charset();
  cf.bPitchAndFamily = font.Pitch() == fpFixed ? FIXED_PITCH : font.Pitch() == fpVariable ? VARIABLE_PITCH : DEFAULT_PITCH;
  return cf;
}

void TRuxRichEdit::SetFont2(const TFont2& font) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetFont2");
  // The handler is taken off during Assign and put back afterwards, so the assignment does not
  // send the format by itself. The last line then sends the finished font once.
  auto change = std::move(Font.OnChange);
  Font.Assign(font);
  Font.OnChange = std::move(change);
  SetCharFormat(SCF_DEFAULT, FontToCharFormat(Font));
}

// ---- undo ------------------------------------------------------------------------------------

void TRuxRichEdit::SetUndoLimit(int n) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetUndoLimit", "n = %i", n);
  // FUndoLimit remembers what was asked for, and UndoLimitGranted what the control answered; the
  // two may differ.
  FUndoLimit = n;
  UndoLimitGranted = TRichEditControl::SetUndoLimit(n);
}

namespace {

// Each command's whole caption, so that a language may word them as it needs; the row is the
// kind of the last edit, the first entry the caption when nothing can be undone or redone.
const char* const UndoCaptions[] = {
    QT_TRANSLATE_NOOP("TRuxRichEdit", "Cannot Undo"), QT_TRANSLATE_NOOP("TRuxRichEdit", "Undo Typing"),
    QT_TRANSLATE_NOOP("TRuxRichEdit", "Undo Delete"), QT_TRANSLATE_NOOP("TRuxRichEdit", "Undo Drop Object"),
    QT_TRANSLATE_NOOP("TRuxRichEdit", "Undo Cut"),    QT_TRANSLATE_NOOP("TRuxRichEdit", "Undo Paste")};
const char* const RedoCaptions[] = {
    QT_TRANSLATE_NOOP("TRuxRichEdit", "Cannot Redo"), QT_TRANSLATE_NOOP("TRuxRichEdit", "Redo Typing"),
    QT_TRANSLATE_NOOP("TRuxRichEdit", "Redo Delete"), QT_TRANSLATE_NOOP("TRuxRichEdit", "Redo Drop Object"),
    QT_TRANSLATE_NOOP("TRuxRichEdit", "Redo Cut"),    QT_TRANSLATE_NOOP("TRuxRichEdit", "Redo Paste")};

}  // namespace

QString TRuxRichEdit::BuildUndoTypeString(const QString& prefix, int id) {
  TraceClass trace(tlOperation, "TRuxRichEdit::BuildUndoTypeString");
  // Both caption tables hold six entries, 0 to 5. A kind outside that range takes entry 0, so the
  // indexing below stays within the arrays.
  if (id < 0 || id > 5) id = 0;
  if (prefix == QLatin1String("Undo")) return tr(UndoCaptions[id]);
  if (prefix == QLatin1String("Redo")) return tr(RedoCaptions[id]);
  // Another command's name: composed as the English captions are.
  if (id == 0) return QStringLiteral("Cannot ") + prefix;
  // For the prefix "Repeat", id 5 gives "Repeat Paste" and id 0 has already returned "Cannot
  // Repeat". These composed texts are not translated, unlike the two tables.
  static const char* const suffix[] = {"", " Typing", " Delete", " Drop Object", " Cut", " Paste"};
  return prefix + QLatin1String(suffix[id]);
}

QString TRuxRichEdit::GetUndoTypeString() const {
  TraceClass trace(tlRead, "TRuxRichEdit::GetUndoTypeString");
  const int id = GetUndoName();
  // Kind 0 can also come with an edit that can be undone, one with no named kind. The table would
  // then say "Cannot Undo", so the bare word is returned instead. GetRedoTypeString does the same.
  if (CanUndo() && id == 0) return tr("Undo");
  return BuildUndoTypeString(QStringLiteral("Undo"), id);
}

QString TRuxRichEdit::GetRedoTypeString() const {
  TraceClass trace(tlRead, "TRuxRichEdit::GetRedoTypeString");
  const int id = GetRedoName();
  if (CanRedo() && id == 0) return tr("Redo");
  return BuildUndoTypeString(QStringLiteral("Redo"), id);
}

// ---- word wrap and tab stops -----------------------------------------------------------------

void TRuxRichEdit::SetWordWrapTo(TWordWrapTo mode) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetWordWrapTo", "mode = %i", int(mode));
  // Without a usable printer or a layout the mode falls back to wwtNone before it is stored, so
  // FWordWrap never claims a printer wrap that this call could not set up.
  if (mode == wwtPrinter && (!RuxPrinterValid(true) || !FPrintLayout)) mode = wwtNone;
  FWordWrap = mode;
  ApplyScrollBars();
  // The printer mode takes its line width from the page. The other two pass no device, with 0 as
  // the width for wrapping to the window and -1 for no wrapping.
  if (mode == wwtPrinter) SetWordWrapToPrinter();
  else if (mode == wwtWindow) SetTargetDevice(nullptr, 0);
  else SetTargetDevice(nullptr, -1);
}

void TRuxRichEdit::SetWordWrapToPrinter() {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetWordWrapToPrinter");
  // The test is repeated because SetPrintLayout also calls this, possibly with an empty layout.
  // The target device then stays as it is.
  if (!RuxPrinterValid(true) || !FPrintLayout) return;
  // The body of page 1 sets the width for the whole text; it is already in twips, the unit the
  // target device call takes.
  const QRect body = FPrintLayout->GetRendRect(1);
  SetTargetDevice(RuxPrinter().Handle(), body.width());
}

void TRuxRichEdit::SetPrintLayout(std::unique_ptr<TRuxPrintLayout> layout) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetPrintLayout");
  FPrintLayout = std::move(layout);
  // A new layout can have another body width, so a printer-wrapped editor is wrapped again. In the
  // other modes the layout is just stored.
  if (FWordWrap == wwtPrinter) SetWordWrapToPrinter();
}

bool TRuxRichEdit::Print(const QString& caption) {
  if (!RuxPrinterValid(true)) return false;
  TPrinter& printer = RuxPrinter();
  printer.SetTitle(caption);
  if (!printer.BeginDoc()) return false;
  const QSize dpi = printer.PixelsPerInch();
  // PageRect is in printer pixels; an empty one means the whole physical sheet.
  const QRect pixels = PageRect.isEmpty() ? QRect(QPoint(0, 0), printer.PhysicalSize()) : PageRect;
  // An inch has 1440 twips, so 600 pixels at 300 dots per inch become 2880. Horizontal and
  // vertical values use their own resolution, as a printer's two may differ.
  auto twips = [&](int v, int ppi) { return int(std::lround(double(v) * 1440.0 / ppi)); };
  FORMATRANGE fr;
  fr.rc = QRect(twips(pixels.left(), dpi.width()), twips(pixels.top(), dpi.height()),
                twips(pixels.width(), dpi.width()), twips(pixels.height(), dpi.height()));
  fr.rcPage = fr.rc;
  const int length = TextLength();
  // A null range drops formatting data that the control has cached. It is done before the first
  // page, so nothing from an earlier device is used, and again after the job to release this
  // one's.
  FormatRange(nullptr, false);
  int start = 0;
  for (;;) {
    fr.hdc = printer.Canvas();
    fr.chrg = {start, -1};
    const int next = FormatRange(&fr, true);
    // Ends on a failure, at the end of the text, or when a page took no characters, which would
    // otherwise repeat forever. NewPage comes after the test, so no blank page follows the last:
    // pages ending at 2100, 4200 and 5000 of 5000 characters call it twice. Empty text ends after
    // its first page.
    if (next == -1 || next >= length || next <= start) break;
    start = next;
    printer.NewPage();
  }
  const bool ok = printer.EndDoc();
  FormatRange(nullptr, false);
  return ok;
}

// Copies all MAX_TAB_STOPS entries whatever the count, so the caller's array must have that size.
// The values are those last given to SetTabStops, not the selected paragraph's.
int TRuxRichEdit::GetTabStops(int stops[MAX_TAB_STOPS]) const {
  TraceClass trace(tlRead, "TRuxRichEdit::GetTabStops");
  for (int i = 0; i < MAX_TAB_STOPS; ++i) stops[i] = FTabStops[i];
  return FTabCount;
}

// The array must hold MAX_TAB_STOPS entries even for a small count, as both loops read all of
// them. The count is clamped to 0 to MAX_TAB_STOPS first, and the mask names the tab stops alone,
// so the other paragraph attributes are not written.
void TRuxRichEdit::SetTabStops(int count, const int stops[MAX_TAB_STOPS]) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetTabStops");
  count = std::clamp(count, 0, MAX_TAB_STOPS);
  for (int i = 0; i < MAX_TAB_STOPS; ++i) FTabStops[i] = stops[i];
  FTabCount = count;
  PARAFORMAT2 pf;
  pf.dwMask = PFM_TABSTOPS;
  pf.cTabCount = int16_t(count);
  for (int i = 0; i < MAX_TAB_STOPS; ++i) pf.rgxTabs[i] = stops[i];
  SetParaFormat(pf);
}

void TRuxRichEdit::SetTabStops(int tabSizeTwips) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetTabStops", "tabSizeTwips = %i", tabSizeTwips);
  int stops[MAX_TAB_STOPS];
  // A step of 720 gives stops at 720, 1440, 2160 and so on until the array is full.
  for (int k = 0; k < MAX_TAB_STOPS; ++k) stops[k] = (k + 1) * tabSizeTwips;
  SetTabStops(MAX_TAB_STOPS, stops);
}

void TRuxRichEdit::SetTabStops(int characters, const QFont& font, bool wholeDocument) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetTabStops");
  // Measured at the layout resolution, like the text itself.
  const QFontMetricsF fm(font);
  // The width is that of a run of X characters, with a negative count taken as zero. If four of
  // them measure 33.6, the tab is 34 pixels wide before the conversion to twips.
  const qreal width = fm.horizontalAdvance(QString(std::max(0, characters), QLatin1Char('X')));
  // Whole pixels, as a text extent is measured, then converted with rounding.
  const int twips = LayoutToTwips(double(std::lround(width)));
  // Paragraph formats go to the paragraphs of the selection, so the whole document is selected for
  // a moment and the user's selection is put back at the end. A width of zero twips sets no stops,
  // which keeps them off position 0.
  const CHARRANGE keep = ExGetSel();
  if (wholeDocument) SetSel(0, -1);
  if (twips != 0) SetTabStops(std::abs(twips));
  SetSel(keep.cpMin, keep.cpMax);
}

// ---- selection, caret and text ---------------------------------------------------------------

void TRuxRichEdit::SetSelLength(int len) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetSelLength", "len = %i", len);
  const int start = GetSelStart();
  // A length past the end (such as INT_MAX) selects to the end; the sum must not overflow.
  SetSel(start, int(std::clamp<qint64>(qint64(start) + len, INT_MIN, INT_MAX)));
  ScrollCaret();
}

int TRuxRichEdit::GetSelTextBuf(QChar* buffer, int size) const {
  TraceClass trace(tlRead, "TRuxRichEdit::GetSelTextBuf");
  if (!buffer || size <= 0) return 0;
  // size counts the closing null as well: with a size of 5, "Hello" is cut to "Hell", the null
  // goes into the fifth place and 4 is returned.
  const QString s = GetSelText().left(size - 1);
  std::copy(s.begin(), s.end(), buffer);
  buffer[s.size()] = QChar(0);
  return int(s.size());
}

QPoint TRuxRichEdit::GetCaretPos() const {
  TraceClass trace(tlRead, "TRuxRichEdit::GetCaretPos");
  const int start = GetSelStart();
  // Column in x and line in y, both from 0. LineIndex(-1) asks for the start of the line that
  // holds the caret.
  return QPoint(start - LineIndex(-1), ExLineFromChar(start));
}

// Texts may hold more characters than an int counts: line and column are taken from the 64-bit
// positions (a line number and a column always fit).
int TRuxRichEdit::GetLine() const {
  TraceClass trace(tlRead, "TRuxRichEdit::GetLine");
  return int(LineFromChar64(SelStart64()));
}

void TRuxRichEdit::SetLine(int line) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetLine", "line = %i", line);
  int64_t pos = LineIndex64(line);
  // A line number beyond the text puts the caret at the end of the text.
  if (pos == -1) pos = TextLength64();
  SetSel64(pos, pos);
}

int TRuxRichEdit::GetColumn() const {
  TraceClass trace(tlRead, "TRuxRichEdit::GetColumn");
  const int64_t start = SelStart64();
  // With the selection starting at 14 on a line that begins at 10, the column is 4.
  return int(start - LineIndex64(LineFromChar64(start)));
}

void TRuxRichEdit::SetColumn(int column) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetColumn", "column = %i", column);
  const int64_t line = GetLine();
  const int64_t start = LineIndex64(line);
  const int64_t next = LineIndex64(line + 1);
  // On the last line the limit is the end of the text; elsewhere the last character before
  // the next line. A negative column, read as unsigned, is past the end of the line.
  const int64_t limit = next < 0 ? TextLength64() - start : next - start - 1;
  // For a line from 10 whose successor starts at 16, limit is 5: column 3 goes to 13, while column
  // 9 and column -1 both go to 15.
  const int64_t pos = start + (column < 0 ? limit : std::min<int64_t>(column, limit));
  SetSel64(pos, pos);
}

void TRuxRichEdit::Clear() {
  TraceClass trace(tlOperation, "TRuxRichEdit::Clear");
  SetText(QString());
  FFileName = tr("(untitled)");
  // Comes after SetText, which is itself a change of the text; in the other order the emptied
  // document could count as modified.
  SetModify(false);
}

QString TRuxRichEdit::GetFileTitle() const {
  TraceClass trace(tlRead, "TRuxRichEdit::GetFileTitle");
  return QFileInfo(FFileName).fileName();
}

// ---- search and words ------------------------------------------------------------------------

int TRuxRichEdit::FindText(const QString& text, int start, int length, TSearchTypes options) const {
  TraceClass trace(tlOperation, "TRuxRichEdit::FindText");
  FINDTEXTEX ft;
  // The sum is formed in 64 bits and then clamped, so a length such as INT_MAX means up to the end
  // and does not wrap to a negative position.
  ft.chrg = {start, int(std::clamp<qint64>(qint64(start) + length, INT_MIN, INT_MAX))};
  ft.lpstrText = text;
  unsigned flags = 0;
  if (options & stWholeWord) flags |= FR_WHOLEWORD;
  if (options & stMatchCase) flags |= FR_MATCHCASE;
  return TRichEditControl::FindText(flags, ft);
}

bool TRuxRichEdit::FindTextEx(const QString& text, int start, TFindOptions options, int& foundStart,
                              int& foundLength) const {
  TraceClass trace(tlOperation, "TRuxRichEdit::FindTextEx");
  TSearchTypes2 types;
  // The dialog has a flag for searching down and TSearchTypes2 one for searching backward, so this
  // test is inverted. The other two carry over directly.
  if (!(options & frDown)) types.Bits |= st2Backward;
  if (options & frMatchCase) types.Bits |= st2MatchCase;
  if (options & frWholeWord) types.Bits |= st2WholeWord;
  return FindTextEx(text, start, types, foundStart, foundLength);
}

bool TRuxRichEdit::FindTextEx(const QString& text, int start, TSearchTypes2 options, int& foundStart,
                              int& foundLength) const {
  TraceClass trace(tlOperation, "TRuxRichEdit::FindTextEx");
  FINDTEXTEX ft;
  // An end of -1 leaves the range open, so the search can run as far as the text goes in the
  // chosen direction.
  ft.chrg = {start, -1};
  ft.lpstrText = text;
  unsigned flags = options.Has(st2Backward) ? 0u : unsigned(FR_DOWN);
  if (options.Has(st2MatchCase)) flags |= FR_MATCHCASE;
  if (options.Has(st2WholeWord)) flags |= FR_WHOLEWORD;
  // On a miss the two output arguments keep their former values, so callers must test the result
  // first.
  if (TRichEditControl::FindTextEx(flags, ft) < 0) return false;
  foundStart = ft.chrgText.cpMin;
  foundLength = ft.chrgText.cpMax - ft.chrgText.cpMin;
  return true;
}

void TRuxRichEdit::FindWord(CHARRANGE& range, int start, bool select) {
  TraceClass trace(tlOperation, "TRuxRichEdit::FindWord");
  // If moving a word to the right does not move at all, there is no further word. The method then
  // beeps and leaves both range and selection untouched.
  const int a = FindWordBreak(WB_MOVEWORDRIGHT, start);
  if (a == start) {
    Dialogs().Beep(MB_BEEP_DEFAULT);
    return;
  }
  // Going right and then left again finds the start of the word even when the given position lies
  // in its middle.
  const int wordStart = FindWordBreak(WB_MOVEWORDLEFT, a);
  int end = FindWordBreak(WB_LEFT, a);
  // The end must not coincide with the start, so a is taken in that case. Below, the end is moved
  // up to b if it lies before it, and the range covers the longer of the two.
  if (end == wordStart) end = a;
  const int b = FindWordBreak(WB_LEFTBREAK, a);
  if (end < b) end = b;
  if (select) {
    // The start goes first because SetSelLength measures from the current selection start.
    SetSelStart(wordStart);
    SetSelLength(end - wordStart);
  }
  range = {wordStart, end};
}

int TRuxRichEdit::SelectWord(int start) {
  TraceClass trace(tlOperation, "TRuxRichEdit::SelectWord", "start = %i", start);
  // Preset because FindWord does not write the range when it finds no word; the caller then gets
  // its own start back.
  CHARRANGE range{start, start};
  FindWord(range, start, true);
  return range.cpMin;
}

// ---- files -------------------------------------------------------------------------------

bool TRuxRichEdit::IsRtfFile(const QString& path) {
  TraceClass trace(tlRead, "TRuxRichEdit::IsRtfFile", [&] { return QStringLiteral("filepath = ") + path.left(TraceTextLimit); });
  // Five bytes are the length of the RTF signature "{\rtf". The content decides, not the file's
  // extension.
  return IsRtfHead(ReadFileHead(path, 5));
}
bool TRuxRichEdit::IsLikelyBinaryFile(const QString& path) {
  TraceClass trace(tlRead, "TRuxRichEdit::IsLikelyBinaryFile", [&] { return QStringLiteral("filepath = ") + path.left(TraceTextLimit); });
  return IsBinaryHead(ReadFileHead(path));
}

// ---- links -------------------------------------------------------------------------------

void TRuxRichEdit::ExecuteUrl(QObject*, const QString& url) {
  TraceClass trace(tlOperation, "TRuxRichEdit::ExecuteUrl");
  const QUrl target = UrlFromText(url);
  if (!IsOpenableUrl(target)) return;  // only web, mail and file links are opened
  OpenUrl(target);
}

// ---- notifications -----------------------------------------------------------------------

void TRuxRichEdit::SelChangeNotify(const SELCHANGE&) { SelectionChange(); }

void TRuxRichEdit::SelectionChange() {
  TraceClass trace(tlMessage, "TRuxRichEdit::SelectionChange");
  if (OnSelectionChange) OnSelectionChange(this);
}

void TRuxRichEdit::ChangeNotify() {
  TraceClass trace(tlMessage, "TRuxRichEdit::ChangeNotify");
  if (OnChange) OnChange(this);
}

bool TRuxRichEdit::ProtectChange(int startPos, int endPos) {
  // Refusal is the default: a handler has to set allow to true for the change to go ahead.
  bool allow = false;
  if (OnProtectChange) OnProtectChange(this, startPos, endPos, allow);
  return allow;
}

int TRuxRichEdit::ProtectedNotify(const ENPROTECTED& info) {
  TraceClass trace(tlMessage, "TRuxRichEdit::ProtectedNotify");
  TProtectMessage message{info, 0};
  // OnProtectEvent sees the message first. If it is the only handler its Result is the answer;
  // when OnProtectChange is set too, that Result is ignored and ProtectChange decides. A return of
  // 0 lets the change through and 1 blocks it.
  if (OnProtectEvent) {
    OnProtectEvent(this, message);
    if (!OnProtectChange) return message.Result;
  }
  // Without handlers protected text is read-only.
  return ProtectChange(info.chrg.cpMin, info.chrg.cpMax) ? 0 : 1;
}

int TRuxRichEdit::LinkNotify(const ENLINK& link) {
  TraceClass trace(tlMessage, "TRuxRichEdit::LinkNotify");
  TLinkMessage message{link, 0};
  if (OnLinkEvent) {
    OnLinkEvent(this, message);
    if (!OnUrlClick) return message.Result;
  }
  // Other mouse messages over a link fall through and return the Result, which is 0 unless
  // OnLinkEvent set it.
  if (link.msg == WM_LBUTTONDOWN && (FAutoUrlExecute || OnUrlClick)) {
    // The link's text is read through the selection, so the link stays selected after the click.
    // OnUrlClick runs before the address is opened, and when both are set both happen.
    SetSel(link.chrg.cpMin, link.chrg.cpMax);
    const QString url = GetSelText();
    if (OnUrlClick) OnUrlClick(this, url);
    if (FAutoUrlExecute) ExecuteUrl(this, url);
    return 1;
  }
  return message.Result;
}

void TRuxRichEdit::RequestResizeNotify(const QRect& rect) { RequestSize(rect); }

void TRuxRichEdit::RequestSize(const QRect& rect) {
  TraceClass trace(tlMessage, "TRuxRichEdit::RequestSize");
  if (OnResizeRequest) OnResizeRequest(this, rect);
}

bool TRuxRichEdit::SaveClipboard(int numObjects, int numChars) {
  // Without a handler the clipboard content is kept. SaveClipboardNotify turns the answer round
  // for the control, where 0 means keep and 1 means discard.
  bool save = true;
  if (OnSaveClipboard) OnSaveClipboard(this, numObjects, numChars, save);
  return save;
}

int TRuxRichEdit::SaveClipboardNotify(int objects, int chars) {
  TraceClass trace(tlMessage, "TRuxRichEdit::SaveClipboardNotify", "objects = %i, chars = %i", objects, chars);
  return SaveClipboard(objects, chars) ? 0 : 1;
}
