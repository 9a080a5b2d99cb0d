#pragma once

// The texts the tachistoscope carries for when its language tables cannot
// be read: the lines it reads of General, Idioma and Grupos, in Spanish and
// in English, as tables of the shell's numbering.

#include "TextosEjercicio.h"

namespace zev::zedu {

// Spanish for language 0, English for any other.
TextosEjercicio TextosIncorporadosZedU(int lengua);

}  // namespace zev::zedu
