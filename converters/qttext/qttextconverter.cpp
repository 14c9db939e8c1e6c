// SPDX-License-Identifier: GPL-3.0-or-later
// Converter plug-in over Qt's text engine: imports HTML and Markdown, exports HTML, Markdown and
// OpenDocument Text. The RTF side uses the editor's own RTF reader and writer, so what the
// editor shows is what this converter reads and writes.
#include <QBuffer>
#include <QFont>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTextBlock>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QUrl>

#include <algorithm>
#include <vector>

#include "convertercommon.h"
#include "importguard.h"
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

quint32 Crc32(const QByteArray& data) {
  quint32 crc = 0xFFFFFFFFu;
  for (char ch : data) {
    crc ^= uchar(ch);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void Put16(QByteArray& out, quint32 v) { out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); }
void Put32(QByteArray& out, quint32 v) { Put16(out, v & 0xFFFF); Put16(out, v >> 16); }
quint32 Get16(const QByteArray& in, qsizetype at) { return uchar(in[at]) | (uchar(in[at + 1]) << 8); }
quint32 Get32(const QByteArray& in, qsizetype at) { return Get16(in, at) | (Get16(in, at + 2) << 16); }

// Qt's text engine writes an OpenDocument package without a styles part, which several readers
// require. Adds an empty one as a stored entry: the existing entries are kept byte for byte and
// the central directory is written again with the new entry at its end. False when the package
// is not the plain archive expected.
bool AddStylesPart(QByteArray& zip) {
  static const QByteArray kName = "styles.xml";
  static const QByteArray kStyles =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<office:document-styles xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
      "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" office:version=\"1.2\">"
      "<office:styles/></office:document-styles>\n";
  const qsizetype eocd = zip.size() - 22;  // written without an archive comment
  if (eocd < 0 || Get32(zip, eocd) != 0x06054b50u) return false;
  const quint32 entries = Get16(zip, eocd + 10), cdSize = Get32(zip, eocd + 12), cdOffset = Get32(zip, eocd + 16);
  if (qsizetype(cdOffset) + cdSize != eocd) return false;
  const quint32 crc = Crc32(kStyles);
  QByteArray local;
  Put32(local, 0x04034b50u); Put16(local, 20); Put16(local, 0); Put16(local, 0);  // stored
  Put16(local, 0); Put16(local, 0x21);                                           // time, date
  Put32(local, crc); Put32(local, kStyles.size()); Put32(local, kStyles.size());
  Put16(local, kName.size()); Put16(local, 0);
  local += kName + kStyles;
  QByteArray central;
  Put32(central, 0x02014b50u); Put16(central, 20); Put16(central, 20); Put16(central, 0); Put16(central, 0);
  Put16(central, 0); Put16(central, 0x21);
  Put32(central, crc); Put32(central, kStyles.size()); Put32(central, kStyles.size());
  Put16(central, kName.size()); Put16(central, 0); Put16(central, 0); Put16(central, 0); Put16(central, 0);
  Put32(central, 0); Put32(central, cdOffset);
  central += kName;
  QByteArray out = zip.left(cdOffset) + local;
  const quint32 newCdOffset = quint32(out.size());
  out += zip.mid(cdOffset, cdSize) + central;
  Put32(out, 0x06054b50u); Put16(out, 0); Put16(out, 0); Put16(out, entries + 1); Put16(out, entries + 1);
  Put32(out, cdSize + quint32(central.size())); Put32(out, newCdOffset); Put16(out, 0);
  zip = out;
  return true;
}

// HTML and Markdown name pictures by address: each picture of the document becomes a data
// address holding its PNG, so that the file carries its pictures with it.
void InlinePictures(QTextDocument& doc) {
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isImageFormat()) continue;
      QTextImageFormat format = fragment.charFormat().toImageFormat();
      const QVariant res = doc.resource(QTextDocument::ImageResource, QUrl(format.name()));
      QImage image = res.userType() == QMetaType::QImage ? res.value<QImage>() : QImage();
      if (image.isNull()) continue;
      QByteArray png;
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      if (!image.save(&buffer, "PNG")) continue;
      format.setName(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
      QTextCursor c(&doc);
      c.setPosition(fragment.position());
      c.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      c.setCharFormat(format);
    }
  }
}

// The size imported text has where the file gives none: RTF's own default.
constexpr double kImportPoints = 12;

// Qt's text engine sizes headings and HTML font sizes in steps against the text's size, which
// RTF cannot say: each step becomes the point size the engine shows for it.
void ResolveSizeSteps(QTextDocument& doc) {
  static const double kScale[] = {0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};  // steps -2 to 4
  struct TPiece {
    int Start, End;
    QTextCharFormat Format;
  };
  std::vector<TPiece> pieces;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().hasProperty(QTextFormat::FontSizeAdjustment))
        pieces.push_back({fragment.position(), fragment.position() + fragment.length(), fragment.charFormat()});
    }
  QTextCursor cursor(&doc);
  for (TPiece& piece : pieces) {
    const int step = std::clamp(piece.Format.intProperty(QTextFormat::FontSizeAdjustment), -2, 4);
    const double base = piece.Format.fontPointSize() > 0 ? piece.Format.fontPointSize() : kImportPoints;
    piece.Format.clearProperty(QTextFormat::FontSizeAdjustment);
    piece.Format.setFontPointSize(base * kScale[step + 2]);
    cursor.setPosition(piece.Start);
    cursor.setPosition(piece.End, QTextCursor::KeepAnchor);
    cursor.setCharFormat(piece.Format);
  }
}

// Qt's HTML writer gives a list item's paragraph-mark format as a style of its own beside the
// paragraph's style (two style attributes on one <li>), and a heading before the list hands its
// size and weight to that mark. The marks of list items are cleared: the text keeps its formats.
void ClearListItemMarks(QTextDocument& doc) {
  QTextCursor cursor(&doc);
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    if (!block.textList() || block.charFormat().properties().isEmpty()) continue;
    cursor.setPosition(block.position());
    cursor.setBlockCharFormat(QTextCharFormat());
  }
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
  qorconv::ClearText();
  if (!buffer || !output) return fceNoMemory;
  const QString fileName = qorconv::FileName(file);
  QByteArray data;
  const FCE r = qorconv::ReadWhole(fileName, data);
  if (r != fceNoErr) return r;
  TFormat format = FormatOfClass(qorconv::FileName(cls));
  if (format == fmNone) format = FormatOfFile(fileName, data);
  if (format != fmHtml && format != fmMarkdown) return fceInvalidFile;
  // Refused before the text engine sees it: its time grows with the square of the depth, and
  // nothing could stop it once started.
  const int depth = format == fmHtml ? qorconv::HtmlNesting(data) : qorconv::MarkdownNesting(data);
  if (depth > qorconv::kMaxNesting)
    return qorconv::WithText(fceInvalidDoc,
                             QCoreApplication::translate("TQtTextConverter",
                                                         "The document is nested more than %1 levels deep, "
                                                         "which cannot be imported.")
                                 .arg(qorconv::kMaxNesting));
  // Pictures named relative to the file are found beside it or below, and nowhere else.
  qorconv::TImportDocument doc(QFileInfo(fileName).absolutePath());
  QFont font = doc.defaultFont();
  font.setPointSizeF(kImportPoints);
  doc.setDefaultFont(font);
  // Progress between the steps, each of which the editor may stop the import after.
  if (const int32_t r = output(0, 10); r < 0) return FCE(r);
  if (format == fmHtml) doc.setHtml(QString::fromUtf8(data));
  else doc.setMarkdown(QString::fromUtf8(data));
  if (const int32_t r = output(0, 50); r < 0) return FCE(r);
  ResolveSizeSteps(doc);
  const QByteArray rtf = WriteRtf(doc);
  if (const int32_t r = output(0, 80); r < 0) return FCE(r);
  const FCE sent = qorconv::SendRtf(rtf, buffer, output);
  if (sent != fceNoErr || doc.LeftOut() == 0) return sent;
  // One picture has a text of its own, so that with no catalogue the English reads as it always
  // has; the count's plural forms serve every other number.
  const int leftOut = doc.LeftOut();
  const QString pictures = leftOut == 1
                               ? QCoreApplication::translate("TQtTextConverter", "1 picture was")
                               : QCoreApplication::translate("TQtTextConverter", "%n pictures were", nullptr, leftOut);
  //: %1 is "1 picture was" or "%n pictures were"; %2 and %3 are sizes in MiB.
  return qorconv::WithText(fceNoErrWithNotice,
                           QCoreApplication::translate("TQtTextConverter",
                                                       "%1 left out: a picture is taken only from a file in the "
                                                       "imported file's own folder or below it, of at most %2 MiB "
                                                       "(%3 MiB in all).")
                               .arg(pictures, QString::number(qorconv::kMaxPictureBytes >> 20),
                                    QString::number(qorconv::kMaxPicturesBytes >> 20)));
}

QOR_CONVERTER_EXPORT FCE RtfToForeign32(const char* file, void*, char* buffer, const char* cls, PFN_RTF input) {
  const TFormat format = FormatOfClass(qorconv::FileName(cls));
  if (format == fmNone) return fceWrongFileType;
  QByteArray rtf;
  const FCE r = qorconv::ReceiveRtf(buffer, input, rtf);
  if (r != fceNoErr) return r;
  // Progress between the steps (the input has ended, so the callback only reports it), each of
  // which the editor may stop the export after; the file is written only at the end.
  if (const int32_t c = input(0, 20); c < 0) return FCE(c);
  QTextDocument doc;
  QTextCursor cursor(&doc);
  if (!ReadRtf(rtf, cursor)) doc.setPlainText(QString::fromUtf8(rtf));  // a plain-text document
  if (const int32_t c = input(0, 50); c < 0) return FCE(c);
  const QString fileName = qorconv::FileName(file);
  QByteArray bytes;
  if (format == fmOdt) {
    QBuffer package(&bytes);
    QTextDocumentWriter writer(&package, "odf");
    if (!writer.write(&doc) || !AddStylesPart(bytes)) return fceWriteErr;
  } else {
    InlinePictures(doc);
    if (format == fmHtml) ClearListItemMarks(doc);
    bytes = (format == fmHtml ? doc.toHtml() : doc.toMarkdown()).toUtf8();
  }
  if (const int32_t c = input(0, 90); c < 0) return FCE(c);
  QSaveFile out(fileName);
  if (!out.open(QIODevice::WriteOnly)) return fceOpenOutFileErr;
  if (out.write(bytes) != bytes.size() || !out.commit()) return fceWriteErr;
  return fceNoErr;
}

QOR_CONVERTER_EXPORT int32_t CchFetchLpszError(int32_t code, char* text, int32_t size) {
  return qorconv::FetchError(code, text, size);
}
