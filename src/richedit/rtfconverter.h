// SPDX-License-Identifier: GPL-3.0-or-later
// Text converters: the list of installed converters read from the registry, and one converter
// plug-in loaded and driven to turn a foreign file into the editor's content and back.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

#include "platform/registry.h"
#include "platform/sharedlibrary.h"

class TRuxRichEdit;

// A converter failure with its converter code (0 success, -5 invalid file, -8 out of memory, ...).
class ERtfConverter : public std::runtime_error {
public:
  ERtfConverter(const QString& message, int errorCode)
      : std::runtime_error(message.toStdString()), FMessage(message), ErrorCode(errorCode) {}
  const QString& Message() const { return FMessage; }

private:
  QString FMessage;

public:
  int ErrorCode;
};

// A converter that cannot be loaded or started: its message, and the loader's reason if any.
class EConverterFailure : public std::runtime_error {
public:
  explicit EConverterFailure(const QString& message, const QString& detail = QString())
      : std::runtime_error(message.toStdString()), FMessage(message), FDetail(detail) {}
  const QString& Message() const { return FMessage; }
  const QString& Detail() const { return FDetail; }

private:
  QString FMessage, FDetail;
};

// One converter library, loaded for the object's lifetime. Converter callbacks carry no context,
// so at most one object exists at a time; a second one raises EConverterFailure, as does a
// library that cannot be loaded or initialised.
class TRtfConverter {
  Q_DECLARE_TR_FUNCTIONS(TRtfConverter)

public:
  TRtfConverter(void* ownerWindow, const QString& libraryPath);
  ~TRtfConverter();
  TRtfConverter(const TRtfConverter&) = delete;
  TRtfConverter& operator=(const TRtfConverter&) = delete;

  // The converter's answer for the file: 1 when it is in its format.
  int IsFormatCorrect(const QString& fileName);
  // The format class of the file; raises ERtfConverter with the converter's text for any answer
  // but 1.
  QString GetFormatClass(const QString& fileName);
  // The file's content into the editor (whatever RTF arrived, also after an error code); the
  // converter's code.
  int ForeignToRtf(TRuxRichEdit& editor, const QString& fileName, const QString& className);
  // The editor's content (RTF, or the text in plain-text mode) into the file; the converter's code.
  int RtfToForeign(TRuxRichEdit& editor, const QString& fileName, const QString& className);

  // The converter's own text for a code, or fallback when it has none.
  QString ErrorText(int code, const QString& fallback);

  // How the converter's conversion call runs: directly, unless a runner is set, which may run the
  // call on another thread and return its code once it ends (the call touches no editor or
  // widget; the editor is read before it and filled after it).
  using TRunner = std::function<int(const std::function<int()>& call)>;
  void SetRunner(TRunner runner) { FRunner = std::move(runner); }
  // From any thread while a conversion runs: the converter's next callback asks it to stop, and
  // the conversion returns fceUserCancel (an import then loads nothing).
  static void RequestCancel();
  // The percentage the running conversion last reported.
  static int ReportedPercent();

  static bool InstanceExists();

private:
  void LoadLibrary(void* ownerWindow, const QString& libraryPath);
  void UnloadLibrary();
  int Run(const std::function<int()>& call);

  TSharedLibrary FLibrary;
  TRunner FRunner;
};

// The converters registered for one direction, index-aligned lists sorted by display name.
class TRtfConverterList {
public:
  // Reads the machine's shared converters, the two per-user sources and, for a program started
  // from its build folder, the converters built beside it (besideHive, when that file exists).
  explicit TRtfConverterList(bool import, const QString& besideHive = BuildTreeConverterHive());

  // Adds the converters of one registry source (root and key, without "Import"/"Export").
  void GetConverterList(TRegistry& registry, TRootKey root, const QString& key, const QString& label, bool import);

  int Count() const { return DisplayNames.size(); }
  // The hive file of converters built beside the running program; empty when there is none.
  static QString BuildTreeConverterHive();

  QStringList DisplayNames;
  QStringList Names;
  QStringList Paths;
  QStringList ClassNames;
  QStringList Filters;
  QString Filter;

private:
  void Add(const QString& name, const QString& path, const QString& className, const QString& patterns,
           const QString& label);
};

// The registry keys of the converter sources.
extern const char* const SharedConvertersKey;  // machine hive
extern const char* const Word95ConvertersKey;  // current user, label "Word 95"
extern const char* const Word97ConvertersKey;  // current user, label "Word 97"
