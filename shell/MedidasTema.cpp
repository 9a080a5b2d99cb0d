/*
 * Derives toolbar and panel sizes from the screen height, rounding at each step so later sizes
 * build on whole twips.
 */
#include "MedidasTema.h"

#include "Numeros.h"

namespace zev {

MedidasTema CalculaMedidasTema(int altoTwips) {
  const double H = altoTwips;
  MedidasTema m;
  m.Y = static_cast<int>(RedondeaPar(0.06 * H));
  m.Z = static_cast<int>(RedondeaPar(0.09 * H));
  m.B = static_cast<int>(RedondeaPar(0.8 * m.Z));
  m.m = static_cast<int>(RedondeaPar((m.Z - m.B) / 2.0));
  m.b = static_cast<int>(RedondeaPar(0.056 * H));
  m.T = static_cast<int>(RedondeaPar(1.2 * m.Y));
  return m;
}

std::vector<int> IzquierdasBarra(int anchoTwips, int Z, int n) {
  // Right edge of the centred row: width 20000 with 3 cells of 900 gives 11350, so the lefts are
  // 10450, 9550 and 8650.
  const double derecha = (anchoTwips + static_cast<double>(n) * Z) / 2.0;
  std::vector<int> izquierdas;
  for (int k = 1; k <= n; ++k) izquierdas.push_back(static_cast<int>(RedondeaPar(derecha - k * Z)));
  return izquierdas;
}

}  // namespace zev
