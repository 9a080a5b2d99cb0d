#pragma once

// The help slides of the central-peripheral tachistoscope,
// Diapositiva1.JPG to Diapositiva<n>.JPG in the sub-folder ZEV_ZorIR of
// each language's help folder; the program shows the function-key page
// after them. Drawing uses no randomness, so every build writes the same
// bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasZorIR = 4;

// Language 0 Spanish, 1 English.
QImage DibujaDiapositivaZorIR(int j, int idioma);

Resultado GrabaDiapositivasZorIR(const QString& carpetaPrograma);

}  // namespace zev
