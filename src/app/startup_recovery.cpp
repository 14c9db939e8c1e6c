// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery question at start-up.
#include "app/startup_recovery.h"

#include <QDir>

#include "app/documenttabs.h"
#include "documents/docjournal.h"
#include "platform/dialogs.h"

namespace {

QString DocumentLine(const TLeftDocument& doc) {
  QString line = doc.FileName.isEmpty() ? doc.Title : QDir::toNativeSeparators(doc.FileName);
  if (doc.FileChanged) line += QStringLiteral(" (the file has changed since; it opens as an untitled copy)");
  return line;
}

}  // namespace

void OfferRecovery(TDocumentTabs& tabs, TDocumentJournals& journals, const QString& appTitle) {
  QStringList unreadable;
  const std::vector<TLeftDocument> left = journals.LeftDocuments(&unreadable);
  QStringList problems;
  if (!left.empty()) {
    QString text =
        appTitle + QStringLiteral(" was not closed properly. Recover the unsaved changes of these documents?\n");
    for (const TLeftDocument& doc : left) text += QStringLiteral("\n") + DocumentLine(doc);
    const int answer = Dialogs().MessageBox(text, appTitle, MB_YESNOLATER | MB_ICONQUESTION);
    if (answer == IDYES) {
      for (const TLeftDocument& doc : left) {
        QString error;
        if (!tabs.RecoverDocument(journals, doc, &error)) problems << DocumentLine(doc) + QStringLiteral(": ") + error;
      }
    } else if (answer == IDNO) {
      for (const TLeftDocument& doc : left) journals.Discard(doc);
    }
  }
  if (!unreadable.isEmpty())
    problems << QStringLiteral("%1 journal(s) of unsaved changes cannot be read.").arg(unreadable.size());
  if (problems.isEmpty()) return;
  Dialogs().MessageBox(QStringLiteral("These unsaved changes could not be recovered; what was kept of them "
                                      "stays in %1:\n\n")
                               .arg(QDir::toNativeSeparators(journals.Store().Folder())) +
                           problems.join(QLatin1Char('\n')),
                       appTitle, MB_OK | MB_ICONWARNING);
}
