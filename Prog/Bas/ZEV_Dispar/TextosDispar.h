#pragma once

// The texts the fixation disparity test carries for when its language
// tables cannot be read: the lines it reads of General and Idioma, in
// Spanish and in English, as tables of the shell's numbering; and the
// instruction screen's lines as the screen was designed.

#include "TextosEjercicio.h"

#include <QString>

#include <array>

namespace zev::dispar {

// Spanish for language 0, English for any other.
TextosEjercicio TextosIncorporadosDispar(int lengua);

// The instruction lines shown when Grupos gives none: the three lines of
// the screen and the line that asks for a click, in Spanish whatever the
// language.
const std::array<QString, 4>& AvisoDiseno();

// The reading labels and the unit after a reading as the built-in texts
// give them: the lines they come from otherwise are the results panel's
// short captions.
QString EtiquetaLecturaIncorporada(bool horizontal, int lengua);
QString UnidadLecturaIncorporada(int lengua);

}  // namespace zev::dispar
