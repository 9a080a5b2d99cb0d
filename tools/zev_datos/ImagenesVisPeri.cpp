/*
 * Paints ten sets of ten landscape pictures and eight icons, and saves them as JPG and ICO files.
 * GrabaFotosVisPeri makes the folder, writes the icons and then asks DibujaFotoVisPeri for one
 * picture at a time; that function picks the scene of the set from kEscenas and gives it a
 * painter, a freshly seeded random engine and the index j. The scenes build on shared helpers for
 * sky, sun, ridges, trees and fish, and paint from back to front, so the order of their calls
 * decides what hides what. The helpers leave their pen and brush on the painter, except Pez, which
 * restores them.
 */
#include "ImagenesVisPeri.h"

#include "PaginaAyuda.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <random>

namespace zev {
namespace {

constexpr int kAncho = 1280;
constexpr int kAlto = 720;
constexpr int kLadoIcono = 128;

using Motor = std::mt19937;

// Each call advances the engine, so adding, dropping or moving one changes whatever is drawn from
// random numbers after it in the same picture. The range takes in a but not b.
double Al(Motor& m, double a, double b) { return std::uniform_real_distribution<double>(a, b)(m); }

// t = 0 gives a and t = 1 gives b. Keep t within 0 to 1, since fromRgbF expects each component in
// that range; the result is opaque whatever the alpha of the inputs.
QColor Mezcla(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}

// hasta is the share of the height to fill, and the gradient is squeezed into it: 0.6 puts the
// colour abajo at y = 432. The rows below keep what they had.
void Cielo(QPainter& p, const QColor& arriba, const QColor& abajo, double hasta = 1.0) {
  QLinearGradient g(0, 0, 0, kAlto * hasta);
  g.setColorAt(0, arriba);
  g.setColorAt(1, abajo);
  p.fillRect(QRectF(0, 0, kAncho, kAlto * hasta), g);
}

void Astro(QPainter& p, QPointF c, double r, const QColor& color) {
  QRadialGradient g(c, r * 2.2);
  g.setColorAt(0, color);
  // The gradient is 2.2 r wide, so the colour stays solid up to 0.45 * 2.2 = 0.99 r, and the glow
  // fades over the rest. For r = 40 the disc ends near 40 and the glow at 88.
  g.setColorAt(0.45, color);
  // The outer stop is the same colour with no opacity, so the glow fades into whatever lies behind
  // it instead of towards another colour.
  QColor halo = color;
  halo.setAlpha(0);
  g.setColorAt(1, halo);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r * 2.2, r * 2.2);
}

// A ridge of hills or mountains across the picture from its base line up.
QPainterPath Cordillera(QPainter& p, Motor& m, double base, double alto, double aspereza, const QColor& color) {
  QPainterPath camino(QPointF(0, kAlto));
  const int pasos = 24;
  double y = base - Al(m, 0, alto);
  for (int i = 0; i <= pasos; ++i) {
    y = std::clamp(y + Al(m, -aspereza, aspereza), base - alto, base);
    camino.lineTo(kAncho * i / double(pasos), y);
  }
  camino.lineTo(kAncho, kAlto);
  camino.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPath(camino);
  return camino;
}

void Nube(QPainter& p, QPointF c, double r, const QColor& color) {
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  // The two minus signs cancel, so the outer puffs sit lower and are narrower. With r = 50 the
  // outermost are 70 to the side, 15 down and 32 in half-width, against 50 for the middle one.
  for (int k = -2; k <= 2; ++k) p.drawEllipse(c + QPointF(k * r * 0.7, -std::abs(k) * r * -0.15), r * (1.0 - std::abs(k) * 0.18), r * 0.6);
}

// pie is the foot of the trunk.
void Pino(QPainter& p, QPointF pie, double alto, const QColor& color) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 60, 30));
  p.drawRect(QRectF(pie.x() - alto * 0.04, pie.y() - alto * 0.15, alto * 0.08, alto * 0.15));
  p.setBrush(color);
  for (int k = 0; k < 3; ++k) {
    // The tiers start at 0.1, 0.38 and 0.66 of the height and are 0.45 tall, so each overlaps the
    // next and the tip ends at 1.11 times alto.
    const double y0 = pie.y() - alto * (0.1 + 0.28 * k);
    const double ancho = alto * (0.42 - 0.1 * k);
    p.drawPolygon(QPolygonF({QPointF(pie.x() - ancho, y0), QPointF(pie.x() + ancho, y0),
                             QPointF(pie.x(), y0 - alto * 0.45)}));
  }
}

// c is the centre of the bloom, and the stem hangs 5 r below it. The stem goes first and the
// yellow centre last, to cover the inner ends of the petals.
void Flor(QPainter& p, QPointF c, double r, const QColor& petalo) {
  p.setPen(QPen(QColor(40, 120, 40), r * 0.25));
  p.drawLine(c, c + QPointF(0, r * 5));
  p.setPen(Qt::NoPen);
  p.setBrush(petalo);
  for (int k = 0; k < 6; ++k) {
    const double a = k * std::numbers::pi / 3;
    p.drawEllipse(c + QPointF(std::cos(a) * r, std::sin(a) * r), r * 0.75, r * 0.75);
  }
  p.setBrush(QColor(250, 210, 40));
  p.drawEllipse(c, r * 0.6, r * 0.6);
}

void Pez(QPainter& p, QPointF c, double r, const QColor& color, bool izquierda) {
  // The fish is drawn facing right around the origin and mirrored for the other direction. Saving
  // and restoring keeps the shift and the mirroring, as well as the colours, from reaching later
  // drawing.
  p.save();
  p.translate(c);
  if (izquierda) p.scale(-1, 1);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawEllipse(QPointF(0, 0), r, r * 0.55);
  p.drawPolygon(QPolygonF({QPointF(-r * 0.8, 0), QPointF(-r * 1.6, -r * 0.55), QPointF(-r * 1.6, r * 0.55)}));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(r * 0.5, -r * 0.12), r * 0.16, r * 0.16);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(r * 0.54, -r * 0.12), r * 0.08, r * 0.08);
  p.restore();
}

// Set 1: the sea, from dawn to night.
void Mar(QPainter& p, Motor& m, int j) {
  const double t = j / 9.0;
  const QColor cieloA = Mezcla(QColor(255, 170, 120), QColor(20, 30, 80), t);
  // The mix is smallest at j = 3, where t is about 0.33, so the horizon is warmest there; it
  // reaches 0.7 at j = 9.
  const QColor cieloB = Mezcla(QColor(255, 230, 180), QColor(90, 120, 190), std::abs(t - 0.3));
  Cielo(p, cieloA, cieloB, 0.6);
  // The disc climbs to the right with j, and the last two pictures give it a pale, moonlike
  // colour.
  Astro(p, QPointF(kAncho * (0.2 + 0.06 * j), kAlto * (0.45 - 0.03 * j)), 40, j < 8 ? QColor(255, 240, 170) : QColor(235, 235, 255));
  QLinearGradient agua(0, kAlto * 0.6, 0, kAlto);
  agua.setColorAt(0, Mezcla(QColor(40, 130, 190), QColor(10, 40, 90), t));
  agua.setColorAt(1, Mezcla(QColor(10, 60, 120), QColor(5, 15, 40), t));
  p.fillRect(QRectF(0, kAlto * 0.6, kAncho, kAlto * 0.4), agua);
  p.setPen(QPen(QColor(255, 255, 255, 90), 3));
  for (int k = 0; k < 30; ++k) {
    // The glints end at y = 612, just above the top of the sand, which is at about 626.
    const double y = Al(m, kAlto * 0.63, kAlto * 0.85);
    const double x = Al(m, 0, kAncho);
    p.drawLine(QPointF(x, y), QPointF(x + Al(m, 30, 90), y));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(235, 210, 150));
  p.drawEllipse(QPointF(kAncho * (0.8 - 0.05 * j), kAlto * 1.05), kAncho * 0.45, kAlto * 0.18);
  // The boat appears in pictures 1, 4 and 7. b is the foot of the mast, on the deck, and the hull
  // hangs below it.
  if (j % 3 == 1) {
    p.setBrush(Qt::white);
    const QPointF b(kAncho * 0.6, kAlto * 0.62);
    p.drawPolygon(QPolygonF({b, b + QPointF(0, -110), b + QPointF(70, 0)}));
    p.setBrush(QColor(120, 60, 30));
    p.drawRect(QRectF(b.x() - 60, b.y(), 150, 22));
  }
}

// Set 2: mountains under changing skies.
void Montanas(QPainter& p, Motor& m, int j) {
  Cielo(p, Mezcla(QColor(90, 150, 230), QColor(250, 140, 90), j / 12.0), QColor(220, 235, 250));
  // One to three clouds, drawn before the ranges so that the peaks can cover them.
  for (int k = 0; k < 1 + j % 3; ++k) Nube(p, QPointF(Al(m, 100, 1180), Al(m, 60, 200)), Al(m, 30, 60), QColor(255, 255, 255, 200));
  const QPainterPath lejana = Cordillera(p, m, kAlto * 0.55, kAlto * 0.35, 60 + 6 * j, QColor(120, 130, 160));
  // Snow on the peaks of the far range, down to a line that rises with the season.
  p.save();
  // The far outline is painted again in white, but just above this line: y = 230 for j = 0 and 166
  // for j = 9. The ridge can lie anywhere from 144 to 396, so a peak below the line gets no snow.
  p.setClipRect(QRectF(0, 0, kAncho, kAlto * (0.32 - 0.01 * j)));
  p.fillPath(lejana, QColor(245, 245, 250));
  // Without this the nearer ranges, which start at y = 360 or lower, would be clipped away
  // entirely.
  p.restore();
  Cordillera(p, m, kAlto * 0.72, kAlto * 0.22, 35, Mezcla(QColor(70, 120, 70), QColor(110, 100, 60), j / 9.0));
  Cordillera(p, m, kAlto * 0.9, kAlto * 0.12, 20, QColor(40, 90, 45));
}

// Set 3: a forest of pines, from spring to autumn.
void Bosque(QPainter& p, Motor& m, int j) {
  Cielo(p, QColor(130, 190, 240), QColor(230, 245, 250), 0.7);
  p.fillRect(QRectF(0, kAlto * 0.7, kAncho, kAlto * 0.3), Mezcla(QColor(90, 160, 70), QColor(170, 120, 50), j / 9.0));
  for (int fila = 0; fila < 3; ++fila) {
    const double base = kAlto * (0.72 + 0.1 * fila);
    const double alto = 180 + 90 * fila;
    // The comparison counts as 1 or 0, so just the middle row turns brown with j. The outer mix
    // darkens the rows towards the viewer.
    const QColor verde = Mezcla(Mezcla(QColor(40, 110, 60), QColor(150, 90, 30), j / 9.0 * (fila == 1)), QColor(20, 60, 30), fila / 3.0);
    // Nearer rows hold fewer but taller trees: for j = 2 there are 10, 8 and 6.
    const int n = 8 - fila * 2 + j % 3;
    for (int k = 0; k < n; ++k) Pino(p, QPointF(Al(m, -40, kAncho + 40), base), alto * Al(m, 0.8, 1.2), verde);
  }
}

// Set 4: a city at night, its windows lit.
void Ciudad(QPainter& p, Motor& m, int j) {
  Cielo(p, QColor(10, 10, 40 + 4 * j), QColor(60, 40, 90), 1.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255));
  for (int k = 0; k < 80; ++k) p.drawEllipse(QPointF(Al(m, 0, kAncho), Al(m, 0, kAlto * 0.5)), 1.5, 1.5);
  Astro(p, QPointF(kAncho * (0.1 + 0.08 * j), kAlto * 0.15), 28, QColor(240, 240, 210));
  double x = 0;
  // A building is at least 60 wide, so the loop ends; the last one may run past the right edge.
  while (x < kAncho) {
    const double ancho = Al(m, 60, 160);
    const double alto = Al(m, 150, 480);
    const QRectF r(x, kAlto - alto, ancho, alto);
    p.setBrush(Mezcla(QColor(25, 25, 45), QColor(50, 40, 70), Al(m, 0, 1)));
    p.drawRect(r);
    p.setBrush(QColor(255, 220, 110));
    // The limits keep windows off the walls' edges. A building 60 wide has columns at 10 and 32
    // from its left side, and a slot is lit with a chance of 35 percent at j = 0, rising to 71 at
    // j = 9.
    for (double wy = r.top() + 15; wy < kAlto - 20; wy += 28)
      for (double wx = r.left() + 10; wx < r.right() - 14; wx += 22)
        if (Al(m, 0, 1) < 0.35 + 0.04 * j) p.drawRect(QRectF(wx, wy, 10, 14));
    x += ancho + Al(m, 0, 12);
  }
}

// Set 5: the desert, dunes and cacti.
void Desierto(QPainter& p, Motor& m, int j) {
  Cielo(p, Mezcla(QColor(100, 170, 240), QColor(250, 150, 70), j / 9.0), QColor(250, 230, 190), 0.6);
  Astro(p, QPointF(kAncho * 0.75, kAlto * (0.15 + 0.03 * j)), 45, QColor(255, 250, 200));
  for (int k = 0; k < 3; ++k)
    Cordillera(p, m, kAlto * (0.62 + 0.13 * k), kAlto * 0.12, 14, Mezcla(QColor(235, 190, 120), QColor(200, 130, 70), k / 2.0));
  p.setPen(Qt::NoPen);
  // Needed after the dunes, because Cordillera leaves its own sand colour as the brush.
  p.setBrush(QColor(60, 130, 60));
  for (int k = 0; k < 1 + j % 4; ++k) {
    const QPointF pie(Al(m, 80, 1200), Al(m, kAlto * 0.8, kAlto * 0.95));
    const double alto = Al(m, 90, 170);
    p.drawRoundedRect(QRectF(pie.x() - 14, pie.y() - alto, 28, alto), 14, 14);
    p.drawRoundedRect(QRectF(pie.x() - 48, pie.y() - alto * 0.7, 18, alto * 0.35), 9, 9);
    // The horizontal piece reaches 6 pixels into the trunk, so the arm joins it without a gap; the
    // right arm does the same.
    p.drawRoundedRect(QRectF(pie.x() - 48, pie.y() - alto * 0.4, 40, 16), 8, 8);
    p.drawRoundedRect(QRectF(pie.x() + 30, pie.y() - alto * 0.85, 18, alto * 0.3), 9, 9);
    p.drawRoundedRect(QRectF(pie.x() + 8, pie.y() - alto * 0.6, 40, 16), 8, 8);
  }
}

// Set 6: space, a planet with its rings among the stars.
void Espacio(QPainter& p, Motor& m, int j) {
  p.fillRect(QRect(0, 0, kAncho, kAlto), QColor(5, 5, 20));
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 300; ++k) {
    p.setBrush(QColor(255, 255, 255, int(Al(m, 80, 255))));
    const double r = Al(m, 0.5, 2.2);
    p.drawEllipse(QPointF(Al(m, 0, kAncho), Al(m, 0, kAlto)), r, r);
  }
  // A step of 36 degrees gives the ten planets ten different hues.
  const QColor tono = QColor::fromHsv((36 * j) % 360, 150, 220);
  const QPointF c(kAncho * (0.25 + 0.05 * j), kAlto * (0.35 + 0.03 * (j % 4)));
  const double r = 90 + 10 * (j % 5);
  // The centre of the gradient is shifted up and to the left, so the planet looks lit from there
  // and darkens to the lower right.
  QRadialGradient g(c - QPointF(r * 0.4, r * 0.4), r * 1.6);
  g.setColorAt(0, tono.lighter(150));
  g.setColorAt(1, tono.darker(300));
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  if (j % 2 == 0) {
    // Even pictures have the ring. It is an outline without filling, since a filled ellipse would
    // hide the middle of the planet.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 210, 170, 180), 8));
    p.drawEllipse(c, r * 1.8, r * 0.45);
  }
  Astro(p, QPointF(kAncho * 0.8, kAlto * 0.75), 18 + 3 * j, QColor(255, 200, 120));
}

// Set 7: a garden full of flowers.
void Jardin(QPainter& p, Motor& m, int j) {
  Cielo(p, QColor(120, 190, 250), QColor(210, 235, 255), 0.5);
  p.fillRect(QRectF(0, kAlto * 0.5, kAncho, kAlto * 0.5), QColor(80, 160 + 5 * j, 70));
  const int tono = (j * 37) % 360;
  for (int k = 0; k < 26; ++k) {
    const double y = Al(m, kAlto * 0.55, kAlto * 0.92);
    // Flowers lower down look nearer: the size is 9 at y = 396 and about 16 at y = 662.
    Flor(p, QPointF(Al(m, 20, kAncho - 20), y), 8 + 20 * (y / kAlto - 0.5),
         QColor::fromHsv((tono + int(Al(m, 0, 90))) % 360, 180, 250));
  }
}

// Set 8: winter, snow on the ground and in the air.
void Invierno(QPainter& p, Motor& m, int j) {
  Cielo(p, Mezcla(QColor(150, 170, 200), QColor(40, 50, 90), j / 12.0), QColor(220, 225, 235), 0.65);
  Cordillera(p, m, kAlto * 0.7, kAlto * 0.2, 30, QColor(235, 240, 250));
  for (int k = 0; k < 5 + j % 3; ++k) Pino(p, QPointF(Al(m, 0, kAncho), Al(m, kAlto * 0.75, kAlto * 0.95)), Al(m, 120, 240), QColor(30, 80, 60));
  // Painted after the pines, so trees whose foot lies below y = 670 stand in the snow.
  p.fillRect(QRectF(0, kAlto * 0.93, kAncho, kAlto * 0.07), QColor(245, 248, 255));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // From 120 flakes at j = 0 to 300 at j = 9, drawn last so that they fall in front of everything.
  for (int k = 0; k < 120 + 20 * j; ++k) {
    const double r = Al(m, 1.5, 4);
    p.drawEllipse(QPointF(Al(m, 0, kAncho), Al(m, 0, kAlto)), r, r);
  }
}

// Set 9: under the sea, fish among the weeds.
void Submarino(QPainter& p, Motor& m, int j) {
  Cielo(p, QColor(40, 150, 200), QColor(5, 40, 90), 1.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 200, 140));
  p.drawEllipse(QPointF(kAncho / 2.0, kAlto * 1.15), kAncho * 0.8, kAlto * 0.3);
  p.setPen(QPen(QColor(40, 140, 70), 10, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 8; ++k) {
    const double x = Al(m, 30, kAncho - 30);
    QPainterPath alga(QPointF(x, kAlto));
    // The phase k makes each weed bend differently. The height is s times a fresh number from 30
    // to 55, so the last point is 180 to 330 above the bottom edge.
    for (int s = 1; s <= 6; ++s) alga.lineTo(x + 18 * std::sin(s + k), kAlto - s * Al(m, 30, 55));
    // An open path would otherwise be filled with the sand brush.
    p.setBrush(Qt::NoBrush);
    p.drawPath(alga);
  }
  // The count grows from 4 to 13, and the hue range moves by 20 degrees a picture, reaching at
  // most 239, so no wrapping is needed.
  for (int k = 0; k < 4 + j; ++k)
    Pez(p, QPointF(Al(m, 80, 1200), Al(m, 80, 560)), Al(m, 20, 45), QColor::fromHsv(int(Al(m, 0, 60)) + 20 * j, 200, 250),
        Al(m, 0, 1) < 0.5);
}

// Set 10: the countryside, fields, a farmhouse and a tree.
void Campo(QPainter& p, Motor& m, int j) {
  Cielo(p, QColor(100, 170, 240), QColor(220, 240, 255), 0.5);
  Astro(p, QPointF(kAncho * (0.1 + 0.09 * j), kAlto * 0.15), 36, QColor(255, 245, 170));
  // The four fields overlap from far to near, each greener and darker than the one behind.
  for (int k = 0; k < 4; ++k)
    Cordillera(p, m, kAlto * (0.55 + 0.12 * k), kAlto * 0.08, 10,
               QColor::fromHsv(70 + 12 * k + 4 * j, 140 + 20 * k, 200 - 25 * k));
  // casa is the top left corner of the wall. The house moves right with j while the tree stays at
  // x = 960 and is drawn last, so it can stand in front of the house, as at j = 7.
  const QPointF casa(kAncho * (0.2 + 0.07 * j), kAlto * 0.62);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 220, 200));
  p.drawRect(QRectF(casa.x(), casa.y(), 120, 80));
  p.setBrush(QColor(170, 50, 40));
  p.drawPolygon(QPolygonF({casa + QPointF(-15, 0), casa + QPointF(135, 0), casa + QPointF(60, -60)}));
  p.setBrush(QColor(100, 70, 40));
  p.drawRect(QRectF(casa.x() + 48, casa.y() + 40, 24, 40));
  const QPointF arbol(kAncho * 0.75, kAlto * 0.7);
  p.setBrush(QColor(110, 75, 40));
  p.drawRect(QRectF(arbol.x() - 10, arbol.y() - 70, 20, 70));
  p.setBrush(QColor(50, 130, 50));
  p.drawEllipse(arbol - QPointF(0, 110), 70, 60);
}

using Escena = void (*)(QPainter&, Motor&, int);
// The position is the set number less one, so reordering the list changes which scene a file
// shows. Keep ten entries: a shorter list would compile and leave null pointers at the end.
constexpr std::array<Escena, 10> kEscenas = {Mar, Montanas, Bosque, Ciudad, Desierto, Espacio, Jardin, Invierno, Submarino, Campo};

// The icons, each drawn on a transparent square of kLadoIcono.
QPainterPath Estrella(double r) {
  QPainterPath c;
  for (int k = 0; k < 10; ++k) {
    const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
    const double rr = k % 2 == 0 ? r : r * 0.42;
    const QPointF q(std::cos(a) * rr, std::sin(a) * rr);
    if (k == 0) c.moveTo(q);
    else c.lineTo(q);
  }
  c.closeSubpath();
  return c;
}

void IconoEstrella(QPainter& p) {
  p.setBrush(QColor(255, 210, 0));
  p.setPen(QPen(QColor(200, 120, 0), 4));
  p.drawPath(Estrella(58));
}

// The icons use coordinates around the origin, which DibujaIconosVisPeri places in the middle of
// the square, so what lies beyond 64 in either direction is cut off.
void IconoAvion(QPainter& p) {
  p.setPen(QPen(QColor(30, 50, 90), 3));
  p.setBrush(QColor(220, 230, 245));
  p.drawRoundedRect(QRectF(-56, -9, 112, 18), 9, 9);
  p.drawPolygon(QPolygonF({QPointF(-8, -8), QPointF(14, -8), QPointF(-18, -56), QPointF(-30, -56)}));
  p.drawPolygon(QPolygonF({QPointF(-8, 8), QPointF(14, 8), QPointF(-18, 56), QPointF(-30, 56)}));
  p.drawPolygon(QPolygonF({QPointF(-50, -6), QPointF(-38, -6), QPointF(-50, -26), QPointF(-58, -26)}));
  p.setBrush(QColor(40, 110, 200));
  p.drawEllipse(QPointF(40, 0), 8, 5);
}

void IconoPajaro(QPainter& p) {
  p.setPen(QPen(QColor(20, 60, 120), 3));
  p.setBrush(QColor(60, 140, 230));
  p.drawEllipse(QPointF(0, 10), 34, 24);
  p.drawEllipse(QPointF(30, -16), 18, 18);
  p.setBrush(QColor(40, 110, 200));
  p.drawPolygon(QPolygonF({QPointF(-10, 0), QPointF(20, 0), QPointF(-30, -50)}));
  p.setBrush(QColor(255, 170, 0));
  p.drawPolygon(QPolygonF({QPointF(46, -20), QPointF(62, -14), QPointF(46, -8)}));
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(34, -20), 3, 3);
  p.setBrush(QColor(40, 110, 200));
  p.drawPolygon(QPolygonF({QPointF(-30, 8), QPointF(-60, -4), QPointF(-58, 26)}));
}

void IconoPelota(QPainter& p) {
  p.setPen(QPen(Qt::black, 3));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(0, 0), 56, 56);
  p.setBrush(Qt::black);
  // giro is the angle of the first corner. Passing the direction from the centre of the ball turns
  // a corner of each outer patch outwards, to 46 + 12 = 58, just over the rim at 56.
  const auto pentagono = [](QPointF c, double r, double giro) {
    QPolygonF q;
    for (int k = 0; k < 5; ++k) {
      const double a = giro + k * 2 * std::numbers::pi / 5;
      q << c + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    return q;
  };
  p.drawPolygon(pentagono({0, 0}, 18, -std::numbers::pi / 2));
  for (int k = 0; k < 5; ++k) {
    const double a = -std::numbers::pi / 2 + k * 2 * std::numbers::pi / 5;
    p.drawPolygon(pentagono(QPointF(std::cos(a) * 46, std::sin(a) * 46), 12, a));
  }
}

void IconoCorazon(QPainter& p) {
  // Two mirrored curves: from the lower tip up the left side to the notch at y = -24, and back
  // down the right side.
  QPainterPath c(QPointF(0, 52));
  c.cubicTo(QPointF(-70, 4), QPointF(-46, -60), QPointF(0, -24));
  c.cubicTo(QPointF(46, -60), QPointF(70, 4), QPointF(0, 52));
  p.setPen(QPen(QColor(140, 0, 30), 4));
  p.setBrush(QColor(230, 30, 60));
  p.drawPath(c);
}

// Moved 10 to the right because the tail reaches 1.6 times the radius: the fish spans -54 to 50
// and looks centred.
void IconoPez(QPainter& p) { Pez(p, QPointF(10, 0), 40, QColor(255, 120, 20), false); }

void IconoMariposa(QPainter& p) {
  p.setPen(QPen(QColor(60, 0, 80), 3));
  p.setBrush(QColor(190, 80, 220));
  p.drawEllipse(QPointF(-28, -22), 28, 30);
  p.drawEllipse(QPointF(28, -22), 28, 30);
  p.setBrush(QColor(240, 150, 60));
  p.drawEllipse(QPointF(-22, 28), 20, 24);
  p.drawEllipse(QPointF(22, 28), 20, 24);
  // The body comes last to cover the seam where the wings meet.
  p.setBrush(QColor(50, 20, 20));
  p.drawRoundedRect(QRectF(-6, -46, 12, 96), 6, 6);
}

void IconoSol(QPainter& p) {
  p.setPen(QPen(QColor(250, 150, 0), 7, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 12; ++k) {
    const double a = k * std::numbers::pi / 6;
    // The rays start outside the disc of radius 34, which leaves a gap; with their round ends they
    // reach 63.5, just inside the square.
    p.drawLine(QPointF(std::cos(a) * 40, std::sin(a) * 40), QPointF(std::cos(a) * 60, std::sin(a) * 60));
  }
  p.setPen(QPen(QColor(230, 120, 0), 3));
  p.setBrush(QColor(255, 215, 40));
  p.drawEllipse(QPointF(0, 0), 34, 34);
}

using DibujoIcono = void (*)(QPainter&);
// The order gives the file numbers: the star is Icono1.ico and the sun Icono8.ico.
constexpr std::array<DibujoIcono, 8> kIconos = {IconoEstrella, IconoAvion, IconoPajaro, IconoPelota,
                                               IconoCorazon, IconoPez, IconoMariposa, IconoSol};

}  // namespace

std::vector<QImage> DibujaIconosVisPeri() {
  std::vector<QImage> iconos;
  for (DibujoIcono dibuja : kIconos) {
    QImage imagen(kLadoIcono, kLadoIcono, QImage::Format_ARGB32);
    imagen.fill(Qt::transparent);
    // Each icon gets its own painter, so colours and the shift of the origin don't carry over to
    // the next.
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kLadoIcono / 2.0, kLadoIcono / 2.0);
    dibuja(p);
    p.end();
    iconos.push_back(std::move(imagen));
  }
  return iconos;
}

// grupo runs from 1 to 10, and at() throws std::out_of_range for anything else. j isn't checked;
// the scenes are laid out for 0 to 9.
QImage DibujaFotoVisPeri(int grupo, int j) {
  QImage imagen(kAncho, kAlto, QImage::Format_RGB32);
  imagen.fill(Qt::black);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  // The seed depends just on the set and the picture, and differs for each of the hundred: set 3,
  // picture 4 starts from 3004.
  Motor m(static_cast<unsigned>(1000 * grupo + j));
  kEscenas.at(grupo - 1)(p, m, j);
  return imagen;
}

// The first failure ends the run and is returned; files written before it stay in the folder.
Resultado GrabaFotosVisPeri(const QString& carpetaFotos) {
  if (!QDir().mkpath(carpetaFotos)) return Resultado::Fallo(QStringLiteral("cannot create ") + carpetaFotos);
  const std::vector<QImage> iconos = DibujaIconosVisPeri();
  for (size_t k = 0; k < iconos.size(); ++k) {
    const Resultado r = GrabaImagen(carpetaFotos + QStringLiteral("/Icono%1.ico").arg(k + 1), iconos[k], "ICO");
    if (!r) return r;
  }
  for (int grupo = 1; grupo <= 10; ++grupo)
    for (int j = 0; j < 10; ++j) {
      // Numbers run through all sets and are padded to two digits: set 1, picture 4 is Foto04.jpg
      // and set 3, picture 4 is Foto24.jpg.
      const QString nombre = QStringLiteral("/Foto%1.jpg").arg(10 * (grupo - 1) + j, 2, 10, QLatin1Char('0'));
      const Resultado r = GrabaImagen(carpetaFotos + nombre, DibujaFotoVisPeri(grupo, j), "JPG");
      if (!r) return r;
    }
  return Resultado::Bien();
}

}  // namespace zev
