// SPDX-License-Identifier: GPL-3.0-or-later
// Printing from the command line with the built program: the pages the window prints, without a
// display or a running copy, and every fault named on standard error with its exit status and
// no output file left behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "config/configuration.h"
#include "documents/filepagecontrol.h"
#include "documents/filetabsheet.h"
#include "documents/printdialog.h"
#include "platform/printers.h"
#include "qor_run.h"
#include "richedit/fileclassify.h"
#include "support/scripted_dialogs.h"

namespace {

struct TPrintRun {
  int Status = -1;
  QByteArray Err;
};

// The program with these arguments in the run's folder, without any display.
TPrintRun RunPrint(TQorRun& run, const QStringList& arguments) {
  QProcessEnvironment env = run.Env();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
  QProcess p;
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(run.Dir());
  p.start(TQorRun::Binary(), arguments);
  EXPECT_TRUE(p.waitForFinished(60000)) << arguments.join(' ').toStdString();
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardError()};
}

// The PDF's text, without the footer's print time (it differs from one job to the next).
QString PdfText(const QString& pdf) {
  QProcess p;
  p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {pdf, QStringLiteral("-")});
  EXPECT_TRUE(p.waitForFinished(30000));
  QString text = QString::fromUtf8(p.readAllStandardOutput());
  text.remove(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d")));
  return text;
}

QString WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return path;
}

QByteArray Lines(int count) {
  QByteArray text;
  for (int i = 0; i < count; ++i) text += "Line " + QByteArray::number(i) + " of the text to print\n";
  return text;
}

bool Skip() { return QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

// The window's Print command on the same file into a PDF: the tab, the print flow and the dialogs
// answered by script, with the run's configuration.
QString PrintFromTheWindow(TQorRun& run, const QString& file, const QString& pdf) {
  QString text;
  run.WithRegistry([&] {
    DEFAULTS config;
    SetConfiguration(&config);
    config.ReadConfiguration();
    config.AppTitle = QStringLiteral("Qor3");
    TFixedPrinterSource source{{PdfPrinterName()}, PdfPrinterName()};
    SetPrinterSource(&source);
    ResetPrinterFirstTime();
    {
      TScriptedDialogs dialogs;
      TPrintDialogResult all;
      all.Accepted = true;
      dialogs.PrintResults.push_back(all);
      dialogs.SaveResults.push_back(Chosen({pdf}));
      TFilePageControl pages(config);
      QWidget owner;
      TRuxPrintDialog dialog(&owner, QStringLiteral("Qor3"));
      TFileTabSheet* tab = pages.OpenFile(file, true, ClassifyFile(file));
      EXPECT_TRUE(tab->Print(dialog, run.Dir()));
    }
    Printer().SetOutputFileName(QString());
    SetPrinterSource(nullptr);
    SetConfiguration(nullptr);
  });
  return PdfText(pdf);
}

TEST(PrintCommand, PrintsThePagesTheWindowPrintsWithoutADisplay) {
  if (Skip()) GTEST_SKIP() << "pdftotext is not installed";
  TQorRun run;
  const QString file = WriteFile(run.Dir() + "/three-pages.txt", Lines(150));
  const TPrintRun r = RunPrint(run, {"--print", "--output", "out.pdf", "three-pages.txt"});
  ASSERT_EQ(r.Status, 0) << r.Err.toStdString();
  EXPECT_EQ(r.Err, QByteArray());
  const QString text = PdfText(run.Dir() + "/out.pdf");
  for (int page = 1; page <= 3; ++page)
    EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of 3").arg(page))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Page 4")));
  EXPECT_FALSE(QFileInfo::exists(run.SocketFile())) << "no slot was made";
  EXPECT_EQ(PrintFromTheWindow(run, file, run.Dir() + "/window.pdf"), text);
  EXPECT_EQ(QDir(run.Dir()).entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden), QStringList());
}

// Every fault prints nothing: a message that names it, status 1 (2 for a command line that is
// not right), and an older output file stays as it was.
TEST(PrintCommand, FaultsAreNamedAndLeaveNoOutput) {
  TQorRun run;
  WriteFile(run.Dir() + "/good.txt", "text\n");
  WriteFile(run.Dir() + "/kept.pdf", "older");
  WriteFile(run.Dir() + "/locked.txt", "secret\n");
  QFile::setPermissions(run.Dir() + "/locked.txt", QFileDevice::WriteOwner);
  const bool root = QFile(run.Dir() + "/locked.txt").open(QIODevice::ReadOnly);
  QDir(run.Dir()).mkdir(QStringLiteral("folder"));
  const struct {
    QStringList Arguments;
    int Status;
    const char* Message;
  } cases[] = {
      {{"--print", "--output", "new.pdf", "missing.txt"}, 1, "qor: cannot print \"missing.txt\": no such file"},
      {{"--print", "--output", "new.pdf", "folder"}, 1, "qor: cannot print \"folder\": it is a folder"},
      {{"--print", "--style", "No Such Style", "--output", "new.pdf", "good.txt"},
       1,
       "qor: unknown page style \"No Such Style\"; the styles are: Default Style"},
      {{"--print", "--printer", "No Such Printer", "good.txt"}, 1, "qor: unknown printer \"No Such Printer\""},
      {{"--print", "--output", "kept.pdf", "missing.txt"}, 1, "qor: cannot print \"missing.txt\""},
      {{"--print", "--output", "good.txt", "good.txt"}, 1, "the PDF file may not replace the document"},
      {{"--print", "--output", "nowhere/new.pdf", "good.txt"}, 1, "qor: cannot write \"nowhere/new.pdf\""},
      {{"--print", "--output"}, 2, "qor: --output needs a value"},
      {{"--print", "--colour", "good.txt"}, 2, "qor: unknown option --colour"},
      {{"--print"}, 2, "qor: --print needs a FILE"},
      {{"--print", "--output=new.pdf", "good.txt", "good.txt"}, 2, "qor: --output takes one FILE"},
  };
  for (const auto& c : cases) {
    const TPrintRun r = RunPrint(run, c.Arguments);
    EXPECT_EQ(r.Status, c.Status) << c.Arguments.join(' ').toStdString();
    EXPECT_TRUE(r.Err.contains(c.Message)) << c.Arguments.join(' ').toStdString() << ": " << r.Err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(run.Dir() + "/new.pdf"));
  }
  if (!root) {
    const TPrintRun r = RunPrint(run, {"--print", "--output", "new.pdf", "locked.txt"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_TRUE(r.Err.contains("qor: cannot print \"locked.txt\": ")) << r.Err.toStdString();
  }
  QFile kept(run.Dir() + "/kept.pdf");
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "older");
  EXPECT_EQ(QDir(run.Dir()).entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden), QStringList());
  EXPECT_FALSE(QFileInfo::exists(run.SocketFile()));
}

}  // namespace
