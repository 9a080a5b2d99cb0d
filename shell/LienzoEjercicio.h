#pragma once

// A drawing surface that keeps what is drawn on it (the exercise field
// "Campo" and the preview box "Campo0"): the exercise paints into its
// image and calls repaint() when it must be seen at once. Mouse presses are
// reported in twips.

#include <QImage>
#include <QWidget>

namespace zev {

class LienzoEjercicio : public QWidget {
  Q_OBJECT
 public:
  explicit LienzoEjercicio(QWidget* padre = nullptr);

  // The image the exercise draws on; sized to the widget, filled with colour.
  QImage& Imagen() { return m_imagen; }
  void Limpia(const QColor& fondo);

 signals:
  // boton: 1 left, 2 right, 4 middle; x and y in twips from the top left.
  void MouseDown(int boton, double xTwips, double yTwips);
  void MouseMove();
  // The pointer moved: the buttons held (1 left, 2 right, 4 middle, added)
  // and where it is, in twips from the top left.
  void MouseArrastra(int botones, double xTwips, double yTwips);

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

 private:
  QImage m_imagen;
};

}  // namespace zev
