// Interim whole-file transfer through the control's stream operations (see documentio.h).
#include "documents/documentio.h"

#include <QFile>
#include <QSaveFile>

#include "documents/classify.h"
#include "documents/openerror.h"
#include "richedit/ruxrichedit.h"

namespace {

// Kept on the editor between loading and saving.
constexpr char CodePageProperty[] = "qorCodePage";
constexpr char LineBreakProperty[] = "qorLineBreak";

QByteArray FirstLineBreak(const QByteArray& bytes) {
  const qsizetype i = bytes.indexOf('\n'), j = bytes.indexOf('\r');
  if (i < 0 && j < 0) return "\n";
  if (j >= 0 && (i < 0 || j < i)) return (j + 1 < bytes.size() && bytes[j + 1] == '\n') ? "\r\n" : "\r";
  return "\n";
}

}  // namespace

void LoadDocumentFile(TRuxRichEdit* editor, const QString& fileName) {
  if (!IsRegularFile(fileName)) throw EOpenError(fileName);
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) throw EOpenError(fileName);
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) throw EOpenError(fileName);
  file.close();
  if (!LoadDocumentBytes(editor, bytes)) throw EOpenError(fileName);
}

bool LoadDocumentBytes(TRuxRichEdit* editor, const QByteArray& bytes) {
  const bool plain = editor->GetPlainText();
  qsizetype done = 0;
  EDITSTREAM stream;
  stream.pfnCallback = [&](uint8_t* buf, int cb, int* pcb) -> unsigned {
    const int n = int(std::min<qsizetype>(cb, bytes.size() - done));
    std::memcpy(buf, bytes.constData() + done, size_t(n));
    done += n;
    *pcb = n;
    return 0;
  };
  editor->StreamIn(plain ? SF_TEXT : SF_RTF, stream);
  if (stream.dwError) return false;
  editor->setProperty(CodePageProperty, editor->LastCodePage());
  editor->setProperty(LineBreakProperty, FirstLineBreak(bytes));
  return true;
}

bool SaveDocumentFile(TRuxRichEdit* editor, const QString& fileName) {
  const bool plain = editor->GetPlainText();
  QByteArray bytes;
  EDITSTREAM stream;
  stream.pfnCallback = [&](uint8_t* buf, int cb, int* pcb) -> unsigned {
    bytes.append(reinterpret_cast<const char*>(buf), cb);
    *pcb = cb;
    return 0;
  };
  unsigned format = SF_RTF;
  if (plain) {
    const QVariant cp = editor->property(CodePageProperty);
    format = SF_TEXT | SF_USECODEPAGE | ((cp.isValid() ? cp.toUInt() : unsigned(CP_UTF8)) << 16);
  }
  editor->StreamOut(format, stream);
  if (stream.dwError) return false;
  if (plain) {
    const QByteArray lineBreak = editor->property(LineBreakProperty).isValid()
                                     ? editor->property(LineBreakProperty).toByteArray()
                                     : QByteArray("\n");
    if (lineBreak != "\r\n") bytes.replace("\r\n", lineBreak);
  }
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}
