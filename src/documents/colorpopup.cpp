// SPDX-License-Identifier: GPL-3.0-or-later
// The colour pop-up menu and its shared colour table and swatches.
#include "documents/colorpopup.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

namespace {

// An entry's index is its identity: swatches, menu actions and MenuClick all use it. Black must
// stay at index 0, because InitPopupMenu puts that entry above the separator and GetSelectedColor
// falls back to black. Values hold blue in the high byte, so 0xFFFF00 is full blue and green
// without red, which is aqua.
const TRuxColorEntry Table[TRuxColorPopup::ColorCount] = {
    {QT_TRANSLATE_NOOP("TRuxColorPopup", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("TRuxColorPopup", "White"), 0xFFFFFF},
    {QT_TRANSLATE_NOOP("TRuxColorPopup", "Aqua"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("TRuxColorPopup", "Blue"), 0xFF0000},
    {QT_TRANSLATE_NOOP("TRuxColorPopup", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("TRuxColorPopup", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("TRuxColorPopup", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("TRuxColorPopup", "Light Green"), 0x00FF00},
    {QT_TRANSLATE_NOOP("TRuxColorPopup", "Maroon"), 0x000080},
    {QT_TRANSLATE_NOOP("TRuxColorPopup", "Navy Blue"), 0x800000},
    {QT_TRANSLATE_NOOP("TRuxColorPopup", "Olive Green"), 0x008080},
    {QT_TRANSLATE_NOOP("TRuxColorPopup", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("TRuxColorPopup", "Red"), 0x0000FF},
    {QT_TRANSLATE_NOOP("TRuxColorPopup", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("TRuxColorPopup", "Teal"), 0x808000},
    {QT_TRANSLATE_NOOP("TRuxColorPopup", "Yellow"), 0x00FFFF},
};

// The swatch icons, made once for every pop-up.
const QIcon& SwatchIcon(int index) {
  // Built on the first call rather than at program start, because a QPixmap needs the running GUI
  // application.
  static const std::vector<QIcon> icons = [] {
    std::vector<QIcon> all;
    for (int i = 0; i < TRuxColorPopup::ColorCount; ++i) all.emplace_back(QPixmap::fromImage(TRuxColorPopup::Swatch(i)));
    return all;
  }();
  return icons[size_t(index)];
}

// Ties an action to its table entry, since its position in the menu changes as colours are chosen.
constexpr const char* IndexProperty = "ColorIndex";

}  // namespace

TRuxColorPopup::TRuxColorPopup(QWidget* parent) : QMenu(parent) { InitPopupMenu(); }

const TRuxColorEntry* TRuxColorPopup::ColorTable() { return Table; }

// The name comes back untranslated, unlike the menu texts, which go through tr.
QString TRuxColorPopup::ColorName(TColor color) {
  for (const TRuxColorEntry& e : Table)
    if (e.Value == color) return QString::fromLatin1(e.Name);
  return QStringLiteral("unknown");
}

QImage TRuxColorPopup::Swatch(int index, int size) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  p.fillRect(1, 1, size - 2, size - 2, ColorToQColor(Table[index].Value));
  return image;
}

QAction* TRuxColorPopup::AddColorItem(int index) {
  QAction* a = new QAction(SwatchIcon(index), tr(Table[index].Name), this);
  a->setProperty(IndexProperty, index);
  a->setData(Table[index].Value);
  // The action is the context: a menu that lets go of an action cuts its own connections.
  connect(a, &QAction::triggered, a, [this, index] { MenuClick(index); });
  return a;
}

// Black, a separator, then the other fifteen colours in table order.
void TRuxColorPopup::InitPopupMenu() {
  clear();
  // Added first to serve as the anchor: the other colours are appended below it and black is then
  // inserted before it.
  QAction* separator = addSeparator();
  for (int i = 1; i < ColorCount; ++i) addAction(AddColorItem(i));
  insertAction(separator, AddColorItem(0));
}

TColor TRuxColorPopup::GetSelectedColor() const {
  const QList<QAction*> items = actions();
  return items.isEmpty() || items.first()->isSeparator() ? clBlack : TColor(items.first()->data().toInt());
}

void TRuxColorPopup::MenuClick(int index) {
  if (index < 0 || index >= ColorCount) return;
  // Walks a copy of the action list, and stops after the one move.
  for (QAction* a : actions()) {
    if (a->isSeparator() || a->property(IndexProperty).toInt() != index) continue;
    removeAction(a);
    // The list is fetched again because the action has just left it. Removing does not delete the
    // action, which the pop-up owns. Choosing White, then Red gives Red, White, Black above the
    // separator.
    insertAction(actions().value(0), a);
    break;
  }
  // Raised after the move, so a handler that calls GetSelectedColor already gets the new colour.
  // Choosing the top item again raises it too.
  if (OnColorClick) OnColorClick(this, Table[index].Value);
}

QList<TColor> TRuxColorPopup::MenuColors() const {
  QList<TColor> colors;
  for (const QAction* a : actions()) colors << (a->isSeparator() ? -1 : TColor(a->data().toInt()));
  return colors;
}

bool TRuxColorPopup::CopyMenuItems(QMenu* target) {
  if (!target) return false;
  target->clear();
  // The copies keep the order of this moment; later choices reorder only this menu, until the
  // items are copied again.
  for (QAction* a : actions()) {
    if (a->isSeparator()) {
      target->addSeparator();
      continue;
    }
    const int index = a->property(IndexProperty).toInt();
    QAction* copy = target->addAction(a->icon(), a->text());
    copy->setData(a->data());
    // The target may outlive the pop-up, so the pointer is guarded and a click then does nothing.
    // With the copy as context, the connection ends when the copy is deleted.
    connect(copy, &QAction::triggered, copy, [popup = QPointer<TRuxColorPopup>(this), index] {
      if (popup) popup->MenuClick(index);
    });
  }
  return true;
}
