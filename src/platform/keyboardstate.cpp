// SPDX-License-Identifier: GPL-3.0-or-later
// Lock indicators from XKB. libX11 is loaded on first use rather than linked, so the program
// still starts (with both indicators off) on a machine or platform without X11.
#include "platform/keyboardstate.h"

#include <QGuiApplication>

#include <dlfcn.h>

#include <X11/XKBlib.h>

namespace {

// Reads the lock indicators through libX11, which the first query loads in Ready. Ready makes one
// attempt and remembers the outcome, so a failure leaves both indicators off for the object's
// life. Once a display is open, Indicator asks the server afresh on each call. KeyboardState hands
// out this reader unless SetKeyboardState has installed another source.
class TXkbKeyboardState final : public TKeyboardState {
public:
  // Ready must run first, because it fills in the atom that Indicator is given.
  bool NumLockOn() override { return Ready() && Indicator(FNumLock); }
  bool CapsLockOn() override { return Ready() && Indicator(FCapsLock); }

  ~TXkbKeyboardState() override {
    // The display closes before the library is unloaded, since FCloseDisplay points into that
    // library.
    if (FDisplay) FCloseDisplay(FDisplay);
    if (FLib) dlclose(FLib);
  }

private:
  using OpenDisplayFn = Display* (*)(const char*);
  using CloseDisplayFn = int (*)(Display*);
  using InternAtomFn = Atom (*)(Display*, const char*, Bool);
  using GetNamedIndicatorFn = Bool (*)(Display*, unsigned, Atom, int*, Bool*, XkbIndicatorMapPtr, Bool*);

  bool Ready() {
    if (FTried) return FDisplay != nullptr;
    // Set before the attempt, so a failed one is not repeated at the next query.
    FTried = true;
    // Only a program shown through X11 has lock indicators to read.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    FLib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!FLib) return false;
    auto open = reinterpret_cast<OpenDisplayFn>(dlsym(FLib, "XOpenDisplay"));
    FCloseDisplay = reinterpret_cast<CloseDisplayFn>(dlsym(FLib, "XCloseDisplay"));
    FInternAtom = reinterpret_cast<InternAtomFn>(dlsym(FLib, "XInternAtom"));
    FGetNamedIndicator = reinterpret_cast<GetNamedIndicatorFn>(dlsym(FLib, "XkbGetNamedIndicator"));
    if (!open || !FCloseDisplay || !FInternAtom || !FGetNamedIndicator) return false;
    FDisplay = open(nullptr);
    if (!FDisplay) return false;
    FNumLock = FInternAtom(FDisplay, "Num Lock", False);
    FCapsLock = FInternAtom(FDisplay, "Caps Lock", False);
    return true;
  }

  bool Indicator(Atom atom) {
    Bool on = False;
    // A keyboard without an indicator of this name reads as off.
    if (!atom || !FGetNamedIndicator(FDisplay, XkbUseCoreKbd, atom, nullptr, &on, nullptr, nullptr))
      return false;
    return on;
  }

  bool FTried = false;
  void* FLib = nullptr;
  Display* FDisplay = nullptr;
  Atom FNumLock = 0, FCapsLock = 0;
  CloseDisplayFn FCloseDisplay = nullptr;
  InternAtomFn FInternAtom = nullptr;
  GetNamedIndicatorFn FGetNamedIndicator = nullptr;
};

TKeyboardState* Installed = nullptr;

}  // namespace

TKeyboardState& KeyboardState() {
  // Built at the first call; no display is opened until an indicator is queried.
  static TXkbKeyboardState system;
  return Installed ? *Installed : system;
}

void SetKeyboardState(TKeyboardState* state) { Installed = state; }
