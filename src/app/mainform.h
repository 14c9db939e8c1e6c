// The main window of the editor.
#pragma once

#include <QMainWindow>

class TQorMainForm : public QMainWindow {
  Q_OBJECT
public:
  explicit TQorMainForm(QWidget* parent = nullptr);
};
