// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: construction, window events, hints, dropped files and the idle hook.
#include "documents/pagesetupdialog.h"
#include "app/mainform.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/aboutbox.h"
#include "app/firstpaint.h"
#include "app/icons.h"
#include "app/pagecontroltabs.h"
#include "app/startup.h"
#include "app/statusbar.h"
#include "config/configuration.h"
#include "documents/filepagecontrol.h"
#include "richedit/ruxrichedit.h"
#include "richedit/rtfconverter.h"
#include "platform/printers.h"

TQorMainForm::TQorMainForm(std::unique_ptr<TDocumentTabs> documents, QWidget* parent)
    : QMainWindow(parent),
      FDocuments(documents ? std::move(documents) : CreatePageControlTabs(new TFilePageControl(Configuration()))) {
  setObjectName(QStringLiteral("QorMainForm"));
  setWindowTitle(QStringLiteral("Qor3"));
  // Message boxes are captioned with the program's title.
  Configuration().AppTitle = windowTitle();
  // The icon's images are read once the window has painted, which the reading would otherwise
  // hold up (showEvent: a window that paints nothing).
  AfterFirstPaint(*this, [this] { SetOwnIcon(); });
  resize(783, 592);
  setAcceptDrops(true);

  Menu = BuildMainMenu(menuBar());
  CreatePopupMenus();
  CreateToolBars();

  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(CoolBar1);
  Panel1 = new QFrame(client);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  auto* panelLayout = new QVBoxLayout(Panel1);
  panelLayout->setContentsMargins(1, 1, 1, 1);
  MainPageControl = FDocuments->Widget();
  MainPageControl->setParent(Panel1);
  MainPageControl->setFocusPolicy(Qt::NoFocus);
  panelLayout->addWidget(MainPageControl);
  RuxRichEdit1.MakeWith([this] {
    auto* edit = new TRuxRichEdit(Panel1);
    edit->setObjectName(QStringLiteral("RuxRichEdit1"));
    edit->hide();
    return edit;
  });
  AboutBox.MakeWith([this] {
    auto* box = new TAboutBox(this);
    if (FShown) FillRichEditReport(*box);
    return box;
  });
  layout->addWidget(Panel1, 1);
  CreateStatusBar();
  layout->addWidget(StatusBar);
  setCentralWidget(client);

  for (QWidget* w : {CoolBar1, MainPageControl}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& pos) { PopupMenu1->popup(w->mapToGlobal(pos)); });
  }

  // A new file dump cannot be created from the user interface.
  Item("NewFileDumpItem")->setVisible(false);
  Button("NewTypeDumpItem")->setVisible(false);
  // Import and Export are offered when converters for them are installed.
  FImportList = std::make_unique<TRtfConverterList>(true);
  FExportList = std::make_unique<TRtfConverterList>(false);
  Item("FileImportItem")->setVisible(FImportList->Count() > 0);
  Item("FileExportItem")->setVisible(FExportList->Count() > 0);
  // Until the File menu first opens, Reopen holds a blank placeholder entry.
  Menu.Menu("FileReopenItem")->addAction(QString());

  CreateSearchDialogs();
  CreatePrintDialogs();
  ConnectCommands();
  RefreshPrinterState();
  // Names handed over by a later start, remembered files and the command line open here, each
  // once the current event is done and in the order given: a message box about one file then
  // never holds up the reading of the records that follow it.
  SetOpenDocumentHandler([this](const QString& name, bool readOnly) {
    QMetaObject::invokeMethod(this, [this, name, readOnly] { OpenDocument(name, readOnly); }, Qt::QueuedConnection);
  });
  // Menu shortcuts win over the editor's own keys (Ctrl+C closes, Ctrl+V previews, ...).
  qApp->installEventFilter(this);
  ApplyConfiguration();
}

TQorMainForm::~TQorMainForm() {
  SetOpenDocumentHandler(nullptr);
  qApp->removeEventFilter(this);
  FDocuments.reset();
}

void TQorMainForm::CreatePopupMenus() {
  auto makeItem = [this](QMenu* menu, const char* name, const QString& caption, const QString& hint) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    SetActionHint(a, hint);
    Buttons.insert(a->objectName(), a);
    return a;
  };
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupMenu1->setDefaultAction(makeItem(PopupMenu1, "PopupCloseItem", tr("Close"), tr("Close the current document")));
  makeItem(PopupMenu1, "PopupCloseAllItem", tr("Close All"), tr("Close all open documents"));
  makeItem(PopupMenu1, "PopupSaveItem", tr("Save"), tr("Save the current document"));
  makeItem(PopupMenu1, "PopupSaveAsItem", tr("Save As..."), tr("Save the current document to a new file or folder"));
  makeItem(PopupMenu1, "PopupPrintItem", tr("Print..."), tr("Print the current document"));

  NewTypeMenu = new QMenu(this);
  NewTypeMenu->setObjectName(QStringLiteral("NewTypeMenu"));
  // The New button's entries show the hints of the New submenu's.
  auto hintOf = [this](const char* name) { return Item(QString::fromLatin1(name))->statusTip(); };
  NewTypeMenu->setDefaultAction(
      makeItem(NewTypeMenu, "NewTypePlainItem", tr("Plain Text"), hintOf("NewPlainTextItem")));
  makeItem(NewTypeMenu, "NewTypeRichItem", tr("Rich Text"), hintOf("NewRichTextItem"));
  makeItem(NewTypeMenu, "NewTypeDumpItem", tr("File Dump"), hintOf("NewFileDumpItem"));

  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
}

void TQorMainForm::CreateStatusBar() {
  StatusBar = new TStatusBar(this);
  StatusBar->AddPanel({0, Qt::AlignLeft, QString(), false});
  StatusBar->AddPanel({60, Qt::AlignLeft, tr("Line 1 Column 1"), true});
  StatusBar->AddPanel({60, Qt::AlignHCenter, tr("Plain Text"), true});
  StatusBar->AddPanel({60, Qt::AlignHCenter, tr("Modified"), true});
  StatusBar->AddPanel({60, Qt::AlignHCenter, tr("Overwrite"), true});
  StatusBar->AddPanel({60, Qt::AlignHCenter, tr("Num Lock"), true});
  StatusBar->AddPanel({60, Qt::AlignLeft, tr("Caps Lock"), true});
  StatusBar->AddPanel({30, Qt::AlignLeft, QString(), true});
  // The state panels are 60 pixels as designed, wider where the screen font needs more room for
  // their longest text, so that "Read Only" or "File Dump" is never cut.
  const QStringList longest[] = {{tr("Plain Text"), tr("Rich Text"), tr("File Dump")},
                                 {tr("Read Only"), tr("Modified")},
                                 {tr("Overwrite"), tr("Insert")},
                                 {tr("Num Lock")},
                                 {tr("Caps Lock")}};
  for (int panel = 2; panel <= 6; ++panel) {
    int width = 60;
    for (const QString& text : longest[panel - 2])
      width = std::max(width, StatusBar->fontMetrics().horizontalAdvance(text) + 12);
    StatusBar->SetPanelWidth(panel, width);
  }
  StatusBar->OnResize = [this] { StatusBarResize(); };
}

bool TQorMainForm::OpenDocument(const QString& fileName, bool readOnly) {
  return FDocuments->OpenDocument(fileName, readOnly);
}

void TQorMainForm::ShowHint(const QString& hint) {
  const QString text = GetLongHint(hint);
  StatusBar->SetPanelWidth(0, text.isEmpty() ? 0 : width());
  StatusBar->SetPanelText(0, text);
}

void TQorMainForm::StatusBarResize() {
  int others = 0;
  for (int i = 2; i < StatusBar->PanelCount(); ++i) others += StatusBar->PanelWidth(i);
  StatusBar->SetPanelWidth(1, StatusBar->width() - others);
}

void TQorMainForm::WMDropFiles(const QStringList& fileNames) {
  for (const QString& name : fileNames) OpenDocument(name, false);
}

namespace {

// The local files a drag carries; empty for anything else (text, remote URLs).
QStringList DroppedFiles(const QMimeData* data) {
  QStringList names;
  if (!data || !data->hasUrls()) return names;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) names << url.toLocalFile();
  return names;
}

}  // namespace

bool TQorMainForm::HandleFileDrag(QWidget* target, QDropEvent* event) {
  if (target->window() != this) return false;
  const QStringList files = DroppedFiles(event->mimeData());
  if (files.isEmpty()) return false;
  event->acceptProposedAction();
  if (event->type() == QEvent::Drop) WMDropFiles(files);
  return true;
}

bool TQorMainForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    RefreshPrinterState();
    // After the activation is done, so that a question comes over the active window.
    QMetaObject::invokeMethod(this, [this] { FDocuments->CheckChangedFiles(); }, Qt::QueuedConnection);
  }
  if (event->type() == QEvent::StatusTip) {
    ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

bool TQorMainForm::IsMenuShortcut(const QKeyCombination& key) const {
  const QKeySequence pressed(key);
  // A disabled entry leaves its key to the editor, as a menu does.
  for (QAction* a : Menu.Actions)
    if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut().matches(pressed) == QKeySequence::ExactMatch)
      return true;
  return false;
}

bool TQorMainForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      // A widget of this window that claims one of the menu's keys loses it to the menu.
      auto* w = qobject_cast<QWidget*>(watched);
      auto* key = static_cast<QKeyEvent*>(event);
      if (w && w->window() == this && IsMenuShortcut(key->keyCombination())) {
        event->ignore();
        return true;
      }
      break;
    }
    // F10 opens the menu bar at its first menu, as desktop programs do.
    case QEvent::KeyPress: {
      auto* w = qobject_cast<QWidget*>(watched);
      auto* key = static_cast<QKeyEvent*>(event);
      if (w && w->window() == this && key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier &&
          !menuBar()->actions().isEmpty()) {
        menuBar()->setActiveAction(menuBar()->actions().first());
        return true;
      }
      break;
    }
    // Files dropped anywhere on the window open as documents, also over an editor, which would
    // otherwise take the names as text.
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      if (auto* w = qobject_cast<QWidget*>(watched); w && HandleFileDrag(w, static_cast<QDropEvent*>(event)))
        return true;
      break;
    case QEvent::ToolTip:
      if (!FSettings.ToolbarHints && watched->parent() == StandardTB) return true;
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TQorMainForm::InstallIdleHandler() {
  if (FIdleInstalled) return;
  FIdleInstalled = true;
  // Runs whenever the event loop is about to wait, that is each time the queue has emptied.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &TQorMainForm::AppIdle);
}

// Every show installs the idle refresh and signals a tab change, so that the window refreshes
// its state; the first show also clears the active document's modified flag and builds the
// editor library report (an About box not made yet gets it when it is made), and gives a window
// shown minimized its icon. The remembered and command-line files open after it (program entry).
void TQorMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  InstallIdleHandler();
  FDocuments->Change();
  if (FShown) return;
  FShown = true;
  // The icon otherwise comes after the first paint, or, in a window the screen has not asked to
  // paint (covered, say), a second after the show.
  if (isMinimized())
    SetOwnIcon();
  else
    QTimer::singleShot(1000, this, [this] { SetOwnIcon(); });
  if (TFileTabSheet* doc = FDocuments->ActiveDocument()) doc->SetModified(false);
  if (AboutBox.Made()) FillRichEditReport(*AboutBox);
}

void TQorMainForm::SetOwnIcon() {
  if (!testAttribute(Qt::WA_SetWindowIcon)) setWindowIcon(AppIcon());
}

void TQorMainForm::FillRichEditReport(TAboutBox& box) {
  box.RichEditVersion->setText(RichEditReport(RuxRichEdit1->RichEditVersion, RuxRichEdit1->DllVersion));
}

void TQorMainForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  if ((change->oldState() & Qt::WindowMinimized) && !isMinimized()) AppRestore();
}

void TQorMainForm::AppRestore() {
  // A window that was not shown at the start becomes visible when the program is restored.
  if (!isVisible()) show();
  raise();
  activateWindow();
  FDocuments->Change();
}

void TQorMainForm::closeEvent(QCloseEvent* event) {
  // The close request: every document with unsaved changes is asked about; a cancel refuses.
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

// Asked of the printer list alone: the printer itself makes its pending choice on its first use.
void TQorMainForm::RefreshPrinterState() { FPrinterInstalled = PrinterSource().HasPrinters(); }
