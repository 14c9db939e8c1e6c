// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that open Preferences and Favorites, and those that change the active document's
// font and tab stops.
#include "app/mainform.h"
#include "config/configuration.h"
#include "documents/favoritesform.h"
#include "documents/preferencesform.h"
#include "platform/filematch.h"

// Whichever button closes the dialog, the window applies the settings again.
void TQorMainForm::PreferencesItemClick() {
  {
    TPreferencesForm form(Configuration(), this);
    form.exec();
  }
  ApplyConfiguration();
}

// Opens every file the selected entries name, in list order, asking first when there are
// several; the entries opened from move to the top of the list.
void TQorMainForm::FavoritesItemClick() {
  DEFAULTS& c = Configuration();
  QStringList selected;
  {
    TFavoritesForm form(c.Favorites, this);
    form.BrowseFilter = c.Filters.GetDialogFilter();
    //: A dialog's caption: %1 is the program's title.
    form.BrowseTitle = tr("%1 - Browse Favorite").arg(AppTitle());
    const TFileTabSheet* doc = FDocuments->ActiveDocument();
    form.ActiveFileName = doc ? doc->GetFileName() : QString();
    if (form.exec() != TFavoritesForm::mrOpen) return;
    selected = form.SelectedEntries();
  }
  QStringList files;
  for (const QString& entry : selected) files += MatchingFiles(entry);
  if (files.size() > 1) {
    TQueryOpenFavoritesForm query(files, this);
    if (query.exec() != QDialog::Accepted) return;
  }
  for (const QString& file : files) OpenDocument(file, false);
  for (const QString& entry : selected) c.Favorites.Add(entry);
}

void TQorMainForm::DocFontItemClick(TFileTabSheet& doc) {
  TFont2 font = doc.GetDocumentFont();
  if (ChooseFont(font)) doc.SetDocumentFont(font);
}

void TQorMainForm::TabStopsItemClick(TFileTabSheet& doc) {
  TTabStopsForm form(this);
  form.TabsUD->SetPosition(doc.GetTabStops());
  if (form.exec() == QDialog::Accepted) doc.SetTabStops(form.TabsUD->Position());
}
