// SPDX-License-Identifier: GPL-3.0-or-later
// The start's question about a gone copy's unsaved work: its text, and what Yes, No and Later
// do with the journals.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <map>

#include "app/pagecontroltabs.h"
#include "app/startup_recovery.h"
#include "config/configuration.h"
#include "documents/docjournal.h"
#include "documents/filepagecontrol.h"
#include "documents/filetabsheet.h"
#include "richedit/ruxrichedit.h"
#include "support/scripted_dialogs.h"
#include "support/temp_files.h"

namespace {

class StartupRecoveryTest : public ::testing::Test {
protected:
  StartupRecoveryTest() {
    SetConfiguration(&Config);
    Config.AppTitle = QStringLiteral("Qor3");
  }
  ~StartupRecoveryTest() override {
    while (Pages.TabCount() > 0) Pages.CloseTab(Pages.Tab(0));
    SetConfiguration(nullptr);
  }

  // What a copy killed with an untitled text typed into leaves in the folder.
  void LeaveJournal() {
    std::map<QString, QByteArray> left;
    {
      TFilePageControl pages(Config);
      TDocumentJournals journals(Folder);
      pages.SetJournals(&journals);
      TFileTabSheet* tab = pages.NewFile(QStringLiteral("untitled"), vtPlainText);
      tab->InsertText(QStringLiteral("lost unless journalled"));
      journals.FlushNow(tab);
      for (const QString& name : QDir(Folder).entryList({"*.journal"}, QDir::Files))
        left[name] = ReadFileBytes(Folder + "/" + name);
      tab->SetModified(false);
      pages.CloseTab(tab);
    }
    for (const auto& [name, bytes] : left) WriteFileBytes(Folder + "/" + name, bytes);
  }
  QStringList Journals() const { return QDir(Folder).entryList({"*.journal"}, QDir::Files); }

  DEFAULTS Config;
  TScriptedDialogs Dialogs;
  QTemporaryDir Dir;
  QString Folder = Dir.filePath("recovery");
  TFilePageControl Pages{Config};
  std::unique_ptr<TDocumentTabs> Tabs = CreatePageControlTabs(&Pages);
};

}  // namespace

TEST_F(StartupRecoveryTest, AnswersDecideWhatBecomesOfTheJournals) {
  struct Case {
    int answer;
    int tabs;           // opened by the answer
    bool journalStays;  // a journal is in the folder afterwards
    bool offeredAgain;  // the next start asks again
  };
  for (const Case& c : {Case{IDYES, 1, true, false}, Case{IDNO, 0, false, false}, Case{IDLATER, 0, true, true}}) {
    SCOPED_TRACE(c.answer);
    LeaveJournal();
    ASSERT_EQ(Journals().size(), 1u);
    Dialogs.Messages.clear();
    Dialogs.Answer(c.answer);
    {
      TDocumentJournals journals(Folder);
      Tabs->KeepJournals(journals);
      OfferRecovery(*Tabs, journals, QStringLiteral("Qor3"));
      ASSERT_EQ(Dialogs.Messages.size(), 1u);
      EXPECT_EQ(Dialogs.Messages[0].Caption, "Qor3");
      EXPECT_EQ(Dialogs.Messages[0].Text,
                "Qor3 was not closed properly. Recover the unsaved changes of these documents?\n\nuntitled");
      EXPECT_EQ(Dialogs.Messages[0].Flags & MB_BUTTONMASK, unsigned(MB_YESNOLATER));
      ASSERT_EQ(Pages.TabCount(), c.tabs);
      if (c.tabs) {
        EXPECT_EQ(Pages.Tab(0)->FEditor->GetText(), "lost unless journalled");
      }
      EXPECT_EQ(!Journals().isEmpty(), c.journalStays);
      // While this copy runs it holds what it was offered: no other copy is offered it.
      TDocumentJournals other(Folder);
      EXPECT_TRUE(other.LeftDocuments().empty());
      while (Pages.TabCount() > 0) {
        Pages.Tab(0)->SetModified(false);
        Pages.CloseTab(Pages.Tab(0));
      }
    }
    TDocumentJournals next(Folder);
    EXPECT_EQ(next.LeftDocuments().size(), c.offeredAgain ? 1u : 0u);
    for (const TLeftDocument& doc : next.LeftDocuments()) next.Discard(doc);
  }
  // Nothing left: nothing asked.
  Dialogs.Messages.clear();
  TDocumentJournals journals(Folder);
  OfferRecovery(*Tabs, journals, QStringLiteral("Qor3"));
  EXPECT_TRUE(Dialogs.Messages.empty());
}
