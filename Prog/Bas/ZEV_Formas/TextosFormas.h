#pragma once

// The size and shape exercise's own texts for when its language tables
// cannot be read: Spanish for language 0, English for any other.

#include "TextosEjercicio.h"

namespace zev::formas {

TextosEjercicio TextosIncorporadosFormas(int lengua);

}  // namespace zev::formas
