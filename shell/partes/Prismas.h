#pragma once

// Screen offsets as prism dioptres and minutes of arc, for the binocular
// tests that turn a displacement on the screen into a deviation at the
// working distance: a displacement of d cm seen at D cm is 100 d / D prism
// dioptres, so one twip of a form W twips wide on a screen S cm wide is
// 100 S / (W D) prism dioptres.

#include <optional>

namespace zev {

// A screen length of Comunes in centimetres: inches × 2.54 with the flag.
double CentimetrosPantalla(double tamano, bool pulgadas);

// Prism dioptres per twip along a screen length (width for horizontal,
// height for vertical readings); nullopt when a length or the distance is
// not positive, as no reading can be taken on such a screen.
std::optional<double> DioptriasPorTwip(double pantallaCm, double formaTwips, double distanciaCm);

// atan(P / 100) × 10800 / π, in single precision as the tests show it.
float PasaAMinutos(float dioptrias);
// The inverse: 100 × tan(m × π / 10800).
float PasaADioptrias(float minutos);

}  // namespace zev
