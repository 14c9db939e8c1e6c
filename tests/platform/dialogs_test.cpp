// The file dialog (the stored filters as the dialog shows and matches them, what it accepts, its
// columns), the font dialog and Paste Special.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

#include "platform/dialogs.h"
#include "platform/filedialog.h"
#include "platform/fontdialog.h"
#include "platform/objectdialogs.h"
#include "support/scripted_dialogs.h"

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

TEST(DialogFilter, TranslatedPatternsMatchAsTheClassicDialogDid) {
  struct Case { const char* patterns; const char* name; bool matches; };
  const Case cases[] = {
      {"*.*", "README", true},         {"*.*", "Makefile", true},   {"*.*", "a.txt", true},
      {"read*.*", "README", true},     {"read*.*", "readme.txt", true}, {"read*.*", "thread.c", false},
      {"*.txt", "NOTES.TXT", true},    {"*.txt", "notes.txt.bak", false},
      {"make.*", "make", true},        {"make.*", "make.inc", true}, {"make.*", "makefile", false},
  };
  for (const auto& c : cases) {
    bool any = false;
    for (const QString& p : DialogPatternsToQt(QString::fromLatin1(c.patterns)).split(QLatin1Char(' ')))
      any = any || QRegularExpression(QRegularExpression::wildcardToRegularExpression(p))
                       .match(QString::fromLatin1(c.name)).hasMatch();
    EXPECT_EQ(any, c.matches) << c.patterns << " " << c.name;
  }
}

namespace {

QStringList ListedNames(TFileDialog& dialog, const QString& dir) {
  auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (!view || !model) return {};
  QElapsedTimer timer;
  timer.start();
  QStringList names;
  while (timer.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QModelIndex root = view->rootIndex();
    names.clear();
    for (int i = 0; i < view->model()->rowCount(root); ++i)
      names << view->model()->index(i, 0, root).data().toString();
    if (!names.isEmpty() && model->filePath(model->index(dir)) == dir) break;
  }
  names.sort();
  return names;
}

}  // namespace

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
  ASSERT_GT(details->model()->rowCount(details->rootIndex()), 0);
  const QAbstractItemModel* model = details->model();
  for (int column = 1; column <= 3; ++column) {
    int widest = 0;
    for (int row = 0; row < model->rowCount(details->rootIndex()); ++row)
      widest = std::max(widest, details->fontMetrics().horizontalAdvance(
                                    model->index(row, column, details->rootIndex()).data().toString()));
    EXPECT_GE(details->header()->sectionSize(column), widest) << column;
  }
}

TEST(FileDialog, SaveNeedsAnExistingFolder) {
  QTemporaryDir dir;
  TScriptedDialogs scripted;
  scripted.Answer(IDOK);
  TFileDialogRequest request;
  request.Title = QStringLiteral("Qor3 - Saving untitled");
  request.Filter = QStringLiteral("All Files (*.*)|*.*");
  request.InitialDir = dir.path();
  TFileDialog dialog(nullptr, request, QFileDialog::AcceptSave);
  dialog.show();
  dialog.selectFile(dir.filePath(QStringLiteral("missing/new.txt")));
  dialog.accept();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.Result().Accepted);
  ASSERT_EQ(scripted.Messages.size(), 1u);
  EXPECT_TRUE(scripted.Messages[0].Text.contains(QStringLiteral("The folder does not exist.")));
  EXPECT_EQ(scripted.Messages[0].Caption, request.Title);

  dialog.selectFile(dir.filePath(QStringLiteral("new.txt")));
  dialog.accept();
  EXPECT_FALSE(dialog.isVisible());
  const TFileDialogResult result = dialog.Result();
  EXPECT_TRUE(result.Accepted);
  EXPECT_EQ(result.Files, QStringList({dir.filePath(QStringLiteral("new.txt"))}));
  EXPECT_EQ(scripted.Messages.size(), 1u);
}
// The font dialog: confirmed, it hands back the font shown with the user's changes and the
// colour chosen; cancelled, it changes nothing. A face this system lacks is shown by its name
// and kept on Ok, so the text does not turn into another face.
TEST(FontDialog, ConfirmedAndCancelledKeepingFacesNotInstalled) {
  // The Qt service, in place of the tests' scripted one, for this test only.
  struct TRestore {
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
    EXPECT_EQ(Dialogs().FontDialog(font, color), c.Confirm);
    EXPECT_EQ(font.family(), QString::fromLatin1(c.Family));
    EXPECT_EQ(font.pointSize(), 13);
    EXPECT_TRUE(font.underline());
    EXPECT_EQ(font.strikeOut(), c.Confirm);
    EXPECT_EQ(color, c.Confirm ? QColor(Qt::red) : QColor(Qt::darkGreen));
  }
}

// A face typed or picked replaces the text's; a style changes only what it names.
TEST(FontDialog, ChangesTakeOnlyWhatTheUserChanged) {
  QFont start(QStringLiteral("No Such Face Here"));
  start.setPointSizeF(10.5);
  start.setWeight(QFont::DemiBold);
  TFontDialog dialog(start, QColor());
  EXPECT_EQ(dialog.ColorCB->currentText(), QStringLiteral("Automatic"));
  EXPECT_FALSE(dialog.SelectedColor().isValid());
  EXPECT_EQ(dialog.SelectedFont().weight(), QFont::DemiBold);
  EXPECT_EQ(dialog.SelectedFont().pointSizeF(), 10.5);
  dialog.FontCB->setEditText(QStringLiteral("Liberation Mono"));
  dialog.StyleCB->setCurrentIndex(1);  // Italic
  dialog.SizeCB->setEditText(QStringLiteral("20"));
  const QFont chosen = dialog.SelectedFont();
  EXPECT_EQ(chosen.family(), QStringLiteral("Liberation Mono"));
  EXPECT_TRUE(chosen.italic());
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
    EXPECT_EQ(as->buddy(), dialog->findChild<QWidget*>(QStringLiteral("FormatList")));
    static_cast<QDialog*>(dialog)->reject();
  });
  EXPECT_EQ(RunPasteSpecialDialog(nullptr, {{QStringLiteral("Text"), QStringLiteral("text")}}), -1);
}
