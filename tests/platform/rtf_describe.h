// Test helper: a readable description of a text document's text and formats, so that RTF round
// trips compare what the control shows rather than RTF text.
#pragma once

#include <QString>
#include <QTextDocument>

#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// One line per block: its paragraph format, list, and each run with its effective character
// format. Values are in twips and points so that unit rounding does not hide or fake a change.
QString DescribeDocument(const QTextDocument& doc);
// The effective character format of the character at a position, as DescribeDocument shows it.
QString DescribeCharAt(const QTextDocument& doc, int position);
// The plain text with U+2029 between blocks replaced by '\n'.
QString DocumentText(const QTextDocument& doc);
