// Qt implementation of the dialog service.
#include "platform/dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>

namespace {

QWidget* DialogParent() { return QApplication::activeWindow(); }

class TQtDialogService final : public TDialogService {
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
    QFileDialog dialog(DialogParent(), request.Title.isEmpty() ? QObject::tr("Browse for Folder") : request.Title);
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

private:
  static TFileDialogResult Run(const TFileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(DialogParent(), request.Title, request.InitialDir);
    // Qt's own dialog, so that the read-only box can sit inside it.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptOpen)
      dialog.setFileMode(request.AllowMultiSelect ? QFileDialog::ExistingFiles
                                                  : QFileDialog::ExistingFile);
    else
      dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.OverwritePrompt);
    const QStringList filters = DialogFilterToQt(request.Filter);
    if (!filters.isEmpty()) {
      dialog.setNameFilters(filters);
      const int index = request.FilterIndex - 1;
      if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters[index]);
    }
    if (!request.DefaultExt.isEmpty()) dialog.setDefaultSuffix(request.DefaultExt);
    if (!request.FileName.isEmpty()) dialog.selectFile(request.FileName);
    QCheckBox* readOnly = nullptr;
    if (request.ShowReadOnly) {
      if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        readOnly = new QCheckBox(QObject::tr("Open as &read-only"), &dialog);
        readOnly->setChecked(request.ReadOnlyChecked);
        grid->addWidget(readOnly, grid->rowCount(), 0, 1, grid->columnCount());
      }
    }
    TFileDialogResult result;
    result.FilterIndex = request.FilterIndex;
    result.ReadOnly = request.ReadOnlyChecked;
    if (dialog.exec() != QDialog::Accepted) return result;
    result.Accepted = true;
    result.Files = dialog.selectedFiles();
    const int chosen = filters.indexOf(dialog.selectedNameFilter());
    if (chosen >= 0) result.FilterIndex = chosen + 1;
    if (readOnly) result.ReadOnly = readOnly->isChecked();
    return result;
  }
};

TQtDialogService& QtService() {
  static TQtDialogService service;
  return service;
}

TDialogService* current = nullptr;

}  // namespace

TDialogService& Dialogs() { return current ? *current : QtService(); }

void SetDialogs(TDialogService* service) { current = service; }

QStringList DialogFilterToQt(const QString& filter) {
  QStringList result;
  const QStringList parts = filter.split(QLatin1Char('|'));
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    QString description = parts[i];
    // Qt reads the patterns from the last parentheses; keep a description that already shows
    // them and add them otherwise.
    if (!description.contains(QLatin1Char('(')))
      description += QStringLiteral(" (") + patterns + QLatin1Char(')');
    else
      description = description.left(description.lastIndexOf(QLatin1Char('('))).trimmed() +
                    QStringLiteral(" (") + patterns + QLatin1Char(')');
    result << description;
  }
  return result;
}
