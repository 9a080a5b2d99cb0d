#include "LugarDespejado.h"

#include <algorithm>

namespace zev {

bool CubreAlguno(const RectTw& r, const std::vector<RectTw>& ocupados, double hueco) {
  return std::any_of(ocupados.begin(), ocupados.end(), [&](const RectTw& o) {
    return r.izquierda < o.Derecha() + hueco && o.izquierda - hueco < r.Derecha() && r.arriba < o.Abajo() + hueco &&
           o.arriba - hueco < r.Abajo();
  });
}

std::optional<RectTw> LugarDespejado(const PeticionLugar& p, const std::vector<RectTw>& ocupados) {
  constexpr double kPaso = 60;
  std::optional<RectTw> mejor;
  double distancia = 0;
  for (double y = std::max(p.margen, p.arriba); y + p.alto <= p.altoPantalla - p.margen; y += kPaso)
    for (double x = p.margen; x + p.ancho <= p.anchoPantalla - p.margen; x += kPaso) {
      const RectTw r{x, y, p.ancho, p.alto};
      const double dx = x + p.ancho / 2 - p.centro.x();
      const double dy = y + p.alto / 2 - p.centro.y();
      const double d = dx * dx + dy * dy;
      if ((mejor && d >= distancia) || CubreAlguno(r, ocupados, p.hueco)) continue;
      mejor = r;
      distancia = d;
    }
  return mejor;
}

}  // namespace zev
