// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file transfer of a document through the editor's line list (see documentio.h).
#include "documents/documentio.h"

#include <QBuffer>
#include <QFile>

#include "richedit/fileclassify.h"
#include "documents/dumpsource.h"
#include "documents/openerror.h"
#include "platform/filestamp.h"
#include "platform/safesave.h"
#include "richedit/ruxrichedit.h"
#include "richedit/ruxricheditstrings.h"

namespace {

TRuxRichEditStrings& LinesOf(TRuxRichEdit* editor) { return editor->Lines(); }

}  // namespace

void LoadDocumentFile(TRuxRichEdit* editor, const QString& fileName) {
  if (!IsRegularFile(fileName)) throw EOpenError(fileName);
  // The document's kind already gave the editor its font, so the whole stream is loaded as it
  // stands (a file load would apply the editor's default file font over it).
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) throw EOpenError(fileName);
  try {
    LinesOf(editor).LoadFromStream(file);
  } catch (const EOutOfResources&) {
    throw EOpenError(fileName);
  }
}

bool LoadDocumentBytes(TRuxRichEdit* editor, const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);  // shares the bytes, no copy
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  try {
    LinesOf(editor).LoadFromStream(buffer);
  } catch (const EOutOfResources&) {
    return false;
  }
  return true;
}

namespace {

// A file dump shown over its file is written from the file, a few MiB at a time.
bool SaveFileDump(TFileDumpSource& dump, const QString& fileName) {
  // A file with several names is saved by rewriting it in place: saving the dump over the very
  // file it is read from would read back what is being written.
  TFileStamp before;
  if (FileStampOf(fileName, before) && before.SameFile(dump.OpenedStamp()) && before.Links > 1)
    return false;
  const bool saved = SafeSaveFileStreamed(
      fileName, [&](const TSavePieceWriter& write) { return dump.WriteDump(write); });
  // Saved over the dumped file itself: the new file under its name is our own doing.
  TFileStamp target, named;
  if (saved && FileStampOf(fileName, target) && FileStampOf(dump.FileName(), named) &&
      target.SameFile(named))
    dump.ForgetName();
  return saved;
}

}  // namespace

bool SaveDocumentFile(TRuxRichEdit* editor, TFileDumpSource* dump, const QString& fileName) {
  if (dump) return SaveFileDump(*dump, fileName);
  try {
    LinesOf(editor).SaveToFile(fileName);
  } catch (const EOutOfResources&) {
    return false;
  }
  return true;
}
