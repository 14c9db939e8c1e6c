// A scripted document set for the main window's tests: each document is a page with a text edit
// (so the keyboard focus has a real editor) and a state the test sets; commands are logged.
#pragma once

#include <QStringList>
#include <QTabWidget>
#include <QTextEdit>

#include <ostream>
#include <vector>

#include "app/documenttabs.h"

struct TFakeDocument {
  QString Caption = QStringLiteral("untitled");
  QString FileName;
  TViewType Kind = vtPlainText;
  TWordWrapTo WordWrap = wwtNone;
  bool ReadOnly = false;
  bool Modified = false;
  bool CanUndo = false, CanRedo = false;
  QString UndoName = QStringLiteral("&Undo"), RedoName = QStringLiteral("&Repeat");
  bool CanPaste = false;
  int SelLength = 0;
  bool Insert = true;
  int Line = 0, Column = 0;
  int64_t DumpOffset = -1;
  TSelFormat Format;
};

class TFakeDocumentTabs final : public TDocumentTabs {
public:
  TFakeDocumentTabs() { FTabs->setObjectName(QStringLiteral("MainPageControl")); }

  // Adds a document and makes it active.
  TFakeDocument& Add(TFakeDocument doc = {}) {
    Docs.push_back(doc);
    auto* edit = new QTextEdit;
    FTabs->addTab(edit, doc.Caption);
    FTabs->setCurrentIndex(FTabs->count() - 1);
    return Docs.back();
  }
  void Remove(int index) {
    Docs.erase(Docs.begin() + index);
    delete FTabs->widget(index);
  }
  TFakeDocument& Active() { return Docs.at(FTabs->currentIndex()); }
  const TFakeDocument* Current() const {
    const int i = FTabs->currentIndex();
    return i < 0 ? nullptr : &Docs.at(i);
  }

  QWidget* Widget() override { return FTabs; }
  int PageCount() const override { return FTabs->count(); }
  int ActivePageIndex() const override { return FTabs->currentIndex(); }
  void SetActivePageIndex(int index) override {
    Log << QStringLiteral("activate %1").arg(index);
    FTabs->setCurrentIndex(index);
  }
  QString GetCaption() const override { return Current() ? Current()->Caption : QString(); }
  QString GetFileName() const override { return Current() ? Current()->FileName : QString(); }
  TViewType GetViewType() const override { return Current() ? Current()->Kind : vtPlainText; }
  TWordWrapTo GetWordWrap() const override { return Current() ? Current()->WordWrap : wwtNone; }
  bool GetReadOnly() const override { return Current() && Current()->ReadOnly; }
  bool GetModified() const override { return Current() && Current()->Modified; }
  bool CanUndo() const override { return Current() && Current()->CanUndo; }
  QString GetUndoName() const override { return Current() ? Current()->UndoName : QStringLiteral("Undo"); }
  bool CanRedo() const override { return Current() && Current()->CanRedo; }
  QString GetRedoName() const override { return Current() ? Current()->RedoName : QStringLiteral("Redo"); }
  bool CanPasteFormat() const override { return Current() && Current()->CanPaste; }
  int GetSelLength() const override { return Current() ? Current()->SelLength : 0; }
  bool GetInsertMode() const override { return !Current() || Current()->Insert; }
  int GetLine() const override { return Current() ? Current()->Line : 0; }
  int GetColumn() const override { return Current() ? Current()->Column : 0; }
  int64_t GetDumpOffset() const override { return Current() ? Current()->DumpOffset : -1; }
  TSelFormat GetSelFormat() const override { return Current() ? Current()->Format : TSelFormat{}; }

  void NewFile(const QString& title, TViewType kind) override {
    Log << QStringLiteral("new %1 %2").arg(title).arg(int(kind));
    TFakeDocument d;
    d.Caption = title;
    d.Kind = kind;
    Add(d);
  }
  bool OpenDocument(const QString& fileName, bool readOnly) override {
    Log << QStringLiteral("open %1%2").arg(fileName, readOnly ? QStringLiteral(" ro") : QString());
    return true;
  }
  void OpenDocumentDialog() override { Log << QStringLiteral("open dialog ") + OpenDir; }
  void SetOpenInitialDir(const QString& dir) override { OpenDir = dir; }
  bool SaveDocument() override { Log << QStringLiteral("save"); return true; }
  bool SaveDocumentAs() override { Log << QStringLiteral("save as"); return true; }
  void SaveAllDocuments() override { Log << QStringLiteral("save all"); }
  bool CloseDocument() override {
    Log << QStringLiteral("close");
    if (PageCount() > 0) Remove(ActivePageIndex());
    return true;
  }
  bool CloseAllDocuments() override {
    Log << QStringLiteral("close all");
    while (PageCount() > 0) Remove(0);
    return true;
  }
  bool QueryCloseAll(QStringList& fileNames) override {
    Log << QStringLiteral("query close");
    // The first RefuseCloseAt documents are let go, then the user cancels (or never, when -1).
    for (int i = 0; i < PageCount(); ++i) {
      if (i == RefuseCloseAt) return false;
      if (!Docs[i].FileName.trimmed().isEmpty()) fileNames << Docs[i].FileName.trimmed();
    }
    return true;
  }
  bool QuerySaveChangesReloading() override { Log << QStringLiteral("query reload"); return AllowReload; }
  void SetViewType(TViewType kind) override {
    Log << QStringLiteral("view %1").arg(int(kind));
    Active().Kind = kind;
  }
  void SetDocumentFont(const TFont2& font) override { Log << QStringLiteral("font ") + font.Name(); }
  void SetWordWrap(TWordWrapTo mode) override { Log << QStringLiteral("wrap %1").arg(int(mode)); }
  void Undo() override { Log << QStringLiteral("undo"); }
  void Redo() override { Log << QStringLiteral("redo"); }
  void CutToClipboard() override { Log << QStringLiteral("cut"); }
  void CopyToClipboard() override { Log << QStringLiteral("copy"); }
  void PasteFromClipboard() override { Log << QStringLiteral("paste"); }
  void SelectAll() override { Log << QStringLiteral("select all"); }
  void InsertText(const QString& text) override { Log << QStringLiteral("insert ") + text; }
  void InsertTestLine() override { Log << QStringLiteral("test line"); }
  void SetMultiLine(bool on) override { MultiLine = on; }
  void SetAutoWordSelect(bool on) override { AutoWordSelect = on; }
  void SetSelectionBar(bool on) override { SelectionBar = on; }

  std::vector<TFakeDocument> Docs;
  QStringList Log;
  QString OpenDir;
  int RefuseCloseAt = -1;
  bool AllowReload = true;
  bool MultiLine = false, AutoWordSelect = false, SelectionBar = true;

private:
  QTabWidget* FTabs = new QTabWidget;  // adopted by the window, which deletes it
};

// Readable failure output for texts and lists of texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
