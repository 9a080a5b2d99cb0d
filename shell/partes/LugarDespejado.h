#pragma once

// The free place for a panel that opens over the screen (a palette, a
// message): of the places of its size inside the screen's margins and
// below a given top, the one nearest a wished centre that stands clear of
// every occupied rectangle by a gap. The places are tried on a grid of
// 60 twips.

#include "Disposicion.h"

#include <QPointF>

#include <optional>
#include <vector>

namespace zev {

struct PeticionLugar {
  double ancho = 0;
  double alto = 0;
  QPointF centro;
  double anchoPantalla = 0;
  double altoPantalla = 0;
  double arriba = 0;
  double hueco = 60;
  double margen = 120;
};

// Whether r lies within hueco of any of the occupied rectangles.
bool CubreAlguno(const RectTw& r, const std::vector<RectTw>& ocupados, double hueco);

std::optional<RectTw> LugarDespejado(const PeticionLugar& p, const std::vector<RectTw>& ocupados);

}  // namespace zev
