// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture of the tests that act as a user on the real main window: a configuration of their
// own, an "Office" printer, dialogs scripted where a test says and real otherwise, and keys sent
// as a user presses them once the window is active again.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/mainform.h"
#include "config/configuration.h"
#include "platform/printers.h"
#include "support/scripted_dialogs.h"
#include "user_steps.h"

class TMainWindowUserTest : public ::testing::Test, public TUserSteps {
protected:
  TMainWindowUserTest() {
    SetConfiguration(&Config);
    SetPrinterSource(&Printers);
    Form = std::make_unique<TQorMainForm>();
    Form->show();
    Form->activateWindow();
    QApplication::setActiveWindow(Form.get());
    QApplication::processEvents();
    Dialogs.AllowUnscripted = true;
  }
  ~TMainWindowUserTest() override {
    Form->Documents().CloseAllDocuments();
    Form.reset();
    SetPrinterSource(nullptr);
    SetConfiguration(nullptr);
  }

  // A key once the main window is active again, as after a dialog has closed; the idle refresh
  // runs first, as it does whenever the queue empties, and the steps queued for the dialogs the
  // key opens start.
  void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QApplication::setActiveWindow(Form.get());
    QApplication::processEvents();
    Form->AppIdle();
    RunSteps();
    QTest::keyClick(target, key, mods);
  }
  TFileTabSheet& Doc() { return *Form->Documents().ActiveDocument(); }
  QWidget* Editor() { return Doc().FEditor; }

  QTemporaryDir Dir;  // files the test writes; removed after the window has closed them
  DEFAULTS Config;
  TFixedPrinterSource Printers{{QStringLiteral("Office")}, QStringLiteral("Office")};
  TScriptedDialogs Dialogs;
  std::unique_ptr<TQorMainForm> Form;
};
