#pragma once

// The texts the ping-pong game carries for when its language tables cannot
// be read: the lines it reads of General and Idioma, in Spanish and in
// English, as tables of the shell's numbering.

#include "TextosEjercicio.h"

#include <QString>

namespace zev::pingpong {

// Spanish for language 0, English for any other.
TextosEjercicio TextosIncorporadosPingPong(int lengua);


}  // namespace zev::pingpong
