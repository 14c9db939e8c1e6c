// One document tab: the editor that shows the document and what the editor does not keep itself.
#pragma once

#include <QWidget>

#include <cstdint>

#include "richedit/ruxtypes.h"

class TRuxRichEdit;
class TRuxRichEditPrint;

class TFileTabSheet : public QWidget {
  Q_OBJECT
public:
  explicit TFileTabSheet(QWidget* parent = nullptr);
  ~TFileTabSheet() override;

  // Gives the keyboard focus to the editor.
  void SetFocus();

  QString FFileTitle;          // display title: the file's name without its folder, or "untitled"
  int FDuplicateNumber = 0;    // shown in the caption when several tabs share a title; 0 = none
  QString FFileName;           // the document's file as its long path; empty until saved
  TRuxRichEdit* FEditor = nullptr;  // owned (a child), created with the tab
  TRuxRichEditPrint* FPrint = nullptr;  // the editor's print object, owned by FEditor
  int FImageIndex = -1;        // index of the tab's icon in the page control's images
  TViewType FViewType = vtPlainText;
  int FTabStops = 0;           // tab-stop spacing in characters
  bool FSavedModified = false; // the editor's modified flag while the tab strip is rebuilt
  int64_t FFileSize = 0;       // bytes of the file shown as a file dump
  TWordWrapTo FWordWrap = wwtNone;
  bool FOpenedReadOnly = false;  // read-only state requested at opening; re-applied on reload
  int FLoading = 0;            // a file is being read into the tab (events run meanwhile)
};
