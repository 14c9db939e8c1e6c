// SPDX-License-Identifier: GPL-3.0-or-later
// Qt implementation of the dialog service.
#include "platform/dialogs.h"

#include "platform/filedialog.h"
#include "platform/fontdialog.h"
#include "platform/objectdialogs.h"
#include "platform/printers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QShowEvent>
#include <QDoubleSpinBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeView>

namespace {

// Each dialog here is built for one call, run modally and turned into a plain result struct or
// answer code, over the window that is active at that moment. Callers reach the dialogs through
// Dialogs(), which gives the Qt service unless SetDialogs has installed another. Open and save
// requests both pass through Run into a TFileDialog, which translates the stored filter when it is
// constructed, checks a save's folder in accept() and is read through Result() after exec(). A
// cancelled dialog returns a result whose Accepted is still false.
QWidget* DialogParent() { return QApplication::activeWindow(); }

// The print dialog's printer box names the printer the job goes to: Qt's PDF entry is called by
// the PDF printer's name, in the user's language, and is the one chosen when that printer is.
void ShowPrinterInBox(QPrintDialog& dialog, const QString& printerName) {
  auto* box = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  if (!box || box->count() == 0) return;
  // Qt puts its file printer last, after the system's printers.
  const int pdf = box->count() - 1;
  const QString last = box->itemText(pdf);
  if (last.isEmpty() || (last != PdfPrinterName() && Printer().Printers().contains(last))) return;
  box->setItemText(pdf, PrinterDisplayName(PdfPrinterName()));
  const int index = printerName == PdfPrinterName() ? pdf : box->findText(printerName);
  if (index >= 0) box->setCurrentIndex(index);
  // The PDF file is asked for after the dialog, with the document's name proposed. Qt checks its
  // own file field when the dialog is accepted: it holds a name that is no folder and no file,
  // which nothing writes.
  if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
    file->setText(QDir::temp().filePath(QStringLiteral("qor-print-%1.pdf").arg(QCoreApplication::applicationPid())));
  for (const char* name : {"lOutput", "filename", "fileBrowser"})
    if (auto* w = dialog.findChild<QWidget*>(QLatin1String(name))) w->hide();
}

// Qt's print dialog; its printer box is filled as it shows.
class TPrintQtDialog final : public QPrintDialog {
public:
  using QPrintDialog::QPrintDialog;
  QString PrinterName;

protected:
  void showEvent(QShowEvent* event) override {
    QPrintDialog::showEvent(event);
    ShowPrinterInBox(*this, PrinterName);
  }
};

// The unit as it follows a number in the margins' refusal, with its leading space.
QString UnitSuffix(QPageLayout::Unit unit) {
  const char* text = nullptr;
  switch (unit) {
    //: A unit after a number; keep the leading space.
    case QPageLayout::Millimeter: text = QT_TRANSLATE_NOOP("TPageSetupQtDialog", " mm"); break;
    case QPageLayout::Point: text = QT_TRANSLATE_NOOP("TPageSetupQtDialog", " pt"); break;
    case QPageLayout::Inch: text = QT_TRANSLATE_NOOP("TPageSetupQtDialog", " in"); break;
    case QPageLayout::Pica: text = QT_TRANSLATE_NOOP("TPageSetupQtDialog", " pc"); break;
    case QPageLayout::Didot: text = QT_TRANSLATE_NOOP("TPageSetupQtDialog", " DD"); break;
    case QPageLayout::Cicero: text = QT_TRANSLATE_NOOP("TPageSetupQtDialog", " CC"); break;
  }
  return text ? QCoreApplication::translate("TPageSetupQtDialog", text) : QString();
}

// Qt's page-setup dialog, which takes margins that leave nothing of the sheet to print on (and the
// page layout then drops them). Such margins are refused with the limit they pass, and the dialog
// stays open for them to be corrected.
class TPageSetupQtDialog final : public QPageSetupDialog {
  Q_DECLARE_TR_FUNCTIONS(TPageSetupQtDialog)

public:
  using QPageSetupDialog::QPageSetupDialog;

  void accept() override {
    const QString refusal = MarginsRefusal();
    if (!refusal.isEmpty()) {
      Dialogs().MessageBox(refusal, windowTitle(), MB_OK | MB_ICONWARNING);
      return;
    }
    QPageSetupDialog::accept();
  }

private:
  double Value(const char* name) const {
    const auto* box = findChild<QDoubleSpinBox*>(QLatin1String(name));
    return box ? box->value() : 0;
  }

  // Empty when the margins leave room to print, or when the dialog's fields are not found.
  QString MarginsRefusal() const {
    const auto* units = findChild<QComboBox*>(QStringLiteral("unitCombo"));
    if (!units || !findChild<QDoubleSpinBox*>(QStringLiteral("leftMargin")) ||
        !findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth")))
      return QString();
    const QString unit = UnitSuffix(units->currentData().value<QPageLayout::Unit>());
    // The page fields give the sheet as it is printed, turned for landscape.
    const double width = Value("pageWidth"), height = Value("pageHeight");
    const auto number = [&](double v) { return QLocale().toString(v, 'f', 2) + unit; };
    const double sideways = Value("leftMargin") + Value("rightMargin");
    const double upright = Value("topMargin") + Value("bottomMargin");
    if (sideways >= width)
      return tr("The left and right margins together (%1) leave no room to print: together they "
                "must be less than the paper's width, %2.")
          .arg(number(sideways), number(width));
    if (upright >= height)
      return tr("The top and bottom margins together (%1) leave no room to print: together they "
                "must be less than the paper's height, %2.")
          .arg(number(upright), number(height));
    return QString();
  }
};

class TQtDialogService final : public TDialogService {
  Q_DECLARE_TR_FUNCTIONS(TQtDialogService)

public:
  int MessageBox(const QString& text, const QString& caption, unsigned flags) override {
    QMessageBox box(DialogParent());
    box.setWindowTitle(caption);
    box.setText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    switch (flags & MB_ICONMASK) {
      case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
      case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
      case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
      case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
      default: break;
    }
    switch (flags & MB_BUTTONMASK) {
      case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
      case MB_YESNOCANCEL:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
      case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
      case MB_YESNOLATER: {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        QPushButton* later = box.addButton(tr("&Later"), QMessageBox::RejectRole);
        box.setEscapeButton(later);
        box.exec();
        if (box.clickedButton() == box.button(QMessageBox::Yes)) return IDYES;
        if (box.clickedButton() == box.button(QMessageBox::No)) return IDNO;
        return IDLATER;  // also when the box is closed by its frame: nothing is lost
      }
      default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (box.exec()) {
      case QMessageBox::Ok: return IDOK;
      case QMessageBox::Yes: return IDYES;
      case QMessageBox::No: return IDNO;
      default:
        // Closing a Yes/No box by its frame counts as No; every other box answers Cancel.
        return (flags & MB_BUTTONMASK) == MB_YESNO ? IDNO : IDCANCEL;
    }
  }

  TFileDialogResult OpenFileDialog(const TFileDialogRequest& request) override {
    return Run(request, QFileDialog::AcceptOpen);
  }
  TFileDialogResult SaveFileDialog(const TFileDialogRequest& request) override {
    return Run(request, QFileDialog::AcceptSave);
  }
  void Beep(unsigned) override { QApplication::beep(); }

  TFolderDialogResult BrowseFolderDialog(const TFolderDialogRequest& request) override {
    QFileDialog dialog(DialogParent(), request.Title.isEmpty() ? tr("Browse for Folder") : request.Title);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, request.OnlyDirs);
    const QFileInfo folder(request.Folder);
    if (!request.Folder.isEmpty() && folder.isDir()) {
      // Opens in the folder's parent with the folder itself selected.
      dialog.setDirectory(folder.absolutePath());
      dialog.selectFile(folder.absoluteFilePath());
    } else if (!request.RootFolder.isEmpty()) {
      dialog.setDirectory(request.RootFolder);
    }
    TFolderDialogResult result;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return result;
    result.Accepted = true;
    result.Folder = dialog.selectedFiles().first();
    return result;
  }
  int PasteSpecialDialog(const QList<TPasteSpecialEntry>& entries) override {
    return RunPasteSpecialDialog(DialogParent(), entries);
  }
  TInsertObjectAnswer InsertObjectDialog() override { return RunInsertObjectDialog(DialogParent()); }
  bool FontDialog(QFont& font, QColor& color) override { return RunFontDialog(DialogParent(), font, color); }

  // Qt's print dialog on a printer set up as the process's printer: page range, copies and
  // collation; no selection, no current page.
  TPrintDialogResult PrintDialog(const TPrintDialogRequest& request) override {
    QPrinter printer(QPrinter::HighResolution);
    Printer().ApplyTo(printer);
    printer.setFromTo(request.FromPage, request.ToPage);
    printer.setCopyCount(request.Copies);
    printer.setCollateCopies(request.Collate);
    TPrintQtDialog dialog(&printer, DialogParent());
    // PrintToFile brings the PDF printer into the printer box; its file is asked for after the
    // dialog, by the print flow.
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintToFile);
    dialog.PrinterName = Printer().PrinterName();
    // Paper and orientation come from Page Setup; the printer's own properties page would offer
    // them here only to have them dropped.
    if (auto* properties = dialog.findChild<QWidget*>(QStringLiteral("properties"))) properties->hide();
    dialog.setMinMax(request.MinPage, request.MaxPage);
    TPrintDialogResult result;
    if (dialog.exec() != QDialog::Accepted) return result;
    result.Accepted = true;
    result.PrinterName = printer.outputFormat() == QPrinter::PdfFormat ? PdfPrinterName() : printer.printerName();
    result.PageRange = printer.printRange() == QPrinter::PageRange;
    result.FromPage = printer.fromPage();
    result.ToPage = printer.toPage();
    result.Copies = printer.copyCount();
    result.Collate = printer.collateCopies();
    return result;
  }

  // Qt's page-setup dialog: paper, orientation and margins, in the request's unit.
  TPageSetupResult PageSetupDialog(const TPageSetupRequest& request) override {
    QPrinter printer(QPrinter::HighResolution);
    Printer().ApplyTo(printer);
    printer.setPageOrientation(request.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    const bool metric = request.Flags & PSD_INHUNDREDTHSOFMILLIMETERS;
    const QPageLayout::Unit unit = metric ? QPageLayout::Millimeter : QPageLayout::Inch;
    const double scale = metric ? 100.0 : 1000.0;
    const int* m = request.Margins;
    if (request.Flags & PSD_MARGINS)
      printer.setPageMargins(QMarginsF(m[0] / scale, m[1] / scale, m[2] / scale, m[3] / scale), unit);
    TPageSetupQtDialog dialog(&printer, DialogParent());
    TPageSetupResult result;
    if (dialog.exec() != QDialog::Accepted) return result;
    result.Accepted = true;
    result.Values = request;
    const QPageLayout layout = printer.pageLayout();
    const QMarginsF chosen = layout.margins(unit);
    int* out = result.Values.Margins;
    out[0] = qRound(chosen.left() * scale);
    out[1] = qRound(chosen.top() * scale);
    out[2] = qRound(chosen.right() * scale);
    out[3] = qRound(chosen.bottom() * scale);
    const QSizeF paper = layout.fullRect(unit).size();
    result.Values.PaperWidth = qRound(paper.width() * scale);
    result.Values.PaperHeight = qRound(paper.height() * scale);
    result.Values.Portrait = layout.orientation() == QPageLayout::Portrait;
    result.Values.PrinterName = request.PrinterName;
    return result;
  }

private:
  static TFileDialogResult Run(const TFileDialogRequest& request, QFileDialog::AcceptMode mode) {
    TFileDialog dialog(DialogParent(), request, mode);
    // The return value of exec() can be dropped because Result() asks the dialog itself whether it
    // was accepted.
    dialog.exec();
    return dialog.Result();
  }
};

TQtDialogService& QtService() {
  // Constructed on the first call that needs it, so a program that installs its own service
  // beforehand may never create it.
  static TQtDialogService service;
  return service;
}

// Null stands for the Qt service. The pointer is not owned, so an installed service must be
// replaced through SetDialogs before it is destroyed.
TDialogService* current = nullptr;

}  // namespace

TDialogService& Dialogs() { return current ? *current : QtService(); }

void SetDialogs(TDialogService* service) { current = service; }

namespace {

// One stored pattern as the dialog matches it. Stored patterns follow the classic file dialog:
// "*.*" is every file, a final ".*" also takes names without an extension (read*.* finds
// README), and letters match in either case.
QStringList TranslatePattern(const QString& pattern) {
  // A stem that ends in "*" already covers names with an extension, so "read*.*" becomes just
  // "read*". Otherwise both forms are needed: "readme.*" gives "readme" and "readme.*".
  QStringList forms;
  if (pattern.endsWith(QLatin1String(".*"))) {
    const QString stem = pattern.chopped(2);
    forms << (stem.isEmpty() ? QStringLiteral("*") : stem);
    if (!stem.endsWith(QLatin1Char('*'))) forms << pattern;
  } else {
    forms << pattern;
  }
  for (QString& form : forms) {
    QString any;
    for (QChar c : form) {
      // Each ASCII letter becomes a two-letter set, so "*.txt" turns into "*.[tT][xX][tT]". Other
      // characters, wildcards and non-ASCII letters included, pass through as they are.
      if (c.isLetter() && c.unicode() < 128 && c.toLower() != c.toUpper())
        any += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
      else
        any += c;
    }
    form = any;
  }
  return forms;
}

}  // namespace

QString DialogPatternsToQt(const QString& patterns) {
  QStringList result;
  // Semicolons and white space both separate patterns, so a pattern cannot itself contain a blank.
  // Forms that come out equal are kept once: "*.*;*" gives a single "*".
  for (const QString& p : patterns.split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts))
    for (const QString& form : TranslatePattern(p))
      if (!result.contains(form)) result << form;
  return result.join(QLatin1Char(' '));
}

QStringList DialogFilterToQt(const QString& filter) {
  QStringList result;
  const QStringList parts = filter.split(QLatin1Char('|'));
  // Takes description and pattern in pairs. A last part without a partner is dropped, so the empty
  // part after a trailing "|" adds no filter, and an empty filter gives an empty list.
  for (int i = 0; i + 1 < parts.size(); i += 2)
    result << parts[i].trimmed() + QStringLiteral(" (") + DialogPatternsToQt(parts[i + 1]) + QLatin1Char(')');
  return result;
}

// ---- TFileDialog

TFileDialog::TFileDialog(QWidget* parent, const TFileDialogRequest& request, AcceptMode mode)
    : QFileDialog(parent, request.Title, request.InitialDir), FRequest(request) {
  // Qt's own dialog, so that the read-only box can sit inside it and the description shows as
  // the user wrote it, without the translated patterns.
  setOption(QFileDialog::DontUseNativeDialog, true);
  setOption(QFileDialog::HideNameFilterDetails, true);
  setAcceptMode(mode);
  if (mode == QFileDialog::AcceptOpen)
    setFileMode(request.AllowMultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  else
    setFileMode(QFileDialog::AnyFile);
  setOption(QFileDialog::DontConfirmOverwrite, !request.OverwritePrompt);
  FFilters = DialogFilterToQt(request.Filter);
  if (!FFilters.isEmpty()) {
    setNameFilters(FFilters);
    const int index = request.FilterIndex - 1;
    if (index >= 0 && index < FFilters.size()) selectNameFilter(FFilters[index]);
  }
  if (!request.DefaultExt.isEmpty()) setDefaultSuffix(request.DefaultExt);
  if (!request.FileName.isEmpty()) selectFile(request.FileName);
  // The detail view's size, type and date columns as wide as their texts; the name takes the rest.
  if (auto* details = findChild<QTreeView*>(QStringLiteral("treeView"))) {
    details->header()->setStretchLastSection(false);
    details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  if (request.ShowReadOnly) {
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
      FReadOnly = new QCheckBox(tr("Open as &read-only"), this);
      FReadOnly->setChecked(request.ReadOnlyChecked);
      grid->addWidget(FReadOnly, grid->rowCount(), 0, 1, grid->columnCount());
    }
  }
}

void TFileDialog::accept() {
  if (acceptMode() == QFileDialog::AcceptSave) {
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
      const QFileInfo chosen(files.first());
      // A name that is a folder only opens that folder; the dialog handles it.
      if (!chosen.isDir() && !QFileInfo(chosen.absolutePath()).isDir()) {
        //: %1 is the folder; the two blanks after the first sentence are as written.
        Dialogs().MessageBox(
            tr("%1\n\nThe folder does not exist.  Check the folder name and try again.").arg(chosen.absolutePath()),
            windowTitle(), MB_OK | MB_ICONWARNING);
        return;
      }
    }
  }
  QFileDialog::accept();
}

TFileDialogResult TFileDialog::Result() const {
  TFileDialogResult result;
  result.FilterIndex = FRequest.FilterIndex;
  result.ReadOnly = FRequest.ReadOnlyChecked;
  if (this->result() != QDialog::Accepted) return result;
  result.Accepted = true;
  result.Files = selectedFiles();
  const int chosen = ChosenFilter();
  if (chosen >= 0 && chosen < FFilters.size()) result.FilterIndex = chosen + 1;
  if (FReadOnly) result.ReadOnly = FReadOnly->isChecked();
  return result;
}

int TFileDialog::ChosenFilter() const {
  // The type list shows descriptions only, so selectedNameFilter() names no filter that was set.
  // The list's rows are the filters in the order they were set, also where two descriptions read
  // the same, so the row is the index.
  if (const auto* types = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) return types->currentIndex();
  return int(FFilters.indexOf(selectedNameFilter()));
}
