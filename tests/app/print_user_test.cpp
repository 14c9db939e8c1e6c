// SPDX-License-Identifier: GPL-3.0-or-later
// Printing as a user does it on the real main window over real document tabs: preview a
// document, print pages 2 to 3 from the preview to the PDF printer, edit the default style's
// header in the style sheets and see it in the preview. With QOR_SCREENSHOT_DIR set (run under
// xvfb-run with QT_QPA_PLATFORM=xcb) the preview and the style editor are saved there as pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <deque>
#include <functional>

#include "app/mainform.h"
#include "config/configuration.h"
#include "documents/previewform.h"
#include "printing/richeditprint.h"
#include "documents/styleform.h"
#include "platform/printers.h"
#include "support/scripted_dialogs.h"
#include "user_steps.h"
#include "support/temp_files.h"

namespace {

class PrintUserTest : public ::testing::Test, public TUserSteps {
protected:
  PrintUserTest() {
    SetConfiguration(&Config);
    Config.AddDefaultStyle();
    SetPrinterSource(&Printers);
    ResetPrinterFirstTime();
    Form = std::make_unique<TQorMainForm>();
    Form->show();
    Form->activateWindow();
    QApplication::setActiveWindow(Form.get());
    QApplication::processEvents();
  }
  ~PrintUserTest() override {
    Form->Documents().CloseAllDocuments();
    Form.reset();
    Printer().SetOutputFileName(QString());
    SetPrinterSource(nullptr);
    SetConfiguration(nullptr);
  }
  void Trigger(const char* item) {
    RunSteps();
    Form->Item(QString::fromLatin1(item))->trigger();
  }

  DEFAULTS Config;
  TFixedPrinterSource Printers{{PdfPrinterName()}, PdfPrinterName()};
  TScriptedDialogs Dialogs;
  std::unique_ptr<TQorMainForm> Form;
};

TEST_F(PrintUserTest, PreviewPrintTwoPagesAndSeeTheEditedHeader) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("minutes.txt"));
  QByteArray text;
  for (int i = 1; i <= 200; ++i) text += "Item " + QByteArray::number(i) + " of the meeting's minutes.\n";
  WriteFileBytes(path, text);
  ASSERT_TRUE(Form->OpenDocument(path, false));
  QApplication::processEvents();

  // The preview, page 2; then Print from the preview: pages 2 to 3 to a PDF beside the document.
  QImage before;
  const QString pdf = dir.filePath(QStringLiteral("minutes.pdf"));
  TPrintDialogResult range;
  range.Accepted = true;
  range.PageRange = true;
  range.FromPage = 2;
  range.ToPage = 3;
  Dialogs.PrintResults.push_back(range);
  Dialogs.SaveResults.push_back(Chosen({pdf}));
  Then([&](QWidget* w) {
    auto* preview = qobject_cast<TRuxPreviewForm*>(w);
    ASSERT_NE(preview, nullptr);
    EXPECT_GE(preview->PageCount(), 3);
    preview->NextPageBtn->click();
    before = preview->FirstPage->grab().toImage();
    preview->PrintBtn->click();
  });
  Trigger("FilePrintPreviewItem");
  ASSERT_EQ(Dialogs.SaveRequests.size(), 1u);
  EXPECT_EQ(Dialogs.SaveRequests[0].FileName, "minutes.pdf");
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  ASSERT_TRUE(info.waitForFinished(60000));
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+2\\n")));
  QProcess text2;
  text2.start(QStringLiteral("pdftotext"), {"-f", "1", "-l", "1", pdf, "-"});
  ASSERT_TRUE(text2.waitForFinished(60000));
  EXPECT_TRUE(QString::fromUtf8(text2.readAllStandardOutput()).contains("Page 2 of"));

  // Style Sheets: the default style's header gets a left text.
  Then([&](QWidget* w) {
    auto* styles = qobject_cast<TStyleForm*>(w);
    ASSERT_NE(styles, nullptr);
    EXPECT_EQ(styles->StyleCB->currentText(), "Default Style");
    styles->Headers[0].Left->setFocus();
    QTest::keyClick(styles->Headers[0].Left, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(styles->Headers[0].Left, Qt::Key_Return);
    QTest::keyClicks(styles->Headers[0].Left, QStringLiteral("Board meeting"));
    Screenshot(styles, "style-editor.png");
    styles->OkBtn->click();
  });
  Trigger("OptionsStyleSheetsItem");
  const QStringList left = Config.Styles.GetCurrentStyle()->Header.Left;
  EXPECT_EQ(left.mid(left.size() - 1), QStringList({"Board meeting"}));
  EXPECT_EQ(left.size(), DefaultPageStyle().Header.Left.size() + 1);

  // The preview shows it on page 2.
  Then([&](QWidget* w) {
    auto* preview = qobject_cast<TRuxPreviewForm*>(w);
    ASSERT_NE(preview, nullptr);
    preview->NextPageBtn->click();
    const QImage after = preview->FirstPage->grab().toImage();
    EXPECT_EQ(after.size(), before.size());
    EXPECT_NE(after, before);
    Screenshot(preview, "preview.png");
    preview->reject();
  });
  Trigger("FilePrintPreviewItem");
}

}  // namespace

namespace {

TEST_F(PrintUserTest, PageSetupGoesIntoTheConfigurationAndEveryDocument) {
  // Without a document the printing commands ask nothing.
  for (const char* item : {"FilePrintItem", "FilePrintPreviewItem", "FilePageSetupItem"}) Trigger(item);
  EXPECT_TRUE(Dialogs.PrintRequests.empty());
  EXPECT_TRUE(Dialogs.PageSetupRequests.empty());

  Form->Documents().NewFile(QStringLiteral("untitled"), vtPlainText);
  Form->Documents().NewFile(QStringLiteral("untitled"), vtPlainText);
  TPageSetupResult answer;
  answer.Accepted = true;
  answer.Values.Flags = PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES;
  for (int& m : answer.Values.Margins) m = 1000;
  answer.Values.Portrait = false;
  answer.Values.PrinterName = PdfPrinterName();
  Dialogs.PageSetupResults.push_back(answer);
  Trigger("FilePageSetupItem");
  ASSERT_EQ(Dialogs.PageSetupRequests.size(), 1u);
  EXPECT_EQ(Dialogs.PageSetupRequests[0].Margins[0], 500);
  EXPECT_FALSE(Config.Portrait);
  EXPECT_EQ(Config.PageMargins, QMargins(1440, 1440, 1440, 1440));
  // The other document, too, paginates on a landscape sheet.
  Form->Documents().SetActivePageIndex(0);
  TFileTabSheet* other = Form->Documents().ActiveDocument();
  EXPECT_EQ(other->PrintMargins(), QMargins(1440, 1440, 1440, 1440));
  EXPECT_GT(other->FPrint->PageRect().Width(), other->FPrint->PageRect().Height());
  Printer().SetOrientation(poPortrait);
}

// Style Sheets: a header line typed, Apply, then Esc. The open document prints with it, and a style
// made with New is the one it prints with even when the dialog is then cancelled.
TEST_F(PrintUserTest, AppliedOrNewStyleReachesTheDocumentWhateverClosesTheDialog) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("notes.txt"));
  QByteArray notes;
  for (int i = 1; i <= 120; ++i) notes += "Note " + QByteArray::number(i) + ".\n";
  WriteFileBytes(path, notes);  // two pages at least: the second shows the header
  ASSERT_TRUE(Form->OpenDocument(path, false));
  QApplication::processEvents();
  auto printedText = [&](const char* name) {
    const QString pdf = dir.filePath(QString::fromLatin1(name));
    TPrintDialogResult all;
    all.Accepted = true;
    Dialogs.PrintResults.push_back(all);
    Dialogs.SaveResults.push_back(Chosen({pdf}));
    Trigger("FilePrintItem");
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {"-f", "2", "-l", "2", pdf, "-"});
    EXPECT_TRUE(text.waitForFinished(60000));
    return QString::fromUtf8(text.readAllStandardOutput());
  };
  Then([&](QWidget* w) {
    auto* styles = qobject_cast<TStyleForm*>(w);
    ASSERT_NE(styles, nullptr);
    styles->Headers[0].Left->setFocus();
    QTest::keyClick(styles->Headers[0].Left, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(styles->Headers[0].Left, Qt::Key_Return);
    QTest::keyClicks(styles->Headers[0].Left, QStringLiteral("Applied header"));
    styles->ApplyBtn->click();
    QTest::keyClick(styles, Qt::Key_Escape);
  });
  Trigger("OptionsStyleSheetsItem");
  const QString applied = printedText("applied.pdf");
  EXPECT_TRUE(applied.contains(QStringLiteral("Applied header"))) << applied.toStdString();

  Then([&](QWidget* w) {
    auto* styles = qobject_cast<TStyleForm*>(w);
    ASSERT_NE(styles, nullptr);
    styles->Headers[0].Left->setPlainText(QStringLiteral("Second style"));
    QTimer::singleShot(0, [styles] {
      TNewStyleForm* name = styles->NewStyleForm();
      name->NameEB->setText(QStringLiteral("Second"));
      name->OkBtn->click();
    });
    styles->NewBtn->click();
    styles->CancelBtn->click();
  });
  Trigger("OptionsStyleSheetsItem");
  EXPECT_EQ(Config.Styles.CurrentStyleName(), QStringLiteral("Second"));
  const QString second = printedText("second.pdf");
  EXPECT_TRUE(second.contains(QStringLiteral("Applied header"))) << "New copies the style shown, unsaved edits aside";
  EXPECT_FALSE(second.contains(QStringLiteral("Second style")));
}

}  // namespace
