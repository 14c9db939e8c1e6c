// SPDX-License-Identifier: GPL-3.0-or-later
// The browse-for-folder dialog component: asks the user for a folder, opening with the last one
// selected.
#pragma once

#include <QObject>
#include <QString>

enum tagTBrowseFoldersRoot {
  bfrRecycleBin, bfrControlPanel, bfrDesktop, bfrDesktopDir, bfrDrives, bfrFonts, bfrNetHood,
  bfrNetwork, bfrPersonal, bfrPrinters, bfrPrograms, bfrRecent, bfrSendTo, bfrStartMenu,
  bfrStartUp, bfrTemplates,
};

enum tagTBrowseFoldersFlag : unsigned {
  bffBrowseForComputer = 1u << 0, bffBrowseForPrinter = 1u << 1, bffDontGoBelowDomain = 1u << 2,
  bffReturnsAncestors = 1u << 3, bffReturnOnlyDirs = 1u << 4, bffStatusText = 1u << 5,
};
using TBrowseFoldersFlags = unsigned;

class TBrowseFoldersDialog50 : public QObject {
  Q_OBJECT
public:
  explicit TBrowseFoldersDialog50(QObject* owner = nullptr) : QObject(owner) {}

  QString GetFolder() const { return FFolder; }
  void SetFolder(const QString& folder) { FFolder = folder.trimmed(); }  // blanks around it go
  QString GetDisplayName() const { return FDisplayName; }
  tagTBrowseFoldersRoot Root = bfrDesktop;
  TBrowseFoldersFlags Options = bffReturnOnlyDirs;
  QString Title;

  // True when the user chose a folder: Folder then holds its path and DisplayName its name.
  // Cancelling leaves both as they were.
  bool Execute();
  // The folder browsing starts from when no Folder is set: the file-system folder the root
  // names, or the home folder for roots without one here (the recycle bin, printers, ...).
  static QString RootFolder(tagTBrowseFoldersRoot root);

private:
  QString FFolder;
  QString FDisplayName;
};
