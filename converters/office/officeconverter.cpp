// SPDX-License-Identifier: GPL-3.0-or-later
// Converter plug-in over LibreOffice's headless converter: imports Word and OpenDocument text
// documents, exports Word (both formats) and OpenDocument Text. It is offered only where
// `soffice` is installed. The program runs with an argument list (never through a shell), with
// a private user profile so that a running office suite is not disturbed, and with a time limit.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include "convertercommon.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int kTimeoutMs = 120 * 1000;
constexpr int kReportMs = 100;

// The program from an absolute folder of the search path, never from the current folder.
QString Soffice() {
  for (const QString& dir : qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    if (!QDir::isAbsolutePath(dir)) continue;
    const QFileInfo file(dir + QStringLiteral("/soffice"));
    if (file.isFile() && file.isExecutable()) return file.absoluteFilePath();
  }
  return QString();
}

// The --convert-to target of an export class; empty for a class this converter does not write.
QString TargetOfClass(const QString& cls) {
  if (cls == QLatin1String("QorOfficeDocx")) return QStringLiteral("docx");
  if (cls == QLatin1String("QorOfficeDoc")) return QStringLiteral("doc");
  if (cls == QLatin1String("QorOfficeOdf")) return QStringLiteral("odt");
  return QString();
}

// Converts input into the folder out as target ("rtf", "docx", ...); the converted file, or an
// empty name with code set. While the program runs, report is called every tenth of a second
// with the percentage so far; a negative answer ends the program and becomes the code.
QString Convert(const QString& input, const QString& target, const QTemporaryDir& work, FCE& code,
                const std::function<int32_t(int32_t percent)>& report) {
  const QString program = Soffice();
  if (program.isEmpty()) { code = fceOpenConvErr; return QString(); }
  const QString out = work.path() + QStringLiteral("/out");
  QDir().mkpath(out);
  QProcess p;
  p.setProgram(program);
  p.setArguments({QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(work.path() + QStringLiteral("/profile")).toString(),
                  QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nologo"),
                  QStringLiteral("--convert-to"), target, QStringLiteral("--outdir"), out, input});
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start();
  if (!p.waitForStarted(kTimeoutMs)) { code = fceOpenConvErr; return QString(); }
  QElapsedTimer running;
  running.start();
  while (!p.waitForFinished(kReportMs)) {
    const int32_t answer = report(int32_t(std::min<qint64>(90, 10 + running.elapsed() / 500)));
    if (answer >= 0 && running.elapsed() < kTimeoutMs) continue;
    p.kill();
    p.waitForFinished(5000);
    code = answer < 0 ? FCE(answer) : FCE(fceOpenConvErr);
    return QString();
  }
  const QString result = out + QLatin1Char('/') + QFileInfo(input).completeBaseName() + QLatin1Char('.') + target;
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !QFileInfo(result).isFile()) {
    code = fceOpenConvErr;
    return QString();
  }
  code = fceNoErr;
  return result;
}

}  // namespace

QOR_CONVERTER_EXPORT int32_t InitConverter32(void*, const char*) { return Soffice().isEmpty() ? 0 : 1; }

QOR_CONVERTER_EXPORT void UninitConverter() {}

// Word 97 files are compound documents; Word 2007 and OpenDocument files are ZIP archives.
QOR_CONVERTER_EXPORT FCE IsFormatCorrect32(const char* file, char* classBlock) {
  if (!qorconv::IsRegularFile(qorconv::FileName(file))) return fceOpenInFileErr;
  QFile f(qorconv::FileName(file));
  if (!f.open(QIODevice::ReadOnly)) return fceOpenInFileErr;
  const QByteArray head = f.read(8);
  const QString ext = QFileInfo(f.fileName()).suffix().toLower();
  if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
    qorconv::SetClass(classBlock, "QorOfficeWord");
    return 1;
  }
  if (head.startsWith("PK\x03\x04")) {
    qorconv::SetClass(classBlock, ext == QLatin1String("odt") ? "QorOfficeOdf" : "QorOfficeWord");
    return 1;
  }
  return 0;
}

QOR_CONVERTER_EXPORT FCE ForeignToRtf32(const char* file, void*, char* buffer, const char*, const char*,
                                        PFN_RTF output) {
  if (!qorconv::IsRegularFile(qorconv::FileName(file))) return fceOpenInFileErr;
  QTemporaryDir work;
  if (!work.isValid()) return fceOpenOutFileErr;
  // A copy under a plain name: the program names its output after the input.
  const QString input = work.path() + QStringLiteral("/document.") + QFileInfo(qorconv::FileName(file)).suffix();
  if (!QFile::copy(qorconv::FileName(file), input)) return fceOpenInFileErr;
  FCE code = fceNoErr;
  if (!buffer || !output) return fceNoMemory;
  // A report with no bytes only tells the editor how far the import is.
  const QString rtfFile =
      Convert(input, QStringLiteral("rtf"), work, code, [&](int32_t percent) { return output(0, percent); });
  if (code != fceNoErr) return code;
  QByteArray rtf;
  code = qorconv::ReadWhole(rtfFile, rtf);
  if (code != fceNoErr) return code;
  return qorconv::SendRtf(rtf, buffer, output);
}

QOR_CONVERTER_EXPORT FCE RtfToForeign32(const char* file, void*, char* buffer, const char* cls, PFN_RTF input) {
  const QString target = TargetOfClass(qorconv::FileName(cls));
  if (target.isEmpty()) return fceWrongFileType;
  QByteArray rtf;
  FCE code = qorconv::ReceiveRtf(buffer, input, rtf);
  if (code != fceNoErr) return code;
  QTemporaryDir work;
  if (!work.isValid()) return fceOpenOutFileErr;
  const QString rtfFile = work.path() + QStringLiteral("/document.rtf");
  QFile f(rtfFile);
  if (!f.open(QIODevice::WriteOnly) || f.write(rtf) != rtf.size()) return fceWriteErr;
  f.close();
  // The input has ended: a further call only tells the editor how far the export is.
  const QString result = Convert(rtfFile, target, work, code, [&](int32_t percent) { return input(0, percent); });
  if (code != fceNoErr) return code;
  const QString fileName = qorconv::FileName(file);
  if (QFileInfo::exists(fileName) && !QFile::remove(fileName)) return fceOpenOutFileErr;
  return QFile::copy(result, fileName) ? fceNoErr : fceWriteErr;
}

QOR_CONVERTER_EXPORT int32_t CchFetchLpszError(int32_t code, char* text, int32_t size) {
  return qorconv::FetchError(code, text, size);
}
