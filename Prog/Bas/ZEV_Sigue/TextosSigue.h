#pragma once

// The texts the pursuit carries for when its language tables cannot be
// read: the lines it reads of General and Idioma, in Spanish and English,
// as tables of the shell's numbering; and the captions whose built-in
// text is not the installed line with its unit.

#include "TextosEjercicio.h"

#include <QString>

namespace zev::sigue {

TextosEjercicio TextosIncorporadosSigue(int lengua);

// The two results captions as the built-in texts give them.
QString CaptionResultadoIncorporado(int k, int lengua);

}  // namespace zev::sigue
