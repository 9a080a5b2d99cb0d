/*
 * Paints small pictures in code with QPainter. The toolbar and toggle pictures start from a
 * LienzoIcono canvas in the shared background colour and place fixed coordinates on it, mostly
 * around the middle point (48, 48); ImagenPuntero makes its own small transparent pixmap instead.
 * Later strokes cover earlier ones, and a pen or brush stays set until it is changed, so the order
 * of calls inside a function matters. Nothing is kept between calls: the functions share just the
 * colour constants and the helpers for pen, triangle, arrow and sign.
 */
#include "DisenosTangram.h"

#include "IconosBarra.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace zev::tangram {
namespace {

// Also a fill: the printer and the front page are painted with it to hide what lies behind them,
// which works because the canvas is made with this same colour.
const QColor kFondo(71, 78, 112);
const QColor kTrazo(233, 237, 244);
const QColor kPieza(255, 18, 18);
const QColor kModelo(128, 128, 255);

QPen Trazo(double grosor) { return QPen(kTrazo, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A large triangle of the set, its right angle at the given corner.
QPolygonF Triangulo(QPointF a, QPointF b, QPointF c) { return QPolygonF({a, b, c}); }

// Leaves the painter with the stroke pen and no brush, so a caller that fills a shape afterwards
// must set both again, as ImagenCentro does for its dot.
void Flecha(QPainter& p, QPointF centro, double radio) {
  p.setPen(Trazo(4));
  p.setBrush(Qt::NoBrush);
  const QRectF r(centro.x() - radio, centro.y() - radio, 2 * radio, 2 * radio);
  // Qt counts arc angles in sixteenths of a degree, hence the factor 16; they start at three
  // o'clock and positive values run counter-clockwise.
  p.drawArc(r, 30 * 16, 240 * 16);
  // The head at the arc's end.
  const QPointF fin(centro.x() + radio * 0.866, centro.y() + radio * 0.5);
  p.drawLine(fin, fin + QPointF(-10, 2));
  p.drawLine(fin, fin + QPointF(1, -10));
}

}  // namespace

QPixmap ImagenCentro(int valor) {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(kPieza);
  p.drawPolygon(Triangulo({30, 68}, {74, 68}, {30, 24}));
  // The mean of the triangle's corners is about (44.7, 53.3), so (44, 54) serves as its centre.
  // Any value other than 1 puts the axis on the right-angled corner (30, 68).
  const QPointF eje = valor == 1 ? QPointF(44, 54) : QPointF(30, 68);
  Flecha(p, eje, 14);
  p.setBrush(kTrazo);
  p.setPen(Qt::NoPen);
  p.drawEllipse(eje, 5, 5);
  return imagen;
}

QPixmap ImagenMesa(int valor) {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Trazo(4));
  // Only 0 gives the screen; any other value draws the board.
  if (valor == 0) {
    // A screen on its stand.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(16, 20, 64, 44), 4, 4);
    p.drawLine(QPointF(48, 64), QPointF(48, 76));
    p.drawLine(QPointF(34, 78), QPointF(62, 78));
    p.setPen(Qt::NoPen);
    p.setBrush(kPieza);
    p.drawPolygon(Triangulo({30, 56}, {54, 56}, {30, 32}));
  } else {
    // A board seen from above, with a piece and a square on it.
    p.setBrush(Qt::NoBrush);
    // The far side is 44 wide and the near side 68, which makes the board seem to recede.
    p.drawPolygon(QPolygonF({{14, 70}, {82, 70}, {70, 34}, {26, 34}}));
    p.setPen(Qt::NoPen);
    p.setBrush(kPieza);
    p.drawPolygon(Triangulo({32, 62}, {52, 62}, {38, 42}));
    p.setBrush(kModelo);
    p.drawPolygon(QPolygonF({{56, 62}, {68, 62}, {64, 50}, {53, 50}}));
  }
  return imagen;
}

QPixmap ImagenLineas(int valor) {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  // A square silhouette made of the seven pieces.
  const QRectF cuadro(20, 20, 56, 56);
  p.setPen(Qt::NoPen);
  p.setBrush(kModelo);
  p.drawRect(cuadro);
  // The lines go over the filled square. Apart from the diagonal their ends are literals worked
  // out from cuadro: corners at 20 and 76, middle at 48, quarter points at 34 and 62. Moving or
  // resizing cuadro means recomputing them.
  if (valor == 1) {
    p.setPen(Trazo(2.5));
    p.drawLine(cuadro.topLeft(), cuadro.bottomRight());
    p.drawLine(QPointF(20, 76), QPointF(48, 48));
    p.drawLine(QPointF(48, 20), QPointF(76, 48));
    p.drawLine(QPointF(62, 34), QPointF(62, 62));
    p.drawLine(QPointF(34, 62), QPointF(62, 62));
    p.drawLine(QPointF(34, 62), QPointF(48, 76));
  }
  return imagen;
}

QPixmap ImagenFiguras() {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Trazo(2));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // A step of 23 for cells 22 wide lets the 2-wide borders of neighbours overlap, so they read
      // as one grid line. The last cell runs from 60 to 82.
      const QRectF celda(14 + 23 * j, 14 + 23 * i, 22, 22);
      // Needed in each round: restore() brings back the fill brush that was set before save(), and
      // the next frame would be filled with it. The grid's pen comes back the same way after the
      // penless shape.
      p.setBrush(Qt::NoBrush);
      p.drawRect(celda);
      p.setBrush(kModelo);
      p.save();
      p.setPen(Qt::NoPen);
      const QPointF c = celda.center();
      // Triangles fall where row plus column is even, five cells of the nine, and squares on the
      // other four.
      if ((i + j) % 2 == 0) p.drawPolygon(Triangulo(c + QPointF(-7, 7), c + QPointF(7, 7), c + QPointF(0, -7)));
      else p.drawRect(QRectF(c - QPointF(6, 6), QSizeF(12, 12)));
      p.restore();
    }
  return imagen;
}

QPixmap ImagenEsquema() {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setPen(Trazo(2));
  p.setBrush(Qt::NoBrush);
  // Group columns of figure cells, each with its time cell beside it.
  const int alturas[] = {5, 3, 4};
  for (int c = 0; c < 3; ++c) {
    // Columns start at 14, 38 and 62: 20 wide with a gap of 4.
    const double x = 14 + 24 * c;
    p.fillRect(QRectF(x, 14, 20, 8), kTrazo);
    for (int f = 0; f < alturas[c]; ++f) {
      // Rows step by 11 below the heading bar, so the fifth cell of the tallest column spans 70 to
      // 80.
      p.drawRect(QRectF(x, 26 + 11 * f, 9, 10));
      p.drawRect(QRectF(x + 10, 26 + 11 * f, 10, 10));
    }
  }
  return imagen;
}

QPixmap ImagenInforme() {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Trazo(3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(24, 12, 48, 72));
  // Odd lines stop at 56 and even ones at 64, giving the ragged right edge of text.
  for (int k = 0; k < 6; ++k) p.drawLine(QPointF(32, 26 + 10 * k), QPointF(k % 2 ? 56 : 64, 26 + 10 * k));
  return imagen;
}

QPixmap ImagenSalida() {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  // The door frame, the door ajar in the model's colour.
  p.setPen(Trazo(3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(20, 14, 36, 68));
  p.setPen(Qt::NoPen);
  p.setBrush(kModelo);
  // The hinged side stays at x = 22 while the free side at x = 40 sits 6 lower at both ends,
  // passing the frame's foot at 82; that slant makes the door look open.
  p.drawPolygon(QPolygonF({QPointF(22, 16), QPointF(40, 22), QPointF(40, 86), QPointF(22, 80)}));
  // The arrow out, to the right.
  p.setPen(QPen(kPieza, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(QPointF(46, 48), QPointF(80, 48));
  p.drawLine(QPointF(80, 48), QPointF(70, 38));
  p.drawLine(QPointF(80, 48), QPointF(70, 58));
  return imagen;
}

namespace {

// A plus or minus sign across the button, with a small silhouette behind
// it: the step to the next or the previous group of figures.
QPixmap Signo(bool mas) {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(kModelo);
  p.drawPolygon(Triangulo({18, 78}, {44, 78}, {18, 52}));
  p.setPen(Trazo(9));
  p.drawLine(QPointF(30, 48), QPointF(66, 48));
  // The minus is the horizontal bar alone; the plus adds a bar of the same length, 36, crossing it
  // at (48, 48).
  if (mas) p.drawLine(QPointF(48, 30), QPointF(48, 66));
  return imagen;
}

}  // namespace

QPixmap ImagenMas() { return Signo(true); }
QPixmap ImagenMenos() { return Signo(false); }

QPixmap ImagenImprimeInforme() {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Trazo(3));
  // The page standing out of the printer, its lines of text.
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(30, 10, 36, 34));
  for (int k = 0; k < 3; ++k) p.drawLine(QPointF(36, 20 + 8 * k), QPointF(k == 2 ? 50 : 60, 20 + 8 * k));
  // The printer's body with its paper slot and a red light.
  p.setBrush(kFondo);
  // Drawn after the page and filled, so its top edge at y = 44 lies over the page's lower edge and
  // the sheet seems to come out of the body.
  p.drawRoundedRect(QRectF(14, 44, 68, 30), 5, 5);
  p.drawLine(QPointF(26, 62), QPointF(70, 62));
  p.setPen(Qt::NoPen);
  p.setBrush(kPieza);
  p.drawEllipse(QPointF(72, 52), 3.5, 3.5);
  return imagen;
}

QPixmap ImagenPagina() {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Trazo(3));
  p.setBrush(Qt::NoBrush);
  // The page behind, and the front one with its corner folded over.
  p.drawRect(QRectF(36, 8, 40, 48));
  QPainterPath frente;
  frente.moveTo(20, 16);
  frente.lineTo(48, 16);
  frente.lineTo(60, 28);
  frente.lineTo(60, 64);
  frente.lineTo(20, 64);
  frente.closeSubpath();
  p.setBrush(kFondo);
  // The fill hides the part of the rear page that this one overlaps, x 36 to 60 and y 16 to 56;
  // without it the rear outline would show through.
  p.drawPath(frente);
  p.setBrush(kModelo);
  p.drawPolygon(Triangulo({48, 16}, {48, 28}, {60, 28}));
  return imagen;
}

QPixmap ImagenGiro(bool derecha) {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(kPieza);
  p.drawPolygon(Triangulo({34, 62}, {62, 62}, {34, 34}));
  p.setPen(Trazo(4));
  p.setBrush(Qt::NoBrush);
  const QRectF r(18, 18, 60, 60);
  // A negative span runs clockwise. To the right the arc goes from 160 to 20 degrees, and on a
  // radius of 30 about (48, 48) it ends near (76.2, 37.7), hence the head at (76, 38). To the left
  // it goes from 20 to 160 degrees and ends near (20, 38).
  p.drawArc(r, derecha ? 160 * 16 : 20 * 16, derecha ? -140 * 16 : 140 * 16);
  // The head where the arc ends: on the right for a clockwise turn.
  const QPointF fin = derecha ? QPointF(76, 38) : QPointF(20, 38);
  // Flips the horizontal offsets of the head, so both directions share the same two strokes.
  const double s = derecha ? 1 : -1;
  p.drawLine(fin, fin + QPointF(-s * 11, -3));
  p.drawLine(fin, fin + QPointF(s * 2, -12));
  return imagen;
}

// With vertical set the image is flipped top to bottom, so the mirror line is horizontal. Image
// points are 96 minus the original coordinate across the line at 48: 42 becomes 54 and 18 becomes
// 78.
QPixmap ImagenEspejo(bool vertical) {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // A triangle and its image across the middle line.
  if (vertical) {
    p.setBrush(kPieza);
    p.drawPolygon(Triangulo({24, 42}, {72, 42}, {24, 18}));
    p.setBrush(kModelo);
    p.drawPolygon(Triangulo({24, 54}, {72, 54}, {24, 78}));
    p.setPen(QPen(kTrazo, 3, Qt::DashLine));
    p.drawLine(QPointF(14, 48), QPointF(82, 48));
  } else {
    p.setBrush(kPieza);
    p.drawPolygon(Triangulo({42, 24}, {42, 72}, {18, 72}));
    p.setBrush(kModelo);
    p.drawPolygon(Triangulo({54, 24}, {54, 72}, {78, 72}));
    p.setPen(QPen(kTrazo, 3, Qt::DashLine));
    p.drawLine(QPointF(48, 14), QPointF(48, 82));
  }
  return imagen;
}

QPixmap ImagenPuntero() {
  QPixmap imagen(24, 24);
  // A new QPixmap holds undefined pixels, so it has to be cleared before the arrow is painted.
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(20, 20, 30), 1.5));
  p.setBrush(kTrazo);
  p.drawPolygon(QPolygonF({{1, 1}, {1, 19}, {6, 14}, {10, 22}, {13, 21}, {9, 13}, {16, 13}}));
  return imagen;
}

}  // namespace zev::tangram
