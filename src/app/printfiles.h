// SPDX-License-Identifier: GPL-3.0-or-later
// Printing from the command line: each file with a page style on a printer or into a PDF file,
// laid out as the window prints it, with no window and no talk to a running copy.
#pragma once

#include <QString>
#include <QStringList>

struct TPrintRequest {
  QString Printer;  // empty: the configured printer
  QString Style;    // empty: the configured current style
  QString Output;   // a PDF file to write with the PDF printer; empty: print on the printer
  QStringList Files;
};

// Checks the whole request first (every file readable, the style and the printer known, the
// output file writable) and prints nothing when any of it fails; then prints the files in order.
// Every failure is one line on standard error naming what failed. 0 when every file printed,
// 1 otherwise; a PDF file is only there when its whole job succeeded. Needs the application
// object and the configuration record installed.
int PrintFiles(const TPrintRequest& request);
