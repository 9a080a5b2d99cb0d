#pragma once

// The central tachistoscope's own texts, for when its language tables
// cannot be read: Spanish for language 0, English for any other.

#include "TextosEjercicio.h"

namespace zev::zorir {

TextosEjercicio TextosIncorporadosZorIR(int lengua);

}  // namespace zev::zorir
