#pragma once

// The texts the stereo acuity test carries for when its language tables
// cannot be read: the lines it reads of General and Idioma, in Spanish and
// in English, as tables of the shell's numbering; and the instruction
// screen's lines as the screen was designed.

#include "TextosEjercicio.h"

#include <QString>

#include <array>

namespace zev::estereo {

// Spanish for language 0, English for any other.
TextosEjercicio TextosIncorporadosEstereo(int lengua);

// The instruction lines shown when Grupos gives none: the four lines of
// the screen and the line that asks for a click, in Spanish whatever the
// language.
const std::array<QString, 5>& AvisoDiseno();

}  // namespace zev::estereo
