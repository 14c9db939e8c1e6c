// SPDX-License-Identifier: GPL-3.0-or-later
// Paste Special lists what the clipboard holds and tells what pasting each gives; Insert Object
// makes a new blank picture or an object from a file, shown as itself or as an icon.
#include "platform/objectdialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Builds two modal dialogs on the stack, runs them and turns the widgets' final state into a
// return value. In both, signal handlers keep the dependent widgets or text in step with the
// user's choice while exec runs. Those handlers capture locals by reference, which holds because
// the dialog ends before its function returns. Child widgets belong to the dialog and are
// destroyed with it.
int RunPasteSpecialDialog(QWidget* parent, const QList<TPasteSpecialEntry>& entries) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QCoreApplication::translate("TPasteSpecialDialog", "Paste Special"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* asLabel = new QLabel(QCoreApplication::translate("TPasteSpecialDialog", "&As:"), &dialog);
  layout->addWidget(asLabel);
  auto* list = new QListWidget(&dialog);
  list->setObjectName(QStringLiteral("FormatList"));
  // With the list as its buddy the label shows "As:" with its access key, and Alt+A goes there.
  asLabel->setBuddy(list);
  for (const TPasteSpecialEntry& e : entries) list->addItem(e.FormatName);
  layout->addWidget(list);
  auto* result = new QLabel(&dialog);
  result->setWordWrap(true);
  layout->addWidget(result);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  // Row -1 means no current item; the text is then cleared, and entries is not indexed.
  QObject::connect(list, &QListWidget::currentRowChanged, &dialog, [&](int row) {
    //: %1 is what the chosen format gives, e.g. "text without any formatting".
    result->setText(row < 0
                        ? QString()
                        : QCoreApplication::translate("TPasteSpecialDialog",
                                                      "Inserts the contents of the Clipboard into your document as %1.")
                              .arg(entries[row].ResultText));
  });
  // Must follow the connection above: selecting the first row emits the signal that fills in its
  // result text.
  if (!entries.isEmpty()) list->setCurrentRow(0);
  // With no entries there is nothing to choose, so Cancel is the way out and the caller gets -1.
  buttons->button(QDialogButtonBox::Ok)->setEnabled(!entries.isEmpty());
  if (dialog.exec() != QDialog::Accepted) return -1;
  // Rows were added in the order of entries and are not sorted, so the row is the index into
  // entries.
  return list->currentRow();
}

// The two radio buttons share a parent, so Qt keeps them exclusive. The answer is read from the
// widgets after exec, and Cancel returns it as constructed.
TInsertObjectAnswer RunInsertObjectDialog(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QCoreApplication::translate("TInsertObjectDialog", "Insert Object"));
  auto* grid = new QGridLayout(&dialog);
  auto* createNew = new QRadioButton(QCoreApplication::translate("TInsertObjectDialog", "Create &New"), &dialog);
  auto* fromFile = new QRadioButton(QCoreApplication::translate("TInsertObjectDialog", "Create from &File"), &dialog);
  createNew->setChecked(true);
  auto* kind = new QListWidget(&dialog);
  kind->addItem(QCoreApplication::translate("TInsertObjectDialog", "Picture"));
  kind->setCurrentRow(0);
  auto* file = new QLineEdit(&dialog);
  auto* browse = new QPushButton(QCoreApplication::translate("TInsertObjectDialog", "&Browse..."), &dialog);
  auto* asIcon = new QCheckBox(QCoreApplication::translate("TInsertObjectDialog", "&Display As Icon"), &dialog);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  grid->addWidget(createNew, 0, 0);
  grid->addWidget(fromFile, 1, 0);
  grid->addWidget(kind, 0, 1, 1, 2);
  grid->addWidget(file, 1, 1);
  grid->addWidget(browse, 1, 2);
  grid->addWidget(asIcon, 2, 1);
  grid->addWidget(buttons, 3, 0, 1, 3);
  // Enables the widgets that belong to the chosen radio button. OK needs a file name that is not
  // just spaces when creating from a file; whether the file exists is not checked here.
  auto update = [&] {
    kind->setEnabled(createNew->isChecked());
    file->setEnabled(fromFile->isChecked());
    browse->setEnabled(fromFile->isChecked());
    asIcon->setEnabled(fromFile->isChecked());
    buttons->button(QDialogButtonBox::Ok)->setEnabled(createNew->isChecked() || !file->text().trimmed().isEmpty());
  };
  // Watching one button is enough: choosing the other unchecks this one, which toggles it too.
  QObject::connect(createNew, &QRadioButton::toggled, &dialog, update);
  QObject::connect(file, &QLineEdit::textChanged, &dialog, update);
  QObject::connect(browse, &QPushButton::clicked, &dialog, [&] {
    const QString name = QFileDialog::getOpenFileName(
        &dialog, QCoreApplication::translate("TInsertObjectDialog", "Browse"), file->text());
    // Cancelling the file dialog gives an empty name, and the one already typed stays.
    if (!name.isEmpty()) file->setText(name);
  });
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // The first radio button was checked before the signals were connected, so the initial state has
  // to be set here.
  update();
  TInsertObjectAnswer answer;
  if (dialog.exec() != QDialog::Accepted) return answer;
  answer.Accepted = true;
  answer.CreateNew = createNew->isChecked();
  // A name typed before switching back to Create New is still returned, so CreateNew decides
  // whether it counts.
  answer.FileName = file->text().trimmed();
  // Disabling the box does not untick it, so a tick left from the file choice is masked out for a
  // new object.
  answer.DisplayAsIcon = !answer.CreateNew && asIcon->isChecked();
  return answer;
}
