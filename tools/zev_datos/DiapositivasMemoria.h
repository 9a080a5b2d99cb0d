#pragma once

// The help slides of the visual memory exercise, Diapositiva1.jpg ..
// Diapositiva4.jpg in <program folder>/Ayuda/ZEV_Memoria and
// <program folder>/Help/ZEV_Memoria: the grid, the three tests, the two
// levels and the keys, each a page with a small drawing of what it tells.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasMemoria = 4;

// Language 0 Spanish, 1 English.
QImage DibujaDiapositivaMemoria(int j, int idioma);

Resultado GrabaDiapositivasMemoria(const QString& carpetaPrograma);

}  // namespace zev
