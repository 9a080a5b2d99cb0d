/*
 * Cuts the sessions down to one condition for the chart and computes a scale from the full set.
 */
#include "ProgresoVergencias.h"

#include "Numeros.h"

#include <algorithm>

namespace zev::vergencias {

std::vector<SesionProgreso> SesionesCondicion(const std::vector<SesionProgreso>& todas, int c) {
  std::vector<SesionProgreso> s;
  // A condition outside 0 to 3 is taken as the nearest one; c = 2 starts at value 6.
  const size_t b = 3 * static_cast<size_t>(std::clamp(c, 0, 3));
  for (const SesionProgreso& t : todas) {
    const auto v = [&](size_t k) { return t.valores.size() == 12 ? t.valores[b + k] : 0.0; };
    s.push_back({t.etiqueta, {v(1), v(2), v(0)}, t.elegida});
  }
  return s;
}

RangoProgreso EscalaVergencias(const std::vector<SesionProgreso>& todas) {
  double mayor = 0, menor = 0;
  for (const SesionProgreso& s : todas)
    for (double v : s.valores) {
      mayor = std::max(mayor, v);
      menor = std::min(menor, v);
    }
  // A highest mean of 12.3 gives 13, while 12.0 stays at 12.
  return {static_cast<double>(Int(menor - 0.9)), static_cast<double>(Int(mayor + 0.9))};
}

}  // namespace zev::vergencias
