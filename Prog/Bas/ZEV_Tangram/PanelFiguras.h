#pragma once

// The figure chooser `Figuras`: a pixel board over the whole window on
// which the figures of one group are drawn as thumbnails, 7 across and 5
// down, with its controls along the top: the exit `IconoSalida2`, the
// group steps `Gmas` ("+") and `Gmenos` ("-") and the frame `Shape3` that
// holds the group's name. What is drawn and what a press does is the
// form's; the panel only holds and places its controls.

#include "TableroPixel.h"

namespace zev {
class EtiquetaClic;
}
class QLabel;

namespace zev::tangram {

// Figures a group shows: 7 columns of 5 rows.
inline constexpr int kColumnasFiguras = 7;
inline constexpr int kFilasFiguras = 5;
inline constexpr int kMaxFigurasGrupo = kColumnasFiguras * kFilasFiguras;

class PanelFiguras final : public TableroPixel {
  Q_OBJECT
 public:
  explicit PanelFiguras(QWidget* ventana);

  EtiquetaClic* IconoSalida2() const { return m_salida; }
  EtiquetaClic* Gmas() const { return m_mas; }
  EtiquetaClic* Gmenos() const { return m_menos; }
  QLabel* Shape3() const { return m_nombre; }

  // The controls along the top for a window anchoTw wide, each control
  // ladoTw square: the exit at (the width - ladoTw - 120, 40), "+" left of
  // it 40 apart, "-" left of "+", the name's frame left of "-".
  void ColocaControles(double anchoTw, double ladoTw);
  // The heading at (x, y) in twips, in letters of at most `pixeles`, made
  // smaller where it would reach the name's frame; where it was drawn.
  QRect EscribeTitulo(const QString& texto, double xTw, double yTw, int pixeles);
  QRect RectTitulo() const { return m_titulo; }

 private:
  EtiquetaClic* m_salida = nullptr;
  EtiquetaClic* m_mas = nullptr;
  EtiquetaClic* m_menos = nullptr;
  QLabel* m_nombre = nullptr;
  QRect m_titulo;
};

}  // namespace zev::tangram
