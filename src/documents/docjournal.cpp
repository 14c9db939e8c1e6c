// SPDX-License-Identifier: GPL-3.0-or-later
// The documents' journals of unsaved work: what each record means, when it is written, and how
// a document is made again from one.
#include "documents/docjournal.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QPointer>
#include <QTimer>

#include <algorithm>

#include "documents/filepagecontrol.h"
#include "documents/filetabsheet.h"
#include "platform/filestamp.h"
#include "richedit/ruxrichedit.h"

namespace {

// Record types.
constexpr quint8 rtHeader = 'H';
constexpr quint8 rtEdit = 'E';        // [from, to) became a text
constexpr quint8 rtReplaceAll = 'A';  // every match within a range replaced
constexpr quint8 rtText = 'T';        // the whole plain text, where no base can be trusted
constexpr quint8 rtRtf = 'S';         // a snapshot of a rich text

constexpr quint32 FormatVersion = 1;
constexpr int FlushDelayMs = 500;
constexpr qint64 SyncEveryMs = 3000;
constexpr qint64 RichLongestWaitMs = 5000;
// Up to this size a named plain text's file is copied beside its journal when the journal
// begins, so that its edits can be made again after the file has changed. (A larger one is
// shared where the file system allows; else its edits need the unchanged file.)
constexpr int64_t BaseCopyLimit = int64_t(64) << 20;

QByteArray Pack(const std::function<void(QDataStream&)>& write) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_6_0);
  write(out);
  return bytes;
}

// A reader of a record's fields, in the form Pack wrote them.
struct TReader : QDataStream {
  explicit TReader(const QByteArray& bytes) : QDataStream(bytes) { setVersion(QDataStream::Qt_6_0); }
};

struct THeader {
  bool Snapshots = false;
  QString FileName, Title;
  qint32 View = vtPlainText;
  TFileIdentity Identity;
  QString BaseCopy;       // a name in the journal's folder; empty: none
  qint64 BaseLength = 0;  // characters of the text the edits start from; -1: a whole text follows

  QByteArray Pack() const {
    return ::Pack([&](QDataStream& out) {
      out << FormatVersion << Snapshots << FileName << Title << View << Identity.Exists << qint64(Identity.Size)
          << qint64(Identity.ModifiedNs) << Identity.Hash << BaseCopy << BaseLength;
    });
  }
  bool Unpack(const QByteArray& bytes) {
    TReader in(bytes);
    quint32 version = 0;
    qint64 size = 0, modified = 0;
    in >> version >> Snapshots >> FileName >> Title >> View >> Identity.Exists >> size >> modified >> Identity.Hash >>
        BaseCopy >> BaseLength;
    Identity.Size = size;
    Identity.ModifiedNs = modified;
    return version == FormatVersion && in.status() == QDataStream::Ok && (View == vtPlainText || View == vtRichText) &&
           !BaseCopy.contains(QLatin1Char('/'));
  }
};

// Characters a text takes in the editor, where CR LF, CR and LF are each one break.
int64_t LengthInText(QStringView text) {
  int64_t n = text.size();
  for (qsizetype i = 0; i + 1 < text.size(); ++i)
    if (text.at(i) == QLatin1Char('\r') && text.at(i + 1) == QLatin1Char('\n')) --n;
  return n;
}

}  // namespace

// The journal of one tab.
class TTabJournal final : public QObject, public TEditRecorder {
public:
  TTabJournal(TFileTabSheet* tab, TRecoveryStore& store)
      : QObject(tab), Tab(tab), Editor(tab->FEditor), Store(store), Folder(store.Folder()) {
    Timer.setSingleShot(true);
    connect(&Timer, &QTimer::timeout, this, [this] { Flush(); });
    SyncTimer.setSingleShot(true);
    connect(&SyncTimer, &QTimer::timeout, this, [this] {
      if (Writer) Flush(true);
    });
    Editor->SetEditRecorder(this);
    connect(Editor->document(), &QTextDocument::contentsChanged, this, [this] {
      if (!Editor || Editor->GetPlainText()) return;
      // A snapshot writes the whole document, so it waits for a pause in the typing (but for
      // no more than a few seconds of typing that goes on).
      const qint64 now = QDateTime::currentMSecsSinceEpoch();
      if (!RichDirty) RichSince = now;
      RichDirty = true;
      if (now - RichSince < RichLongestWaitMs)
        Timer.start(FlushDelayMs);
      else
        Schedule();
    });
  }
  ~TTabJournal() override {
    if (Editor) Editor->SetEditRecorder(nullptr);
    Drop();
  }

  // An untitled copy's text starts from this file, not from nothing.
  QString BaseSource;

  void Replaced(int64_t from, int64_t to, QStringView text) override {
    if (!Eligible()) return;
    if (!Editor->GetModified()) return Drop();  // undone back to the text saved
    const int64_t base = Editor->EditLength() - LengthInText(text) + (to - from);
    if (!Writer && !Start(base)) return;
    if (WholeText) return Schedule();
    // Typing goes on where the last insert ended: one record for the run.
    if (HasRun && RunFrom == RunTo && from == to && from == RunFrom + LengthInText(RunText) &&
        !RunText.endsWith(QLatin1Char('\r'))) {
      RunText += text;
    } else {
      EndRun();
      HasRun = true;
      RunFrom = from;
      RunTo = to;
      RunText = text.toString();
    }
    Schedule();
  }
  void ReplacedAll(const QString& text, const QString& replacement, unsigned flags, int64_t from, int64_t to,
                   int64_t count) override {
    if (!Eligible()) return;
    if (!Editor->GetModified()) return Drop();
    const int64_t base = Editor->EditLength() - count * (LengthInText(replacement) - LengthInText(text));
    if (!Writer && !Start(base)) return;
    if (WholeText) return Schedule();
    EndRun();
    Writer->Append(rtReplaceAll, Pack([&](QDataStream& out) {
                     out << text << replacement << quint32(flags) << qint64(from) << qint64(to) << qint64(count);
                   }));
    Schedule();
  }

  // The journal and the copy of its base go: the text is saved or given up.
  void Drop() {
    Timer.stop();
    SyncTimer.stop();
    HasRun = false;
    RunText.clear();
    RichDirty = false;
    WholeText = false;
    if (!Writer) return;
    if (!BaseCopy.isEmpty()) QFile::remove(Folder + QLatin1Char('/') + BaseCopy);
    BaseCopy.clear();
    Writer->Remove();
    Writer.reset();
  }

  void Flush(bool sync = false) {
    Timer.stop();
    if (sync) SyncTimer.stop();
    if (!Editor || !Tab) return;
    if (!Editor->GetModified()) return Drop();
    if (!Eligible()) return;
    if (!Editor->GetPlainText() && RichDirty) {
      if (!Writer && !Start(0)) return;
      const QByteArray rtf = Editor->GetRtf(false);
      // A journal that has grown well past its last snapshot begins again with this one; the old
      // goes once the new one is on the disk.
      std::unique_ptr<TJournalWriter> old;
      if (Writer->Written() > 4 * rtf.size() + (1 << 20)) {
        old = std::move(Writer);
        if (!Start(0)) Writer = std::move(old);
      }
      Writer->Append(rtRtf, rtf);
      RichDirty = false;
      if (old && Writer->Flush() && Writer->Sync()) old->Remove();
    }
    if (Editor->GetPlainText() && WholeText && Writer) {
      Writer->Append(rtText, Editor->GetText(QStringLiteral("\n")).toUtf8());
      WholeText = false;
    }
    if (!Writer) return;
    EndRun();
    Writer->Flush();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (sync || now - LastSync >= SyncEveryMs) {
      Writer->Sync();
      LastSync = now;
    } else if (!SyncTimer.isActive()) {
      // The disk gets it within the sync interval even when typing stops now.
      SyncTimer.start(int(SyncEveryMs - (now - LastSync)));
    }
  }

private:
  bool Eligible() const {
    return Tab && Editor && Tab->FViewType != vtFileDump && Tab->FLoading == 0 && !Editor->GetReadOnly();
  }

  void Schedule() {
    if (!Timer.isActive()) Timer.start(FlushDelayMs);
  }

  // The edit being gathered becomes a record.
  void EndRun() {
    if (!HasRun || !Writer) return;
    Writer->Append(rtEdit, Pack([&](QDataStream& out) { out << qint64(RunFrom) << qint64(RunTo) << RunText; }));
    HasRun = false;
    RunText.clear();
  }

  // Begins the journal for a text whose base (before the change just made) had baseLength
  // characters.
  bool Start(int64_t baseLength) {
    Writer = Store.NewJournal();
    if (!Writer) return false;
    THeader h;
    h.Snapshots = !Editor->GetPlainText();
    h.FileName = Tab->FFileName;
    h.Title = Tab->FFileTitle;
    h.View = Tab->FViewType;
    if (!h.FileName.isEmpty()) h.Identity = FileIdentityOf(h.FileName);
    h.BaseLength = baseLength;
    if (!h.Snapshots) {
      const QString copy = QFileInfo(Writer->Path()).fileName() + QStringLiteral(".base");
      bool trusted = false;
      if (!h.FileName.isEmpty()) {
        // The edits start from the file only when it is still the one the text was read from.
        TFileStamp now;
        trusted = Tab->FDiskKnown && FileStampOf(h.FileName, now) && now.SameFile(Tab->FDiskStamp) &&
                  now.Size == Tab->FDiskStamp.Size && now.ModifiedNs == Tab->FDiskStamp.ModifiedNs;
        if (trusted &&
            CopyFilePrivately(h.FileName, Store.Folder() + QLatin1Char('/') + copy, nullptr, now.Size > BaseCopyLimit))
          h.BaseCopy = copy;
      } else if (!BaseSource.isEmpty()) {
        h.Identity = FileIdentityOf(BaseSource);
        trusted = CopyFilePrivately(BaseSource, Store.Folder() + QLatin1Char('/') + copy);
        if (trusted) h.BaseCopy = copy;
      } else {
        trusted = baseLength == 0;
      }
      if (!trusted) {
        h.BaseLength = -1;
        WholeText = true;
      }
    }
    BaseCopy = h.BaseCopy;
    Writer->Append(rtHeader, h.Pack());
    LastSync = 0;
    return true;
  }

  QPointer<TFileTabSheet> Tab;
  QPointer<TRuxRichEdit> Editor;
  TRecoveryStore& Store;
  QString Folder;  // the store's, kept for removing the base copy at any time
  std::unique_ptr<TJournalWriter> Writer;
  QString BaseCopy;
  QTimer Timer;      // the next flush
  QTimer SyncTimer;  // the next sync, when the last was too recent to sync at that flush
  qint64 LastSync = 0;
  bool RichDirty = false;  // changed since the last snapshot
  qint64 RichSince = 0;    // the first change after it
  bool WholeText = false;  // the next flush writes the whole plain text
  // An edit not yet a record, which typing that goes on at its end widens.
  bool HasRun = false;
  int64_t RunFrom = 0, RunTo = 0;
  QString RunText;
};

// ---- the window's journals -------------------------------------------------------------------

TDocumentJournals::TDocumentJournals(QString folder) : FStore(std::move(folder)) {}
TDocumentJournals::~TDocumentJournals() = default;

void TDocumentJournals::Attach(TFileTabSheet* tab) {
  if (!tab || tab->FJournal) return;
  tab->FJournal = new TTabJournal(tab, FStore);
}

void TDocumentJournals::Forget(TFileTabSheet* tab) {
  if (tab && tab->FJournal) tab->FJournal->Drop();
}

void TDocumentJournals::FlushNow(TFileTabSheet* tab) {
  if (tab && tab->FJournal) tab->FJournal->Flush(true);
}

namespace {

bool ReadLeft(const QString& path, THeader& header, std::vector<TJournalRecord>& records) {
  if (!ReadJournal(path, records) || records.empty() || records.front().Type != rtHeader) return false;
  return header.Unpack(records.front().Data);
}

}  // namespace

std::vector<TLeftDocument> TDocumentJournals::LeftDocuments(QStringList* unreadable) {
  std::vector<TLeftDocument> left;
  for (const QString& path : FStore.LeftJournals()) {
    THeader header;
    std::vector<TJournalRecord> records;
    if (!ReadLeft(path, header, records)) {
      const QString aside = FStore.SetAside(path);
      if (unreadable) *unreadable << aside;
      continue;
    }
    if (records.size() < 2) {  // begun, nothing written to it yet: nothing to give back
      FStore.Remove(path);
      if (!header.BaseCopy.isEmpty()) QFile::remove(QFileInfo(path).dir().filePath(header.BaseCopy));
      continue;
    }
    TLeftDocument doc;
    doc.Journal = path;
    doc.FileName = header.FileName;
    doc.Title = header.Title;
    doc.ViewType = TViewType(header.View);
    doc.FileChanged = !header.FileName.isEmpty() && !(FileIdentityOf(header.FileName) == header.Identity);
    left.push_back(doc);
  }
  return left;
}

void TDocumentJournals::Discard(const TLeftDocument& left) {
  THeader header;
  std::vector<TJournalRecord> records;
  if (ReadLeft(left.Journal, header, records) && !header.BaseCopy.isEmpty())
    QFile::remove(QFileInfo(left.Journal).dir().filePath(header.BaseCopy));
  FStore.Remove(left.Journal);
}

bool TDocumentJournals::Recover(TFilePageControl& pages, const TLeftDocument& left, QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    FStore.SetAside(left.Journal);
    return false;
  };
  THeader header;
  std::vector<TJournalRecord> records;
  if (!ReadLeft(left.Journal, header, records)) return fail(tr("The journal cannot be read."));
  const QString base = header.BaseCopy.isEmpty() ? QString() : QFileInfo(left.Journal).dir().filePath(header.BaseCopy);
  const bool named = !header.FileName.isEmpty();
  const bool changed = named && !(FileIdentityOf(header.FileName) == header.Identity);
  const TViewType view = TViewType(header.View);

  // The tab the text goes into: the file's own, or an untitled one beside it.
  TFileTabSheet* tab = nullptr;
  try {
    if (named && !changed) {
      tab = pages.FindTab(header.FileName);
      if (tab && tab->GetModified()) tab = nullptr;  // the user's own changes there stay
      if (!tab) tab = pages.OpenFile(header.FileName, false, view);
    } else if (header.Snapshots || header.BaseLength <= 0) {
      tab = pages.NewFile(header.Title, view);
    } else if (!base.isEmpty() && FileIdentityOf(base).Hash == header.Identity.Hash &&
               FileIdentityOf(base).Size == header.Identity.Size) {
      tab = pages.OpenFile(base, false, view);
    } else {
      return fail(tr("The file changed since, and the text cannot be made again without it."));
    }
    if (changed && QFileInfo(header.FileName).isFile() && !pages.FindTab(header.FileName))
      pages.OpenFile(header.FileName, false, view);
  } catch (...) {
    return fail(tr("The document's file cannot be opened."));
  }
  const bool copy = !named || changed;
  if (copy) {
    pages.MakeUntitled(tab);
    if (tab->FJournal && !base.isEmpty() && !header.Snapshots) tab->FJournal->BaseSource = base;
    pages.setCurrentWidget(tab);
  }
  TRuxRichEdit* editor = tab->FEditor;

  bool ok = true;
  if (header.Snapshots) {
    const auto last =
        std::find_if(records.rbegin(), records.rend(), [](const TJournalRecord& r) { return r.Type == rtRtf; });
    ok = last != records.rend();
    if (ok) {
      editor->PutRtf(last->Data, false);
      editor->SetModified(true);
    }
  } else {
    ok = header.BaseLength < 0 || editor->EditLength() == header.BaseLength;
    for (size_t i = 1; ok && i < records.size(); ++i) {
      const TJournalRecord& r = records[i];
      TReader in(r.Data);
      if (r.Type == rtEdit) {
        qint64 from = 0, to = 0;
        QString text;
        in >> from >> to >> text;
        ok = in.status() == QDataStream::Ok && editor->ReplayEdit(from, to, text);
      } else if (r.Type == rtReplaceAll) {
        QString text, replacement;
        quint32 flags = 0;
        qint64 from = 0, to = 0, count = 0;
        in >> text >> replacement >> flags >> from >> to >> count;
        ok = in.status() == QDataStream::Ok && editor->ReplayReplaceAll(text, replacement, flags, from, to) == count;
      } else if (r.Type == rtText) {
        ok = editor->ReplayEdit(0, editor->EditLength(), QString::fromUtf8(r.Data));
      } else {
        ok = false;
      }
    }
  }
  if (!ok) {
    pages.CloseTab(tab);
    return fail(tr("The journal does not fit the text it began from."));
  }
  editor->ClearUndoBuffer();
  tab->SetSelection(0, 0);
  // The tab's own journal holds the text before the old one goes.
  FlushNow(tab);
  Discard(left);
  return true;
}
