// Reading a file into its dump text while the progress window stays responsive.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class TProgressForm;
class TRuxRichEdit;

// Bytes read from the file at a time.
constexpr int DumpReadBlockSize = 32768;
// How long the reading loop works between two turns of the event queue. Pumping per line would
// cost more than building the text; a few milliseconds keep the window responsive and Cancel
// takes effect within one step.
constexpr int DumpPumpIntervalMs = 8;

// The first stage of LoadFileDump: shows the progress window, reads fileName in blocks and builds
// its whole dump text into text. fileSize receives the number of bytes dumped (when the reading
// stopped early, the number read until then). Returns false when the user pressed Cancel, the
// file is not a regular file, cannot be opened or read, or is larger than maxFileSize (0: what
// MaxDumpFileSize allows for this computer's memory), whatever size it reported; reason then
// says why when the user should know. A file that does not exist raises EOpenError
// ("FindFirstFile(...) failed."). The progress window stays open on success, for the loading
// stage.
bool ReadFileDump(const QString& fileName, TProgressForm& progress, QByteArray& text,
                  int64_t& fileSize, QString* reason = nullptr, uint64_t maxFileSize = 0);

// Builds the dump of fileName and loads it into the editor as plain text: ReadFileDump, then the
// loading stage with its own progress message (Cancel is no longer polled there). fileSize
// receives the bytes dumped. False when reading failed or was cancelled, or the editor went
// away while events ran; the editor is then not touched. The caller has turned word wrap off
// and sets the editor read-only after a success.
bool LoadFileDump(const QString& fileName, TRuxRichEdit* editor, int64_t& fileSize,
                  TProgressForm& progress, QString* reason = nullptr);

// Why a file is refused as too large for a dump.
QString DumpTooLargeReason();
