#pragma once

// The identification exercise's settings beside the colour panel: the
// stimulus type with its result marks (FrmTipo: OptTipo, LbR), the shape
// of the figures with their pictures (FrmForma: OptForma, LblForma), the
// screen divisions that take part (FrmCuadrantes: Divi(1..9) in C3X3,
// Divi(10..13) in C2X2) and the target chooser's step buttons (FrmBlanco:
// CmdMas, CmdMenos). It reports clicks; the form decides what follows.

#include <QWidget>

#include <array>

class QLabel;
class QRadioButton;

namespace zev {
class EtiquetaClic;
}

namespace zev::identif {

class PanelOpcionesIdentif final : public QWidget {
  Q_OBJECT
 public:
  explicit PanelOpcionesIdentif(QWidget* padre);

  QRadioButton* OptTipo(int k) const { return m_optTipo.at(k); }
  QRadioButton* OptForma(int k) const { return m_optForma.at(k); }
  EtiquetaClic* LbR(int k) const { return m_lbR.at(k); }
  EtiquetaClic* LblForma(int k) const { return m_lblForma.at(k); }
  EtiquetaClic* Divi(int k) const { return m_divi.at(k); }
  QWidget* C3X3() const { return m_c3x3; }
  QWidget* C2X2() const { return m_c2x2; }
  EtiquetaClic* CmdMas() const { return m_mas; }
  EtiquetaClic* CmdMenos() const { return m_menos; }
  QLabel* Titulo(int k) const { return m_titulos.at(k); }

  // The type marks: a checked box for a type with answers in the grid.
  void FijaMarca(int tipo, bool conRespuestas);
  bool marca(int tipo) const { return m_marcas.at(tipo); }
  // A division box's colour: lilac when on, white when off.
  void FijaDivision(int k, bool activa);
  // The grid's division boxes shown, the other's hidden.
  void MuestraCuadricula(int opcion);
  void Colorea(const QColor& panel, const QColor& boton, const QColor& texto);

 signals:
  void tipoPulsado(int k);
  void formaPulsada(int k);
  void divisionPulsada(int k);
  void masPulsado();
  void menosPulsado();

 private:
  std::array<QRadioButton*, 4> m_optTipo{};
  std::array<QRadioButton*, 4> m_optForma{};
  std::array<EtiquetaClic*, 4> m_lbR{};
  std::array<bool, 4> m_marcas{};
  std::array<EtiquetaClic*, 3> m_lblForma{};
  std::array<EtiquetaClic*, 14> m_divi{};
  std::array<QLabel*, 4> m_titulos{};
  QWidget* m_c3x3 = nullptr;
  QWidget* m_c2x2 = nullptr;
  EtiquetaClic* m_mas = nullptr;
  EtiquetaClic* m_menos = nullptr;
};

// The picture of shape k (0 circle, 1 square, 2 rounded square), drawn in
// code, `lado` pixels.
QPixmap DibujoForma(int forma, int lado, const QColor& color);

}  // namespace zev::identif
