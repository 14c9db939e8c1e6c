// SPDX-License-Identifier: GPL-3.0-or-later
// Help > About: the texts from the version block (this test program carries one), a program
// file without a block, and the editor control's report behind "&DLL Info".
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/aboutbox.h"
#include "mainform_fixture.h"
#include "platform/exeversion.h"
#include "richedit/ruxrichedit.h"
#include "support/temp_files.h"

QOR_VERSION_BLOCK(
    QOR_VERSION_FIELD("CompanyName", "Marrowick ")
    QOR_VERSION_FIELD("ProductName", "Qor")
    QOR_VERSION_FIELD("ProductVersion", "3.0")
    QOR_VERSION_FIELD("FileVersion", "3.0.0.10")
    QOR_VERSION_FIELD("LegalCopyright", " Copyright (C) 2026 Marrowick"));

namespace {

TEST_F(MainFormTest, AboutBoxShowsTheVersionBlock) {
  TAboutBox& box = *Form->AboutBox;
  EXPECT_EQ(box.windowTitle(), QStringLiteral("About ") + Config.AppTitle);
  EXPECT_EQ(box.ProductName->text(), QStringLiteral("Marrowick Qor v3.0"));
  EXPECT_EQ(box.ProductVersion->text(), QStringLiteral("Build 3.0.0.10"));
  EXPECT_EQ(box.Copyright->text(), QStringLiteral("Copyright (C) 2026 Marrowick"));
  // The terms of use are the program's licence, GPL 3 or later, the same as the package's.
  EXPECT_TRUE(box.Comments->toPlainText().contains(
      "terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of "
      "the License, or (at your option) any later version."));
  EXPECT_TRUE(box.Comments->isReadOnly());
  EXPECT_EQ(box.OKButton->text(), QStringLiteral("&Close"));
  EXPECT_TRUE(box.OKButton->isDefault());
  EXPECT_EQ(box.size(), QSize(399, 280));
}

TEST_F(MainFormTest, AboutBoxWithoutAVersionBlockShowsEmptyTexts) {
  QTemporaryDir dir;
  WriteFileBytes(dir.filePath("plain"), "not a program\n");
  for (const QString& file : {dir.filePath("plain"), dir.filePath("missing")}) {
    TAboutBox box(nullptr, file);
    // The empty company name, the blank, the empty product name, " v", the empty version.
    EXPECT_EQ(box.ProductName->text(), QStringLiteral("  v"));
    EXPECT_EQ(box.ProductVersion->text(), QStringLiteral("Build "));
    EXPECT_EQ(box.Copyright->text(), QString());
  }
}

// The window and the About box show the program's icon in every size that the desktop's icon
// for it is installed in, each drawn at its own size. The window takes it once it has painted;
// when it shows minimized, where nothing paints, at once; and a second after it shows when the
// screen does not ask it to paint.
TEST_F(MainFormTest, WindowIconHasEveryInstalledSize) {
  enum TShow { Shown, Minimized, NotPainted };
  for (const TShow how : {Shown, Minimized, NotPainted}) {
    SCOPED_TRACE(how == Shown ? "shown" : how == Minimized ? "shown minimized" : "not painted");
    auto docs = std::make_unique<TFakeDocumentTabs>();
    TQorMainForm form(std::move(docs));
    const auto hasIcon = [&] { return form.testAttribute(Qt::WA_SetWindowIcon); };
    EXPECT_FALSE(hasIcon()) << "the images are read after the first paint";
    form.setUpdatesEnabled(how != NotPainted);  // no paint comes to the window
    if (how == Minimized) {
      form.showMinimized();
      EXPECT_TRUE(hasIcon()) << "no paint comes";
    } else {
      form.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
      QCoreApplication::processEvents();
      EXPECT_EQ(hasIcon(), how == Shown);
      ASSERT_TRUE(QTest::qWaitFor(hasIcon, 3000));
    }
    const QList<QSize> sizes = form.windowIcon().availableSizes();
    for (int s : {16, 24, 32, 48, 64, 128, 256}) {
      EXPECT_TRUE(sizes.contains(QSize(s, s))) << s;
      EXPECT_EQ(form.windowIcon().pixmap(s, s).size(), QSize(s, s)) << s;
    }
  }
  EXPECT_FALSE(Form->AboutBox->ProgramIcon->pixmap().isNull());
}

TEST(RichEditReportTest, ListsTheVersionInDecimal) {
  EXPECT_EQ(RichEditReport(3, TDllVersion{6, 4, 12, 0}),
            QStringLiteral("Loaded RichEdit DLL version 3\r\n\r\nMajor Version = 6\r\nMinor Version = 4\r\n"
                           "Release Version = 12\r\nBuild Version = 0"));
}

// The report is filled when the window is first shown, from its hidden editor, and "&DLL Info"
// shows it.
TEST_F(MainFormTest, FirstShowFillsTheEditorReportThatDllInfoShows) {
  TAboutBox& box = *Form->AboutBox;
  EXPECT_EQ(box.RichEditVersion->text(), QString());
  Form->show();
  const QString report = RichEditReport(Form->RuxRichEdit1->RichEditVersion, Form->RuxRichEdit1->DllVersion);
  EXPECT_EQ(box.RichEditVersion->text(), report);
  EXPECT_TRUE(box.RichEditVersion->isHidden());
  Dialogs.Answer(IDOK);
  box.InfoBtn->click();
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0].Text, report);
  EXPECT_EQ(Dialogs.Messages[0].Flags, unsigned(MB_OK | MB_ICONINFORMATION));
}

TEST_F(MainFormTest, HelpAboutShowsTheBoxUntilClosed) {
  bool shown = false;
  QTimer::singleShot(0, [&shown, this] {
    shown = QApplication::activeModalWidget() == Form->AboutBox;
    Form->AboutBox->OKButton->click();
  });
  Item("HelpAboutItem")->trigger();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(Form->AboutBox->isVisible());
}

}  // namespace
