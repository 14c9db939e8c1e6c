// SPDX-License-Identifier: GPL-3.0-or-later
// Printing from the command line: the request is checked whole, then each file opens in a tab
// that is never shown, as the window opens it, and prints with the job the print dialog runs.
#include "app/printfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>

#include <cstdio>
#include <exception>

#include "config/configuration.h"
#include "documents/filepagecontrol.h"
#include "documents/filetabsheet.h"
#include "documents/openerror.h"
#include "platform/printers.h"
#include "richedit/fileclassify.h"

namespace {

void Report(const QString& message) {
  const QByteArray line = (QStringLiteral("qor: ") + message + QLatin1Char('\n')).toLocal8Bit();
  std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
  std::fflush(stderr);
}

// The messages are the command line's (qor --print); a file, printer or style name in them is
// quoted.
QString Text(const char* text) { return QCoreApplication::translate("TCommandLine", text); }

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Why a file cannot be printed; empty when it can be read. A FIFO or device is refused before
// anything opens it, as the window refuses it.
QString UnreadableReason(const QString& fileName) {
  const QFileInfo info(fileName);
  if (!info.exists()) return Text(QT_TRANSLATE_NOOP("TCommandLine", "no such file"));
  if (info.isDir()) return Text(QT_TRANSLATE_NOOP("TCommandLine", "it is a folder"));
  if (!IsRegularFile(fileName)) return Text(QT_TRANSLATE_NOOP("TCommandLine", "it is not a regular file"));
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return file.errorString();
  return QString();
}

bool SameFile(const QString& a, const QString& b) {
  const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
  return !ca.isEmpty() && ca == cb;
}

// The printer the request names, selected; false (reported) when it is not installed.
bool SelectPrinter(const TPrintRequest& request) {
  TPrinter& printer = RuxPrinter();
  const QString name = request.Output.isEmpty() ? request.Printer : PdfPrinterName();
  if (name.isEmpty()) {
    if (printer.PrinterName().isEmpty()) {
      Report(Text(QT_TRANSLATE_NOOP("TCommandLine", "no printer is installed")));
      return false;
    }
    return true;
  }
  const int index = int(printer.Printers().indexOf(name));
  if (index < 0) {
    Report(Text(QT_TRANSLATE_NOOP("TCommandLine", "unknown printer %1; the printers are: %2"))
               .arg(Quoted(name), printer.Printers().join(QStringLiteral(", "))));
    return false;
  }
  printer.SetPrinterIndex(index);
  return true;
}

// Prints one file on the selected printer; false (reported) when it could not be opened or printed.
bool PrintOne(TFilePageControl& pages, const QString& fileName) {
  TFileTabSheet* tab = nullptr;
  try {
    tab = pages.OpenFile(fileName, true, ClassifyFile(fileName));
  } catch (const EOpenError& e) {
    Report(e.Reason.isEmpty()
               ? Text(QT_TRANSLATE_NOOP("TCommandLine", "cannot open %1")).arg(Quoted(fileName))
               : Text(QT_TRANSLATE_NOOP("TCommandLine", "cannot open %1: %2")).arg(Quoted(fileName), e.Reason));
    return false;
  }
  // The job's title as the print dialog gives it: the queue and the PDF's title show it.
  const QString title = Configuration().AppTitle + QStringLiteral(" - ") + tab->GetFileName();
  const bool printed = tab->PrintAllPages(title);
  pages.CloseTab(tab);
  if (!printed)
    Report(Text(QT_TRANSLATE_NOOP("TCommandLine", "%1 could not be printed on %2"))
               .arg(Quoted(fileName), Quoted(RuxPrinter().PrinterName())));
  return printed;
}

}  // namespace

int PrintFiles(const TPrintRequest& request) {
  DEFAULTS& config = Configuration();
  bool ok = true;
  for (const QString& file : request.Files) {
    const QString reason = UnreadableReason(file);
    if (!reason.isEmpty()) {
      Report(Text(QT_TRANSLATE_NOOP("TCommandLine", "cannot print %1: %2")).arg(Quoted(file), reason));
      ok = false;
    }
  }
  TRuxPageStyleList styles = config.Styles;
  if (!request.Style.isEmpty()) {
    if (!styles.Find(request.Style)) {
      QStringList names;
      for (int i = 0; i < styles.Count(); ++i) names << styles.StyleName(i);
      Report(Text(QT_TRANSLATE_NOOP("TCommandLine", "unknown page style %1; the styles are: %2"))
                 .arg(Quoted(request.Style), names.join(QStringLiteral(", "))));
      ok = false;
    } else {
      styles.SetCurrentStyleName(request.Style);
    }
  }
  for (const QString& file : request.Files)
    if (!request.Output.isEmpty() && SameFile(file, request.Output)) {
      Report(Text(QT_TRANSLATE_NOOP("TCommandLine", "the PDF file may not replace the document being printed: %1"))
                 .arg(Quoted(file)));
      ok = false;
    }
  // A missing printer is reported after the other faults, so that one run names all of them.
  if (!SelectPrinter(request)) ok = false;
  if (!ok) return 1;

  // The PDF is written beside its place under a temporary name and takes the name only when its
  // job succeeded: a failed or interrupted job leaves no output file, and an older file with
  // that name stays as it was.
  QString partial;
  if (!request.Output.isEmpty()) {
    const QFileInfo out(request.Output);
    const QDir folder = out.absoluteDir();
    if (!folder.exists()) {
      Report(Text(QT_TRANSLATE_NOOP("TCommandLine", "cannot write %1: no such folder")).arg(Quoted(request.Output)));
      return 1;
    }
    // A name of this process alone; the printer makes the file, with the user's usual permissions.
    for (int n = 0; partial.isEmpty() || QFileInfo::exists(partial); ++n)
      partial = folder.filePath(
          QStringLiteral(".%1.%2-%3.part").arg(out.fileName()).arg(QCoreApplication::applicationPid()).arg(n));
    RuxPrinter().SetOutputFileName(partial);
  }
  struct TRemovePartial {
    QString& File;
    ~TRemovePartial() {
      if (!File.isEmpty()) QFile::remove(File);
    }
  } removePartial{partial};

  TFilePageControl pages(config);
  pages.SetPageStyles(styles);
  for (const QString& file : request.Files) {
    if (!PrintOne(pages, file)) return 1;
  }
  if (!partial.isEmpty()) {
    if (!QFileInfo::exists(partial)) {
      Report(Text(QT_TRANSLATE_NOOP("TCommandLine", "cannot write %1")).arg(Quoted(request.Output)));
      return 1;
    }
    QFile::remove(request.Output);
    if (!QFile::rename(partial, request.Output)) {
      Report(Text(QT_TRANSLATE_NOOP("TCommandLine", "cannot write %1")).arg(Quoted(request.Output)));
      return 1;
    }
    partial.clear();
  }
  return 0;
}
