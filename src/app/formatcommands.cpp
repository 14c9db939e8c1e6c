// SPDX-License-Identifier: GPL-3.0-or-later
// The formatting bar's boxes and colour buttons and the Format > Font... dialog: the parts of the
// character formatting commands that need more than one call on the active document.
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/mainform.h"
#include "documents/preferencesform.h"
#include "platform/dialogs.h"

namespace {

// Sends the size box's events to the window, which applies the rules of its keys.
class TFontSizeFilter final : public QObject {
public:
  TFontSizeFilter(QObject* parent, std::function<bool(QEvent*)> handler)
      : QObject(parent), FHandler(std::move(handler)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::FocusOut) return FHandler(event);
    return QObject::eventFilter(watched, event);
  }

private:
  std::function<bool(QEvent*)> FHandler;
};

// Sizes whose height in twips the formats can carry.
constexpr int MinFontSize = 1, MaxFontSize = 1638;

}  // namespace

void TQorMainForm::ConnectFormatCommands() {
  connect(FontNameCB, &QComboBox::textActivated, this, [this](const QString& name) {
    OnActiveDocument([&name](TFileTabSheet& d) { d.SetSelFontName(name); });
  });
  // Picking an entry of the size list applies it at once; typing applies on Enter or on leaving.
  FontSizeCB->setCompleter(nullptr);
  connect(FontSizeCB, &QComboBox::activated, this, [this](int index) {
    if (index >= 0) ApplyFontSize();
  });
  auto* filter = new TFontSizeFilter(this, [this](QEvent* e) { return FontSizeEvent(e); });
  FontSizeCB->lineEdit()->installEventFilter(filter);
}

bool TQorMainForm::FontSizeEvent(QEvent* event) {
  QLineEdit* edit = FontSizeCB->lineEdit();
  if (event->type() == QEvent::FocusOut) {
    // The list opening takes the focus for a moment: that is no leaving.
    if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && edit->isModified())
      ApplyFontSize();
    return false;
  }
  auto* key = static_cast<QKeyEvent*>(event);
  const QString text = key->text();
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  // Keys that type nothing (arrows, Home, Delete) and those with Ctrl or Alt keep their meaning.
  if (!enter && (text.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))) return false;
  // A typed size is no entry of the list: the index goes, the text being typed stays.
  if (FontSizeCB->currentIndex() != -1) {
    const QString kept = edit->text();
    const int cursor = edit->cursorPosition();
    const int selStart = edit->selectionStart();
    const int selLength = edit->selectedText().size();
    FontSizeCB->setCurrentIndex(-1);
    edit->setText(kept);
    if (selStart >= 0) edit->setSelection(selStart, selLength);
    else edit->setCursorPosition(cursor);
  }
  if (enter) {
    ApplyFontSize();
    edit->selectAll();
    // The keys go back to the document, so that Undo and typing act there and not in the box.
    OnActiveDocument([](TFileTabSheet& d) { d.SetFocus(); });
    return true;
  }
  if (key->key() == Qt::Key_Backspace) return false;
  if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9') return false;
  return true;  // every other character is swallowed
}

void TQorMainForm::ApplyFontSize() {
  const QString text = FontSizeCB->currentText().trimmed();
  FontSizeCB->lineEdit()->setModified(false);
  if (text.isEmpty()) return;
  bool ok = false;
  const int size = text.toInt(&ok, 10);
  if (!ok) {
    Dialogs().MessageBox(tr("'%1' is not a valid integer value").arg(text), AppTitle(), MB_OK | MB_ICONERROR);
    return;
  }
  if (size < MinFontSize || size > MaxFontSize) {
    Dialogs().MessageBox(tr("The font size must be between %1 and %2 points.").arg(MinFontSize).arg(MaxFontSize),
                         AppTitle(), MB_OK | MB_ICONERROR);
    return;
  }
  // The combo box also reports its text as chosen when the focus leaves it (for a dialog, or for
  // the document after Enter): a size the selection has already is no step to undo.
  OnActiveDocument([size](TFileTabSheet& d) {
    if (d.GetSelFormat().SizePoints != size) d.SetSelFontSize(size);
  });
}

void TQorMainForm::ColorButtonClick(bool background, TColor color) {
  OnActiveDocument([background, color](TFileTabSheet& d) {
    if (background) d.SetSelBackColor(color);
    else d.SetSelColor(color);
  });
}

// The dialog opens with the selection's attributes; its font applies to the whole selection.
void TQorMainForm::FormatFontClick(TFileTabSheet& doc) {
  if (doc.GetViewType() != vtRichText) return;
  TFont2 font;
  doc.GetSelFont(font);
  if (ChooseFont(font)) doc.SetSelFont(font);
}
