// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery question at start-up.
#include "app/startup_recovery.h"

#include <QCoreApplication>
#include <QDir>

#include "app/documenttabs.h"
#include "documents/docjournal.h"
#include "platform/dialogs.h"

namespace {

// Puts one question to the user about all the documents left in the journals and acts on the
// single answer for the whole list. Documents that fail to recover and the count of unreadable
// journals gather in one list of problems, which a second box shows at the end, so a start brings
// up at most two boxes. Text looks every string up under the main form's translation context; its
// count matters only to plural forms, and -1 means there is none.
QString Text(const char* text, int count = -1) {
  return QCoreApplication::translate("TQorMainForm", text, nullptr, count);
}

// The question and the problem report both use this line, so a document reads the same in each. A
// document without a file name goes by its title.
QString DocumentLine(const TLeftDocument& doc) {
  QString line = doc.FileName.isEmpty() ? doc.Title : QDir::toNativeSeparators(doc.FileName);
  //: One line of the recovery question: %1 is the document's file name or title.
  if (doc.FileChanged)
    line = Text(QT_TRANSLATE_NOOP("TQorMainForm", "%1 (the file has changed since; it opens as an untitled copy)"))
               .arg(line);
  return line;
}

}  // namespace

void OfferRecovery(TDocumentTabs& tabs, TDocumentJournals& journals, const QString& appTitle) {
  QStringList unreadable;
  const std::vector<TLeftDocument> left = journals.LeftDocuments(&unreadable);
  QStringList problems;
  if (!left.empty()) {
    //: %1 is the program's title; the documents follow, one on each line.
    QString text =
        Text(QT_TRANSLATE_NOOP("TQorMainForm",
                               "%1 was not closed properly. Recover the unsaved changes of these documents?\n"))
            .arg(appTitle);
    // The names are appended after arg() has put in the title, so a "%1" inside a file name stays
    // as it is.
    for (const TLeftDocument& doc : left) text += QStringLiteral("\n") + DocumentLine(doc);
    // Any answer but IDYES or IDNO touches no journal, so the same documents can be offered again.
    const int answer = Dialogs().MessageBox(text, appTitle, MB_YESNOLATER | MB_ICONQUESTION);
    if (answer == IDYES) {
      for (const TLeftDocument& doc : left) {
        QString error;
        // A failure is noted and the loop goes on to the next document. The two-argument arg()
        // fills both places in one pass, so a file named "50%2.txt" does not swallow the error
        // text.
        if (!tabs.RecoverDocument(journals, doc, &error))
          problems << Text(QT_TRANSLATE_NOOP("TQorMainForm", "%1: %2")).arg(DocumentLine(doc), error);
      }
    } else if (answer == IDNO) {
      for (const TLeftDocument& doc : left) journals.Discard(doc);
    }
  }
  // This runs whatever the answer was, and also when no document was left to ask about.
  if (!unreadable.isEmpty())
    problems << Text(QT_TRANSLATE_N_NOOP("TQorMainForm", "%n journal(s) of unsaved changes cannot be read."),
                     int(unreadable.size()));
  if (problems.isEmpty()) return;
  //: %1 is the folder of the journals; the problems follow, one on each line.
  Dialogs().MessageBox(Text(QT_TRANSLATE_NOOP("TQorMainForm",
                                              "These unsaved changes could not be recovered; what was kept of them "
                                              "stays in %1:\n\n"))
                               .arg(QDir::toNativeSeparators(journals.Store().Folder())) +
                           problems.join(QLatin1Char('\n')),
                       appTitle, MB_OK | MB_ICONWARNING);
}
