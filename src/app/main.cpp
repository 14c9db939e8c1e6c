// Program entry of the editor.
#include <QApplication>

#include "app/mainform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TQorMainForm form;
  form.show();
  return app.exec();
}
