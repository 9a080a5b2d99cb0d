/*
 * Draws one of five arrow symbols around a centre: 1 to 3 are arcs with one arrowhead, 4 and 5 a
 * vertical and a horizontal line with a head at both ends. Other numbers draw nothing, and the
 * painter gets its own brush back at the end.
 */
#include "SimboloOperacion.h"

#include <QPainter>
#include <QPolygonF>

#include <numbers>

namespace zev {
namespace {

void Triangulo(QPainter& p, QPointF a, QPointF b, QPointF c) {
  const QPolygonF t{a, b, c};
  p.drawPolygon(t);
}

// Qt counts arc angles in sixteenths of a degree, counter-clockwise from
// 3 o'clock, as the symbols do.
void Arco(QPainter& p, QPointF c, double r, double desde, double hasta) {
  double barrido = hasta - desde;
  // An arc that passes 3 o'clock ends on a smaller angle than it starts: from 3π/2 to π/2 the
  // difference is -π, and adding 2π gives the half turn, 180 × 16 = 2880 units.
  if (barrido < 0) barrido += 2 * std::numbers::pi;
  const double grados = 180 / std::numbers::pi;
  p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), static_cast<int>(desde * grados * 16),
            static_cast<int>(barrido * grados * 16));
}

}  // namespace

void DibujaOperacion(QPainter& p, int operacion, QPointF c, double r, double q, FactoresPunta f) {
  const double x = c.x(), y = c.y();
  const double pi = std::numbers::pi;
  const double a = f.ancho * q, l = f.alto * q;
  p.save();
  // The arrowheads are filled polygons, so the brush takes the pen's colour to match the lines.
  p.setBrush(p.pen().color());
  switch (operacion) {
    case 1:
      // Screen y grows downwards, so this quarter runs from (x + r, y) up to (x, y - r), with the
      // head's tip at the lower end.
      Arco(p, c, r, 0, pi / 2);
      Triangulo(p, {x + r - q, y - q}, {x + r, y}, {x + r + a, y - l});
      break;
    case 2:
      Arco(p, c, r, 3 * pi / 2, pi / 2);
      Triangulo(p, {x + q, y + r - q}, {x, y + r}, {x + l, y + r + a});
      break;
    case 3:
      Arco(p, c, r, pi / 2, pi);
      Triangulo(p, {x + q - r, y - q}, {x - r, y}, {x - r - a, y - l});
      break;
    case 4:
      p.drawLine(QPointF(x, y + r), QPointF(x, y - r));
      // The tip is the line's end; the base lies q back from it and is 2a wide.
      Triangulo(p, {x, y - r}, {x - a, y - r + q}, {x + a, y - r + q});
      Triangulo(p, {x, y + r}, {x - a, y + r - q}, {x + a, y + r - q});
      break;
    case 5:
      p.drawLine(QPointF(x + r, y), QPointF(x - r, y));
      Triangulo(p, {x - r, y}, {x + q - r, y + a}, {x + q - r, y - a});
      Triangulo(p, {x + r, y}, {x + r - q, y - a}, {x + r - q, y + a});
      break;
    default:
      break;
  }
  p.restore();
}

}  // namespace zev
