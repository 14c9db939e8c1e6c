// SPDX-License-Identifier: GPL-3.0-or-later
// The colour pop-up menu of the font-colour and background-colour buttons: sixteen named
// colours with swatches; the colours chosen gather above the separator, newest first.
#pragma once

#include <QMenu>

#include <functional>

#include "richedit/font2.h"  // TColor

class QImage;

struct TRuxColorEntry {
  const char* Name;
  TColor Value;  // 0x00BBGGRR
};

class TRuxColorPopup : public QMenu {
  Q_OBJECT
public:
  explicit TRuxColorPopup(QWidget* parent = nullptr);

  // The table shared by every pop-up, in menu order.
  static const TRuxColorEntry* ColorTable();
  static constexpr int ColorCount = 16;
  // The table's name of a colour; "unknown" for one that is not in the table.
  static QString ColorName(TColor color);
  // The swatch of table entry index: a black square with the colour one pixel in from each edge.
  static QImage Swatch(int index, int size = 16);

  // Raised with the colour of the item the user chose.
  std::function<void(TRuxColorPopup* Sender, TColor Color)> OnColorClick;
  // The colour of the top item: black until the user chooses another.
  TColor GetSelectedColor() const;
  // Chooses table entry index as a click on its item does: the item moves to the top and
  // OnColorClick is raised.
  void MenuClick(int index);
  // Fills target's sub-menu with copies of this menu's items that choose as these do; false
  // when there is no target.
  bool CopyMenuItems(QMenu* target);
  // The colours in menu order, a separator as -1.
  QList<TColor> MenuColors() const;

private:
  void InitPopupMenu();
  QAction* AddColorItem(int index);
};
