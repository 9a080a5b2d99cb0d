#pragma once

// A panel of the exercise window (data panel, colour panel, results panel)
// with a plain background colour, that reports a press on its background
// (outside its controls) in twips, as the programs' frames do.

#include <QColor>
#include <QWidget>

namespace zev {

class PanelPulsable : public QWidget {
  Q_OBJECT
 public:
  explicit PanelPulsable(const QString& nombre, QWidget* padre = nullptr);
  void FijaColor(const QColor& color);

 signals:
  void MouseDown(double xTwips, double yTwips);
  void MouseMove();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

 private:
  QColor m_color{90, 71, 112};
};

}  // namespace zev
