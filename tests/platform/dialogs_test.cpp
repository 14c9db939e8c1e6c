// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog (the stored filters as the dialog shows and matches them, what it accepts, its
// columns), the font dialog and Paste Special.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPageLayout>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

#include "platform/dialogs.h"
#include "platform/filedialog.h"
#include "platform/fontdialog.h"
#include "platform/objectdialogs.h"
#include "platform/printers.h"
#include "support/scripted_dialogs.h"

// DialogFilterToQt reads the stored string as description and pattern pairs and puts the
// translated patterns in a new pair of brackets after the description, even when that has brackets
// of its own. Letters become classes such as [tT], so matching ignores case. A final ".*" also has
// to accept names without a dot: "read*.*" shrinks to one pattern, while "make.*" needs two, the
// bare name and the name with a dot. "Dangling|" still yields an entry with empty brackets; "Odd",
// with no separator, yields none.
TEST(DialogFilter, DescriptionsStayAsWrittenAndPatternsAreTranslated) {
  struct Case { const char* in; QStringList out; };
  const Case cases[] = {
      {"Text files (*.txt)|*.txt", {"Text files (*.txt) (*.[tT][xX][tT])"}},
      {"All|*.*|Rich|*.rtf;*.doc", {"All (*)", "Rich (*.[rR][tT][fF] *.[dD][oO][cC])"}},
      {"Notes (mine) for work|*.note;*.nt", {"Notes (mine) for work (*.[nN][oO][tT][eE] *.[nN][tT])"}},
      {"ReadMe|read*.*", {"ReadMe ([rR][eE][aA][dD]*)"}},
      {"Exact|make.*", {"Exact ([mM][aA][kK][eE] [mM][aA][kK][eE].*)"}},
      {"", {}},
      {"Dangling|", {"Dangling ()"}},
      {"Odd", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(DialogFilterToQt(c.in), c.out) << c.in;
}

// Checks what the translated patterns match, not how they are spelled, so another translation with
// the same matches would pass here and fail only the table above.
TEST(DialogFilter, TranslatedPatternsMatchAsTheClassicDialogDid) {
  struct Case { const char* patterns; const char* name; bool matches; };
  const Case cases[] = {
      {"*.*", "README", true},         {"*.*", "Makefile", true},   {"*.*", "a.txt", true},
      {"read*.*", "README", true},     {"read*.*", "readme.txt", true}, {"read*.*", "thread.c", false},
      {"*.txt", "NOTES.TXT", true},    {"*.txt", "notes.txt.bak", false},
      {"make.*", "make", true},        {"make.*", "make.inc", true}, {"make.*", "makefile", false},
  };
  for (const auto& c : cases) {
    // One stored pattern can turn into several separated by spaces, as "make.*" does, so a name
    // counts as matched when one of them accepts it.
    bool any = false;
    // The expression made from a wildcard covers the whole name, which is why "*.txt" refuses
    // notes.txt.bak and "read*.*" refuses thread.c. No option to ignore case is set, so README
    // matches only through the letter classes in the pattern.
    for (const QString& p : DialogPatternsToQt(QString::fromLatin1(c.patterns)).split(QLatin1Char(' ')))
      any = any || QRegularExpression(QRegularExpression::wildcardToRegularExpression(p))
                       .match(QString::fromLatin1(c.name)).hasMatch();
    EXPECT_EQ(any, c.matches) << c.patterns << " " << c.name;
  }
}

namespace {

// Returns the names the dialog's list shows for dir, sorted. The file system model fills in the
// background and reports through events, so the function keeps processing events and rereading the
// rows for up to five seconds. After that it returns what it read last, which may be empty.
QStringList ListedNames(TFileDialog& dialog, const QString& dir) {
  auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
  auto* model = dialog.findChild<QFileSystemModel*>();
  // An empty list makes the caller's comparison fail, where a null view or model would crash the
  // test.
  if (!view || !model) return {};
  QElapsedTimer timer;
  timer.start();
  QStringList names;
  while (timer.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QModelIndex root = view->rootIndex();
    // Rows are read afresh on each round; without this, names from earlier rounds would pile up as
    // duplicates.
    names.clear();
    for (int i = 0; i < view->model()->rowCount(root); ++i)
      names << view->model()->index(i, 0, root).data().toString();
    if (!names.isEmpty() && model->filePath(model->index(dir)) == dir) break;
  }
  // The sort is case-sensitive, so capitals come first: Makefile, README, a.txt. The expected
  // lists in the tests must be written in that order.
  names.sort();
  return names;
}

}  // namespace

// Two of the three files have no dot in their names, so they show up under "*.*" only if that
// pattern is translated to match everything.
TEST(FileDialog, ShowsTheDescriptionAndListsNamesWithoutADot) {
  QTemporaryDir dir;
  for (const char* name : {"README", "Makefile", "a.txt"}) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  TFileDialogRequest request;
  request.Filter = QStringLiteral("All Files (*.*)|*.*|ReadMe Files (*.txt;*.doc;read*.*)|*.txt;*.doc;read*.*|"
                                  "Notes (mine) for work|*.note");
  request.InitialDir = dir.path();
  TFileDialog dialog(nullptr, request, QFileDialog::AcceptOpen);
  auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  ASSERT_TRUE(types);
  QStringList shown;
  for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
  EXPECT_EQ(shown, QStringList({"All Files (*.*)", "ReadMe Files (*.txt;*.doc;read*.*)", "Notes (mine) for work"}));
  dialog.show();
  EXPECT_EQ(ListedNames(dialog, dir.path()), QStringList({"Makefile", "README", "a.txt"}));
  // nameFilters() holds the full filter strings with their translated patterns, not the shortened
  // texts of the combo box. Entry 1 is the ReadMe filter: "*.txt" lets a.txt through, "read*.*"
  // lets README through, and Makefile drops out.
  dialog.selectNameFilter(dialog.nameFilters()[1]);
  EXPECT_EQ(ListedNames(dialog, dir.path()), QStringList({"README", "a.txt"}));
  EXPECT_EQ(dialog.Result().FilterIndex, 1);  // not accepted: the request's own index
}

// The detail view shows its size, type and date columns whole; the names take the room left.
TEST(FileDialog, DetailColumnsAreNotCutOff) {
  TFileDialogRequest request;
  request.Filter = QStringLiteral("All Files (*.*)|*.*");
  request.InitialDir = QStringLiteral(QOR_SOURCE_DIR "/src/platform");
  TFileDialog dialog(nullptr, request, QFileDialog::AcceptOpen);
  dialog.setViewMode(QFileDialog::Detail);
  dialog.show();
  auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(details, nullptr);
  QElapsedTimer waited;
  waited.start();
  while (details->model()->rowCount(details->rootIndex()) == 0 && waited.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  QCoreApplication::processEvents();
  // With no rows, the widest text below would stay 0 and the column checks would pass without
  // testing anything.
  ASSERT_GT(details->model()->rowCount(details->rootIndex()), 0);
  const QAbstractItemModel* model = details->model();
  // Column 0 holds the names and is left out, since it may be cut short; 1 to 3 are size, type and
  // date.
  for (int column = 1; column <= 3; ++column) {
    int widest = 0;
    // Text is measured in the view's own font, so the limit follows the font and the date format
    // of the system running the test.
    for (int row = 0; row < model->rowCount(details->rootIndex()); ++row)
      widest = std::max(widest, details->fontMetrics().horizontalAdvance(
                                    model->index(row, column, details->rootIndex()).data().toString()));
    EXPECT_GE(details->header()->sectionSize(column), widest) << column;
  }
}

TEST(FileDialog, SaveNeedsAnExistingFolder) {
  QTemporaryDir dir;
  TScriptedDialogs scripted;
  // The answer is queued before accept() runs, because the refusal shows a message box and waits
  // for its reply.
  scripted.Answer(IDOK);
  TFileDialogRequest request;
  request.Title = QStringLiteral("Qor3 - Saving untitled");
  request.Filter = QStringLiteral("All Files (*.*)|*.*");
  request.InitialDir = dir.path();
  TFileDialog dialog(nullptr, request, QFileDialog::AcceptSave);
  dialog.show();
  // The folder "missing" is not created, so the path is refused for its folder and not for its
  // file name.
  dialog.selectFile(dir.filePath(QStringLiteral("missing/new.txt")));
  dialog.accept();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.Result().Accepted);
  ASSERT_EQ(scripted.Messages.size(), 1u);
  EXPECT_TRUE(scripted.Messages[0].Text.contains(QStringLiteral("The folder does not exist.")));
  EXPECT_EQ(scripted.Messages[0].Caption, request.Title);

  // The same dialog is used again after the refusal. Here the folder exists and the file does not,
  // which is fine for a save.
  dialog.selectFile(dir.filePath(QStringLiteral("new.txt")));
  dialog.accept();
  EXPECT_FALSE(dialog.isVisible());
  const TFileDialogResult result = dialog.Result();
  EXPECT_TRUE(result.Accepted);
  EXPECT_EQ(result.Files, QStringList({dir.filePath(QStringLiteral("new.txt"))}));
  // Still one message, the earlier refusal: the accepted save asked nothing.
  EXPECT_EQ(scripted.Messages.size(), 1u);
}
// The font dialog: confirmed, it hands back the font shown with the user's changes and the
// colour chosen; cancelled, it changes nothing. A face this system lacks is shown by its name
// and kept on Ok, so the text does not turn into another face.
TEST(FontDialog, ConfirmedAndCancelledKeepingFacesNotInstalled) {
  // The Qt service, in place of the tests' scripted one, for this test only.
  struct TRestore {
    // The service in use is remembered when the object is built, so it must be declared before
    // SetDialogs(nullptr). The destructor puts the service back even when an ASSERT leaves the
    // test early.
    TDialogService* Previous = &Dialogs();
    ~TRestore() { SetDialogs(Previous); }
  } restore;
  SetDialogs(nullptr);
  const struct {
    const char* Family;
    bool Confirm;
  } cases[] = {{"Liberation Serif", true}, {"Liberation Serif", false}, {"No Such Face Here", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Family);
    QFont font(QString::fromLatin1(c.Family));
    font.setPointSize(13);
    font.setUnderline(true);
    QColor color(Qt::darkGreen);
    // FontDialog blocks in its own event loop until the dialog closes, so the checks and clicks
    // are scheduled first and run inside that loop.
    QTimer::singleShot(0, [c] {
      auto* dialog = qobject_cast<TFontDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->FontCB->currentText(), QString::fromLatin1(c.Family));
      EXPECT_EQ(dialog->SizeCB->currentText(), QStringLiteral("13"));
      EXPECT_TRUE(dialog->UnderlineCB->isChecked());
      EXPECT_EQ(dialog->ColorCB->currentText(), QStringLiteral("Green"));
      dialog->StrikeOutCB->setChecked(true);
      dialog->ColorCB->setCurrentIndex(dialog->ColorCB->findText(QStringLiteral("Red")));
      c.Confirm ? dialog->accept() : dialog->reject();
    });
    // Font and colour are passed in and changed in place. The strike-out and the red set in the
    // dialog must reach them only on Ok, while family, size and underline come through unchanged
    // either way.
    EXPECT_EQ(Dialogs().FontDialog(font, color), c.Confirm);
    EXPECT_EQ(font.family(), QString::fromLatin1(c.Family));
    EXPECT_EQ(font.pointSize(), 13);
    EXPECT_TRUE(font.underline());
    EXPECT_EQ(font.strikeOut(), c.Confirm);
    EXPECT_EQ(color, c.Confirm ? QColor(Qt::red) : QColor(Qt::darkGreen));
  }
}

// The type chosen in the real dialog comes back as its index among the request's filters, for
// the three kinds of request the program makes: Open (with the read-only box), Import (several
// files) and Export (a save). The lists repeat a description and hold descriptions that look
// alike once their patterns are hidden, as a converter list can.
TEST(FileDialog, TheChosenTypeComesBackByItsIndex) {
  // Same guard as in the font dialog test: it saves the service before the switch and restores it
  // on leaving.
  struct TRestore {
    TDialogService* Previous = &Dialogs();
    ~TRestore() { SetDialogs(Previous); }
  } restore;
  SetDialogs(nullptr);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("letter.txt"));
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  struct Case { const char* what; bool save; bool readOnlyBox; bool multi; const char* filter; };
  const Case cases[] = {
      {"Open", false, true, true, "All Files (*.*)|*.*|Text (*.txt)|*.txt|Rich Text (*.rtf)|*.rtf"},
      {"Import", false, false, true,
       "HTML Document (*.htm;*.html)|*.htm;*.html|Markdown (*.md)|*.md|Word Document (*.docx)|*.docx|"
       "Word Document (*.docx)|*.docx"},
      {"Export", true, false, false,
       "HTML Document (*.html)|*.html|Markdown (*.md)|*.md|OpenDocument Text (*.odt)|*.odt|"
       "Word 97 Document (*.doc)|*.doc|Word Document (*.docx)|*.docx"},
  };
  for (const Case& c : cases) {
    // The translated list gives the number of types: 3 for Open, 4 for Import and 5 for Export, so
    // the dialog is run 12 times.
    const int types = int(DialogFilterToQt(QString::fromLatin1(c.filter)).size());
    for (int chosen = 0; chosen < types; ++chosen) {
      TFileDialogRequest request;
      request.Filter = QString::fromLatin1(c.filter);
      request.InitialDir = dir.path();
      request.ShowReadOnly = c.readOnlyBox;
      request.AllowMultiSelect = c.multi;
      // Capturing by reference is fine here, because the blocking dialog call below runs this
      // before the loop variables change.
      QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(combo, nullptr);
        // As the user picks it: Down through the type list from its first row.
        for (int i = 0; i < chosen; ++i) {
          // A key press makes the combo box report a choice by the user, which setting its index
          // from code does not. It also tells equal rows apart: in Import, three presses reach the
          // second "Word Document (*.docx)", which must come back as 4, where a search by text
          // would stop at the first and give 3.
          QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
          QCoreApplication::sendEvent(combo, &down);
        }
        // Opening needs a file that exists, hence letter.txt whatever the type chosen; a save can
        // name a new one.
        dialog->selectFile(c.save ? dir.filePath(QStringLiteral("out")) : file);
        dialog->accept();
      });
      const TFileDialogResult result =
          c.save ? Dialogs().SaveFileDialog(request) : Dialogs().OpenFileDialog(request);
      EXPECT_TRUE(result.Accepted) << c.what << " " << chosen;
      // FilterIndex counts from 1, the combo box rows from 0.
      EXPECT_EQ(result.FilterIndex, chosen + 1) << c.what;
    }
  }
}

// Qt's page-setup dialog through the service: margins that leave no room to print are refused
// with the limit they pass, and the dialog stays open until they are corrected.
TEST(QtPageSetupDialog, MarginsThatLeaveNoRoomAreRefusedAndTheDialogStays) {
  struct TRestore {
    TDialogService* Previous = &Dialogs();
    // The printer source is a local of this test, so the pointer to it must not stay registered
    // once the test ends.
    ~TRestore() {
      SetDialogs(Previous);
      SetPrinterSource(nullptr);
    }
  } restore;
  SetDialogs(nullptr);
  // A single fixed PDF printer, also the default, keeps the test independent of the printers
  // installed on the machine.
  TFixedPrinterSource pdf({PdfPrinterName()}, PdfPrinterName());
  SetPrinterSource(&pdf);
  TPageSetupRequest request;
  request.Flags = PSD_MARGINS | PSD_INHUNDREDTHSOFMILLIMETERS;
  // In hundredths of a millimetre, so 2000 is a margin of 20 mm.
  for (int& m : request.Margins) m = 2000;
  QStringList refusals;
  QList<bool> stayed;
  double width = 0, height = 0;
  QTimer::singleShot(0, [&] {
    auto* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* units = dialog->findChild<QComboBox*>(QStringLiteral("unitCombo"));
    ASSERT_NE(units, nullptr);
    // The values typed and compared below are in millimetres, whatever unit the dialog starts
    // with.
    for (int i = 0; i < units->count(); ++i)
      if (units->itemData(i).value<QPageLayout::Unit>() == QPageLayout::Millimeter) units->setCurrentIndex(i);
    auto box = [&](const char* name) { return dialog->findChild<QDoubleSpinBox*>(QLatin1String(name)); };
    for (const char* name : {"leftMargin", "topMargin", "rightMargin", "bottomMargin", "pageWidth", "pageHeight"})
      ASSERT_NE(box(name), nullptr) << name;
    // The paper size is read from the dialog instead of being assumed, since the default sheet may
    // differ between systems.
    width = box("pageWidth")->value();
    height = box("pageHeight")->value();
    // On a sheet of 210 by 297 mm, the first try asks for 105 + 105 = 210 across, exactly the
    // width, and is refused because the sum must be less. The second asks for 1.1 times the
    // height. The third repeats 105 + 105 on the turned sheet, now 297 wide, and fits.
    const struct { double Left, Top, Right, Bottom; bool Landscape; } tries[] = {
        {width / 2, 20, width / 2, 20, false},        // nothing left across the sheet
        {20, height * 0.7, 20, height * 0.4, false},  // nor down it
        {width / 2, 25, width / 2, 15, true},         // the turned sheet is wider: taken
    };
    for (const auto& t : tries) {
      // The sheet is turned before the margins are entered, so the values tested are the ones in
      // the table.
      if (t.Landscape) dialog->findChild<QRadioButton*>(QStringLiteral("landscape"))->click();
      box("leftMargin")->setValue(t.Left);
      box("topMargin")->setValue(t.Top);
      box("rightMargin")->setValue(t.Right);
      box("bottomMargin")->setValue(t.Bottom);
      // Scheduled before accept(), which blocks while a refusal is on screen; the timer then fires
      // inside the message box's loop, notes the text and closes it. With no message box up the
      // cast gives null and nothing is noted.
      QTimer::singleShot(0, [&] {
        if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          refusals << message->text();
          message->accept();
        }
      });
      // The slot is called by name because the pointer is a plain QWidget. The call is direct, so
      // by the next line a refusal has been shown and closed and the dialog's visibility is
      // settled.
      QMetaObject::invokeMethod(dialog, "accept");
      stayed << dialog->isVisible();
    }
  });
  const TPageSetupResult result = Dialogs().PageSetupDialog(request);
  // Must hold before refusals[0] and refusals[1] are read below.
  ASSERT_EQ(refusals.size(), 2);
  // Builds numbers as the message does, in the system's locale with two decimals, so the
  // comparison holds with a decimal comma too.
  const auto mm = [](double v) { return QLocale().toString(v, 'f', 2) + " mm"; };
  EXPECT_EQ(refusals[0], "The left and right margins together (" + mm(width) +
                             ") leave no room to print: together they must be less than the paper's width, " +
                             mm(width) + ".");
  EXPECT_TRUE(refusals[1].startsWith("The top and bottom margins together (" + mm(height * 1.1)))
      << refusals[1].toStdString();
  EXPECT_TRUE(refusals[1].endsWith("must be less than the paper's height, " + mm(height) + "."));
  EXPECT_EQ(stayed, QList<bool>({true, true, false}));
  ASSERT_TRUE(result.Accepted);
  EXPECT_FALSE(result.Values.Portrait);
  // Back to hundredths of a millimetre: on paper 210 mm wide, half is 105 mm, or 10500. The
  // margins come back in the order left, top, right, bottom.
  const int half = qRound(width / 2 * 100);
  EXPECT_EQ(QList<int>(std::begin(result.Values.Margins), std::end(result.Values.Margins)),
            QList<int>({half, 2500, half, 1500}));
}

// A face typed or picked replaces the text's; a style changes only what it names.
TEST(FontDialog, ChangesTakeOnlyWhatTheUserChanged) {
  QFont start(QStringLiteral("No Such Face Here"));
  start.setPointSizeF(10.5);
  start.setWeight(QFont::DemiBold);
  // An invalid colour stands for "Automatic" and must come back invalid, not as black.
  TFontDialog dialog(start, QColor());
  EXPECT_EQ(dialog.ColorCB->currentText(), QStringLiteral("Automatic"));
  EXPECT_FALSE(dialog.SelectedColor().isValid());
  // Read before anything is edited: a weight and a fractional size that a plain choice of style
  // and whole sizes could lose must pass through.
  EXPECT_EQ(dialog.SelectedFont().weight(), QFont::DemiBold);
  EXPECT_EQ(dialog.SelectedFont().pointSizeF(), 10.5);
  dialog.FontCB->setEditText(QStringLiteral("Liberation Mono"));
  dialog.StyleCB->setCurrentIndex(1);  // Italic
  dialog.SizeCB->setEditText(QStringLiteral("20"));
  const QFont chosen = dialog.SelectedFont();
  EXPECT_EQ(chosen.family(), QStringLiteral("Liberation Mono"));
  EXPECT_TRUE(chosen.italic());
  // The starting DemiBold counts as bold in Qt, so this shows that picking Italic replaced the
  // weight as well as the slant.
  EXPECT_FALSE(chosen.bold());
  EXPECT_EQ(chosen.pointSize(), 20);
}

// Paste Special's caption names its access key: the label leads to the list of formats.
TEST(PasteSpecialDialog, AsLabelLeadsToTheFormatList) {
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    QLabel* as = nullptr;
    for (QLabel* label : dialog->findChildren<QLabel*>())
      if (label->text() == QStringLiteral("&As:")) as = label;
    ASSERT_NE(as, nullptr);
    // Qt moves the focus to a label's buddy when the label's access key is pressed, so the buddy
    // is what makes Alt+A reach the list.
    EXPECT_EQ(as->buddy(), dialog->findChild<QWidget*>(QStringLiteral("FormatList")));
    static_cast<QDialog*>(dialog)->reject();
  });
  // The call blocks until the timer above rejects the dialog; -1 is the result of cancelling,
  // distinct from index 0 of the one format offered.
  EXPECT_EQ(RunPasteSpecialDialog(nullptr, {{QStringLiteral("Text"), QStringLiteral("text")}}), -1);
}
