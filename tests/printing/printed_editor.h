// SPDX-License-Identifier: GPL-3.0-or-later
// An editor that owns its print object, as a document tab's does.
#pragma once

#include <memory>

#include "printing/richeditprint.h"
#include "richedit/ruxrichedit.h"

struct TPrintedEditor {
  TRuxRichEdit Editor;
  TRuxRichEditAdvPrint* Print = nullptr;
  TPrintedEditor() {
    auto print = std::make_unique<TRuxRichEditAdvPrint>(Editor);
    Print = print.get();
    Editor.SetPrintLayout(std::move(print));
  }
};
