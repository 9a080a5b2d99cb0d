#pragma once

// The identification exercise's box panel beside the progress chart
// (FrmPresen): a box a stimulus type and grid, Casilla(0..3) the types of
// the 2x2 grid and Casilla(4..7) those of the 3x3 grid, each with the
// count of saved runs NumD(i) that chart it; the type captions
// LblOpcion(0..3), the grid captions LblCuaPro(0..1), the box on show
// LblTipoProg, and the time options OptFallos(0) with errors and (1)
// without.

#include <QWidget>

#include <array>

class QLabel;
class QRadioButton;

namespace zev {
class EtiquetaClic;
}

namespace zev::identif {

class CajasProgresoIdentif final : public QWidget {
  Q_OBJECT
 public:
  explicit CajasProgresoIdentif(QWidget* padre);

  EtiquetaClic* Casilla(int i) const { return m_casilla.at(i); }
  EtiquetaClic* NumD(int i) const { return m_numD.at(i); }
  QLabel* LblOpcion(int t) const { return m_lblOpcion.at(t); }
  QLabel* LblCuaPro(int g) const { return m_lblCuaPro.at(g); }
  QLabel* LblTipoProg() const { return m_lblTipo; }
  QRadioButton* OptFallos(int k) const { return m_optFallos.at(k); }
  int cuenta(int i) const { return m_cuentas.at(i); }

  void FijaCuentas(const std::array<int, 8>& cuentas);
  // The box on show in RGB(255, 255, 192), the others in the panel's colour.
  void Resalta(int elegida, const QColor& fondo);

 signals:
  void casillaPulsada(int i);
  void numeroPulsado(int i);
  void fallosPulsado(int k);

 private:
  std::array<EtiquetaClic*, 8> m_casilla{};
  std::array<EtiquetaClic*, 8> m_numD{};
  std::array<QLabel*, 4> m_lblOpcion{};
  std::array<QLabel*, 2> m_lblCuaPro{};
  QLabel* m_lblTipo = nullptr;
  std::array<QRadioButton*, 2> m_optFallos{};
  std::array<int, 8> m_cuentas{};
};

}  // namespace zev::identif
