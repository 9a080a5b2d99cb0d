#pragma once

// The help slides of the equal and different groups exercises,
// Diapositiva1.jpg .. Diapositiva3.jpg in <program folder>/Ayuda/<sub-folder>
// and <program folder>/Help/<sub-folder> (ZEV_Iguales, ZEV_Distintos): the
// screen and its task, answers and hints, the toggles; each a page with a
// small drawing of what it tells.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasIguales = 3;

// igual: the equal groups exercise; language 0 Spanish, 1 English.
QImage DibujaDiapositivaIguales(bool igual, int j, int idioma);

Resultado GrabaDiapositivasIguales(const QString& carpetaPrograma);

}  // namespace zev
