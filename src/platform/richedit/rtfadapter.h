// The control's link to the RTF reader and writer. The declarations match those of the reader
// and writer units; until those are built in, rtfstub.cpp supplies versions that fail cleanly.
#pragma once

#include <QByteArray>
#include <QString>

class QTextCursor;
class QTextDocument;

// Inserts the RTF at the cursor as one edit; false with a reason when the RTF is not readable.
bool ReadRtf(const QByteArray& rtf, QTextCursor& cursor, QString* error);
// The RTF of [from, to) of the document (to -1: the end).
QByteArray WriteRtf(const QTextDocument& doc, int from, int to);

inline bool RtfAdapterRead(const QByteArray& rtf, QTextCursor& cursor, QString* error) {
  return ReadRtf(rtf, cursor, error);
}
inline QByteArray RtfAdapterWrite(const QTextDocument& doc, int from, int to) {
  return WriteRtf(doc, from, to);
}
