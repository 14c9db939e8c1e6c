// The reading loop of the file dump: blocks of 32 KiB into a buffer reserved up front, the
// progress bar and the event queue served on a time budget, Cancel polled after every block.
#include "documents/loadfiledump.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "documents/documentio.h"
#include "documents/filedump.h"
#include "documents/openerror.h"
#include "documents/progressform.h"
#include "platform/sysmemory.h"
#include "richedit/ruxrichedit.h"

namespace {

const QString Quote = QStringLiteral("\"");
const QString PressCancel = QStringLiteral("\n\r\n\rPress Cancel to abort.");

void PumpEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// The bar's range is an int: large files are shown in coarser units.
int BarShift(int64_t size) {
  int shift = 0;
  while ((size >> shift) > std::numeric_limits<int>::max()) ++shift;
  return shift;
}

// Reads until the block is full or the file ends, so that only the file's last line is short.
qint64 ReadBlock(QFile& file, char* block) {
  qint64 got = 0;
  while (got < DumpReadBlockSize) {
    const qint64 n = file.read(block + got, DumpReadBlockSize - got);
    if (n < 0) return -1;
    if (n == 0) break;
    got += n;
  }
  return got;
}

}  // namespace

QString DumpTooLargeReason() {
  return QStringLiteral("The file is too large to be shown as a file dump in this computer's memory.");
}

bool ReadFileDump(const QString& fileName, TProgressForm& progress, QByteArray& text,
                  int64_t& fileSize, QString* reason, uint64_t maxFileSize) {
  const QFileInfo info(fileName);
  if (!info.exists())
    throw EOpenError(QStringLiteral("FindFirstFile(") + Quote + fileName + Quote +
                     QStringLiteral(") failed."));
  // Only a regular file has an end: a FIFO would block the open, a device never ends.
  if (!info.isFile()) return false;
  fileSize = info.size();
  const uint64_t limit = maxFileSize ? maxFileSize : MaxDumpFileSize(PhysicalMemoryBytes());
  if (uint64_t(fileSize) > limit) {
    if (reason) *reason = DumpTooLargeReason();
    return false;
  }

  const int shift = BarShift(fileSize);
  progress.SetMessage(progress.AppTitle() + QStringLiteral(" is reading ") + Quote + fileName +
                      Quote + QStringLiteral(".") + PressCancel);
  progress.SetRange(0, int(fileSize >> shift));
  progress.Show();
  PumpEvents();

  bool ok = true;
  QByteArray buffer;
  // Reserved for the size read above; a file that grows meanwhile makes the buffer grow, within
  // the same limit.
  try {
    buffer.resize(qsizetype(DumpTextSize(uint64_t(fileSize))));
    AdviseLargeBuffer(buffer.data(), size_t(buffer.size()));
  } catch (const std::bad_alloc&) {
    if (reason) *reason = DumpTooLargeReason();
    progress.Close();
    return false;
  }
  const QByteArray heading = DumpHeadingLine();
  std::memcpy(buffer.data(), heading.constData(), size_t(heading.size()));
  qsizetype used = heading.size();

  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    ok = false;
  } else {
    QByteArray block(DumpReadBlockSize, Qt::Uninitialized);
    uint64_t offset = 0;
    QElapsedTimer sincePump;
    sincePump.start();
    for (;;) {
      const qint64 got = ReadBlock(file, block.data());
      if (got < 0) { ok = false; break; }
      if (got == 0) break;
      // A file that reported a smaller size (a pseudo-file may report none and never end) is
      // refused as soon as it passes the limit, and the buffer never grows past the limit's.
      if (offset + uint64_t(got) > limit) {
        if (reason) *reason = DumpTooLargeReason();
        ok = false;
        break;
      }
      const qsizetype need = qsizetype((got + DumpBytesPerLine - 1) / DumpBytesPerLine) * DumpLineSize;
      if (used + need > buffer.size()) {
        try {
          buffer.resize(std::max(std::min(buffer.size() * 2, qsizetype(DumpTextSize(limit))), used + need));
          AdviseLargeBuffer(buffer.data(), size_t(buffer.size()));
        } catch (const std::bad_alloc&) {
          if (reason) *reason = DumpTooLargeReason();
          ok = false;
          break;
        }
      }
      char* end = WriteDumpLines(buffer.data() + used,
                                 reinterpret_cast<const unsigned char*>(block.constData()),
                                 size_t(got), offset);
      used = end - buffer.constData();
      offset += uint64_t(got);
      if (sincePump.elapsed() >= DumpPumpIntervalMs) {
        progress.SetPosition(int(std::min<uint64_t>(offset, uint64_t(fileSize)) >> shift));
        PumpEvents();
        sincePump.restart();
      }
      if (progress.Cancelled()) { ok = false; break; }
    }
    file.close();
    fileSize = int64_t(offset);
  }
  if (!ok) {
    progress.Close();
    return false;
  }
  buffer.truncate(used);
  text = std::move(buffer);
  return true;
}

bool LoadFileDump(const QString& fileName, TRuxRichEdit* editor, int64_t& fileSize,
                  TProgressForm& progress, QString* reason) {
  QPointer<TRuxRichEdit> target(editor);
  QByteArray text;
  if (!ReadFileDump(fileName, progress, text, fileSize, reason)) return false;
  progress.SetMessage(progress.AppTitle() + QStringLiteral(" has finished reading ") + Quote +
                      fileName + Quote + QStringLiteral(" and is preparing the file dump.") +
                      PressCancel);
  progress.SetRange(0, 2);
  PumpEvents();
  // The tab may have been closed while events ran.
  if (!target) {
    progress.Close();
    return false;
  }
  const QString editorFileName = target->GetFileName();  // clearing the lines keeps the name
  target->Clear();
  target->SetFileName(editorFileName);
  progress.SetPosition(1);
  PumpEvents();
  if (!target) {
    progress.Close();
    return false;
  }
  // Exactly the bytes written, so that saving the dump writes the dump text.
  const bool loaded = LoadDocumentBytes(target, text);
  text = QByteArray();
  if (!loaded) {
    progress.Close();
    return false;
  }
  progress.SetPosition(2);
  PumpEvents();
  progress.Close();
  return bool(target);
}
