#pragma once

// The metronome's colour panel FrmColor: the swatch ColFig(0) of the test
// field's background under its caption LblCol(1), and the swatches
// ColFig(1..4) of the four squares under LblCol(2). It shows the colours
// it is given and reports the clicks; the form assigns the palettes' picks.

#include "PanelPulsable.h"

#include <QColor>

#include <array>

namespace zev {
class EtiquetaClic;
}

namespace zev::metronomo {

class PanelColorMetronomo final : public PanelPulsable {
  Q_OBJECT
 public:
  explicit PanelColorMetronomo(QWidget* padre);

  // k = 1 (background) or 2 (squares).
  EtiquetaClic* LblCol(int k) const { return m_lblCol[k - 1]; }
  EtiquetaClic* ColFig(int i) const { return m_colFig[i]; }
  void FijaTextos(const QString& fondo, const QString& cuadro);
  void Muestra(const std::array<QColor, 5>& colores);
  void Colorea(const QColor& fondo, const QColor& texto);

 signals:
  void LblCol_Click(int k);
  void ColFig_Click(int i);
  // A press on the panel outside its captions and swatches.
  void FrmColor_Click();

 private:
  std::array<EtiquetaClic*, 2> m_lblCol{};
  std::array<EtiquetaClic*, 5> m_colFig{};
};

}  // namespace zev::metronomo
