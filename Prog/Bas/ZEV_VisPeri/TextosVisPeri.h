#pragma once

// The peripheral vision exercise's own texts for when its language tables
// cannot be read: Spanish for language 0, English for any other.

#include "TextosEjercicio.h"

namespace zev::visperi {

inline constexpr int kLineasGeneral = 307;
inline constexpr int kLineasIdioma = 599;

TextosEjercicio TextosIncorporadosVisPeri(int lengua);

}  // namespace zev::visperi
