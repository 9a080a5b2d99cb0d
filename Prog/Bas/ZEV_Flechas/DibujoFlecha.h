#pragma once

// The arrow of the arrows exercise as geometry and as a drawing: for each
// direction 1..9 (5 none) the tail, the tip and the ends of the two head
// strokes for a box centred on (cx, cy) at a scale, and the arrow drawn
// with an open head or a closed narrow one. The program draws it on its
// arrow box; the data generator draws the instruction screen's picture
// with the same code.

#include <QColor>
#include <QPointF>

#include <array>

class QPainter;

namespace zev::flechas {

using PuntosFlechas = std::array<std::array<QPointF, 4>, 10>;

// L the arrow length in per cent of half the scale: h = S L / 800, the
// shaft 4h long in every direction, each head stroke h times the square
// root of 2 at 45 degrees to it; y grows downwards. Single precision, as
// the points are kept.
PuntosFlechas CalculaPuntos(double cx, double cy, double escala, double longitud);

// The arrow of one direction in the painter's units (the points scaled by
// `unidad`, e.g. 1 / twips per pixel): forma 0 open head, 1 closed narrow
// head whose base is half as wide, its corners rounded to whole units of
// the points. Nothing for direction 5.
void PintaFlecha(QPainter& p, const std::array<QPointF, 4>& puntos, int forma, const QColor& color,
                 int grosorPixeles, double unidad);

}  // namespace zev::flechas
