// SPDX-License-Identifier: GPL-3.0-or-later
// The document tabs: creating, captioning, decorating, closing tabs and the page-wide settings.
#include "documents/filepagecontrol.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTabBar>
#include <QVBoxLayout>

#include "config/configuration.h"
#include "richedit/fileclassify.h"
#include "richedit/font2.h"
#include "documents/documentio.h"
#include "documents/loadfiledump.h"
#include "documents/openerror.h"
#include "documents/docjournal.h"
#include "documents/filetabsheet.h"
#include "documents/progressform.h"
#include "platform/shellpaths.h"
#include "printing/richeditprint.h"
#include "richedit/ruxrichedit.h"

// ---- icons

QIcon FileTypeIcon(const QString& fileName) {
  // The MIME database is kept between calls, so it is built once rather than for each icon.
  static QMimeDatabase mimes;
  const QString name = fileName.isEmpty() ? QStringLiteral("nul.txt") : fileName;
  const QFileInfo info(name);
  // An existing file is typed by its name and, where needed, its content. Any other name is
  // matched by extension alone, which is why NewFile can ask with names that need not exist on
  // disk.
  const QMimeType type = info.isFile() ? mimes.mimeTypeForFile(info)
                                       : mimes.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
  QIcon icon;
  if (type.isValid()) {
    // The type's own icon is tried first, then the generic one of its family, since a theme may
    // carry only the latter.
    icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull()) icon = QIcon::fromTheme(type.genericIconName());
  }
  // Without an icon theme, the style's plain file icon.
  if (icon.isNull()) icon = QFileIconProvider().icon(QFileIconProvider::File);
  return icon;
}

// ---- TFilePageControl

TFilePageControl::TFilePageControl(DEFAULTS& config, QWidget* parent)
    : QTabWidget(parent), FConfig(config), FEditorDefaults(config.EditorDefaults()),
      FPageSettings(config.PageSettings()), FPageStyles(config.Styles) {
  setObjectName(QStringLiteral("FilePageControlRunTime"));
  // Clicking a tab never takes the keyboard focus away from the editor.
  tabBar()->setFocusPolicy(Qt::NoFocus);
  setFocusPolicy(Qt::NoFocus);
  setDocumentMode(true);
  setIconSize(QSize(16, 16));
  setUsesScrollButtons(true);
  // Every switch of tab goes through Change and so moves the keyboard focus to the new tab's
  // editor. Code that must switch silently, such as CloseTab, blocks this control's signals.
  connect(this, &QTabWidget::currentChanged, this, [this] { Change(); });
}

// Only the window made by ProgressForm is deleted here. One handed in through SetProgressForm
// stays its owner's.
TFilePageControl::~TFilePageControl() { delete FOwnProgress; }

TProgressForm& TFilePageControl::ProgressForm() {
  if (!FProgress) {
    FOwnProgress = new TProgressForm(FConfig.AppTitle);
    FProgress = FOwnProgress;
  }
  return *FProgress;
}

// The cast gives null for a null widget as well as for a page of another class. Tab with an index
// out of range and ActiveTab without tabs therefore return null, and callers check for it.
TFileTabSheet* TFilePageControl::Sheet(QWidget* w) { return qobject_cast<TFileTabSheet*>(w); }

TFileTabSheet* TFilePageControl::Tab(int index) const { return Sheet(widget(index)); }
TFileTabSheet* TFilePageControl::ActiveTab() const { return Sheet(currentWidget()); }

void TFilePageControl::SetActiveTab(TFileTabSheet* tab) {
  // A tab that is not, or no longer, in the control is ignored.
  if (tab && indexOf(tab) >= 0) setCurrentWidget(tab);
}

TRuxRichEdit* TFilePageControl::ActiveEditor() const {
  TFileTabSheet* tab = ActiveTab();
  return tab ? tab->FEditor : nullptr;
}

void TFilePageControl::SetFocus() {
  if (count() > 0)
    if (TFileTabSheet* tab = ActiveTab()) tab->SetFocus();
}

void TFilePageControl::Change() { SetFocus(); }

TFileTabSheet* TFilePageControl::CreateTab(const QString& title, const QIcon& icon,
                                           TViewType viewType) {
  const TEditorDefaults& config = FEditorDefaults;
  // Read before the new tab exists and becomes current, so the new editor takes over the mode of
  // the tab that was active until now.
  const bool insertMode = ActiveInsertMode();
  auto* tab = new TFileTabSheet(this);
  auto* editor = new TRuxRichEdit(tab);
  tab->FEditor = editor;
  auto* layout = new QVBoxLayout(tab);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(editor);
  editor->SetInsertMode(insertMode);

  tab->FViewType = viewType;
  editor->SetPlainText(viewType != vtRichText);
  editor->setTabChangesFocus(false);  // the Tab key is text
  editor->SetFont2(viewType == vtRichText   ? config.RtfFont
                   : viewType == vtFileDump ? config.DumpFont
                                            : config.TextFont);
  // The print object comes first: wrapping to the printer takes its width from it.
  auto print = std::make_unique<TRuxRichEditAdvPrint>(*editor);  // the editor owns it from here on
  tab->FPrint = print.get();
  editor->SetPrintLayout(std::move(print));
  // Goes through the tab, not straight to the editor, so that FWordWrap holds the text's mode as
  // well. ReloadFile sets the wrapping from that field.
  tab->SetWordWrap(editor->GetPlainText() ? config.TextWordWrapTo : config.RtfWordWrapTo);
  tab->FPrint->SetPageSettings(FPageSettings);
  if (const TRuxPageStyle* style = FPageStyles.GetCurrentStyle()) tab->FPrint->SetPageStyle(*style);
  editor->SetAutoWordSelect(FConfig.AutoWordSelect);
  editor->SetSelectionBar(FConfig.ShowSelectionBar);
  editor->SetHideSelection(false);
  // Must follow SetFont2 above, because the stops are measured in the font the editor has at this
  // moment.
  tab->SetTabStops(viewType == vtRichText ? config.RtfTabStops : config.TextTabStops);

  // Done before addTab, so the new tab is not counted as its own duplicate. SetTabTitle then only
  // fills in the fields, and addTab takes the finished caption from them.
  SetTabTitle(tab, title, NextDuplicateNumber(title));
  addTab(tab, tab->GetCaption());
  setCurrentWidget(tab);
  SetTabIcon(tab, icon);
  editor->SetMaxLength(2147483647);
  // Connected only after the mode was set above and the tab became current, so setting up a new
  // tab does not start a round through the others.
  editor->OnInsertModeChange = [this](TRuxRichEdit*) { InsertModeChanged(); };
  // The steps above must not count as the user's work: a new tab starts unmodified and with
  // nothing to undo.
  editor->SetModified(false);
  editor->ClearUndoBuffer();
  if (FJournals) FJournals->Attach(tab);
  return tab;
}

TFileTabSheet* TFilePageControl::NewFile(const QString& title, TViewType viewType) {
  // These names serve only as extensions for the icon lookup. A file dump gets one of its own,
  // distinct from both text kinds.
  const char* probe = viewType == vtPlainText ? "nul.txt" : viewType == vtRichText ? "nul.rtf"
                                                                                    : "nul.xxx";
  return CreateTab(title, FileTypeIcon(QLatin1String(probe)), viewType);
}

// Returns 0 when no other tab has the title, else a number above all those in use. It can also
// change another tab: a lone "a.txt" numbered 0 becomes 1, and the result is 2. With tabs numbered
// 1 and 5 the result goes from 2 to max(3, 6) = 6.
int TFilePageControl::NextDuplicateNumber(const QString& title, const TFileTabSheet* except) {
  int result = 0;
  for (int i = 0; i < count(); ++i) {
    TFileTabSheet* tab = Tab(i);
    if (!tab || tab == except || tab->FFileTitle.compare(title, Qt::CaseInsensitive) != 0) continue;
    // The older tab takes over the title as passed in, letter case included, since the comparison
    // above ignores case.
    if (tab->FDuplicateNumber == 0) SetTabTitle(tab, title, 1);
    result = std::max(result + 1, tab->FDuplicateNumber + 1);
  }
  return result;
}

void TFilePageControl::SetTabTitle(TFileTabSheet* tab, const QString& title, int number) {
  tab->FFileTitle = title;
  tab->FDuplicateNumber = number;
  const int index = indexOf(tab);
  // A tab that has not been added yet has no index; its caption is then shown by addTab in
  // CreateTab.
  if (index >= 0) setTabText(index, tab->GetCaption());
  // The editor learns its host names for embedded objects once those exist.
}

void TFilePageControl::SetTabIcon(TFileTabSheet* tab, const QIcon& icon) {
  // A tab without a valid slot gets a new one at the end. Otherwise its own slot is overwritten,
  // so the indexes held by other tabs stay right.
  if (tab->FImageIndex < 0 || tab->FImageIndex >= FImages.size()) {
    FImages.append(icon);
    tab->FImageIndex = int(FImages.size()) - 1;
  } else {
    FImages[tab->FImageIndex] = icon;
  }
  const int index = indexOf(tab);
  if (index >= 0) setTabIcon(index, FImages[tab->FImageIndex]);
}

void TFilePageControl::RefreshTabIcons() {
  for (int i = 0; i < count(); ++i) {
    TFileTabSheet* tab = Tab(i);
    // Cleared first, so a tab without a valid slot ends up with no icon instead of keeping an old
    // one.
    setTabIcon(i, QIcon());
    if (tab && tab->FImageIndex >= 0 && tab->FImageIndex < FImages.size())
      setTabIcon(i, FImages[tab->FImageIndex]);
  }
}

// Changes only what the tab and its editor are called; nothing is written or moved on disk.
void TFilePageControl::RenameFile(TFileTabSheet* tab, const QString& fileName) {
  if (!tab) return;
  const QString path = LongPathName(fileName);
  const QString title = QFileInfo(fileName).fileName();
  // Saved again under its own name: the caption stays as it is (a fresh number would differ
  // whenever other tabs share the title). Titles compare as duplicate numbering compares them,
  // since a same-titled tab may have given this one its letter case.
  if (tab->FFileName.isEmpty() || !SameFileName(path, tab->FFileName) ||
      tab->FFileTitle.compare(title, Qt::CaseInsensitive) != 0)
    SetTabTitle(tab, title, NextDuplicateNumber(title, tab));
  // Set after the test above, which still needs the old path. The long form is stored because
  // FindTab and IsOpenElsewhere compare against long paths.
  tab->FFileName = path;
  tab->FEditor->SetFileName(tab->FFileName);
}

// Closes without asking about unsaved changes and deletes the tab, so the caller's pointer is dead
// afterwards.
void TFilePageControl::CloseTab(TFileTabSheet* tab) {
  if (!tab || indexOf(tab) < 0) return;
  // Taken before the removal, which may itself move the current index.
  const int active = currentIndex();
  {
    // Blocked so that Change does not run and focus some editor halfway through the closing.
    const QSignalBlocker block(this);
    removeTab(indexOf(tab));
  }
  // removeTab only takes the page out of the control; the widget still has to be deleted.
  delete tab;
  if (count() > 0) {
    const QSignalBlocker block(this);
    // Selects the tab to the left of the one that was active: after index 3 comes 2, and after 0
    // comes the new first tab.
    setCurrentIndex(active > 0 ? active - 1 : 0);
  }
  RefreshTabIcons();
}

TFileTabSheet* TFilePageControl::FindTab(const QString& fileName) const {
  const QString path = LongPathName(fileName);
  for (int i = 0; i < count(); ++i) {
    TFileTabSheet* tab = Tab(i);
    // Untitled tabs have an empty name and are never a match.
    if (tab && !tab->FFileName.isEmpty() && SameFileName(tab->FFileName, path)) return tab;
  }
  return nullptr;
}

bool TFilePageControl::IsOpenElsewhere(const QString& fileName, const TFileTabSheet* tab) const {
  // Without a tab there is no "elsewhere", so the answer is false even if the file is open.
  if (!tab) return false;
  const QString path = LongPathName(fileName);
  for (int i = 0; i < count(); ++i) {
    TFileTabSheet* other = Tab(i);
    if (other && other != tab && !other->FFileName.isEmpty() && SameFileName(other->FFileName, path))
      return true;
  }
  return false;
}

void TFilePageControl::SetViewType(TFileTabSheet* tab, TViewType viewType) {
  if (!tab || tab->FViewType == viewType) return;
  // The dump's font is the dump's own: text shown again starts with its kind's default font.
  if (tab->FViewType == vtFileDump)
    tab->FEditor->SetFont2(viewType == vtRichText ? FEditorDefaults.RtfFont : FEditorDefaults.TextFont);
  // The view and the plain-text mode must be in place before ReloadFile, which picks its way of
  // loading by them. The content comes from the file again, so edits not saved are lost.
  tab->FViewType = viewType;
  tab->FEditor->SetPlainText(viewType != vtRichText);
  ReloadFile(tab);
}

void TFilePageControl::SetMultiLine(bool multiLine) {
  if (multiLine == FMultiLine) return;
  // The modified flags are noted before the tab bar changes and put back at the end, so that this
  // setting leaves every document's flag as it was.
  for (int i = 0; i < count(); ++i)
    if (TFileTabSheet* tab = Tab(i)) tab->FSavedModified = tab->FEditor->GetModified();
  FMultiLine = multiLine;
  // A Qt tab bar has one row: "several rows" lets the tabs keep their full width and scroll.
  tabBar()->setExpanding(!multiLine);
  tabBar()->setElideMode(multiLine ? Qt::ElideNone : Qt::ElideRight);
  RefreshTabIcons();
  for (int i = 0; i < count(); ++i)
    if (TFileTabSheet* tab = Tab(i)) tab->FEditor->SetModified(tab->FSavedModified);
}

void TFilePageControl::SetAutoWordSelect(bool on) {
  DEFAULTS& config = FConfig;
  if (config.AutoWordSelect == on) return;
  for (int i = 0; i < count(); ++i)
    if (TFileTabSheet* tab = Tab(i)) tab->FEditor->SetAutoWordSelect(on);
  // Written after the loop, as the early return compares against it. CreateTab reads it for later
  // tabs.
  config.AutoWordSelect = on;
}

void TFilePageControl::SetSelectionBar(bool on) {
  DEFAULTS& config = FConfig;
  if (config.ShowSelectionBar == on) return;
  for (int i = 0; i < count(); ++i)
    if (TFileTabSheet* tab = Tab(i)) tab->FEditor->SetSelectionBar(on);
  config.ShowSelectionBar = on;
}

bool TFilePageControl::ActiveInsertMode() const {
  const TFileTabSheet* active = ActiveTab();
  return !active || active->GetInsertMode();
}

void TFilePageControl::InsertModeChanged() {
  const bool mode = ActiveInsertMode();
  // The active tab's mode wins. Only editors that differ are set, so if setting one calls this
  // handler again, the calls run out once all agree.
  for (int i = 0; i < count(); ++i)
    if (TFileTabSheet* tab = Tab(i); tab && tab->FEditor->GetInsertMode() != mode)
      tab->FEditor->SetInsertMode(mode);
}

// ---- loading and saving

namespace {

// Marks a tab as being read into, so that commands leave it alone while events run.
struct TLoadingScope {
  // A count rather than a flag, so nested loads do not clear each other's mark.
  explicit TLoadingScope(TFileTabSheet* t) : Tab(t) { ++Tab->FLoading; }
  ~TLoadingScope() {
    if (Tab) --Tab->FLoading;
  }
  // Becomes null if the tab is deleted while events run, which keeps the destructor from writing
  // into a deleted tab.
  QPointer<TFileTabSheet> Tab;
};

}  // namespace

void TFilePageControl::LoadInto(TFileTabSheet* tab, const QString& fileName, bool dump, const TFont2* font) {
  TRuxRichEdit* editor = tab->FEditor;
  // Dropped before either kind of load, so text never keeps the dump of an earlier view.
  // SaveFileAs hands this pointer on when saving.
  tab->FDump.reset();
  if (dump) {
    editor->SetFont2(FEditorDefaults.DumpFont);
    editor->SetReadOnly(false);
    // Set on the editor alone: FWordWrap keeps the text's mode, and ReloadFile brings it back when
    // the view leaves the dump.
    editor->SetWordWrapTo(wwtNone);
    QString reason;
    int64_t size = 0;
    QPointer<TFileTabSheet> alive(tab);
    bool ok;
    {
      TLoadingScope loading(tab);
      ok = LoadFileDump(fileName, editor, size, FConfig.AppTitle, &reason, &tab->FDump);
    }
    // Checked before anything else is touched, since tab and editor are both gone if the tab was
    // closed during the load.
    if (!alive) throw EOpenError(fileName);
    if (!ok) throw EOpenError(fileName, reason);
    tab->FFileSize = size;
    editor->SetReadOnly(true);
  } else {
    // The text takes the given font where the file sets none (a whole plain-text file).
    editor->SetFont2(font ? *font : editor->GetPlainText() ? FEditorDefaults.TextFont : FEditorDefaults.RtfFont);
    LoadDocumentFile(editor, fileName);
  }
}

TFileTabSheet* TFilePageControl::OpenFile(const QString& fileName, bool readOnly,
                                          TViewType viewType) {
  const TEditorDefaults& config = FEditorDefaults;
  // The tab starts as plain text and is switched to the wanted view below, before anything is
  // loaded.
  TFileTabSheet* tab = CreateTab(QFileInfo(fileName).fileName(), FileTypeIcon(fileName),
                                 vtPlainText);
  QPointer<TFileTabSheet> alive(tab);
  try {
    TRuxRichEdit* editor = tab->FEditor;
    tab->FFileName = LongPathName(fileName);
    editor->SetFileName(tab->FFileName);
    const TViewType view = viewType;
    tab->FViewType = view;
    editor->SetPlainText(view != vtRichText);
    if (view == vtFileDump) {
      LoadInto(tab, fileName, true);
      // A dump is read-only in any case. The caller's wish is stored for a later change to a text
      // view, where ReloadFile applies it.
      tab->FOpenedReadOnly = readOnly;
    } else {
      // Only noted here; the editor itself is set to this mode after the text is in.
      tab->FWordWrap = view == vtRichText ? config.RtfWordWrapTo : config.TextWordWrapTo;
      LoadInto(tab, fileName, false);
      tab->FOpenedReadOnly = readOnly;
      editor->SetReadOnly(readOnly);
      editor->SetWordWrapTo(tab->FWordWrap);
    }
    editor->SetModified(false);
    editor->ClearUndoBuffer();
    tab->FDiskKnown = FileStampOf(fileName, tab->FDiskStamp);
  } catch (...) {
    // Nothing of a failed opening stays behind. The user may have gone to another tab while a
    // dump was read: that tab stays active.
    if (alive) {
      // CloseTab selects a neighbour of its own choice. If the failed tab was the current one,
      // this pointer turns null and that choice stands.
      QPointer<TFileTabSheet> current(ActiveTab());
      CloseTab(tab);
      if (current) SetActiveTab(current);
    }
    throw;
  }
  return tab;
}

void TFilePageControl::ReloadFile(TFileTabSheet* tab) {
  if (!tab) return;
  TRuxRichEdit* editor = tab->FEditor;
  const QString editorFileName = editor->GetFileName();
  editor->Clear();
  // The name is put back after Clear, so the editor keeps it through the reload.
  editor->SetFileName(editorFileName);
  if (tab->FFileName.isEmpty()) throw EOpenError(tab->FFileName);
  if (tab->FViewType == vtFileDump) {
    LoadInto(tab, tab->FFileName, true);
  } else {
    if (!IsRegularFile(tab->FFileName)) throw EOpenError(tab->FFileName);
    // The document keeps the font it had (a font chosen for it stays chosen), and its tab stops
    // are measured again in that font.
    const TFont2 font = editor->GetFont();
    LoadInto(tab, tab->FFileName, false, &font);
    editor->SetReadOnly(tab->FOpenedReadOnly);
    editor->SetWordWrapTo(tab->FWordWrap);
    tab->SetTabStops(tab->FTabStops);
  }
  editor->SetModified(false);
  tab->FDiskKnown = FileStampOf(tab->FFileName, tab->FDiskStamp);
  // Document and file agree again, so there is no unsaved work left to journal.
  if (FJournals) FJournals->Forget(tab);
}

bool TFilePageControl::SaveFile(TFileTabSheet* tab) {
  // An untitled tab has an empty name, for which SaveFileAs returns false.
  return tab && SaveFileAs(tab, tab->FFileName);
}

// Writes the document but leaves the tab's name and caption alone; RenameFile changes those. When
// writing fails, the modified flag, the disk stamp and the journal stay as they were.
bool TFilePageControl::SaveFileAs(TFileTabSheet* tab, const QString& fileName) {
  if (!tab || fileName.isEmpty()) return false;
  if (!SaveDocumentFile(tab->FEditor, tab->FDump.get(), fileName)) return false;
  // What this program wrote is never reported as changed by another one.
  tab->FDiskKnown = FileStampOf(fileName, tab->FDiskStamp);
  tab->FEditor->SetModified(false);
  tab->FEditor->SetReadOnly(false);  // a read-only document saved under any name is editable
  if (FJournals) FJournals->Forget(tab);
  return true;
}

void TFilePageControl::MakeUntitled(TFileTabSheet* tab) {
  if (!tab) return;
  tab->FFileName.clear();
  tab->FEditor->SetFileName(QString());
  // The stamp belonged to the file the text was read from, which is no longer this document's.
  tab->FDiskKnown = false;
  SetTabTitle(tab, FConfig.UntitledName, NextDuplicateNumber(FConfig.UntitledName, tab));
}

void TFilePageControl::SetJournals(TDocumentJournals* journals) {
  FJournals = journals;
  if (!FJournals) return;
  // Covers the tabs already open; CreateTab attaches the later ones.
  for (int i = 0; i < count(); ++i) FJournals->Attach(Tab(i));
}

void TFilePageControl::ApplyPrintMargins() {
  for (int i = 0; i < count(); ++i)
    if (TFileTabSheet* tab = Tab(i); tab && tab->FPrint) tab->FPrint->SetPageSettings(FPageSettings);
}
void TFilePageControl::ApplyPageStyle() {
  const TRuxPageStyle* style = FPageStyles.GetCurrentStyle();
  // Without a current style nothing is set, and each tab keeps the style it has.
  for (int i = 0; i < count(); ++i)
    if (TFileTabSheet* tab = Tab(i); tab && tab->FPrint && style) tab->FPrint->SetPageStyle(*style);
}
