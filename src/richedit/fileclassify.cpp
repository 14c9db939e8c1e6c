// SPDX-License-Identifier: GPL-3.0-or-later
// File classification by content: the one place that reads a file's first bytes to judge it.
#include "richedit/fileclassify.h"

#include "platform/textcodec.h"
#include "platform/trace.h"

#include <QFile>
#include <QFileInfo>

bool IsRegularFile(const QString& fileName) {
  TraceClass trace(tlRead, "IsRegularFile", [&] { return QStringLiteral("filepath = ") + fileName.left(TraceTextLimit); });
  return !fileName.isEmpty() && QFileInfo(fileName).isFile();
}

QByteArray ReadFileHead(const QString& fileName, int size) {
  TraceClass trace(tlOperation, "ReadFileHead");
  if (!IsRegularFile(fileName)) return QByteArray();
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  // The buffer starts with undefined bytes; only the first total bytes are ever filled.
  QByteArray head(size, Qt::Uninitialized);
  qint64 total = 0;
  while (total < size) {  // a short read is not yet the end of the file
    const qint64 n = file.read(head.data() + total, size - total);
    // A read error drops the bytes already read, so callers see the same empty result as for a
    // file that cannot be opened.
    if (n < 0) return QByteArray();
    if (n == 0) break;
    total += n;
  }
  // Cuts off the unfilled rest when the file is shorter than size.
  head.truncate(total);
  return head;
}

bool IsRtfHead(const QByteArray& head) {
  TraceClass trace(tlRead, "IsRtfHead");
  return head.startsWith("{\\rtf");
}
bool IsBinaryHead(const QByteArray& head) {
  TraceClass trace(tlRead, "IsBinaryHead");
  // UTF-16 and UTF-32 text has zero bytes of its own.
  const QByteArray start = head.left(BinaryTestSize);
  return start.contains('\0') && !DetectWideEncoding(start, nullptr);
}

TViewType ClassifyBytes(const QByteArray& head) {
  TraceClass trace(tlOperation, "ClassifyBytes");
  // Rich text is tested first, so a zero byte further on does not turn it into a dump. An empty
  // head fails both tests and counts as plain text.
  if (IsRtfHead(head)) return vtRichText;
  if (IsBinaryHead(head)) return vtFileDump;
  return vtPlainText;
}

TViewType ClassifyFile(const QString& fileName) {
  TraceClass trace(tlOperation, "ClassifyFile", [&] { return QStringLiteral("filepath = ") + fileName.left(TraceTextLimit); });
  return ClassifyBytes(ReadFileHead(fileName));
}
