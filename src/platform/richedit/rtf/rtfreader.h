// SPDX-License-Identifier: GPL-3.0-or-later
// Reads an RTF document into a Qt text document.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTextCursor>

// Inserts the RTF document at the cursor, replacing its selection, as one undoable edit. Damaged
// input is loaded as far as it can be recovered; false (with a message in `error`) only when the
// bytes are not RTF at all, and then nothing changes.
bool ReadRtf(const QByteArray& rtf, QTextCursor& cursor, QString* error = nullptr);

// The box that stands for a picture that cannot be shown: grey, framed and crossed, side pixels
// square.
QImage MissingPictureBox(int side);
