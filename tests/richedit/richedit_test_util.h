// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the editor control tests: readable QString output and synthetic key presses.
#pragma once

#include <QApplication>
#include <QWidget>
#include <QKeyEvent>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

inline void Key(QWidget* w, int key, const QString& text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
}

inline void Type(QWidget* w, const QString& text) {
  for (QChar c : text) Key(w, 0, QString(c));
}
