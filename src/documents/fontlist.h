// SPDX-License-Identifier: GPL-3.0-or-later
// The face names of the installed font families, for the formatting bar's font-name box.
#pragma once

#include <QStringList>

class TFontList : public QStringList {
public:
  // Each family once, in the order the font system reports them, then each of configuredFaces
  // that is not among them: a face the configuration names (Arial, say) that the font system
  // serves under another family's name still shows by the name configured.
  explicit TFontList(const QStringList& configuredFaces = {});
};
