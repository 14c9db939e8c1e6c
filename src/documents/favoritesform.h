// SPDX-License-Identifier: GPL-3.0-or-later
// The Favorites dialog, which edits the user's list of files, folders and patterns on a copy and
// opens the chosen ones, and the question asked before several files open at once.
#pragma once

#include <QDialog>
#include <QStringList>

#include "documents/browsefolders.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TMruList;

class TFavoritesForm : public QDialog {
  Q_OBJECT
public:
  // The result of Open; Close ends with Accepted, Cancel with Rejected.
  static constexpr int mrOpen = 100;

  // favorites is the program's list: Close and Open write the dialog's entries back into it,
  // in the dialog's order, with its capacity set to their number. Not owned.
  explicit TFavoritesForm(TMruList& favorites, QWidget* parent = nullptr);

  // What the main window hands over before showing: the document types' filter and the caption
  // of the Browse file dialog, and the active document's file name (empty: none).
  QString BrowseFilter;
  QString BrowseTitle;
  QString ActiveFileName;

  // The entries in the dialog's order, and those selected.
  QStringList Entries() const;
  QStringList SelectedEntries() const;
  bool Changed() const { return FChanged; }

  QTreeWidget* ItemsLV;
  QPushButton* OpenBtn;
  QPushButton* AddBtn;
  QPushButton* BrowseBtn;
  QPushButton* NewBtn;
  QPushButton* RemoveBtn;
  QPushButton* ApplyBtn;
  QPushButton* CancelBtn;

  // The in-place edit of an item's caption: true when the text was taken. A duplicate is refused
  // with a message; an empty text cancels.
  bool EditCaption(QTreeWidgetItem* item, const QString& text);

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FormShow();
  void UpdateButtons();
  void SetChanged();
  QTreeWidgetItem* AddEntry(const QString& text);
  void AddBtnClick();
  void BrowseBtnClick();
  void NewBtnClick();
  void RemoveBtnClick();
  void WriteBack();

  TMruList& FFavorites;
  bool FChanged = false;
  // The Folder button's dialog, which opens again at the folder chosen last.
  TBrowseFoldersDialog50* FFolderDialog;
};

// "Open Favorites": lists the files about to open; Yes accepts, anything else rejects.
class TQueryOpenFavoritesForm : public QDialog {
  Q_OBJECT
public:
  explicit TQueryOpenFavoritesForm(const QStringList& files, QWidget* parent = nullptr);

  QPlainTextEdit* FilesMemo;
  QLabel* QuestionLbl;
  QPushButton* YesBtn;
  QPushButton* NoBtn;
};
