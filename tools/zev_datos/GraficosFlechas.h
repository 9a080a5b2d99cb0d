#pragma once

// The pictures of the arrows exercise's instruction screen, in the program
// folder's Graficos: ImgFlecha0.png, the exercise's own up-right arrow with
// an open head in the default normal colours, 306 x 306, and ImgMano.png, a
// black pointing hand on a transparent ground. Drawing uses no randomness,
// so every build writes the same bytes.

#include <QImage>

#include "Resultado.h"

namespace zev {

QImage DibujaImgFlecha();
QImage DibujaImgMano();

Resultado GrabaGraficosFlechas(const QString& carpeta);

}  // namespace zev
