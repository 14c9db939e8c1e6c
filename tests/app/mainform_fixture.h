// SPDX-License-Identifier: GPL-3.0-or-later
// A main window over a scripted document set, for the window's tests, and one over the real
// document tabs, for the tests that run a user's commands on real files.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>

#include <memory>

#include "app/mainform.h"
#include "config/configuration.h"
#include "documents/filepagecontrol.h"
#include "platform/printers.h"
#include "fake_documents.h"
#include "platform/keyboardstate.h"
#include "support/private_registry.h"
#include "support/scripted_dialogs.h"
#include "support/temp_files.h"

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

// The window with its real document tabs, over empty hives of its own. Start() builds the window,
// so a test can first write what the window reads at creation (the machine hive's converters).
class MainFormRealDocumentsTest : public ::testing::Test {
protected:
  ~MainFormRealDocumentsTest() override {
    Form.reset();
    SetConfiguration(nullptr);
  }
  void Start() {
    SetConfiguration(&Config);
    Form = std::make_unique<TQorMainForm>();
    Pages = qobject_cast<TFilePageControl*>(Form->MainPageControl);
  }
  QString File(const QString& name, const QByteArray& bytes) {
    const QString path = Dir.filePath(name);
    WriteFileBytes(path, bytes);
    return path;
  }
  QAction* Item(const char* name) { return Form->Item(QString::fromLatin1(name)); }

  TPrivateRegistry Registry;
  DEFAULTS Config;
  TScriptedDialogs Dialogs;
  QTemporaryDir Dir;
  std::unique_ptr<TQorMainForm> Form;
  TFilePageControl* Pages = nullptr;
};
