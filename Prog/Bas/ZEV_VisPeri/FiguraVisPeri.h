#pragma once

// One mark of the peripheral vision field: the fixation frame, the
// tolerance ring, the two strokes of the cross at a click, the points box
// or the target icon. It lets the pointer through, so a click lands on
// the field under it.

#include <QColor>
#include <QImage>
#include <QWidget>

namespace zev {

class FiguraVisPeri final : public QWidget {
 public:
  enum class Tipo { Circulo, Cuadrado, Linea, Imagen };
  FiguraVisPeri(const QString& nombre, Tipo tipo, QWidget* padre);

  void FijaBorde(const QColor& color, int anchoTw);
  // Filled, or hollow with an invalid colour.
  void FijaRelleno(const QColor& color);
  void FijaImagen(const QImage& imagen);
  QColor borde() const { return m_borde; }

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  Tipo m_tipo;
  QColor m_borde = Qt::black;
  QColor m_relleno;
  int m_anchoTw = 15;
  QImage m_imagen;
};

}  // namespace zev
