// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's status bar: a row of fixed-width panels drawn from the left edge. A panel that
// does not fit is pushed beyond the right edge, which lets a wide hint panel fill the bar.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class TStatusBar : public QWidget {
  Q_OBJECT
public:
  struct TPanel {
    int Width = 60;
    Qt::Alignment Alignment = Qt::AlignLeft;
    QString Text;
    bool Bevel = true;
  };

  explicit TStatusBar(QWidget* parent = nullptr);

  int PanelCount() const { return int(FPanels.size()); }
  void AddPanel(TPanel panel);
  QString PanelText(int index) const { return FPanels.at(index).Text; }
  void SetPanelText(int index, const QString& text);
  int PanelWidth(int index) const { return FPanels.at(index).Width; }
  void SetPanelWidth(int index, int width);
  Qt::Alignment PanelAlignment(int index) const { return FPanels.at(index).Alignment; }
  // The panels' texts as one name for assistive technology: trimmed, empty ones left out.
  QString AccessibleText() const;

  // Runs after every resize (the window's StatusBarResize).
  std::function<void()> OnResize;

  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  std::vector<TPanel> FPanels;
};
