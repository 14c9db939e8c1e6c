// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of a benchmark: messages go to the terminal, a benchmark never waits for a click.
#pragma once

#include <cstdio>

#include "platform/dialogs.h"

class TPrintingDialogs final : public TDialogService {
public:
  int MessageBox(const QString& text, const QString& caption, unsigned) override {
    std::fprintf(stderr, "message %s: %s\n", qPrintable(caption), qPrintable(text));
    return IDOK;
  }
  TFileDialogResult OpenFileDialog(const TFileDialogRequest&) override { return {}; }
  TFileDialogResult SaveFileDialog(const TFileDialogRequest&) override { return {}; }
  void Beep(unsigned) override {}
};
