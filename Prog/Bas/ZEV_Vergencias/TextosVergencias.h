#pragma once

// The vergence test's built-in texts, Spanish for language 0 and English
// for any other: the program takes them when the installed tables cannot
// be read, and goes on. They are laid out as the tables' lines, so every
// caption is filled the one way. The built-in sets have no base words, no
// instruction lines and no results-update messages: those stay empty.

#include "TextosEjercicio.h"

namespace zev::vergencias {

inline constexpr int kLineasGeneral = 307;
inline constexpr int kLineasIdioma = 593;

TextosEjercicio TablasIncorporadas(int lengua);

}  // namespace zev::vergencias
