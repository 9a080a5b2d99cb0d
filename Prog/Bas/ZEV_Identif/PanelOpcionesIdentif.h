#pragma once

// The identification exercise's settings under the data panel, in three
// frames: the shape of the figures with their pictures (FrmForma:
// OptForma, LblForma), the stimulus type with its result marks (FrmTipo:
// OptTipo, LbR) and the screen divisions that take part (FrmCuadrantes:
// Divi(1..9) in C3X3, Divi(10..13) in C2X2); and the target chooser
// (FrmBlanco, a frame of its own on the window: the step
// buttons CmdMas and CmdMenos, and the target editors Dato(5) the digit,
// Dato(6) the letter and Ventana the symbol's character in a frame SHT,
// which stay hidden: the target is seen in the preview). It reports
// clicks; the form decides what follows.

#include "OpcionesIdentif.h"

#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zev {
class EtiquetaClic;
}

namespace zev::identif {

class PanelOpcionesIdentif final : public QWidget {
  Q_OBJECT
 public:
  // The chooser's height, three rows of 615 twips.
  static constexpr double kAltoBlancoTw = 3 * 615;
  // The chooser's frame is made on `ventana`, the options on `padre`.
  PanelOpcionesIdentif(QWidget* padre, QWidget* ventana);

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
  // The three frames: 0 shape, 1 type, 2 quadrants.
  QFrame* Marco(int k) const { return m_marcos.at(k); }
  // How the frames stand: side by side (shape, type, quadrants), or, where
  // the screen is too narrow for that row, in two columns (type over
  // shape, the quadrants beside them).
  enum class Disposicion { EnFila, EnColumnas };
  void FijaDisposicion(Disposicion d);
  Disposicion disposicion() const { return m_disposicion; }
  // The panel's width with its frames close together, each as wide as its
  // texts, in twips, in the given arrangement.
  double AnchoJunto(Disposicion d) const;
  // The panel's height in its arrangement, in twips: one frame high in a
  // row, two in columns.
  double AltoTw() const;
  // The panel `anchoTw` wide (never narrower than its frames close
  // together): in a row, with the room left spread in four equal gaps
  // g = (width - the three widths) \ 4, the first frame at g; in columns,
  // the quadrants frame at the right edge.
  void Reparte(double anchoTw);
  // The target chooser, a frame of its own on the window (FrmBlanco),
  // which the form places under the colour panel.
  QWidget* FrmBlanco() const { return m_frmBlanco; }
  // Its size in twips: the colour panel's width, three rows high; the step
  // buttons at a seventh and four sevenths of the width, two fifths down.
  void DimensionaBlanco(double anchoTw);
  // The target editors: Dato(5), Dato(6), Ventana and its frame SHT.
  QLineEdit* Dato5() const { return m_dato5; }
  QLineEdit* Dato6() const { return m_dato6; }
  QLabel* Ventana() const { return m_ventana; }
  QFrame* SHT() const { return m_sht; }
  // The target's digit, letter and symbol character into the editors.
  void MuestraBlanco(const Blanco& b);
  // The editors hidden (OcultaBlanco).
  void OcultaBlanco();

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
  std::array<QFrame*, 3> m_marcos{};
  Disposicion m_disposicion = Disposicion::EnFila;
  // The frames' widths fitted to their texts, in pixels.
  std::array<int, 3> AnchosMarcos() const;
  QWidget* m_c3x3 = nullptr;
  QWidget* m_c2x2 = nullptr;
  EtiquetaClic* m_mas = nullptr;
  EtiquetaClic* m_menos = nullptr;
  QWidget* m_frmBlanco = nullptr;
  QLineEdit* m_dato5 = nullptr;
  QLineEdit* m_dato6 = nullptr;
  QLabel* m_ventana = nullptr;
  QFrame* m_sht = nullptr;
};

// The picture of shape k (0 circle, 1 square, 2 rounded square), drawn in
// code, `lado` pixels.
QPixmap DibujoForma(int forma, int lado, const QColor& color);

}  // namespace zev::identif
