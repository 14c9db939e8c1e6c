// Program entry of the editor.
#include <QApplication>

#include "app/mainform.h"
#include "config/configuration.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Loaded before any window exists (a first start shows the reading warning once) and written
  // back when the entry ends.
  TConfigurationScope configuration;
  TQorMainForm form;
  form.show();
  const int rc = app.exec();
  // The loop ends when the main window has closed; its last placement is kept for the next start.
  configuration.Config().SaveWindowState(form);
  return rc;
}
