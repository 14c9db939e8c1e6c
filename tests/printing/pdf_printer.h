// SPDX-License-Identifier: GPL-3.0-or-later
// What the PDF printing tests share: the built-in PDF printer alone, selected for a test's
// lifetime, and running a poppler tool over the file it wrote.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

#include "platform/printers.h"

// Runs a poppler tool; its standard output, or a failure when it cannot run.
inline QString RunTool(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    ADD_FAILURE() << tool.toStdString()
                  << " failed (poppler-utils is in the test packages): " << p.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The PDF printer alone, selected, for the test's lifetime; the program's own PDF writer is on
// again afterwards.
struct TPdfPrinter {
  TFixedPrinterSource Source{{PdfPrinterName()}, PdfPrinterName()};
  TPdfPrinter() {
    SetPrinterSource(&Source);
    ResetPrinterFirstTime();
  }
  ~TPdfPrinter() {
    SetOwnPdfWriting(true);
    Printer().SetOutputFileName(QString());
    SetPrinterSource(nullptr);
  }
};
