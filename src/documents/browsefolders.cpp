// SPDX-License-Identifier: GPL-3.0-or-later
// The browse-for-folder dialog component over the dialog service.
#include "documents/browsefolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/dialogs.h"

QString TBrowseFoldersDialog50::RootFolder(tagTBrowseFoldersRoot root) {
  auto location = [](QStandardPaths::StandardLocation l) { return QStandardPaths::writableLocation(l); };
  switch (root) {
    case bfrDesktopDir: return location(QStandardPaths::DesktopLocation);
    case bfrDrives: return QDir::rootPath();
    case bfrFonts: return location(QStandardPaths::FontsLocation);
    case bfrPersonal: return location(QStandardPaths::DocumentsLocation);
    case bfrPrograms: return location(QStandardPaths::ApplicationsLocation);
    case bfrTemplates: return QDir::home().filePath(QStringLiteral("Templates"));
    default: return QDir::homePath();
  }
}

// Only "file-system folders only" has a counterpart in the dialog; the other flags (domain
// levels, ancestors, a status line, computers and printers) name nothing here.
bool TBrowseFoldersDialog50::Execute() {
  TFolderDialogRequest request;
  request.Title = Title;
  request.Folder = FFolder;
  request.RootFolder = RootFolder(Root);
  request.OnlyDirs = (Options & bffReturnOnlyDirs) != 0;
  const TFolderDialogResult result = Dialogs().BrowseFolderDialog(request);
  if (!result.Accepted) return false;
  FFolder = QDir::cleanPath(result.Folder);
  const QString name = QFileInfo(FFolder).fileName();
  FDisplayName = name.isEmpty() ? FFolder : name;
  return true;
}
