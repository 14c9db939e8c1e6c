// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the platform, the edit control and the converters as a German user sees them,
// with the German catalogue of those layers installed: the edit control's context menu, message
// boxes with their captions and buttons, and the converter's Import errors and notice.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include "platform/dialogs.h"
#include "platform/printers.h"
#include "richedit/rtfconverter.h"
#include "richedit/ruxrichedit.h"
#include "support/access_keys.h"

namespace {

// Installs the catalogue for one test and takes it away again, so that every other test reads
// English. The Qt dialog service stands in for the tests' scripted one meanwhile.
class GermanTexts : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Catalogue.load(QStringLiteral(QOR_TEST_CATALOGUE_DIR "/qor_de.qm"))) << QOR_TEST_CATALOGUE_DIR;
    ASSERT_TRUE(QCoreApplication::installTranslator(&Catalogue));
    Previous = &Dialogs();
    SetDialogs(nullptr);
  }
  void TearDown() override {
    SetDialogs(Previous);
    QCoreApplication::removeTranslator(&Catalogue);
  }

  QTranslator Catalogue;
  TDialogService* Previous = nullptr;
};

// The letters after '&' in texts; a letter twice is an access key that reaches only one of them.
QStringList RepeatedAccessKeys(const QStringList& texts) {
  QStringList seen, repeated;
  for (const QString& text : texts) {
    const QChar key = AccessKey(text);
    if (key.isNull()) continue;
    (seen.contains(key) ? repeated : seen) << key;
  }
  return repeated;
}

}  // namespace

TEST_F(GermanTexts, EditControlContextMenu) {
  TRuxRichEdit editor;
  editor.resize(300, 200);
  editor.show();
  QStringList shown;
  QTimer::singleShot(0, [&] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible()) {
        for (const QAction* action : menu->actions())
          if (!action->isSeparator()) shown << action->text();
        menu->close();
      }
  });
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10), editor.mapToGlobal(QPoint(10, 10)));
  QCoreApplication::sendEvent(&editor, &event);
  EXPECT_EQ(shown, QStringList({"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren", "Einf&ügen",
                                "Löschen", "Alles auswählen"}));
  EXPECT_EQ(RepeatedAccessKeys(shown), QStringList());
}

// Each box is read as it shows and then answered with the button named last.
TEST_F(GermanTexts, MessageBoxCaptionsAndButtons) {
  struct TBox {
    QString Title, Text;
    QStringList Buttons;  // the buttons Qor adds to Qt's standard ones
  };
  QList<TBox> boxes;
  // The next box is read as it shows and answered with the button of that text (Ok when none is
  // named); a box without it is closed, so that the test fails rather than waits.
  const auto readNextBox = [&](const QString& answer) {
    QTimer::singleShot(0, [&, answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      TBox seen{box->windowTitle(), box->text(), {}};
      QAbstractButton* chosen = nullptr;
      for (QAbstractButton* button : box->buttons()) {
        if (box->standardButton(button) == QMessageBox::NoButton) seen.Buttons << button->text();
        if (answer.isEmpty() ? box->standardButton(button) == QMessageBox::Ok : button->text() == answer)
          chosen = button;
      }
      boxes << seen;
      if (chosen) {
        chosen->click();
      } else {
        ADD_FAILURE() << "no button " << answer.toStdString();
        box->reject();
      }
    });
  };

  ResetPrinterFirstTime();  // the warning about no printer shows once per run
  readNextBox(QString());
  RuxNoPrinterDefaultHandler();
  readNextBox(QStringLiteral("&Später"));
  EXPECT_EQ(Dialogs().MessageBox(QStringLiteral("Jetzt?"), QStringLiteral("Qor"), MB_YESNOLATER | MB_ICONQUESTION),
            IDLATER);

  ASSERT_EQ(boxes.size(), 2);
  EXPECT_EQ(boxes[0].Title, "Kein Drucker installiert");
  EXPECT_TRUE(boxes[0].Text.startsWith("Warnung:  Im System ist kein Drucker installiert."))
      << boxes[0].Text.toStdString();
  EXPECT_EQ(boxes[1].Buttons, QStringList({"&Später"}));
  EXPECT_EQ(PrinterDisplayName(PdfPrinterName()), "In PDF drucken");
  EXPECT_EQ(PdfPrinterName(), "Print to PDF");  // the name the configuration stores
}

// What Import shows for a file the converter refuses or imports only in part: the plug-in's
// words in German, the count of pictures in its plural form.
TEST_F(GermanTexts, ConverterImportErrorsAndNotice) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QDir(dir.path()).mkdir(QStringLiteral("in"));
  const auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  };
  const QByteArray deep = "<html><body>" + QByteArray("<div>").repeated(2100) + "x</body></html>";
  const struct {
    QString File;
    const char* Expected;  // a pattern for the whole text
  } cases[] = {
      {dir.filePath(QStringLiteral("missing.html")), "Die Datei kann nicht geöffnet werden\\."},
      {write(QStringLiteral("deep.html"), deep),
       "Das Dokument ist mehr als \\d+ Ebenen tief verschachtelt und kann daher nicht importiert werden\\."},
      {write(QStringLiteral("in/one.html"), "<html><body><img src=\"../x.png\"></body></html>"),
       "1 Bild wurde ausgelassen: Ein Bild wird nur aus einer Datei im Ordner der importierten Datei oder "
       "darunter übernommen, mit höchstens \\d+ MiB \\(\\d+ MiB insgesamt\\)\\."},
      {write(QStringLiteral("in/two.html"), "<html><body><img src=\"../x.png\"><img src=\"/no/y.png\"></body></html>"),
       "2 Bilder wurden ausgelassen: .*"},
  };
  TRuxRichEdit editor;
  TRtfConverter converter(nullptr, QStringLiteral(QOR_QTTEXT_CONVERTER));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File.toStdString());
    const int code = converter.ForeignToRtf(editor, c.File, QString());
    EXPECT_NE(code, 0);
    const QString text = converter.ErrorText(code, QString());
    EXPECT_TRUE(
        QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(c.Expected))).match(text).hasMatch())
        << text.toStdString();
  }
}
