// SPDX-License-Identifier: GPL-3.0-or-later
// Embedded pictures of the rich edit control: inserting, selecting and resizing them, and the
// picture that stands for a file.
#include "platform/richedit/richeditcontrol.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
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
  // One counter serves every call in the process and is atomic, so two threads never get the same
  // number; the first name ends in 1.
  static std::atomic<unsigned> next{0};
  return QStringLiteral("qor-picture-") + QString::number(++next);
}

// The one picture character of [from, to), or an invalid format.
QTextImageFormat PictureIn(QTextDocument* doc, int from, int to) {
  // An empty or longer range gives an invalid format, which the callers test with isValid() before
  // they go on.
  if (to != from + 1) return QTextImageFormat();
  QTextCursor c(doc);
  // A cursor reports the format of the character before it, so it has to stand after the picture:
  // for [5, 6) it goes to 6.
  c.setPosition(to);
  const QTextCharFormat f = c.charFormat();
  if (!f.isImageFormat() || doc->characterAt(from) != QChar::ObjectReplacementCharacter) return QTextImageFormat();
  return f.toImageFormat();
}

}  // namespace

// Puts the picture in place of the selection. The refusals come first, so a null picture, plain
// text, a read-only control or protected text returns false with the document unchanged.
bool TRichEditControl::InsertPicture(const QImage& picture, int undoKind) {
  TraceClass trace(tlOperation, "TRichEditControl::InsertPicture");
  if (picture.isNull() || PlainMode || isReadOnly()) return false;
  const CHARRANGE s = ExGetSel();
  if (!CheckProtected(s.cpMin, s.cpMax, WM_PASTE)) return false;
  const QString name = NewPictureName();
  // The format carries only the name; the image itself is looked up among the document's
  // resources, so it has to be there before the insertion.
  Doc->addResource(QTextDocument::ImageResource, QUrl(name), picture);
  QTextImageFormat format;
  format.setName(name);
  // Sizes are in device-independent pixels: an image of 800 x 400 with a ratio of 2 is shown at
  // 400 x 200.
  const qreal ratio = picture.devicePixelRatio() > 0 ? picture.devicePixelRatio() : 1.0;
  qreal w = picture.width() / ratio, h = picture.height() / ratio;
  if (w > kMaxShownWidth) {
    // The height needs the old width, so it is scaled first: 1200 x 900 becomes 600 x 450.
    h = h * kMaxShownWidth / w;
    w = kMaxShownWidth;
  }
  format.setWidth(w);
  format.setHeight(h);
  QTextCursor c = textCursor();
  {
    // Removing the selection and inserting the picture share one undo group, which ends with this
    // block.
    TUndoGroup group(*Core, undoKind);
    if (c.hasSelection()) c.removeSelectedText();
    c.insertImage(format);
  }
  // textCursor() returned a copy, so the control's own cursor moves behind the picture only when
  // it is set back.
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
  // The wider of icon and name decides, and a long name is not shortened: a name 100 pixels wide
  // gives an image of 108, one of 20 pixels gives 40.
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
  // The image may be stored in either of these two forms; a resource of any other type counts as
  // no picture.
  if (res.userType() == QMetaType::QImage) return res.value<QImage>();
  if (res.userType() == QMetaType::QPixmap) return res.value<QPixmap>().toImage();
  return QImage();
}

QSize TRichEditControl::SelectedPictureSize() const {
  const CHARRANGE s = ExGetSel();
  const QTextImageFormat f = PictureIn(Doc, s.cpMin, s.cpMax);
  if (!f.isValid()) return QSize();
  // The size in the format wins, since that is where inserting and resizing put it. The image's
  // own size serves only when either dimension is not set.
  if (f.width() > 0 && f.height() > 0) return QSize(qRound(f.width()), qRound(f.height()));
  const QImage image = SelectedPicture();
  return image.isNull() ? QSize() : image.size();
}

// Width and height are taken as given, without keeping the proportions, and each is capped at
// 10000.
bool TRichEditControl::ResizeSelectedPicture(int width, int height) {
  TraceClass trace(tlOperation, "TRichEditControl::ResizeSelectedPicture", "width = %i, height = %i", width, height);
  const CHARRANGE s = ExGetSel();
  QTextImageFormat f = PictureIn(Doc, s.cpMin, s.cpMax);
  if (!f.isValid() || width <= 0 || height <= 0 || isReadOnly()) return false;
  if (!CheckProtected(s.cpMin, s.cpMax, WM_PASTE)) return false;
  f.setWidth(std::min(width, 10000));
  f.setHeight(std::min(height, 10000));
  // A cursor of its own leaves the control's selection alone, so the picture stays selected and
  // its handle stays shown.
  QTextCursor c(Doc);
  c.setPosition(s.cpMin);
  c.setPosition(s.cpMax, QTextCursor::KeepAnchor);
  TUndoGroup group(*Core, UID_UNKNOWN);
  // The format started as a copy of the picture's present one, so its name and other properties
  // survive and only the size differs.
  c.setCharFormat(f);
  return true;
}

// ---- resizing by the handle ---------------------------------------------------------------

QRect TRichEditControl::SelectedPictureRect() const {
  // The result is in viewport coordinates, as cursorRect() gives them, and null when the selection
  // is not exactly one picture.
  const QSize size = SelectedPictureSize();
  if (size.isEmpty()) return QRect();
  const CHARRANGE s = ExGetSel();
  QTextCursor c(Doc);
  c.setPosition(s.cpMin);
  const QRect before = cursorRect(c);
  // The picture stands on the line's baseline, the line's ascent below the line's top.
  const QTextBlock block = Doc->findBlock(s.cpMin);
  const QTextLine line = block.layout() ? block.layout()->lineForTextPosition(s.cpMin - block.position()) : QTextLine();
  // With the line's top at 100 and an ascent of 80 the baseline is 180, so a picture 50 high
  // starts at 130. Without a laid out line the bottom of the cursor stands in for the baseline.
  const int baseline = line.isValid() ? before.top() + qRound(line.ascent()) : before.bottom();
  return QRect(QPoint(before.left(), baseline - size.height()), size);
}

QRect TRichEditControl::PictureHandleRect() const {
  const QRect r = SelectedPictureRect();
  if (r.isNull()) return QRect();
  // Seven pixels square, centred on the picture's bottom right pixel.
  return QRect(r.right() - 3, r.bottom() - 3, 7, 7);
}

// Returns true for the events it used up. A drag changes only ResizeSize until the button is
// released, so the document is changed once for the whole drag.
bool TRichEditControl::PictureResizeMouse(QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      if (e->button() != Qt::LeftButton || isReadOnly() || PlainMode) return false;
      const QRect handle = PictureHandleRect();
      // The handle can be caught two pixels outside its edges as well, an area of 11 x 11.
      if (handle.isNull() || !handle.adjusted(-2, -2, 2, 2).contains(at)) return false;
      ResizingPicture = true;
      ResizeSize = SelectedPictureSize();
      ResizeOrigin = at;
      e->accept();
      return true;
    }
    case QEvent::MouseMove: {
      if (!ResizingPicture) return false;
      // The document still has the old size during the drag, so each move counts from the press
      // and nothing adds up. Dragging a 200 x 100 picture by (30, -120) gives 230 x 4, the
      // smallest side being 4.
      const QSize start = SelectedPictureSize();
      const QPoint d = at - ResizeOrigin;
      ResizeSize = QSize(std::max(4, start.width() + d.x()), std::max(4, start.height() + d.y()));
      viewport()->update();
      e->accept();
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (!ResizingPicture) return false;
      ResizingPicture = false;
      // A click on the handle without a change of size leaves the document and its undo history as
      // they were.
      if (ResizeSize != SelectedPictureSize()) ResizeSelectedPicture(ResizeSize.width(), ResizeSize.height());
      viewport()->update();
      e->accept();
      return true;
    }
    default:
      return false;
  }
}

void TRichEditControl::PaintPictureHandle(QPainter& painter) const {
  const QRect picture = SelectedPictureRect();
  if (picture.isNull()) return;
  painter.save();
  painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  if (ResizingPicture) painter.drawRect(QRect(picture.topLeft(), ResizeSize));  // the size it will get
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
  painter.drawRect(PictureHandleRect());
  painter.restore();
}
