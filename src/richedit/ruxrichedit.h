// SPDX-License-Identifier: GPL-3.0-or-later
// TRuxRichEdit: the editor control every document tab hosts. It adds to the rich edit control
// an insert/overwrite mode of its own, named undo steps, the word-wrap modes, tab stops in
// characters of a font, line and column addressing, search and word queries, file tests, link
// handling and the protection and clipboard events.
#pragma once

#include <QFont>
#include <QList>
#include <QPoint>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/dialogs.h"
#include "platform/richedit/richeditcontrol.h"
#include "richedit/font2.h"
#include "richedit/ruxattributes.h"
#include "richedit/ruxprintlayout.h"
#include "richedit/ruxtypes.h"

// Sets as bit masks: a member is present when its bit is set.
enum TSearchType : unsigned { stWholeWord = 1u << 0, stMatchCase = 1u << 1 };
using TSearchTypes = unsigned;
enum TSearchType2 : unsigned { st2WholeWord = 1u << 0, st2MatchCase = 1u << 1, st2Backward = 1u << 2 };
// A set of TSearchType2 members, a type of its own so that FindTextEx can take either set.
struct TSearchTypes2 {
  unsigned Bits = 0;
  bool Has(TSearchType2 m) const { return (Bits & m) != 0; }
};
enum TFindOption : unsigned {
  frDown = 1u << 0, frFindNext = 1u << 1, frHideMatchCase = 1u << 2, frHideWholeWord = 1u << 3,
  frHideUpDown = 1u << 4, frMatchCase = 1u << 5, frDisableMatchCase = 1u << 6,
  frDisableUpDown = 1u << 7, frDisableWholeWord = 1u << 8, frReplace = 1u << 9,
  frReplaceAll = 1u << 10, frWholeWord = 1u << 11, frShowHelp = 1u << 12,
};
using TFindOptions = unsigned;
using TWordBreakType = int;  // the WB_ codes

struct TDllVersion {
  int Major = 0, Minor = 0, Release = 0, Build = 0;
};

// The raw notification records handed to OnProtectEvent and OnLinkEvent; Result is the answer
// (0 to allow a protected change; non-zero when a link message was handled).
struct TProtectMessage {
  ENPROTECTED Info;
  int Result = 0;
};
struct TLinkMessage {
  ENLINK Info;
  int Result = 0;
};

class TRuxRichEditStrings;
struct TConversionClass;
class QIODevice;
class QImage;

// An embedded object that cannot be inserted or pasted, with the reason.
class EOleError : public std::runtime_error {
public:
  explicit EOleError(const QString& message) : std::runtime_error(message.toStdString()), FMessage(message) {}
  const QString& Message() const { return FMessage; }

private:
  QString FMessage;
};

class TRuxRichEdit : public TRichEditControl {
  Q_OBJECT
public:
  using TNotifyEvent = std::function<void(TRuxRichEdit* Sender)>;

  explicit TRuxRichEdit(QWidget* parent = nullptr);
  ~TRuxRichEdit() override;

  // ---- modes ------------------------------------------------------------------------------
  bool GetHideSelection() const { return FHideSelection; }
  void SetHideSelection(bool v);
  bool GetHideScrollBars() const { return FHideScrollBars; }
  void SetHideScrollBars(bool v);
  bool GetSelectionBar() const { return FSelectionBar; }
  void SetSelectionBar(bool v);
  bool GetInsertMode() const { return FInsertMode; }
  void SetInsertMode(bool v);
  void ToggleInsertMode();
  bool GetAutoUrlDetect() const { return FAutoUrlDetect; }
  void SetAutoUrlDetect(bool v);
  bool GetAutoWordSelect() const { return FAutoWordSelect; }
  void SetAutoWordSelect(bool v);
  // The line list over the control's text: line access and whole-content loads and saves.
  TRuxRichEditStrings& Lines();

  // Whole content or selection out to a stream / in from a stream, as text or RTF; the RTF of
  // the content or the selection; copying it to another editor.
  void CopyToStream(QIODevice& stream, bool selectionOnly, bool asText, bool noObjects, bool plainRtf) const;
  void PasteFromStream(QIODevice& stream, bool replaceSelection, bool asText, bool plainRtf);
  QByteArray GetRtf(bool selectionOnly) const;
  void PutRtf(const QByteArray& rtfText, bool replaceSelection);
  void CopyRtfTo(TRuxRichEdit& target, bool selectionOnly, bool replaceSelection) const;
  QByteArray SelTextRtf() const;
  void SetSelTextRtf(const QByteArray& value);
  // The line list's conversion registry: a later registration for an extension wins.
  static void RegisterConversionFormat(const QString& extension, const TConversionClass& cls);

  bool GetPlainText() const { return IsPlainTextMode(); }
  void SetPlainText(bool v);
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool v);
  bool GetEnableRedraw() const { return FEnableRedraw; }
  void SetEnableRedraw(bool v);
  bool GetEnableNotifications() const { return FEnableNotifications; }
  void SetEnableNotifications(bool v);
  bool GetReadOnly() const { return isReadOnly(); }
  // The lines of a source (a file dump) stay read-only whatever is asked.
  void SetReadOnly(bool v) { setReadOnly(v || GetLineSource()); }
  bool GetModified() const { return GetModify(); }
  void SetModified(bool v) { SetModify(v); }
  int GetMaxLength() const { return FMaxLength; }
  void SetMaxLength(int v);   // 0: no limit
  bool GetAutoUrlExecute() const { return FAutoUrlExecute; }
  void SetAutoUrlExecute(bool v) { FAutoUrlExecute = v; }
  // The background; clWindow follows the system's window colour.
  TColor GetColor() const { return FColor; }
  void SetColor(TColor color);
  bool GetOleSupport() const { return FOleSupport; }
  void SetOleSupport(bool v);
  bool GetUseDefaultFileFont() const { return FUseDefaultFileFont; }
  void SetUseDefaultFileFont(bool v) { FUseDefaultFileFont = v; }

  // ---- embedded objects and the clipboard -------------------------------------------------
  // With object support (the default) the editor hosts embedded pictures and applies the two
  // drag flags: drops onto it are refused unless OleAcceptDrop, selected text cannot be dragged
  // unless OleAllowTextDrag. Without it every operation here answers false and the control's
  // own drag and drop applies.
  bool GetOleAllowTextDrag() const { return FOleAllowTextDrag; }
  void SetOleAllowTextDrag(bool v);
  bool GetOleAcceptDrop() const { return FOleAcceptDrop; }
  void SetOleAcceptDrop(bool v);
  void SetOleHostNames(const QString& app, const QString& doc) {}
  // Embedded pictures have no server that could be open: always true with object support.
  bool CloseActiveOleObjects(bool savePrompt);
  // The Insert Object dialog, then the object it makes, as one undo step. False when cancelled
  // or without object support; raises EOleError with the reason when the object cannot be made.
  bool InsertObject();
  // The Paste Special dialog over what the clipboard offers, then the chosen entry pasted as one
  // undo step. False when cancelled or without object support; raises EOleError when the
  // chosen entry cannot be pasted.
  bool PasteSpecial();
  using TRichEditControl::PasteSpecial;  // one format, no dialog
  // Pastes the clipboard's format (CF_TEXT in plain-text mode, whatever is asked).
  void PasteSpecialFromClipboard(unsigned format);
  // Whether the clipboard holds format (0: anything the editor takes); in plain-text mode only
  // CF_TEXT can be true.
  bool CanPasteFormat(unsigned format) const;
  // Inserts the picture at the selection as one undo step.
  bool InsertBitmap(const QImage& bitmap);
  // The entries of the Paste Special dialog the clipboard offers now, with their formats.
  QList<std::pair<unsigned, TPasteSpecialEntry>> PasteSpecialEntries() const;

  // ---- attributes -------------------------------------------------------------------------
  // Character attributes of the selection and of the default format; paragraph attributes of
  // the paragraphs the selection touches.
  TRuxTextAttributes2& SelAttributes() const { return *FSelAttributes; }
  TRuxTextAttributes2& DefAttributes() const { return *FDefAttributes; }
  TRuxParaAttributes2& Paragraph() const { return *FParagraph; }

  // ---- fonts ------------------------------------------------------------------------------
  // The font of text without formatting of its own; changing it changes the default format.
  TFont2& GetFont() { return Font; }
  const TFont2& GetFont() const { return Font; }
  void SetFont2(const TFont2& font);  // copies into Font and into the default format
  TFont2 Font;
  TFont2 DefaultTextFileFont;         // "Courier New", 10 points
  TFont2 DefaultRtfFileFont;          // "Arial", 10 points
  // The default character format as a font's attributes describe it.
  static CHARFORMAT2 FontToCharFormat(const TFont2& font);

  // ---- undo -------------------------------------------------------------------------------
  void SetUndoLimit(int n);
  int GetUndoLimit() const { return UndoLimitGranted; }
  int GetRequestedUndoLimit() const { return FUndoLimit; }
  bool GetCanUndo() const { return CanUndo(); }
  bool GetCanRedo() const { return CanRedo(); }
  QString GetUndoTypeString() const;
  QString GetRedoTypeString() const;
  static QString BuildUndoTypeString(const QString& prefix, int id);
  void ClearUndoBuffer() { EmptyUndoBuffer(); }

  // ---- word wrap and tab stops ------------------------------------------------------------
  TWordWrapTo GetWordWrap() const { return FWordWrap; }
  // Wrapping to the printer needs a printer and the print object: without either it falls back
  // to no wrapping.
  void SetWordWrapTo(TWordWrapTo mode);
  // Wraps at the width of page 1's body area on the printer, so lines on screen end where they
  // end on paper; nothing without a printer or a print object.
  void SetWordWrapToPrinter();
  // The print object, owned for the editor's whole life from here on; printer wrapping takes its
  // width from it and the page properties below are its.
  void SetPrintLayout(std::unique_ptr<TRuxPrintLayout> layout);
  TRuxPrintLayout* PrintLayout() const { return FPrintLayout.get(); }

  // ---- page properties, forwarded to the print object ---------------------------------------
  // The header texts are null and the setters do nothing while the editor has no print object.
  const TRuxHeaderText* GetHeader() const { return FPrintLayout ? FPrintLayout->PageHeader() : nullptr; }
  void SetHeader(const TRuxHeaderText& text) { if (FPrintLayout) FPrintLayout->SetPageHeader(text); }
  const TRuxHeaderText* GetFooter() const { return FPrintLayout ? FPrintLayout->PageFooter() : nullptr; }
  void SetFooter(const TRuxHeaderText& text) { if (FPrintLayout) FPrintLayout->SetPageFooter(text); }
  const TRuxHeaderText* GetFirstHeader() const { return FPrintLayout ? FPrintLayout->PageFirstHeader() : nullptr; }
  void SetFirstHeader(const TRuxHeaderText& text) { if (FPrintLayout) FPrintLayout->SetPageFirstHeader(text); }
  const TRuxHeaderText* GetFirstFooter() const { return FPrintLayout ? FPrintLayout->PageFirstFooter() : nullptr; }
  void SetFirstFooter(const TRuxHeaderText& text) { if (FPrintLayout) FPrintLayout->SetPageFirstFooter(text); }
  bool GetFirstPageDifferent() const { return FPrintLayout && FPrintLayout->PageFirstDifferent(); }
  void SetFirstPageDifferent(bool on) { if (FPrintLayout) FPrintLayout->SetPageFirstDifferent(on); }
  TRuxBorderLines GetBorderLines() const { return FPrintLayout ? FPrintLayout->PageBorderLines() : 0; }
  void SetBorderLines(TRuxBorderLines lines) { if (FPrintLayout) FPrintLayout->SetPageBorderLines(lines); }
  int GetInsideMargin() const { return FPrintLayout ? FPrintLayout->PageInsideMargin() : 72; }  // twips
  void SetInsideMargin(int twips) { if (FPrintLayout) FPrintLayout->SetPageInsideMargin(twips); }
  int GetBorderWidth() const { return FPrintLayout ? FPrintLayout->PageBorderWidth() : 1; }  // twips
  void SetBorderWidth(int twips) { if (FPrintLayout) FPrintLayout->SetPageBorderWidth(twips); }

  // ---- printing ---------------------------------------------------------------------------
  // Prints the whole text as one job titled `caption`, page after page into PageRect (printer
  // pixels; empty: the whole page), without headers. Documents print through the print object.
  // Nothing without a printer; false when the job did not start or failed.
  bool Print(const QString& caption);
  QRect PageRect;
  int GetTabStops(int stops[MAX_TAB_STOPS]) const;
  void SetTabStops(int count, const int stops[MAX_TAB_STOPS]);
  void SetTabStops(int tabSizeTwips);
  void SetTabStops(int characters, const QFont& font, bool wholeDocument);
  void SetTabStops(int characters, const TFont& font, bool wholeDocument) {
    SetTabStops(characters, font.ToQFont(), wholeDocument);
  }
  static constexpr int HeaderTabLength = 8;

  // ---- selection, caret and text ----------------------------------------------------------
  int GetSelStart() const { return ExGetSel().cpMin; }
  int GetSelLength() const { const CHARRANGE s = ExGetSel(); return s.cpMax - s.cpMin; }
  void SetSelStart(int pos) { SetSel(pos, pos); }
  void SetSelLength(int len);
  void GetExSel(int& start, int& end) const { const CHARRANGE s = ExGetSel(); start = s.cpMin; end = s.cpMax; }
  void SetExSel(int start, int end) { SetSel(start, end); }
  int GetSelTextBuf(QChar* buffer, int size) const;
  int GetTextLen() const { return GetTextLengthEx(GTL_PRECISE); }
  void ReplaceSelectedText(const QString& text, bool canUndo) { ReplaceSel(text, canUndo); }
  void ScrollToCaret() { ScrollCaret(); }
  QPoint GetCaretPos() const;
  int GetLine() const;
  using TRichEditControl::GetLine;  // GetLine(line, maxChars): the text of a display line
  void SetLine(int line);
  int GetColumn() const;
  void SetColumn(int column);
  // The text with "\r\n" between paragraphs; assigning replaces everything.
  QString Text() const { return GetText(); }
  void SetTextValue(const QString& text) { SetText(text); }
  void Clear();
  QString GetFileName() const { return FFileName; }
  void SetFileName(const QString& name) { FFileName = name; }
  QString GetFileTitle() const;

  // ---- search and words -------------------------------------------------------------------
  int FindText(const QString& text, int start, int length, TSearchTypes options) const;
  bool FindTextEx(const QString& text, int start, TFindOptions options, int& foundStart, int& foundLength) const;
  bool FindTextEx(const QString& text, int start, TSearchTypes2 options, int& foundStart, int& foundLength) const;
  using TRichEditControl::FindText;
  int FindWordBreak(TWordBreakType type, int pos) const { return TRichEditControl::FindWordBreak(type, pos); }
  void FindWord(CHARRANGE& range, int start, bool select);
  int SelectWord(int start);

  // ---- files ------------------------------------------------------------------------------
  static bool IsRtfFile(const QString& path);
  static bool IsLikelyBinaryFile(const QString& path);

  // ---- links ------------------------------------------------------------------------------
  static void ExecuteUrl(QObject* Sender, const QString& url);

  // ---- version report ---------------------------------------------------------------------
  int RichEditVersion = 3;
  TDllVersion DllVersion;

  // ---- events -----------------------------------------------------------------------------
  std::function<void(TRuxRichEdit*, int NumObjects, int NumChars, bool& SaveClipboard)> OnSaveClipboard;
  TNotifyEvent OnSelectionChange;
  std::function<void(TRuxRichEdit*, int StartPos, int EndPos, bool& AllowChange)> OnProtectChange;
  std::function<void(TRuxRichEdit*, TProtectMessage& Message)> OnProtectEvent;
  std::function<void(TRuxRichEdit*, const QRect& Rect)> OnResizeRequest;
  TNotifyEvent OnInsertModeChange;
  std::function<void(TRuxRichEdit*, const QString& urlText)> OnUrlClick;
  std::function<void(TRuxRichEdit*, TLinkMessage& Message)> OnLinkEvent;
  TNotifyEvent OnChange;
  std::function<void(TRuxRichEdit*, QKeyEvent* Key)> OnKeyDown;

protected:
  void SelChangeNotify(const SELCHANGE& change) override;
  void ChangeNotify() override;
  int ProtectedNotify(const ENPROTECTED& info) override;
  int LinkNotify(const ENLINK& link) override;
  void RequestResizeNotify(const QRect& rect) override;
  bool WantsResizeRequests() const override { return bool(OnResizeRequest); }
  int SaveClipboardNotify(int objects, int chars) override;
  void ControlKeyDown(QKeyEvent* event) override;
  void PlainLoadFinished(bool ok, const QString& error) override;
  // The control's notifications as the editor's own operations, for subclasses: a size request
  // fires OnResizeRequest, a selection change OnSelectionChange; a key press fires OnKeyDown and
  // then flips the insert mode on a plain Insert key.
  virtual void RequestSize(const QRect& rect);
  virtual void SelectionChange();
  virtual void KeyDown(QKeyEvent* event);
  // Fires OnProtectChange; AllowChange starts false.
  bool ProtectChange(int startPos, int endPos);
  bool SaveClipboard(int numObjects, int numChars);

private:
  void ApplyScrollBars();

  bool FHideSelection = true;
  bool FHideScrollBars = true;
  bool FSelectionBar = false;
  bool FInsertMode = true;
  int FUndoLimit = 100;
  int UndoLimitGranted = 0;
  bool FAutoUrlDetect = false;
  bool FAutoWordSelect = false;
  bool FTransparent = false;
  bool FEnableRedraw = true;
  bool FEnableNotifications = true;
  bool FAutoUrlExecute = true;
  bool FOleSupport = true;
  bool FOleAllowTextDrag = false;
  bool FOleAcceptDrop = false;
  void ApplyOleFlags();
  bool FUseDefaultFileFont = true;
  int FMaxLength = 0;
  TColor FColor = clWindow;
  TWordWrapTo FWordWrap = wwtNone;
  std::array<int, MAX_TAB_STOPS> FTabStops{};
  int FTabCount = 0;
  QString FFileName = tr("(untitled)");
  std::unique_ptr<TRuxPrintLayout> FPrintLayout;
  bool InsertEventDetached = false;
  std::unique_ptr<TRuxRichEditStrings> FLines;
  std::unique_ptr<TRuxTextAttributes2> FSelAttributes;
  std::unique_ptr<TRuxTextAttributes2> FDefAttributes;
  std::unique_ptr<TRuxParaAttributes2> FParagraph;
};
