// SPDX-License-Identifier: GPL-3.0-or-later
// The panelled status bar.
#include "app/statusbar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

// The bar as assistive technology reads it: a status bar named by the texts of its panels, in
// order, each without the blanks that pad it, empty panels left out.
class TStatusBarAccessible final : public QAccessibleWidget {
public:
  explicit TStatusBarAccessible(TStatusBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}
  QString text(QAccessible::Text t) const override {
    // Only the name is replaced; every other kind of text comes from QAccessibleWidget.
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    return static_cast<const TStatusBar*>(widget())->AccessibleText();
  }
};

QAccessibleInterface* StatusBarAccessible(const QString& className, QObject* object) {
  // Qt passes the meta-object's class name, so this match relies on Q_OBJECT in TStatusBar, and it
  // is what makes the cast valid. Returning null lets Qt try its other factories.
  if (className == QLatin1String("TStatusBar") && object && object->isWidgetType())
    return new TStatusBarAccessible(static_cast<TStatusBar*>(object));
  return nullptr;
}

}  // namespace

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
  // The static initialiser runs once per process, so further bars do not install the factory
  // again.
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(StatusBarAccessible);
    return true;
  }();
  (void)factoryInstalled;
  setObjectName(QStringLiteral("StatusBar"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Panels are drawn in the order they are added, and that order is the index the other methods
// take.
void TStatusBar::AddPanel(TPanel panel) {
  FPanels.push_back(std::move(panel));
  update();
}

// An index out of range throws std::out_of_range from at().
void TStatusBar::SetPanelText(int index, const QString& text) {
  TPanel& p = FPanels.at(index);
  if (p.Text == text) return;  // the idle refresh sets texts often; repaint only on a change
  p.Text = text;
  update();
  // The bar's accessible name is built from all the panel texts, so a change to one panel is a
  // change of the whole bar's name.
  if (QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

// Panels " Ready ", "" and "Ln 3" give "Ready, Ln 3".
QString TStatusBar::AccessibleText() const {
  QStringList parts;
  for (const TPanel& p : FPanels)
    if (const QString t = p.Text.trimmed(); !t.isEmpty()) parts << t;
  return parts.join(QStringLiteral(", "));
}

void TStatusBar::SetPanelWidth(int index, int width) {
  TPanel& p = FPanels.at(index);
  // Clamping comes before the comparison, so -5 on a panel already 0 wide causes no repaint.
  width = std::max(0, width);
  if (p.Width == width) return;
  p.Width = width;
  update();
}

QSize TStatusBar::sizeHint() const {
  // The vertical policy is Fixed, so a layout holds the bar to this height: a font 16 pixels high
  // gives 24.
  return QSize(200, fontMetrics().height() + 8);
}

void TStatusBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The callback runs once the new size is in force. It may call SetPanelWidth, which only
  // schedules a repaint and so starts no further resize.
  if (OnResize) OnResize();
}

void TStatusBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  int x = 0;
  for (const TPanel& p : FPanels) {
    // x never decreases, so once it reaches the right edge no later panel can be visible.
    if (x >= width()) break;
    if (p.Width > 0) {
      // The frame is 2 pixels narrower than the panel, which leaves a gap before the next one.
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
      // The text keeps 3 pixels clear on each side: a panel 60 wide has a 58 pixel frame and 52
      // pixels for text, and longer text is cut with an ellipsis.
      const QRect textRect = r.adjusted(3, 0, -3, 0);
      painter.drawText(textRect, int(p.Alignment | Qt::AlignVCenter),
                       fontMetrics().elidedText(p.Text, Qt::ElideRight, textRect.width()));
    }
    // The full width is added, gap included: widths 60, 0 and 100 start at 0, 60 and 60, so a
    // panel of width 0 takes no room.
    x += p.Width;
  }
}
