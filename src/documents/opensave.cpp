// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and saving documents: the File menu's commands, their questions and their messages.
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

#include "config/configuration.h"
#include "richedit/fileclassify.h"
#include "documents/documentio.h"
#include "documents/filepagecontrol.h"
#include "documents/filetabsheet.h"
#include "documents/openerror.h"
#include "platform/dialogs.h"
#include "platform/filedata.h"
#include "platform/safesave.h"
#include "platform/shellpaths.h"
#include "richedit/ruxrichedit.h"

namespace {

QString SavingCaption(const DEFAULTS& config, const TFileTabSheet* tab) {
  //: %1 is the application's title, %2 the document's title
  return QCoreApplication::translate("TFilePageControl", "%1 - Saving %2").arg(config.AppTitle, tab->FFileTitle);
}

// The caption of the open command's questions.
QString OpenDocumentCaption(const DEFAULTS& config) {
  //: %1 is the application's title
  return QCoreApplication::translate("TFilePageControl", "%1 - Open Document").arg(config.AppTitle);
}

// A save of the file that was cut off left the file's earlier content beside it: the user
// chooses between that copy (Yes), the file as it is now (No) and not opening it (Cancel).
bool OfferInterruptedSaveBackup(const QString& fileName) {
  const QStringList backups = InterruptedSaveBackups(fileName);
  if (backups.isEmpty()) return true;
  const int answer = Dialogs().MessageBox(
      QCoreApplication::translate("TFilePageControl",
                                  "Saving \"%1\" was cut off before it finished, so the file may be incomplete.  "
                                  "A copy of the file as it was before that save was kept.\n\nRestore the file "
                                  "from that copy?  (No opens the file as it is now and removes the copy.)")
          .arg(fileName),
      OpenDocumentCaption(Configuration()), MB_YESNOCANCEL | MB_ICONWARNING);
  if (answer == IDNO) DiscardSaveBackups(fileName);
  if (answer != IDYES) return answer == IDNO;
  QString error;
  if (RestoreSaveBackup(fileName, backups.first(), &error)) return true;
  ShowOpenError(fileName, error);
  return false;
}

// The name part of a path: full stops in folder names do not count as extensions.
qsizetype NameStart(const QString& path) { return path.lastIndexOf(QLatin1Char('/')) + 1; }

}  // namespace

void ShowOpenError(const QString& fileName, const QString& reason) {
  QString text = QCoreApplication::translate("TFilePageControl", "Error opening file \"%1\".").arg(fileName);
  if (!reason.isEmpty()) text += QStringLiteral("\n\n") + reason;
  Dialogs().MessageBox(text, QCoreApplication::translate("TFilePageControl", "File Open Error"), MB_OK | MB_ICONERROR);
}

bool TFilePageControl::OpenDocument(const QString& fileName, bool readOnly) {
  if (TFileTabSheet* open = FindTab(fileName)) {
    SetActiveTab(open);
    return true;
  }
  // A folder, FIFO, device or socket is refused before anything opens it (reading a FIFO or a
  // device could block). A name that does not exist goes the way of any file that cannot be
  // read: its tab is made, and closed again when the reading fails.
  if (QFileInfo::exists(fileName) && !IsRegularFile(fileName)) {
    ShowOpenError(fileName, {});
    return false;
  }
  if (!OfferInterruptedSaveBackup(fileName)) return false;
  const TViewType viewType = ClassifyFile(fileName);
  // A dump is never written back; a write-protected file opens read-only for every user, so
  // that Save asks before writing over it (the superuser could write it without a word).
  if (viewType == vtFileDump || IsWriteProtectedFile(fileName)) readOnly = true;
  try {
    OpenFile(fileName, readOnly, viewType);
  } catch (const EOpenError& e) {
    ShowOpenError(fileName, e.Reason);
    return false;
  } catch (const std::exception&) {
    ShowOpenError(fileName, {});
    return false;
  }
  FConfig.MRU.Add(LongPathName(fileName));
  Change();
  return true;
}

bool TFilePageControl::ChangedOnDisk(const TFileTabSheet* tab) const {
  // A file that is gone is simply written again; one that was never read has nothing to compare.
  if (!tab || tab->FFileName.isEmpty() || !tab->FDiskKnown) return false;
  // A change by another program shows as another size or modification time; a change of
  // permissions alone is none.
  TFileStamp now;
  return FileStampOf(tab->FFileName, now) &&
         (now.Size != tab->FDiskStamp.Size || now.ModifiedNs != tab->FDiskStamp.ModifiedNs);
}

void TFilePageControl::CheckChangedFiles() {
  if (FCheckingFiles) return;  // the question itself activates the window again
  FCheckingFiles = true;
  for (int i = 0; i < count(); ++i) {
    QPointer<TFileTabSheet> tab(Tab(i));
    // A changed document is asked about when it is saved; a dump is read-only and stays as read.
    if (!tab || tab->FLoading || tab->GetModified() || tab->FViewType == vtFileDump || !ChangedOnDisk(tab))
      continue;
    TFileStamp now;
    FileStampOf(tab->FFileName, now);
    const int answer = Dialogs().MessageBox(
        tr("%1 has been changed by another program.  Do you want to reload it?").arg(tab->FFileName), FConfig.AppTitle,
        MB_YESNO | MB_ICONQUESTION);
    if (!tab) continue;
    if (answer != IDYES || tab->GetModified()) {
      tab->FDiskStamp = now;  // asked once for this change
      continue;
    }
    try {
      ReloadFile(tab);
    } catch (const std::exception&) {
      tab->FDiskStamp = now;
      ShowOpenError(tab->FFileName, {});
    }
  }
  FCheckingFiles = false;
}

void TFilePageControl::NewDocument(TViewType viewType) {
  NewFile(FConfig.UntitledName, viewType);
  Change();
}

void TFilePageControl::OpenDocuments() {
  const DEFAULTS& config = FConfig;
  TFileDialogRequest request;
  request.Title = OpenDocumentCaption(config);
  request.Filter = config.Filters.GetDialogFilter();
  request.InitialDir = FOpenDir;
  request.AllowMultiSelect = true;
  request.ShowReadOnly = true;
  const TFileDialogResult result = Dialogs().OpenFileDialog(request);
  if (!result.Accepted) return;
  for (const QString& file : result.Files) OpenDocument(file, result.ReadOnly);
  if (!result.Files.isEmpty()) FOpenDir = QFileInfo(result.Files.first()).absolutePath();
}

void TFilePageControl::SaveAllDocuments() {
  //: %1 is the application's title; "File | Save All" names the menu command
  Dialogs().MessageBox(tr("Sorry.  This feature is not yet implemented."),
                       tr("%1 - File | Save All").arg(FConfig.AppTitle), MB_OK | MB_ICONWARNING);
}

bool TFilePageControl::QuerySaveChanges(TFileTabSheet* tab, const QString& reason) {
  if (!tab) return true;
  SetActiveTab(tab);
  if (!tab->CloseActiveOleObjects(false)) return false;
  if (!tab->GetModified()) return true;
  const int answer = Dialogs().MessageBox(
      //: %1 is what is about to happen: "closing" or "reloading"
      tr("This document has been changed.  Save before %1?").arg(reason), tab->FFileTitle,
      MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer == IDYES) return SaveDocument(tab);
  return answer == IDNO;
}

bool TFilePageControl::SaveDocument(TFileTabSheet* tab) {
  // A tab whose file is still being read holds no whole document yet: saving it would write
  // the partial text over its file.
  if (!tab || tab->FLoading) return false;
  if (tab->FFileName.isEmpty() || tab->GetReadOnly()) return SaveDocumentAs(tab);
  if (ChangedOnDisk(tab)) {
    const int answer = Dialogs().MessageBox(
        tr("%1 has been changed by another program since it was opened. Save anyway?").arg(tab->FFileName),
        SavingCaption(FConfig, tab), MB_YESNO | MB_ICONWARNING);
    if (answer != IDYES) return false;
  }
  if (SaveFile(tab)) return true;
  ReportSaveError(tab, tab->FFileName);
  return false;
}

bool TFilePageControl::SaveDocumentAs(TFileTabSheet* tab) {
  if (!tab || tab->FLoading) return false;
  const TEditorDefaults& config = FEditorDefaults;
  QString proposed = tab->FFileName.isEmpty() ? QStringLiteral("*") : tab->FFileName;
  QString ext, typeName;
  switch (tab->FViewType) {
    case vtPlainText:
      ext = config.TextExt;
      typeName = tr("Plain Text File");
      break;
    case vtRichText:
      ext = config.RtfExt;
      typeName = tr("Rich Text (RTF) File");
      break;
    default:
      ext = config.DumpExt;
      typeName = tr("File Dump Text File");
      break;
  }
  if (tab->FViewType != vtPlainText && tab->FViewType != vtRichText && !tab->FFileName.isEmpty()) {
    // The dump of /bin/tool.exe is proposed as /bin/tool.hex. The dump extension always ends
    // the proposal, so that it never names the dumped file itself (a.tar.gz gives a.tar.hex,
    // .cache gives .cache.hex).
    const qsizetype dot = proposed.lastIndexOf(QLatin1Char('.'));
    if (dot > NameStart(proposed)) proposed.truncate(dot);
    proposed += QLatin1Char('.') + ext;
  } else if (proposed.indexOf(QLatin1Char('.'), NameStart(proposed)) < 0) {
    proposed += QLatin1Char('.') + ext;  // an untitled plain-text document: *.txt
  }

  TFileDialogRequest request;
  request.DefaultExt = ext;
  // The patterns after the bars are the dialog's, not texts.
  request.Filter = typeName + QStringLiteral(" (*.") + ext + QStringLiteral(")|*.") + ext + QLatin1Char('|') +
                   tr("All Files (*.*)") + QStringLiteral("|*.*");
  request.FileName = proposed;
  request.OverwritePrompt = true;
  request.ShowReadOnly = false;
  for (;;) {
    request.Title = SavingCaption(FConfig, tab);
    const TFileDialogResult result = Dialogs().SaveFileDialog(request);
    if (!result.Accepted || result.Files.isEmpty()) return false;
    const QString chosen = result.Files.first();
    request.FileName = chosen;
    if (IsOpenElsewhere(chosen, tab)) {
      Dialogs().MessageBox(tr("This document is open in another window.  Please choose another name."), request.Title,
                           MB_OK | MB_ICONERROR);
      continue;
    }
    if (!tab->FFileName.isEmpty() && SameFileName(LongPathName(chosen), tab->FFileName) &&
        tab->GetReadOnly()) {
      const int answer = Dialogs().MessageBox(tr("This document was opened as Read-Only.  Do you want to save the "
                                                 "document to the original file anyway?"),
                                              request.Title, MB_YESNO | MB_ICONQUESTION);
      if (answer != IDYES) continue;
    }
    if (SaveFileAs(tab, chosen)) {
      FConfig.MRU.Add(LongPathName(chosen));
      RenameFile(tab, chosen);
      return true;
    }
    ReportSaveError(tab, chosen);
    return false;
  }
}

void TFilePageControl::ReportSaveError(TFileTabSheet* tab, const QString& fileName) {
  if (!tab) return;
  Dialogs().MessageBox(
      tr("Unable to save document as %1.  \n\nThe destination file or folder may be write-protected (read-only) "
         "or the destination drive may be full.  Try a different file name or folder.")
          .arg(fileName),
      SavingCaption(FConfig, tab), MB_OK | MB_ICONERROR);
}

bool TFilePageControl::CloseDocument(TFileTabSheet* tab) {
  if (!tab) return false;
  // A tab whose file is still being read stays until the reading ends.
  if (tab->FLoading) return false;
  SetActiveTab(tab);
  //: Fills "Save before %1?"
  const bool closed = QuerySaveChanges(tab, tr("closing"));
  if (closed) {
    CloseTab(tab);
    emit DocumentClosed();
  }
  // The keyboard focus goes back to the active editor, after the question or to the next tab.
  Change();
  return closed;
}

bool TFilePageControl::CloseAllDocuments() {
  bool ok = true;
  while (count() > 0)
    if (!CloseDocument(ActiveTab())) {
      ok = false;
      break;
    }
  Change();
  return ok;
}

bool TFilePageControl::CloseQuery(QStringList* released) {
  DEFAULTS& config = FConfig;
  // While a file is being read into a tab, the window stays: the reading runs on its stack.
  for (int i = 0; i < count(); ++i)
    if (Tab(i)->FLoading) return false;
  config.OpenFiles.clear();
  for (int i = 0; i < count(); ++i) {
    TFileTabSheet* tab = Tab(i);
    //: Fills "Save before %1?"
    if (!QuerySaveChanges(tab, tr("closing"))) return false;
    const QString name = tab->FFileName.trimmed();
    if (name.isEmpty()) continue;
    if (config.RememberOpenFiles) config.OpenFiles.append(name);
    if (released) released->append(name);
  }
  return true;
}

void TFilePageControl::ViewAs(TFileTabSheet* tab, TViewType viewType) {
  if (!tab || tab->FLoading || viewType == tab->FViewType) return;
  //: Fills "Save before %1?"
  if (!QuerySaveChanges(tab, tr("reloading"))) return;
  try {
    SetViewType(tab, viewType);
  } catch (const EOpenError& e) {
    // The tab keeps its new view with whatever was read, read-only: a plain Save must not
    // write that partial or empty text over the file it still names.
    tab->FEditor->SetReadOnly(true);
    ShowOpenError(tab->FFileName, e.Reason);
  } catch (const std::exception&) {
    tab->FEditor->SetReadOnly(true);
    ShowOpenError(tab->FFileName, {});
  }
}
