#pragma once

// The metronome's own texts for when its language tables cannot be read:
// Spanish for language 0, English for any other. The program always goes
// on with them.

#include "TextosEjercicio.h"

namespace zev::metronomo {

TextosEjercicio TextosIncorporadosMetronomo(int lengua);

}  // namespace zev::metronomo
