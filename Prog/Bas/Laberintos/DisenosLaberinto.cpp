/*
 * Paints two small pictures with QPainter, each on a new pixmap: a board outline with an arrow or
 * a question mark at its left, and a spiked star. Neither function keeps any state between calls.
 */
#include "DisenosLaberinto.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zev::laberinto {

QPixmap ImagenEntrada(int posicion) {
  constexpr int kLado = 64;
  QPixmap p(kLado, kLado);
  p.fill(QColor(233, 237, 244));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // The board's outline, open on the left where the entry is.
  const QColor tinta(0, 0, 128);
  g.setPen(QPen(tinta, 4));
  g.drawRect(QRectF(22, 8, 34, 48));
  // The filled shapes below have no outline. The question mark needs the pen set again, because
  // text is drawn with it.
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0, 160, 0));
  if (posicion < 1 || posicion > 3) {
    QFont letra(QStringLiteral("Arial"));
    letra.setPixelSize(30);
    letra.setBold(true);
    g.setFont(letra);
    g.setPen(tinta);
    g.drawText(QRectF(0, 8, 22, 48), Qt::AlignCenter, QStringLiteral("?"));
    return p;
  }
  // The outline's height of 48 is split into three bands and the arrow goes to the middle of one:
  // positions 1, 2 and 3 give y = 16, 32 and 48.
  const double y = 8 + 48.0 * (2 * posicion - 1) / 6.0;
  g.setBrush(QColor(233, 237, 244));
  // Wipes a gap in the outline's left side with the background colour. It must come before the
  // arrow, which passes through it.
  g.drawRect(QRectF(18, y - 7, 8, 14));
  QPainterPath flecha;
  flecha.moveTo(4, y - 5);
  flecha.lineTo(16, y - 5);
  flecha.lineTo(16, y - 10);
  flecha.lineTo(28, y);
  flecha.lineTo(16, y + 10);
  flecha.lineTo(16, y + 5);
  flecha.lineTo(4, y + 5);
  flecha.closeSubpath();
  g.setBrush(QColor(0, 160, 0));
  g.drawPath(flecha);
  return p;
}

QPixmap ImagenChispa() {
  constexpr int kLado = 48;
  QPixmap p(kLado, kLado);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // Long points on the axes, short ones between them.
  QPainterPath chispa;
  const QPointF c(kLado / 2.0, kLado / 2.0);
  for (int k = 0; k < 16; ++k) {
    // Sixteen points, 22.5 degrees apart. Odd ones are the inner notches at radius 5, multiples of
    // 4 lie on the axes at 23, and the rest on the diagonals at 14.
    const double radio = k % 2 == 1 ? 5.0 : (k % 4 == 0 ? 23.0 : 14.0);
    const double angulo = k * 3.14159265358979 / 8;
    const QPointF punto = c + QPointF(radio * std::cos(angulo), -radio * std::sin(angulo));
    if (k == 0) chispa.moveTo(punto);
    else chispa.lineTo(punto);
  }
  chispa.closeSubpath();
  g.setPen(QPen(QColor(255, 128, 0), 2));
  g.setBrush(QColor(255, 230, 0));
  g.drawPath(chispa);
  return p;
}

}  // namespace zev::laberinto
