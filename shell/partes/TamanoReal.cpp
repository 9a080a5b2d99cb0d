#include "TamanoReal.h"

#include <cmath>

namespace zev {

std::optional<EscalaReal> EscalaPantalla(double anchoVentanaTwips, double altoVentanaTwips, double anchoPantalla,
                                         double altoPantalla, bool pulgadas) {
  const double mmPorUnidad = pulgadas ? 25.4 : 10;
  const double anchoMm = anchoPantalla * mmPorUnidad;
  const double altoMm = altoPantalla * mmPorUnidad;
  if (!(anchoMm > 1) || !(altoMm > 1) || !std::isfinite(anchoMm) || !std::isfinite(altoMm)) return std::nullopt;
  if (!(anchoVentanaTwips > 0) || !(altoVentanaTwips > 0)) return std::nullopt;
  return EscalaReal{anchoVentanaTwips / anchoMm, altoVentanaTwips / altoMm};
}

double PuntosLetra(double alturaMm, const EscalaReal& escala) { return alturaMm * escala.twipsPorMmH / kDivisorLetra; }

}  // namespace zev
