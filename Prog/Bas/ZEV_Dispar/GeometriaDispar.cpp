/*
 * Turns screen measurements and data fields into the twips geometry of a cross and its two arrows,
 * and paints it into a QImage. The scale comes first, since the figure's sizes need its twips per
 * millimetre; figure and position then give the strokes to paint. Nothing is remembered between
 * calls: random draws come from the Azar passed in, and twips become pixels only when drawing. The
 * letter background is painted separately, around a clear disc.
 */
#include "GeometriaDispar.h"

#include "Prismas.h"

#include "Azar.h"
#include "Numeros.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace zev::dispar {

std::optional<Escala> CalculaEscala(double anchoFormaTw, double altoFormaTw, double anchoCm, double altoCm,
                                    double distanciaCm) {
  const auto kH = DioptriasPorTwip(anchoCm, anchoFormaTw, distanciaCm);
  const auto kV = DioptriasPorTwip(altoCm, altoFormaTw, distanciaCm);
  if (!kH || !kV) return std::nullopt;
  return Escala{anchoFormaTw / (anchoCm * 10), altoFormaTw / (altoCm * 10), *kH, *kV};
}

Figura CalculaFigura(double cruzMm, double grosor, double separacionPorCien, double longitudPorCien,
                     double twipsPorMmX) {
  Figura f;
  f.s = cruzMm * twipsPorMmX / 2;
  f.w = std::max(1, static_cast<int>(RedondeaPar(grosor)));
  // The percentage is of the whole arm 2s, hence 50: a 20 mm cross at 50 twips per mm has s = 500,
  // and 60 % gives L = 600.
  f.L = longitudPorCien * f.s / 50;
  f.g = separacionPorCien / 100;
  return f;
}

Trazos ColocaTrazos(const Figura& f, QPointF centro, double ax, double ay) {
  const double m = f.w / 2.0;
  const double cx = centro.x(), cy = centro.y(), s = f.s, L = f.L;
  Trazos t;
  t.cruz[0] = {{cx - m, cy - s}, {cx - m, cy + s}};
  t.cruz[1] = {{cx - s, cy - m}, {cx + s, cy - m}};
  // y grows downwards, so the tip lies below the arm's end by the gap. Only ax moves this arrow
  // and only ay the other; the remaining coordinate stays tied to the cross.
  const QPointF T(ax - m, cy + s + s * f.g);
  t.flechaArriba[0] = {T, {T.x(), T.y() + L}};
  // 0.25 and 0.433 are half the sine and cosine of 30 degrees: each head stroke is L/2 long, 30
  // degrees off the shaft.
  t.flechaArriba[1] = {T, {T.x() - 0.25 * L, T.y() + 0.433 * L}};
  t.flechaArriba[2] = {T, {T.x() + 0.25 * L, T.y() + 0.433 * L}};
  const QPointF U(cx - s - s * f.g, ay - m);
  t.flechaDerecha[0] = {U, {U.x() - L, U.y()}};
  t.flechaDerecha[1] = {U, {U.x() - 0.433 * L, U.y() - 0.25 * L}};
  t.flechaDerecha[2] = {U, {U.x() - 0.433 * L, U.y() + 0.25 * L}};
  return t;
}

int CodigoBase(double media, bool fondoOscuro, bool flechaIgualFiltro) {
  // Without this exit a zero mean would be coded as a negative one.
  if (media == 0) return 0;
  const int c = media > 0 ? 1 : -1;
  const int m = fondoOscuro ? (c + 1) / 2 : (1 - c) / 2;
  // Reversing any one of the three inputs flips the code: a positive mean on a dark background
  // gives 1 if the settings match, 0 if not.
  return flechaIgualFiltro ? m : 1 - m;
}

namespace {

double Signo(Azar& azar) { return 1 - 2 * RedondeaPar(azar.Siguiente()); }

}  // namespace

Posicion SorteaPosicion(Azar& azar, double anchoCampoTw, double altoCampoTw) {
  const double mx = anchoCampoTw / 2, my = altoCampoTw / 2;
  Posicion p;
  p.cx = mx + (RedondeaPar(azar.Siguiente() * 5) / 100 * mx) * Signo(azar);
  p.cy = my + (RedondeaPar(azar.Siguiente() * 10) / 100 * my) * Signo(azar);
  const double signoX = Signo(azar);
  // Whole percents of the half width: a draw of 0.4 gives 5.8, rounded to 6, so 300 twips when mx
  // is 5000.
  p.ax = p.cx + (RedondeaPar(azar.Siguiente() * 7 + 3) * mx / 100) * signoX;
  const double desplazaY = RedondeaPar(azar.Siguiente() * 7 + 3) * my / 100;
  // A leftward arrow goes up without a further draw, so it never lands below left, and the number
  // of draws taken from azar varies.
  const double signoY = signoX == -1 ? -1 : Signo(azar);
  p.ay = p.cy + desplazaY * signoY;
  return p;
}

void DibujaEstimulo(QImage& imagen, double twipsPorPixel, const Figura& f, const Trazos& t, const Vista& v) {
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing, false);
  const auto traza = [&](const Trazo& tr, const QColor& color) {
    // The width is already in pixels, so only the end points are divided. Flat caps keep the
    // strokes from reaching into the gap.
    p.setPen(QPen(color, f.w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawLine(tr.a / twipsPorPixel, tr.b / twipsPorPixel);
  };
  if (v.cruzVisible)
    for (const Trazo& tr : t.cruz) traza(tr, v.cruz);
  if (v.flechaArriba)
    for (const Trazo& tr : t.flechaArriba) traza(tr, v.flecha);
  if (v.flechaDerecha)
    for (const Trazo& tr : t.flechaDerecha) traza(tr, v.flecha);
}

const QString kTextoFondo = QStringLiteral(
    "enunlugardelamanchadecuyonombrenoquieroacordarmenohamuchoqueviviaunhidalgodelosdelanzaenastilleroadargaan"
    "tiguaygalgocorredor");

void DibujaFondoTexto(QImage& imagen, double twipsPorPixel, double anchoCampoTw, double altoCampoTw,
                      QPointF centro, const FondoTexto& fondo) {
  QPainter p(&imagen);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  QFont letra(QStringLiteral("Arial"));
  letra.setPointSizeF(std::max(1.0, fondo.letraPuntos));
  letra.setStyleStrategy(QFont::NoAntialias);
  p.setFont(letra);
  const int g = std::clamp(fondo.gris, 0, 255);
  p.setPen(QColor(g, g, g));
  const QFontMetricsF medida(letra, &imagen);
  const double b = 2 * medida.height() * twipsPorPixel;
  if (!(b > 0)) return;
  // A field too small for the margins gives a count of zero or less, and the loops draw nothing.
  const int columnas = static_cast<int>(RedondeaPar(Int(anchoCampoTw - 2 * b) / b));
  const int filas = static_cast<int>(RedondeaPar(Int(altoCampoTw - 2 * b) / b));
  const double radio = altoCampoTw * fondo.radioPorCien / 100;
  qsizetype n = 0;
  for (int j = 1; j <= filas; ++j)
    for (int k = 1; k <= columnas; ++k) {
      const QPointF punto(k * b + b, j * b);
      if (std::hypot(punto.x() - centro.x(), punto.y() - centro.y()) <= radio) continue;
      // The point is where the letter's top left stands, as text printed at
      // a current position.
      p.drawText(QPointF(punto.x() / twipsPorPixel, punto.y() / twipsPorPixel + medida.ascent()),
                 kTextoFondo.mid(n % kTextoFondo.size(), 1));
      // Counts only letters drawn, so the text resumes after the disc where it broke off.
      ++n;
    }
}

}  // namespace zev::dispar
