#pragma once

// The metronome's results panel: the three rates at its top (the best
// sequence length Resul(10), the four-corner rate Resul(11), the five-step
// rate Resul(12)), then the corner training's table under its title Label7: a row of squares
// answered per corner (Resul(6..9)) with their total (Resul(5)), and a row
// of mean times per corner (Resul(0..3)) with the mean of all answers
// (Resul(4)). Corners left to right: top-left, top-right, bottom-right,
// bottom-left.

#include "CalculosMetronomo.h"
#include "PanelResultadosEjercicio.h"

class QLabel;

namespace zev::metronomo {

class PanelResultadosMetronomo final : public PanelResultadosEjercicio {
  Q_OBJECT
 public:
  explicit PanelResultadosMetronomo(QWidget* padre);

  void FijaTextos(const TextosEjercicio& t) override;
  void Colorea(const QColor& fondo, const QColor& texto) override;
  std::vector<QLabel*> etiquetas() const override;
  QLabel* Label7() const { return m_label7; }

  // The training's counts and means; an empty mean leaves its box empty.
  void MuestraEntrenamiento(const ResumenEsquinas& r);
  void MuestraMejorSecuencia(int longitud);
  void MuestraRitmoEsquinas(int ritmo);
  void MuestraRitmoPasos(int ritmo);

 private:
  QLabel* m_label7 = nullptr;
};

}  // namespace zev::metronomo
