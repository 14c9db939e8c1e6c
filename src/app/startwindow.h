// SPDX-License-Identifier: GPL-3.0-or-later
// How the first copy's main window starts: the show command from the saved window state and the
// "OpenState" setting, the window state a show command gives, and the restore from the registry.
#pragma once

#include <QtGlobal>

#include "platform/windowplacement.h"

class QWidget;

// The show command for a saved state read from the registry ("QorMainFormState": 0 normal,
// 1 minimised, 2 maximised) and the "OpenState" setting (0 normal, 1 minimised, 2 maximised,
// 3 the saved state). A state outside 0-2 keeps the starter's command.
quint32 StartShowCommand(quint32 starterCommand, qint32 savedState, int openState);

enum class TStartWindowState { Hidden, Minimized, Maximized, Normal };
// 0 hides, the minimising commands (2, 6, 7) minimise, 3 maximises, everything else is normal.
TStartWindowState StartWindowState(quint32 showCommand);

// Reads "QorMainFormState" and the placement record "QorMainForm" (the form's object name) from
// the configuration key, gives the form the record's normal bounds and returns the show command.
// A missing key or value, or a damaged record, leaves the form's designed bounds and gives
// SW_SHOWNORMAL; nothing is reported.
quint32 RestoreMainForm(QWidget& form, quint32 starterCommand, int openState);

// Shows the form (or leaves it hidden) as the show command says.
void ApplyStartShowCommand(QWidget& form, quint32 showCommand);
