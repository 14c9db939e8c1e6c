// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted document set for the main window's tests: the documents are real tabs with real
// editors, made by a real page control, so a test sets their state through the editor; the
// commands on the set of files (open, save, close, view as) are logged instead of run.
#pragma once

#include <QStringList>

#include <ostream>

#include "app/documenttabs.h"
#include "config/configuration.h"
#include "documents/filepagecontrol.h"
#include "richedit/ruxrichedit.h"

class TFakeDocumentTabs final : public TDocumentTabs {
public:
  TFakeDocumentTabs() { FPages->setObjectName(QStringLiteral("MainPageControl")); }

  // Adds an empty document of the kind and makes it active. With a file name the document is a
  // saved one, titled with the file's name.
  TFileTabSheet& Add(TViewType kind = vtPlainText, const QString& fileName = {}) {
    TFileTabSheet* doc = FPages->NewFile(QStringLiteral("untitled"), kind);
    if (!fileName.isEmpty()) FPages->RenameFile(doc, fileName);
    return *doc;
  }
  // Opens an existing file into a new active tab in the view, as the page control opens it.
  TFileTabSheet& Open(const QString& fileName, TViewType kind) {
    return *FPages->OpenFile(fileName, kind == vtFileDump, kind);
  }
  void Remove(int index) { FPages->CloseTab(FPages->Tab(index)); }
  TFileTabSheet& Doc(int index) { return *FPages->Tab(index); }

  QWidget* Widget() override { return FPages; }
  int PageCount() const override { return FPages->TabCount(); }
  int ActivePageIndex() const override { return FPages->currentIndex(); }
  void SetActivePageIndex(int index) override {
    Log << QStringLiteral("activate %1").arg(index);
    FPages->setCurrentIndex(index);
  }
  TFileTabSheet* ActiveDocument() const override { return FPages->ActiveTab(); }

  void NewFile(const QString& title, TViewType kind) override {
    Log << QStringLiteral("new %1 %2").arg(title).arg(int(kind));
    FPages->NewFile(title, kind);
  }
  bool OpenDocument(const QString& fileName, bool readOnly) override {
    Log << QStringLiteral("open %1%2").arg(fileName, readOnly ? QStringLiteral(" ro") : QString());
    return true;
  }
  void OpenDocumentDialog() override { Log << QStringLiteral("open dialog ") + OpenDir; }
  void SetOpenInitialDir(const QString& dir) override { OpenDir = dir; }
  bool SaveDocument(TFileTabSheet& doc) override { return Logged("save", doc); }
  bool SaveDocumentAs(TFileTabSheet& doc) override { return Logged("save as", doc); }
  void SaveAllDocuments() override { Log << QStringLiteral("save all"); }
  bool CloseDocument(TFileTabSheet& doc) override {
    Logged("close", doc);
    FPages->CloseTab(&doc);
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
      const QString name = Doc(i).GetFileName().trimmed();
      if (!name.isEmpty()) fileNames << name;
    }
    return true;
  }
  void ViewAs(TFileTabSheet& doc, TViewType kind) override { Logged(QStringLiteral("view %1").arg(int(kind)), doc); }
  void CheckChangedFiles() override { ++ChangeChecks; }
  void Change() override {
    ++Changes;
    FPages->Change();
  }
  void SetMultiLine(bool on) override { MultiLine = on; }
  void SetAutoWordSelect(bool on) override { AutoWordSelect = on; }
  void SetSelectionBar(bool on) override { SelectionBar = on; }

  // Each logged command on a document names it when it is not the active one.
  QStringList Log;
  QString OpenDir;
  int RefuseCloseAt = -1;
  int Changes = 0;  // tab change notifications
  int ChangeChecks = 0;  // looks for files changed by another program
  bool MultiLine = false, AutoWordSelect = false, SelectionBar = true;

private:
  bool Logged(const QString& command, TFileTabSheet& doc) {
    Log << (&doc == ActiveDocument() ? command : command + QStringLiteral(" (not the active tab)"));
    return true;
  }

  // Adopted by the window, which deletes it; it works on the installed configuration record.
  TFilePageControl* FPages = new TFilePageControl(Configuration());
};

// Readable failure output for texts and lists of texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
