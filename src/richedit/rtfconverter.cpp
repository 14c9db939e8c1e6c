// SPDX-License-Identifier: GPL-3.0-or-later
// Text converter plug-ins: discovery through the converter keys of the registry and the
// conversions through the plug-ins' C entry points.
#include "richedit/rtfconverter.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <map>
#include <optional>
#include <vector>

#include "platform/hivefile.h"
#include "platform/textconverterapi.h"
#include "platform/trace.h"
#include "richedit/ruxrichedit.h"
#include "richedit/ruxricheditstrings.h"

// Finds text converter libraries listed in the registry and runs one of them to move a document
// between a foreign file and the editor. TRtfConverterList reads the registry sources in turn,
// drops incomplete or repeated entries and keeps parallel lists plus a dialog filter string.
// TRtfConverter loads one library and puts its entry points in State, which the C callbacks read
// too. During a conversion a TTransfer lends State its buffer and stream, and the library fills or
// drains them through WriteOut or ReadIn. State.Semaphore refuses a second converter while one
// lives.
const char* const SharedConvertersKey = "\\Software\\Microsoft\\Shared Tools\\Text Converters\\";
const char* const Word95ConvertersKey = "\\Software\\Microsoft\\Word\\7.0\\Text Converters\\";
const char* const Word97ConvertersKey = "\\Software\\Microsoft\\Office\\8.0\\Word\\Text Converters\\";

namespace {

// The callbacks carry no context: the one living converter's entry points and transfer state.
struct TConverterState {
  // Set by the TRtfConverter constructor and cleared by its destructor; UnloadLibrary carries it
  // over when it resets the other members.
  bool Semaphore = false;
  PFN_InitConverter32 InitConverter32 = nullptr;
  PFN_UninitConverter UninitConverter = nullptr;
  PFN_IsFormatCorrect32 IsFormatCorrect32 = nullptr;
  PFN_ForeignToRtf32 ForeignToRtf32 = nullptr;
  // May stay null: LoadLibrary accepts a library that only reads foreign files, and RtfToForeign
  // then answers fceWrongFileType.
  PFN_RtfToForeign32 RtfToForeign32 = nullptr;
  PFN_RegisterApp RegisterApp = nullptr;
  PFN_CchFetchLpszError CchFetchLpszError = nullptr;
  PFN_GetReadNames GetReadNames = nullptr;
  PFN_GetWriteNames GetWriteNames = nullptr;
  PFN_FRegisterConverter FRegisterConverter = nullptr;
  // Stream and Buffer are borrowed from the living TTransfer and null outside a conversion, when
  // the callbacks answer with an error code.
  QBuffer* Stream = nullptr;
  char* Buffer = nullptr;
};
TConverterState State;

template <typename F>
F Entry(const TSharedLibrary& lib, const char* name) {
  // The cast checks nothing, so F must match the signature the library exports under that name.
  return reinterpret_cast<F>(lib.Symbol(name));
}

// What the callbacks share with the thread that waits for the conversion: the last percentage
// the converter reported and whether the user asked it to stop.
std::atomic<int> Percent{0};
std::atomic<bool> CancelRequested{false};

// Every callback first tells the converter to stop once that was asked.
bool Reported(int32_t percent) {
  if (percent >= 0 && percent <= 100) Percent = percent;
  return !CancelRequested;
}

// Output callback: count bytes of the transfer buffer go to the transfer stream. A call with no
// bytes only reports progress.
int32_t WriteOut(int32_t count, int32_t percent) {
  if (!Reported(percent)) return fceUserCancel;
  if (!State.Buffer || !State.Stream) return fceNoMemory;
  if (count < 0 || count > QOR_CONVERTER_BUFFER_SIZE) return fceNoMemory;
  try {
    if (State.Stream->write(State.Buffer, count) != count) return fceNoMemory;
  } catch (...) {
    return fceNoMemory;
  }
  return 0;
}

// Input callback: the next piece of the transfer stream into the transfer buffer (none at its
// end, so that a converter may call it again only to report progress).
int32_t ReadIn(int32_t, int32_t percent) {
  if (!Reported(percent)) return fceUserCancel;
  if (!State.Buffer || !State.Stream) return fceNoMemory;
  try {
    const qint64 n = State.Stream->read(State.Buffer, QOR_CONVERTER_BUFFER_SIZE);
    return n < 0 ? fceWriteErr : int32_t(n);
  } catch (...) {
    return fceWriteErr;
  }
}

// The transfer stream and buffer of one conversion, set up and cleared on every path out.
class TTransfer {
public:
  TTransfer() : FBuffer(QOR_CONVERTER_BUFFER_SIZE, '\0') {
    // Open in both directions, because one side of a conversion fills the stream and the other
    // reads it back.
    FStream.open(QIODevice::ReadWrite);
    State.Stream = &FStream;
    // The pointer stays valid for the whole conversion because FBuffer is never resized.
    State.Buffer = FBuffer.data();
  }
  // Runs also when the editor throws while loading or saving, so State never keeps pointers to
  // destroyed objects.
  ~TTransfer() {
    State.Stream = nullptr;
    State.Buffer = nullptr;
  }
  QBuffer& Stream() { return FStream; }
  char* Buffer() { return FBuffer.data(); }

private:
  QBuffer FStream;
  std::vector<char> FBuffer;
};

QByteArray FileArg(const QString& fileName) { return fileName.toUtf8(); }

}  // namespace

// ---- TRtfConverter ----------------------------------------------------------------------

TRtfConverter::TRtfConverter(void* ownerWindow, const QString& libraryPath) {
  TraceClass trace(tlCreate, "TRtfConverter::TRtfConverter", [&] { return QStringLiteral("path = ") + libraryPath; });
  if (State.Semaphore)
    throw EConverterFailure(tr("Program attempted to create multiple instances of the TRtfConverter class."));
  State.Semaphore = true;
  try {
    LoadLibrary(ownerWindow, libraryPath);
  } catch (...) {
    State.Semaphore = false;
    throw;
  }
}

TRtfConverter::~TRtfConverter() {
  TraceClass trace(tlCreate, "TRtfConverter::~TRtfConverter");
  // Unloading comes first, so the semaphore stays set as long as State holds the library's entry
  // points.
  UnloadLibrary();
  State.Semaphore = false;
}

bool TRtfConverter::InstanceExists() { return State.Semaphore; }

void TRtfConverter::LoadLibrary(void* ownerWindow, const QString& libraryPath) {
  TraceClass trace(tlOperation, "TRtfConverter::LoadLibrary");
  QString why;
  if (!FLibrary.Open(libraryPath, &why)) throw EConverterFailure(tr("Unable to load library"), why);
  State.InitConverter32 = Entry<PFN_InitConverter32>(FLibrary, "InitConverter32");
  State.UninitConverter = Entry<PFN_UninitConverter>(FLibrary, "UninitConverter");
  State.IsFormatCorrect32 = Entry<PFN_IsFormatCorrect32>(FLibrary, "IsFormatCorrect32");
  State.ForeignToRtf32 = Entry<PFN_ForeignToRtf32>(FLibrary, "ForeignToRtf32");
  State.RtfToForeign32 = Entry<PFN_RtfToForeign32>(FLibrary, "RtfToForeign32");
  State.RegisterApp = Entry<PFN_RegisterApp>(FLibrary, "RegisterApp");
  State.CchFetchLpszError = Entry<PFN_CchFetchLpszError>(FLibrary, "CchFetchLpszError");
  State.GetReadNames = Entry<PFN_GetReadNames>(FLibrary, "GetReadNames");
  State.GetWriteNames = Entry<PFN_GetWriteNames>(FLibrary, "GetWriteNames");
  State.FRegisterConverter = Entry<PFN_FRegisterConverter>(FLibrary, "FRegisterConverter");
  if (!State.InitConverter32 || !State.IsFormatCorrect32 || !State.ForeignToRtf32) {
    UnloadLibrary();
    throw EConverterFailure(tr("Unable to initialize library (required entry points missing)"), libraryPath);
  }
  const QByteArray module = QFile::encodeName(ExecutablePath());
  if (State.InitConverter32(ownerWindow, module.constData()) == 0) {
    UnloadLibrary();
    throw EConverterFailure(tr("Unable to initialize library (initialization failed)"), libraryPath);
  }
}

void TRtfConverter::UnloadLibrary() {
  TraceClass trace(tlOperation, "TRtfConverter::UnloadLibrary");
  // Has to come before Close, since the function's code lives in the library.
  if (FLibrary.IsOpen() && State.UninitConverter) State.UninitConverter();
  FLibrary.Close();
  const bool semaphore = State.Semaphore;
  // Drops the entry points along with the library, so that no call can go through a pointer into
  // unloaded code. The semaphore belongs to the object's lifetime, not the library's, and is put
  // back.
  State = TConverterState();
  State.Semaphore = semaphore;
}

int TRtfConverter::IsFormatCorrect(const QString& fileName) {
  TraceClass trace(tlOperation, "TRtfConverter::IsFormatCorrect");
  const QByteArray file = FileArg(fileName);
  // Zeroed so that the block reads as an empty string if the library writes nothing to it.
  char classBlock[QOR_CONVERTER_CLASS_SIZE] = {};
  // The answer is in the low 16 bits, and the cast restores its sign: 0xFFFB becomes -5.
  return int16_t(State.IsFormatCorrect32(file.constData(), classBlock));
}

QString TRtfConverter::ErrorText(int code, const QString& fallback) {
  if (State.CchFetchLpszError) {
    char text[QOR_CONVERTER_ERROR_SIZE] = {};
    // A result of 0 means the library has no text for this code, and the fallback is used. The
    // last byte is then forced to zero in case the text filled the whole array.
    if (State.CchFetchLpszError(code, text, sizeof text) != 0) {
      text[sizeof text - 1] = '\0';
      return QString::fromUtf8(text);
    }
  }
  return fallback;
}

QString TRtfConverter::GetFormatClass(const QString& fileName) {
  TraceClass trace(tlOperation, "TRtfConverter::GetFormatClass");
  const QByteArray file = FileArg(fileName);
  char classBlock[QOR_CONVERTER_CLASS_SIZE] = {};
  const int code = int16_t(State.IsFormatCorrect32(file.constData(), classBlock));
  if (code != 1) throw ERtfConverter(ErrorText(code, tr("Format invalid")), code);
  classBlock[sizeof classBlock - 1] = '\0';
  return QString::fromUtf8(classBlock);
}

int TRtfConverter::Run(const std::function<int()>& call) {
  Percent = 0;
  CancelRequested = false;
  return FRunner ? FRunner(call) : call();
}

void TRtfConverter::RequestCancel() { CancelRequested = true; }

int TRtfConverter::ReportedPercent() { return Percent; }

int TRtfConverter::ForeignToRtf(TRuxRichEdit& editor, const QString& fileName, const QString& className) {
  TraceClass trace(tlOperation, "TRtfConverter::ForeignToRtf");
  TTransfer transfer;
  const QByteArray file = FileArg(fileName), cls = className.toUtf8(), subset;
  char* buffer = transfer.Buffer();
  const int code = Run([&] {
    return int(int16_t(State.ForeignToRtf32(file.constData(), nullptr, buffer, cls.constData(), subset.constData(),
                                            &WriteOut)));
  });
  if (code == fceUserCancel) return code;  // nothing of a stopped import is wanted
  transfer.Stream().seek(0);
  editor.Lines().LoadFromStream(transfer.Stream());
  return code;
}

int TRtfConverter::RtfToForeign(TRuxRichEdit& editor, const QString& fileName, const QString& className) {
  TraceClass trace(tlOperation, "TRtfConverter::RtfToForeign");
  if (!State.RtfToForeign32) return fceWrongFileType;
  TTransfer transfer;
  try {
    editor.Lines().SaveToStream(transfer.Stream());
  } catch (...) {
    return fceNoMemory;
  }
  transfer.Stream().seek(0);
  const QByteArray file = FileArg(fileName), cls = className.toUtf8();
  char* buffer = transfer.Buffer();
  return Run([&] {
    return int(int16_t(State.RtfToForeign32(file.constData(), nullptr, buffer, cls.constData(), &ReadIn)));
  });
}

// ---- TRtfConverterList ------------------------------------------------------------------

namespace {

// The hives as they were when the list was made, each file read once: the list opens a key for
// every converter, and a registry over the files reads the whole file again for each key. Only
// read from; a file that is missing or does not parse reads as empty, as the registry has it.
class THiveSnapshot final : public THiveStore {
public:
  explicit THiveSnapshot(QString machineFile = QString()) : FMachineFile(std::move(machineFile)) {}

  THive LoadHive(TRootKey root) override {
    auto at = FHives.find(root);
    if (at == FHives.end()) at = FHives.emplace(root, Read(root)).first;
    return at->second;
  }

  bool CommitKey(TRootKey, const QString&, const std::vector<THiveChange>&, QString& error) override {
    error = QStringLiteral("read only");
    return false;
  }

private:
  THive Read(TRootKey root) const {
    QFile file(root == HKEY_LOCAL_MACHINE && !FMachineFile.isEmpty() ? FMachineFile : HiveFileName(root));
    if (file.open(QIODevice::ReadOnly))
      if (std::optional<THive> hive = ParseHive(file.readAll(), RootKeyName(root))) return std::move(*hive);
    return THive(RootKeyName(root));
  }

  QString FMachineFile;
  std::map<TRootKey, THive> FHives;
};

}  // namespace

TRtfConverterList::TRtfConverterList(bool import, const QString& besideHive) {
  TraceClass trace(tlCreate, "TRtfConverterList::TRtfConverterList", "import = %i", int(import));
  THiveSnapshot hives;
  TRegistry registry(hives);
  GetConverterList(registry, HKEY_LOCAL_MACHINE, QString::fromLatin1(SharedConvertersKey), QString(), import);
  GetConverterList(registry, HKEY_CURRENT_USER, QString::fromLatin1(Word95ConvertersKey), QStringLiteral("Word 95"), import);
  GetConverterList(registry, HKEY_CURRENT_USER, QString::fromLatin1(Word97ConvertersKey), QStringLiteral("Word 97"), import);
  if (!besideHive.isEmpty() && QFileInfo(besideHive).isFile()) {
    THiveSnapshot besideHives(besideHive);
    TRegistry beside(besideHives);
    GetConverterList(beside, HKEY_LOCAL_MACHINE, QString::fromLatin1(SharedConvertersKey), QString(), import);
  }
  QStringList entries;
  for (int i = 0; i < DisplayNames.size(); ++i)
    entries << DisplayNames[i] + QStringLiteral(" (") + Filters[i] + QStringLiteral(")|") + Filters[i];
  Filter = entries.join(QLatin1Char('|'));
}

QString TRtfConverterList::BuildTreeConverterHive() {
  const QString name = QFileInfo(ExecutablePath()).absolutePath() + QStringLiteral("/qor-converters.reg");
  return QFileInfo(name).isFile() ? name : QString();
}

void TRtfConverterList::GetConverterList(TRegistry& registry, TRootKey root, const QString& key, const QString& label,
                                         bool import) {
  TraceClass trace(tlOperation, "TRtfConverterList::GetConverterList", [&] { return key + label; });
  const QString base = key + (import ? QStringLiteral("Import") : QStringLiteral("Export"));
  QStringList classes;
  // A source that is absent or cannot be read adds nothing, and the remaining sources are still
  // tried.
  try {
    registry.SetRootKey(root);
    if (!registry.OpenKeyReadOnly(base)) return;
    // The names are copied out first, because the same registry object then opens the subkeys one
    // after another.
    classes = registry.GetKeyNames();
    registry.CloseKey();
  } catch (const std::exception&) {
    return;
  }
  for (const QString& cls : classes) {
    // The trailing underscore avoids the C++20 keyword.
    QString name, path, extensions, requires_;
    try {
      if (registry.OpenKeyReadOnly(base + QLatin1Char('\\') + cls)) {
        // A missing value reads as an empty string instead of throwing. Add later rejects an entry
        // without a name, path or extensions.
        auto read = [&](const char* value) {
          const QString v = QString::fromLatin1(value);
          return registry.ValueExists(v) ? registry.ReadString(v) : QString();
        };
        name = read("Name");
        path = read("Path");
        extensions = read("Extensions");
        requires_ = read("Requires");
        registry.CloseKey();
      }
    } catch (const std::exception&) {
      // The exception skipped the CloseKey above, so the key is closed here before the next class
      // is opened.
      registry.CloseKey();
      continue;  // a value of the wrong type: the converter is not usable
    }
    // A converter that drives another program is offered only where that program is installed.
    if (!requires_.isEmpty() && !ProgramOnPath(requires_)) continue;
    // Extensions are separated by spaces, and repeated spaces are skipped: "doc dot" becomes
    // "*.doc;*.dot".
    QStringList patterns;
    for (const QString& piece : extensions.split(QLatin1Char(' '), Qt::SkipEmptyParts))
      patterns << QStringLiteral("*.") + piece;
    Add(name, path, cls, patterns.join(QLatin1Char(';')), label);
  }
}

void TRtfConverterList::Add(const QString& name, const QString& path, const QString& className,
                            const QString& patterns, const QString& label) {
  // Compares without regard to case. It serves for names, classes and patterns but not for paths.
  auto same = [](const QString& a, const QString& b) { return a.toLower().localeAwareCompare(b.toLower()) == 0; };
  for (int i = 0; i < Names.size(); ++i)
    // File names on this system differ by letter case: paths compare exactly.
    if (same(Names[i], name) && Paths[i] == path && same(ClassNames[i], className) && same(Filters[i], patterns))
      return;
  if (name.isEmpty() || patterns.isEmpty() || path.isEmpty()) return;
  // The label is part of the display name and so of the sort order, which follows the user's
  // locale.
  const QString display = label.isEmpty() ? name : name + QStringLiteral(" - ") + label;
  // Sorted, duplicates after their equals: the index is shared by the five lists.
  int at = 0;
  while (at < DisplayNames.size() && DisplayNames[at].localeAwareCompare(display) <= 0) ++at;
  // All five inserts must use the same index, as callers pair the lists by position.
  DisplayNames.insert(at, display);
  Names.insert(at, name);
  Paths.insert(at, path);
  ClassNames.insert(at, className);
  Filters.insert(at, patterns);
}
