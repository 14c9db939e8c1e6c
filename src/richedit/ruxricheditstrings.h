// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's line list and its whole-content transfers (files and streams, as plain text or
// RTF), the converter classes they use, and the control's own RTF and text stream operations.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/textcodec.h"

class TRuxRichEdit;
class TFont2;

// The error the line list and the stream operations raise; the message is the one the user sees.
// Detail, when there is one, says what failed underneath (for a log or a second line).
class EOutOfResources : public std::runtime_error {
public:
  explicit EOutOfResources(const QString& message, const QString& detail = QString())
      : std::runtime_error(message.toStdString()), FMessage(message), FDetail(detail) {}
  QString Message() const { return FMessage; }
  QString Detail() const { return FDetail; }

private:
  QString FMessage;
  QString FDetail;
};

// Moves a file's bytes between a stream and the control unchanged; subclasses convert formats.
class TConversion {
public:
  virtual ~TConversion() = default;
  // Reads at most `size` bytes; answers how many came (0 at the end). Errors are raised.
  virtual qint64 ConvertReadStream(QIODevice& stream, char* buffer, qint64 size);
  // Writes `size` bytes; answers how many were written.
  virtual qint64 ConvertWriteStream(QIODevice& stream, const char* buffer, qint64 size);
};

// A converter class: a name and the way to make an instance (nullptr when that fails).
struct TConversionClass {
  QString ClassName;
  std::function<std::unique_ptr<TConversion>()> Create;
};
// The built-in converter class.
const TConversionClass& ConversionClass();
// An instance of a converter class; raises "CreateDynamicInstance() failure." when none comes.
std::unique_ptr<TConversion> CreateDynamicInstance(const TConversionClass& cls);

class TRuxRichEditStrings {
public:
  explicit TRuxRichEditStrings(TRuxRichEdit& control);
  ~TRuxRichEditStrings();
  TRuxRichEditStrings(const TRuxRichEditStrings&) = delete;
  TRuxRichEditStrings& operator=(const TRuxRichEditStrings&) = delete;

  // ---- line access (display lines of the control) -----------------------------------------
  QString Get(int index) const;  // at most 32767 characters, without the line's break
  int GetCount() const;          // an empty last line is not counted
  void* GetObject(int) const { return nullptr; }  // lines carry no objects
  void Put(int index, const QString& text);
  void Insert(int index, const QString& text);
  void Add(const QString& text) { Insert(GetCount(), text); }
  void Delete(int index);
  void Clear();
  // The lines, each followed by a line break.
  QString GetTextStr() const;
  // Replaces the content by the lines of `text` (any break style), each followed by a break,
  // with change notifications off.
  void SetTextStr(const QString& text);
  // Appends the lines, with the control's selection event detached meanwhile.
  void AddStrings(const QStringList& lines);
  void SetUpdateState(bool updating);
  void EnableChange(bool enable);

  // ---- whole-content transfer -------------------------------------------------------------
  // Replace or write the whole content from or at the stream's position, as plain text or RTF
  // by the control's plain-text mode. Raise "Load Failure" / "Save failure".
  void LoadFromStream(QIODevice& stream);
  void SaveToStream(QIODevice& stream);
  // As above through the file; saving goes through a temporary file and a rename so that a
  // failure leaves the old file.
  void LoadFromFile(const QString& fileName);
  void SaveToFile(const QString& fileName);

  // The encoding plain text was read with, used when it is written; a new document is UTF-8
  // (each line keeps the break it was read with; a new one takes LF).
  // (For a large file still loading in the background: as far as it is known yet.)
  TTextEncoding Encoding() const;
  void SetEncoding(TTextEncoding encoding) {
    FEncoding = encoding;
    FEncodingFromBuffer = false;
  }
  // True after a save that had to leave Windows-1252 for UTF-8 because the text held
  // characters that code page lacks.
  bool EncodingChangedOnSave() const { return FEncodingChanged; }

  TConversion* Converter() const { return FConverter.get(); }

  // The conversion-format list: a later registration for an extension wins.
  static void RegisterConversionFormat(const QString& extension, const TConversionClass& cls);
  // The converter class for a file name's extension ("txt" when none matches).
  static TConversionClass ConversionFormatFor(const QString& fileName);

private:
  void LoadText(QIODevice& stream, TConversion& converter);
  // Loads a plain-text file straight from the file (a large one in the background); false when
  // the stream is not such a file (or a converter stands between, or the text is rich).
  bool LoadPlainFile(QIODevice& stream, const TConversion& converter);
  // Writes the plain text in the file's encoding, every line with its own break; a
  // Windows-1252 text holding characters that page lacks is written as UTF-8 instead.
  bool WriteBufferText(const std::function<bool(const char*, int64_t)>& write);
  bool LoadRtf(QIODevice& stream, TConversion& converter);
  void ApplyDefaultFileFont(const QString& path);

  TRuxRichEdit& FControl;
  std::unique_ptr<TConversion> FConverter;
  mutable TTextEncoding FEncoding = TTextEncoding::teUtf8;
  // The text is loading into the control's buffer, which finds out the encoding as it reads.
  mutable bool FEncodingFromBuffer = false;
  bool FEncodingChanged = false;
};

// ---- the control's own stream operations ----------------------------------------------------
// Stream-out of the whole content or the selection: asText with noObjects as text, asText alone
// as text with objects as placeholders, noObjects alone as RTF without objects, neither as RTF.
// Raises "Failed to save stream.".
void CopyToStream(const TRuxRichEdit& edit, QIODevice& stream, bool selectionOnly, bool asText, bool noObjects,
                  bool plainRtf);
// Stream-in replacing the selection or the whole content, as text or RTF. Raises "Failed to
// load stream.".
void PasteFromStream(TRuxRichEdit& edit, QIODevice& stream, bool replaceSelection, bool asText, bool plainRtf);
// The RTF of the whole content or the selection, exactly the bytes written.
QByteArray GetRtf(const TRuxRichEdit& edit, bool selectionOnly);
void PutRtf(TRuxRichEdit& edit, const QByteArray& rtfText, bool replaceSelection);
void CopyRtfTo(const TRuxRichEdit& source, TRuxRichEdit& target, bool selectionOnly, bool replaceSelection);
inline QByteArray SelTextRtf(const TRuxRichEdit& edit) { return GetRtf(edit, true); }
inline void SetSelTextRtf(TRuxRichEdit& edit, const QByteArray& value) { PutRtf(edit, value, true); }
