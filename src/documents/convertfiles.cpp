// Import and export of documents through text converters: the dialogs, the new tab an import
// fills, and the messages of failed conversions.
#include <QFileInfo>

#include "config/configuration.h"
#include "documents/filepagecontrol.h"
#include "documents/filetabsheet.h"
#include "platform/dialogs.h"
#include "platform/shellpaths.h"
#include "richedit/rtfconverter.h"
#include "richedit/ruxrichedit.h"

namespace {

// The user's text for a failed conversion. A converter that cannot be loaded is a failed
// conversion; its reason follows on a line of its own.
QString FailureText(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const ERtfConverter& e) {
    return e.Message() + QStringLiteral(" (") + QString::number(e.ErrorCode) + QLatin1Char(')');
  } catch (const EConverterFailure& e) {
    QString text = QStringLiteral("Conversion failed\r\n\r\n") + e.Message();
    if (!e.Detail().isEmpty()) text += QStringLiteral(": ") + e.Detail();
    return text;
  } catch (...) {
    return QStringLiteral("Conversion failed");
  }
}

// Where the file name part of a path starts.
qsizetype NameStartOf(const QString& name) { return name.lastIndexOf(QLatin1Char('/')) + 1; }

}  // namespace

bool TFilePageControl::ImportFile(const QString& title, const QString& fileName, const QString& libraryPath,
                                  bool readOnly, QString* error, QString* notice) {
  if (notice) notice->clear();
  TFileTabSheet* tab = NewFile(title, vtRichText);
  std::exception_ptr failure;
  try {
    TRtfConverter converter(window(), libraryPath);
    if (converter.IsFormatCorrect(fileName) != 1) throw ERtfConverter(QStringLiteral("Invalid file format"), -5);
    converter.GetFormatClass(fileName);
    // A converter that reports a failure is not taken at its partial word.
    const int code = converter.ForeignToRtf(*tab->FEditor, fileName, QString());
    if (code < 0) throw ERtfConverter(converter.ErrorText(code, QStringLiteral("Conversion failed")), code);
    if (code > 0 && notice) *notice = converter.ErrorText(code, QString());
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    if (error) *error = FailureText(failure);
    CloseTab(tab);
    return false;
  }
  tab->FOpenedReadOnly = readOnly;
  tab->FEditor->SetReadOnly(readOnly);
  // As after opening a file: the wrap is set again on the loaded text, which lays centred and
  // right-aligned paragraphs out against the window instead of the widest line.
  tab->FEditor->SetWordWrapTo(tab->FWordWrap);
  tab->FEditor->SetModified(false);
  return true;
}

void TFilePageControl::ImportDocuments(const TRtfConverterList& converters) {
  TFileDialogRequest request;
  request.Title = FConfig.AppTitle + QStringLiteral(" - Import Document");
  request.Filter = converters.Filter;
  request.InitialDir = FOpenDir;
  request.AllowMultiSelect = true;
  request.ShowReadOnly = false;
  const TFileDialogResult result = Dialogs().OpenFileDialog(request);
  if (!result.Accepted) return;
  const int index = result.FilterIndex - 1;
  if (index < 0 || index >= converters.Paths.size()) return;
  for (const QString& file : result.Files) {
    QString error, notice;
    if (ImportFile(FConfig.UntitledName, file, converters.Paths[index], result.ReadOnly, &error, &notice)) {
      Change();
      if (!notice.isEmpty())
        Dialogs().MessageBox(QFileInfo(file).fileName() + QStringLiteral(": ") + notice, request.Title,
                             MB_OK | MB_ICONINFORMATION);
    } else {
      Dialogs().MessageBox(error, QStringLiteral("Import Error"), MB_OK | MB_ICONWARNING);
    }
    FOpenDir = QFileInfo(file).absolutePath();
  }
}

bool TFilePageControl::ExportDocument(TFileTabSheet* tab, const TRtfConverterList& converters) {
  if (!tab || converters.Count() == 0) return false;
  TFileDialogRequest request;
  QString proposed = tab->FFileName;
  const qsizetype dot = proposed.lastIndexOf(QLatin1Char('.'));
  if (dot >= NameStartOf(proposed)) proposed.truncate(dot);
  request.FileName = proposed;
  request.Filter = converters.Filter;
  request.OverwritePrompt = false;  // asked below, after the extension is known
  for (;;) {
    request.Title = FConfig.AppTitle + QStringLiteral(" - Exporting ") + tab->GetTitle();
    const TFileDialogResult result = Dialogs().SaveFileDialog(request);
    if (!result.Accepted || result.Files.isEmpty()) return false;
    const int index = result.FilterIndex - 1;
    if (index < 0 || index >= converters.Paths.size()) return false;
    request.FilterIndex = result.FilterIndex;
    QString name = result.Files.first();
    request.FileName = name;
    if (name.indexOf(QLatin1Char('.'), NameStartOf(name)) < 0) {
      QString ext = converters.Filters[index].section(QLatin1Char(';'), 0, 0);
      if (ext.startsWith(QLatin1Char('*'))) ext.remove(0, 1);
      name += ext;
    }
    const QString target = LongPathName(name);
    if ((!tab->FFileName.isEmpty() && SameFileName(tab->FFileName, target)) ||
        IsOpenElsewhere(target, tab)) {
      Dialogs().MessageBox(QStringLiteral("This document is open.  Please choose another name."), request.Title,
                           MB_OK | MB_ICONERROR);
      continue;
    }
    if (QFileInfo::exists(target) &&
        Dialogs().MessageBox(target + QStringLiteral(" already exists.  Replace it?"), request.Title,
                             MB_YESNO | MB_ICONWARNING) != IDYES)
      continue;
    if (tab->ExportFile(target, converters.Paths[index], converters.ClassNames[index])) return true;
    ReportSaveError(tab, target);
    return false;
  }
}

bool TFileTabSheet::ExportFile(const QString& fileName, const QString& libraryPath, const QString& className) {
  QString error;
  try {
    TRtfConverter converter(window(), libraryPath);
    const int code = converter.RtfToForeign(*FEditor, fileName, className);
    if (code < 0) throw ERtfConverter(converter.ErrorText(code, QStringLiteral("Conversion failed")), code);
  } catch (...) {
    error = FailureText(std::current_exception());
  }
  if (error.isEmpty()) {
    FEditor->SetModified(false);
    return true;
  }
  Dialogs().MessageBox(error, QStringLiteral("Export Error"), MB_OK | MB_ICONWARNING);
  return false;
}
