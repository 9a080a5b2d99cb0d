/*
 * Draws the whole graph into a picture, working in graph units where the plot is 500 wide and 1000
 * high. XFrecuencia and YSensibilidad turn values into those units, PuntoGrafico turns units into
 * pixels, and Lienzo wraps the painter that draws with them. The order of the steps matters: the
 * outline of the band comes first, then the flood fill, and after it the grid, scales, legend,
 * curves and table, which would otherwise cut the area to be filled. Measured text widths are in
 * pixels, so centring is worked out in pixels as well.
 */
#include "GraficoCSF.h"

#include "AreaFill.h"
#include "ImprimeVertical.h"

#include "Decimales.h"

#include <QFont>
#include <QPainter>

#include <cmath>

namespace zev::csf {
namespace {

struct Estilo {
  QColor color;
  Qt::PenStyle linea;
  int ancho;
};

Estilo EstiloOjo(int ojo, bool color) {
  static const std::array<QColor, kOjos> kColores = {QColor(0, 0, 255), QColor(0, 200, 0), QColor(255, 0, 0)};
  static const std::array<Qt::PenStyle, kOjos> kLineas = {Qt::DashLine, Qt::DashDotLine, Qt::SolidLine};
  if (color) return {kColores[ojo], Qt::SolidLine, 2};
  return {Qt::black, kLineas[ojo], 1};
}

// Keeps a painter open on the picture from construction until Fin() or destruction. It holds the
// picture by reference, so the picture must outlive it.
class Lienzo {
 public:
  Lienzo(QImage& imagen, bool pagina) : m_img(imagen), m_pagina(pagina), m_p(&imagen) {}
  QPointF P(double x, double y) const { return PuntoGrafico(m_img.size(), m_pagina, x, y); }
  QPainter& pintor() { return m_p; }
  void Linea(double x0, double y0, double x1, double y1, const QColor& c, int ancho = 1, Qt::PenStyle s = Qt::SolidLine) {
    QPen pen(c, ancho, s);
    // Flat caps end a line exactly at its points; Qt's default square cap would carry a 2 pixel
    // line beyond them.
    pen.setCapStyle(Qt::FlatCap);
    m_p.setPen(pen);
    m_p.drawLine(P(x0, y0), P(x1, y1));
  }
  // The text with its top-left corner at the point, as the programs print.
  void Texto(double x, double y, const QString& t, const QColor& c, double puntos, bool negrita) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    m_p.setFont(f);
    m_p.setPen(c);
    const QPointF a = P(x, y);
    m_p.drawText(QRectF(a.x(), a.y(), 4000, 400), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t);
  }
  // The width comes back in pixels at the picture's own resolution, and cannot be added to graph
  // units without converting.
  double AnchoTexto(const QString& t, double puntos, bool negrita) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return QFontMetricsF(f, &m_img).horizontalAdvance(t);
  }
  void Fin() { m_p.end(); }

 private:
  QImage& m_img;
  bool m_pagina;
  QPainter m_p;
};

QString Numero(double v) { return TextoLocal(static_cast<float>(v)); }

}  // namespace

// The vertical axis is turned over, as pixels count downwards. The window covers 700 by 1550
// units, so in a picture of 700 x 1550 pixels the origin of the plot falls at (100, 1150). The
// page covers 750 by 1850, with 50 more units on the left and 300 more above.
QPointF PuntoGrafico(QSizeF tamano, bool pagina, double x, double y) {
  const double x0 = pagina ? -150 : -100, x1 = 600;
  const double y0 = pagina ? 1450 : 1150, y1 = -400;
  return {(x - x0) / (x1 - x0) * tamano.width(), (y0 - y) / (y0 - y1) * tamano.height()};
}

// Logarithmic scale: 1 gives 0, 5 gives 250 and 25 gives 500. The frequency must be above 0.
double XFrecuencia(double f) { return 500 * std::log10(f) / std::log10(25.0); }
// Here 2 gives 0, 20 gives about 460 and 300 gives 1000. A sensitivity below 2 comes out negative,
// under the plot, as nothing is clipped; 0 or less has no logarithm, so callers test for it.
double YSensibilidad(double s) { return 1000 * (std::log10(s) - std::log10(2.0)) / (std::log10(300.0) - std::log10(2.0)); }

void DibujaGraficoCSF(QImage& imagen, const DatosGraficoCSF& d) {
  imagen.fill(Qt::white);
  const double chica = d.pagina ? 10 : 8, titulos = d.pagina ? 11 : 10, titulo = d.pagina ? 12 : 10;
  {
    Lienzo l(imagen, d.pagina);
    l.Linea(0, 0, 500, 0, Qt::black);
    l.Linea(500, 0, 500, 1000, Qt::black);
    l.Linea(500, 1000, 0, 1000, Qt::black);
    l.Linea(0, 1000, 0, 0, Qt::black);
    // The band's outline in its own colour, closed at the first and the
    // fifth test frequency, so that the fill stops at it.
    for (const auto* fila : {&d.superior, &d.inferior})
      for (int i = 1; i < kPruebas; ++i)
        if ((*fila)[i] > 0 && (*fila)[i + 1] > 0)
          l.Linea(XFrecuencia(d.frecuenciasPrueba[i]), YSensibilidad((*fila)[i]), XFrecuencia(d.frecuenciasPrueba[i + 1]),
                  YSensibilidad((*fila)[i + 1]), kColorBanda, 2);
    for (int i : {1, kPruebas})
      if (d.superior[i] > 0 && d.inferior[i] > 0)
        l.Linea(XFrecuencia(d.frecuenciasPrueba[i]), YSensibilidad(d.superior[i]), XFrecuencia(d.frecuenciasPrueba[i]),
                YSensibilidad(d.inferior[i]), kColorBanda, 2);
    // The painter is closed before AreaFill works on the picture and before the second Lienzo
    // opens, since a QImage takes one active painter at a time.
    l.Fin();
  }
  // The fill starts at the third of the five test frequencies, halfway up the band as drawn. On a
  // log scale that is the geometric mean: norms of 200 and 50 put the seed at 100. Without both
  // norms there, nothing is filled.
  if (d.superior[3] > 0 && d.inferior[3] > 0 && d.frecuenciasPrueba[3] > 0) {
    const QPointF semilla = PuntoGrafico(imagen.size(), d.pagina, XFrecuencia(d.frecuenciasPrueba[3]),
                                         (YSensibilidad(d.superior[3]) + YSensibilidad(d.inferior[3])) / 2);
    AreaFill(imagen, semilla.toPoint(), kColorBanda, kColorBanda);
  }
  Lienzo l(imagen, d.pagina);
  const QColor rejilla(180, 180, 180);
  for (int i = 1; i <= kPruebas; ++i) {
    const float f = d.frecuenciasPrueba[i];
    if (!(f > 0)) continue;
    const double x = XFrecuencia(f);
    l.Linea(x, 0, x, 1000, rejilla);
    l.Linea(x, 0, x, -15, Qt::black);
    const QString t = Numero(f);
    // Roughly centres the label by moving it left 5 units per character, so "12.5" starts 20 units
    // before its line.
    l.Texto(x - 5 * t.size(), -25, t, Qt::black, chica, true);
  }
  // The axis titles: the frequency along the bottom, the sensitivity and
  // the contrast turned to read upwards.
  QPainter& p = l.pintor();
  p.setPen(Qt::black);
  ImprimeVertical(p, d.textos.frecuencia, l.P(120, -70), titulos, 0);
  ImprimeVertical(p, d.textos.sensibilidad, l.P(-70, 40), titulos, 90);
  ImprimeVertical(p, d.textos.contraste, l.P(550, 400), titulos, 90);
  for (float s : d.marcas) {
    if (!(s > 0)) continue;
    const double y = YSensibilidad(s);
    l.Linea(0, y, 500, y, rejilla);
    l.Linea(0, y, -15, y, Qt::black);
    l.Linea(500, y, 515, y, Qt::black);
    const QString t = Numero(s);
    l.Texto(-25 - 5 * t.size(), y + 15, t, Qt::black, chica, true);
    // Contrast in percent is 100 / s, cut down to two decimals: 300 gives floor(33.3) / 100 =
    // 0.33, and 2 gives 50.
    l.Texto(520, y + 15, Numero(std::floor(10000 / s) / 100), Qt::black, chica, true);
  }
  // The frame is drawn again because grey grid lines have covered parts of it: the marks 2 and 300
  // lie on its bottom and top edges.
  l.Linea(0, 0, 500, 0, Qt::black);
  l.Linea(500, 0, 500, 1000, Qt::black);
  l.Linea(500, 1000, 0, 1000, Qt::black);
  l.Linea(0, 1000, 0, 0, Qt::black);
  l.Texto(425, 1060, d.fecha, Qt::black, chica, true);
  if (!d.id.isEmpty()) l.Texto(0, 1060, QStringLiteral("ID: ") + d.id, Qt::black, chica, true);
  const double anchoTitulo = l.AnchoTexto(d.textos.titulo, titulo, true);
  const QPointF arriba = l.P(0, 1150);
  {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(titulo);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    // Centred on the picture, not on the plot. In the window both centres are at x = 250; on the
    // page the wider left margin puts the title 25 units left of the plot's centre.
    p.drawText(QRectF((imagen.width() - anchoTitulo) / 2, arriba.y(), anchoTitulo + 4, 400), Qt::AlignLeft | Qt::AlignTop,
               d.textos.titulo);
  }
  // Legend and curves of the eyes shown.
  std::vector<int> ojos;
  // Any value outside 0 to 2, kTodosLosOjos included, draws the three eyes.
  if (d.ojos >= 0 && d.ojos < kOjos) ojos = {d.ojos};
  else ojos = {0, 1, 2};
  for (int o : ojos) {
    const Estilo e = EstiloOjo(o, d.color);
    // Three legends start at 140, 240 and 340; a single one starts at 100.
    const double x = ojos.size() == 1 ? 100 : 100 * o + 140;
    l.Texto(x, 1060, d.textos.ojos[o], e.color, chica, true);
    l.Linea(x, 1020, x + 60, 1020, e.color, d.color ? 2 : e.ancho, ojos.size() == 1 ? Qt::SolidLine : e.linea);
  }
  for (int o : ojos) {
    const Estilo e = EstiloOjo(o, d.color);
    bool primero = true;
    QPointF antes;
    for (const FilaResultado& fila : d.filas) {
      // A row with no usable value for this eye is passed over and the curve joins its neighbours:
      // with 50, 0 and 80, one line runs from the first to the third. Points are joined in the
      // order of the rows, without sorting.
      if (!(fila.frecuencia > 0) || !(fila.sensibilidad[o] > 0)) continue;
      const QPointF punto(XFrecuencia(fila.frecuencia), YSensibilidad(fila.sensibilidad[o]));
      if (!primero) l.Linea(antes.x(), antes.y(), punto.x(), punto.y(), e.color, e.ancho, e.linea);
      antes = punto;
      primero = false;
    }
  }
  if (d.numeros && !d.filas.empty()) {
    const int k = static_cast<int>(d.filas.size());
    const int filas = static_cast<int>(ojos.size()) + 1;
    // The label column runs from 100 to 200 and each result adds 40 units, so five results end at
    // 400. Rows are 40 high, and the heading with three eyes reaches down to -320.
    const double derecha = 40.0 * k + 200, arribaTabla = -160;
    for (int r = 0; r <= filas; ++r) l.Linea(100, arribaTabla - 40 * r, derecha, arribaTabla - 40 * r, Qt::black);
    l.Linea(100, arribaTabla, 100, arribaTabla - 40 * filas, Qt::black);
    for (int f = 1; f <= k; ++f) l.Linea(40.0 * f + 160, arribaTabla, 40.0 * f + 160, arribaTabla - 40 * filas, Qt::black);
    l.Linea(derecha, arribaTabla, derecha, arribaTabla - 40 * filas, Qt::black);
    l.Texto(102, -165, u' ' + d.textos.palabraFrecuencia, Qt::black, chica, false);
    const auto centrado = [&](int f, double y, const QString& t) {
      const double ancho = l.AnchoTexto(t, chica, false);
      const QPointF a = l.P(40.0 * f + 156, y), b = l.P(40.0 * f + 196, y);
      const double x = a.x() + (b.x() - a.x() - ancho) / 2;
      const QPointF g(x, a.y());
      QFont fuente(QStringLiteral("Arial"));
      fuente.setPointSizeF(chica);
      p.setFont(fuente);
      p.setPen(Qt::black);
      p.drawText(QRectF(g.x(), g.y(), ancho + 4, 400), Qt::AlignLeft | Qt::AlignTop, t);
    };
    for (int f = 1; f <= k; ++f) centrado(f, -165, Numero(d.filas[f - 1].frecuencia));
    for (size_t r = 0; r < ojos.size(); ++r) {
      const int o = ojos[r];
      // With one eye the full word is enough; with three, the shortened word is followed by the
      // eye's name.
      const QString etiqueta = ojos.size() == 1 ? u' ' + d.textos.palabraSensibilidad
                                                : QStringLiteral("  ") + d.textos.palabraSensibilidad.left(4) +
                                                      QStringLiteral(". ") + d.textos.ojos[o];
      l.Texto(102, -205 - 40.0 * r, etiqueta, Qt::black, chica, false);
      // Values that the curve passes over, such as 0, are still written in the table.
      for (int f = 1; f <= k; ++f) centrado(f, -205 - 40.0 * r, Numero(d.filas[f - 1].sensibilidad[o]));
    }
  }
}

}  // namespace zev::csf
