#include "LugarDespejado.h"

#include <algorithm>

namespace zev {

bool CubreAlguno(const RectTw& r, const std::vector<RectTw>& ocupados, double hueco) {
  return std::any_of(ocupados.begin(), ocupados.end(), [&](const RectTw& o) {
    return r.izquierda < o.Derecha() + hueco && o.izquierda - hueco < r.Derecha() && r.arriba < o.Abajo() + hueco &&
           o.arriba - hueco < r.Abajo();
  });
}

// The place chosen is the first of the grid, rows from the top and places
// from the left, of those nearest the centre and clear. Each row is tried
// outwards from the place straight above or below the centre, nearer
// places first (of two as near, the left one), so that its first clear
// place is the row's best; the places of a side within the gap of the
// rectangle that covers the one tried are passed over together, and a row
// no place of which can be nearer than the best so far is not tried at all. The grid, the distances and the test of
// a place are those of a scan of every place, so the place is the same.
std::optional<RectTw> LugarDespejado(const PeticionLugar& p, const std::vector<RectTw>& ocupados) {
  constexpr double kPaso = 60;
  std::vector<double> xs;
  for (double x = p.margen; x + p.ancho <= p.anchoPantalla - p.margen; x += kPaso) xs.push_back(x);
  if (xs.empty()) return std::nullopt;
  const auto dx = [&](size_t k) { return xs[k] + p.ancho / 2 - p.centro.x(); };
  // The first place whose distance across stops falling: rows are tried
  // outwards from it.
  size_t medio = 0;
  while (medio + 1 < xs.size() && dx(medio + 1) * dx(medio + 1) < dx(medio) * dx(medio)) ++medio;
  std::optional<RectTw> mejor;
  double distancia = 0;
  std::vector<RectTw> enFila;
  for (double y = std::max(p.margen, p.arriba); y + p.alto <= p.altoPantalla - p.margen; y += kPaso) {
    const double dy = y + p.alto / 2 - p.centro.y();
    if (mejor && dy * dy >= distancia) continue;
    enFila.clear();
    for (const RectTw& o : ocupados)
      if (y < o.Abajo() + p.hueco && o.arriba - p.hueco < y + p.alto) enFila.push_back(o);
    const auto d = [&](size_t k) { return dx(k) * dx(k) + dy * dy; };
    // The rectangle of the row a place lies within the gap of, if any.
    const auto tapa = [&](size_t k) -> const RectTw* {
      const RectTw r{xs[k], y, p.ancho, p.alto};
      const auto o = std::find_if(enFila.begin(), enFila.end(), [&](const RectTw& o) {
        return r.izquierda < o.Derecha() + p.hueco && o.izquierda - p.hueco < r.Derecha();
      });
      return o == enFila.end() ? nullptr : &*o;
    };
    // Left of the middle downwards (izquierda = index + 1), right of it upwards.
    size_t izquierda = medio + 1, derecha = medio + 1;
    while (izquierda > 0 || derecha < xs.size()) {
      const bool tomaIzquierda =
          izquierda > 0 && (derecha >= xs.size() || d(izquierda - 1) <= d(derecha));
      const size_t k = tomaIzquierda ? --izquierda : derecha++;
      const double dk = d(k);
      if (mejor && dk >= distancia) break;
      if (const RectTw* o = tapa(k)) {
        // Every place beyond it on its side up to that rectangle's far edge
        // lies within its gap too.
        if (tomaIzquierda)
          izquierda = std::min<size_t>(izquierda, std::partition_point(xs.begin(), xs.end(), [&](double x) {
                                                    return !(o->izquierda - p.hueco < x + p.ancho);
                                                  }) - xs.begin());
        else
          derecha = std::max<size_t>(derecha, std::partition_point(xs.begin(), xs.end(), [&](double x) {
                                                return x < o->Derecha() + p.hueco;
                                              }) - xs.begin());
        continue;
      }
      mejor = RectTw{xs[k], y, p.ancho, p.alto};
      distancia = dk;
      break;
    }
  }
  return mejor;
}

}  // namespace zev
