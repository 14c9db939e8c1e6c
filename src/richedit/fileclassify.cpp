// File classification by content: the one place that reads a file's first bytes to judge it.
#include "richedit/fileclassify.h"

#include <QFile>
#include <QFileInfo>

bool IsRegularFile(const QString& fileName) {
  return !fileName.isEmpty() && QFileInfo(fileName).isFile();
}

QByteArray ReadFileHead(const QString& fileName, int size) {
  if (!IsRegularFile(fileName)) return QByteArray();
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  QByteArray head(size, Qt::Uninitialized);
  qint64 total = 0;
  while (total < size) {  // a short read is not yet the end of the file
    const qint64 n = file.read(head.data() + total, size - total);
    if (n < 0) return QByteArray();
    if (n == 0) break;
    total += n;
  }
  head.truncate(total);
  return head;
}

bool IsRtfHead(const QByteArray& head) { return head.startsWith("{\\rtf"); }
bool IsBinaryHead(const QByteArray& head) { return head.left(BinaryTestSize).contains('\0'); }

TViewType ClassifyBytes(const QByteArray& head) {
  if (IsRtfHead(head)) return vtRichText;
  if (IsBinaryHead(head)) return vtFileDump;
  return vtPlainText;
}

TViewType ClassifyFile(const QString& fileName) { return ClassifyBytes(ReadFileHead(fileName)); }
