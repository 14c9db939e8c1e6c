// SPDX-License-Identifier: GPL-3.0-or-later
// Building the recent-file menus.
#include "app/mrumenu.h"

#include <QAction>
#include <QMenu>

#include "documents/filepagecontrol.h"

// Fills the recent-file menus from a list of names. Clearing a menu deletes the actions it owns,
// and their connections with them, so rebuilding never leaves two handlers on one entry. Each
// connection holds its own copy of handler and name, valid after the list is gone.
void BuildMruMenu(const QStringList& files, QMenu* menu, const TReopenHandler& handler) {
  menu->clear();
  for (const QString& file : files) {
    QAction* a = menu->addAction(file);
    if (handler) QObject::connect(a, &QAction::triggered, menu, [handler, file] { handler(file); });
  }
  menu->menuAction()->setEnabled(!files.isEmpty());
}

void BuildRecentMenus(const QStringList& files, QMenu* reopen, QMenu* dropDown, const TReopenHandler& handler) {
  BuildMruMenu(files, reopen, handler);
  dropDown->clear();
  // Read only after BuildMruMenu has filled the menu, since the captions serve as the file names
  // here.
  const QList<QAction*> entries = reopen->actions();
  for (QAction* entry : entries) {
    const QString file = entry->text();
    const QIcon icon = FileTypeIcon(file);  // the same icons as the document tabs
    entry->setIcon(icon);
    QAction* a = dropDown->addAction(icon, file);
    if (handler) QObject::connect(a, &QAction::triggered, dropDown, [handler, file] { handler(file); });
  }
}
