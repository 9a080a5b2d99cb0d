#pragma once

// The control pad of the size and shape exercise: a square of 3 × 3 cells
// with five squares in a cross (plus signs in the top and right ones,
// minus signs in the bottom and left ones), the label OK in the centre
// cell and Fin in the bottom-right one. A press anywhere on the pad is
// reported with its button and place; the two labels report their own
// clicks, which the pad does not see.

#include <QWidget>

class QLabel;

namespace zev {

class EtiquetaClic;

class TableroFormas final : public QWidget {
  Q_OBJECT
 public:
  // The cells of the cross, as (column, row) from 1.
  enum class Celda { Ninguna, Centro, Arriba, Abajo, Izquierda, Derecha };
  explicit TableroFormas(QWidget* padre = nullptr);
  void Colorea(const QColor& fondo);
  void FijaTextos(const QString& ok, const QString& fin);
  // The cell of a point of the pad, in pixels.
  Celda CeldaEn(QPoint p) const;
  EtiquetaClic* OK() const { return m_ok; }
  EtiquetaClic* Fin() const { return m_fin; }

 signals:
  // boton: 1 left, 2 right.
  void Pulsado(int boton, QPoint p);

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  QColor m_fondo = Qt::black;
  EtiquetaClic* m_ok = nullptr;
  EtiquetaClic* m_fin = nullptr;
};

}  // namespace zev
