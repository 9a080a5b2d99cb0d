#pragma once

// The vergence test's results panel: under its title two frames, the
// horizontal and the vertical vergences, each with the columns of its two
// bases and the rows blur, break and recovery. Condition c shows its three
// values in Resul(3c), Resul(3c + 1), Resul(3c + 2).

#include "PanelResultadosEjercicio.h"

#include <array>

class QLabel;

namespace zev::vergencias {

class PanelResultadosVergencias final : public PanelResultadosEjercicio {
  Q_OBJECT
 public:
  explicit PanelResultadosVergencias(QWidget* padre);

  QLabel* FrmResul(int k) const { return m_frmResul[k]; }
  // The row and column heads: 3..5 and 9..11 the rows, 6, 7, 12, 13 the
  // columns; the others are none.
  QLabel* Label8(int k) const { return m_label8[k]; }

  void FijaTextos(const TextosEjercicio& t) override;
  void Colorea(const QColor& fondo, const QColor& texto) override;

 private:
  std::array<QLabel*, 2> m_frmResul{};
  std::array<QLabel*, 14> m_label8{};
};

}  // namespace zev::vergencias
