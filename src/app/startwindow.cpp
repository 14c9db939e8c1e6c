// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's start-up placement and state.
#include "app/startwindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "config/configuration.h"
#include "platform/registry.h"

// Works out how the main window first appears. RestoreMainForm reads the saved state and placement
// from the registry, sets the bounds and returns a show command chosen here;
// ApplyStartShowCommand, which needs that command, then shows the form in the state
// StartWindowState maps it to. An openState of 3 defers to the saved state: 3 with a saved 2 gives
// SW_SHOWMAXIMIZED, while 1 gives SW_SHOWMINIMIZED whatever was saved. Any state left outside 0-2
// falls back to the starter's command.
quint32 StartShowCommand(quint32 starterCommand, qint32 savedState, int openState) {
  const int state = openState != 3 ? openState : savedState;
  switch (state) {
    case 0: return SW_RESTORE;
    case 1: return SW_SHOWMINIMIZED;
    case 2: return SW_SHOWMAXIMIZED;
    default: return starterCommand;
  }
}

// SW_RESTORE, which StartShowCommand gives for state 0, has no case of its own and becomes Normal
// through the default.
TStartWindowState StartWindowState(quint32 showCommand) {
  switch (showCommand) {
    case SW_HIDE: return TStartWindowState::Hidden;
    case SW_SHOWMINIMIZED:
    case 6:   // SW_MINIMIZE
    case 7:   // SW_SHOWMINNOACTIVE
      return TStartWindowState::Minimized;
    case SW_SHOWMAXIMIZED: return TStartWindowState::Maximized;
    default: return TStartWindowState::Normal;
  }
}

namespace {

// Bounds saved on a screen that is no longer there are moved onto the primary screen.
QRect OnSomeScreen(const QRect& bounds) {
  // Any overlap with a screen's available area is enough to keep the bounds, even if most of the
  // window lies outside it.
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->availableGeometry().intersects(bounds)) return bounds;
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return bounds;
  QRect moved = bounds;
  // Only the position changes: 800x600 saved at (3000, 100) becomes 800x600 at the primary
  // screen's available corner.
  moved.moveTopLeft(primary->availableGeometry().topLeft());
  return moved;
}

}  // namespace

quint32 RestoreMainForm(QWidget& form, quint32 starterCommand, int openState) {
  TRegistry registry;
  registry.SetRootKey(HKEY_CURRENT_USER);
  // Without the key the result is SW_SHOWNORMAL, not the starter's command; the other early
  // returns do the same.
  if (!registry.OpenKeyReadOnly(ConfigurationKey())) return SW_SHOWNORMAL;
  try {
    const QString name = form.objectName();
    // Both values are read before the form is touched, so an ERegistryException from either read
    // leaves its bounds unchanged.
    const qint32 saved = registry.ReadInteger(name + QStringLiteral("State"));
    std::optional<TWindowPlacement> placement =
        DecodeWindowPlacement(registry.ReadBinaryData(name));
    if (!placement) return SW_SHOWNORMAL;
    placement->SetNormalRect(OnSomeScreen(placement->NormalRect()));
    SetWindowPlacement(form, *placement);
    return StartShowCommand(starterCommand, saved, openState);
  } catch (const ERegistryException&) {
    return SW_SHOWNORMAL;
  }
}

void ApplyStartShowCommand(QWidget& form, quint32 showCommand) {
  switch (StartWindowState(showCommand)) {
    // Hidden makes no call: a form not yet shown stays hidden, but a visible one would not be
    // hidden.
    case TStartWindowState::Hidden: break;
    case TStartWindowState::Minimized: form.showMinimized(); break;
    case TStartWindowState::Maximized: form.showMaximized(); break;
    case TStartWindowState::Normal: form.showNormal(); break;
  }
}
