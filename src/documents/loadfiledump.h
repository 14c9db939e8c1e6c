// SPDX-License-Identifier: GPL-3.0-or-later
// Showing a file as a file dump in an editor: the dump is read from the file as it is shown.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class TFileDumpSource;
class TRuxRichEdit;

// Shows fileName as a file dump in the editor: its lines are made on demand from the file, which
// stays open for reading while the editor shows them, so opening takes the same short time for
// any size. fileSize receives the file's size. Returns false when the file is not a regular
// file, cannot be opened, or is too large for the dump's 32-bit offsets (reason then says so);
// the editor is then not touched. A file that does not exist raises EOpenError
// ("FindFirstFile(...) failed."). When the file changes, shrinks or is replaced on disk while it
// is shown, the user is told once (see DumpChangedMessage), in a box captioned with appTitle.
// The caller has turned word wrap off; the editor is read-only while it shows the dump. shown,
// when given, receives the dump the editor shows (saving the document writes it).
bool LoadFileDump(const QString& fileName, TRuxRichEdit* editor, int64_t& fileSize,
                  const QString& appTitle, QString* reason = nullptr,
                  std::shared_ptr<TFileDumpSource>* shown = nullptr);

// Why a file is refused as too large for a dump.
QString DumpTooLargeReason();
// What the user is told when a file changes on disk while its dump is shown.
QString DumpChangedMessage(const QString& fileName);
