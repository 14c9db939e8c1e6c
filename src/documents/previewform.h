// SPDX-License-Identifier: GPL-3.0-or-later
// The print preview: TRuxPreviewForm shows a document's printed pages, one or two fitted to the
// window or one zoomed in a scrolling area, with margin guides and page navigation; each page is
// a TRuxPreviewWindow that the document's print object draws into, as it draws the printed sheet.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "richedit/ruxrichedit.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;
class TRuxRichEditPrint;

class TRuxPreviewWindow : public QWidget {
  Q_OBJECT
public:
  explicit TRuxPreviewWindow(QWidget* parent = nullptr);
  void SetEditor(TRuxRichEdit* editor);
  TRuxRichEdit* Editor() const { return FEditor; }
  void SetPageIndex(int index);  // from 0
  int PageIndex() const { return FPageIndex; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QPointer<TRuxRichEdit> FEditor;
  int FPageIndex = 0;
};

class TRuxPreviewForm : public QDialog {
  Q_OBJECT
public:
  enum TViewMode { vmOnePage, vmTwoPages, vmZoom };
  // The results of Execute besides the ordinary cancel (2): print, page setup, no preview.
  static constexpr int mrPrint = 9, mrPageSetup = 10, mrCancel = 2, mrNoPreview = 3;

  // appTitle begins the caption.
  explicit TRuxPreviewForm(const QString& appTitle, QWidget* parent = nullptr);
  ~TRuxPreviewForm() override;

  // Shows the editor's pages modally: mrPrint or mrPageSetup when those buttons closed it,
  // mrCancel otherwise; mrNoPreview at once without an editor or a printer.
  int Execute(TRuxRichEdit* editor);
  void GotoPage(int index);
  int PageIndex() const { return FPageIndex; }
  int PageCount() const { return FPageCount; }
  TViewMode ViewMode() const { return FViewMode; }
  int Scale() const { return FScale; }

  QToolButton *FirstPageBtn, *PrevPageBtn, *NextPageBtn, *LastPageBtn, *ZoomBtn, *OneUpBtn, *TwoUpBtn, *MarginsBtn,
      *ZoomInBtn, *ZoomOutBtn, *PrintBtn, *PrintSetupBtn;
  QComboBox* ScaleCB;
  QLabel* StatusBar;
  QWidget* ClientPanel;
  QScrollArea* ScrollBox;
  TRuxPreviewWindow *FirstPage, *SecondPage, *ZoomPanel;

  void done(int result) override;

protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void FormShow();
  // Lays out more pages from the event loop until the count is whole; the status line and the
  // page buttons follow the count as it grows.
  void CountSlice();
  // Takes the pages laid out so far as the count; at the end, also for the {pages} field.
  void TakePageCount(bool whole);
  void FormResize();
  void SetViewMode(TViewMode mode);
  void ScaleChanged();
  TRuxRichEditPrint* Print() const;
  QSize SheetPixels() const;
  QSize Gap() const;

  QString FAppTitle;
  QPointer<TRuxRichEdit> FEditor;
  QImage FMemory{1, 1, QImage::Format_RGB32};  // the print object's render device meanwhile
  int FPageIndex = 0;
  int FPageCount = 0;
  TViewMode FViewMode = vmOnePage;
  int FScale = 100;
  bool FRendering = false;
  QTimer FCountTimer;  // the count's next slice, while the count is not whole
};
