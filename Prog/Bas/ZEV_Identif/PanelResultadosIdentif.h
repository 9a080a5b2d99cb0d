#pragma once

// The identification exercise's results panel (FrmResultados with its
// table FrmRes): its title LblResultados, a row per division under the
// totals (mean time, hits, errors: Resul(i), Resul(10 + i), Resul(20 + i))
// and the spread Resul(30), and the check box ChkFallos that switches the
// mean times between hits only and every answer. With the 2x2 grid the
// rows of divisions 2, 4, 5, 6, 8 are hidden.

#include "PanelResultadosEjercicio.h"

#include <array>

class QCheckBox;
class QLabel;

namespace zev {
class EtiquetaClic;
}

namespace zev::identif {

class PanelResultadosIdentif final : public PanelResultadosEjercicio {
  Q_OBJECT
 public:
  explicit PanelResultadosIdentif(QWidget* padre);

  QLabel* Valor(int k) const { return m_valor.at(k); }
  EtiquetaClic* LblResultados() const { return m_titulo; }
  QCheckBox* ChkFallos() const { return m_chk; }
  void MuestraCuadricula(int opcion);
  std::vector<QLabel*> etiquetas() const override;
  void FijaTextos(const TextosEjercicio& t) override;
  void Colorea(const QColor& fondo, const QColor& texto) override;
  void Borra() override;

 signals:
  void tituloPulsado();
  void fallosPulsado();

 private:
  std::array<QLabel*, 31> m_valor{};
  std::array<QLabel*, 11> m_filas{};
  std::array<QLabel*, 3> m_cabezas{};
  EtiquetaClic* m_titulo = nullptr;
  QCheckBox* m_chk = nullptr;
};

}  // namespace zev::identif
