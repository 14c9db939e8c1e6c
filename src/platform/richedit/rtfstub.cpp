// Stand-in for the RTF reader and writer until they are built in: reading fails with a clear
// reason and writing gives nothing, so streams report an error instead of losing data.
// Delete this file when src/platform/richedit/rtf/ provides ReadRtf and WriteRtf.
#include "platform/richedit/rtfadapter.h"

#include <QTextCursor>
#include <QTextDocument>

bool ReadRtf(const QByteArray&, QTextCursor&, QString* error) {
  if (error) *error = QStringLiteral("RTF reading is not available.");
  return false;
}

QByteArray WriteRtf(const QTextDocument&, int, int) { return QByteArray(); }
