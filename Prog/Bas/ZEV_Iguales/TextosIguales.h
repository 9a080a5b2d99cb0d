#pragma once

// The texts the equal and different groups exercises carry for language
// tables that cannot be read: Spanish for the language index 0, English
// for any other.

#include "TextosEjercicio.h"

namespace zev::iguales {

TextosEjercicio TextosIncorporadosIguales(int lengua);

}  // namespace zev::iguales
