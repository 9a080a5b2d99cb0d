#pragma once

// The geoboard's texts: the lines it reads of General and Idioma, in
// Spanish and English, for when its language tables cannot be read or
// lack a line (the program always comes up, never with "Error en idioma"),
// and the lines where the installed tables hold another program's text.

#include "TextosEjercicio.h"

#include <QString>

namespace zev::geoboard {

inline constexpr int kLineasGeneral = 307;
inline constexpr int kLineasIdioma = 381;

TextosEjercicio TextosIncorporadosGeoboard(int lengua);

// A line between single blanks, as the tips show it.
QString Acolchado(const QString& texto);

// The working time's caption from its line: "<line 167> (min)".
QString CaptionTiempo(const TextosEjercicio& t);

}  // namespace zev::geoboard
