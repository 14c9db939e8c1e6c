// SPDX-License-Identifier: GPL-3.0-or-later
// The installed font families.
#include "documents/fontlist.h"

#include <QFontDatabase>

// Lists the installed families without duplicates, then appends each non-empty configured face
// that no entry matches, ignoring case.
TFontList::TFontList(const QStringList& configuredFaces) {
  for (const QString& family : QFontDatabase::families())
    if (!contains(family)) append(family);
  for (const QString& face : configuredFaces)
    if (!face.isEmpty() && !contains(face, Qt::CaseInsensitive)) append(face);
}
