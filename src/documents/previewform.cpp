// SPDX-License-Identifier: GPL-3.0-or-later
// The print preview form and its page panels.
#include "documents/previewform.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/printers.h"
#include "printing/richeditprint.h"
#include "printing/ruxparser.h"

namespace {
// Runs a modal preview of an editor's printed pages, drawn by the editor's own print object.
// Execute checks that a preview is possible and opens the dialog; its show event starts rendering
// and a first timed slice of page layout, and a zero-interval timer continues the count if pages
// remain. GotoPage chooses the pages and sets the buttons and status line, while FormResize places
// the panels for the current view. Both depend on FViewMode, FPageIndex and FPageCount, so these
// must be set first. Closing goes through done, which stops the timer and ends the render.
const int scales[] = {200, 150, 100, 95, 90, 85, 80, 75, 50, 25};
// Row 2 is 100%, the same as FScale's initial value. The two must agree, because the constructor
// selects this row before ScaleChanged is connected.
constexpr int initialScaleIndex = 2;

// Null without an editor, and also when the editor's layout is not a TRuxRichEditPrint.
TRuxRichEditPrint* PrintOf(TRuxRichEdit* editor) {
  return editor ? dynamic_cast<TRuxRichEditPrint*>(editor->PrintLayout()) : nullptr;
}
}  // namespace

// ---- page panel --------------------------------------------------------------------------------

TRuxPreviewWindow::TRuxPreviewWindow(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(false);
  // Qt no longer clears the panel before a paint, so paintEvent has to cover the whole rectangle
  // itself, even when there is nothing to render.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TRuxPreviewWindow::SetEditor(TRuxRichEdit* editor) {
  FEditor = editor;
  update();
}

void TRuxPreviewWindow::SetPageIndex(int index) {
  FPageIndex = index;
  update();
}

// The whole sheet, scaled into the panel, as the print object draws it on paper.
void TRuxPreviewWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  TRuxRichEditPrint* print = PrintOf(FEditor);
  if (!print) return;
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The panels share one print object but differ in size, so the size is set again before each
  // page is drawn. RenderPage counts from 1: panel index 0 draws page 1.
  print->SetRenderSize(size());
  print->RenderPage(&painter, FPageIndex + 1);
}

// ---- form --------------------------------------------------------------------------------------

TRuxPreviewForm::TRuxPreviewForm(const QString& appTitle, QWidget* parent) : QDialog(parent), FAppTitle(appTitle) {
  setObjectName(QStringLiteral("RuxPreviewForm"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  resize(800, 700);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("ToolBar"));
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->setContentsMargins(2, 2, 2, 2);
  // Buttons appear in the bar in the order of these calls. SP_CustomBase serves as the mark for
  // "no icon", leaving only the text.
  auto button = [&](const char* name, const QString& text, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(text);
    b->setStatusTip(QString());
    if (icon != QStyle::SP_CustomBase) b->setIcon(style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    barLayout->addWidget(b);
    return b;
  };
  FirstPageBtn = button("FirstPageBtn", tr("First Page"), QStyle::SP_MediaSkipBackward);
  PrevPageBtn = button("PrevPageBtn", tr("Prior Page"), QStyle::SP_MediaSeekBackward);
  NextPageBtn = button("NextPageBtn", tr("Next Page"), QStyle::SP_MediaSeekForward);
  LastPageBtn = button("LastPageBtn", tr("Last Page"), QStyle::SP_MediaSkipForward);
  ZoomBtn = button("ZoomBtn", tr("Full Page View"), QStyle::SP_CustomBase);
  OneUpBtn = button("OneUpBtn", tr("One Page View"), QStyle::SP_CustomBase);
  TwoUpBtn = button("TwoUpBtn", tr("Two Page View"), QStyle::SP_CustomBase);
  MarginsBtn = button("MarginsBtn", tr("Show Margins"), QStyle::SP_CustomBase);
  ZoomInBtn = button("ZoomInBtn", tr("Zoom In"), QStyle::SP_CustomBase);
  ZoomOutBtn = button("ZoomOutBtn", tr("Zoom Out"), QStyle::SP_CustomBase);
  ScaleCB = new QComboBox(bar);
  ScaleCB->setObjectName(QStringLiteral("ScaleCB"));
  ScaleCB->setToolTip(tr("Select Zoom"));
  // Row i must stay the entry scales[i]: ScaleChanged looks the percentage up by row and does not
  // read the text.
  for (int s : scales) ScaleCB->addItem(QString::number(s) + QLatin1Char('%'));
  ScaleCB->setCurrentIndex(initialScaleIndex);
  barLayout->addWidget(ScaleCB);
  PrintBtn = button("PrintBtn", tr("Print"), QStyle::SP_CustomBase);
  PrintSetupBtn = button("PrintSetupBtn", tr("Page Setup"), QStyle::SP_CustomBase);
  barLayout->addStretch(1);
  layout->addWidget(bar);

  StatusBar = new QLabel(this);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  StatusBar->setContentsMargins(4, 2, 4, 2);
  layout->addWidget(StatusBar);

  const QColor shadow = palette().color(QPalette::Dark);
  // ClientPanel and ScrollBox take the same stretch in the layout, and FormResize shows one and
  // hides the other. The page panels inside have no layout of their own; FormResize sets their
  // geometry.
  ClientPanel = new QWidget(this);
  ClientPanel->setObjectName(QStringLiteral("ClientPanel"));
  ClientPanel->setAutoFillBackground(true);
  QPalette p = ClientPanel->palette();
  p.setColor(QPalette::Window, shadow);
  ClientPanel->setPalette(p);
  FirstPage = new TRuxPreviewWindow(ClientPanel);
  FirstPage->setObjectName(QStringLiteral("FirstPage"));
  SecondPage = new TRuxPreviewWindow(ClientPanel);
  SecondPage->setObjectName(QStringLiteral("SecondPage"));
  layout->addWidget(ClientPanel, 1);

  ScrollBox = new QScrollArea(this);
  ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
  // The content keeps the size that FormResize gives it, so that a page larger than the view
  // scrolls.
  ScrollBox->setWidgetResizable(false);
  ScrollBox->setPalette(p);
  // Created without a parent: setWidget below hands its ownership to the scroll area.
  auto* zoomArea = new QWidget;
  zoomArea->setAutoFillBackground(true);
  zoomArea->setPalette(p);
  ZoomPanel = new TRuxPreviewWindow(zoomArea);
  ZoomPanel->setObjectName(QStringLiteral("ZoomPanel"));
  ScrollBox->setWidget(zoomArea);
  layout->addWidget(ScrollBox, 1);
  ScrollBox->hide();

  for (QToolButton* b : {ZoomBtn, OneUpBtn, TwoUpBtn, MarginsBtn}) b->setCheckable(true);
  auto* views = new QButtonGroup(this);
  views->setExclusive(true);
  // MarginsBtn stays out of the exclusive group, since margins can be switched on in each of the
  // three views.
  for (QToolButton* b : {ZoomBtn, OneUpBtn, TwoUpBtn}) views->addButton(b);
  OneUpBtn->setChecked(true);
  ZoomInBtn->setEnabled(false);
  ZoomOutBtn->setEnabled(false);
  ScaleCB->setEnabled(false);

  connect(FirstPageBtn, &QToolButton::clicked, this, [this] { GotoPage(0); });
  // The count is read at the click. While pages are still being counted, this goes to the last one
  // laid out so far.
  connect(LastPageBtn, &QToolButton::clicked, this, [this] { GotoPage(FPageCount - 1); });
  // A step past either end is harmless because GotoPage clamps it: index 0 minus 2 becomes 0
  // again.
  connect(PrevPageBtn, &QToolButton::clicked, this,
          [this] { GotoPage(FPageIndex - (FViewMode == vmTwoPages ? 2 : 1)); });
  connect(NextPageBtn, &QToolButton::clicked, this,
          [this] { GotoPage(FPageIndex + (FViewMode == vmTwoPages ? 2 : 1)); });
  connect(OneUpBtn, &QToolButton::clicked, this, [this] { SetViewMode(vmOnePage); });
  connect(TwoUpBtn, &QToolButton::clicked, this, [this] { SetViewMode(vmTwoPages); });
  connect(ZoomBtn, &QToolButton::clicked, this, [this] { SetViewMode(vmZoom); });
  // Without a print object the choice remains in the button, and FormShow passes it on. FormResize
  // is called for the repaint it requests.
  connect(MarginsBtn, &QToolButton::toggled, this, [this](bool on) {
    if (TRuxRichEditPrint* print = Print()) print->ShowMargins = on;
    FormResize();
  });
  // The scales descend, so zooming in means a lower row: from 100% in row 2 to 150% in row 1. The
  // change of row then runs ScaleChanged.
  connect(ZoomInBtn, &QToolButton::clicked, this, [this] {
    if (ScaleCB->currentIndex() > 0) ScaleCB->setCurrentIndex(ScaleCB->currentIndex() - 1);
  });
  connect(ZoomOutBtn, &QToolButton::clicked, this, [this] {
    if (ScaleCB->currentIndex() < ScaleCB->count() - 1) ScaleCB->setCurrentIndex(ScaleCB->currentIndex() + 1);
  });
  connect(ScaleCB, &QComboBox::currentIndexChanged, this, [this] { ScaleChanged(); });
  // With interval 0 the timer fires each time the event loop has dealt with its waiting events.
  FCountTimer.setInterval(0);
  connect(&FCountTimer, &QTimer::timeout, this, [this] { CountSlice(); });
  connect(PrintBtn, &QToolButton::clicked, this, [this] { done(mrPrint); });
  connect(PrintSetupBtn, &QToolButton::clicked, this, [this] { done(mrPageSetup); });
}

TRuxPreviewForm::~TRuxPreviewForm() = default;

namespace {
// Work per slice of the page count: the first slice counts short texts whole before the first
// paint; the others leave the window its events between them.
constexpr int kFirstSliceMs = 100;
constexpr int kSliceMs = 40;
}  // namespace

TRuxRichEditPrint* TRuxPreviewForm::Print() const { return PrintOf(FEditor); }

int TRuxPreviewForm::Execute(TRuxRichEdit* editor) {
  // Set before the test below, because Print() reads it.
  FEditor = editor;
  if (!editor || !Print() || !RuxPrinterValid(true)) return mrNoPreview;
  const int result = exec();
  // Other results are folded into mrCancel; Esc, for example, ends exec with 0 and is returned as
  // 2.
  return result == mrPrint || result == mrPageSetup ? result : mrCancel;
}

// The timer stops first, so that no slice is laid out after EndRender. FRendering pairs one
// EndRender with each BeginRender, and Print() is asked again because the editor may have been
// destroyed meanwhile.
void TRuxPreviewForm::done(int result) {
  FCountTimer.stop();
  if (FRendering) {
    FRendering = false;
    if (TRuxRichEditPrint* print = Print()) print->EndRender();
  }
  QDialog::done(result);
}

void TRuxPreviewForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, as when a minimized window is restored.
  // Running FormShow for them would go back to page 1 and begin a second render.
  if (!event->spontaneous()) FormShow();
}

void TRuxPreviewForm::FormShow() {
  const QString name = FEditor ? FEditor->GetFileName() : QString();
  //: %1 is the application's title, %2 the document's file
  setWindowTitle(tr("%1 Print Preview - %2").arg(FAppTitle, name.trimmed().isEmpty() ? tr("(untitled)") : name));
  // Both views stay hidden during the preparation; the one matching FViewMode is shown after the
  // first page is set.
  ClientPanel->hide();
  ScrollBox->hide();
  FirstPage->show();
  ZoomPanel->show();
  SecondPage->setVisible(FViewMode == vmTwoPages);
  for (TRuxPreviewWindow* w : {FirstPage, SecondPage, ZoomPanel}) w->SetEditor(FEditor);
  FPageCount = 0;
  if (TRuxRichEditPrint* print = Print()) {
    // The render device is a member because it has to outlive this function: pages are laid out
    // and painted until done is called.
    print->SetRendDC(&FMemory);
    print->ShowMargins = MarginsBtn->isChecked();
    print->SetPrinterAsTarget(true);
    // Deferral covers just the BeginRender call; the pages are then counted by PaginateSlice in
    // timed portions.
    print->SetDeferPageCount(true);
    print->BeginRender();
    print->SetDeferPageCount(false);
    FRendering = true;
    // A text of a few pages is counted at once; a longer one shows page 1 while the rest is
    // laid out from the event loop.
    const bool whole = print->PaginateSlice(kFirstSliceMs);
    TakePageCount(whole);
    if (!whole) FCountTimer.start();
  }
  // Comes before FormResize, which uses FPageIndex to decide whether the second page is visible.
  GotoPage(0);
  (FViewMode == vmZoom ? static_cast<QWidget*>(ScrollBox) : ClientPanel)->show();
  FormResize();
}

void TRuxPreviewForm::CountSlice() {
  TRuxRichEditPrint* print = FRendering ? Print() : nullptr;
  // Stopping matters here: a zero-interval timer left running would keep firing with nothing to
  // do.
  if (!print) {
    FCountTimer.stop();
    return;
  }
  const bool whole = print->PaginateSlice(kSliceMs);
  TakePageCount(whole);
  if (whole) FCountTimer.stop();
  // Stays on the current page but refreshes what depends on the count: in the two-page view at
  // index 0, the second panel appears once the count reaches 2.
  GotoPage(FPageIndex);
}

// Callers must have checked that Print() is not null. The count is at least 1, so a text without
// pages still reads "Page 1 of 1". Both callers go on to GotoPage, which repaints with the new
// count.
void TRuxPreviewForm::TakePageCount(bool whole) {
  TRuxRichEditPrint* print = Print();
  FPageCount = std::max(1, int(print->PageOffsets().size()));
  if (!whole) return;
  print->SetKnownPageCount(FPageCount);
  // The pages drawn before the count was whole showed the count so far in their {pages} field.
  if (print->UsesPageCount()) RuxParser().SetPages(FPageCount);
}

void TRuxPreviewForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FormResize();
}

// The sheet in screen pixels.
QSize TRuxPreviewForm::SheetPixels() const {
  const TRuxRichEditPrint* print = Print();
  // The sheet is measured in 1/1440 inch. The fallback of 12240 by 15840 is 8.5 by 11 inches, or
  // 816 by 1056 pixels at 96 dpi. The lower bound of 1 keeps FormResize from dividing by zero.
  const int w = print ? print->PageRect().Width() : 12240, h = print ? print->PageRect().Height() : 15840;
  return {std::max(1, MulDiv(w, logicalDpiX(), 1440)), std::max(1, MulDiv(h, logicalDpiY(), 1440))};
}

QSize TRuxPreviewForm::Gap() const {
  const int size = std::max(8, style()->pixelMetric(QStyle::PM_TitleBarButtonSize, nullptr, this));
  return {size, size};
}

void TRuxPreviewForm::FormResize() {
  const QSize sheet = SheetPixels();
  const QSize gap = Gap();
  const int gx = gap.width(), gy = gap.height();
  if (FViewMode == vmZoom) {
    // At 150% a sheet 816 pixels wide becomes 1224; the scrolled area adds one gap on each side.
    const QSize page(sheet.width() * FScale / 100, sheet.height() * FScale / 100);
    ZoomPanel->setGeometry(gx, gy, page.width(), page.height());
    ScrollBox->widget()->resize(page.width() + 2 * gx, page.height() + 2 * gy);
    ZoomPanel->update();
    ClientPanel->hide();
    ScrollBox->show();
    return;
  }
  const bool two = FViewMode == vmTwoPages;
  const int cw = ClientPanel->width(), ch = ClientPanel->height();
  // Two pages and three gaps share the width: with 800 pixels and a gap of 20, W is 400 + 10 - 40
  // = 370, and 2 * 370 + 3 * 20 = 800.
  const int W = std::max(1, (two ? cw / 2 + gx / 2 : cw) - 2 * gx);
  const int H = std::max(1, ch - 2 * gy);
  int pw = W, ph = MulDiv(W, sheet.height(), sheet.width());
  // The page is fitted to the width first, and to the height if that came out too tall. An 816 by
  // 1056 sheet in 760 by 600 would need a height of about 984, so it becomes 464 by 600.
  if (ph > H) ph = H, pw = MulDiv(H, sheet.width(), sheet.height());
  int left = gx + (W - pw) / 2;
  const int top = gy + (H - ph) / 2;
  // Centres the gap between the pages: with a width of 800, a gap of 20 and pages of 370, the
  // first starts at 20 and the second at 410.
  if (two) left = (cw - gx) / 2 - pw;
  FirstPage->setGeometry(left, top, pw, ph);
  SecondPage->setGeometry(left + pw + gx, top, pw, ph);
  // The same condition as in GotoPage; the two must agree, or a resize would show a page that is
  // not there.
  SecondPage->setVisible(two && FPageIndex + 1 < FPageCount);
  FirstPage->update();
  SecondPage->update();
  ScrollBox->hide();
  ClientPanel->show();
}

void TRuxPreviewForm::GotoPage(int index) {
  // The inner max keeps the upper bound from falling below 0 while FPageCount is still 0, which
  // std::clamp does not allow.
  index = std::clamp(index, 0, std::max(0, FPageCount - 1));
  const bool two = FViewMode == vmTwoPages;
  // Pairs begin at an even index: asking for index 3 shows pages 3 and 4, from index 2.
  if (two) index -= index % 2;
  FPageIndex = index;
  FirstPage->SetPageIndex(index);
  ZoomPanel->SetPageIndex(index);
  SecondPage->SetPageIndex(index + 1);
  const bool second = two && index + 1 < FPageCount;
  SecondPage->setVisible(second);
  FirstPageBtn->setEnabled(index > 0);
  PrevPageBtn->setEnabled(index > 0);
  // Next and Last depend on the last page visible, not the first: of 4 pages with index 2 in the
  // two-page view, page 4 is already shown and both are disabled.
  const int lastShown = second ? index + 1 : index;
  LastPageBtn->setEnabled(lastShown < FPageCount - 1);
  NextPageBtn->setEnabled(lastShown < FPageCount - 1);
  const QString text =
      second ? tr("Pages %1 and %2 of %3 (text may be clipped at margins - page breaks are representative of true "
                  "output)")
                   .arg(index + 1)
                   .arg(index + 2)
                   .arg(FPageCount)
             : tr("Page %1 of %2 (text may be clipped at margins - page breaks are representative of true output)")
                   .arg(index + 1)
                   .arg(FPageCount);
  StatusBar->setText(text);
  (FViewMode == vmZoom ? ZoomPanel : FirstPage)->update();
  SecondPage->update();
}

void TRuxPreviewForm::SetViewMode(TViewMode mode) {
  QToolButton* pressed = mode == vmZoom ? ZoomBtn : mode == vmTwoPages ? TwoUpBtn : OneUpBtn;
  pressed->setChecked(true);
  if (mode == FViewMode) return;
  FViewMode = mode;
  // Called after FViewMode changes so that the index is rounded for the new view. Returning to one
  // page does not undo this: page 4 becomes page 3 in the pair and stays page 3.
  GotoPage(FPageIndex);
  const bool zoom = mode == vmZoom;
  ZoomInBtn->setEnabled(zoom && ScaleCB->currentIndex() > 0);
  ZoomOutBtn->setEnabled(zoom && ScaleCB->currentIndex() < ScaleCB->count() - 1);
  ScaleCB->setEnabled(zoom);
  FormResize();
}

void TRuxPreviewForm::ScaleChanged() {
  const int i = ScaleCB->currentIndex();
  // A box without a selection reports -1, which must not index scales.
  if (i < 0) return;
  FScale = scales[i];
  ZoomInBtn->setEnabled(i > 0);
  ZoomOutBtn->setEnabled(i < ScaleCB->count() - 1);
  FormResize();
}
