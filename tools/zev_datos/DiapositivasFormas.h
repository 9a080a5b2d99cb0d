#pragma once

// The help slides of the size and shape exercise, Diapositiva1.jpg to
// Diapositiva<n>.jpg in the sub-folder ZEV_Formas of each language's help
// folder, each its text over a drawing made with the program's own code
// (model and copy, the pad and keys, the grades, the option pictures).
// Drawing uses no randomness, so every build writes the same bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasFormas = 4;

// Slide j (from 0) in language 0 (Spanish) or 1 (English).
QImage DibujaDiapositivaFormas(int j, int idioma);

Resultado GrabaDiapositivasFormas(const QString& carpetaPrograma);

}  // namespace zev
