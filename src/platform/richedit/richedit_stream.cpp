// SPDX-License-Identifier: GPL-3.0-or-later
// Stream transfers of the rich edit control (plain text and RTF, whole content or selection).
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

#include "platform/richedit/richedit_internal.h"
#include "platform/richedit/richedit_lineview.h"
#include "platform/richedit/edittext.h"
#include "platform/richedit/richeditcontrol.h"
#include "platform/richedit/rtf/rtfreader.h"
#include "platform/richedit/rtf/rtfwriter.h"
#include "platform/richedit/textformats.h"
#include "platform/textcodec.h"
#include "platform/trace.h"

namespace {
constexpr int BlockSize = 64 * 1024;

}  // namespace

int TRichEditControl::StreamIn(unsigned format, EDITSTREAM& stream) {
  TraceClass trace(tlOperation, "TRichEditControl::StreamIn");
  stream.dwError = 0;
  StreamError.clear();
  QByteArray bytes;
  if (stream.pfnCallback) {
    std::vector<uint8_t> buf(BlockSize);
    for (;;) {
      int got = 0;
      const unsigned err = stream.pfnCallback(buf.data(), BlockSize, &got);
      if (err) {
        stream.dwError = err;
        return 0;  // nothing changes when the source fails
      }
      if (got <= 0) break;
      bytes.append(reinterpret_cast<const char*>(buf.data()), std::min(got, BlockSize));
    }
  }
  const bool selection = (format & SFF_SELECTION) != 0;
  const unsigned kind = format & 0xFF & ~(SF_UNICODE | SF_USECODEPAGE);
  if (kind == SF_RTF || kind == SF_RTFNOOBJS) {
    if (PlainMode) {
      stream.dwError = 1;
      StreamError = tr("RTF cannot be read in plain-text mode.");
      return 0;
    }
    const int before = TextLength();
    QString error;
    bool ok = false;
    TChangeScope scope(*Core);  // one notification, after the caret is placed
    if (selection) {
      const CHARRANGE s = ExGetSel();
      if (!CheckProtected(s.cpMin, s.cpMax, EM_STREAMIN)) return 0;
      QTextCursor c = textCursor();
      {
        TUndoGroup group(*Core, UID_UNKNOWN);
        if (c.hasSelection()) c.removeSelectedText();
        ok = ReadRtf(bytes, c, &error);
        if (!ok) group.Cancel();  // nothing of a failed reading stays
      }
      if (ok) setTextCursor(c);
    } else {
      // Replace everything in one change: an unreadable stream then leaves the text (with its
      // formats and pictures) exactly as it was.
      // No caret while the text arrives: a caret in the document would be carried to the end of
      // the new text (or stretched over it), and moving it from there lays out all of it at once.
      const CHARRANGE old = ExGetSel();
      {
        const QSignalBlocker quiet(this);
        setTextCursor(QTextCursor());
      }
      ok = Core->ReplaceDocument([&](QTextCursor& c) { return ReadRtf(bytes, c, &error); });
      setTextCursor(QTextCursor(Doc));
      if (ok) SetModify(false);
      else ExSetSel(old);
    }
    if (!ok) {
      stream.dwError = 1;
      StreamError = error.isEmpty() ? tr("The RTF could not be read.") : error;
      return 0;
    }
    return selection ? std::max(0, TextLength() - before) : TextLength();
  }
  // Plain text: UTF-16, the code page asked for, or the UTF-16 or UTF-32 its first bytes show,
  // or UTF-8 when the bytes are UTF-8, else Windows-1252.
  const bool utf16 = format & SF_UNICODE;
  unsigned cp = utf16 ? 1200 : (format & SF_USECODEPAGE) ? (format >> 16) : 0;
  TTextEncoding wide = TTextEncoding::teUtf16Le;
  const bool detectedWide = cp == 0 && DetectWideEncoding(bytes, &wide);
  if (cp == 0 && !detectedWide) cp = IsValidUtf8(bytes) ? CP_UTF8 : CP_WINDOWS1252;
  StreamCodePage = cp;
  StreamEncoding = detectedWide || utf16  ? wide
                   : cp == CP_WINDOWS1252 ? TTextEncoding::teWindows1252
                                          : TTextEncoding::teUtf8;
  // Plain text goes to the buffer, decoded straight from the bytes.
  if (!selection && PlainMode && !utf16) {
    LoadBufferBytes(bytes, StreamEncoding);
    if (StreamEncoding != BufEncoding) {  // read again as Windows-1252
      StreamEncoding = BufEncoding;
      StreamCodePage = CP_WINDOWS1252;
    }
    FireChange();
    return ClampToInt(TextLength64());
  }
  if (selection && !Content->Editable()) {
    stream.dwError = 1;  // the lines of a source are read-only
    return 0;
  }
  QString text;
  if (utf16) {
    text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
  } else if (detectedWide) {
    text = DecodeText(bytes, nullptr);
  } else if (cp == CP_UTF8) {
    // Every character stays, a byte order mark at the start too: the caller decides on it.
    auto decode = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    text = decode(bytes);
  } else {
    text = DecodeWindows1252(bytes);
  }
  if (selection) {
    const CHARRANGE s = ExGetSel();
    const int before = TextLength();
    if (!Edit(s.cpMin, s.cpMax, text, UID_UNKNOWN, EM_STREAMIN)) return 0;
    return TextLength() - before + (s.cpMax - s.cpMin);
  }
  SetText(text);
  SetModify(false);
  return TextLength();
}

int TRichEditControl::StreamOut(unsigned format, EDITSTREAM& stream) const {
  TraceClass trace(tlOperation, "TRichEditControl::StreamOut");
  stream.dwError = 0;
  if (LineView) return LineStreamOut(format, stream);
  const bool selection = (format & SFF_SELECTION) != 0;
  const CHARRANGE s = selection ? ExGetSel() : CHARRANGE{0, TextLength()};
  const unsigned kind = format & 0xFF & ~(SF_UNICODE | SF_USECODEPAGE);
  QByteArray bytes;
  if (kind == SF_RTF || kind == SF_RTFNOOBJS) {
    bytes = WriteRtf(*Doc, s.cpMin, s.cpMax);
    if (bytes.isEmpty()) {
      stream.dwError = 1;  // no writer: report it rather than write nothing silently
      return 0;
    }
  } else {
    QString text = selection ? RawRange(s.cpMin, s.cpMax) : Doc->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    // Rich text keeps its soft line breaks and pictures as these two characters; plain text
    // has neither, so there they are the file's own characters and are written unchanged.
    if (!PlainMode) {
      text.replace(QChar::LineSeparator, QLatin1Char('\v'));
      text.replace(QChar::ObjectReplacementCharacter, QLatin1Char(' '));
    }
    if (format & SF_UNICODE) {
      bytes = QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    } else {
      const unsigned cp = (format & SF_USECODEPAGE) ? (format >> 16) : CP_UTF8;
      if (cp == CP_WINDOWS1252) EncodeWindows1252(text, &bytes);  // '?' where the page has no byte
      else bytes = text.toUtf8();
    }
  }
  if (!stream.pfnCallback) return 0;
  qsizetype done = 0;
  while (done < bytes.size()) {
    const int n = int(std::min<qsizetype>(BlockSize, bytes.size() - done));
    std::vector<uint8_t> buf(reinterpret_cast<const uint8_t*>(bytes.constData() + done),
                             reinterpret_cast<const uint8_t*>(bytes.constData() + done + n));
    int taken = 0;
    const unsigned err = stream.pfnCallback(buf.data(), n, &taken);
    if (err) {
      stream.dwError = err;
      break;
    }
    if (taken <= 0) break;
    done += std::min(taken, n);
  }
  return int(done);
}

int TRichEditControl::LineStreamOut(unsigned format, EDITSTREAM& stream) const {
  CompleteLoad();
  const unsigned kind = format & 0xFF & ~(SF_UNICODE | SF_USECODEPAGE);
  if (kind != SF_TEXT || !stream.pfnCallback) {
    stream.dwError = 1;  // the lines of a source are plain text only
    return 0;
  }
  const bool selection = (format & SFF_SELECTION) != 0;
  const int64_t from = selection ? LineView->SelMin() : 0;
  const int64_t to = selection ? LineView->SelMax() : LineView->Length();
  int64_t done = 0;
  std::vector<uint8_t> buf;
  QStringEncoder utf8(QStringConverter::Utf8);  // a surrogate pair may straddle two pieces
  LineView->Text().Emit(from, to, u"\r\n", [&](QStringView text) {
    QByteArray bytes;
    if (format & SF_UNICODE) bytes = QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    else if ((format & SF_USECODEPAGE) && (format >> 16) == CP_WINDOWS1252) EncodeWindows1252(text, &bytes);
    else bytes = utf8.encode(text);
    for (qsizetype at = 0; at < bytes.size();) {
      const int chunk = int(std::min<qsizetype>(BlockSize, bytes.size() - at));
      buf.assign(reinterpret_cast<const uint8_t*>(bytes.constData() + at),
                 reinterpret_cast<const uint8_t*>(bytes.constData() + at + chunk));
      int taken = 0;
      if (const unsigned err = stream.pfnCallback(buf.data(), chunk, &taken)) {
        stream.dwError = err;
        return false;
      }
      if (taken <= 0) return false;
      at += std::min(taken, chunk);
      done += std::min(taken, chunk);
    }
    return true;
  });
  return ClampToInt(done);
}
