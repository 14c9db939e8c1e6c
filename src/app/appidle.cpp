// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "richedit/ruxrichedit.h"

namespace {

// Keeps the menus, tool bars, font boxes, caption and status panels in step with the active
// document. AppIdle drives it: when documents appear or the last one goes, RefreshPresence
// switches whole menus and bars on or off, and after that AppIdle sets the single commands and
// calls RefreshFormatBar and SetPanelTexts. The broad step must come first, because it enables
// entries that the finer rules then turn off again. The enabled state of FileCloseItem doubles as
// the memory of whether documents were present last time. This set holds the menu names that stay
// enabled without a document; it is collected once from the menu table, which ends at a null name.
const QSet<QString>& AlwaysEnabled() {
  static const QSet<QString> names = [] {
    QSet<QString> s;
    for (const TMenuItemDef* d = MainMenuItems(); d->Name; ++d)
      if (d->Flags & mfAlwaysEnabled) s.insert(QString::fromLatin1(d->Name));
    return s;
  }();
  return names;
}

// Works down through submenus, and does so even when the submenu's own entry has just been
// disabled, so the entries inside carry the right state too.
void EnableTree(QMenu* menu, bool present) {
  for (QAction* a : menu->actions()) {
    // Entries built at run time (the recent files) have no name and are rebuilt on opening.
    if (!a->objectName().isEmpty()) a->setEnabled(present || AlwaysEnabled().contains(a->objectName()));
    if (a->menu()) EnableTree(a->menu(), present);
  }
}

// A check button of the formatting bar: down, up, or indeterminate for a mixed selection, shown
// with a shaded face.
void SetButtonState(QToolBar* bar, QAction* a, TThreeState state) {
  // A mixed selection shows as unchecked plus the shading. setChecked emits toggled but not
  // triggered, and the commands are connected to triggered, so a refresh never runs the command it
  // displays.
  a->setChecked(state == tsYes);
  const bool mixed = state == tsMaybe;
  // The property remembers the shading last applied, so the style sheet is replaced just when it
  // changes. An action without the property reads as false, which matches an unshaded button.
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

// Sets the coarse state for "some document" or "no document". With documents present it enables
// the named menu entries and the standard bar and leaves the exceptions to the rest of AppIdle;
// without any it also clears what described the last document, as AppIdle returns early then.
void TQorMainForm::RefreshPresence(bool present) {
  for (QAction* a : menuBar()->actions()) {
    a->setEnabled(true);  // the menus of the bar themselves stay usable
    if (a->menu()) EnableTree(a->menu(), present);
  }
  // Buttons whose Tag has bit 256 set stay enabled without a document: Tag 256 or 257 passes the
  // test, Tag 0 or 255 does not.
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
  // Assistive technology names the text area after its document.
  if (QWidget* editor = doc.FEditor; editor && editor->accessibleName() != doc.GetCaption())
    editor->setAccessibleName(doc.GetCaption());

  const TViewType view = doc.GetViewType();
  const bool canPaste = view == vtRichText ? doc.CanPasteFormat() : view == vtPlainText && ClipboardHasText();
  const TCommandState state{.Doc = doc,
                            .DocumentCount = count,
                            .View = view,
                            .ReadOnly = doc.GetReadOnly(),
                            .CanPaste = canPaste,
                            .Format = doc.GetSelFormat()};
  // Formatting applies to rich text only: its menu shows and its bar is usable there.
  const bool rich = view == vtRichText;
  Item("FormatMenu")->setVisible(rich);
  for (QAction* a : FormatTB->actions()) a->setEnabled(rich);
  RefreshCommands(state);
  RefreshFontBoxes(state.Format);

  SetPanelTexts(doc);
  FInIdle = false;
}

void TQorMainForm::RefreshCommands(const TCommandState& state) {
  for (const TBoundCommand& command : FCommands) {
    const TCommandRow& row = command.Row;
    if (row.Enabled) {
      const bool on = row.Enabled(state);
      for (auto [action, bar] : command.Actions) action->setEnabled(on);
    }
    if (row.Checked) {
      const TThreeState checked = row.Checked(state);
      for (auto [action, bar] : command.Actions) {
        if (bar) SetButtonState(bar, action, checked);
        else action->setChecked(checked == tsYes);
      }
    }
    if (row.Text) {
      const QString text = row.Text(state);
      for (auto [action, bar] : command.Actions) {
        if (bar) {
          action->setToolTip(text);
          action->setStatusTip(text);
        } else {
          action->setText(text);
        }
      }
    }
  }
}

void TQorMainForm::RefreshFontBoxes(const TSelFormat& f) {
  const int face = f.FaceConsistent ? FontNameCB->findText(f.FaceName) : -1;
  FontNameCB->setCurrentIndex(face);
  // A face this system lacks is still named (greyed), though the list cannot offer it.
  FontNameCB->setPlaceholderText(face < 0 && f.FaceConsistent ? f.FaceName : QString());
  const QString size = f.SizePoints > 0 ? QString::number(f.SizePoints) : QString();
  if (FontSizeCB->currentText() != size) FontSizeCB->setEditText(size);
}

void TQorMainForm::SetPanelTexts(const TFileTabSheet& doc) {
  const TViewType view = doc.GetViewType();
  StatusBar->SetPanelText(2, view == vtPlainText  ? tr("Plain Text")
                             : view == vtRichText ? tr("Rich Text")
                                                  : tr("File Dump"));
  StatusBar->SetPanelText(3, doc.GetReadOnly() ? tr("Read Only") : doc.GetModified() ? tr("Modified") : QString());
  StatusBar->SetPanelText(5, KeyboardState().NumLockOn() ? tr("Num Lock") : QString());
  StatusBar->SetPanelText(6, KeyboardState().CapsLockOn() ? tr("Caps Lock") : QString());
  QString position;
  if (view == vtFileDump) {
    const int64_t offset = doc.GetDumpOffset();
    if (offset >= 0) {
      const QString hex = QStringLiteral("%1").arg(qulonglong(offset), 8, 16, QLatin1Char('0')).toUpper();
      //: The position in a file dump: %1 the offset in hexadecimal ("0000:0010"), %2 in decimal.
      position = tr("Offset: %1 (%2)").arg(hex.left(4) + u':' + hex.mid(4)).arg(offset);
    } else {
      position = tr("Offset: ");
    }
  } else {
    position = tr("Line %1  Column %2").arg(doc.GetLine() + 1).arg(doc.GetColumn() + 1);
  }
  StatusBar->SetPanelText(1, position);
  StatusBar->SetPanelText(4, doc.GetInsertMode() ? tr("Insert") : tr("Overwrite"));
}
