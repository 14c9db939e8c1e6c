// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's embedded objects: pictures inserted from files or made new, Paste Special over
// the clipboard's formats, and the drag flags that rule drops and text dragging.
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>

#include "platform/dialogs.h"
#include "platform/trace.h"
#include "richedit/ruxrichedit.h"

namespace {

// Size of a new blank picture, in pixels.
constexpr int kBlankWidth = 200, kBlankHeight = 150;
// Picture files larger than this are shown as their icon rather than decoded.
constexpr qint64 kMaxPictureFileBytes = 64ll * 1024 * 1024;

}  // namespace

// With FOleSupport off both calls get true whatever the two flags hold, so the flags restrict only
// while support is on: support on with FOleAcceptDrop false refuses drops, support off with the
// same flag accepts them. The setters store their field first and then call this, because it reads
// the fields and takes no arguments.
void TRuxRichEdit::ApplyOleFlags() {
  SetDropAccepted(!FOleSupport || FOleAcceptDrop);
  SetTextDragAllowed(!FOleSupport || FOleAllowTextDrag);
}

void TRuxRichEdit::SetOleSupport(bool v) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetOleSupport", "v = %i", int(v));
  if (v == FOleSupport) return;
  FOleSupport = v;
  ApplyOleFlags();
}

void TRuxRichEdit::SetOleAllowTextDrag(bool v) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetOleAllowTextDrag", "v = %i", int(v));
  FOleAllowTextDrag = v;
  ApplyOleFlags();
}

void TRuxRichEdit::SetOleAcceptDrop(bool v) {
  TraceClass trace(tlWrite, "TRuxRichEdit::SetOleAcceptDrop", "v = %i", int(v));
  FOleAcceptDrop = v;
  ApplyOleFlags();
}

bool TRuxRichEdit::CloseActiveOleObjects(bool savePrompt) {
  TraceClass trace(tlOperation, "TRuxRichEdit::CloseActiveOleObjects", "savePrompt = %i", int(savePrompt));
  return FOleSupport;
}

bool TRuxRichEdit::CanPasteFormat(unsigned format) const {
  TraceClass trace(tlRead, "TRuxRichEdit::CanPasteFormat", "format = %u", format);
  // Plain text mode leaves CF_TEXT as the one format that can be pasted; the control is not asked
  // about the others.
  if (GetPlainText() && format != CF_TEXT) return false;
  return CanPaste(format);
}

void TRuxRichEdit::PasteSpecialFromClipboard(unsigned format) {
  TraceClass trace(tlOperation, "TRuxRichEdit::PasteSpecialFromClipboard", "format = %u", format);
  if (!FOleSupport) return;
  // A plain text editor turns the requested format into CF_TEXT instead of refusing. The qualified
  // name picks the control's own paste, not the dialog version below.
  TRichEditControl::PasteSpecial(GetPlainText() ? CF_TEXT : format);
}

bool TRuxRichEdit::InsertBitmap(const QImage& bitmap) {
  TraceClass trace(tlOperation, "TRuxRichEdit::InsertBitmap");
  return FOleSupport && InsertPicture(bitmap, UID_PASTE);
}

// The order of the appends is the order of the dialog's rows, and PasteSpecial turns the chosen
// row back into a format by position. A clipboard with HTML, text and an image gives three entries
// in rich mode, but just the text entry in plain mode.
QList<std::pair<unsigned, TPasteSpecialEntry>> TRuxRichEdit::PasteSpecialEntries() const {
  QList<std::pair<unsigned, TPasteSpecialEntry>> entries;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return entries;
  const bool rich = !GetPlainText();
  if (rich && data->hasFormat(QStringLiteral("text/rtf")))
    entries.append({CF_RTF, {tr("Formatted Text (RTF)"), tr("text with font and paragraph formatting")}});
  if (rich && data->hasHtml())
    entries.append({CF_HTML, {tr("Formatted Text (HTML)"), tr("text with font and paragraph formatting")}});
  if (data->hasText()) entries.append({CF_TEXT, {tr("Unformatted Text"), tr("text without any formatting")}});
  if (rich && data->hasImage()) entries.append({CF_BITMAP, {tr("Bitmap"), tr("a bitmap")}});
  return entries;
}

bool TRuxRichEdit::PasteSpecial() {
  TraceClass trace(tlOperation, "TRuxRichEdit::PasteSpecial");
  if (!FOleSupport) return false;
  const QList<std::pair<unsigned, TPasteSpecialEntry>> entries = PasteSpecialEntries();
  QList<TPasteSpecialEntry> shown;
  for (const auto& e : entries) shown.append(e.second);
  const int chosen = Dialogs().PasteSpecialDialog(shown);
  if (chosen < 0) return false;
  // A negative answer has already left as a cancel. This catches an index beyond the list, which
  // includes any index when the list is empty, so entries[chosen] stays in range.
  if (chosen >= entries.size() || GetReadOnly()) throw EOleError(tr("RichEdit refused to paste object."));
  bool pasted = false;
  {
    // The inner block ends the undo group before the exception or the scrolling below. Cancel is
    // called when nothing was pasted, as the step then has nothing to undo.
    TUndoGroup step(EditCore(), UID_PASTE);
    pasted = TRichEditControl::PasteSpecial(entries[chosen].first);
    if (!pasted) step.Cancel();
  }
  if (!pasted) throw EOleError(tr("RichEdit refused to paste object."));
  ScrollToCaret();
  return true;
}

bool TRuxRichEdit::InsertObject() {
  TraceClass trace(tlOperation, "TRuxRichEdit::InsertObject");
  if (!FOleSupport) return false;
  const TInsertObjectAnswer answer = Dialogs().InsertObjectDialog();
  if (!answer.Accepted) return false;
  if (GetPlainText() || GetReadOnly()) throw EOleError(tr("RichEdit refused to insert object."));
  QImage picture;
  if (answer.CreateNew) {
    picture = QImage(kBlankWidth, kBlankHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
  } else {
    const QFileInfo info(answer.FileName);
    if (answer.FileName.isEmpty() || !info.isFile() || !info.isReadable())
      throw EOleError(tr("Unable to read %1.").arg(answer.FileName));
    // A file of exactly 64 MiB is still decoded; one byte more leaves picture null.
    if (!answer.DisplayAsIcon && info.size() <= kMaxPictureFileBytes) {
      QImageReader reader(answer.FileName);
      // Applies the orientation stored in the image's metadata, so a turned photograph is inserted
      // upright.
      reader.setAutoTransform(true);
      picture = reader.read();  // a file that is no picture is shown as its icon
    }
    // Three cases arrive here with a null picture: the icon was asked for, the file is too large,
    // or decoding failed.
    if (picture.isNull()) picture = FilePicture(answer.FileName);
  }
  bool inserted = false;
  {
    TUndoGroup step(EditCore(), UID_UNKNOWN);
    inserted = InsertPicture(picture, UID_UNKNOWN);
    if (!inserted) step.Cancel();
  }
  if (!inserted) throw EOleError(tr("RichEdit refused to insert object."));
  ScrollToCaret();
  return true;
}
