// The main window of the editor.
#include "app/mainform.h"

TQorMainForm::TQorMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("QorMainForm"));
  setWindowTitle(QStringLiteral("Qor3"));
  resize(800, 600);
}
