/*
 * Computes the points of arrows in eight directions round a centre and paints one of them in
 * either of two shapes. Each entry holds tail, tip and the two barb ends, in that order, which
 * PintaFlecha relies on. Entries are numbered like a numeric keypad: 8 points up, 6 right, 3 down
 * and right.
 */
#include "DibujoFlecha.h"

#include "Numeros.h"

#include <QPainter>
#include <QPen>

#include <cmath>
#include <numbers>

namespace zev::flechas {
namespace {

QPointF Medio(const QPointF& a, const QPointF& b) { return (a + b) / 2; }
QPointF Redondea(const QPointF& p) { return {RedondeaPar(p.x()), RedondeaPar(p.y())}; }

}  // namespace

PuntosFlechas CalculaPuntos(double cx, double cy, double escala, double longitud) {
  // An arrow is 4h long; scale 1 and length 800 give h = 1.
  const float h = static_cast<float>(escala * longitud / 800);
  // A diagonal offset of s on both axes is 2h from the centre, so diagonal arrows are as long as
  // straight ones.
  const float s = h * std::numbers::sqrt2_v<float>;
  auto P = [](double x, double y) { return QPointF(static_cast<float>(x), static_cast<float>(y)); };
  PuntosFlechas pt{};
  pt[8] = {P(cx, cy + 2 * h), P(cx, cy - 2 * h), P(cx - h, cy - h), P(cx + h, cy - h)};
  pt[2] = {P(cx, cy - 2 * h), P(cx, cy + 2 * h), P(cx - h, cy + h), P(cx + h, cy + h)};
  pt[6] = {P(cx - 2 * h, cy), P(cx + 2 * h, cy), P(cx + h, cy + h), P(cx + h, cy - h)};
  pt[4] = {P(cx + 2 * h, cy), P(cx - 2 * h, cy), P(cx - h, cy + h), P(cx - h, cy - h)};
  pt[9] = {P(cx - s, cy + s), P(cx + s, cy - s), P(cx, cy - s), P(cx + s, cy)};
  pt[3] = {P(cx - s, cy - s), P(cx + s, cy + s), P(cx + s, cy), P(cx, cy + s)};
  pt[1] = {P(cx + s, cy - s), P(cx - s, cy + s), P(cx - s, cy), P(cx, cy + s)};
  pt[7] = {P(cx + s, cy + s), P(cx - s, cy - s), P(cx, cy - s), P(cx - s, cy)};
  return pt;
}

void PintaFlecha(QPainter& p, const std::array<QPointF, 4>& pt, int forma, const QColor& color, int grosorPixeles,
                 double unidad) {
  // Tail and tip coincide in an entry CalculaPuntos leaves unset, such as 5, and in an arrow of
  // length zero.
  if (pt[0] == pt[1]) return;
  auto u = [unidad](const QPointF& q) { return q * unidad; };
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPen pluma(color, grosorPixeles);
  pluma.setCapStyle(Qt::RoundCap);
  pluma.setJoinStyle(Qt::RoundJoin);
  p.setPen(pluma);
  p.setBrush(Qt::NoBrush);
  if (forma == 0) {
    p.drawLine(u(pt[0]), u(pt[1]));
    p.drawLine(u(pt[2]), u(pt[1]));
    p.drawLine(u(pt[1]), u(pt[3]));
  } else {
    // Rounding comes before scaling by `unidad`. For entry 6 with h = 100 round 0, m1 is (100, 0),
    // and m2 and m3 are (100, -50) and (100, 50): a closed head half as wide as the barbs.
    const QPointF m1 = Redondea(Medio(pt[2], pt[3]));
    const QPointF m2 = Redondea(Medio(m1, pt[3]));
    const QPointF m3 = Redondea(Medio(m1, pt[2]));
    const QPointF linea[] = {u(pt[0]), u(m1), u(m2), u(pt[1]), u(m3), u(m1)};
    p.drawPolyline(linea, 6);
  }
  p.restore();
}

}  // namespace zev::flechas
