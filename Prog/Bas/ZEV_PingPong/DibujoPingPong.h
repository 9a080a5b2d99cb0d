#pragma once

// One frame of the ping-pong field drawn into an image: the frame pieces,
// the pad, each ball in play where it stands a given time after the last
// step, and the score under the left stub. Twips are turned into the
// image's logical pixels.

#include "JuegoPingPong.h"

#include <QColor>

class QImage;

namespace zev::pingpong {

struct ColoresCampo {
  QColor fondo, marco, pala, bola;
};

void DibujaCampo(QImage& imagen, const JuegoPingPong& juego, const ColoresCampo& colores, double desdePasoSegundos);

}  // namespace zev::pingpong
