#pragma once

// The help slides of the logic cards game, Diapositiva1.jpg to
// Diapositiva4.jpg in the sub-folder ZEV_Cartas of each language's help
// folder: the board, the conditions, the answers and the report. The cards
// on them are drawn by the program's own card drawing in its default
// colours; nothing is random, so every build writes the same bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasCartas = 4;

// Language 0 Spanish, 1 English.
QImage DibujaDiapositivaCartas(int j, int idioma);

Resultado GrabaDiapositivasCartas(const QString& carpetaPrograma);

}  // namespace zev
