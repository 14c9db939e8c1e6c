// SPDX-License-Identifier: GPL-3.0-or-later
// A form or control of the main window that is made the first time it is used: a form that a
// session may never open need not be built before the window first paints. It reads like the
// pointer it stands for.
#pragma once

#include <functional>
#include <utility>

template <class T>
class TFirstUse {
public:
  TFirstUse() = default;
  explicit TFirstUse(std::function<T*()> make) : FMake(std::move(make)) {}

  // Says how the object is made; until then, and until its first use, there is none.
  void MakeWith(std::function<T*()> make) { FMake = std::move(make); }
  bool Made() const { return FObject != nullptr; }

  T* get() const {
    if (!FObject && FMake) FObject = FMake();
    return FObject;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }

private:
  std::function<T*()> FMake;
  mutable T* FObject = nullptr;  // owned as its maker says (a Qt parent, for forms)
};
