// SPDX-License-Identifier: GPL-3.0-or-later
// The open and save dialog of the dialog service: Qt's own file dialog set up from a request,
// with the document types' patterns translated for it and a save that needs an existing folder.
#pragma once

#include <QFileDialog>

#include "platform/dialogs.h"

class TFileDialog : public QFileDialog {
  Q_OBJECT
public:
  TFileDialog(QWidget* parent, const TFileDialogRequest& request, AcceptMode mode);

  // What the user chose, once the dialog has closed.
  TFileDialogResult Result() const;
  // The read-only box; null unless the request asked for it.
  class QCheckBox* ReadOnlyBox() const { return FReadOnly; }

public slots:
  // A save into a folder that does not exist is refused with a message and the dialog stays.
  void accept() override;

private:
  // The 0-based index of the type chosen among the request's filters; -1 when none is.
  int ChosenFilter() const;

  TFileDialogRequest FRequest;
  QStringList FFilters;
  class QCheckBox* FReadOnly = nullptr;
};
