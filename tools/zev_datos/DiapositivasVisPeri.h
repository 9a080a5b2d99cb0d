#pragma once

// The help slides of the peripheral vision exercise, Diapositiva1.jpg to
// Diapositiva<n>.jpg in the sub-folder ZEV_VisPeri of each language's help
// folder: the fixation frame, the flash of the icon, the click inside the
// ring, the typed character and the photo backgrounds, each its text over
// a drawing of the field. Drawing uses no randomness, so every build
// writes the same bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasVisPeri = 5;

// Slide j (from 0) in language 0 (Spanish) or 1 (English).
QImage DibujaDiapositivaVisPeri(int j, int idioma);

Resultado GrabaDiapositivasVisPeri(const QString& carpetaPrograma);

}  // namespace zev
