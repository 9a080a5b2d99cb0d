#pragma once

// The help slides of the maze (Diapositiva1.jpg ... in ZEV_Maze) and of
// the path (Diapositiva1.JPG ... in ZEV_Path), in each language's help
// folder: the board, naming the exit, tracing the way and the keys.
// Drawing uses no randomness, so every build writes the same bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasLaberinto = 4;

// Language 0 Spanish, 1 English; `camino` the path's slides.
QImage DibujaDiapositivaLaberinto(int j, int idioma, bool camino);

Resultado GrabaDiapositivasLaberinto(const QString& carpetaPrograma);

}  // namespace zev
