/*
 * Draws the picture sets of the memory exercise in code and hands them over as named PNG pictures:
 * faces, two styles of figures, hand signs and flags. Each picture starts in Lienzo, which
 * prepares a transparent square and passes its painter to a drawing lambda. Small helpers build
 * outlines or paint parts, and they leave their pen and brush set on the shared painter, so the
 * order of calls and the resets between them matter. DibujaGraficosMemoria numbers and collects
 * the sets, and GrabaGraficosMemoria passes the whole list on for writing.
 */
#include "GraficosMemoria.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <array>
#include <functional>

#include "PaginaAyuda.h"

namespace zev {
namespace {

// The side of every picture. Most coordinates below are plain numbers laid out for 128, with the
// centre at (64, 64), so changing this value alone would not rescale the drawings.
constexpr int kLado = 128;
constexpr double kPi = 3.14159265358979323846;

// Runs dibuja on a fresh canvas. The transparent fill is needed because a new QImage holds
// uninitialised pixels, and whatever dibuja leaves unpainted stays transparent.
QImage Lienzo(const std::function<void(QPainter&)>& dibuja) {
  QImage imagen(kLado, kLado, QImage::Format_ARGB32);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  dibuja(p);
  return imagen;
}

// Places the corners evenly on a circle, the first at angle giro in radians. Since y grows
// downwards, -kPi / 2 puts the first corner at the top: 3 sides, radius 54 and centre (64, 72)
// give a tip at (64, 18) and a base at y 99.
QPolygonF Poligono(int lados, double radio, double giro, QPointF centro = {64, 64}) {
  QPolygonF poli;
  for (int i = 0; i < lados; ++i) {
    const double a = giro + 2 * kPi * i / lados;
    poli << centro + QPointF(radio * std::cos(a), radio * std::sin(a));
  }
  return poli;
}

// Alternates between the outer and the inner radius, starting with an outer point at angle giro,
// which is the top by default. Five points make ten corners, 36 degrees apart.
QPolygonF Estrella(int puntas, double fuera, double dentro, QPointF centro = {64, 64}, double giro = -kPi / 2) {
  QPolygonF poli;
  for (int i = 0; i < 2 * puntas; ++i) {
    const double a = giro + kPi * i / puntas;
    const double r = i % 2 == 0 ? fuera : dentro;
    poli << centro + QPointF(r * std::cos(a), r * std::sin(a));
  }
  return poli;
}

// ---- Faces -------------------------------------------------------------

const QColor kPiel(255, 206, 60);
const QColor kTrazo(70, 40, 20);

// mira shifts the pupil from the centre of the white. The white is 10 wide and 12 high in radius
// and the pupil 5 by 6, so a sideways shift of 5 just reaches the rim. The painter is left without
// a pen and with a dark brush.
void Ojo(QPainter& p, QPointF c, QPointF mira = {}) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(c, 10, 12);
  p.setBrush(kTrazo);
  p.drawEllipse(c + mira, 5, 6);
}

// Angles are in whole degrees, counted anticlockwise from three o'clock, and Qt wants them in
// sixteenths. A start of 200 with a length of 140 runs through the bottom of the box and gives a
// smile, while 20 with 140 runs over the top and gives a frown.
void Arco(QPainter& p, QRectF caja, int desde, int largo, double grueso = 5) {
  p.setPen(QPen(kTrazo, grueso, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(caja, desde * 16, largo * 16);
}

void Ceja(QPainter& p, QPointF a, QPointF b) {
  p.setPen(QPen(kTrazo, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
}

// Two mirrored curves run from the lower tip, 0.9 r below c, to the notch 0.4 r above it and back.
void Corazon(QPainter& p, QPointF c, double r, const QColor& color) {
  QPainterPath camino;
  camino.moveTo(c + QPointF(0, r * 0.9));
  camino.cubicTo(c + QPointF(-r * 1.6, -r * 0.2), c + QPointF(-r * 0.6, -r * 1.3), c + QPointF(0, -r * 0.4));
  camino.cubicTo(c + QPointF(r * 0.6, -r * 1.3), c + QPointF(r * 1.6, -r * 0.2), c + QPointF(0, r * 0.9));
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPath(camino);
}

// The expressions, in the order of the faces' names: silly, shy, angry,
// smart, sad, joker, blink, amazed, happy, in love.
QImage Cara(int k) {
  // k runs from 1 to 10. The head is painted first and the features go over it, each case setting
  // its own pen and brush wherever a helper has left others behind.
  return Lienzo([k](QPainter& p) {
    p.setPen(QPen(kTrazo, 3));
    p.setBrush(k == 3 ? QColor(250, 150, 70) : kPiel);
    p.drawEllipse(QPointF(64, 64), 58, 58);
    // The eye centres lie 20 to each side of the middle line at x 64, so mirrored features use x
    // values that add up to 128.
    const QPointF izq(44, 52), der(84, 52);
    switch (k) {
      case 1:  // silly: crossed eyes, tongue out
        Ojo(p, izq, {5, 0});
        Ojo(p, der, {-5, 0});
        Arco(p, QRectF(38, 62, 52, 30), 200, 140);
        // The tongue comes after the mouth line so that it covers part of it.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 80, 100));
        p.drawEllipse(QRectF(58, 84, 20, 22));
        break;
      case 2:  // shy: eyes down, blushing, a small smile
        Arco(p, QRectF(34, 46, 20, 12), 180, 180);
        Arco(p, QRectF(74, 46, 20, 12), 180, 180);
        p.setPen(Qt::NoPen);
        // The alpha of 170 lets the skin colour show through the blush.
        p.setBrush(QColor(240, 120, 120, 170));
        p.drawEllipse(QPointF(32, 72), 10, 7);
        p.drawEllipse(QPointF(96, 72), 10, 7);
        Arco(p, QRectF(54, 76, 20, 12), 200, 140, 4);
        break;
      case 3:  // angry: brows down to the middle, a frown
        // Lowered by 4, the whites begin at y 44, level with the inner ends of the brows.
        Ojo(p, izq + QPointF(0, 4));
        Ojo(p, der + QPointF(0, 4));
        Ceja(p, {30, 32}, {56, 44});
        Ceja(p, {98, 32}, {72, 44});
        Arco(p, QRectF(42, 84, 44, 26), 20, 140);
        break;
      case 4:  // smart: glasses, a confident smile
        Ojo(p, izq);
        Ojo(p, der);
        p.setPen(QPen(QColor(30, 30, 30), 4));
        // Ojo leaves a dark brush behind. Without this reset the rims would be filled and would
        // hide the eyes.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(izq, 16, 15);
        p.drawEllipse(der, 16, 15);
        p.drawLine(QPointF(60, 50), QPointF(68, 50));
        Arco(p, QRectF(40, 64, 48, 30), 210, 120);
        break;
      case 5:  // sad: brows up in the middle, a frown, a tear
        Ojo(p, izq, {0, 3});
        Ojo(p, der, {0, 3});
        Ceja(p, {32, 38}, {54, 30});
        Ceja(p, {96, 38}, {74, 30});
        Arco(p, QRectF(42, 86, 44, 26), 30, 120);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 160, 240));
        p.drawEllipse(QPointF(38, 74), 5, 8);
        break;
      case 6:  // joker: one brow up, a crooked grin, tongue aside
        Ojo(p, izq, {3, 0});
        Ojo(p, der, {3, 0});
        Ceja(p, {32, 36}, {54, 36});
        Ceja(p, {74, 28}, {96, 36});
        p.setPen(QPen(kTrazo, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(40, 86), QPointF(90, 76));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 80, 100));
        p.drawEllipse(QRectF(70, 80, 16, 16));
        break;
      case 7:  // blink: one eye shut, a smile
        Ojo(p, izq);
        Arco(p, QRectF(74, 46, 20, 12), 0, 180);
        Arco(p, QRectF(36, 58, 56, 36), 200, 140);
        break;
      case 8:  // amazed: brows high, round eyes, an open round mouth
        // Painted without Ojo, because these whites are larger and the pupils are true circles.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(izq, 13, 15);
        p.drawEllipse(der, 13, 15);
        p.setBrush(kTrazo);
        p.drawEllipse(izq, 5, 5);
        p.drawEllipse(der, 5, 5);
        Arco(p, QRectF(30, 22, 28, 14), 30, 120);
        Arco(p, QRectF(70, 22, 28, 14), 30, 120);
        // Arco has switched the brush off, so it is set again to fill the mouth. Its 5 wide pen is
        // still active and outlines the mouth.
        p.setBrush(kTrazo);
        p.drawEllipse(QPointF(64, 92), 11, 14);
        break;
      case 9: {  // happy: laughing eyes, a wide open smile
        Arco(p, QRectF(34, 44, 20, 16), 0, 180);
        Arco(p, QRectF(74, 44, 20, 16), 0, 180);
        QPainterPath boca;
        boca.moveTo(34, 72);
        // The control point at y 118 only pulls the curve, whose lowest point is at (72 + 2 * 118
        // + 72) / 4 = 95. Closing the path adds the straight upper lip.
        boca.quadTo(64, 118, 94, 72);
        boca.closeSubpath();
        p.setPen(QPen(kTrazo, 3));
        p.setBrush(QColor(150, 30, 40));
        p.drawPath(boca);
        break;
      }
      // Reached with k 10, and also with any number that has no case of its own.
      default:  // in love: heart eyes, a smile
        Corazon(p, izq, 13, QColor(220, 30, 60));
        Corazon(p, der, 13, QColor(220, 30, 60));
        Arco(p, QRectF(38, 60, 52, 34), 200, 140);
        break;
    }
  });
}

// ---- Figures -----------------------------------------------------------

QPainterPath Figura(int k) {
  // Returns only the outline of figure k, 0 to 23, so that both picture sets can fill, clip or
  // stroke the same shape in their own way. Number 23 is drawn by the default branch.
  QPainterPath c;
  const QPointF m(64, 64);
  switch (k) {
    case 0: c.addEllipse(m, 48, 48); break;
    case 1: c.addRect(20, 20, 88, 88); break;
    case 2: c.addPolygon(Poligono(3, 54, -kPi / 2, {64, 72})); break;
    case 3: c.addPolygon(Poligono(4, 52, 0)); break;
    case 4: c.addPolygon(Poligono(5, 50, -kPi / 2, {64, 68})); break;
    case 5: c.addPolygon(Poligono(6, 50, 0)); break;
    // Turning by half of the 45 degree step gives the octagon flat sides at the top, bottom, left
    // and right.
    case 6: c.addPolygon(Poligono(8, 50, kPi / 8)); break;
    case 7: c.addPolygon(Estrella(5, 54, 22, {64, 68})); break;
    case 8: c.addPolygon(Estrella(4, 54, 16)); break;
    case 9: c.addPolygon(Estrella(8, 54, 34)); break;
    case 10:
      c.addRect(48, 16, 32, 96);
      c.addRect(16, 48, 96, 32);
      // Merges the two bars into one outline. A path fills by the odd-even rule by default, so the
      // overlapping square in the middle would otherwise stay empty, and its inner edges would be
      // stroked.
      c = c.simplified();
      break;
    case 11: {
      QPainterPath barra;
      // The bar is centred on the origin so that it turns about its own middle before being moved
      // to (64, 64).
      barra.addRect(-14, -56, 28, 112);
      QTransform t;
      t.translate(64, 64);
      t.rotate(45);
      c = t.map(barra);
      // Adds to the 45 degrees already in t, so the second bar lies at 135 degrees, square to the
      // first.
      t.rotate(90);
      c = c.united(t.map(barra));
      break;
    }
    case 12: {
      c.moveTo(64, 110);
      c.cubicTo(-10, 60, 30, 0, 64, 38);
      c.cubicTo(98, 0, 138, 60, 64, 110);
      break;
    }
    case 13: {
      QPainterPath luna, corte;
      luna.addEllipse(m, 48, 48);
      corte.addEllipse(QPointF(86, 52), 42, 42);
      // Cutting a smaller circle, shifted right and up, out of the disc leaves the crescent.
      c = luna.subtracted(corte);
      break;
    }
    case 14: {
      QPainterPath dentro;
      c.addEllipse(m, 50, 50);
      dentro.addEllipse(m, 26, 26);
      c = c.subtracted(dentro);
      break;
    }
    case 15:
      c.addPolygon(QPolygonF{QPointF(14, 48), QPointF(66, 48), QPointF(66, 22), QPointF(114, 64), QPointF(66, 106),
                             QPointF(66, 80), QPointF(14, 80)});
      break;
    case 16: c.addPolygon(QPolygonF{QPointF(40, 28), QPointF(88, 28), QPointF(114, 100), QPointF(14, 100)}); break;
    case 17: c.addPolygon(QPolygonF{QPointF(40, 30), QPointF(116, 30), QPointF(88, 98), QPointF(12, 98)}); break;
    case 18: c.moveTo(14, 88); c.arcTo(QRectF(14, 38, 100, 100), 180, -180); c.closeSubpath(); break;
    // A negative sweep runs clockwise, so the arc goes from (14, 88) over the top to (114, 88),
    // and closing the path draws the flat base.
    case 19: c.addEllipse(m, 56, 32); break;
    case 20:
      c.moveTo(64, 12);
      c.cubicTo(80, 44, 104, 64, 104, 82);
      // The arc starts where the curve before it ends, at (104, 82), and sweeps clockwise through
      // the bottom to (24, 82), where the last curve takes over.
      c.arcTo(QRectF(24, 42, 80, 80), 0, -180);
      c.cubicTo(24, 64, 48, 44, 64, 12);
      break;
    case 21:
      c.addPolygon(QPolygonF{QPointF(74, 8), QPointF(30, 72), QPointF(60, 72), QPointF(46, 120), QPointF(98, 50),
                             QPointF(68, 50), QPointF(86, 8)});
      break;
    case 22:
      c.addPolygon(QPolygonF{QPointF(64, 12), QPointF(114, 56), QPointF(100, 56), QPointF(100, 112), QPointF(28, 112),
                             QPointF(28, 56), QPointF(14, 56)});
      break;
    default:
      c.addPolygon(QPolygonF{QPointF(22, 16), QPointF(106, 16), QPointF(70, 64), QPointF(106, 112), QPointF(22, 112),
                             QPointF(58, 64)});
      break;
  }
  return c;
}

// Steps the hue by 97 degrees, so neighbours differ clearly: 0, 97, 194, 291, then 388 % 360 = 28.
// As 97 and 360 share no factor, the 24 figures all get different hues.
QColor ColorFigura(int k) { return QColor::fromHsv((k * 97) % 360, 210, 230); }

// Set A: solid shapes in full colours with a dark rim.
QImage FiguraLlena(int k) {
  return Lienzo([k](QPainter& p) {
    p.setPen(QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ColorFigura(k));
    p.drawPath(Figura(k));
  });
}

// Set B: the same shapes as line-work, a thick coloured outline over a
// pale fill crossed by hatching.
QImage FiguraTrazo(int k) {
  return Lienzo([k](QPainter& p) {
    const QPainterPath f = Figura(k);
    // Takes the hues in reverse order, so a shape never has the colour it has in set A: figure 0
    // uses the hue of 23, which is 71. k must not exceed 23, or the hue would turn negative.
    const QColor color = ColorFigura(23 - k);
    p.setPen(Qt::NoPen);
    p.setBrush(color.lighter(170));
    p.drawPath(f);
    // Keeps the hatching inside the shape, since the lines below cross the whole canvas.
    p.setClipPath(f);
    p.setPen(QPen(color, 2));
    // Each line climbs 45 degrees from the bottom edge to the top edge. Starting at -kLado is what
    // brings the hatching into the upper left half.
    for (int x = -kLado; x < kLado; x += 10) p.drawLine(QPointF(x, kLado), QPointF(x + kLado, 0));
    // The outline is centred on the path, so with the clip still on it would lose its outer half.
    p.setClipping(false);
    p.setPen(QPen(color.darker(140), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(f);
  });
}

// ---- Hands -------------------------------------------------------------

// Hand sign k (1 a .. 26 z): a palm with each of its five fingers raised
// or folded, a different set for every letter; the thumb points out or
// lies across the palm.
QImage Mano(int k) {
  // Five bits, one per finger: bit 0 is the thumb and bits 1 to 4 run from index to little finger.
  // Because 11 is odd, 26 consecutive letters never share a value modulo 32. Letter 1 gives 16,
  // only the little finger raised; letter 2 gives 27, all raised but the middle one.
  const int dedos = (k * 11 + 5) % 32;
  return Lienzo([dedos](QPainter& p) {
    const QColor piel(236, 182, 140);
    const QPen borde(QColor(120, 70, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(borde);
    p.setBrush(piel);
    // Index to little finger.
    const std::array<double, 4> x = {40, 56, 72, 88};
    const std::array<double, 4> largo = {50, 56, 52, 42};
    for (int d = 0; d < 4; ++d) {
      const bool arriba = (dedos >> (d + 1)) & 1;
      // Every finger ends at y 78 whatever its height, because the rectangle is alto + 12 high
      // from 66 - alto. A folded one starts at y 52 and so shows 6 above the palm, which begins at
      // 58.
      const double alto = arriba ? largo[d] : 14;
      p.drawRoundedRect(QRectF(x[d] - 7, 66 - alto, 14, alto + 12), 7, 7);
    }
    // Painted after the fingers so that it hides their lower ends.
    p.drawRoundedRect(QRectF(32, 58, 64, 58), 16, 16);
    // The thumb.
    QTransform t;
    // The thumb is drawn upright in its own coordinates, with its base near the origin, then
    // turned: -50 degrees leans it outwards to the left, 70 degrees lays it to the right over the
    // palm.
    if (dedos & 1) {
      t.translate(34, 86);
      t.rotate(-50);
      p.setTransform(t);
      p.drawRoundedRect(QRectF(-7, -40, 14, 44), 7, 7);
    } else {
      t.translate(40, 84);
      t.rotate(70);
      p.setTransform(t);
      p.drawRoundedRect(QRectF(-7, -40, 14, 38), 7, 7);
    }
    // The knuckles below use picture coordinates again, so the thumb's rotation must be gone.
    p.resetTransform();
    // Folded fingers show their knuckles on the palm.
    p.setPen(QPen(QColor(120, 70, 40), 2));
    for (int d = 0; d < 4; ++d)
      if (!((dedos >> (d + 1)) & 1)) p.drawArc(QRectF(x[d] - 7, 60, 14, 10), 200 * 16, 140 * 16);
  });
}

// ---- Flags -------------------------------------------------------------

constexpr QRectF kBandera(4, 21, 120, 86);

// Splits a 0xRRGGBB number into an opaque colour: 0xFFCE00 becomes 255, 206, 0.
QColor C(int rgb) { return QColor((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }

// Paints stripes from top to bottom as pairs of colour and weight, the heights being shares of the
// total weight. Weights 1, 2, 1 on the 86 high flag give 21.5, 43 and 21.5. The extra 0.5 closes
// the seams between stripes, as each next one paints over it. An empty list paints nothing.
void Horizontales(QPainter& p, std::initializer_list<std::pair<int, double>> franjas) {
  double total = 0;
  for (const auto& f : franjas) total += f.second;
  double y = kBandera.top();
  for (const auto& f : franjas) {
    const double alto = kBandera.height() * f.second / total;
    p.fillRect(QRectF(kBandera.left(), y, kBandera.width(), alto + 0.5), C(f.first));
    y += alto;
  }
}

// The same division from left to right: weights 2 and 3 on the 120 wide flag give 48 and 72.
void Verticales(QPainter& p, std::initializer_list<std::pair<int, double>> franjas) {
  double total = 0;
  for (const auto& f : franjas) total += f.second;
  double x = kBandera.left();
  for (const auto& f : franjas) {
    const double ancho = kBandera.width() * f.second / total;
    p.fillRect(QRectF(x, kBandera.top(), ancho + 0.5, kBandera.height()), C(f.first));
    x += ancho;
  }
}

// Paints n equal stripes, beginning with colour a. With an odd n, as in the calls here, a is also
// the bottom stripe.
void Rayas(QPainter& p, int n, int a, int b) {
  const double alto = kBandera.height() / n;
  for (int i = 0; i < n; ++i)
    p.fillRect(QRectF(kBandera.left(), kBandera.top() + i * alto, kBandera.width(), alto + 0.5), C(i % 2 ? b : a));
}

void Relleno(QPainter& p, const QPolygonF& poli, int color) {
  p.setPen(Qt::NoPen);
  p.setBrush(C(color));
  p.drawPolygon(poli);
}

void Disco(QPainter& p, QPointF c, double r, int color) {
  p.setPen(Qt::NoPen);
  p.setBrush(C(color));
  p.drawEllipse(c, r, r);
}

// The upright sits at 36 percent of the width. With conBorde a 28 wide band lies under a 14 wide
// cross, leaving 7 of border on each side; without it the cross is 18 wide and borde is ignored.
void CruzNordica(QPainter& p, int fondo, int borde, int cruz, bool conBorde) {
  p.fillRect(kBandera, C(fondo));
  const double l = kBandera.left(), t = kBandera.top(), w = kBandera.width(), h = kBandera.height();
  const double cx = l + w * 0.36, cy = t + h / 2;
  if (conBorde) {
    p.fillRect(QRectF(cx - 14, t, 28, h), C(borde));
    p.fillRect(QRectF(l, cy - 14, w, 28), C(borde));
  }
  const double g = conBorde ? 7 : 9;
  p.fillRect(QRectF(cx - g, t, 2 * g, h), C(cruz));
  p.fillRect(QRectF(l, cy - g, w, 2 * g), C(cruz));
}

// Scales with r, so it serves both as a whole flag and as a corner: g is a fifth of the height,
// 17.2 or 8.6. The layers must keep their order, diagonals first and the upright cross over them,
// white below red each time.
void UnionJack(QPainter& p, const QRectF& r) {
  p.save();
  // The thick diagonals would stick out past the corners of r. The save and restore around the
  // drawing keep this clip from the rest of the flag.
  p.setClipRect(r);
  p.fillRect(r, C(0x012169));
  const double g = r.height() / 5;
  p.setPen(QPen(Qt::white, g));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.bottomLeft(), r.topRight());
  p.setPen(QPen(C(0xC8102E), g / 3));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.bottomLeft(), r.topRight());
  p.fillRect(QRectF(r.center().x() - g * 0.85, r.top(), g * 1.7, r.height()), Qt::white);
  p.fillRect(QRectF(r.left(), r.center().y() - g * 0.85, r.width(), g * 1.7), Qt::white);
  p.fillRect(QRectF(r.center().x() - g / 2, r.top(), g, r.height()), C(0xC8102E));
  p.fillRect(QRectF(r.left(), r.center().y() - g / 2, r.width(), g), C(0xC8102E));
  p.restore();
}

void Sol(QPainter& p, QPointF c, double r, int color) {
  Relleno(p, Estrella(16, r * 1.7, r * 1.1, c), color);
  Disco(p, c, r, color);
}

// The countries in the order of their names: Germany, Saudi Arabia,
// Argentina, Australia, Austria, Brazil, Canada, China, Chile, Colombia,
// Spain, France, Greece, India, Ireland, Italy, Mexico, Norway, the
// Netherlands, Peru, Portugal, the United Kingdom, Russia, Sweden, Turkey,
// Uruguay, the U.S.A., Venezuela.
QImage Bandera(int k) {
  // k runs from 1 to 28, the last one being drawn by the default branch. Each flag is laid out
  // relative to the edges l and t, the size w by h and the centre m of kBandera.
  return Lienzo([k](QPainter& p) {
    const double l = kBandera.left(), t = kBandera.top(), w = kBandera.width(), h = kBandera.height();
    const QPointF m = kBandera.center();
    switch (k) {
      case 1: Horizontales(p, {{0x000000, 1}, {0xDD0000, 1}, {0xFFCE00, 1}}); break;
      case 2:
        p.fillRect(kBandera, C(0x006C35));
        p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
        // Strokes with an even i reach the line at y 58, those with an odd i stop at 52.
        for (int i = 0; i < 5; ++i) p.drawLine(QPointF(30 + i * 14, 46), QPointF(30 + i * 14, 58 - (i % 2) * 6));
        p.drawLine(QPointF(26, 58), QPointF(98, 58));
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(30, 74), QPointF(96, 74));
        p.drawLine(QPointF(30, 74), QPointF(36, 68));
        break;
      case 3:
        Horizontales(p, {{0x74ACDF, 1}, {0xFFFFFF, 1}, {0x74ACDF, 1}});
        Sol(p, m, 8, 0xF6B40E);
        break;
      case 4:
        p.fillRect(kBandera, C(0x012169));
        UnionJack(p, QRectF(l, t, w / 2, h / 2));
        Relleno(p, Estrella(7, 11, 5, {l + w / 4, t + h * 0.76}), 0xFFFFFF);
        for (const QPointF& e : {QPointF(l + w * 0.75, t + h * 0.22), QPointF(l + w * 0.62, t + h * 0.45),
                                 QPointF(l + w * 0.86, t + h * 0.4), QPointF(l + w * 0.75, t + h * 0.82)})
          Relleno(p, Estrella(7, 6, 2.8, e), 0xFFFFFF);
        break;
      case 5: Horizontales(p, {{0xC8102E, 1}, {0xFFFFFF, 1}, {0xC8102E, 1}}); break;
      case 6: {
        p.fillRect(kBandera, C(0x009C3B));
        Relleno(p, QPolygonF{QPointF(l + 10, m.y()), QPointF(m.x(), t + 8), QPointF(l + w - 10, m.y()), QPointF(m.x(), t + h - 8)},
                0xFFDF00);
        Disco(p, m, 21, 0x002776);
        p.setPen(QPen(Qt::white, 4));
        p.setBrush(Qt::NoBrush);
        // Only the top of the ellipse, from 60 to 120 degrees, is drawn. Its ends are about 20
        // from the centre, so they stay within the disc of radius 21.
        p.drawArc(QRectF(m.x() - 34, m.y() - 14, 68, 60), 60 * 16, 60 * 16);
        break;
      }
      case 7:
        Verticales(p, {{0xD52B1E, 1}, {0xFFFFFF, 2}, {0xD52B1E, 1}});
        // The leaf is simplified to a star of eleven points, with the stem as a small rectangle
        // below.
        Relleno(p, Estrella(11, 22, 10, m + QPointF(0, -2)), 0xD52B1E);
        p.fillRect(QRectF(m.x() - 2, m.y() + 10, 4, 16), C(0xD52B1E));
        break;
      case 8:
        p.fillRect(kBandera, C(0xDE2910));
        Relleno(p, Estrella(5, 15, 6, {l + 22, t + 24}), 0xFFDE00);
        for (const QPointF& e : {QPointF(l + 42, t + 10), QPointF(l + 50, t + 20), QPointF(l + 50, t + 33), QPointF(l + 42, t + 42)})
          Relleno(p, Estrella(5, 5, 2, e), 0xFFDE00);
        break;
      case 9:
        Horizontales(p, {{0xFFFFFF, 1}, {0xD52B1E, 1}});
        p.fillRect(QRectF(l, t, h / 2, h / 2), C(0x0039A6));
        Relleno(p, Estrella(5, 12, 5, {l + h / 4, t + h / 4}), 0xFFFFFF);
        break;
      case 10: Horizontales(p, {{0xFCD116, 2}, {0x003893, 1}, {0xCE1126, 1}}); break;
      case 11:
        Horizontales(p, {{0xAA151B, 1}, {0xF1BF00, 2}, {0xAA151B, 1}});
        p.fillRect(QRectF(l + 24, m.y() - 12, 18, 22), C(0xAA151B));
        // Darkened because it lies on the middle stripe, which has the same yellow and would
        // swallow it.
        p.fillRect(QRectF(l + 24, m.y() - 18, 18, 6), C(0xF1BF00).darker(130));
        break;
      case 12: Verticales(p, {{0x0055A4, 1}, {0xFFFFFF, 1}, {0xEF4135, 1}}); break;
      case 13: {
        Rayas(p, 9, 0x0D5EAF, 0xFFFFFF);
        // Five of the nine stripes, so the square ends exactly on a stripe edge. The arms of the
        // cross, a fifth of it, are one stripe wide.
        const double c = h * 5 / 9;
        p.fillRect(QRectF(l, t, c, c), C(0x0D5EAF));
        p.fillRect(QRectF(l + c * 0.4, t, c * 0.2, c), Qt::white);
        p.fillRect(QRectF(l, t + c * 0.4, c, c * 0.2), Qt::white);
        break;
      }
      case 14:
        Horizontales(p, {{0xFF9933, 1}, {0xFFFFFF, 1}, {0x138808, 1}});
        p.setPen(QPen(C(0x000080), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(m, 12, 12);
        for (int i = 0; i < 12; ++i) {
          const double a = kPi * i / 6;
          p.drawLine(m, m + QPointF(12 * std::cos(a), 12 * std::sin(a)));
        }
        break;
      case 15: Verticales(p, {{0x169B62, 1}, {0xFFFFFF, 1}, {0xFF883E, 1}}); break;
      case 16: Verticales(p, {{0x009246, 1}, {0xFFFFFF, 1}, {0xCE2B37, 1}}); break;
      case 17:
        Verticales(p, {{0x006847, 1}, {0xFFFFFF, 1}, {0xCE1126, 1}});
        Disco(p, m, 12, 0x8C5A2B);
        p.setPen(QPen(C(0x006847), 3));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(m.x() - 15, m.y() - 13, 30, 30), 200 * 16, 140 * 16);
        break;
      case 18: CruzNordica(p, 0xBA0C2F, 0xFFFFFF, 0x00205B, true); break;
      case 19: Horizontales(p, {{0xAE1C28, 1}, {0xFFFFFF, 1}, {0x21468B, 1}}); break;
      case 20: Verticales(p, {{0xD91023, 1}, {0xFFFFFF, 1}, {0xD91023, 1}}); break;
      case 21:
        Verticales(p, {{0x006600, 2}, {0xFF0000, 3}});
        // The disc sits on the border between the colours, as weights 2 and 3 put it at 0.4 of the
        // width.
        Disco(p, {l + w * 0.4, m.y()}, 16, 0xFFCC00);
        p.fillRect(QRectF(l + w * 0.4 - 8, m.y() - 9, 16, 18), Qt::white);
        p.fillRect(QRectF(l + w * 0.4 - 6, m.y() - 7, 12, 14), C(0xFF0000));
        break;
      case 22: UnionJack(p, kBandera); break;
      case 23: Horizontales(p, {{0xFFFFFF, 1}, {0x0039A6, 1}, {0xD52B1E, 1}}); break;
      case 24: CruzNordica(p, 0x006AA7, 0, 0xFECC00, false); break;
      case 25: {
        p.fillRect(kBandera, C(0xE30A17));
        QPainterPath luna, corte;
        luna.addEllipse(QPointF(l + 44, m.y()), 24, 24);
        // The smaller circle is shifted 7 to the right and reaches 2 past the larger one, which
        // opens the crescent on that side.
        corte.addEllipse(QPointF(l + 51, m.y()), 19, 19);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(luna.subtracted(corte));
        // The turn of kPi points the first tip to the left, towards the crescent.
        Relleno(p, Estrella(5, 11, 4.5, {l + 80, m.y()}, kPi), 0xFFFFFF);
        break;
      }
      case 26: {
        Rayas(p, 9, 0xFFFFFF, 0x0038A8);
        const double c = h * 5 / 9;
        p.fillRect(QRectF(l, t, c, c), Qt::white);
        Sol(p, {l + c / 2, t + c / 2}, 9, 0xFCD116);
        break;
      }
      case 27: {
        Rayas(p, 13, 0xB22234, 0xFFFFFF);
        // Seven of the thirteen stripes, about 46.3 high. The five rows of dots end at 41 plus
        // their radius and so fit inside.
        const double c = h * 7 / 13;
        p.fillRect(QRectF(l, t, w * 0.4, c), C(0x3C3B6E));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (int fila = 0; fila < 5; ++fila)
          for (int col = 0; col < 6; ++col) p.drawEllipse(QPointF(l + 5 + col * 7.6, t + 5 + fila * 9), 1.8, 1.8);
        break;
      }
      default:
        Horizontales(p, {{0xFCE300, 1}, {0x003DA5, 1}, {0xEF3340, 1}});
        for (int i = 0; i < 8; ++i) {
          // Spreads eight stars from 207 to 333 degrees. With y growing downwards the sine is
          // negative here, so they form an arch, and the 14 added to its centre below keeps the
          // arch near the middle of the flag.
          const double a = kPi * (1.15 + 0.7 * i / 7);
          Relleno(p, Estrella(5, 4.5, 1.9, m + QPointF(24 * std::cos(a), 14 + 24 * std::sin(a))), 0xFFFFFF);
        }
        break;
    }
    // Drawn last, so that the frame lies over the stripes' edges and their half pixel of
    // overshoot.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kBandera);
  });
}

// The number is not padded: "CM0_" with 3 gives CM0_3.png.
QString Nombre(const char* raiz, int k) { return QStringLiteral("%1%2.png").arg(QLatin1String(raiz)).arg(k); }

}  // namespace

// Builds 112 pictures in a fixed order. File numbers start at 1 in every set, but the figures
// count from 0 inside, hence the k - 1 for both of their sets.
std::vector<GraficoMemoria> DibujaGraficosMemoria() {
  std::vector<GraficoMemoria> g;
  for (int k = 1; k <= 10; ++k) g.push_back({Nombre("CM0_", k), Cara(k)});
  for (int k = 1; k <= 24; ++k) g.push_back({Nombre("AM0_", k), FiguraLlena(k - 1)});
  for (int k = 1; k <= 24; ++k) g.push_back({Nombre("FM0_", k), FiguraTrazo(k - 1)});
  for (int k = 1; k <= 26; ++k) g.push_back({Nombre("MM0_", k), Mano(k)});
  for (int k = 1; k <= 28; ++k) g.push_back({Nombre("BM0_", k), Bandera(k)});
  return g;
}

// The whole list is drawn in memory before the first file is written.
Resultado GrabaGraficosMemoria(const QString& carpeta) {
  return GrabaImagenesPng(carpeta, DibujaGraficosMemoria());
}

}  // namespace zev
