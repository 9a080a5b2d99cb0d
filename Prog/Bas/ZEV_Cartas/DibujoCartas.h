#pragma once

// The cards drawn into the board's picture: a black box turned into the
// card face by a flood fill, then one to three figures outlined in the
// dense colour of the card's colour and flood-filled with the colour of
// its fill. Drawn without antialiasing, pixel for pixel, because the fills
// read exact colours: where colours coincide the fills spread, as the
// cards have always been drawn.

#include "JuegoCartas.h"
#include "PrefeCartas.h"

#include <QColor>

#include <array>

class QImage;

namespace zev::cartas {

// Row 0 the dense colour of each figure colour, row 1 the light one, row 2
// the card face for all three.
using TablaFiguras = std::array<std::array<QColor, 3>, 3>;

struct ColoresTablero {
  QColor fondo;  // role 0
  QColor cara;   // role 1
  TablaFiguras figuras;
};

// The board's colours from the ten roles of one colour mode (1 or 2).
ColoresTablero ColoresDeModo(const ColoresCartas& colores, int modo);

// One card centred at (x, y) with half-sizes w and h, in the picture's
// pixels.
void DibujaCarta(QImage& imagen, int carta, int x, int y, int w, int h, const TablaFiguras& tabla);

// The board cleared to the background and every occupied slot drawn; the
// slots are in twips, turned into the picture's pixels.
void DibujaTablero(QImage& imagen, const Geometria& geometria, const ColoresTablero& colores);

}  // namespace zev::cartas
