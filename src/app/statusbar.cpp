// The panelled status bar.
#include "app/statusbar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

// Keeps a row of panels in a vector and paints them from left to right, each starting where the
// widths before it end. Changing a panel only schedules a repaint, so several changes made in one
// go can share a single paint. Panel indexes go through at(), which throws when one is out of
// range.
TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("StatusBar"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TStatusBar::AddPanel(TPanel panel) {
  FPanels.push_back(std::move(panel));
  update();
}

void TStatusBar::SetPanelText(int index, const QString& text) {
  TPanel& p = FPanels.at(index);
  if (p.Text == text) return;  // the idle refresh sets texts often; repaint only on a change
  p.Text = text;
  update();
}

void TStatusBar::SetPanelWidth(int index, int width) {
  TPanel& p = FPanels.at(index);
  width = std::max(0, width);
  if (p.Width == width) return;
  p.Width = width;
  update();
}

QSize TStatusBar::sizeHint() const {
  return QSize(200, fontMetrics().height() + 8);
}

void TStatusBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Called after the base class has handled the event. The callback may set panel widths here:
  // that schedules a paint and does not resize the bar again.
  if (OnResize) OnResize();
}

void TStatusBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  int x = 0;
  for (const TPanel& p : FPanels) {
    if (x >= width()) break;
    if (p.Width > 0) {
      // The last two pixels of a width stay free as a gap: widths 60 and 100 give frames over x
      // 0-57 and 60-157.
      const QRect r(x, 1, p.Width - 2, height() - 2);
      if (p.Bevel) {
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.rect = r;
        frame.state |= QStyle::State_Sunken;
        frame.lineWidth = 1;
        frame.frameShape = QFrame::Panel;
        style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
      }
      const QRect textRect = r.adjusted(3, 0, -3, 0);
      painter.drawText(textRect, int(p.Alignment | Qt::AlignVCenter),
                       fontMetrics().elidedText(p.Text, Qt::ElideRight, textRect.width()));
    }
    x += p.Width;
  }
}
