#pragma once

// The help slides of the fusional vergence test, Diapositiva1.jpg to
// Diapositiva<n>.jpg in the sub-folder ZEV_Vergencias of each language's
// help folder. Drawing uses no randomness, so every build writes the same
// bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasVergencias = 3;

// Language 0 Spanish, 1 English.
QImage DibujaDiapositivaVergencias(int j, int idioma);

Resultado GrabaDiapositivasVergencias(const QString& carpetaPrograma);

}  // namespace zev
