#pragma once

// The help slides of the tangram, Diapositiva1.JPG to Diapositiva<n>.JPG in
// the sub-folder ZEV_Tangram of each language's help folder: the pieces,
// turning and snapping, the figure chooser and the toggles. Drawing uses
// no randomness, so every build writes the same bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasTangram = 4;

// Language 0 Spanish, 1 English.
QImage DibujaDiapositivaTangram(int j, int idioma);

Resultado GrabaDiapositivasTangram(const QString& carpetaPrograma);

}  // namespace zev
