// Whole-file transfer of a document through the editor's line list (see documentio.h).
#include "documents/documentio.h"

#include <QBuffer>

#include "documents/classify.h"
#include "documents/openerror.h"
#include "richedit/ruxrichedit.h"
#include "richedit/ruxricheditstrings.h"

namespace {

// The line list of an editor, kept beside it (as its child) until the editor holds one itself:
// it remembers the encoding and line-break style of a load for the save that follows.
class TLinesHolder : public QObject {
public:
  explicit TLinesHolder(TRuxRichEdit* editor) : QObject(editor), Lines(*editor) {
    setObjectName(QStringLiteral("qorDocumentLines"));
  }
  TRuxRichEditStrings Lines;
};

TRuxRichEditStrings& LinesOf(TRuxRichEdit* editor) {
  QObject* found = editor->findChild<QObject*>(QStringLiteral("qorDocumentLines"),
                                               Qt::FindDirectChildrenOnly);
  auto* holder = found ? static_cast<TLinesHolder*>(found) : new TLinesHolder(editor);
  return holder->Lines;
}

}  // namespace

void LoadDocumentFile(TRuxRichEdit* editor, const QString& fileName) {
  if (!IsRegularFile(fileName)) throw EOpenError(fileName);
  try {
    LinesOf(editor).LoadFromFile(fileName);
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
