#pragma once

// The help slides of the counting exercise, Diapositiva1.jpg ..
// Diapositiva4.jpg in <program folder>/Ayuda/ZEV_Cuenta and
// <program folder>/Help/ZEV_Cuenta: the screen, how to answer, the keypad
// and the toggles, each a page with a small drawing of what it tells.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasCuenta = 4;

// Language 0 Spanish, 1 English.
QImage DibujaDiapositivaCuenta(int j, int idioma);

Resultado GrabaDiapositivasCuenta(const QString& carpetaPrograma);

}  // namespace zev
