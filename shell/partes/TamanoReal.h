#pragma once

// True size on the screen: lengths in millimetres become twips through the
// window's size and the physical screen size stored in Comunes, never the
// DPI the system reports; a letter height becomes the font size that
// draws it so high (the twips rule: points = twips per mm × mm / 14.33).

// Qt
#include <QFont>
// std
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

// The size rule assumes a font whose capitals stand 20 / 14.33 of the
// font size tall (Arial). The factor by which a font size from the rule is
// multiplied so that the capitals of the font actually installed under
// letra's name stand the letter height; measured once per family and style.
double EscalaLetraReal(const QFont& letra);

// Gives letra the point size that draws its capitals as high as the rule's
// font size in points means (never below minimo).
void FijaPuntosReales(QFont& letra, double puntos, double minimo = 1.0);

}  // namespace zev
