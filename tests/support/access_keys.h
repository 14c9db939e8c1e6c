// SPDX-License-Identifier: GPL-3.0-or-later
// The access key of a caption, for the tests that check no two entries of a menu or controls of a
// dialog share one.
#pragma once

#include <QChar>
#include <QString>

// The letter after a single "&" ("Ö&ffnen..." gives 'f'), lower case; a null character for a
// caption without one ("&&" is a literal ampersand).
inline QChar AccessKey(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] == u'&') {
      ++i;
      continue;
    }
    return caption[i + 1].toLower();
  }
  return {};
}
