// SPDX-License-Identifier: GPL-3.0-or-later
// The rich edit control with plain text in a buffer of its own: loading it (from bytes, or from
// a file in blocks while the window goes on), writing it back with every break as it was read,
// and Replace All on whatever text it shows.
#include <QApplication>
#include <QFile>
#include <QTextDocument>

#include <algorithm>

#include "platform/richedit/bufferloader.h"
#include "platform/richedit/edittext.h"
#include "platform/richedit/richedit_internal.h"
#include "platform/richedit/richedit_lineview.h"
#include "platform/richedit/richeditcontrol.h"
#include "platform/richedit/textbuffer.h"
#include "platform/trace.h"

void TRichEditControl::StartBuffer() {
  BufClean = true;
  auto buffer = std::make_unique<TTextBuffer>();
  std::unique_ptr<TViewText> text = MakeBufferText(*buffer);
  ShowView(std::move(text), std::move(buffer));
}

void TRichEditControl::LoadBufferBytes(const QByteArray& bytes, TTextEncoding encoding) {
  StartBuffer();
  TextBuf->BeginLoad(encoding, bytes.size());
  TextBuf->AppendBytes(bytes.constData(), bytes.size());
  BufClean = TextBuf->EndLoad();
  if (TextEncodingUnitBytes(encoding) > 1 && !TextBuf->LoadLossless()) {
    // UTF-32 with a unit that is no code point would not be written back as it was read; every
    // byte is a character of Windows-1252.
    encoding = TTextEncoding::teWindows1252;
    TextBuf->BeginLoad(encoding, bytes.size());
    TextBuf->AppendBytes(bytes.constData(), bytes.size());
    BufClean = TextBuf->EndLoad();
  }
  BufEncoding = encoding;
  SetModify(false);
  LineView->AdjustScrollBars();
  viewport()->update();
}

bool TRichEditControl::LoadPlainFile(const QString& path, const TTextEncoding* encoding, QString* error) {
  {
    // Whether it opens at all is known before the text shown is given up.
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) {
      if (error) *error = probe.errorString();
      return false;
    }
  }
  StartBuffer();
  BufLoader = std::make_unique<TBufferLoader>(*TextBuf);
  connect(BufLoader.get(), &TBufferLoader::Progress, this, [this] {
    LineView->AdjustScrollBars();
    viewport()->update();
  });
  connect(BufLoader.get(), &TBufferLoader::Finished, this,
          [this](bool ok) { BufferLoaded(ok, BufLoader->Error()); });
  if (!BufLoader->Start(path, encoding)) {
    if (error) *error = BufLoader->Error();
    ShowView(nullptr);
    return false;
  }
  SetModify(false);  // the text as it is being read is the file's
  return true;
}

void TRichEditControl::BufferLoaded(bool ok, const QString& error) {
  BufEncoding = BufLoader->Encoding();
  BufClean = BufLoader->Clean();
  if (BufEncoding == TTextEncoding::teUtf8Bom && TextBuf->CharAt(0) == QChar(QChar::ByteOrderMark)) {
    // The mark is remembered, not shown: it is written back on save.
    TextBuf->Replace(0, 1, QStringView());
    Content->EmptyUndo();
    LineView->TextChanged(0, 1, 0);
  }
  // Nothing edits a text while it loads (an edit reads the rest first): it is the file's text,
  // however often the reading started over.
  SetModify(false);
  LineView->AdjustScrollBars();
  viewport()->update();
  PlainLoadFinished(ok, error);
}

bool TRichEditControl::PlainLoading() const { return BufLoader && BufLoader->Running(); }

void TRichEditControl::CompleteLoad() const {
  if (PlainLoading()) BufLoader->Complete();
}

bool TRichEditControl::WritePlainText(TTextEncoding encoding,
                                      const std::function<bool(const char*, int64_t)>& write) {
  if (!TextBuf) return false;
  FinishPlainLoad();
  // The UTF-8 mark was taken out of the text on loading; the buffer writes the others itself.
  if (encoding == TTextEncoding::teUtf8Bom) {
    if (!write("\xEF\xBB\xBF", 3)) return false;
    return TextBuf->Write(TTextEncoding::teUtf8, write);
  }
  return TextBuf->Write(encoding, write);
}

void TRichEditControl::SetEditRecorder(TEditRecorder* recorder) {
  Recorder = recorder;
  Content->SetRecorder(recorder);
}

int64_t TRichEditControl::EditLength() const {
  CompleteLoad();
  return Content->Length();
}

bool TRichEditControl::ReplayEdit(int64_t from, int64_t to, const QString& text) {
  TraceClass trace(tlOperation, "TRichEditControl::ReplayEdit");
  CompleteLoad();
  if (from < 0 || to < from || to > Content->Length()) return false;
  return Edit(from, to, text, UID_UNKNOWN, EM_REPLACESEL, false);
}

int64_t TRichEditControl::ReplayReplaceAll(const QString& text, const QString& replacement, unsigned flags,
                                           int64_t from, int64_t to) {
  TraceClass trace(tlOperation, "TRichEditControl::ReplayReplaceAll");
  CompleteLoad();
  if (from < 0 || to < from || to > Content->Length()) return 0;
  int64_t caret = -1;
  const int64_t count = ReplaceAll(text, replacement, flags, from, to, caret);
  Content->EmptyUndo();
  return count;
}

int64_t TRichEditControl::ReplaceAll(const QString& text, const QString& replacement, unsigned flags, int64_t from,
                                     int64_t& to, int64_t& caret) {
  TraceClass trace(tlOperation, "TRichEditControl::ReplaceAll");
  if (text.isEmpty() || isReadOnly() || !Content->Editable()) return 0;
  CompleteLoad();
  const int64_t count = Content->ReplaceAll(text, replacement, flags, from, to, caret);
  if (count > 0 && LineView) {
    const TEditChange change = Content->LastChange();
    LineView->TextChanged(change.Pos, change.Removed, change.Added);
    FireChange();
  }
  return count;
}
