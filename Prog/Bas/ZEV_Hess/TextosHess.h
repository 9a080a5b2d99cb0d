#pragma once

// The Hess test's built-in texts, Spanish for language 0 and English for
// any other: the program takes them when the installed tables cannot be
// read, and goes on. They are laid out as the tables' lines, so that every
// caption is filled the one way; the two texts that the tables compose
// from other lines come whole.

#include "TextosEjercicio.h"

#include <QString>

#include <array>

namespace zev::hess {

inline constexpr int kLineasGeneral = 124;
inline constexpr int kLineasIdioma = 392;

TextosEjercicio TablasIncorporadas(int lengua);

// The eye notice and the eye-measurement caption, right eye then left.
std::array<QString, 2> AvisoIncorporado(int lengua);
std::array<QString, 2> MedidaIncorporada(int lengua);

}  // namespace zev::hess
