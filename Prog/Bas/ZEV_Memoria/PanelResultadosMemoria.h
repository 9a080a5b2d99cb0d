#pragma once

// The visual memory exercise's results panel: a table under its title, a
// row per test (Escala, Posición, Parejas) with the level of its answers
// and its five values (screens, hits, errors, time, repeats), under a row
// of column heads. Test t shows its values in Resul(5t) to Resul(5t + 4).

#include "PanelResultadosEjercicio.h"

namespace zev::memoria {

class PanelResultadosMemoria final : public PanelResultadosEjercicio {
  Q_OBJECT
 public:
  explicit PanelResultadosMemoria(QWidget* padre);

  // The level of test t's answers ("N1", "N2" or empty).
  QLabel* SNivel(int t) const;
  // The column heads 5..9 (screens, hits, errors, time, repeats) and the
  // row heads 10..12 (the tests).
  QLabel* Label2(int k) const;

  void FijaTextos(const TextosEjercicio& t) override;
  void Borra() override;
  // The fifteen value cells on a colour of their own, the panel's second
  // row colour, against the panel and its heads.
  void ColoreaCeldas(const QColor& texto, const QColor& fondo);
};

}  // namespace zev::memoria
