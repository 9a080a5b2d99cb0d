#pragma once

// True size on the screen: lengths in millimetres become twips through the
// window's size and the physical screen size stored in Comunes, never the
// DPI the system reports; a letter height becomes the font size that
// draws it so high (the twips rule: points = twips per mm × mm / 14.33).

#include <optional>

namespace zev {

inline constexpr double kDivisorLetra = 14.33;

struct EscalaReal {
  double twipsPorMmH = 0;
  double twipsPorMmV = 0;
};

// The window's twips per millimetre across and down; nullopt when Comunes
// holds no usable screen size (nothing is then drawn on a guessed size).
std::optional<EscalaReal> EscalaPantalla(double anchoVentanaTwips, double altoVentanaTwips, double anchoPantalla,
                                         double altoPantalla, bool pulgadas);

// The font size in points whose letters are alturaMm high.
double PuntosLetra(double alturaMm, const EscalaReal& escala);

}  // namespace zev
