// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's lock indicators (Num Lock, Caps Lock) for the status bar. On X11 they come from
// the XKB indicator state; elsewhere both read as off. Tests install their own source.
#pragma once

class TKeyboardState {
public:
  virtual ~TKeyboardState() = default;
  virtual bool NumLockOn() = 0;
  virtual bool CapsLockOn() = 0;
};

// The source the program reads. Starts as the system's.
TKeyboardState& KeyboardState();
// Installs a source (not owned); nullptr restores the system's.
void SetKeyboardState(TKeyboardState* state);
