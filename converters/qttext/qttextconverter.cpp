// Converter plug-in over Qt's text engine: imports HTML and Markdown, exports HTML, Markdown and
// OpenDocument Text. The RTF side uses the editor's own RTF reader and writer, so what the
// editor shows is what this converter reads and writes.
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QUrl>

#include "convertercommon.h"
#include "platform/richedit/rtf/rtfreader.h"
#include "platform/richedit/rtf/rtfwriter.h"

namespace {

enum TFormat { fmNone, fmHtml, fmMarkdown, fmOdt };

TFormat FormatOfClass(const QString& cls) {
  if (cls == QLatin1String("QorHtml")) return fmHtml;
  if (cls == QLatin1String("QorMarkdown")) return fmMarkdown;
  if (cls == QLatin1String("QorOdt")) return fmOdt;
  return fmNone;
}

// What a file to import holds, by its extension or, for other names, by an HTML start.
TFormat FormatOfFile(const QString& fileName, const QByteArray& data) {
  if (data.contains('\0')) return fmNone;  // binary: neither HTML nor Markdown
  const QString ext = QFileInfo(fileName).suffix().toLower();
  if (ext == QLatin1String("html") || ext == QLatin1String("htm") || ext == QLatin1String("xhtml")) return fmHtml;
  if (ext == QLatin1String("md") || ext == QLatin1String("markdown")) return fmMarkdown;
  const QByteArray head = data.left(1024).trimmed().toLower();
  if (head.startsWith("<!doctype html") || head.startsWith("<html")) return fmHtml;
  return fmNone;
}

}  // namespace

QOR_CONVERTER_EXPORT int32_t InitConverter32(void*, const char*) {
  // The text engine lays out with the application's fonts.
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? 1 : 0;
}

QOR_CONVERTER_EXPORT void UninitConverter() {}

QOR_CONVERTER_EXPORT FCE IsFormatCorrect32(const char* file, char* classBlock) {
  QByteArray data;
  const FCE r = qorconv::ReadWhole(qorconv::FileName(file), data);
  if (r != fceNoErr) return r;
  switch (FormatOfFile(qorconv::FileName(file), data)) {
    case fmHtml: qorconv::SetClass(classBlock, "QorHtml"); return 1;
    case fmMarkdown: qorconv::SetClass(classBlock, "QorMarkdown"); return 1;
    default: return 0;
  }
}

QOR_CONVERTER_EXPORT FCE ForeignToRtf32(const char* file, void*, char* buffer, const char* cls, const char*,
                                        PFN_RTF output) {
  const QString fileName = qorconv::FileName(file);
  QByteArray data;
  const FCE r = qorconv::ReadWhole(fileName, data);
  if (r != fceNoErr) return r;
  TFormat format = FormatOfClass(qorconv::FileName(cls));
  if (format == fmNone) format = FormatOfFile(fileName, data);
  QTextDocument doc;
  // Pictures named relative to the file are found beside it.
  doc.setBaseUrl(QUrl::fromLocalFile(QFileInfo(fileName).absolutePath() + QLatin1Char('/')));
  switch (format) {
    case fmHtml: doc.setHtml(QString::fromUtf8(data)); break;
    case fmMarkdown: doc.setMarkdown(QString::fromUtf8(data)); break;
    default: return fceInvalidFile;
  }
  return qorconv::SendRtf(WriteRtf(doc), buffer, output);
}

QOR_CONVERTER_EXPORT FCE RtfToForeign32(const char* file, void*, char* buffer, const char* cls, PFN_RTF input) {
  const TFormat format = FormatOfClass(qorconv::FileName(cls));
  if (format == fmNone) return fceWrongFileType;
  QByteArray rtf;
  const FCE r = qorconv::ReceiveRtf(buffer, input, rtf);
  if (r != fceNoErr) return r;
  QTextDocument doc;
  QTextCursor cursor(&doc);
  if (!ReadRtf(rtf, cursor)) doc.setPlainText(QString::fromUtf8(rtf));  // a plain-text document
  const QString fileName = qorconv::FileName(file);
  if (format == fmOdt) {
    QTextDocumentWriter writer(fileName, "odf");
    return writer.write(&doc) ? fceNoErr : fceWriteErr;
  }
  QSaveFile out(fileName);
  if (!out.open(QIODevice::WriteOnly)) return fceOpenOutFileErr;
  const QString text = format == fmHtml ? doc.toHtml() : doc.toMarkdown();
  if (out.write(text.toUtf8()) < 0 || !out.commit()) return fceWriteErr;
  return fceNoErr;
}

QOR_CONVERTER_EXPORT int32_t CchFetchLpszError(int32_t code, char* text, int32_t size) {
  return qorconv::FetchError(code, text, size);
}
