// SPDX-License-Identifier: GPL-3.0-or-later
// Journals of unsaved work: what a killed copy leaves on disk gives each document back with
// exactly the text it had, and a clean save or close leaves nothing behind.
#include "documents_fixture.h"

#include <QFile>

#include <map>

#include "documents/docjournal.h"
#include "richedit/ruxrichedit.h"

namespace {

// The folder's files and their bytes.
std::map<QString, QByteArray> FolderBytes(const QString& folder) {
  std::map<QString, QByteArray> files;
  for (const QString& name : QDir(folder).entryList(QDir::Files)) files[name] = ReadFileBytes(folder + "/" + name);
  return files;
}

QStringList Journals(const QString& folder) { return QDir(folder).entryList({"*.journal"}, QDir::Files); }

class JournalTest : public DocumentsTest {
protected:
  JournalTest() {
    Journals = std::make_unique<TDocumentJournals>(Folder);
    Pages.SetJournals(Journals.get());
  }
  ~JournalTest() override {
    while (Pages.TabCount() > 0) Pages.CloseTab(Pages.Tab(0));
  }

  // What a kill leaves: the journals as they are on disk now. The copy then ends (its tabs close
  // cleanly, which removes them) and the files are put back as the kill would have left them.
  void Crash() {
    for (int i = 0; i < Pages.TabCount(); ++i) Journals->FlushNow(Pages.Tab(i));
    const std::map<QString, QByteArray> left = FolderBytes(Folder);
    while (Pages.TabCount() > 0) Pages.CloseTab(Pages.Tab(0));
    Journals.reset();
    EXPECT_TRUE(::Journals(Folder).isEmpty()) << "closing a tab left its journal";
    for (const auto& [name, bytes] : left)
      if (!name.endsWith(".lock")) WriteFileBytes(Folder + "/" + name, bytes);
    Journals = std::make_unique<TDocumentJournals>(Folder);
    Pages.SetJournals(Journals.get());
  }

  QByteArray SavedBytes(TFileTabSheet* tab) {
    const QString out = Dir.filePath("saved-" + QString::number(++Saves));
    EXPECT_TRUE(Pages.SaveFileAs(tab, out));
    return ReadFileBytes(out);
  }

  QString Folder = Dir.filePath("state/recovery");
  std::unique_ptr<TDocumentJournals> Journals;
  int Saves = 0;
};

}  // namespace

// Edits, an undo and a Replace All in a named plain text with mixed breaks come back exactly,
// as a modified tab of the file with an empty undo history; the file stays as it was.
TEST_F(JournalTest, PlainTextComesBackExactly) {
  const QByteArray original = "one\r\ntwo\r\nthree\nfour cat's cat\n";
  const QString path = File("a.txt", original);
  TFileTabSheet* tab = Pages.OpenFile(path, false, vtPlainText);
  tab->SetSelection(3, 3);
  tab->InsertText("\r\nnew line");
  tab->SetSelection(0, 3);
  tab->InsertText("ONE");
  tab->InsertText("junk");
  tab->Undo();
  EXPECT_EQ(tab->ReplaceAll("cat", "dog", frWholeWord), 1);
  tab->SetSelection(tab->GetTextLength(), tab->GetTextLength());
  tab->InsertText(QString::fromUtf8("é\xF0\x9F\x98\x80"));
  Crash();

  std::vector<TLeftDocument> left = Journals->LeftDocuments();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].FileName, path);
  EXPECT_FALSE(left[0].FileChanged);
  QString error;
  ASSERT_TRUE(Journals->Recover(Pages, left[0], &error)) << error.toStdString();
  ASSERT_EQ(Pages.TabCount(), 1);
  TFileTabSheet* back = Pages.Tab(0);
  EXPECT_EQ(back->GetFileName(), path);
  EXPECT_TRUE(back->GetModified());
  EXPECT_FALSE(back->CanUndo());
  EXPECT_EQ(ReadFileBytes(path), original);
  EXPECT_EQ(SavedBytes(back), QByteArray("ONE\r\nnew line\r\ntwo\r\nthree\nfour cat's dog\n") +
                                  QString::fromUtf8("é\xF0\x9F\x98\x80").toUtf8());
  EXPECT_TRUE(::Journals(Folder).isEmpty()) << "saving left the journal";
}

// A file changed on disk after the kill: the text comes back as an untitled copy, and the
// file's own tab shows the file as it is now.
TEST_F(JournalTest, ChangedFileGivesAnUntitledCopy) {
  const QString path = File("b.txt", "base text\n");
  TFileTabSheet* tab = Pages.OpenFile(path, false, vtPlainText);
  tab->SetSelection(4, 4);
  tab->InsertText(" typed");
  Crash();
  WriteFileBytes(path, "changed by another program\n");

  std::vector<TLeftDocument> left = Journals->LeftDocuments();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(left[0].FileChanged);
  ASSERT_TRUE(Journals->Recover(Pages, left[0]));
  ASSERT_EQ(Pages.TabCount(), 2);
  TFileTabSheet* own = Pages.FindTab(path);
  ASSERT_TRUE(own);
  EXPECT_FALSE(own->GetModified());
  EXPECT_EQ(own->FEditor->GetText("\n"), "changed by another program\n");
  TFileTabSheet* copy = Pages.Tab(0) == own ? Pages.Tab(1) : Pages.Tab(0);
  EXPECT_TRUE(copy->GetFileName().isEmpty());
  EXPECT_EQ(copy->GetTitle(), "untitled");
  EXPECT_TRUE(copy->GetModified());
  // The copy's own journal holds it now: a second crash still gives it back.
  Crash();
  left = Journals->LeftDocuments();
  ASSERT_EQ(left.size(), 1u);
  ASSERT_TRUE(Journals->Recover(Pages, left[0]));
  EXPECT_EQ(SavedBytes(Pages.Tab(Pages.TabCount() - 1)), "base typed text\n");
}

// An untitled plain text and a rich text with a bold run; a save, a discard and an undo back
// to the saved text leave no journal; a read-only document and a dump have none.
TEST_F(JournalTest, UntitledAndRichTextAndWhatLeavesNoJournal) {
  TFileTabSheet* plain = Pages.NewFile("untitled", vtPlainText);
  plain->InsertText("typed\nlines");
  TFileTabSheet* rich = Pages.NewFile("untitled", vtRichText);
  rich->InsertText("plain ");
  rich->SetSelEffect(seBold, true);
  rich->InsertText("bold");
  const QByteArray rtf = rich->FEditor->GetRtf(false);
  ASSERT_TRUE(rtf.contains("\\b")) << rtf.constData();

  TFileTabSheet* undone = Pages.OpenFile(File("c.txt"), false, vtPlainText);
  undone->InsertText("x");
  TFileTabSheet* readOnly = Pages.OpenFile(File("d.txt"), true, vtPlainText);
  readOnly->InsertText("x");
  Pages.OpenFile(File("e.bin", QByteArray("\0\1\2", 3)), false, vtFileDump);
  for (int i = 0; i < Pages.TabCount(); ++i) Journals->FlushNow(Pages.Tab(i));
  EXPECT_EQ(::Journals(Folder).size(), 3u);
  undone->Undo();
  Journals->FlushNow(undone);
  EXPECT_EQ(::Journals(Folder).size(), 2u) << "undoing back to the file kept its journal";
  Crash();

  std::vector<TLeftDocument> left = Journals->LeftDocuments();
  ASSERT_EQ(left.size(), 2u);
  for (const TLeftDocument& doc : left) ASSERT_TRUE(Journals->Recover(Pages, doc));
  TFileTabSheet* plainBack = Pages.Tab(0)->GetViewType() == vtPlainText ? Pages.Tab(0) : Pages.Tab(1);
  TFileTabSheet* richBack = plainBack == Pages.Tab(0) ? Pages.Tab(1) : Pages.Tab(0);
  EXPECT_EQ(plainBack->FEditor->GetText("\n"), "typed\nlines");
  EXPECT_EQ(richBack->FEditor->GetRtf(false), rtf);
  EXPECT_TRUE(richBack->GetModified());

  // Discarding: the journal goes with the tab; saving: at once.
  SavedBytes(plainBack);
  EXPECT_EQ(::Journals(Folder).size(), 1u);
  richBack->SetModified(false);
  Pages.CloseTab(richBack);
  EXPECT_TRUE(::Journals(Folder).isEmpty());
}

// A journal that cannot be read is kept aside, never deleted, and not offered.
TEST_F(JournalTest, UnreadableJournalIsKeptAside) {
  QDir().mkpath(Folder);
  WriteFileBytes(Folder + "/gone-0.journal", "damaged");
  EXPECT_TRUE(Journals->LeftDocuments().empty());
  EXPECT_EQ(ReadFileBytes(Folder + "/gone-0.journal.unreadable"), "damaged");
}
