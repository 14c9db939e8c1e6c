// SPDX-License-Identifier: GPL-3.0-or-later
// The Paste Special and Insert Object dialogs of the Qt dialog service.
#pragma once

#include <QList>

#include "platform/dialogs.h"

class QWidget;

// The index of the entry chosen, -1 for Cancel.
int RunPasteSpecialDialog(QWidget* parent, const QList<TPasteSpecialEntry>& entries);
TInsertObjectAnswer RunInsertObjectDialog(QWidget* parent);
