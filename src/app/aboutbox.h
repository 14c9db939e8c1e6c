// SPDX-License-Identifier: GPL-3.0-or-later
// Help > About: the program's name, version, build and copyright from the executable's version
// block, its terms of use, and the report of the editor control's version.
#pragma once

#include <QDialog>

#include "platform/exeversion.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
struct TDllVersion;

class TAboutBox : public QDialog {
  Q_OBJECT
public:
  // The texts come from versionFile's version block (empty: the running program's) and are set
  // once, here; the caption uses the configuration's program title.
  explicit TAboutBox(QWidget* parent = nullptr, const QString& versionFile = {});

  // "&DLL Info": the editor control's report in an information box.
  void InfoBtnClick();

  QLabel* ProgramIcon = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* ProductVersion = nullptr;
  QLabel* Copyright = nullptr;
  QLabel* RichEditVersion = nullptr;  // hidden; holds the report that "&DLL Info" shows
  QPlainTextEdit* Comments = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* InfoBtn = nullptr;
  TExeVersion50 VersionInfo;

protected:
  // The box shows in the middle of the screen, wherever the main window is.
  void showEvent(QShowEvent* event) override;
};

// The editor control's version report, numbers in decimal.
QString RichEditReport(int richEditVersion, const TDllVersion& version);
