// Stream transfers of the rich edit control (plain text and RTF, whole content or selection).
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

#include "platform/richedit/richedit_internal.h"
#include "platform/richedit/richeditcontrol.h"
#include "platform/richedit/rtfadapter.h"
#include "platform/richedit/textformats.h"
#include "platform/textcodec.h"

namespace {
constexpr int BlockSize = 64 * 1024;

// What ends each block that plain text becomes, in order: the breaks and the characters at
// which Qt starts a new block.
std::vector<TPlainBlockBreak> BlockBreaks(const QString& text) {
  std::vector<TPlainBlockBreak> breaks;
  const QChar* p = text.constData();
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    switch (p[i].unicode()) {
      case u'\n': breaks.push_back(pbLf); break;
      case u'\r':
        if (i + 1 < n && p[i + 1] == QLatin1Char('\n')) {
          breaks.push_back(pbCrLf);
          ++i;
        } else {
          breaks.push_back(pbCr);
        }
        break;
      case 0x2029: breaks.push_back(pbParagraphSeparator); break;
      case 0xFDD0: breaks.push_back(pbFrameStart); break;
      case 0xFDD1: breaks.push_back(pbFrameEnd); break;
      default: break;
    }
  }
  return breaks;
}
}  // namespace

int TRichEditControl::StreamIn(unsigned format, EDITSTREAM& stream) {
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
      StreamError = QStringLiteral("RTF cannot be read in plain-text mode.");
      return 0;
    }
    const int before = TextLength();
    QString error;
    bool ok = false;
    TNotifyScope scope(this);
    if (selection) {
      const CHARRANGE s = ExGetSel();
      if (!CheckProtected(s.cpMin, s.cpMax, EM_STREAMIN)) return 0;
      QTextCursor c = textCursor();
      TUndoKindScope kind(this, UID_UNKNOWN);
      c.beginEditBlock();
      if (c.hasSelection()) c.removeSelectedText();
      ok = ReadRtf(bytes, c, &error);
      c.endEditBlock();
      if (ok) setTextCursor(c);
      else if (Doc->isUndoAvailable()) {
        InUndoRedo = true;
        undo();  // nothing of a failed reading stays
        InUndoRedo = false;
        DropLastUndoStep();
      }
    } else {
      // Replace everything in one step that can be taken back: an unreadable stream then
      // leaves the text (with its formats and pictures) exactly as it was.
      InUndoRedo = true;  // these steps are not the user's
      Doc->setUndoRedoEnabled(true);
      QTextCursor c(Doc);
      c.beginEditBlock();
      c.select(QTextCursor::Document);
      c.removeSelectedText();
      c.setBlockFormat(QTextBlockFormat());
      c.setBlockCharFormat(QTextCharFormat());
      c.setCharFormat(QTextCharFormat());
      ok = ReadRtf(bytes, c, &error);
      c.endEditBlock();
      if (!ok && Doc->isUndoAvailable()) Doc->undo();
      InUndoRedo = false;
      Doc->setUndoRedoEnabled(false);  // drops the steps just made
      Doc->setUndoRedoEnabled(UndoLimit > 0);
      if (ok) {
        EmptyUndoBuffer();
        SetModify(false);
        setTextCursor(QTextCursor(Doc));
      }
    }
    if (!ok) {
      stream.dwError = 1;
      StreamError = error.isEmpty() ? QStringLiteral("The RTF could not be read.") : error;
      return 0;
    }
    return selection ? std::max(0, TextLength() - before) : TextLength();
  }
  // Plain text.
  QString text;
  if (format & SF_UNICODE) {
    text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    StreamCodePage = 1200;
  } else {
    unsigned cp = (format & SF_USECODEPAGE) ? (format >> 16) : 0;
    if (cp == 0) cp = IsValidUtf8(bytes) ? CP_UTF8 : CP_WINDOWS1252;
    StreamCodePage = cp;
    if (cp == CP_UTF8) {
      // Every character stays, a byte order mark at the start too: the caller decides on it.
      auto decode = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
      text = decode(bytes);
    } else {
      text = DecodeWindows1252(bytes);
    }
  }
  if (selection) {
    const CHARRANGE s = ExGetSel();
    const int before = TextLength();
    if (!Edit(s.cpMin, s.cpMax, text, UID_UNKNOWN, EM_STREAMIN)) return 0;
    return TextLength() - before + (s.cpMax - s.cpMin);
  }
  const std::vector<TPlainBlockBreak> breaks = BlockBreaks(text);
  const QString normal = NormaliseBreaks(text);
  {
    TNotifyScope scope(this);
    Doc->setUndoRedoEnabled(false);
    Doc->setPlainText(normal);
    if (size_t(Doc->blockCount()) == breaks.size() + 1) {
      QTextBlock block = Doc->begin();
      for (const TPlainBlockBreak b : breaks) {
        block.setUserState(b);
        block = block.next();
      }
    }
    Doc->setUndoRedoEnabled(UndoLimit > 0);
    ChangePending = true;
  }
  EmptyUndoBuffer();
  SetModify(false);
  setTextCursor(QTextCursor(Doc));
  return TextLength();
}

int TRichEditControl::StreamOut(unsigned format, EDITSTREAM& stream) const {
  stream.dwError = 0;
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
