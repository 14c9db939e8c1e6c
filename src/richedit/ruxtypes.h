// SPDX-License-Identifier: GPL-3.0-or-later
// Small types shared by the editor, the documents and the configuration.
#pragma once

#include <QCoreApplication>
#include <QString>

// The view a document is shown in.
enum TViewType : quint8 { vtPlainText = 0, vtRichText = 1, vtFileDump = 2 };
// Where lines wrap.
enum TWordWrapTo : quint8 { wwtNone = 0, wwtWindow = 1, wwtPrinter = 2 };
// A formatting state of a selection; tsMaybe when the selection is mixed.
enum TThreeState : quint8 { tsNo = 0, tsYes = 1, tsMaybe = 2 };

// "Plain Text", "Rich Text", "File Dump" (any other value shows as "File Dump").
inline QString ViewTypeCaption(int type) {
  switch (type) {
    case vtPlainText: return QCoreApplication::translate("TViewType", "Plain Text");
    case vtRichText: return QCoreApplication::translate("TViewType", "Rich Text");
    default: return QCoreApplication::translate("TViewType", "File Dump");
  }
}
