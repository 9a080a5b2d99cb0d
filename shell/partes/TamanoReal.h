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

// A letter size in millimetres with its two spacings (percentages of the
// font size): twips per millimetre across and down from the window's size
// and the screen's in millimetres, the font size by the rule and the
// spacings, 7 x percentage x font size / 100 twips. All zero across (and
// down) when that side of the screen has no size.
struct MedidasLetra {
  double twipsPorMmH = 0;
  double twipsPorMmV = 0;
  double puntos = 0;
  double espacioH = 0;
  double espacioV = 0;
};
MedidasLetra CalculaMedidasLetra(double anchoVentanaTwips, double altoVentanaTwips, double anchoPantallaMm,
                                 double altoPantallaMm, double tamanoMm, double porcentajeH, double porcentajeV);

// The size rule assumes a font whose capitals stand 20 / 14.33 of the
// font size tall (Arial). The factor by which a font size from the rule is
// multiplied so that the capitals of the font actually installed under
// letra's name stand the letter height; measured once per family and style.
double EscalaLetraReal(const QFont& letra);

// Gives letra the point size that draws its capitals as high as the rule's
// font size in points means (never below minimo).
void FijaPuntosReales(QFont& letra, double puntos, double minimo = 1.0);

}  // namespace zev
