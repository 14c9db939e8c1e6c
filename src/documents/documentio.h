// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file loading and saving of a document's editor, as plain text or RTF by the editor's mode,
// through the editor's line list (TRuxRichEditStrings). Until the editor holds its own line list,
// one is kept beside each editor here; then these bodies forward to the editor's.
#pragma once

#include <QString>

class TFileDumpSource;
class TRuxRichEdit;

// Replaces the editor's text with the file. Raises EOpenError (message: the file name) when the
// file cannot be read or its content cannot be loaded; the editor is then left as it was.
void LoadDocumentFile(TRuxRichEdit* editor, const QString& fileName);
// Replaces the editor's text with bytes, as plain text or RTF by the editor's mode; false when
// they cannot be loaded (the editor is then left as it was). Saving writes the text back in the
// encoding and with the line breaks found here.
bool LoadDocumentBytes(TRuxRichEdit* editor, const QByteArray& bytes);
// Writes the editor's text to the file through a temporary file and a rename, in the encoding
// and with the line breaks it was read with (UTF-8 and LF for a new document). False on any
// error; the old file is then left whole. A document showing a file dump (dump) writes its dump
// text, streamed from the dumped file; it fails when that file no longer holds what was opened.
bool SaveDocumentFile(TRuxRichEdit* editor, TFileDumpSource* dump, const QString& fileName);
