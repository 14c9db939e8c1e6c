// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the paints of any scroll area's viewport, seen application-wide, so that a paint made
// while an open is still running (before the viewer is known) counts too. A process of the
// benchmarks holds one viewer only.
#pragma once

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

class TViewportPaints final : public QObject {
public:
  TViewportPaints() { qApp->installEventFilter(this); }
  ~TViewportPaints() override { qApp->removeEventFilter(this); }
  int Count = 0;
  bool eventFilter(QObject* object, QEvent* e) override {
    if (e->type() == QEvent::Paint && object->isWidgetType()) {
      auto* w = static_cast<QWidget*>(object);
      auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
      if (area && area->viewport() == w) ++Count;
    }
    return false;
  }
};
