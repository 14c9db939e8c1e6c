// SPDX-License-Identifier: GPL-3.0-or-later
// Formatting, fonts, tab stops and the menu bar as a user reaches them: keys and dialogs on the
// real main window over real document tabs, then the saved file or the screen checked. With
// QOR_SCREENSHOT_DIR set (run under xvfb-run with QT_QPA_PLATFORM=xcb) the pictures of bullets
// and of the Document > Font dialog are saved there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>
#include <memory>

#include "app/mainform.h"
#include "config/configuration.h"
#include "documents/docpropertiesform.h"
#include "documents/preferencesform.h"
#include "platform/dialogs.h"
#include "platform/fontdialog.h"
#include "platform/printers.h"
#include "platform/richedit/textformats.h"
#include "richedit/ruxrichedit.h"
#include "support/fake_printer.h"
#include "support/scripted_dialogs.h"
#include "support/temp_files.h"
#include "main_window_user.h"

namespace {

class FormatUserTest : public TMainWindowUserTest {
protected:
  TFileTabSheet& Open(const QString& path) {
    EXPECT_TRUE(Form->OpenDocument(path, false));
    QApplication::processEvents();
    TFileTabSheet& doc = *Form->Documents().ActiveDocument();
    doc.SetFocus();
    Form->AppIdle();
    return doc;
  }
};

// F10 in the editor opens the menu bar at its first menu.
TEST_F(FormatUserTest, F10OpensTheMenuBar) {
  WriteFileBytes(Dir.filePath(QStringLiteral("a.txt")), "text\n");
  Open(Dir.filePath(QStringLiteral("a.txt")));
  Key(Editor(), Qt::Key_F10);
  ASSERT_FALSE(Form->menuBar()->actions().isEmpty());
  EXPECT_EQ(Form->menuBar()->activeAction(), Form->menuBar()->actions().first());
  EXPECT_EQ(Doc().FEditor->Text(), QStringLiteral("text\r\n")) << "the key types nothing";
}

// A size typed into the size box applies on Enter and the keys go back to the document, where
// Alt+Backspace undoes it; leaving the box for a dialog adds no step of its own.
TEST_F(FormatUserTest, TypedSizeAppliesAndTheKeysReturnToTheDocument) {
  const QString path = Dir.filePath(QStringLiteral("size.rtf"));
  WriteFileBytes(path, "{\\rtf1{\\fonttbl{\\f0 Liberation Serif;}}\\f0\\fs24 one two\\par}");
  TFileTabSheet& doc = Open(path);
  doc.SetSelection(0, 3);
  Form->AppIdle();
  QLineEdit* box = Form->FontSizeCB->lineEdit();
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, QStringLiteral("20"));
  QTest::keyClick(box, Qt::Key_Return);
  TFont2 font;
  doc.GetSelFont(font);
  EXPECT_EQ(font.Size(), 20);
  EXPECT_TRUE(doc.FEditor->hasFocus()) << "the document has the keys again";
  Form->AppIdle();
  Key(doc.FEditor, Qt::Key_Backspace, Qt::AltModifier);
  doc.GetSelFont(font);
  EXPECT_EQ(font.Size(), 12);
  EXPECT_FALSE(doc.FEditor->GetCanUndo());

  // The box shows the size again; it loses the focus to a dialog without a change.
  Form->AppIdle();
  box->setFocus();
  QApplication::processEvents();
  Then([](QWidget* w) {
    ASSERT_NE(w, nullptr);
    static_cast<QDialog*>(w)->reject();
  });
  RunSteps();
  Form->Item(QStringLiteral("DocPropertiesItem"))->trigger();
  EXPECT_FALSE(doc.FEditor->GetCanUndo());
}

// Document > Tab Stops: "20" typed becomes the largest spacing, 16, which is what Properties, the
// screen, the printed page and the saved file then have.
TEST_F(FormatUserTest, TabStopsTypedReachPropertiesScreenPrintAndFile) {
  const QString path = Dir.filePath(QStringLiteral("tabs.rtf"));
  WriteFileBytes(path, "{\\rtf1{\\fonttbl{\\f0 Liberation Mono;}}\\f0\\fs24 ab\\tab cd\\par}");
  TFileTabSheet& doc = Open(path);
  Then([](QWidget* w) {
    auto* f = qobject_cast<TTabStopsForm*>(w);
    ASSERT_NE(f, nullptr);
    QTest::keyClicks(f->TabsEB, QStringLiteral("20"));
    QTest::keyClick(f->TabsEB, Qt::Key_Return);
  });
  RunSteps();
  Form->Item(QStringLiteral("DocTabStopsItem"))->trigger();
  EXPECT_EQ(doc.GetTabStops(), 16);
  Then([](QWidget* w) {
    auto* f = qobject_cast<TDocPropertiesForm*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TabsLbl->text(), QStringLiteral("16 characters"));
    f->CloseBtn->click();
  });
  RunSteps();
  Form->Item(QStringLiteral("DocPropertiesItem"))->trigger();

  const qreal sixteen = QFontMetricsF(doc.FEditor->GetFont().ToQFont()).horizontalAdvance(QString(16, u'X'));
  EXPECT_NEAR(doc.FEditor->PosFromChar(3).x() - doc.FEditor->PosFromChar(0).x(), sixteen, 2);

  // Ctrl+P to the recording printer: the column after the tab stands as far from the line's
  // start as on screen.
  TFakePrinter printer;
  TPrintDialogResult answer;
  answer.Accepted = true;
  Dialogs.PrintResults.push_back(answer);
  Key(doc.FEditor, Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(printer.Jobs.size(), 1u);
  qreal ab = -1, cd = -1;
  for (const TDrawnText& t : printer.LastJob().Sheets.at(0).Texts) {
    if (t.Text.startsWith(QStringLiteral("ab"))) ab = t.Pos.x();
    if (t.Text.endsWith(QStringLiteral("cd"))) cd = t.Pos.x();
  }
  EXPECT_NEAR((cd - ab) * 96 / printer.Dpi, sixteen, 2);

  // Ctrl+S: the paragraph keeps its stops in the file.
  doc.SetModified(true);
  Key(doc.FEditor, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(ReadFileBytes(path).contains("\\tx" + QByteArray::number(qRound(sixteen * 15))))
      << ReadFileBytes(path).toStdString();
}

// Document > Font on a text in Courier New, which this system lacks: the dialog shows that name
// and Ok without a change keeps it, so the text stays in the face it asks for. The formatting
// bar's name box shows it too.
TEST_F(FormatUserTest, DocumentFontKeepsAFaceThatIsNotInstalled) {
  ASSERT_FALSE(QFontDatabase::families().contains(QStringLiteral("Courier New"))) << "the case needs a missing face";
  const QString path = Dir.filePath(QStringLiteral("courier.rtf"));
  WriteFileBytes(path, "{\\rtf1{\\fonttbl{\\f0\\fmodern Courier New;}}\\f0\\fs20 typed in Courier New\\par}");
  TFileTabSheet& doc = Open(path);
  TFont2 font = doc.GetDocumentFont();
  font.SetName(QStringLiteral("Courier New"));
  doc.SetDocumentFont(font);
  Form->AppIdle();
  EXPECT_EQ(Form->FontNameCB->currentText(), QStringLiteral("Courier New")) << "a configured face is listed";
  // The real dialog, not a scripted answer.
  SetDialogs(nullptr);
  struct TRestore {
    TScriptedDialogs* Scripted;
    ~TRestore() { SetDialogs(Scripted); }
  } restore{&Dialogs};
  Then([](QWidget* w) {
    auto* f = qobject_cast<TFontDialog*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->FontCB->currentText(), QStringLiteral("Courier New"));
    Screenshot(f, "document-font.png");
    QTest::keyClick(f, Qt::Key_Return);
  });
  RunSteps();
  Form->Item(QStringLiteral("DocFontItem"))->trigger();
  EXPECT_TRUE(Steps.empty());
  EXPECT_EQ(doc.GetDocumentFont().Name(), QStringLiteral("Courier New"));
}

// Text in a face neither installed nor configured: the name box still names it.
TEST_F(FormatUserTest, FontNameBoxNamesAFaceItCannotList) {
  const QString path = Dir.filePath(QStringLiteral("times.rtf"));
  WriteFileBytes(path, "{\\rtf1{\\fonttbl{\\f0\\froman Times New Roman;}}\\f0\\fs24 serif text\\par}");
  TFileTabSheet& doc = Open(path);
  doc.SetSelection(1, 4);
  Form->AppIdle();
  ASSERT_EQ(Form->FontNameCB->findText(QStringLiteral("Times New Roman")), -1) << "the case needs a face not listed";
  EXPECT_EQ(Form->FontNameCB->currentIndex(), -1);
  EXPECT_EQ(Form->FontNameCB->placeholderText(), QStringLiteral("Times New Roman"));
}

// Bullets from the keyboard: Ctrl+Alt+B on three paragraphs, Ctrl+Alt+I on the second. The
// screen, the saved file and the reopened document agree on where bullets and texts stand.
TEST_F(FormatUserTest, BulletsStandWhereTheFileSaysOnScreenAndAfterReopening) {
  const QString path = Dir.filePath(QStringLiteral("list.rtf"));
  WriteFileBytes(path, "{\\rtf1{\\fonttbl{\\f0 Liberation Serif;}}\\f0\\fs24 "
                       "Milk\\par Bread with a longer line\\par Apples\\par}");
  TFileTabSheet& doc = Open(path);
  doc.FEditor->resize(500, 200);
  doc.SetSelection(0, doc.FEditor->GetTextLen());
  Key(doc.FEditor, Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
  doc.SetSelection(6, 6);
  Key(doc.FEditor, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
  doc.SetSelection(0, 0);
  QApplication::processEvents();
  // Where each paragraph's first line starts, in the viewport.
  auto starts = [](TFileTabSheet& d) {
    QList<int> xs;
    for (QTextBlock b = d.FEditor->document()->begin(); b.isValid(); b = b.next())
      if (b.length() > 1) xs << int(b.layout()->position().x() + b.layout()->lineAt(0).naturalTextRect().left());
    return xs;
  };
  const QList<int> shown = starts(doc);
  ASSERT_EQ(shown.size(), 3);
  const int margin = int(doc.FEditor->document()->begin().layout()->position().x());
  EXPECT_NEAR(shown[0] - margin, TwipsToLayout(200), 1) << "text at the 10 point left indent";
  EXPECT_NEAR(shown[1] - margin, TwipsToLayout(920), 1) << "indented to the next stop, the hanging indent kept";
  Screenshot(doc.FEditor, "bullets.png");

  Key(doc.FEditor, Qt::Key_S, Qt::ControlModifier);
  const QByteArray saved = ReadFileBytes(path);
  EXPECT_EQ(saved.count("\\li200\\fi-200"), 2) << saved.toStdString();
  EXPECT_EQ(saved.count("\\li920\\fi-200"), 1) << saved.toStdString();

  Form->Documents().CloseAllDocuments();
  TFileTabSheet& again = Open(path);
  again.FEditor->resize(500, 200);
  again.SetSelection(0, 0);
  QApplication::processEvents();
  EXPECT_EQ(starts(again), shown);
  Screenshot(again.FEditor, "bullets-reopened.png");
}

}  // namespace
