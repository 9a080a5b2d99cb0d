#pragma once

// The identification exercise's own texts for when its language tables
// cannot be read, or lack a line it reads: Spanish for language 0, English
// for any other.

#include "TextosEjercicio.h"

#include <QString>

namespace zev::identif {

TextosEjercicio TextosIncorporadosIdentif(int lengua);

// The instruction panel's lines (Grupos 96, 97 and 98 joined, 99) in the
// language, for when the Grupos table cannot be read.
QString RotuloIncorporado(int linea, int lengua);

}  // namespace zev::identif
