#pragma once

// The texts the tic-tac exercise carries for when its language tables
// cannot be read: the lines it reads of General and Idioma, in Spanish and
// in English, as tables of the shell's numbering.

#include "TextosEjercicio.h"

#include <QString>

namespace zev::tictac {

// Spanish for language 0, English for any other.
TextosEjercicio TextosIncorporadosTicTac(int lengua);

// The instruction screen's four lines where Grupos cannot be read.
QString AvisoIncorporado(int k, int lengua);

}  // namespace zev::tictac
