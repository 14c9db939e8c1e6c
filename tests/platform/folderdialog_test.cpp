// SPDX-License-Identifier: GPL-3.0-or-later
// The browse-for-folder dialog of the Qt dialog service, driven offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/dialogs.h"
#include "support/scripted_dialogs.h"

namespace {

// Answers the next folder dialog: keeps what it shows selected and its title, then accepts or
// cancels it.
void AnswerFolderDialog(QStringList& selected, QString& title, bool accept) {
  QTimer::singleShot(0, [&selected, &title, accept] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no folder dialog";
      return;
    }
    selected = dialog->selectedFiles();
    title = dialog->windowTitle();
    if (accept)
      static_cast<QDialog*>(dialog)->accept();
    else
      dialog->reject();
  });
}

TEST(FolderDialogTest, OpensWithTheFolderSelectedAndReturnsTheChoice) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("Letters"));
  ASSERT_TRUE(QDir().mkpath(folder));
  TFolderDialogRequest request;
  request.Title = QStringLiteral("Choose a folder");
  request.Folder = folder;
  // The Qt service for this test; the scripted one comes back at the end.
  TScriptedDialogs restore;
  SetDialogs(nullptr);

  QStringList selected;
  QString title;
  AnswerFolderDialog(selected, title, false);
  EXPECT_FALSE(Dialogs().BrowseFolderDialog(request).Accepted);
  EXPECT_EQ(selected, QStringList{folder});
  EXPECT_EQ(title, QStringLiteral("Choose a folder"));

  AnswerFolderDialog(selected, title, true);
  const TFolderDialogResult result = Dialogs().BrowseFolderDialog(request);
  EXPECT_TRUE(result.Accepted);
  EXPECT_EQ(result.Folder, folder);
}

}  // namespace
