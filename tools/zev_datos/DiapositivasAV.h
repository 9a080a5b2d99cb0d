#pragma once

// The help slides of the visual acuity test: Diapositiva1.jpg to
// Diapositiva<n>.jpg in the sub-folder ZEV_AV of each language's help
// folder (<program folder>/Ayuda and <program folder>/Help). The program
// shows the last slide also as its function-key page. Drawing uses no
// randomness, so every build writes the same bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasAV = 5;

// Language 0 Spanish, 1 English.
QImage DibujaDiapositivaAV(int j, int idioma);

Resultado GrabaDiapositivasAV(const QString& carpetaPrograma);

}  // namespace zev
