// SPDX-License-Identifier: GPL-3.0-or-later
// The rich edit control: a text edit widget that offers the classic rich edit operations
// (selections as character positions, display lines, named undo steps, formats, streams, search,
// word breaks and range formatting) as C++ methods named after the messages. Rich text lives in a
// QTextDocument, plain text of every size in a piece-table buffer shown by a line view of its
// own; the operations reach either through one interface.
#pragma once

#include <QPointer>
#include <QRect>
#include <QTextCharFormat>
#include <QTextEdit>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/richedit/editcore.h"
#include "platform/richedit/editrecorder.h"
#include "platform/richedit/linesource.h"
#include "platform/richedit/richeditdefs.h"
#include "platform/textcodec.h"

class QImage;
class QPaintDevice;
class QPainter;
class QTextBlock;
class QTextDocument;
class TBufferLoader;
class TBufferRowSink;
class TEditText;
class TLineView;
class TTextBuffer;
class TViewText;
class TUrlHighlighter;

// EM_FORMATRANGE: lay out chrg into rc (twips, on the device of hdc) and, when rendering, draw it.
struct FORMATRANGE {
  QPainter* hdc = nullptr;           // the device drawn on (may be null when only measuring)
  QPaintDevice* hdcTarget = nullptr; // the device measured for; layout uses one resolution anyway
  QRect rc;                          // area in twips
  QRect rcPage;                      // whole page in twips
  CHARRANGE chrg;                    // cpMax -1: to the end
};

// Clipboard formats the control can paste.
enum : unsigned { CF_TEXT = 1, CF_UNICODETEXT = 13, CF_RTF = 0xC0F0 };
// Pictures (either names any picture the clipboard holds) and HTML, pasted as formatted text.
enum : unsigned { CF_BITMAP = 2, CF_DIB = 8, CF_HTML = 0xC0F1 };

class TRichEditControl : public QTextEdit {
  Q_OBJECT
public:
  explicit TRichEditControl(QWidget* parent = nullptr);
  ~TRichEditControl() override;

  // ---- selection and text (positions count a paragraph break as one character) -------------
  CHARRANGE ExGetSel() const;
  // Anchor at cpMin, caret at cpMax; positions past the end clamp; (0, -1) selects everything;
  // cpMin -1 removes the selection and leaves the caret where the selection started.
  void ExSetSel(CHARRANGE range);
  void SetSel(int start, int end) { ExSetSel({start, end}); }
  int GetTextLengthEx(unsigned flags = GTL_PRECISE) const;  // GTL_USECRLF counts breaks as 2
  QString GetSelText() const;                 // paragraph breaks as "\r"
  QString GetTextRange(int from, int to) const;  // to -1: the end; breaks as "\r"
  // The whole text with every paragraph break as `breakText`.
  QString GetText(const QString& breakText = QStringLiteral("\r\n")) const;
  // Replaces everything; CR, LF and CR LF each become one paragraph break. Empties undo.
  void SetText(const QString& text);
  // Replaces the selection (subject to protection and the text limit); the caret ends after it.
  void ReplaceSel(const QString& text, bool canUndo = true);

  // ---- display lines (a wrapped paragraph is several lines) ---------------------------------
  int GetLineCount() const;
  int ExLineFromChar(int pos) const;          // -1: the line of the selection start
  int LineIndex(int line) const;              // first position of a line; -1: the caret's line; -1 if missing
  int LineLength(int pos) const;              // length of the line holding pos, break excluded;
                                              // -1: unselected characters of the selected lines
  // EM_GETLINE: the line's text with "\r" when a paragraph break ends it, at most maxChars.
  QString GetLine(int line, int maxChars = 32767) const;
  QPoint PosFromChar(int pos) const;          // viewport point of the character's top-left
  int CharFromPos(const QPoint& viewportPoint) const;
  void ScrollCaret();
  void SetRedraw(bool on);
  bool GetRedraw() const { return RedrawOn; }

  // ---- modes and options --------------------------------------------------------------------
  int SetTextMode(unsigned mode);             // TM_PLAINTEXT or TM_RICHTEXT (+ undo kind); 0 on success
  unsigned GetTextMode() const;
  bool IsPlainTextMode() const { return PlainMode; }
  unsigned SetOptions(int op, unsigned options);  // ECOOP_*; returns the new options
  unsigned GetOptions() const { return Options; }
  void AutoUrlDetect(bool on);
  bool GetAutoUrlDetect() const { return UrlDetect; }
  void HideSelection(bool hide);
  bool GetHideSelection() const { return HideSel; }
  // Background: useSystem true follows the window colour. Returns the previous colour.
  COLORREF SetBkgndColor(bool useSystem, COLORREF color);
  void ExLimitText(int limit) { Core->SetTextLimit(limit); }  // 0 or less: no practical limit (0x7FFFFFF0)
  int GetLimitText() const { return Core->TextLimit(); }
  void SetTypographyOptions(unsigned options, unsigned mask) { Typography = (Typography & ~mask) | (options & mask); }
  // Tab types a tab (else it moves the focus); Enter starts a paragraph (else it goes to the
  // window, and Ctrl+Enter starts one).
  void SetWantTabs(bool v) { setTabChangesFocus(!v); }
  bool GetWantTabs() const { return !tabChangesFocus(); }
  void SetWantReturns(bool v) { WantReturns = v; }
  bool GetWantReturns() const { return WantReturns; }
  bool GetModify() const;
  void SetModify(bool modified);
  bool GetOverwrite() const;                  // the control's own overwrite state
  void SetOverwrite(bool overwrite);

  // ---- word wrap ----------------------------------------------------------------------------
  // No device and width 0: wrap to the window; no device and width -1 (or below 0): no wrap;
  // a device and a width in twips: wrap at that width, measured at the one layout resolution.
  bool SetTargetDevice(QPaintDevice* device, int lineWidthTwips);
  int TargetLineWidth() const { return TargetWidth; }  // as last set

  // ---- undo ---------------------------------------------------------------------------------
  int SetUndoLimit(int limit);                // returns the depth granted
  int GetUndoLimit() const { return Core->UndoLimit(); }
  bool Undo();
  bool Redo();
  bool CanUndo() const;
  bool CanRedo() const;
  int GetUndoName() const;                    // UID_* of the next undo step, 0 when none
  int GetRedoName() const;
  void StopGroupTyping();
  void EmptyUndoBuffer();

  // ---- notifications ------------------------------------------------------------------------
  uint32_t GetEventMask() const { return EventMask; }
  uint32_t SetEventMask(uint32_t mask);       // returns the previous mask
  void RequestResize();                       // EM_REQUESTRESIZE

  // ---- search and words ---------------------------------------------------------------------
  // FR_DOWN searches from cpMin towards cpMax (-1: the end); without it from cpMin back towards
  // cpMax (or 0). Returns the match start or -1; FindTextEx also sets chrgText.
  int FindText(unsigned flags, FINDTEXTEX& find) const;
  int FindTextEx(unsigned flags, FINDTEXTEX& find) const { return FindText(flags, find); }
  int FindWordBreak(int code, int pos) const;

  // ---- lines from a source ------------------------------------------------------------------
  // Shows the source's lines in place of the document: read-only, with caret and selection by
  // keyboard and mouse, and every operation above answering from the source (positions that do
  // not fit an int answer as INT_MAX, or as missing). The text is emptied. A null source,
  // SetText or Clear go back to an empty text (a buffer in plain mode, else the document).
  void SetLineSource(std::shared_ptr<TLineSource> source);
  TLineSource* GetLineSource() const;
  // 64-bit positions, in either mode (a paragraph break counts one character).
  int64_t TextLength64() const;
  int64_t SelStart64() const;
  int64_t SelEnd64() const;
  void SetSel64(int64_t anchor, int64_t caret);  // clamped into the text; the caret is shown
  int64_t LineFromChar64(int64_t pos) const;
  int64_t LineIndex64(int64_t line) const;     // -1 when the line does not exist
  QString TextRange64(int64_t from, int64_t to) const;  // breaks as "\r"
  // The search of FindText over 64-bit positions; returns the match start or -1.
  int64_t FindText64(unsigned flags, const QString& text, int64_t from, int64_t to) const;
  // The largest selection Copy puts on the clipboard in line-source mode.
  static int64_t MaxCopyChars();

  // ---- plain text ---------------------------------------------------------------------------
  // Plain text of every size is kept in a buffer of the control's own, with every operation
  // above working on it.
  // Loads a plain-text file in blocks from the event loop: the first block shows when this
  // returns, the window stays responsive and the rest follows (an edit, a save or
  // FinishPlainLoad reads it at once). Without an encoding the text is read as UTF-8, or as
  // Windows-1252 when it is not. False with the reason when the file cannot be opened; the text
  // then stays as it was. PlainLoadFinished reports the end.
  bool LoadPlainFile(const QString& path, const TTextEncoding* encoding, QString* error);
  // Files at least this large are worth reading in the background rather than at once.
  static constexpr int64_t BackgroundLoadBytes = int64_t(8) << 20;
  bool PlainLoading() const;
  void FinishPlainLoad() { CompleteLoad(); }
  // The encoding the file's text was read with (a byte order mark read is kept here, not in the
  // text).
  TTextEncoding PlainEncoding() const { return BufEncoding; }
  // False when the text was read from bytes that do not decode cleanly in that encoding (UTF-16
  // with an unpaired surrogate or a cut last unit, kept so that an unedited save gives them back).
  bool PlainReadClean() const { return BufClean; }
  // Writes the plain text with every line break in the style it was read with (a new line
  // takes its neighbour's); false as soon as write does, or when a character has no byte in
  // Windows-1252 (it is written as '?'), or for rich text.
  bool WritePlainText(TTextEncoding encoding, const std::function<bool(const char*, int64_t)>& write);
  // Replaces every match of text within [from, to) (FR_MATCHCASE and FR_WHOLEWORD as in search)
  // by replacement, as one undo step, searching on after each inserted replacement. Returns
  // how many were replaced; to then ends the same text as before, and caret (when any was
  // replaced) is after the last replacement. A refused edit (protected text) replaces nothing.
  int64_t ReplaceAll(const QString& text, const QString& replacement, unsigned flags, int64_t from, int64_t& to,
                     int64_t& caret);

  // ---- formats ------------------------------------------------------------------------------
  // SCF_SELECTION: the selection (the format at the caret when it is empty); SCF_DEFAULT: the
  // default format. For a selection mixing values, the mask bits of differing fields are
  // cleared. Returns the mask.
  uint32_t GetCharFormat(unsigned scf, CHARFORMAT2& format) const;
  // Only masked fields change. SCF_ALL: the whole text; SCF_WORD|SCF_SELECTION: the word at an
  // empty selection. Returns false when refused (protected text).
  bool SetCharFormat(unsigned scf, const CHARFORMAT2& format);
  uint32_t GetParaFormat(PARAFORMAT2& format) const;  // over the paragraphs of the selection
  bool SetParaFormat(const PARAFORMAT2& format);

  // ---- streams ------------------------------------------------------------------------------
  // SF_TEXT or SF_RTF, with SFF_SELECTION to replace (in) or write (out) only the selection.
  // Returns the characters read or the bytes written; on an error stream.dwError is set.
  // Plain text is UTF-8 when it decodes as UTF-8, else Windows-1252, unless SF_USECODEPAGE
  // names the code page; LastCodePage() tells which was used.
  int StreamIn(unsigned format, EDITSTREAM& stream);
  int StreamOut(unsigned format, EDITSTREAM& stream) const;
  unsigned LastCodePage() const { return StreamCodePage; }
  // The encoding the last plain-text stream-in read (0 as its code page for UTF-16 and UTF-32
  // found from the bytes).
  TTextEncoding LastStreamEncoding() const { return StreamEncoding; }
  // The error text of the last failed RTF stream-in.
  QString LastStreamError() const { return StreamError; }

  // ---- journal of unsaved work -------------------------------------------------------------
  // Tells recorder (null: nobody) every change of a plain text that passes the edit door, from
  // now on and in every text the control shows later.
  void SetEditRecorder(TEditRecorder* recorder);
  // Makes again, outside the undo history, a change a recorder heard: [from, to) becomes text;
  // every match of text in [from, to) becomes replacement. False (0) when the text does not
  // allow it (a position outside it, a refused edit).
  bool ReplayEdit(int64_t from, int64_t to, const QString& text);
  int64_t ReplayReplaceAll(const QString& text, const QString& replacement, unsigned flags, int64_t from, int64_t to);
  int64_t EditLength() const;  // characters of the text, a break counting one, at any size

  // ---- printing -----------------------------------------------------------------------------
  // Measures (render false) or draws the range into fr->rc and returns the first character that
  // did not fit (whole lines only). A null record releases the cached layout.
  int FormatRange(const FORMATRANGE* fr, bool render);
  // Draws the range of a plain text into a sink instead, in layout pixels from fr.rc's top-left;
  // -1 when the text is not plain text kept in a buffer.
  int FormatRange(const FORMATRANGE& fr, TBufferRowSink& sink);
  // The plain text's buffer and the font it prints in; null for any other text.
  const TTextBuffer* PlainTextBuffer();
  QFont PlainTextFont() const;

  // ---- clipboard and OLE seams --------------------------------------------------------------
  bool CanPaste(unsigned format = 0) const;   // 0: any format the control takes
  bool PasteSpecial(unsigned format);
  void Cut();
  void Copy() const;
  void Paste();
  void ClearSel();                            // WM_CLEAR: delete the selection
  void* SetOleCallback(void* callback) { void* old = OleCallback; OleCallback = callback; return old; }
  // Drops onto the text (a refused drop passes to the window below) and dragging selected text
  // away; both on unless switched off.
  void SetDropAccepted(bool on) { DropAccepted = on; }
  bool GetDropAccepted() const { return DropAccepted; }
  void SetTextDragAllowed(bool on) { TextDragAllowed = on; }
  bool GetTextDragAllowed() const { return TextDragAllowed; }

  // ---- embedded pictures --------------------------------------------------------------------
  // Inserts the picture in place of the selection as one undo step named undoKind; false in
  // plain-text mode, when read-only, protected or for a null picture. Pictures wider than the
  // page's usual text width are shown scaled to it; RTF keeps the picture itself.
  bool InsertPicture(const QImage& picture, int undoKind = UID_UNKNOWN);
  // The picture that stands for a file in the text: its icon above its name.
  static QImage FilePicture(const QString& fileName);
  // The picture the selection holds when it is exactly one picture; a null image otherwise.
  QImage SelectedPicture() const;
  // The shown size of the selected picture in pixels; a null size without one.
  QSize SelectedPictureSize() const;
  // Shows the selected picture at width x height pixels, as one undo step; false without one.
  bool ResizeSelectedPicture(int width, int height);
  // The selected picture's shown rectangle and the handle at its bottom right corner that
  // resizes it, in viewport coordinates; null without a selected picture.
  QRect SelectedPictureRect() const;
  QRect PictureHandleRect() const;
  void* GetOleInterface() const { return nullptr; }

  // Whether any character in [from, to) is protected (an empty range: inside a protected run).
  bool IsProtected(int from, int to) const { return Core->IsProtected(from, to); }
  // The range of the link under a position, or (-1, -1).
  CHARRANGE LinkAt(int pos) const;
  // Layout helpers for the line list and printing.
  QTextDocument* Document() const { return Doc; }
  // The text, its edit door and its undo history, apart from this widget. Compound commands open
  // a TUndoGroup on it to make one named undo step.
  TEditCore& EditCore() const { return *Core; }

protected:
  // Notification hooks: called only when the event mask includes them.
  virtual void SelChangeNotify(const SELCHANGE& change);
  virtual void ChangeNotify();
  virtual int ProtectedNotify(const ENPROTECTED& info);   // 0 lets the edit go through
  virtual int LinkNotify(const ENLINK& link);             // non-zero: handled
  virtual void RequestResizeNotify(const QRect& rect);
  // Whether anyone takes resize requests as the layout grows; false spares their computing.
  virtual bool WantsResizeRequests() const { return true; }
  virtual int SaveClipboardNotify(int objects, int chars);// non-zero: drop the clipboard data
  // A key press reached the control; called before it acts on it (for the Insert key: after
  // the control has flipped its overwrite state).
  virtual void ControlKeyDown(QKeyEvent* event) {}
  // A plain-text file load into the buffer ended; ok false when the file could not be read to
  // its end (error says why; the text holds what was read).
  virtual void PlainLoadFinished(bool ok, const QString& error) {}

  static constexpr int SelectionBarWidth = 8;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
public:
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
protected:
  void mousePressEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;

  // The one door for edits (the core's, with this widget's caret): replaces [from, to) with text
  // as one undo step of the given kind, after the protection check and within the text limit. A
  // groupable edit joins the open group of the same kind (typing, deleting) while the caret has
  // not moved. The caret ends after the text. Returns false when refused.
  bool Edit(int64_t from, int64_t to, const QString& text, int undoKind, unsigned msg, bool canUndo = true,
            bool groupable = false);
  // Asks about an edit of [from, to) when it touches protected text; true lets it go through.
  bool CheckProtected(int from, int to, unsigned msg) { return Core->CheckProtected(from, to, msg); }
  // Called by the owner's destructor (virtual calls do not reach it from ours): EN_SAVECLIPBOARD.
  void ReleaseClipboard();

public:
  int TextLength() const;  // GetTextLengthEx(GTL_PRECISE)

private:
  friend class TLineView;
  // Shows a view's text in place of the document (null: an empty buffer in plain mode, else the
  // emptied document).
  // A buffer given stands behind the text (plain mode with no text given shows an empty one).
  void ShowView(std::unique_ptr<TViewText> text, std::unique_ptr<TTextBuffer> buffer = nullptr);
  bool EditKey(QKeyEvent* event);  // the keys that edit; false for the rest
  // Reads the rest of a background load now: what searches or writes the whole text needs it.
  void CompleteLoad() const;
  void LoadBufferBytes(const QByteArray& bytes, TTextEncoding encoding);
  void StartBuffer();
  void BufferLoaded(bool ok, const QString& error);
  // Shows what an edit, undo or redo through the text did; the caret goes to caret (-1: stays).
  void TextEdited(int64_t caret);
  bool UndoStep(bool undo);
  int BufferFormatRange(const FORMATRANGE& fr, bool render);
  void LineSelectionChanged();
  bool LineViewEvent(QEvent* event);
  void LineCopy() const;
  // Drags the view's selection away (moving it when it is dropped as a move).
  void DragSelection();
  std::pair<int64_t, int64_t> DroppedInSelf{-1, 0};  // where a drag from the view went in, and how much
  int LineStreamOut(unsigned format, EDITSTREAM& stream) const;
  void ApplyWrap();
  void ApplyUrlDetect();
  QString RawRange(int from, int to) const { return Core->RawRange(from, to); }
  QString NormaliseBreaks(const QString& text) const { return Core->NormaliseBreaks(text); }
  void EnsureBlockLaidOut(const QTextBlock& block) const;
  int BlockLines(const QTextBlock& block) const;
  int FirstLineOfBlock(const QTextBlock& block) const;
  void PasteText(const QMimeData* source, int kind);
  bool AskProtected(int from, int to, unsigned msg);
  void OnCursorMoved();
  void OnDocumentSizeChanged(const QSizeF& size);
  void NotifyResize(const QSizeF& size);
  void FireChange();
  void TypeText(const QString& text);
  void DeleteKey(bool backward, bool word);
  int64_t NextCharacter(int64_t pos) const;  // the end of the character at pos
  int ClampPos(int pos) const { return Core->ClampPos(pos); }
  int DisplayLineOfPos(int pos, int* lineStart = nullptr, int* lineLength = nullptr) const;
  bool LineRange(int line, int& start, int& length) const;
  void UpdateSelectionVisibility();
  bool SelectionBarHit(const QPoint& viewportPos) const;
  bool HandleLinkMouse(QMouseEvent* event, unsigned msg);

  TEditCore* Core = nullptr;
  QTextDocument* Doc = nullptr;  // the core's
  std::unique_ptr<TTextBuffer> TextBuf;  // plain text, kept outside the document
  TEditRecorder* Recorder = nullptr;
  std::unique_ptr<TLineView> LineView;  // set while lines come from a source or the buffer
  std::unique_ptr<TBufferLoader> BufLoader;
  // The text every operation reads and edits: the document's, the buffer's or a source's (kept
  // last, so that it goes before what it reads).
  std::unique_ptr<TEditText> Content;
  TTextEncoding BufEncoding = TTextEncoding::teUtf8;
  bool BufClean = true;
  TUrlHighlighter* UrlHighlighter = nullptr;
  bool PlainMode = false;
  bool UrlDetect = false;
  bool HideSel = true;
  bool WantReturns = true;
  bool RedrawOn = true;
  unsigned Options = 0;
  unsigned Typography = 0;
  uint32_t EventMask = 0;
  QPaintDevice* TargetDevice = nullptr;
  int TargetWidth = 0;
  void* OleCallback = nullptr;
  unsigned StreamCodePage = CP_UTF8;
  TTextEncoding StreamEncoding = TTextEncoding::teUtf8;
  QString StreamError;

  bool ClipboardReleased = false;

  // Selection change tracking.
  CHARRANGE LastSel{-1, -1};
  QTextCharFormat DefaultFormat;  // colours and effects of text without its own format
  QSize LastRequestedSize;

  // Selection bar and mouse state.
  bool SelectingLines = false;
  int LineAnchor = 0;
  CHARRANGE WordAnchor{-1, -1};
  bool InDrop = false;
  bool DropAccepted = true;
  bool TextDragAllowed = true;
  // Resizing a selected picture by its handle: the size while the mouse drags it.
  bool ResizingPicture = false;
  QSize ResizeSize;
  QPoint ResizeOrigin;
  // Handles a press on the handle, the drag and the release; true when it took the event.
  bool PictureResizeMouse(QMouseEvent* e);
  void PaintPictureHandle(QPainter& painter) const;

  // FormatRange's cached layout.
  std::unique_ptr<QTextDocument> PrintDoc;
  quint64 PrintVersion = 0;
  qreal PrintWidth = -1;

  // Data the control put on the clipboard, for EN_SAVECLIPBOARD.
  mutable QPointer<QMimeData> OwnClipboard;
};
