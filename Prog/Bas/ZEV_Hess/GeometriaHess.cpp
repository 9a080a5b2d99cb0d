/*
 * Works out the scale, target places, drawing and texts of the Hess test from plain values passed
 * in. CalculaGeometria comes first: its Geometria feeds ColocaDianas, the bar rectangles and the
 * conversions of deviations. ConvierteDioptrias writes the prism-dioptre texts into the points,
 * and OjoCompleto and Resumen then work from those texts, not from the deviations. No state is
 * kept between calls, so the caller has to pass the same Geometria for placing, drawing and
 * converting.
 */
#include "GeometriaHess.h"

#include "Decimales.h"
#include "Numeros.h"

#include <QPainter>

#include <cmath>
#include <limits>

namespace zev::hess {

std::optional<Geometria> CalculaGeometria(double W, double H, double anchoPantalla, double altoPantalla,
                                          bool pulgadas, const Ajustes& a) {
  const double factor = pulgadas ? 2.54 : 1.0;
  Geometria g;
  g.anchoCm = anchoPantalla * factor;
  g.altoCm = altoPantalla * factor;
  // Written as negated comparisons so that a NaN is refused along with zero and negative values;
  // the divisions below rely on it.
  if (!(g.anchoCm > 0) || !(g.altoCm > 0) || !(a.distanciaCm > 0) || !(W > 0) || !(H > 0)) return std::nullopt;
  // Whole twips per millimetre: a window 28800 twips wide on a 52 cm screen gives 28800 / 520 =
  // 55.38, kept as 55. A very small window can round to 0, which TextoMmH and TextoMmV check
  // before dividing.
  const auto porMmH = AEntero32(RedondeaPar(W / (g.anchoCm * 10)));
  const auto porMmV = AEntero32(RedondeaPar(H / (g.altoCm * 10)));
  if (!porMmH || !porMmV) return std::nullopt;
  g.twipsPorMmH = *porMmH;
  g.twipsPorMmV = *porMmV;
  // One prism dioptre is a shift of 1 cm at 1 m, hence 100 * cm / distance. With 52 cm, 28800
  // twips and 250 cm, a twip is about 0.00072 dioptres, so 1000 twips give 0.72. This scale is not
  // rounded, unlike the one in millimetres.
  g.dpPorTwipH = 100 * g.anchoCm / (W * a.distanciaCm);
  g.dpPorTwipV = 100 * g.altoCm / (H * a.distanciaCm);
  g.tx = a.anchura * W * 0.005;
  g.largo = a.longitud;
  g.sx = a.horizontal * W * 0.005;
  g.sy = a.vertical * H * 0.005;
  return g;
}

Dianas ColocaDianas(const Geometria& g, double anchoCampo, double altoCampo, double W) {
  // Positions in twips kept to what an integer holds, whatever the spacing.
  const auto posicion = [](double x) {
    return AcotaEntero(RedondeaPar(x), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  };
  Dianas d;
  d.cx = posicion(anchoCampo - W / 2);
  d.cy = posicion(altoCampo / 2);
  for (int k = 1; k <= 9; ++k) {
    // Both run from -1 to 1, so target 5 falls on the centre; k = 6 gives column 1 and row 0, the
    // middle right.
    const int columna = (k - 1) % 3 - 1;
    const int fila = (k - 1) / 3 - 1;
    d.x[k] = posicion(d.cx + columna * g.sx);
    d.y[k] = posicion(d.cy + fila * g.sy);
  }
  return d;
}

QRectF BarraSuperior(const Geometria& g, const Dianas& d, int k) {
  // The half ends tx / 2 above the target's centre and the lower one starts tx / 2 below it,
  // leaving a gap one bar width high. With largo 3 and tx 288 it runs from y - 1008 to y - 144.
  return {d.x[k] - g.tx / 2, d.y[k] - (g.largo + 0.5) * g.tx, g.tx, g.largo * g.tx};
}

QRectF BarraInferior(const Geometria& g, const Dianas& d, int k) {
  return {d.x[k] - g.tx / 2, d.y[k] + 0.5 * g.tx, g.tx, g.largo * g.tx};
}

QRectF CruzDerecha(const Geometria& g, double x, double y) {
  return {x + g.tx / 2, y - g.tx / 2, g.largo * g.tx, g.tx};
}

QRectF CruzIzquierda(const Geometria& g, double x, double y) {
  return {x - (g.largo + 0.5) * g.tx, y - g.tx / 2, g.largo * g.tx, g.tx};
}

void DibujaCampo(QImage& imagen, const Geometria& g, const Dianas& d, const VistaCampo& v, double tpp) {
  if (imagen.isNull()) return;
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing, false);
  // The painter works in logical pixels, so the device size is divided by the pixel ratio to cover
  // the image exactly.
  p.fillRect(QRectF(QPointF(0, 0), QSizeF(imagen.size()) / imagen.devicePixelRatio()), v.fondo);
  const auto pinta = [&](const QRectF& r, const QColor& c) {
    p.fillRect(QRectF(r.x() / tpp, r.y() / tpp, r.width() / tpp, r.height() / tpp), c);
  };
  for (int k = 1; k <= 9; ++k) {
    if (v.superior[k]) pinta(BarraSuperior(g, d, k), v.dianas);
    if (v.inferior[k]) pinta(BarraInferior(g, d, k), v.dianas);
  }
  // Painted after the targets, so the cross stays on top where they overlap.
  if (v.cruz) {
    pinta(CruzDerecha(g, v.x, v.y), v.cruzColor);
    pinta(CruzIzquierda(g, v.x, v.y), v.cruzColor);
  }
}

bool DianasEnColorA(int ojo, int filtro) { return (ojo == 0 && filtro == 0) || (ojo == 1 && filtro == 1); }

Parpadean ReglaParpadeo(int flash, bool dianasEnA) {
  // The flash mode names a colour, not a shape, so it is matched to whichever shape wears that
  // colour: mode 1 with the targets in colour B flickers the cross alone. Mode 0 matches neither.
  const int modoDianas = dianasEnA ? 1 : 2;
  const int modoCruz = dianasEnA ? 2 : 1;
  return {flash == 3 || flash == modoDianas, flash == 3 || flash == modoCruz};
}

void ConvierteDioptrias(PuntosOjo& puntos, int n, const Geometria& g, QChar signo) {
  n = std::min(n, 9);
  std::array<double, 10> px{}, py{};
  bool grande = false;
  // The first pass only finds the largest size, because one value above 9 changes the precision of
  // every point. Texts written by an earlier call can therefore change: 3.25 becomes 3.2 once
  // another point reaches 9.4.
  for (int k = 1; k <= n; ++k) {
    px[k] = puntos[k].dx * g.dpPorTwipH;
    py[k] = puntos[k].dy * g.dpPorTwipV;
    if (std::abs(px[k]) > 9 || std::abs(py[k]) > 9) grande = true;
  }
  const QString patron = grande ? QStringLiteral("###0.0") : QStringLiteral("##0.00");
  const double factor = grande ? 10 : 100;
  for (int k = 1; k <= n; ++k) {
    puntos[k].h = Formatea(RedondeaPar(px[k] * factor) / factor, patron, signo);
    puntos[k].v = Formatea(RedondeaPar(py[k] * factor) / factor, patron, signo);
  }
}

bool OjoCompleto(const PuntosOjo& puntos) {
  // An empty text is the only mark of a missing point; a deviation of zero has the text of a zero
  // and counts as recorded.
  for (int k = 1; k <= 9; ++k)
    if (puntos[k].h.isEmpty() || puntos[k].v.isEmpty()) return false;
  return true;
}

QString TextoDioptrias(const QString& texto, QChar signo) {
  const auto n = Rdecimal(texto, kDecimalVacio).numero;
  if (!n) return {};
  return Formatea(*n, QStringLiteral("##0.00"), signo);
}

QString TextoMmH(double dx, const Geometria& g, QChar signo) {
  if (g.twipsPorMmH == 0) return {};
  return Formatea(dx / g.twipsPorMmH, QStringLiteral("##0.0"), signo);
}

QString TextoMmV(double dy, const Geometria& g, QChar signo) {
  if (g.twipsPorMmV == 0) return {};
  return Formatea(-dy / g.twipsPorMmV, QStringLiteral("##0.0"), signo);
}

QString CabeceraOjo(const QString& etiquetaOjo, const QString& desviacion) {
  return etiquetaOjo + QStringLiteral("  ") + desviacion;
}

QStringList Resumen(const std::array<PuntosOjo, 2>& puntos, const std::array<QString, 2>& etiquetasOjo,
                    const QString& desviacion) {
  QStringList lineas{QStringLiteral("Hess-Lancaster")};
  for (int e = 0; e < 2; ++e) {
    if (!OjoCompleto(puntos[e])) continue;
    lineas << CabeceraOjo(etiquetasOjo[e], desviacion);
    for (int fila = 0; fila < 3; ++fila) {
      QString linea;
      // Each text is padded to 8 characters but never cut, so a longer one pushes the rest of its
      // line to the right.
      for (int c = 1; c <= 3; ++c) linea += puntos[e][3 * fila + c].h.rightJustified(8, u' ');
      linea += QStringLiteral("     ");
      for (int c = 1; c <= 3; ++c) linea += puntos[e][3 * fila + c].v.rightJustified(8, u' ');
      lineas << linea;
    }
  }
  return lineas;
}

Factores FactoresViejo(double anchoPantalla, bool pulgadas, double W, double H) {
  const double mm = anchoPantalla * (pulgadas ? 25.4 : 10);
  // Without a usable width both factors stay 1, g included, and the settings are taken over
  // unscaled.
  if (!(mm > 0) || !(W > 0)) return {};
  return {200 * std::sqrt(W * W + H * H) / mm / W, 2};
}

const std::array<QString, 6>& Musculos(int ojo) {
  // The places run down the left edge, then down the right; the left eye has the same two groups
  // with the sides exchanged. The tables are static, so the returned reference stays valid.
  static const std::array<QString, 6> derecho = {QStringLiteral("OBL INF"),  QStringLiteral("RECT MED"),
                                                  QStringLiteral("OBL SUP"),  QStringLiteral("RECT SUP"),
                                                  QStringLiteral("RECT LAT"), QStringLiteral("RECT INF")};
  static const std::array<QString, 6> izquierdo = {QStringLiteral("RECT SUP"), QStringLiteral("RECT LAT"),
                                                    QStringLiteral("RECT INF"), QStringLiteral("OBL INF"),
                                                    QStringLiteral("RECT MED"), QStringLiteral("OBL SUP")};
  return ojo == 1 ? izquierdo : derecho;
}

}  // namespace zev::hess
