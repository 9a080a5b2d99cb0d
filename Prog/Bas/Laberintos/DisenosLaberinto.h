#pragma once

// The pictures of the maze's toggles drawn in code: the entry position
// (random, upper, centre, lower) as a maze's left side with the entry arrow
// at its height, or a question mark where it is drawn at random.

#include <QPixmap>

namespace zev::laberinto {

QPixmap ImagenEntrada(int posicion);
QPixmap ImagenChispa();

}  // namespace zev::laberinto
