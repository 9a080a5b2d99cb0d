/*
 * Converts between screen lengths, prism dioptres and minutes of arc with stateless functions.
 */
#include "Prismas.h"

#include <cmath>
#include <numbers>

namespace zev {

double CentimetrosPantalla(double tamano, bool pulgadas) { return pulgadas ? tamano * 2.54 : tamano; }

std::optional<double> DioptriasPorTwip(double pantallaCm, double formaTwips, double distanciaCm) {
  // The negated comparisons refuse NaN as well as zero and negatives.
  if (!(pantallaCm > 0) || !(formaTwips > 0) || !(distanciaCm > 0)) return std::nullopt;
  return 100 * pantallaCm / (formaTwips * distanciaCm);
}

// One dioptre gives atan(0.01) × 10800 / π, about 34.4 minutes.
float PasaAMinutos(float dioptrias) {
  return static_cast<float>(std::atan(dioptrias / 100.0) * 10800 / std::numbers::pi);
}

float PasaADioptrias(float minutos) {
  return static_cast<float>(100 * std::tan(minutos * std::numbers::pi / 10800));
}

}  // namespace zev
