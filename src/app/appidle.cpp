// The idle refresh: command states, the formatting bar and the status bar panels follow the
// active document. Every setter here is a no-op when the value is unchanged, so a refresh that
// finds nothing new posts no events and the event loop can go back to sleep.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSet>
#include <QToolBar>
#include <QToolButton>

#include "app/mainform.h"
#include "app/statusbar.h"
#include "config/configuration.h"
#include "platform/keyboardstate.h"

namespace {

const QSet<QString>& AlwaysEnabled() {
  static const QSet<QString> names = [] {
    QSet<QString> s;
    for (const TMenuItemDef* d = MainMenuItems(); d->Name; ++d)
      if (d->Flags & mfAlwaysEnabled) s.insert(QString::fromLatin1(d->Name));
    return s;
  }();
  return names;
}

void EnableTree(QMenu* menu, bool present) {
  for (QAction* a : menu->actions()) {
    // Entries built at run time (the recent files) have no name and are rebuilt on opening.
    if (!a->objectName().isEmpty()) a->setEnabled(present || AlwaysEnabled().contains(a->objectName()));
    if (a->menu()) EnableTree(a->menu(), present);
  }
}

void SetEnabled(QAction* a, bool on) { a->setEnabled(on); }

// A check button of the formatting bar: down, up, or indeterminate for a mixed selection, shown
// with a shaded face.
void SetButtonState(QToolBar* bar, QAction* a, TThreeState state) {
  a->setChecked(state == tsYes);
  const bool mixed = state == tsMaybe;
  if (a->property("Indeterminate").toBool() == mixed) return;
  a->setProperty("Indeterminate", mixed);
  if (QWidget* w = bar->widgetForAction(a))
    w->setStyleSheet(mixed ? QStringLiteral("QToolButton { background: palette(midlight); }") : QString());
}

bool ClipboardHasText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasText();
}

}  // namespace

void TQorMainForm::RefreshPresence(bool present) {
  for (QAction* a : menuBar()->actions()) {
    a->setEnabled(true);  // the menus of the bar themselves stay usable
    if (a->menu()) EnableTree(a->menu(), present);
  }
  for (QAction* a : StandardTB->actions())
    a->setEnabled(present || (a->property("Tag").toInt() & 256));
  if (!present) {
    for (QAction* a : FormatTB->actions()) a->setEnabled(false);
    for (int panel : {2, 3, 5, 6, 1, 4}) StatusBar->SetPanelText(panel, QString());
    // Formatting has nothing to act on without a rich text document, and the caption names no
    // document any more.
    Item("FormatMenu")->setVisible(false);
    setWindowTitle(AppTitle());
  }
}

void TQorMainForm::AppIdle() {
  if (FInIdle) return;
  // Leave the font boxes alone while the user is choosing or typing in them.
  if (FontNameCB->view()->isVisible() || FontSizeCB->view()->isVisible() || FontSizeCB->hasFocus() ||
      (FontSizeCB->lineEdit() && FontSizeCB->lineEdit()->hasFocus()))
    return;
  FInIdle = true;
  const int count = FDocuments->PageCount();
  const bool present = count > 0;
  if (present != Item("FileCloseItem")->isEnabled()) {
    RefreshPrinterState();
    RefreshPresence(present);
  }
  const TFileTabSheet* active = FDocuments->ActiveDocument();
  if (!present || !active) {
    FInIdle = false;
    return;
  }
  const TFileTabSheet& doc = *active;

  setWindowTitle(AppTitle() + QStringLiteral(" - ") + doc.GetCaption());

  const bool readOnly = doc.GetReadOnly();
  const bool canSave = !doc.GetFileName().isEmpty() && !readOnly;
  SetEnabled(Item("FileSaveItem"), canSave);
  SetEnabled(Button("PopupSaveItem"), canSave);
  SetEnabled(Item("FileSaveAsItem"), count >= 1);
  SetEnabled(Button("PopupSaveAsItem"), count >= 1);
  SetEnabled(Item("FileSaveAllItem"), count >= 2);

  const char* wrapItems[] = {"WordWrapNoneItem", "WordWrapWindowItem", "WordWrapPrinterItem"};
  const int wrap = int(doc.GetWordWrap());
  if (wrap >= 0 && wrap <= 2) Item(QString::fromLatin1(wrapItems[wrap]))->setChecked(true);

  QAction* undo = Item("EditUndoItem");
  undo->setText(doc.GetUndoName());
  undo->setEnabled(doc.CanUndo());
  QAction* redo = Item("EditRepeatItem");
  redo->setText(doc.GetRedoName());
  redo->setEnabled(doc.CanRedo());
  Button("UndoBtn")->setToolTip(undo->text());
  Button("UndoBtn")->setStatusTip(undo->text());
  Button("UndoBtn")->setEnabled(undo->isEnabled());
  Button("RedoBtn")->setToolTip(redo->text());
  Button("RedoBtn")->setStatusTip(redo->text());
  Button("RedoBtn")->setEnabled(redo->isEnabled());

  const TViewType view = doc.GetViewType();
  QAction* paste = Item("EditPasteItem");
  QAction* pasteSpecial = Item("EditPasteSpecialItem");
  QAction* insertObject = Item("EditInsertObjectItem");
  QAction* wordWrap = Item("DocWordWrapItem");
  switch (view) {
    case vtRichText:
      paste->setEnabled(doc.CanPasteFormat() && !readOnly);
      pasteSpecial->setEnabled(paste->isEnabled());
      insertObject->setEnabled(true);
      wordWrap->setEnabled(true);
      Item("FormatMenu")->setVisible(true);
      break;
    case vtPlainText:
      paste->setEnabled(ClipboardHasText() && !readOnly);
      pasteSpecial->setEnabled(false);
      insertObject->setEnabled(false);
      wordWrap->setEnabled(true);
      Item("FormatMenu")->setVisible(false);
      break;
    case vtFileDump:
      paste->setEnabled(false);
      pasteSpecial->setEnabled(false);
      insertObject->setEnabled(false);
      wordWrap->setEnabled(false);
      Item("FormatMenu")->setVisible(false);
      break;
  }
  Button("PasteBtn")->setEnabled(paste->isEnabled());

  const bool selected = doc.GetSelLength() > 0;
  Item("EditCutItem")->setEnabled(selected && !readOnly);
  Button("CutBtn")->setEnabled(selected && !readOnly);
  Item("EditCopyItem")->setEnabled(selected);
  Button("CopyBtn")->setEnabled(selected);
  Item("EditInsertDateItem")->setEnabled(!readOnly);
  Button("InsertDateBtn")->setEnabled(!readOnly);
  Item("DocGoToTabItem")->setEnabled(count > 1);

  Button("FindBtn")->setEnabled(!FSearchDialogOpen);
  Item("SearchFindItem")->setEnabled(!FSearchDialogOpen);
  Button("ReplaceBtn")->setEnabled(!FSearchDialogOpen && !readOnly);
  Item("SearchReplaceItem")->setEnabled(!FSearchDialogOpen && !readOnly);
  const bool canRepeat = !FSearchDialogOpen && LastSearchText && !LastSearchText().isEmpty();
  for (const char* n : {"SearchForwardItem", "SearchBackwardItem"}) Item(QString::fromLatin1(n))->setEnabled(canRepeat);
  for (const char* n : {"SearchNextBtn", "SearchPrevBtn"}) Button(QString::fromLatin1(n))->setEnabled(canRepeat);

  Item("ViewAsFileDumpItem")->setEnabled(!doc.GetFileName().isEmpty());
  const char* viewItems[] = {"ViewAsPlainTextItem", "ViewAsRichTextItem", "ViewAsFileDumpItem"};
  Item(QString::fromLatin1(viewItems[int(view)]))->setChecked(true);

  const bool rich = view == vtRichText;
  for (QAction* a : FormatTB->actions()) a->setEnabled(rich);
  RefreshFormatBar(doc);

  SetPanelTexts(doc);

  Item("OptionsAutoWordSelItem")->setChecked(Configuration().AutoWordSelect);
  Item("OptionsSelectionBarItem")->setChecked(Configuration().ShowSelectionBar);

  const bool printer = FPrinterInstalled;
  for (const char* n : {"FilePrintPreviewItem", "FilePrintItem", "FilePageSetupItem", "WordWrapPrinterItem"})
    Item(QString::fromLatin1(n))->setEnabled(printer);
  for (const char* n : {"PreviewBtn", "PrintBtn", "PageSetupBtn"}) Button(QString::fromLatin1(n))->setEnabled(printer);
  FInIdle = false;
}

void TQorMainForm::RefreshFormatBar(const TFileTabSheet& doc) {
  const TSelFormat f = doc.GetSelFormat();
  SetButtonState(FormatTB, Button("BoldBtn"), f.Bold);
  SetButtonState(FormatTB, Button("ItalicsBtn"), f.Italic);
  SetButtonState(FormatTB, Button("UnderscoreBtn"), f.Underline);
  Button("ParagraphLeftBtn")->setChecked(f.Alignment == 0);
  Button("ParagraphCenterBtn")->setChecked(f.Alignment == 1);
  Button("ParagraphRightBtn")->setChecked(f.Alignment == 2);
  SetButtonState(FormatTB, Button("ParagraphBulletBtn"), f.Bullets);
  Item("FormatBulletItem")->setChecked(Button("ParagraphBulletBtn")->isChecked());

  const int face = f.FaceConsistent ? FontNameCB->findText(f.FaceName) : -1;
  FontNameCB->setCurrentIndex(face);
  // A face this system lacks is still named (greyed), though the list cannot offer it.
  FontNameCB->setPlaceholderText(face < 0 && f.FaceConsistent ? f.FaceName : QString());
  const QString size = f.SizePoints > 0 ? QString::number(f.SizePoints) : QString();
  if (FontSizeCB->currentText() != size) FontSizeCB->setEditText(size);
}

void TQorMainForm::SetPanelTexts(const TFileTabSheet& doc) {
  const TViewType view = doc.GetViewType();
  StatusBar->SetPanelText(2, view == vtPlainText  ? QStringLiteral("Plain Text")
                             : view == vtRichText ? QStringLiteral("Rich Text")
                                                          : QStringLiteral("File Dump"));
  StatusBar->SetPanelText(3, doc.GetReadOnly()   ? QStringLiteral("Read Only")
                             : doc.GetModified() ? QStringLiteral("Modified")
                                                  : QString());
  StatusBar->SetPanelText(5, KeyboardState().NumLockOn() ? QStringLiteral("Num Lock") : QString());
  StatusBar->SetPanelText(6, KeyboardState().CapsLockOn() ? QStringLiteral("Caps Lock") : QString());
  QString position;
  if (view == vtFileDump) {
    position = QStringLiteral("Offset: ");
    const int64_t offset = doc.GetDumpOffset();
    if (offset >= 0) {
      const QString hex = QStringLiteral("%1").arg(qulonglong(offset), 8, 16, QLatin1Char('0')).toUpper();
      position += hex.left(4) + u':' + hex.mid(4) + QStringLiteral(" (%1)").arg(offset);
    }
  } else {
    position = QStringLiteral("Line %1  Column %2").arg(doc.GetLine() + 1).arg(doc.GetColumn() + 1);
  }
  StatusBar->SetPanelText(1, position);
  StatusBar->SetPanelText(4, doc.GetInsertMode() ? QStringLiteral("Insert") : QStringLiteral("Overwrite"));
}
