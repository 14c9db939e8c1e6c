// File classification by content.
#include "documents/classify.h"

#include <QFile>
#include <QFileInfo>

bool IsRegularFile(const QString& fileName) {
  return !fileName.isEmpty() && QFileInfo(fileName).isFile();
}

// The RTF signature is tested before the zero-byte scan, so a head that begins with it is rich
// text even when zero bytes follow; an empty head is plain text.
TViewType ClassifyBytes(const QByteArray& head) {
  if (head.startsWith("{\\rtf")) return vtRichText;
  if (head.left(BinaryTestSize).contains('\0')) return vtFileDump;
  return vtPlainText;
}

TViewType ClassifyFile(const QString& fileName) {
  if (!IsRegularFile(fileName)) return vtPlainText;
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return vtPlainText;
  return ClassifyBytes(file.read(BinaryTestSize));
}
