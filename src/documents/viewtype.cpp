// Captions of the view types, shared by the status bar and the dialogs.
#include "documents/viewtype.h"

QString ViewTypeCaption(int viewType) {
  switch (viewType) {
    case vtPlainText: return QStringLiteral("Plain Text");
    case vtRichText: return QStringLiteral("Rich Text");
    default: return QStringLiteral("File Dump");
  }
}
