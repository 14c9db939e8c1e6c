// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a Qt text document, or a range of it, as RTF.
#pragma once

#include <QByteArray>
#include <QTextDocument>

// The RTF of the document positions [from, to); `to` of -1 means the end of the document. The
// text is written in Windows-1252 with \uN for the characters that code page lacks; pictures
// are written as PNG.
QByteArray WriteRtf(const QTextDocument& doc, int from = 0, int to = -1);
