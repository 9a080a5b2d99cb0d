#pragma once

// The texts the ping-pong game carries for when its language tables cannot
// be read: the lines it reads of General and Idioma, in Spanish and in
// English, as tables of the shell's numbering.

#include "TextosEjercicio.h"

#include <QString>

namespace zev::pingpong {

// Spanish for language 0, English for any other.
TextosEjercicio TextosIncorporadosPingPong(int lengua);

// The caption of the time row of the data panel as the built-in texts give
// it: the line it comes from otherwise names the playing time.
QString CaptionTiempoIncorporado(int lengua);

}  // namespace zev::pingpong
