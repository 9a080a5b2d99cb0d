#pragma once

// The arrows exercise's own texts for when its language tables cannot be
// read: Spanish for language 0, English for any other.

#include "TextosEjercicio.h"

namespace zev::flechas {

TextosEjercicio TextosIncorporadosFlechas(int lengua);

}  // namespace zev::flechas
