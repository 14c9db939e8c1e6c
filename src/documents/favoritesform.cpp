// SPDX-License-Identifier: GPL-3.0-or-later
// The Favorites dialog and the Open Favorites question.
#include "documents/favoritesform.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "config/mrulist.h"
#include "documents/filepagecontrol.h"
#include "platform/dialogs.h"
#include "platform/filematch.h"
#include "platform/shellpaths.h"

namespace {

// Hands the text typed in place to the form, which decides whether the caption takes it.
class TCaptionDelegate final : public QStyledItemDelegate {
public:
  // The form is also the QObject parent and so deletes the delegate; the tree does not own it.
  TCaptionDelegate(TFavoritesForm* form) : QStyledItemDelegate(form), FForm(form) {}
  // The model is left alone here: EditCaption sets the item's text itself, so a refused edit keeps
  // the old caption. The list is flat, so the index row is the top-level item number.
  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    const QString text = editor->property("text").toString();
    if (QTreeWidgetItem* item = FForm->ItemsLV->topLevelItem(index.row())) FForm->EditCaption(item, text);
  }

private:
  TFavoritesForm* FForm;
};

// Push buttons in a QDialog are auto-default unless told otherwise, and the focused one would then
// take Enter. Switching this off leaves Enter to the button that a dialog names as its default.
QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TFavoritesForm::TFavoritesForm(TMruList& favorites, QWidget* parent)
    : QDialog(parent), FFavorites(favorites), FFolderDialog(new TBrowseFoldersDialog50(this)) {
  setObjectName(QStringLiteral("FavoritesForm"));
  setWindowTitle(tr("Favorites"));
  ItemsLV = new QTreeWidget(this);
  ItemsLV->setObjectName(QStringLiteral("ItemsLV"));
  ItemsLV->setColumnCount(1);
  ItemsLV->setHeaderLabels({tr("File, Folder, or Filter")});
  ItemsLV->setRootIsDecorated(false);
  ItemsLV->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ItemsLV->setIconSize(QSize(16, 16));
  // A double-click opens; F2 or a click on the selected item edits in place.
  ItemsLV->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  // Without this delegate an in-place edit would go straight into the item, past the trimming and
  // the duplicate check in EditCaption.
  ItemsLV->setItemDelegate(new TCaptionDelegate(this));
  ItemsLV->setMinimumSize(420, 240);

  OpenBtn = Button("OpenBtn", tr("Open"), this);
  OpenBtn->setDefault(true);
  OpenBtn->setAutoDefault(true);
  AddBtn = Button("AddBtn", tr("&Add"), this);
  BrowseBtn = Button("BrowseBtn", tr("&Browse"), this);
  NewBtn = Button("NewBtn", tr("&Folder"), this);
  RemoveBtn = Button("RemoveBtn", tr("&Remove"), this);
  ApplyBtn = Button("ApplyBtn", tr("&Close"), this);
  CancelBtn = Button("CancelBtn", tr("Cancel"), this);

  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {OpenBtn, AddBtn, BrowseBtn, NewBtn, RemoveBtn}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(ApplyBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(ItemsLV, 1);
  layout->addLayout(buttons);

  // Open and Remove depend on there being a current item, so they are refreshed whenever it
  // changes, also when the list is cleared.
  connect(ItemsLV, &QTreeWidget::currentItemChanged, this, &TFavoritesForm::UpdateButtons);
  // Goes through the button rather than its handler, so a double-click takes the same path as Open
  // and does nothing while Open is disabled.
  connect(ItemsLV, &QTreeWidget::itemDoubleClicked, OpenBtn, &QPushButton::click);
  // The entries are written back before the dialog ends, so the caller sees the updated list when
  // it gets mrOpen. The items stay in the tree, so SelectedEntries can still be asked then.
  connect(OpenBtn, &QPushButton::clicked, this, [this] {
    WriteBack();
    done(mrOpen);
  });
  connect(ApplyBtn, &QPushButton::clicked, this, [this] {
    WriteBack();
    done(Accepted);
  });
  // Rejecting skips WriteBack, so FFavorites keeps the entries it had when the dialog was shown.
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(AddBtn, &QPushButton::clicked, this, &TFavoritesForm::AddBtnClick);
  connect(BrowseBtn, &QPushButton::clicked, this, &TFavoritesForm::BrowseBtnClick);
  connect(NewBtn, &QPushButton::clicked, this, &TFavoritesForm::NewBtnClick);
  connect(RemoveBtn, &QPushButton::clicked, this, &TFavoritesForm::RemoveBtnClick);
}

QStringList TFavoritesForm::Entries() const {
  QStringList entries;
  for (int i = 0; i < ItemsLV->topLevelItemCount(); ++i) entries << ItemsLV->topLevelItem(i)->text(0);
  return entries;
}

// Walks the items from top to bottom instead of using selectedItems, so the result follows the
// dialog's order and not the order of selection.
QStringList TFavoritesForm::SelectedEntries() const {
  QStringList entries;
  for (int i = 0; i < ItemsLV->topLevelItemCount(); ++i)
    if (ItemsLV->topLevelItem(i)->isSelected()) entries << ItemsLV->topLevelItem(i)->text(0);
  return entries;
}

// Spontaneous show events come from the window system, for example when a minimized window is
// restored. Reloading on those would throw away the edits made so far.
void TFavoritesForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

// Rebuilds the list from FFavorites at each show, so edits left from a cancelled showing are gone.
void TFavoritesForm::FormShow() {
  ItemsLV->clear();
  for (const QString& entry : FFavorites.Strings()) {
    auto* item = new QTreeWidgetItem(ItemsLV, {entry});
    // Tree widget items are not editable by default; without this flag neither F2 nor editItem
    // opens an editor.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setIcon(0, FileTypeIcon(entry));
  }
  if (QTreeWidgetItem* first = ItemsLV->topLevelItem(0)) {
    // Current item and selection are separate in a tree: buttons follow the first, SelectedEntries
    // the second. Both are set so that they agree on the first entry.
    ItemsLV->setCurrentItem(first);
    ItemsLV->clearSelection();
    first->setSelected(true);
  }
  AddBtn->setEnabled(!ActiveFileName.trimmed().isEmpty());
  ItemsLV->setFocus();
  // Clearing and filling the list has already run UpdateButtons with the old FChanged, so the flag
  // is reset first and the buttons are refreshed once more.
  FChanged = false;
  UpdateButtons();
}

// Looks at the current item, not the selection. ApplyBtn stays disabled until something has been
// edited.
void TFavoritesForm::UpdateButtons() {
  const bool focused = ItemsLV->currentItem() != nullptr;
  OpenBtn->setEnabled(focused);
  RemoveBtn->setEnabled(focused);
  ApplyBtn->setEnabled(FChanged);
}

void TFavoritesForm::SetChanged() {
  FChanged = true;
  UpdateButtons();
}

// An entry already listed is chosen again rather than listed twice.
QTreeWidgetItem* TFavoritesForm::AddEntry(const QString& text) {
  // The comparison is exact and case-sensitive, and the loop ends at the first match. Only a new
  // entry needs the editable flag and an icon.
  QTreeWidgetItem* item = nullptr;
  for (int i = 0; i < ItemsLV->topLevelItemCount() && !item; ++i)
    if (ItemsLV->topLevelItem(i)->text(0) == text) item = ItemsLV->topLevelItem(i);
  if (!item) {
    item = new QTreeWidgetItem(ItemsLV, {text});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setIcon(0, FileTypeIcon(text));
  }
  ItemsLV->setCurrentItem(item);
  ItemsLV->clearSelection();
  item->setSelected(true);
  UpdateButtons();
  return item;
}

// With no active file name it falls back to choosing a folder. After adding, the button stays
// disabled until the next FormShow, because the active name is then in the list.
void TFavoritesForm::AddBtnClick() {
  const QString name = ActiveFileName.trimmed();
  if (name.isEmpty()) {
    NewBtnClick();
    return;
  }
  SetChanged();
  AddEntry(name);
  ItemsLV->setFocus();
  AddBtn->setEnabled(false);
}

void TFavoritesForm::BrowseBtnClick() {
  TFileDialogRequest request;
  request.Title = BrowseTitle;
  request.Filter = BrowseFilter;
  const TFileDialogResult result = Dialogs().OpenFileDialog(request);
  // Only the first chosen file is added.
  if (result.Accepted && !result.Files.isEmpty()) {
    SetChanged();
    AddEntry(LongPathName(result.Files.first()));
  }
  ItemsLV->setFocus();
}

// A folder becomes the pattern of every file in it, which the user may narrow at once.
void TFavoritesForm::NewBtnClick() {
  if (!FFolderDialog->Execute() || FFolderDialog->GetFolder().isEmpty()) return;
  SetChanged();
  QString pattern = FFolderDialog->GetFolder();
  if (!pattern.endsWith(QLatin1Char('/'))) pattern += QLatin1Char('/');
  pattern += QLatin1Char('*');
  QTreeWidgetItem* item = AddEntry(pattern);
  ItemsLV->scrollToItem(item);
  ItemsLV->setFocus();
  // Opens the editor on the new pattern. What the user types comes back through TCaptionDelegate
  // to EditCaption; leaving the editor with Escape keeps the pattern as added.
  ItemsLV->editItem(item, 0);
}

bool TFavoritesForm::EditCaption(QTreeWidgetItem* item, const QString& typed) {
  QString text = typed.trimmed();
  if (text.isEmpty()) return false;
  // A pattern is kept as typed; only plain names go through LongPathName. This comes before the
  // search, so that the text compared is the one that would be stored.
  if (!HasWildcards(text)) text = LongPathName(text);
  for (int i = 0; i < ItemsLV->topLevelItemCount(); ++i) {
    QTreeWidgetItem* other = ItemsLV->topLevelItem(i);
    // The item itself is skipped, so confirming an unchanged caption is not refused as a
    // duplicate.
    if (other != item && other->text(0) == text) {
      Dialogs().MessageBox(tr("Duplicate items are not allowed (\"%1\").").arg(text), tr("Edit Favorites"),
                           MB_OK | MB_ICONWARNING);
      return false;
    }
  }
  item->setText(0, text);
  item->setIcon(0, FileTypeIcon(text));
  SetChanged();
  return true;
}

void TFavoritesForm::RemoveBtnClick() {
  const QList<QTreeWidgetItem*> selected = ItemsLV->selectedItems();
  if (!selected.isEmpty()) {
    // Deleting a tree item also takes it out of the tree. selectedItems returned a separate list,
    // so it does not shift while the items go.
    qDeleteAll(selected);
    ItemsLV->setFocus();
    // The tree picks a new current item after the deletion; selecting it lets Remove be pressed
    // repeatedly.
    if (QTreeWidgetItem* current = ItemsLV->currentItem()) current->setSelected(true);
  } else {
    // With nothing selected the current item goes instead; deleting null does nothing.
    delete ItemsLV->currentItem();
  }
  SetChanged();
}

// Added from the last to the first, so that the list ends up in the dialog's order.
void TFavoritesForm::WriteBack() {
  // The entries are copied from the tree first. The capacity is set before the first Add, so that
  // it matches the number of entries about to go in.
  const QStringList entries = Entries();
  FFavorites.Clear();
  FFavorites.SetMaxCount(int(entries.size()));
  for (auto it = entries.crbegin(); it != entries.crend(); ++it) FFavorites.Add(*it);
}

// ---- TQueryOpenFavoritesForm

TQueryOpenFavoritesForm::TQueryOpenFavoritesForm(const QStringList& files, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("QueryOpenFavoritesForm"));
  setWindowTitle(tr("Open Favorites"));
  FilesMemo = new QPlainTextEdit(this);
  FilesMemo->setObjectName(QStringLiteral("FilesMemo"));
  FilesMemo->setReadOnly(true);
  // Each file keeps to one line however long its path is; the scroll bars reach the rest.
  FilesMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  FilesMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FilesMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FilesMemo->setPlainText(files.join(QLatin1Char('\n')));
  // The count passed to tr replaces %n and lets a translation choose the plural form.
  QuestionLbl =
      new QLabel(tr("You are about to open the %n files listed above.  Continue?", nullptr, int(files.size())), this);
  QuestionLbl->setObjectName(QStringLiteral("QuestionLbl"));
  YesBtn = Button("YesBtn", tr("&Yes"), this);
  // Enter answers Yes. Escape or closing the window rejects, as No does.
  YesBtn->setDefault(true);
  YesBtn->setAutoDefault(true);
  NoBtn = Button("NoBtn", tr("&No"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(YesBtn);
  buttons->addWidget(NoBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FilesMemo, 1);
  layout->addWidget(QuestionLbl);
  layout->addLayout(buttons);
  resize(480, 300);
  connect(YesBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(NoBtn, &QPushButton::clicked, this, &QDialog::reject);
}
