// A main window over a scripted document set, for the window's tests.
#pragma once

#include <gtest/gtest.h>

#include <QAction>

#include <memory>

#include "app/mainform.h"
#include "config/configuration.h"
#include "platform/printers.h"
#include "fake_documents.h"
#include "platform/keyboardstate.h"
#include "support/scripted_dialogs.h"

// Makes a main window over a fake document set, with the configuration, printer source and
// keyboard state that the tests control installed first. The keyboard registers itself while the
// members are built, before the constructor body makes the window. The window owns the documents;
// Docs only observes them.
class TFixedKeyboard final : public TKeyboardState {
public:
  TFixedKeyboard() { SetKeyboardState(this); }
  ~TFixedKeyboard() override { SetKeyboardState(nullptr); }
  bool NumLockOn() override { return NumLock; }
  bool CapsLockOn() override { return CapsLock; }
  bool NumLock = false, CapsLock = false;
};

class MainFormTest : public ::testing::Test {
protected:
  MainFormTest() {
    SetConfiguration(&Config);
    SetPrinterSource(&Printers);
    auto docs = std::make_unique<TFakeDocumentTabs>();
    Docs = docs.get();
    Form = std::make_unique<TQorMainForm>(std::move(docs));
  }
  ~MainFormTest() override {
    // The window goes first, while the printer source and configuration it was built with are
    // still installed; the member destructors run after this body.
    Form.reset();
    SetPrinterSource(nullptr);
    SetConfiguration(nullptr);
  }

  QAction* Item(const char* name) { return Form->Item(QString::fromLatin1(name)); }
  QAction* Button(const char* name) { return Form->Button(QString::fromLatin1(name)); }

  DEFAULTS Config;
  TFixedPrinterSource Printers{{QStringLiteral("Office")}, QStringLiteral("Office")};
  TScriptedDialogs Dialogs;
  TFixedKeyboard Keyboard;
  TFakeDocumentTabs* Docs = nullptr;
  std::unique_ptr<TQorMainForm> Form;
};
