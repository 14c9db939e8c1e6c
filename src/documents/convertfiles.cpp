// SPDX-License-Identifier: GPL-3.0-or-later
// Import and export of documents through text converters: the dialogs, the new tab an import
// fills, and the messages of failed conversions.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <thread>

#include "config/configuration.h"
#include "documents/filepagecontrol.h"
#include "documents/filetabsheet.h"
#include "documents/progressform.h"
#include "platform/dialogs.h"
#include "platform/shellpaths.h"
#include "platform/textconverterapi.h"
#include "richedit/rtfconverter.h"
#include "richedit/ruxrichedit.h"

namespace {

// The user's text for a failed conversion. A converter that cannot be loaded is a failed
// conversion; its reason follows on a line of its own.
QString FailureText(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const ERtfConverter& e) {
    //: %1 is the converter's message, %2 its error code
    return QCoreApplication::translate("TFilePageControl", "%1 (%2)").arg(e.Message(), QString::number(e.ErrorCode));
  } catch (const EConverterFailure& e) {
    QString text = QCoreApplication::translate("TFilePageControl", "Conversion failed\r\n\r\n%1").arg(e.Message());
    if (!e.Detail().isEmpty()) text += QStringLiteral(": ") + e.Detail();
    return text;
  } catch (...) {
    return QCoreApplication::translate("TFilePageControl", "Conversion failed");
  }
}

// A conversion shows the progress window only once it has run this long, so that small files
// convert without a flash of it.
constexpr int kProgressDelayMs = 250;

// Runs the converter's call on a thread of its own while this thread waits in an event loop:
// the windows stay painted, the progress window follows the converter's percentage, and its
// Cancel asks the converter to stop. The window is disabled meanwhile, so that no command
// starts another conversion or reaches the tab being converted.
TRtfConverter::TRunner ProgressRunner(TProgressForm& progress, QWidget* window, const QString& message) {
  return [&progress, window, message](const std::function<int()>& call) {
    std::atomic<bool> done{false};
    int code = fceNoMemory;
    std::thread worker([&] {
      try {
        code = call();
      } catch (...) {
        code = fceNoMemory;
      }
      done = true;
    });
    QPointer<QWidget> disabled(window && window->isEnabled() ? window : nullptr);
    if (disabled) disabled->setEnabled(false);
    QElapsedTimer running;
    running.start();
    QEventLoop loop;
    QTimer tick;
    bool shown = false;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
      if (done) {
        loop.quit();
        return;
      }
      if (!shown && running.elapsed() >= kProgressDelayMs) {
        progress.SetMessage(message);
        progress.SetRange(0, 100);
        progress.Show();
        shown = true;
      }
      if (shown) progress.SetPosition(TRtfConverter::ReportedPercent());
      if (shown && progress.Cancelled()) TRtfConverter::RequestCancel();
    });
    tick.start(10);
    loop.exec();
    worker.join();
    if (shown) progress.Close();
    if (disabled) disabled->setEnabled(true);
    return code;
  };
}

// Marks a tab as being converted, so that closing it or the window waits for the conversion.
struct TConvertingScope {
  explicit TConvertingScope(TFileTabSheet* t) : Tab(t) { ++Tab->FLoading; }
  ~TConvertingScope() {
    if (Tab) --Tab->FLoading;
  }
  QPointer<TFileTabSheet> Tab;
};

// Where the file name part of a path starts.
qsizetype NameStartOf(const QString& name) { return name.lastIndexOf(QLatin1Char('/')) + 1; }

}  // namespace

bool TFilePageControl::ImportFile(const QString& title, const QString& fileName, const QString& libraryPath,
                                  bool readOnly, QString* error, QString* notice) {
  if (notice) notice->clear();
  TFileTabSheet* tab = NewFile(title, vtRichText);
  std::exception_ptr failure;
  bool cancelled = false;
  try {
    TConvertingScope converting(tab);
    TRtfConverter converter(window(), libraryPath);
    converter.SetRunner(
        ProgressRunner(ProgressForm(), window(), tr("Importing %1").arg(QFileInfo(fileName).fileName())));
    if (converter.IsFormatCorrect(fileName) != 1) throw ERtfConverter(tr("Invalid file format"), -5);
    converter.GetFormatClass(fileName);
    // A converter that reports a failure is not taken at its partial word.
    const int code = converter.ForeignToRtf(*tab->FEditor, fileName, QString());
    cancelled = code == fceUserCancel;
    if (code < 0) throw ERtfConverter(converter.ErrorText(code, tr("Conversion failed")), code);
    if (code > 0 && notice) *notice = converter.ErrorText(code, QString());
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // A cancelled import is no failure to report.
    if (error) *error = cancelled ? QString() : FailureText(failure);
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
  //: %1 is the application's title
  request.Title = tr("%1 - Import Document").arg(FConfig.AppTitle);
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
        //: %1 is the imported file's name, %2 the converter's notice
        Dialogs().MessageBox(tr("%1: %2").arg(QFileInfo(file).fileName(), notice), request.Title,
                             MB_OK | MB_ICONINFORMATION);
    } else if (error.isEmpty()) {
      break;  // cancelled: the files after it are not imported either
    } else {
      Dialogs().MessageBox(error, tr("Import Error"), MB_OK | MB_ICONWARNING);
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
    //: %1 is the application's title, %2 the document's title
    request.Title = tr("%1 - Exporting %2").arg(FConfig.AppTitle, tab->GetTitle());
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
      Dialogs().MessageBox(tr("This document is open.  Please choose another name."), request.Title,
                           MB_OK | MB_ICONERROR);
      continue;
    }
    if (QFileInfo::exists(target) && Dialogs().MessageBox(tr("%1 already exists.  Replace it?").arg(target),
                                                          request.Title, MB_YESNO | MB_ICONWARNING) != IDYES)
      continue;
    bool cancelled = false;
    if (tab->ExportFile(target, converters.Paths[index], converters.ClassNames[index], &ProgressForm(), &cancelled))
      return true;
    if (!cancelled) ReportSaveError(tab, target);
    return false;
  }
}

bool TFileTabSheet::ExportFile(const QString& fileName, const QString& libraryPath, const QString& className,
                               TProgressForm* progress, bool* cancelledOut) {
  QString error;
  bool cancelled = false;
  try {
    TConvertingScope converting(this);
    TRtfConverter converter(window(), libraryPath);
    if (progress)
      converter.SetRunner(ProgressRunner(*progress, window(), tr("Exporting %1").arg(QFileInfo(fileName).fileName())));
    const int code = converter.RtfToForeign(*FEditor, fileName, className);
    cancelled = code == fceUserCancel;
    if (code < 0) throw ERtfConverter(converter.ErrorText(code, tr("Conversion failed")), code);
  } catch (...) {
    error = FailureText(std::current_exception());
  }
  if (error.isEmpty()) {
    FEditor->SetModified(false);
    return true;
  }
  // A cancelled export wrote nothing and is no failure to report.
  if (cancelledOut) *cancelledOut = cancelled;
  if (!cancelled) Dialogs().MessageBox(error, tr("Export Error"), MB_OK | MB_ICONWARNING);
  return false;
}
