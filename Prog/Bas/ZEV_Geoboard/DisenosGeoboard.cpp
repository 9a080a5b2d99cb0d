/*
 * Paints the pictures for the toolbar and settings buttons on a blank icon canvas. Measures are
 * mostly fractions of the canvas, so the layouts follow its size, while pen widths and peg discs
 * stay in fixed pixels. The side and help pictures share Tablero for their peg board and differ by
 * the value passed in. Later shapes cover earlier ones, so the order of drawing matters.
 */
#include "DisenosGeoboard.h"

#include "IconosBarra.h"

#include <QPainter>
#include <QPolygonF>

namespace zev::geoboard {
namespace {

const QColor kFondo(71, 78, 112);
const QColor kTablero(255, 255, 192);
const QColor kClavija(40, 40, 40);
const QColor kGoma(255, 0, 0);
const QColor kPanel(233, 237, 244);

// A peg board of 4 x 4 pegs in the rectangle, a rubber band on three of
// them.
void Tablero(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  p.setBrush(kTablero);
  p.drawRect(r);
  // Four pegs split each side into five equal gaps: a board 50 wide has them at 10, 20, 30 and 40.
  const double dx = r.width() / 5, dy = r.height() / 5;
  p.setBrush(kClavija);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) p.drawEllipse(QPointF(r.left() + i * dx, r.top() + j * dy), 2.2, 2.2);
  p.setPen(QPen(kGoma, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Without this the band would be filled with the peg colour still set in the brush.
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(QPolygonF({QPointF(r.left() + dx, r.top() + dy), QPointF(r.left() + 4 * dx, r.top() + 2 * dy),
                           QPointF(r.left() + 2 * dx, r.top() + 4 * dy)}));
}

}  // namespace

QPixmap ImagenLado(int valor) {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = imagen.width(), h = imagen.height();
  const double panel = 0.22 * w;
  const bool derecha = valor == 1;
  // With value 1 the board spans 0.08 to 0.70 of the width and the panel 0.70 to 0.92. With any
  // other value the panel spans 0.08 to 0.30 and the board 0.34 to 0.96.
  Tablero(p, QRectF(derecha ? 0.08 * w : 0.08 * w + panel + 0.04 * w, 0.2 * h, 0.62 * w, 0.6 * h));
  // The command panel with its three buttons.
  const QRectF r(derecha ? 0.92 * w - panel : 0.08 * w, 0.2 * h, panel, 0.6 * h);
  p.setPen(Qt::NoPen);
  p.setBrush(kPanel);
  p.drawRect(r);
  p.setBrush(kFondo);
  // The tops lie at 0.12, 0.42 and 0.72 of the panel's height; the last button ends at 0.88,
  // leaving the same margin below as above.
  for (int k = 0; k < 3; ++k) p.drawRect(QRectF(r.left() + 0.2 * panel, r.top() + (0.12 + 0.3 * k) * r.height(),
                                                0.6 * panel, 0.16 * r.height()));
  return imagen;
}

QPixmap ImagenAyuda(int valor) {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = imagen.width(), h = imagen.height();
  Tablero(p, QRectF(0.1 * w, 0.3 * h, 0.5 * w, 0.5 * h));
  // The help sign: a question mark in a disc.
  const QRectF disco(0.5 * w, 0.1 * h, 0.4 * w, 0.4 * h);
  p.setPen(Qt::NoPen);
  p.setBrush(kPanel);
  p.drawEllipse(disco);
  QFont letra(QStringLiteral("Arial"));
  letra.setBold(true);
  letra.setPixelSize(static_cast<int>(0.3 * h));
  p.setFont(letra);
  p.setPen(kFondo);
  p.drawText(disco, Qt::AlignCenter, QStringLiteral("?"));
  // Drawn last so that the stroke lies over the disc and the sign; any value but 0 leaves the sign
  // bare.
  if (valor == 0) {
    p.setPen(QPen(kGoma, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(disco.topLeft() + QPointF(4, 4), disco.bottomRight() - QPointF(4, 4));
  }
  return imagen;
}

QPixmap ImagenInforme() {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = imagen.width(), h = imagen.height();
  const QRectF hoja(0.25 * w, 0.12 * h, 0.5 * w, 0.76 * h);
  p.setPen(Qt::NoPen);
  p.setBrush(kPanel);
  p.drawRect(hoja);
  p.setPen(QPen(kFondo, 2));
  for (int k = 0; k < 6; ++k) {
    const double y = hoja.top() + (0.14 + 0.14 * k) * hoja.height();
    // Odd lines stop at 0.7 of the sheet's width and even ones at 0.88, which gives the ragged
    // edge of text.
    p.drawLine(QPointF(hoja.left() + 0.12 * hoja.width(), y),
               QPointF(hoja.right() - (k % 2 ? 0.3 : 0.12) * hoja.width(), y));
  }
  return imagen;
}

}  // namespace zev::geoboard
