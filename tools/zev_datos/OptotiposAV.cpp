/*
 * Draws the black optotypes of the acuity chart on coloured squares and saves twelve numbered PNG
 * pictures of each type. The picture number carries two choices: its group of four picks the
 * background, and its place in the group picks the orientation or symbol. All shapes are laid out
 * in multiples of one stroke, so the whole set scales with a single constant.
 */
#include "OptotiposAV.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

namespace zev {
namespace {

// Tested from the top down: 9 and above green, 5 to 8 red, the rest white.
QColor Fondo(int k) { return k > 8 ? QColor(0, 255, 0) : k > 4 ? QColor(255, 0, 0) : QColor(Qt::white); }

// Digit 1 opens right, 2 down, 3 left, 4 up.
void DibujaE(QPainter& p, int d, int u) {
  const bool horizontal = d == 1 || d == 3;
  // The three bars start at 0, 2u and 4u, leaving gaps one stroke wide; the spine drawn afterwards
  // joins them on the side opposite the opening.
  for (int i = 0; i < 3; ++i) {
    if (horizontal) p.fillRect(0, 2 * i * u, 5 * u, u, Qt::black);
    else p.fillRect(2 * i * u, 0, u, 5 * u, Qt::black);
  }
  if (d == 1) p.fillRect(0, 0, u, 5 * u, Qt::black);
  else if (d == 2) p.fillRect(0, 0, 5 * u, u, Qt::black);
  else if (d == 3) p.fillRect(4 * u, 0, u, 5 * u, Qt::black);
  else p.fillRect(0, 4 * u, 5 * u, u, Qt::black);
}

// A ring one stroke thick with a gap one stroke wide.
void DibujaC(QPainter& p, int d, int u, const QColor& fondo) {
  // A black disc of radius 2.5u with a background disc of 1.5u over it leaves the ring u thick.
  // The gap is then painted from the centre outwards in the background colour, so `fondo` must be
  // the colour the image was filled with.
  const QPointF c(2.5 * u, 2.5 * u);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(c, 2.5 * u, 2.5 * u);
  p.setBrush(fondo);
  p.drawEllipse(c, 1.5 * u, 1.5 * u);
  if (d == 1) p.fillRect(QRectF(c.x(), 2 * u, 2.5 * u, u), fondo);
  else if (d == 2) p.fillRect(QRectF(2 * u, c.y(), u, 2.5 * u), fondo);
  else if (d == 3) p.fillRect(QRectF(0, 2 * u, 2.5 * u, u), fondo);
  else p.fillRect(QRectF(2 * u, 0, u, 2.5 * u), fondo);
}

// Symbol 1 apple, 2 house, 3 square, 4 circle: outlines one stroke thick.
void DibujaLea(QPainter& p, int s, int u) {
  // The pen is centred on the path, so the path is inset by half a stroke: with u = 100 the square
  // runs from 50 to 450 and its ink from 0 to 500.
  const double m = u / 2.0, L = 5.0 * u;
  QPainterPath camino;
  if (s == 1) {
    camino.moveTo(L / 2, 1.4 * u);
    camino.cubicTo(0.9 * L, 0.2 * u, L - m + 0.2 * u, 3.6 * u, L / 2, L - m);
    camino.cubicTo(m - 0.2 * u, 3.6 * u, 0.1 * L, 0.2 * u, L / 2, 1.4 * u);
    camino.moveTo(L / 2, 1.4 * u);
    camino.lineTo(L / 2 + 0.6 * u, m);
  } else if (s == 2) {
    camino.moveTo(m, L - m);
    camino.lineTo(m, 2 * u);
    camino.lineTo(L / 2, m);
    camino.lineTo(L - m, 2 * u);
    camino.lineTo(L - m, L - m);
    camino.closeSubpath();
  } else if (s == 3) {
    camino.addRect(QRectF(m, m, L - u, L - u));
  } else {
    camino.addEllipse(QRectF(m, m, L - u, L - u));
  }
  QPen pluma(Qt::black, u);
  pluma.setJoinStyle(Qt::MiterJoin);
  p.setPen(pluma);
  p.setBrush(Qt::NoBrush);
  p.drawPath(camino);
}

}  // namespace

QImage DibujaOptotipoAV(TipoOptotipoAV tipo, int k) {
  const int u = kTrazoOptotipoAV;
  QImage img(5 * u, 5 * u, QImage::Format_RGB32);
  const QColor fondo = Fondo(k);
  img.fill(fondo);
  QPainter p(&img);
  // Picture 7 gives (7 - 1) % 4 + 1 = 3, on red.
  const int d = (k - 1) % 4 + 1;
  if (tipo == TipoOptotipoAV::E) {
    DibujaE(p, d, u);
  } else {
    // Only the types with curves or slanted lines are smoothed; the E is made of whole-pixel
    // rectangles and needs none.
    p.setRenderHint(QPainter::Antialiasing);
    if (tipo == TipoOptotipoAV::C) DibujaC(p, d, u, fondo);
    else DibujaLea(p, d, u);
  }
  return img;
}

Resultado GrabaOptotiposAV(const QString& carpeta) {
  if (!QDir().mkpath(carpeta)) return Resultado::Fallo(QStringLiteral("cannot create ") + carpeta);
  const struct {
    TipoOptotipoAV tipo;
    const char* nombre;
  } tipos[] = {{TipoOptotipoAV::E, "Snel"}, {TipoOptotipoAV::C, "Land"}, {TipoOptotipoAV::Lea, "Lea"}};
  for (const auto& t : tipos)
    for (int k = 1; k <= 12; ++k) {
      const QString ruta = carpeta + u'/' + QString::fromLatin1(t.nombre) + QString::number(k) + QStringLiteral(".png");
      if (!DibujaOptotipoAV(t.tipo, k).save(ruta, "PNG")) return Resultado::Fallo(QStringLiteral("cannot write ") + ruta);
    }
  return Resultado::Bien();
}

}  // namespace zev
