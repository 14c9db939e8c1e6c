// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a file dump: checks on the file, its line source in the editor, and the message that
// tells the user once when the file changes under the dump.
#include "documents/loadfiledump.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include "documents/dumpsource.h"
#include "documents/filedump.h"
#include "documents/openerror.h"
#include "platform/dialogs.h"
#include "richedit/ruxrichedit.h"

namespace {
const QString Quote = QStringLiteral("\"");
}  // namespace

QString DumpTooLargeReason() {
  return QCoreApplication::translate("TFilePageControl",
                                     "The file is too large to be shown as a file dump: its offsets do not fit "
                                     "the dump's 8 hexadecimal digits (4 GiB).");
}

QString DumpChangedMessage(const QString& fileName) {
  return QCoreApplication::translate("TFilePageControl",
                                     "The file \"%1\" has been changed or replaced on disk since it was opened as "
                                     "a file dump.  What the dump shows may no longer match the file, and lines "
                                     "that can no longer be read are shown blank.\n\nClose the document and open "
                                     "the file again to see its current content.")
      .arg(fileName);
}

bool LoadFileDump(const QString& fileName, TRuxRichEdit* editor, int64_t& fileSize, const QString& appTitle,
                  QString* reason, std::shared_ptr<TFileDumpSource>* shown) {
  const QFileInfo info(fileName);
  if (!info.exists())
    throw EOpenError(QStringLiteral("FindFirstFile(") + Quote + fileName + Quote +
                     QStringLiteral(") failed."));
  // Only a regular file has an end: a FIFO would block the open, a device never ends.
  if (!info.isFile()) return false;
  if (uint64_t(info.size()) > DumpMaxFileSize) {
    if (reason) *reason = DumpTooLargeReason();
    return false;
  }
  const std::shared_ptr<TFileDumpSource> source = TFileDumpSource::Open(fileName);
  if (!source) return false;
  if (uint64_t(source->FileSize()) > DumpMaxFileSize) {  // it grew since it was looked at
    if (reason) *reason = DumpTooLargeReason();
    return false;
  }
  // Told from the event loop: the change is noticed while lines are read, during a paint.
  QPointer<TRuxRichEdit> target(editor);
  source->SetChangeHandler([target, fileName, appTitle] {
    QTimer::singleShot(0, target, [fileName, appTitle] {
      //: %1 is the application's title
      Dialogs().MessageBox(DumpChangedMessage(fileName),
                           QCoreApplication::translate("TFilePageControl", "%1 - File Dump").arg(appTitle),
                           MB_OK | MB_ICONWARNING);
    });
  });
  fileSize = source->FileSize();
  const QString editorFileName = editor->GetFileName();  // clearing the lines keeps the name
  editor->Clear();
  editor->SetFileName(editorFileName);
  editor->SetLineSource(source);
  if (shown) *shown = source;
  return true;
}
