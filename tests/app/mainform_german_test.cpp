// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in German: every menu and entry reads the German catalogue's text, and access
// keys stay unique within the menu bar and within each menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>

#include "app/menus.h"
#include "mainform_fixture.h"
#include "support/access_keys.h"
#include "platform/translations.h"

namespace {

// The German catalogue installed for one test; the source texts come back afterwards.
// The window is built again once the catalogue is in, as at start-up.
class GermanMainFormTest : public MainFormTest {
protected:
  GermanMainFormTest() {
    Form.reset();
    Language = InstallTranslations([](const char* name) { return QByteArray(name) == "LANGUAGE" ? "de" : ""; },
                                   {QStringLiteral(QOR_TEST_CATALOGUE_DIR)});
    auto docs = std::make_unique<TFakeDocumentTabs>();
    Docs = docs.get();
    Form = std::make_unique<TQorMainForm>(std::move(docs));
  }
  ~GermanMainFormTest() override {
    Form.reset();
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }
  QString Language;
};

// Names the captions of a menu's entries that share an access key.
QStringList SharedKeys(const QList<QAction*>& actions) {
  QMap<QChar, QStringList> byKey;
  for (QAction* a : actions)
    if (!a->isSeparator() && a->isVisible())
      if (const QChar key = AccessKey(a->text()); !key.isNull()) byKey[key] << a->text();
  QStringList shared;
  for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
    if (it->size() > 1) shared << QString(it.key()) + ": " + it->join(", ");
  return shared;
}

}  // namespace

TEST_F(GermanMainFormTest, EveryMenuReadsGermanWithUniqueAccessKeys) {
  ASSERT_EQ(Language, "de");
  TQorMainForm& form = *Form;
  // Every caption of the table is the catalogue's German, none is left in English.
  int rows = 0;
  for (const TMenuItemDef* d = MainMenuItems(); d->Name; ++d) {
    if (std::string_view(d->Caption) == "-") continue;
    QAction* action = form.Item(QString::fromLatin1(d->Name));
    ASSERT_NE(action, nullptr) << d->Name;
    EXPECT_NE(action->text(), QString::fromLatin1(d->Caption)) << d->Name << " is not translated";
    EXPECT_EQ(action->text(), QCoreApplication::translate("TQorMainForm", d->Caption)) << d->Name;
    if (*d->Hint) {
      EXPECT_NE(action->statusTip(), QString::fromLatin1(d->Hint)) << d->Name << "'s hint";
    }
    ++rows;
  }
  EXPECT_GT(rows, 0);
  EXPECT_EQ(form.Item("FileMenu")->text(), "&Datei");
  EXPECT_EQ(form.Item("EditMenu")->text(), "&Bearbeiten");
  EXPECT_EQ(form.Item("FileSaveAsItem")->text(), "Speichern &unter...");
  // A two-part hint keeps its parts: the short one is the tool tip.
  EXPECT_EQ(form.Item("FileOpenItem")->statusTip(), "Öffnen|Ein vorhandenes Dokument öffnen");
  EXPECT_EQ(form.Item("FileOpenItem")->toolTip(), "Öffnen");

  EXPECT_EQ(SharedKeys(form.menuBar()->actions()), QStringList()) << "menu bar";
  for (QMenu* menu : form.findChildren<QMenu*>())
    EXPECT_EQ(SharedKeys(menu->actions()), QStringList()) << menu->objectName().toStdString();
}

TEST_F(GermanMainFormTest, ToolBarAndPopupMenuReadGerman) {
  TQorMainForm& form = *Form;
  EXPECT_EQ(form.Button("OpenBtn")->text(), "Öffnen");
  EXPECT_EQ(form.Button("PopupSaveAsItem")->text(), "Speichern unter...");
  // The buttons show the menu entries' German hints.
  EXPECT_EQ(form.Button("SaveBtn")->toolTip(), "Speichern");
}

TEST_F(GermanMainFormTest, CountsTakeTheGermanPlural) {
  const auto text = [](const char* source, int n) {
    return QCoreApplication::translate("TQorMainForm", source, nullptr, n);
  };
  EXPECT_EQ(text("%n occurrences replaced.", 3), "3 Vorkommen ersetzt.");
  EXPECT_EQ(text("%n occurrences replaced.", 0), "0 Vorkommen ersetzt.");
  EXPECT_EQ(text("%n journal(s) of unsaved changes cannot be read.", 1),
            "1 Journal mit nicht gespeicherten Änderungen kann nicht gelesen werden.");
  EXPECT_EQ(text("%n journal(s) of unsaved changes cannot be read.", 2),
            "2 Journale mit nicht gespeicherten Änderungen können nicht gelesen werden.");
}
