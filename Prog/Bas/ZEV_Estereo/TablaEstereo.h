#pragma once

// The results table of the stereo acuity test: the title, the three column
// headers and ten rows of three cells (the level's angle, its right and its
// wrong answers), level 0 at the top, and the smallest disparity seen
// without error under them.

#include <QWidget>

#include <array>

class QLabel;

namespace zev {

class TablaEstereo final : public QWidget {
  Q_OBJECT
 public:
  static constexpr double kAnchoTw = 3240;
  static constexpr double kAltoTw = 6240;
  explicit TablaEstereo(QWidget* padre);

  QLabel* LblResultados() const { return m_titulo; }
  QLabel* LabelR(int k) const { return m_cabeceras[k]; }
  // Cell 3 x level + 0 the angle, + 1 the right count, + 2 the wrong count.
  QLabel* Resul(int i) const { return m_celdas[i]; }
  QLabel* LblMinimo() const { return m_minimo; }
  void Coloca();
  void Colorea(const QColor& panel, const QColor& celdas, const QColor& texto);

 private:
  QLabel* m_titulo = nullptr;
  std::array<QLabel*, 3> m_cabeceras{};
  std::array<QLabel*, 30> m_celdas{};
  QLabel* m_minimo = nullptr;
};

}  // namespace zev
