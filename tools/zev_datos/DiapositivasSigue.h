#pragma once

// The help slides of the pursuit, Diapositiva1.JPG to Diapositiva<n>.JPG in
// the sub-folder ZEV_Sigue of each language's help folder. Drawing uses no
// randomness, so every build writes the same bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasSigue = 4;

// Language 0 Spanish, 1 English.
QImage DibujaDiapositivaSigue(int j, int idioma);

Resultado GrabaDiapositivasSigue(const QString& carpetaPrograma);

}  // namespace zev
