#pragma once

// The 2 x 2 keypad of the stereo acuity test: four boxes Figura(0..3),
// square top left, circle top right, triangle bottom left, X bottom right,
// each with its figure drawn or, in the preview, the label LBAjuste of its
// area's disparity. A click on a box (its label included) reports the box;
// a press on the keypad outside the boxes reports where, in twips.

#include <QWidget>

#include <array>

class QLabel;

namespace zev {

class TecladoEstereo final : public QWidget {
  Q_OBJECT
 public:
  explicit TecladoEstereo(double ladoTw, QWidget* padre);

  QWidget* Figura(int i) const { return m_figuras[i]; }
  // k = 1..4: top left, bottom left, bottom right, top right.
  QLabel* LBAjuste(int k) const { return m_ajustes[k - 1]; }
  // The figures drawn in the boxes, or the labels shown in their place.
  void MuestraFiguras(bool figuras);
  bool figurasVisibles() const { return m_conFiguras; }

 signals:
  void FiguraPulsada(int i);
  void TecladoPulsado(double xTw, double yTw);

 protected:
  void mousePressEvent(QMouseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  class Caja;
  std::array<QWidget*, 4> m_figuras{};
  std::array<QLabel*, 4> m_ajustes{};
  bool m_conFiguras = true;
};

}  // namespace zev
