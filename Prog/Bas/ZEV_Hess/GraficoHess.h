#pragma once

// A Hess chart: the screen reduced to the chart's box, the grid through
// the nine target places and, with points, the same paths through the
// recorded points in blue; enlarged, the names of the eye's six muscles
// at its edges.

#include "GeometriaHess.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <array>

namespace zev::hess {

struct DatosGrafico {
  QString titulo;
  double anchoVentanaTw = 0;
  double altoVentanaTw = 0;
  double horizontal = 85;  // Dato(3)
  double vertical = 80;    // Dato(4)
  const PuntosOjo* puntos = nullptr;  // nullptr: the grid alone
  bool ampliado = false;
  std::array<QString, 6> musculos;
};

// The nine target places at screen size, in twips.
Dianas DianasPantalla(double anchoVentanaTw, double altoVentanaTw, double horizontal, double vertical);

// The chart drawn at `pixeles` logical pixels and the device pixel ratio.
QImage DibujaGrafico(QSize pixeles, qreal escalaDispositivo, const DatosGrafico& d);

}  // namespace zev::hess
