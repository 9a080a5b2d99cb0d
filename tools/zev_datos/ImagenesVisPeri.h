#pragma once

// The pictures of the peripheral vision exercise, in the installation's
// Fotos folder: the target icons (Icono1.ico ...: a star, an aircraft, a
// bird, a ball, a heart, a fish, a butterfly, a sun) and the hundred
// background photos Foto00.jpg ... Foto99.jpg, ten themed sets of ten
// scenes (the sea, mountains, a forest, a city at night, the desert,
// space, a garden, winter, under the sea, the countryside). Every draw is
// seeded, so every build writes the same bytes.

#include "Resultado.h"

#include <QImage>
#include <QString>

#include <vector>

namespace zev {

// The icons in their listing order, each as its picture.
std::vector<QImage> DibujaIconosVisPeri();
// Scene j (0..9) of set s (1..10).
QImage DibujaFotoVisPeri(int grupo, int j);

Resultado GrabaFotosVisPeri(const QString& carpetaFotos);

}  // namespace zev
