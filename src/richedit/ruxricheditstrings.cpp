// SPDX-License-Identifier: GPL-3.0-or-later
// The line list of the editor control and its file and stream transfers.
#include "richedit/ruxricheditstrings.h"

#include <typeinfo>

#include "platform/richedit/textformats.h"
#include "platform/safesave.h"
#include "platform/shellpaths.h"
#include "platform/trace.h"
#include "richedit/font2.h"
#include "richedit/ruxrichedit.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>

#include <cstring>
#include <list>

namespace {

// The captions of the stream failures, in the user's language when they are raised.
QString LoadFailure() { return QCoreApplication::translate("TRuxRichEditStrings", "Load Failure"); }
QString SaveFailure() { return QCoreApplication::translate("TRuxRichEditStrings", "Save failure"); }
QString CreateFailure() {
  return QCoreApplication::translate("TRuxRichEditStrings", "CreateDynamicInstance() failure.");
}
// Upper limit that Get passes to the control for one line; longer lines come back cut, although
// the control still holds them whole.
constexpr int kLineBuffer = 32767;
// The most SaveToStream hands a converter in one call. A save of 150000 bytes goes out as 65536,
// 65536 and 18928.
constexpr qint64 kWriteBlock = 64 * 1024;

// The extension is compared exactly with a lower-cased file suffix, so a record matches only if it
// is stored in lower case and without the dot.
struct TFormatRecord {
  QString extension;
  TConversionClass cls;
};

// The list is built on first use, so a registration made while other static objects are being
// constructed still finds it ready.
std::list<TFormatRecord>& Formats() {
  static std::list<TFormatRecord> formats;
  return formats;
}

// Both the constructor and ConversionFormatFor call this, so a lookup works before any line list
// exists. The flag keeps the built-in records from being added twice.
void EnsureBuiltInFormats() {
  static bool done = false;
  if (done) return;
  done = true;
  // Behind any registered earlier, so that a registration always wins.
  Formats().push_back({QStringLiteral("txt"), ConversionClass()});
  // Both extensions share the pass-through class: whether the bytes are read as RTF or as text
  // depends on the control's plain-text mode, not on this list.
  Formats().push_back({QStringLiteral("rtf"), ConversionClass()});
}


// Restores a value when the scope ends, also when it ends by an exception.
template <typename T>
struct TRestore {
  // Held by reference, so the target must outlive this object.
  T& target;
  T saved;
  explicit TRestore(T& t) : target(t), saved(t) {}
  ~TRestore() { target = std::move(saved); }
};

}  // namespace

// ---- converters --------------------------------------------------------------------------------

qint64 TConversion::ConvertReadStream(QIODevice& stream, char* buffer, qint64 size) {
  TraceClass trace(tlOperation, "TConversion::ConvertReadStream");
  const qint64 n = stream.read(buffer, size);
  // Only a negative count is an error; 0 passes through as the end of the data. The callbacks in
  // LoadRtf and LoadText catch this exception and turn it into an error code for the control.
  if (n < 0)
    throw EOutOfResources(QCoreApplication::translate("TRuxRichEditStrings", "Stream read error"),
                          stream.errorString());
  return n;
}

qint64 TConversion::ConvertWriteStream(QIODevice& stream, const char* buffer, qint64 size) {
  TraceClass trace(tlOperation, "TConversion::ConvertWriteStream");
  const qint64 n = stream.write(buffer, size);
  // A failed write is reported as 0 bytes rather than raised. SaveToStream compares the count with
  // the block size, so this and a partial write end in the same save failure.
  return n < 0 ? 0 : n;
}

const TConversionClass& ConversionClass() {
  TraceClass trace(tlOperation, "ConversionClass");
  static const TConversionClass cls{QStringLiteral("TConversion"), [] { return std::make_unique<TConversion>(); }};
  return cls;
}

std::unique_ptr<TConversion> CreateDynamicInstance(const TConversionClass& cls) {
  TraceClass trace(tlOperation, "CreateDynamicInstance");
  // Calling an empty std::function would raise std::bad_function_call, so a class without a
  // factory is treated like a factory that returned nullptr: both raise EOutOfResources, and
  // callers never get a null converter.
  std::unique_ptr<TConversion> instance = cls.Create ? cls.Create() : nullptr;
  if (!instance) throw EOutOfResources(CreateFailure());
  return instance;
}

// ---- the line list -----------------------------------------------------------------------------

TRuxRichEditStrings::TRuxRichEditStrings(TRuxRichEdit& control) : FControl(control) {
  TraceClass trace(tlCreate, "TRuxRichEditStrings::TRuxRichEditStrings");
  EnsureBuiltInFormats();
}

TRuxRichEditStrings::~TRuxRichEditStrings() = default;

void TRuxRichEditStrings::RegisterConversionFormat(const QString& extension, const TConversionClass& cls) {
  TraceClass trace(tlOperation, "TRuxRichEditStrings::RegisterConversionFormat");
  // Lookup takes the first match, so adding at the front lets the latest registration win. A line
  // list that already holds a converter keeps it; only converters created afterwards are affected.
  Formats().push_front({extension, cls});
}

TConversionClass TRuxRichEditStrings::ConversionFormatFor(const QString& fileName) {
  TraceClass trace(tlOperation, "TRuxRichEditStrings::ConversionFormatFor", [&] { return QStringLiteral("filepath = ") + fileName.left(TraceTextLimit); });
  EnsureBuiltInFormats();
  // Only the part after the last dot counts, in lower case: "Note.RTF" gives "rtf", and "a.tar.gz"
  // gives "gz", which falls through to the "txt" search unless it was registered.
  const QString ext = QFileInfo(fileName).suffix().toLower();
  for (const TFormatRecord& r : Formats())
    if (r.extension == ext) return r.cls;
  // Searching for "txt" again, instead of returning the built-in class at once, lets a converter
  // registered for "txt" also serve unknown extensions.
  for (const TFormatRecord& r : Formats())
    if (r.extension == QLatin1String("txt")) return r.cls;
  return ConversionClass();
}

QString TRuxRichEditStrings::Get(int index) const {
  TraceClass trace(tlOperation, "TRuxRichEditStrings::Get", "index = %i", index);
  QString s = FControl.GetLine(index, kLineBuffer);
  // At most two trailing characters go, enough for one CR LF pair: "abc\r\n" becomes "abc". The
  // emptiness test must come first because back() needs a non-empty string.
  for (int i = 0; i < 2 && !s.isEmpty() && (s.back() == u'\r' || s.back() == u'\n'); ++i) s.chop(1);
  return s;
}

int TRuxRichEditStrings::GetCount() const {
  TraceClass trace(tlRead, "TRuxRichEditStrings::GetCount");
  const int last = FControl.ExLineFromChar(FControl.GetTextLen());
  const int start = FControl.LineIndex(last);
  return start >= 0 && FControl.LineLength(start) > 0 ? last + 1 : last;
}

void TRuxRichEditStrings::Put(int index, const QString& text) {
  TraceClass trace(tlOperation, "TRuxRichEditStrings::Put");
  if (index < 0) return;
  const int start = FControl.LineIndex(index);
  if (start < 0) return;
  // The selection covers the line's characters and not its break, so the following line stays
  // separate.
  FControl.SetSel(start, start + FControl.LineLength(start));
  FControl.ReplaceSel(text);
}

void TRuxRichEditStrings::Insert(int index, const QString& text) {
  TraceClass trace(tlOperation, "TRuxRichEditStrings::Insert");
  if (index < 0) return;
  // The line exists when this is not negative. That includes the empty last line GetCount leaves
  // out, so Add on a text ending in a break lands here and fills that line.
  const int start = FControl.LineIndex(index);
  if (start >= 0) {
    FControl.SetSel(start, start);
    FControl.ReplaceSel(text + QStringLiteral("\r\n"));
    return;
  }
  // No line has this index, so the text can only go behind the line before it, with the break in
  // front. Adding "b" to a document holding just "a" gives "a", a break, "b".
  const int previous = FControl.LineIndex(index - 1);
  if (previous < 0) return;
  const int length = FControl.LineLength(previous);
  // An empty line before the index means the caller is aiming past the uncounted last line;
  // nothing is inserted.
  if (length == 0) return;
  FControl.SetSel(previous + length, previous + length);
  FControl.ReplaceSel(QStringLiteral("\r\n") + text);
}

void TRuxRichEditStrings::Delete(int index) {
  TraceClass trace(tlOperation, "TRuxRichEditStrings::Delete", "index = %i", index);
  if (index < 0) return;
  const int start = FControl.LineIndex(index);
  if (start < 0) return;
  // Selecting up to the next line's start takes the break along, so the lines below move up. The
  // last line has no next one: only its characters go and the break before it stays, leaving an
  // empty line that GetCount does not count.
  const int next = FControl.LineIndex(index + 1);
  FControl.SetSel(start, next >= 0 ? next : start + FControl.LineLength(start));
  FControl.ReplaceSel(QString());
}

void TRuxRichEditStrings::Clear() {
  TraceClass trace(tlOperation, "TRuxRichEditStrings::Clear");
  FControl.Clear();
}

QString TRuxRichEditStrings::GetTextStr() const {
  TraceClass trace(tlRead, "TRuxRichEditStrings::GetTextStr");
  QString text;
  const int count = GetCount();
  // Every line gets a break, the last one too, so the result can end in a break that the control's
  // text does not have.
  for (int i = 0; i < count; ++i) text += Get(i) + QStringLiteral("\r\n");
  return text;
}

namespace {

// The lines of a text split at CR, LF and CR LF; a final break ends the last line.
QStringList SplitLines(const QString& text) {
  QString s = text;
  // The pairs must be replaced first; otherwise the CR and the LF of one pair would each become a
  // break and add an empty line.
  s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  s.replace(u'\r', u'\n');
  // Splitting an empty string would give one empty line, where an empty text should give none. A
  // text of one single break passes this test and does give one empty line.
  if (s.isEmpty()) return {};
  if (s.endsWith(u'\n')) s.chop(1);
  return s.split(u'\n');
}

// Appends lines as one edit, with the breaks that adding them one by one gives: each line ends
// with a break when the text was empty or ended with one, otherwise a break goes before each.
void AppendLines(TRuxRichEdit& control, const QStringList& lines) {
  // Without this, an empty list would still insert a lone break.
  if (lines.isEmpty()) return;
  const int length = control.GetTextLen();
  // The control is asked for a single CR here even though breaks are inserted as CR LF, so the
  // test looks at one character only.
  const bool atLineStart = length == 0 || control.GetTextRange(length - 1, length) == QLatin1String("\r");
  const QString joined = lines.join(QStringLiteral("\r\n"));
  control.SetSel(length, length);
  // Adding "x" and "y" to an empty text gives x, break, y, break; adding them to "a" gives a,
  // break, x, break, y, with no break at the end.
  control.ReplaceSel(atLineStart ? joined + QStringLiteral("\r\n") : QStringLiteral("\r\n") + joined);
}

}  // namespace

void TRuxRichEditStrings::SetTextStr(const QString& text) {
  TraceClass trace(tlWrite, "TRuxRichEditStrings::SetTextStr", [&] { return QStringLiteral("text = ") + text.left(TraceTextLimit); });
  // Turns the change notifications on again on every way out, including an exception from the
  // edits below.
  struct TChangeBack {
    TRuxRichEditStrings* self;
    ~TChangeBack() { self->EnableChange(true); }
  } back{this};
  EnableChange(false);
  // Clearing first means AppendLines finds an empty text and therefore ends each line with a
  // break.
  Clear();
  AppendLines(FControl, SplitLines(text));
}

void TRuxRichEditStrings::AddStrings(const QStringList& lines) {
  TraceClass trace(tlOperation, "TRuxRichEditStrings::AddStrings");
  // The handler must be saved before it is set to null. AppendLines moves the selection to the end
  // of the text, which is the movement the handler is kept from seeing.
  TRestore<TRuxRichEdit::TNotifyEvent> restore(FControl.OnSelectionChange);
  FControl.OnSelectionChange = nullptr;
  AppendLines(FControl, lines);
}

void TRuxRichEditStrings::SetUpdateState(bool updating) {
  TraceClass trace(tlWrite, "TRuxRichEditStrings::SetUpdateState", "updating = %i", int(updating));
  // Redrawing is switched only on a visible control; the repaint and the OnChange call below
  // happen at the end of an update either way.
  if (FControl.isVisible()) FControl.SetRedraw(!updating);
  if (!updating) {
    FControl.viewport()->update();
    if (FControl.OnChange) FControl.OnChange(&FControl);
  }
}

void TRuxRichEditStrings::EnableChange(bool enable) {
  TraceClass trace(tlOperation, "TRuxRichEditStrings::EnableChange", "enable = %i", int(enable));
  const uint32_t mask = FControl.GetEventMask();
  // Only the change bit is touched, so the other notifications the control has been asked for
  // survive.
  FControl.SetEventMask(enable ? mask | ENM_CHANGE : mask & ~uint32_t(ENM_CHANGE));
}

// ---- whole-content transfer --------------------------------------------------------------------

bool TRuxRichEditStrings::LoadRtf(QIODevice& stream, TConversion& converter) {
  // RTF goes to the reader as it is: its line breaks mean nothing, and inside \bin data they
  // are data that must not change.
  EDITSTREAM es;
  // An exception must not travel through the control's reader, so it is caught here and becomes a
  // nonzero result. LoadRtf therefore answers false for a failed read as well as for data that is
  // not RTF.
  es.pfnCallback = [&](uint8_t* buf, int cb, int* pcb) -> unsigned {
    try {
      *pcb = int(converter.ConvertReadStream(stream, reinterpret_cast<char*>(buf), cb));
      return 0;
    } catch (...) {
      *pcb = 0;
      return 1;
    }
  };
  FControl.StreamIn(SF_RTF, es);
  return es.dwError == 0;
}

bool TRuxRichEditStrings::LoadPlainFile(QIODevice& stream, const TConversion& converter) {
  auto* file = qobject_cast<QFile*>(&stream);
  // The control reads the file itself, by name and from its beginning. That equals reading the
  // stream only if the stream is a named file still at position 0 and the converter is exactly
  // TConversion; a subclass would be bypassed, so it is refused.
  if (!FControl.GetPlainText() || !file || file->fileName().isEmpty() || typeid(converter) != typeid(TConversion) ||
      stream.pos() != 0)
    return false;
  QString error;
  // From here on a failure is raised, not answered with false, so LoadText does not try the block
  // reader on the same file.
  if (!FControl.LoadPlainFile(file->fileName(), nullptr, &error)) throw EOutOfResources(LoadFailure(), error);
  // A file the eye takes in at once is read to its end now; a larger one goes on in the
  // background while the first lines show.
  if (file->size() < TRichEditControl::BackgroundLoadBytes) FControl.FinishPlainLoad();
  FEncodingChanged = false;
  // Encoding() now asks the control for the value, which may still change while the load goes on.
  FEncodingFromBuffer = true;
  return true;
}

TTextEncoding TRuxRichEditStrings::Encoding() const {
  if (FEncodingFromBuffer) {
    FEncoding = FControl.PlainEncoding();
    // Once loading has ended the value is final and kept here. SetEncoding clears the same flag,
    // so a chosen encoding is not overwritten by a later question to the control.
    if (!FControl.PlainLoading()) FEncodingFromBuffer = false;
  }
  return FEncoding;
}

bool TRuxRichEditStrings::WriteBufferText(const std::function<bool(const char*, int64_t)>& write) {
  // The load must be complete before the encoding is asked for, or the text could be written in a
  // provisional encoding.
  FControl.FinishPlainLoad();
  Encoding();  // final now
  bool writeFailed = false;
  // WritePlainText answers false both when the sink fails and when the text does not fit the
  // encoding. This wrapper notes the first case, so that a full disk does not cause a change of
  // encoding.
  auto counted = [&](const char* data, int64_t size) {
    if (write(data, size)) return true;
    writeFailed = true;
    return false;
  };
  if (FControl.WritePlainText(FEncoding, counted)) return true;
  if (writeFailed || FEncoding != TTextEncoding::teWindows1252) return false;
  // Characters Windows-1252 lacks would become '?': the file becomes UTF-8 instead.
  FEncoding = TTextEncoding::teUtf8;
  // The result is still false after the switch: what was already written is in the old encoding,
  // so the caller must discard it and call again.
  FEncodingChanged = true;
  return false;
}

void TRuxRichEditStrings::LoadText(QIODevice& stream, TConversion& converter) {
  if (LoadPlainFile(stream, converter)) return;
  // From here the encoding is determined by this method, so a flag left from an earlier file load
  // must not let Encoding() replace it.
  FEncodingFromBuffer = false;
  // The block reader: the bytes go to the control as they are, so that it keeps the break each
  // line ended with.
  bool first = true, bom = false;
  EDITSTREAM es;
  es.pfnCallback = [&](uint8_t* buf, int cb, int* pcb) -> unsigned {
    *pcb = 0;
    try {
      const qint64 n = converter.ConvertReadStream(stream, reinterpret_cast<char*>(buf), cb);
      if (n <= 0) return 0;
      // The mark counts only at the very start of the text, so later blocks are not examined.
      if (first) bom = QByteArrayView(reinterpret_cast<const char*>(buf), n).startsWith("\xEF\xBB\xBF");
      first = false;
      *pcb = int(n);
      return 0;
    } catch (...) {
      return 1;
    }
  };
  FControl.StreamIn(SF_TEXT, es);
  if (es.dwError != 0) throw EOutOfResources(LoadFailure(), FControl.LastStreamError());
  FEncodingChanged = false;
  // Encodings with units wider than one byte are settled first; the code page below only separates
  // UTF-8 from Windows-1252.
  if (TextEncodingUnitBytes(FControl.LastStreamEncoding()) > 1) {
    FEncoding = FControl.LastStreamEncoding();  // its mark is not part of the text
    return;
  }
  if (FControl.LastCodePage() != CP_UTF8) {
    FEncoding = TTextEncoding::teWindows1252;
    return;
  }
  FEncoding = bom ? TTextEncoding::teUtf8Bom : TTextEncoding::teUtf8;
  // The bytes began with the mark, but the character is removed only if it is really in the text;
  // otherwise the first real character would be lost.
  if (bom && FControl.GetTextRange(0, 1) == QString(QChar(0xFEFF))) {
    // The mark is remembered, not shown: it is written back on save.
    const bool modified = FControl.GetModified();
    // Removing the mark is an edit, so the modified state taken before it is put back afterwards
    // and a freshly loaded file does not look changed.
    FControl.SetSel(0, 1);
    FControl.ReplaceSel(QString(), false);
    FControl.SetSel(0, 0);
    FControl.SetModified(modified);
  }
}

void TRuxRichEditStrings::LoadFromStream(QIODevice& stream) {
  TraceClass trace(tlOperation, "TRuxRichEditStrings::LoadFromStream");
  // Owns a pass-through converter for this call alone when none is set; FConverter stays empty, so
  // a later file operation can still choose one by extension.
  std::unique_ptr<TConversion> temporary;
  TConversion* converter = FConverter.get();
  if (!converter) {
    temporary = CreateDynamicInstance(ConversionClass());
    converter = temporary.get();
  }
  // Taken before LoadRtf consumes anything, because the content may begin in the middle of the
  // stream and the second try as text must start at the same byte.
  const qint64 start = stream.pos();
  if (FControl.GetPlainText()) {
    LoadText(stream, *converter);
    return;
  }
  if (LoadRtf(stream, *converter)) return;
  // Not RTF after all: the same bytes as plain text.
  if (!stream.seek(start)) throw EOutOfResources(LoadFailure(), stream.errorString());
  LoadText(stream, *converter);
}

void TRuxRichEditStrings::SaveToStream(QIODevice& stream) {
  TraceClass trace(tlOperation, "TRuxRichEditStrings::SaveToStream");
  std::unique_ptr<TConversion> temporary;
  TConversion* converter = FConverter.get();
  if (!converter) {
    temporary = CreateDynamicInstance(ConversionClass());
    converter = temporary.get();
  }
  // The whole output is gathered here before the stream gets its first byte, so an error in
  // producing it leaves the stream untouched.
  QByteArray bytes;
  EDITSTREAM es;
  es.pfnCallback = [&](uint8_t* buf, int cb, int* pcb) -> unsigned {
    bytes.append(reinterpret_cast<const char*>(buf), cb);
    *pcb = cb;
    return 0;
  };
  if (FControl.GetPlainText()) {
    const auto append = [&](const char* data, int64_t size) {
      bytes.append(data, qsizetype(size));
      return true;
    };
    if (!WriteBufferText(append)) {
      // The first try may have left part of the text here in Windows-1252; without clearing, the
      // output would hold that part followed by the UTF-8 text.
      bytes.clear();
      WriteBufferText(append);  // once more as UTF-8
    }
  } else {
    FControl.StreamOut(SF_RTF, es);
    if (es.dwError != 0) throw EOutOfResources(SaveFailure(), FControl.LastStreamError());
  }
  // The block writer: the converter writes each block; a short write fails the save.
  for (qint64 done = 0; done < bytes.size();) {
    const qint64 n = std::min(kWriteBlock, bytes.size() - done);
    qint64 written = 0;
    try {
      written = converter->ConvertWriteStream(stream, bytes.constData() + done, n);
    } catch (...) {
      throw EOutOfResources(SaveFailure(), stream.errorString());
    }
    // Anything but a full block ends the save, so each turn that goes on advances by n and the
    // loop cannot stall on a converter that writes nothing.
    if (written != n) throw EOutOfResources(SaveFailure(), stream.errorString());
    done += n;
  }
}

void TRuxRichEditStrings::ApplyDefaultFileFont(const QString& path) {
  const TFont2& font = TRuxRichEdit::IsRtfFile(path) ? FControl.DefaultRtfFileFont : FControl.DefaultTextFileFont;
  // The face, size, colour and styles of the font; background and extra effects stay.
  CHARFORMAT2 cf = TRuxRichEdit::FontToCharFormat(font);
  // The mask decides which fields of the converted font the control takes over.
  cf.dwMask = CFM_COLOR | CFM_FACE | CFM_CHARSET | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
  FControl.SetCharFormat(SCF_DEFAULT, cf);
}

void TRuxRichEditStrings::LoadFromFile(const QString& fileName) {
  TraceClass trace(tlOperation, "TRuxRichEditStrings::LoadFromFile", [&] { return QStringLiteral("filepath = ") + fileName.left(TraceTextLimit); });
  const QString path = LongPathName(fileName);
  // Set before the load, so that the incoming text meets the new default format.
  if (FControl.GetUseDefaultFileFont()) ApplyDefaultFileFont(path);
  // An existing converter is used again whatever the new name's extension is; failures below reset
  // it, so the next call chooses afresh. An error in creating one leaves with its own message, as
  // it is raised outside the try.
  if (!FConverter) FConverter = CreateDynamicInstance(ConversionFormatFor(fileName));
  // This object closes on return even if a large file is still loading; the control was given the
  // file's name, not this object.
  QFile file(path);
  try {
    if (!file.open(QIODevice::ReadOnly)) throw EOutOfResources(LoadFailure(), file.errorString());
    LoadFromStream(file);
  } catch (const EOutOfResources& e) {
    FConverter.reset();
    // The caption is the same for each failure; an error without a detail hands its message down
    // as the detail, so the cause is not lost.
    throw EOutOfResources(LoadFailure(), e.Detail().isEmpty() ? e.Message() : e.Detail());
  } catch (...) {
    FConverter.reset();
    throw EOutOfResources(LoadFailure());
  }
}

void TRuxRichEditStrings::SaveToFile(const QString& fileName) {
  TraceClass trace(tlOperation, "TRuxRichEditStrings::SaveToFile", [&] { return QStringLiteral("filepath = ") + fileName.left(TraceTextLimit); });
  const QString path = LongPathName(fileName);
  if (!FConverter) FConverter = CreateDynamicInstance(ConversionFormatFor(fileName));
  const TConversion& converter = *FConverter;
  // This path does not call the converter, so it is open only to the exact pass-through class; a
  // subclass has to go through SaveToStream below.
  if (FControl.GetPlainText() && typeid(converter) == typeid(TConversion)) {
    // Plain text goes to the file piece by piece: it may be far larger than memory
    // would hold twice.
    QString detail;
    // The second round exists for the change of encoding. If a Windows-1252 text does not fit,
    // WriteBufferText switches FEncoding to UTF-8 and fails; the value differs from before, so the
    // file is written again from the start. A failure that leaves FEncoding alone ends the loop at
    // once.
    for (int attempt = 0; attempt < 2; ++attempt) {
      FControl.FinishPlainLoad();
      const TTextEncoding before = Encoding();
      const bool saved = SafeSaveFileStreamed(
          path,
          [&](const TSavePieceWriter& write) {
            return WriteBufferText([&](const char* data, int64_t size) {
              return write(QByteArrayView(data, qsizetype(size)));
            });
          },
          &detail);
      if (saved) return;
      if (FEncoding == before) break;  // not the change of encoding: the save itself failed
    }
    FConverter.reset();
    throw EOutOfResources(SaveFailure(), detail);
  }
  // Rich text and converted text are completed in memory first, so the file is not touched unless
  // SaveToStream succeeded.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QString detail;
  try {
    SaveToStream(buffer);
  } catch (const EOutOfResources& e) {
    FConverter.reset();
    throw EOutOfResources(SaveFailure(), e.Detail());
  }
  if (!SafeSaveFile(path, bytes, &detail)) {
    FConverter.reset();
    throw EOutOfResources(SaveFailure(), detail);
  }
}

// ---- the control's own stream operations -------------------------------------------------------

void CopyToStream(const TRuxRichEdit& edit, QIODevice& stream, bool selectionOnly, bool asText, bool noObjects,
                  bool plainRtf) {
  TraceClass trace(tlOperation, "CopyToStream");
  unsigned format = asText ? (noObjects ? SF_TEXT : SF_TEXTIZED) : (noObjects ? SF_RTFNOOBJS : SF_RTF);
  if (selectionOnly) format |= SFF_SELECTION;
  if (plainRtf) format |= SFF_PLAINRTF;
  EDITSTREAM es;
  es.pfnCallback = [&](uint8_t* buf, int cb, int* pcb) -> unsigned {
    const qint64 n = stream.write(reinterpret_cast<const char*>(buf), cb);
    *pcb = n < 0 ? 0 : int(n);
    return n == cb ? 0 : 1;  // a short write is the stream's write error
  };
  edit.StreamOut(format, es);
  if (es.dwError != 0)
    throw EOutOfResources(QCoreApplication::translate("TRuxRichEditStrings", "Failed to save stream."),
                          edit.LastStreamError());
}

void PasteFromStream(TRuxRichEdit& edit, QIODevice& stream, bool replaceSelection, bool asText, bool plainRtf) {
  TraceClass trace(tlOperation, "PasteFromStream");
  unsigned format = asText ? SF_TEXT : SF_RTF;
  if (replaceSelection) format |= SFF_SELECTION;
  if (plainRtf) format |= SFF_PLAINRTF;
  EDITSTREAM es;
  es.pfnCallback = [&](uint8_t* buf, int cb, int* pcb) -> unsigned {
    const qint64 n = stream.read(reinterpret_cast<char*>(buf), cb);
    *pcb = n < 0 ? 0 : int(n);
    return n < 0 ? 1 : 0;
  };
  edit.StreamIn(format, es);
  if (es.dwError != 0)
    throw EOutOfResources(QCoreApplication::translate("TRuxRichEditStrings", "Failed to load stream."),
                          edit.LastStreamError());
}

QByteArray GetRtf(const TRuxRichEdit& edit, bool selectionOnly) {
  TraceClass trace(tlRead, "GetRtf");
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  CopyToStream(edit, buffer, selectionOnly, false, false, false);
  return bytes;
}

void PutRtf(TRuxRichEdit& edit, const QByteArray& rtfText, bool replaceSelection) {
  TraceClass trace(tlOperation, "PutRtf");
  // Works on its own copy, so the byte appended next does not reach the caller's array.
  QByteArray bytes = rtfText;
  bytes.append('\0');
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  PasteFromStream(edit, buffer, replaceSelection, false, false);
}

void CopyRtfTo(const TRuxRichEdit& source, TRuxRichEdit& target, bool selectionOnly, bool replaceSelection) {
  TraceClass trace(tlOperation, "CopyRtfTo");
  // The source is written out completely before the target changes, so both may be the same
  // control.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadWrite);
  CopyToStream(source, buffer, selectionOnly, false, false, false);
  // Writing left the position at the end; without going back, the paste would read nothing.
  buffer.seek(0);
  PasteFromStream(target, buffer, replaceSelection, false, false);
}
