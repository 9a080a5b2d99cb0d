#pragma once

// The texts the group tachistoscope carries for when its language tables
// cannot be read: the lines it reads, in Spanish or in English.

#include "TextosEjercicio.h"

#include <QString>

namespace zev::zodivu {

// Spanish for language 0, English for any other.
TextosEjercicio TextosIncorporadosZodivu(int lengua);

// The caption of the group length row: line 483 without its last three
// characters, then "0 = 5-7)".
QString CaptionLargo(const QString& linea483);

}  // namespace zev::zodivu
