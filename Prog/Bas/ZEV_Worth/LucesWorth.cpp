/*
 * Turns the separation, a whole number of twips, into a picture and a measurement. CalculaEscala
 * and CalculaGeometria prepare the scale and the target's edges; DibujaLuces paints from the
 * geometry, while MideSeparacion converts through the scale. Deriva and LargoPaso work out the
 * next separation and the length of a keyboard step. Nothing is kept between calls: the form holds
 * every value and passes it in.
 */
#include "LucesWorth.h"

#include "Numeros.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zev::worth {

std::optional<Escala> CalculaEscala(double anchoVentanaTw, double anchoPantalla, bool pulgadas, double distanciaCm) {
  const double cm = pulgadas ? anchoPantalla * 2.54 : anchoPantalla;
  // The comparisons are negated so that NaN, which fails every comparison, is refused too.
  if (!(anchoVentanaTw > 0) || !(cm > 0) || !(distanciaCm > 0) || !std::isfinite(cm) || !std::isfinite(distanciaCm))
    return std::nullopt;
  const double twipsPorMm = RedondeaPar(anchoVentanaTw / (cm * 10));
  // A rounded 0 would later divide by zero in MideSeparacion.
  if (twipsPorMm < 1 || twipsPorMm > anchoVentanaTw) return std::nullopt;
  Escala e;
  e.anchoVentanaTw = anchoVentanaTw;
  e.anchoPantallaCm = cm;
  e.distanciaCm = distanciaCm;
  e.twipsPorMm = static_cast<int>(twipsPorMm);
  // One dioptre is 1 cm at 1 m. A 15360-twip window on a 32 cm screen at 40 cm gives 48 twips per
  // mm and 192 per dioptre.
  e.dpPorTwip = 100 * cm / (anchoVentanaTw * distanciaCm);
  e.twipsPorDp = 1 / e.dpPorTwip;
  return e;
}

Geometria CalculaGeometria(double tamano, double anchoVentanaTw, double anchoCampoTw, double altoCampoTw) {
  Geometria g;
  g.d = tamano * anchoVentanaTw / 1000;
  g.cx = RedondeaPar(anchoCampoTw / 2);
  g.cy = RedondeaPar(altoCampoTw / 2);
  g.x1 = g.cx - g.d / 2;
  g.x2 = g.cx - g.d / 6;
  g.x3 = g.cx + g.d / 6;
  g.x4 = g.cx + g.d / 2;
  g.y1 = g.cy - g.d / 2;
  g.y2 = g.cy - g.d / 6;
  g.y3 = g.cy + g.d / 6;
  g.y4 = g.cy + g.d / 2;
  return g;
}

ColoresLuces ColoresDe(const QColor& fondo, const QColor& a, const QColor& b, int opcionCirculo) {
  ColoresLuces c;
  c.fondo = fondo;
  // Red from one colour and green and blue from the other, so the cross shows through both
  // filters.
  c.cruz = QColor(a.red(), b.green(), b.blue());
  c.circulos = opcionCirculo == 1 ? b : a;
  c.cuadro = opcionCirculo == 1 ? a : b;
  return c;
}

namespace {

// Twips to whole pixels of the picture, halves to even.
int Px(double twips, double twipsPorPixel) { return static_cast<int>(RedondeaPar(twips / twipsPorPixel)); }

void Caja(QPainter& p, double izq, double arriba, double der, double abajo, double tpp, const QColor& color) {
  // Size is the difference of rounded edges, so boxes sharing an edge meet without gap or overlap.
  const int x = Px(izq, tpp), y = Px(arriba, tpp);
  p.fillRect(QRect(x, y, Px(der, tpp) - x, Px(abajo, tpp) - y), color);
}

void Circulo(QPainter& p, double cx, double cy, double radio, double tpp, const QColor& color) {
  const int x = Px(cx - radio, tpp), y = Px(cy - radio, tpp);
  const int lado = Px(cx + radio, tpp) - x;
  // Filled without an outline, which would draw one pixel beyond the box.
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawEllipse(QRect(x, y, lado, Px(cy + radio, tpp) - y));
}

}  // namespace

void DibujaLuces(QImage& imagen, const Geometria& g, const ColoresLuces& c, const EstadoLuces& e,
                 double twipsPorPixel) {
  imagen.fill(c.fondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing, false);
  // Colour bits are ORed: where pure red crosses pure cyan the overlap turns white, and neither
  // shape hides the other.
  p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
  const double s = e.separacion;
  Caja(p, g.x2, g.y1 - s, g.x3, g.y4 - s, twipsPorPixel, c.cruz);
  Caja(p, g.x1, g.y2 - s, g.x2, g.y3 - s, twipsPorPixel, c.cruz);
  Caja(p, g.x3, g.y2 - s, g.x4, g.y3 - s, twipsPorPixel, c.cruz);
  if (e.cuadroVisible) Caja(p, g.x1, g.y1 + s, g.x4, g.y4 + s, twipsPorPixel, c.cuadro);
  if (e.circulosVisible) {
    Circulo(p, g.cx - s, g.cy, g.d / 2, twipsPorPixel, c.circulos);
    Circulo(p, g.cx + s, g.cy, g.d / 2, twipsPorPixel, c.circulos);
  }
}

Medida MideSeparacion(int separacion, const Escala& e) {
  Medida m;
  // Doubled because paired shapes move s each in opposite directions. With the scale above, 96
  // twips give 4 mm and 1.00 dp.
  m.mm = 2.0 * separacion / e.twipsPorMm;
  m.dp = RedondeaPar(separacion * e.dpPorTwip * 200) / 100;
  return m;
}

int Deriva(int separacion, double sentido, double velocidadTwPorS, double segundos) {
  // A separation read from a file may be anything; it stays a 32-bit integer.
  const double s = RedondeaPar(separacion + sentido * velocidadTwPorS * segundos);
  // Must precede the clamp, which would let NaN through to the integer cast.
  if (!std::isfinite(s)) return separacion;
  return static_cast<int>(std::clamp(s, -2147483648.0, 2147483647.0));
}

// Goes to the multiple of medioPaso one beyond the nearest, so an off-grid start is realigned:
// from 100 with medioPaso 96, up is 92 long (to 192) and down 100 (to 0). medioPaso must not be
// zero; PreparaCampo stops with an error when it is.
double LargoPaso(int separacion, double medioPaso, int sentido) {
  const double destino = RedondeaPar(separacion / medioPaso) * medioPaso + sentido * medioPaso;
  return sentido * (destino - separacion);
}

}  // namespace zev::worth
