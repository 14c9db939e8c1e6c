// SPDX-License-Identifier: GPL-3.0-or-later
// The commands behind Options > Preferences, Document > Tab Stops and Font, and File > Favorites:
// what the window applies afterwards, what reaches open and new documents, and which files the
// favorites open.
#include "mainform_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

#include "documents/favoritesform.h"
#include "documents/preferencesform.h"
#include "richedit/ruxrichedit.h"
#include "app/statusbar.h"
#include "support/temp_files.h"

namespace {

// Answers the modal dialogs of one command in turn: each step waits until a dialog of its type
// is the active modal widget, then acts on it. A dialog of another type is rejected.
class TModalScript {
public:
  // Queues a step for a dialog of type Form. The wrapper reports through its result whether the
  // modal widget was of that type, and runs the step just in that case; returning the script lets
  // calls be chained.
  template <class Form>
  TModalScript& Then(std::function<void(Form&)> step) {
    FSteps.push_back([step](QWidget* modal) {
      auto* form = qobject_cast<Form*>(modal);
      if (form) step(*form);
      return form != nullptr;
    });
    return *this;
  }
  // Polls while the command runs; every step must have run by the end of the test.
  TModalScript() {
    // The command under test blocks in the dialog's own event loop, and the timer fires inside it,
    // so the script can act without a second thread. The callback may capture this because the
    // timer is a member and stops with the script.
    FTimer.setInterval(5);
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      // A handled dialog can still be the active modal widget at the next tick; comparing with
      // FLast keeps it from being taken for the next, unexpected one. FLast is compared and never
      // dereferenced, as the dialog may be gone by then.
      if (!modal || modal == FLast) return;
      if (FNext < FSteps.size() && FSteps[FNext](modal)) {
        FLast = modal;
        ++FNext;
      } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        // Reached for a wrong type as well as for a dialog after the last step. Rejecting it lets
        // the command return, where an open dialog would hold up the test.
        ADD_FAILURE() << "unexpected dialog " << dialog->objectName().toStdString();
        dialog->reject();
      }
    });
    FTimer.start();
  }
  // A dialog that never appeared leaves FNext short of the end, so the script fails when it goes
  // out of scope.
  ~TModalScript() { EXPECT_EQ(FNext, FSteps.size()) << "dialogs not shown"; }

private:
  std::vector<std::function<bool(QWidget*)>> FSteps;
  std::size_t FNext = 0;
  // Guarded: a dialog that has gone is no longer "the last one", even when the next dialog is
  // built at its address (two dialogs on the stack of one handler share a slot once optimised).
  QPointer<QWidget> FLast;
  QTimer FTimer;
};

std::vector<int> Stops(const TRuxRichEdit& editor) {
  // The array starts uninitialised; the count that GetTabStops returns limits what is copied from
  // it.
  int stops[MAX_TAB_STOPS];
  const int count = editor.GetTabStops(stops);
  return std::vector<int>(stops, stops + count);
}

TFont2 Font(const char* name, int size) {
  TFont2 f;
  f.SetName(QString::fromLatin1(name));
  f.SetSize(size);
  return f;
}

}  // namespace

TEST_F(MainFormTest, PreferencesClosedWithCancelStillAppliesTheConfiguration) {
  Form->show();
  // The bar has to be visible first, or the hidden state at the end would prove nothing.
  ASSERT_TRUE(Form->StatusBar->isVisible());
  Config.StatusbarVisible = false;  // changed behind the window's back
  Config.ToolbarVisible = false;
  {
    TModalScript script;
    script.Then<TPreferencesForm>([](TPreferencesForm& f) {
      EXPECT_EQ(f.windowTitle(), "Preferences");
      f.HideStatusbarCB->setChecked(false);  // not stored: cancelled
      f.CancelBtn->click();
    });
    Item("OptionsPreferencesItem")->trigger();
  }
  EXPECT_FALSE(Config.StatusbarVisible);
  EXPECT_FALSE(Form->StatusBar->isVisible());
  EXPECT_FALSE(Form->CoolBar1->isVisible());
}

// The Reopen length and the bar style change together, on Ok.
TEST_F(MainFormTest, PreferencesOkShortensTheReopenListAndRestylesTheBars) {
  Form->show();
  // Counting down makes f1 the most recent, as a newly added entry goes to the front. Shortening
  // the list from eight to three then keeps f1, f2 and f3.
  for (int i = 8; i >= 1; --i) Config.MRU.Add(QStringLiteral("/tmp/f%1.txt").arg(i));
  Config.ToolbarIcons = true;
  Config.ToolbarText = false;
  Form->ApplyConfiguration();
  ASSERT_EQ(Form->StandardTB->toolButtonStyle(), Qt::ToolButtonIconOnly);
  {
    TModalScript script;
    script.Then<TPreferencesForm>([](TPreferencesForm& f) {
      f.ReopenEB->setText("3");
      f.ToolbarIconsRG->Item(2)->click();  // No Icons: the captions come back below
      EXPECT_EQ(f.ToolbarCaptionsRG->ItemIndex(), 0);
      f.OkBtn->click();
    });
    Item("OptionsPreferencesItem")->trigger();
  }
  EXPECT_EQ(Config.MRU.Strings(), (QStringList{"/tmp/f1.txt", "/tmp/f2.txt", "/tmp/f3.txt"}));
  Form->RebuildRecentMenus();
  EXPECT_EQ(Form->Menu.Menu(QStringLiteral("FileReopenItem"))->actions().size(), 3);
  for (QToolBar* bar : {Form->StandardTB, Form->FormatTB})
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonTextOnly) << bar->objectName().toStdString();
}

// Every pair of bar choices the dialog allows, as the bars then show their buttons.
TEST_F(MainFormTest, EachIconAndCaptionChoiceStylesTheBars) {
  Form->show();
  // Indexed by the icon choice, then by the caption choice. For example, icons 1 with captions 2
  // means icon only, at 16 pixels; icons 2 with captions 0 means text only, and the Save button
  // has no icon.
  const Qt::ToolButtonStyle styles[3][3] = {
    {Qt::ToolButtonTextUnderIcon, Qt::ToolButtonTextBesideIcon, Qt::ToolButtonIconOnly},
    {Qt::ToolButtonTextUnderIcon, Qt::ToolButtonTextBesideIcon, Qt::ToolButtonIconOnly},
    {Qt::ToolButtonTextOnly, Qt::ToolButtonTextOnly, Qt::ToolButtonIconOnly},  // [2][2] never chosen
  };
  // Stands for the bar's buttons in the check that the No Icons choice takes the icon itself away.
  // It is fetched once, so the bar must keep the same button widget while it is restyled.
  auto* save = qobject_cast<QToolButton*>(Form->StandardTB->widgetForAction(Button("SaveBtn")));
  ASSERT_NE(save, nullptr);
  for (int icons = 0; icons < 3; ++icons) {
    for (int captions = 0; captions < 3; ++captions) {
      if (icons == 2 && captions == 2) continue;
      {
        TModalScript script;
        script.Then<TPreferencesForm>([icons, captions](TPreferencesForm& f) {
          f.ToolbarIconsRG->SetItemIndex(icons);
          f.ToolbarCaptionsRG->SetItemIndex(captions);
          f.OkBtn->click();
        });
        Item("OptionsPreferencesItem")->trigger();
      }
      EXPECT_EQ(Form->StandardTB->toolButtonStyle(), styles[icons][captions]) << icons << captions;
      EXPECT_EQ(Form->FormatTB->toolButtonStyle(), styles[icons][captions]) << icons << captions;
      EXPECT_EQ(Form->StandardTB->iconSize().width(), icons == 0 ? 24 : 16) << icons << captions;
      EXPECT_EQ(save->icon().isNull(), icons == 2) << icons << captions;
    }
  }
}

TEST_F(MainFormTest, NewDefaultFontsReachOnlyDocumentsMadeAfterwards) {
  TFileTabSheet& open = Docs->Add(vtPlainText);
  const TFont2 before = open.GetDocumentFont();
  // Meant for the font dialog that the TextFontBtn click opens, so it has to be queued before the
  // command starts.
  Dialogs.FontAnswers.push_back({true, QFont(QStringLiteral("DejaVu Sans"), 15), QColor()});
  {
    TModalScript script;
    script.Then<TPreferencesForm>([](TPreferencesForm& f) {
      f.TextFontBtn->click();
      f.OkBtn->click();
    });
    Item("OptionsPreferencesItem")->trigger();
  }
  EXPECT_EQ(Config.TextFont.Name(), "DejaVu Sans");
  EXPECT_TRUE(open.GetDocumentFont() == before);
  TFileTabSheet& later = Docs->Add(vtPlainText);
  EXPECT_EQ(later.GetDocumentFont().Name(), "DejaVu Sans");
  EXPECT_EQ(later.GetDocumentFont().Size(), 15);
}

TEST_F(MainFormTest, TabStopsAreMeasuredInTheDocumentsOwnFont) {
  TFileTabSheet& doc = Docs->Add(vtPlainText);
  doc.SetDocumentFont(Font("DejaVu Sans", 22));
  doc.SetTabStops(4);
  TRuxRichEdit probe;
  probe.SetFont2(Font("DejaVu Sans", 22));
  // The expected stops come from a separate editor with the same font and a spacing of 6, because
  // their positions depend on the font's measurements and cannot be written as fixed numbers.
  probe.SetTabStops(6, probe.GetFont(), true);
  // Cancel comes first: both passes step from 4 to 6 with two clicks, and the second finding 4 in
  // the box again shows that the cancelled 6 was not kept.
  const struct { bool Ok; int Spacing; } endings[] = {{false, 4}, {true, 6}};
  for (const auto& e : endings) {
    TModalScript script;
    script.Then<TTabStopsForm>([e](TTabStopsForm& f) {
      EXPECT_EQ(f.windowTitle(), "Tab Stops");
      EXPECT_EQ(f.TabsEB->text(), "4");
      f.TabsUD->UpBtn->click();
      f.TabsUD->UpBtn->click();
      (e.Ok ? f.OkBtn : f.CancelBtn)->click();
    });
    Item("DocTabStopsItem")->trigger();
    EXPECT_EQ(doc.GetTabStops(), e.Spacing);
  }
  EXPECT_EQ(Stops(*doc.FEditor), Stops(probe));
  EXPECT_EQ(doc.GetDocumentFont().Name(), "DejaVu Sans");
}

TEST_F(MainFormTest, DocumentFontStartsFromTheDocumentsAndSurvivesViewAs) {
  QTemporaryDir dir;
  const QString file = dir.filePath("a.txt");
  WriteFileBytes(file, "a\tb\n");
  TFileTabSheet& doc = Docs->Open(file, vtPlainText);
  doc.SetDocumentFont(Font("Liberation Mono", 13));
  // One answer for each of the two triggers below: the first cancels, the second picks 20 points.
  // The second request still asks with Liberation Mono at 13, so the cancel left the document's
  // font alone.
  Dialogs.FontAnswers.push_back({false, {}, {}});
  Dialogs.FontAnswers.push_back({true, QFont(QStringLiteral("DejaVu Sans"), 20), QColor()});
  Item("DocFontItem")->trigger();  // cancelled
  EXPECT_EQ(doc.GetDocumentFont().Name(), "Liberation Mono");
  Item("DocFontItem")->trigger();
  ASSERT_EQ(Dialogs.FontRequests.size(), 2u);
  EXPECT_EQ(Dialogs.FontRequests[1].Font.family(), "Liberation Mono");
  EXPECT_EQ(Dialogs.FontRequests[1].Font.pointSize(), 13);

  auto* pages = qobject_cast<TFilePageControl*>(Form->MainPageControl);
  ASSERT_NE(pages, nullptr);
  // The view goes to Rich Text and back, so the font has to survive both changes.
  for (TViewType view : {vtRichText, vtPlainText}) {
    pages->ViewAs(&doc, view);
    EXPECT_EQ(doc.GetDocumentFont().Name(), "DejaVu Sans") << int(view);
    EXPECT_EQ(doc.GetDocumentFont().Size(), 20) << int(view);
  }
}

namespace {

class MainFormFavoritesTest : public MainFormTest {
protected:
  MainFormFavoritesTest() {
    const QString d = Dir.path();
    for (const char* name : {"one/b.txt", "one/a.txt", "one/.c", "two/d.txt", "two/e.txt", "two/skip.log", "solo.txt"})
      WriteFileBytes(d + "/" + name, "x");
    QDir().mkpath(d + "/one/sub");
    // Listed as: one/*, two/*.txt, three/*, solo.txt.
    for (QString e : {d + "/solo.txt", d + "/three/*", d + "/two/*.txt", d + "/one/*"}) Config.Favorites.Add(e);
  }
  // Opens the favorites, selects the rows and presses Open; then answers the question, if any.
  void OpenFavorites(std::initializer_list<int> rows, int answer, QStringList* listed = nullptr) {
    TModalScript script;
    // Copied because the step runs later and an initializer_list does not own its elements.
    const std::vector<int> selected(rows);
    script.Then<TFavoritesForm>([selected](TFavoritesForm& f) {
      f.ItemsLV->clearSelection();
      for (int r : selected) f.ItemsLV->topLevelItem(r)->setSelected(true);
      f.OpenBtn->click();
    });
    // With an answer of 0 no step is queued for the question, so a question that appears all the
    // same is reported as unexpected. With another answer, a question that never comes fails the
    // script instead.
    if (answer != 0)
      script.Then<TQueryOpenFavoritesForm>([answer, listed](TQueryOpenFavoritesForm& q) {
        if (listed) *listed = q.FilesMemo->toPlainText().split('\n');
        (answer == IDYES ? q.YesBtn : q.NoBtn)->click();
      });
    Item("FileFavoritesItem")->trigger();
  }
  // The log also holds other actions; the prefix "open " is five characters, so mid(5) leaves the
  // path, in the order the files were opened.
  QStringList Opened() const {
    QStringList files;
    for (const QString& line : Docs->Log)
      if (line.startsWith("open ")) files << line.mid(5);
    return files;
  }

  QTemporaryDir Dir;
};

}  // namespace

TEST_F(MainFormFavoritesTest, TwoPatternsMatchingFiveFilesAskOnceAndOpenInOrder) {
  QStringList listed;
  // Row 0 yields .c, a.txt and b.txt, and row 1 d.txt and e.txt, so the five go into one question;
  // a second question would fail the script as unexpected.
  OpenFavorites({0, 1, 2}, IDYES, &listed);  // three/* matches nothing and asks nothing
  const QString d = Dir.path();
  const QStringList five{d + "/one/.c", d + "/one/a.txt", d + "/one/b.txt", d + "/two/d.txt", d + "/two/e.txt"};
  EXPECT_EQ(listed, five);
  EXPECT_EQ(Opened(), five);
  EXPECT_EQ(Dialogs.Messages.size(), 0u);
  // The entries opened from are at the top again, the last one first.
  EXPECT_EQ(Config.Favorites.Strings(), (QStringList{d + "/three/*", d + "/two/*.txt", d + "/one/*", d + "/solo.txt"}));
}

TEST_F(MainFormFavoritesTest, NoOpensNothingAndOneFileOpensWithoutAsking) {
  OpenFavorites({0, 1}, IDNO);
  EXPECT_TRUE(Opened().isEmpty());
  // solo.txt was not selected above, so it is still the last row whether or not the refused run
  // moved its entries to the top.
  OpenFavorites({3}, 0);
  EXPECT_EQ(Opened(), QStringList{Dir.path() + "/solo.txt"});
}

TEST_F(MainFormFavoritesTest, TheDialogGetsTheBrowseCaptionFilterAndActiveFile) {
  Config.AppTitle = "Qor3";
  Docs->Add(vtPlainText, Dir.path() + "/solo.txt");
  TModalScript script;
  // The step runs inside the trigger call below, so the fixture members it reaches through this
  // are still alive.
  script.Then<TFavoritesForm>([this](TFavoritesForm& f) {
    EXPECT_EQ(f.BrowseTitle, "Qor3 - Browse Favorite");
    EXPECT_EQ(f.BrowseFilter, Config.Filters.GetDialogFilter());
    EXPECT_EQ(f.ActiveFileName, Dir.path() + "/solo.txt");
    EXPECT_TRUE(f.AddBtn->isEnabled());
    f.CancelBtn->click();
  });
  Item("FileFavoritesItem")->trigger();
  EXPECT_TRUE(Opened().isEmpty());
}
