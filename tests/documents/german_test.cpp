// SPDX-License-Identifier: GPL-3.0-or-later
// The documents' dialogs with the German catalogue of this layer loaded: every label and button
// reads German, the access keys stay unique among the controls shown together, and no caption
// is cut off by a layout made for the shorter English texts.
#include "documents_fixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/filters.h"
#include "config/mrulist.h"
#include "documents/colorpopup.h"
#include "documents/docpropertiesform.h"
#include "documents/documenttypeseditform.h"
#include "documents/documenttypesform.h"
#include "documents/favoritesform.h"
#include "documents/finddialogs.h"
#include "documents/preferencesform.h"
#include "documents/previewform.h"
#include "documents/printdialog.h"
#include "documents/progressform.h"
#include "documents/styleform.h"
#include "support/access_keys.h"

namespace {

// The default locale for one scope.
class LocaleScope {
public:
  // FOld is already initialised when this body runs, so it holds the previous default locale.
  explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
  ~LocaleScope() { QLocale::setDefault(FOld); }

private:
  // A default-constructed QLocale is a copy of the default locale of that moment. This is what
  // saves the old one, so it must be built before setDefault is called.
  QLocale FOld;
};

// The German catalogue built from this layer's part of the translations, for one scope.
class GermanScope {
public:
  // Texts fetched through tr() from here on are German. The tests build their German dialogs after
  // this object and assert Loaded first, since a failed load would leave the texts English.
  GermanScope() {
    Loaded = FTranslator.load(QStringLiteral(QOR_TEST_CATALOGUE_DIR "/qor_de.qm"));
    if (Loaded) QCoreApplication::installTranslator(&FTranslator);
  }
  // Runs before FTranslator is destroyed, so the application is not left with a dead translator.
  // After a failed load there is nothing installed, and the call does nothing.
  ~GermanScope() { QCoreApplication::removeTranslator(&FTranslator); }
  bool Loaded = false;

private:
  QTranslator FTranslator;
};

// Every caption the widget and its children show, in the order they were made.
QStringList ShownTexts(const QWidget* w) {
  // Two lists, one for each language, are compared index by index, so the order has to be the same
  // for every build of a dialog. Hidden widgets and all tab pages are included; the contents of
  // edit fields and the items of combo boxes are not.
  QStringList texts;
  auto add = [&](const QString& s) {
    if (!s.isEmpty()) texts << s;
  };
  add(w->windowTitle());
  // A menu shows its entries as actions rather than as child widgets.
  for (const QAction* a : w->actions()) add(a->text());
  for (const QWidget* c : w->findChildren<QWidget*>()) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(c)) add(b->text());
    if (const auto* l = qobject_cast<const QLabel*>(c)) add(l->text());
    if (const auto* g = qobject_cast<const QGroupBox*>(c)) add(g->title());
    if (const auto* tabs = qobject_cast<const QTabWidget*>(c))
      for (int i = 0; i < tabs->count(); ++i) add(tabs->tabText(i));
    if (const auto* tree = qobject_cast<const QTreeWidget*>(c))
      for (int i = 0; i < tree->columnCount(); ++i) add(tree->headerItem()->text(i));
    if (const auto* table = qobject_cast<const QTableWidget*>(c))
      for (int i = 0; i < table->columnCount(); ++i)
        if (const QTableWidgetItem* h = table->horizontalHeaderItem(i)) add(h->text());
    // Tool tips count as captions too, and the many empty ones are skipped by add.
    add(c->toolTip());
  }
  return texts;
}

// Access keys that two controls shown at the same time share: those outside any tab page
// together with those of each page in turn.
std::vector<std::string> SharedAccessKeys(const QWidget* dialog) {
  // A QTabWidget keeps its pages in an inner QStackedWidget, so a page is recognised as a widget
  // whose parent is such a stack.
  QMap<const QWidget*, QList<std::pair<QChar, QString>>> byPage;  // nullptr: outside the pages
  auto add = [&](const QWidget* c, const QString& text) {
    const QChar key = AccessKey(text);
    if (key.isNull()) return;
    const QWidget* page = nullptr;
    // Walks up from the control to the dialog. The loop does not stop at the first page found, so
    // with nested stacks the outermost page is the one kept. A control with no stack above it
    // stays under nullptr.
    for (const QWidget* p = c; p && p != dialog; p = p->parentWidget())
      if (qobject_cast<const QStackedWidget*>(p->parentWidget())) page = p;
    byPage[page].push_back({key, text});
  };
  for (const QWidget* c : dialog->findChildren<QWidget*>()) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(c)) add(c, b->text());
    // A label's access key moves the focus to its buddy; without a buddy the key does nothing and
    // cannot clash.
    if (const auto* l = qobject_cast<const QLabel*>(c); l && l->buddy()) add(c, l->text());
    if (const auto* g = qobject_cast<const QGroupBox*>(c)) add(c, g->title());
    // Tab captions are filed under the tab widget itself, not under their pages, because the tab
    // bar stays in sight whichever page is in front.
    if (const auto* tabs = qobject_cast<const QTabWidget*>(c))
      for (int i = 0; i < tabs->count(); ++i) add(tabs, tabs->tabText(i));
  }
  std::vector<std::string> shared;
  const QList<std::pair<QChar, QString>> outer = byPage.value(nullptr);
  QList<const QWidget*> pages = byPage.keys();
  if (!pages.contains(nullptr)) pages.prepend(nullptr);
  for (const QWidget* page : pages) {
    // A dialog without pages has just this entry and is checked here. With pages, the outer
    // controls join each page's list, so a clash between two of them is reported once per page.
    if (page == nullptr && pages.size() > 1) continue;  // checked with each page
    QList<std::pair<QChar, QString>> shown = outer;
    if (page) shown += byPage.value(page);
    // Starting j after i compares each pair once and no control with itself. Three controls
    // sharing a key give three entries.
    for (qsizetype i = 0; i < shown.size(); ++i)
      for (qsizetype j = i + 1; j < shown.size(); ++j)
        if (shown[i].first == shown[j].first)
          shared.push_back((shown[i].second + " / " + shown[j].second).toStdString());
  }
  return shared;
}

// Captions narrower than they need: a layout that does not grow with its texts.
std::vector<std::string> CutOffCaptions(const QWidget* dialog) {
  std::vector<std::string> cut;
  for (const QWidget* c : dialog->findChildren<QWidget*>()) {
    // Controls on tab pages that are not in front are not visible and have not been laid out for
    // showing, so their widths would say nothing. Before the dialog is shown, nothing passes this
    // test.
    if (!c->isVisible()) continue;
    QString text;
    if (const auto* b = qobject_cast<const QAbstractButton*>(c)) text = b->text();
    // A label that wraps its words may be narrower than its text, as it can use more lines.
    if (const auto* l = qobject_cast<const QLabel*>(c); l && !l->wordWrap()) text = l->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(c)) text = g->title();
    // An exact fit is accepted. The entry names both widths, so a failure shows how many pixels
    // are missing.
    if (!text.isEmpty() && c->width() < c->minimumSizeHint().width())
      cut.push_back(
          QStringLiteral("%1 (%2 < %3)").arg(text).arg(c->width()).arg(c->minimumSizeHint().width()).toStdString());
  }
  return cut;
}

class GermanDialogsTest : public DocumentsTest {
protected:
  // Handed to the dialogs by the makers below. As members of the fixture they outlive every dialog
  // made in a test.
  TMruList Favorites;
  TFilters Filters;
};

TEST_F(GermanDialogsTest, EveryDialogReadsGermanWithUniqueAccessKeys) {
  // Dialogs are listed as makers, not objects, since each is built twice: once in English and once
  // with the catalogue installed. The exceptions must match the English caption exactly: "Filter"
  // does not excuse "Filter:".
  const struct {
    const char* Name;
    std::function<std::unique_ptr<QWidget>()> Make;
    QStringList SameInGerman;  // words German spells alike, and captions of other layers
  } dialogs[] = {
      {"Find", [] { return std::make_unique<TCustomFindForm>(); }, {}},
      {"Replace", [] { return std::make_unique<TCustomReplaceForm>(); }, {}},
      {"Document Properties", [] { return std::make_unique<TDocPropertiesForm>(); }, {"Details"}},
      {"Favorites", [this] { return std::make_unique<TFavoritesForm>(Favorites); }, {}},
      {"Open Favorites",
       [] {
         return std::make_unique<TQueryOpenFavoritesForm>(QStringList{"/a", "/b"});
       },
       {}},
      {"Preferences", [this] { return std::make_unique<TPreferencesForm>(Config); }, {"...", "Text"}},
      {"Tab Stops", [] { return std::make_unique<TTabStopsForm>(); }, {}},
      {"Document Types", [this] { return std::make_unique<TDocumentTypesForm>(Filters); }, {"Filter"}},
      {"Document Type",
       [] { return std::make_unique<TDocumentTypesEditForm>(); },
       {"Filter:", "Plain Text", "Rich Text", "File Dump"}},
      {"Printing", [] { return std::make_unique<TRuxPrintCancelDialog>(); }, {}},
      {"Print Preview", [] { return std::make_unique<TRuxPreviewForm>(QStringLiteral("Qor3")); }, {}},
      {"Styles", [] { return std::make_unique<TStyleForm>(); }, {"..."}},
      {"New Style", [] { return std::make_unique<TNewStyleForm>(); }, {}},
      {"Progress", [] { return std::make_unique<TProgressForm>(QStringLiteral("Qor3")); }, {}},
      {"Colours", [] { return std::make_unique<TRuxColorPopup>(); }, {}},
  };
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.Name);
    // Must come before the catalogue is installed. The English dialog is a temporary and is gone
    // at the end of this statement; its texts are copies.
    const QStringList english = ShownTexts(d.Make().get());
    // Removed at the end of each pass, so that the next dialog's first build is English again. The
    // German dialog is declared later and is therefore destroyed while the catalogue is still
    // installed.
    GermanScope german;
    ASSERT_TRUE(german.Loaded) << QOR_TEST_CATALOGUE_DIR;
    const std::unique_ptr<QWidget> dialog = d.Make();
    const QStringList shown = ShownTexts(dialog.get());
    // The loop below indexes both lists with one counter. A caption empty in one language alone
    // would shift the rest, so a difference in length ends the test.
    ASSERT_EQ(shown.size(), english.size());
    for (qsizetype i = 0; i < english.size(); ++i) {
      if (d.SameInGerman.contains(english[i])) continue;
      // Compared as std::string so that a failure prints readable text.
      EXPECT_NE(shown[i].toStdString(), english[i].toStdString()) << "untranslated";
    }
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // offending captions.
    EXPECT_EQ(SharedAccessKeys(dialog.get()), std::vector<std::string>());
    // A menu has had its texts and access keys checked by now; just the layout check is left out
    // for it.
    if (qobject_cast<QMenu*>(dialog.get())) continue;
    dialog->show();
    QCoreApplication::processEvents();  // the layout takes the texts set while showing
    EXPECT_EQ(CutOffCaptions(dialog.get()), std::vector<std::string>());
  }
}

// Sizes and file facts speak German, the sizes and dates in the German locale's forms.
TEST_F(GermanDialogsTest, PropertiesShowGermanWordsAndNumbers) {
  // The catalogue supplies the words, and the default locale supplies the digit grouping and the
  // date form, so both scopes are needed.
  const LocaleScope de(QLocale(QLocale::German, QLocale::Germany));
  GermanScope german;
  ASSERT_TRUE(german.Loaded);
  // One takes the singular, zero the plural.
  EXPECT_EQ(FormatByteCount(1), QStringLiteral("1 Byte"));
  EXPECT_EQ(FormatByteCount(0), QStringLiteral("0 Bytes"));
  EXPECT_EQ(FormatByteCount(1234567), QStringLiteral("1.234.567 Bytes"));
  EXPECT_EQ(FormatByteCount(4294967296ull), QStringLiteral("4.294.967.296 Bytes"));  // past what tr() counts
  // The German short date has a two-digit year, and the time, midnight here, is left out.
  EXPECT_EQ(FormatFileTime(QDateTime(QDate(2026, 3, 4), QTime(0, 0))), QStringLiteral("04.03.26"));

  TFileTabSheet* doc = Pages.NewFile(QStringLiteral("untitled"), vtPlainText);
  // A single character gives the size of 1 byte and also makes the document modified, which the
  // form shows as "Ja". The document has no file yet, so words stand in place of its path.
  doc->InsertText(QStringLiteral("x"));
  TDocPropertiesForm form;
  form.SetDocument(*doc);
  EXPECT_EQ(form.PathPaintBox->Path(), QStringLiteral("(nicht gespeichert)"));
  EXPECT_EQ(form.SizeMemLbl->text(), QStringLiteral("1 Byte"));
  EXPECT_EQ(form.ModifiedLbl->text(), QStringLiteral("Ja"));
  EXPECT_EQ(form.TypeLbl->text(), QStringLiteral("Reiner Text"));
  // The number comes from the document, so the check does not depend on the default tab width.
  EXPECT_EQ(form.TabsLbl->text(), QStringLiteral("%1 Zeichen").arg(doc->GetTabStops()));
}

}  // namespace
