// Whole-file transfer of a document through the editor's line list (see documentio.h).
#include "documents/documentio.h"

#include <QBuffer>
#include <QFile>

#include "richedit/fileclassify.h"
#include "documents/openerror.h"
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

bool SaveDocumentFile(TRuxRichEdit* editor, const QString& fileName) {
  try {
    LinesOf(editor).SaveToFile(fileName);
  } catch (const EOutOfResources&) {
    return false;
  }
  return true;
}
