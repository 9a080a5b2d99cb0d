#pragma once

// The help slides of the parquetry, Diapositiva1.jpg to Diapositiva<n>.jpg
// in the sub-folder ZEV_Parquetry of each language's help folder: the model
// and the work field, the pieces, the transformations, the silhouette and
// the plan of the play screen. Drawing uses no randomness, so every build
// writes the same bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasParquetry = 5;

// Language 0 Spanish, 1 English.
QImage DibujaDiapositivaParquetry(int j, int idioma);

Resultado GrabaDiapositivasParquetry(const QString& carpetaPrograma);

}  // namespace zev
