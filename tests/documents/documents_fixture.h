// SPDX-License-Identifier: GPL-3.0-or-later
// Shared fixture of the document tests: a page control, scripted dialogs, a folder of files.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "config/configuration.h"
#include "documents/filepagecontrol.h"
#include "documents/filetabsheet.h"
#include "support/scripted_dialogs.h"
#include "support/temp_files.h"

class DocumentsTest : public ::testing::Test {
protected:
  DocumentsTest() {
    SetConfiguration(&Config);
    Config.AppTitle = QStringLiteral("Qor3");
  }
  ~DocumentsTest() override { SetConfiguration(nullptr); }

  // A file in the test folder with the given bytes.
  QString File(const QString& name, const QByteArray& bytes = "text\n") {
    const QString path = Dir.filePath(name);
    WriteFileBytes(path, bytes);
    return path;
  }
  QStringList Captions() const {
    QStringList c;
    for (int i = 0; i < Pages.TabCount(); ++i) c << Pages.Tab(i)->GetCaption();
    return c;
  }
  QString LastMessage() const { return Dialogs.Messages.empty() ? QString() : Dialogs.Messages.back().Text; }

  DEFAULTS Config;
  TScriptedDialogs Dialogs;
  QTemporaryDir Dir;
  TFilePageControl Pages{Config};
};
