// Embedded pictures of the rich edit control: inserting, selecting and resizing them, and the
// picture that stands for a file.
#include "platform/richedit/richeditcontrol.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <atomic>

#include "platform/trace.h"

namespace {

// Widest shown size of an inserted picture, in pixels: about a page's text width.
constexpr int kMaxShownWidth = 600;

// A resource name no other picture of any document uses.
QString NewPictureName() {
  static std::atomic<unsigned> next{0};
  return QStringLiteral("qor-picture-") + QString::number(++next);
}

// The one picture character of [from, to), or an invalid format.
QTextImageFormat PictureIn(QTextDocument* doc, int from, int to) {
  if (to != from + 1) return QTextImageFormat();
  QTextCursor c(doc);
  c.setPosition(to);
  const QTextCharFormat f = c.charFormat();
  if (!f.isImageFormat() || doc->characterAt(from) != QChar::ObjectReplacementCharacter) return QTextImageFormat();
  return f.toImageFormat();
}

}  // namespace

bool TRichEditControl::InsertPicture(const QImage& picture, int undoKind) {
  TraceClass trace(tlOperation, "TRichEditControl::InsertPicture");
  if (picture.isNull() || PlainMode || isReadOnly()) return false;
  const CHARRANGE s = ExGetSel();
  if (!CheckProtected(s.cpMin, s.cpMax, WM_PASTE)) return false;
  const QString name = NewPictureName();
  Doc->addResource(QTextDocument::ImageResource, QUrl(name), picture);
  QTextImageFormat format;
  format.setName(name);
  const qreal ratio = picture.devicePixelRatio() > 0 ? picture.devicePixelRatio() : 1.0;
  qreal w = picture.width() / ratio, h = picture.height() / ratio;
  if (w > kMaxShownWidth) {
    h = h * kMaxShownWidth / w;
    w = kMaxShownWidth;
  }
  format.setWidth(w);
  format.setHeight(h);
  QTextCursor c = textCursor();
  {
    TUndoGroup group(*Core, undoKind);
    if (c.hasSelection()) c.removeSelectedText();
    c.insertImage(format);
  }
  setTextCursor(c);
  return true;
}

QImage TRichEditControl::FilePicture(const QString& fileName) {
  const QFileInfo info(fileName);
  const QIcon icon = QFileIconProvider().icon(info);
  QFont font = QGuiApplication::font();
  const QFontMetrics metrics(font);
  const QString name = info.fileName();
  const int iconSize = 32;
  const int width = std::max(iconSize, metrics.horizontalAdvance(name)) + 8;
  const int height = iconSize + metrics.height() + 8;
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter p(&image);
  QPixmap pixmap = icon.pixmap(iconSize, iconSize);
  if (!pixmap.isNull()) p.drawPixmap((width - iconSize) / 2, 2, pixmap);
  else p.drawRect((width - iconSize) / 2, 2, iconSize - 1, iconSize - 1);  // no theme icon
  p.setPen(Qt::black);
  p.setFont(font);
  p.drawText(QRect(0, iconSize + 4, width, metrics.height() + 2), Qt::AlignHCenter | Qt::AlignTop, name);
  return image;
}

QImage TRichEditControl::SelectedPicture() const {
  const CHARRANGE s = ExGetSel();
  const QTextImageFormat f = PictureIn(Doc, s.cpMin, s.cpMax);
  if (!f.isValid()) return QImage();
  const QVariant res = Doc->resource(QTextDocument::ImageResource, QUrl(f.name()));
  if (res.userType() == QMetaType::QImage) return res.value<QImage>();
  if (res.userType() == QMetaType::QPixmap) return res.value<QPixmap>().toImage();
  return QImage();
}

QSize TRichEditControl::SelectedPictureSize() const {
  const CHARRANGE s = ExGetSel();
  const QTextImageFormat f = PictureIn(Doc, s.cpMin, s.cpMax);
  if (!f.isValid()) return QSize();
  if (f.width() > 0 && f.height() > 0) return QSize(qRound(f.width()), qRound(f.height()));
  const QImage image = SelectedPicture();
  return image.isNull() ? QSize() : image.size();
}

bool TRichEditControl::ResizeSelectedPicture(int width, int height) {
  TraceClass trace(tlOperation, "TRichEditControl::ResizeSelectedPicture", "width = %i, height = %i", width, height);
  const CHARRANGE s = ExGetSel();
  QTextImageFormat f = PictureIn(Doc, s.cpMin, s.cpMax);
  if (!f.isValid() || width <= 0 || height <= 0 || isReadOnly()) return false;
  if (!CheckProtected(s.cpMin, s.cpMax, WM_PASTE)) return false;
  f.setWidth(std::min(width, 10000));
  f.setHeight(std::min(height, 10000));
  QTextCursor c(Doc);
  c.setPosition(s.cpMin);
  c.setPosition(s.cpMax, QTextCursor::KeepAnchor);
  TUndoGroup group(*Core, UID_UNKNOWN);
  c.setCharFormat(f);
  return true;
}
