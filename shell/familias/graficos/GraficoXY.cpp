/*
 * Lays out and paints charts described in twips, on a device with any number of units per twip.
 * Helper functions choose ranges, half-heights and marks; EjeEntre turns a range into an axis,
 * through which series and marks get their positions. DibujaGraficoXY visits the elements in their
 * list order, so later ones cover earlier ones. Text is sized in points, so its size against the
 * rest depends on the device's resolution, which ImagenParaGrafico sets to match its scale.
 */
#include "GraficoXY.h"

#include "ImprimeVertical.h"

#include "Numeros.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace zev {
namespace {

constexpr double kTwipsPorPulgada = 1440;
constexpr double kTensionBezier = 0.707;
constexpr int kPasosBezier = 100;
constexpr int kLimite = 1 << 24;

// Layout numbers stay far inside int: a hostile value cannot make one wrap.
int Redondo(double x) { return AcotaEntero(RedondeaPar(x), -kLimite, kLimite); }

QFont Letra(const LetraXY& l) {
  QFont f(l.familia);
  f.setPointSizeF(std::max(1, l.puntos));
  f.setBold(l.negrita);
  return f;
}

// Draws the elements at twips positions on a device of k units per twip.
class Pintor {
 public:
  // Keeps references to the painter and the chart, so it must not outlive the drawing call.
  Pintor(QPainter& p, double k, const GraficoXY& g) : m_p(p), m_k(k), m_g(g) {}
  QPointF P(QPointF tw) const { return tw * m_k; }
  QPointF P(double x, double y) const { return {x * m_k, y * m_k}; }

  void operator()(const BandaXY& b) { m_p.fillRect(QRectF(P(b.desdeTw), P(b.hastaTw)), b.color); }
  void operator()(const LineaXY& l) {
    // A width of 0 gives Qt's cosmetic pen, one pixel wide at any scale.
    m_p.setPen(QPen(l.color, l.grosorTw * m_k));
    m_p.drawLine(P(l.desdeTw), P(l.hastaTw));
  }
  void operator()(const MarcoXY& m) {
    m_p.setBrush(Qt::NoBrush);
    m_p.setPen(QPen(m.color, m.grosorTw * m_k));
    m_p.drawRect(QRectF(P(m.desdeTw), P(m.hastaTw)));
  }
  void operator()(const TextoXY& t) {
    if (t.anguloGrados != 0) {
      m_p.setPen(t.color);
      // Only the point size is passed on from the letter: its family and weight and the element's
      // anchor have no effect on turned text.
      ImprimeVertical(m_p, t.texto, P(t.enTw), std::max(1, t.letra.puntos), t.anguloGrados);
      return;
    }
    Texto(t.texto, t.enTw, t.letra, t.color, t.ancla);
  }
  void operator()(const MarcasXY& m) {
    const bool enX = m.eje == MarcasXY::Eje::X;
    for (const MarcaXY& marca : m.marcas) {
      const double a = enX ? m_g.x.Tw(marca.valor) : m_g.y.Tw(marca.valor);
      // Builds a point from a place across the axis and a shift along it. With a = 600, across
      // 2000 and shift -50, the X axis gives (550, 2000) and the Y axis (2000, 550).
      const auto punto = [enX, a](double atraves, double desplaza) {
        return enX ? QPointF(a + desplaza, atraves) : QPointF(atraves, a + desplaza);
      };
      // Equal ends mean labels without a line.
      if (m.lineaDesdeTw != m.lineaHastaTw) {
        m_p.setPen(QPen(m.colorLinea, m.grosorTw * m_k));
        m_p.drawLine(P(punto(m.lineaDesdeTw, 0)), P(punto(m.lineaHastaTw, 0)));
      }
      Texto(marca.texto, punto(m.rotuloEnTw, m.rotuloDesplazaTw), m.letra, m.colorRotulo, m.ancla);
    }
  }
  void operator()(const SerieXY& s) {
    std::vector<QPointF> tw;
    for (const QPointF& v : s.puntos) tw.push_back(m_g.Tw(v));
    // The smoothing works on twips, after the axes have been applied, so the curve's shape depends
    // on the chart's proportions and not on the values' units.
    const std::vector<QPointF> linea = s.trazo == SerieXY::Trazo::Suavizado ? Bezier(tw) : tw;
    if (linea.empty()) return;
    if (linea.size() == 1) {
      // A series of one value has no line to show it: a dot four line
      // widths across marks it.
      const double radio = 2 * s.grosorTw * m_k;
      m_p.setPen(Qt::NoPen);
      m_p.setBrush(s.color);
      m_p.drawEllipse(P(linea.front()), radio, radio);
      m_p.setBrush(Qt::NoBrush);
      return;
    }
    QPolygonF poligono;
    for (const QPointF& q : linea) poligono << P(q);
    m_p.setPen(QPen(s.color, s.grosorTw * m_k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // With the round cap this leaves a mark even when all the points coincide and the polyline has
    // no length.
    m_p.drawPoint(poligono.front());
    m_p.drawPolyline(poligono);
  }

 private:
  void Texto(const QString& texto, QPointF tw, const LetraXY& letra, const QColor& color, AnclaTexto ancla) {
    m_p.setFont(Letra(letra));
    const QFontMetricsF metricas(m_p.font(), m_p.device());
    // The metrics are in device units, so the width goes back to twips before half of it is taken
    // off. Centring is horizontal only; the given y is the top of the text, and the ascent below
    // moves it to the baseline.
    if (ancla == AnclaTexto::Centro) tw.rx() -= metricas.horizontalAdvance(texto) / m_k / 2;
    m_p.setPen(color);
    m_p.drawText(P(tw) + QPointF(0, metricas.ascent()), texto);
  }

  QPainter& m_p;
  double m_k;
  const GraficoXY& m_g;
};

}  // namespace

EjeXY EjeEntre(double desde, double hasta, double desdeTw, double hastaTw) {
  const double ancho = hasta - desde;
  // A range of no width gets factor 0 instead of a division by zero. The factor may be negative: 0
  // to 10 laid from 3000 to 1000 gives -200 twips per unit, an axis that rises on the screen.
  return {desde, desdeTw, ancho == 0 ? 0 : (hastaTw - desdeTw) / ancho};
}

RangoXY RangoEnsanchado(RangoXY r, std::span<const double> valores, double limite) {
  for (double v : valores) {
    // Written as a negation so that NaN, which fails every comparison, is left out along with the
    // values beyond the limit. From -1 to 1 with limit 10, the values 3, 50 and -0.5 give -1 to 3.
    if (!(std::abs(v) <= limite)) continue;
    r.mayor = std::max(r.mayor, v);
    r.menor = std::min(r.menor, v);
  }
  return r;
}

double MitadPorEscalones(double base, std::span<const EscalonXY> escalones, std::span<const double> valores) {
  double mayor = 0;
  for (double v : valores)
    if (std::isfinite(v)) mayor = std::max(mayor, std::abs(v));
  double mitad = base;
  for (const EscalonXY& e : escalones)
    if (mayor > e.umbral) mitad = e.mitad;
  return mitad;
}

std::vector<double> MarcasPorPasos(double desde, double paso, int pasos, int pasosSinSaltar) {
  std::vector<double> marcas;
  for (int i = 0; i <= pasos; ++i) {
    // Beyond pasosSinSaltar every second mark is dropped: from 0 by 5 in 4 steps gives 0, 10, 20
    // if 3 is the most allowed, and all five marks if it is 10. With an odd number of steps the
    // end mark is among those dropped.
    if (pasos > pasosSinSaltar && i % 2 == 1) continue;
    marcas.push_back(desde + paso * i);
  }
  return marcas;
}

// Uses the same font and metrics as the drawing of straight text, so the widths agree when the
// device and the scale are the same as the painter's.
double MedidaTexto::AnchoTw(const QString& texto, const LetraXY& letra) const {
  return QFontMetricsF(Letra(letra), m_dispositivo).horizontalAdvance(texto) / m_unidadesPorTwip;
}

double MedidaTexto::AltoTw(const LetraXY& letra) const {
  return QFontMetricsF(Letra(letra), m_dispositivo).height() / m_unidadesPorTwip;
}

// A smooth curve through all the points, in 100 pieces a segment: n points give 1 + 100 (n - 1),
// so one point comes back alone and none gives an empty list.
std::vector<QPointF> Bezier(const std::vector<QPointF>& puntos) {
  const int n = static_cast<int>(puntos.size());
  if (n == 0) return {};
  // 1-based, with the end points doubled.
  std::vector<QPointF> p(n + 2), medio(n + 1), k(n + 1), a(n + 1), b(n + 1);
  std::vector<double> largo(n + 1);
  for (int i = 1; i <= n; ++i) p[i] = puntos[i - 1];
  p[0] = p[1];
  p[n + 1] = p[n];
  for (int i = 1; i <= n; ++i) {
    medio[i] = (p[i] + p[i + 1]) / 2;
    const QPointF d = p[i + 1] - p[i];
    largo[i] = std::hypot(d.x(), d.y());
  }
  // The doubled first point is a segment of length 0 at point 1, as the
  // doubled last point is at point n; taking the last segment's midpoint
  // here instead would pull the start of the curve towards its far end.
  medio[0] = p[1];
  largo[0] = 0;
  // k divides the line between the two neighbouring midpoints in the ratio of the segments'
  // lengths. For points at 0, 1 and 4 on a line the midpoints are 0.5 and 2.5, and k is (0.5 * 3 +
  // 2.5 * 1) / 4 = 1, the point itself.
  for (int i = 1; i <= n; ++i) {
    const double suma = largo[i] + largo[i - 1];
    // A point with no distance to either neighbour (a single value, or a
    // value repeated) is its own control point, so it is still drawn.
    k[i] = suma == 0 ? p[i] : (medio[i - 1] * largo[i] + medio[i] * largo[i - 1]) / suma;
  }
  for (int i = 1; i <= n; ++i) {
    // a[i] is the control point after point i and b[i - 1] the one before it. Both lie along the
    // same direction, so the curve passes the point without a corner; the tension sets how far out
    // they stand.
    a[i] = p[i] + (medio[i] - k[i]) * kTensionBezier;
    b[i - 1] = p[i] + (medio[i - 1] - k[i]) * kTensionBezier;
  }
  b[n] = b[0];
  std::vector<QPointF> linea{p[1]};
  for (int i = 1; i <= n - 1; ++i) {
    for (int paso = 1; paso <= kPasosBezier; ++paso) {
      const double t = paso / static_cast<double>(kPasosBezier);
      const double s = 1 - t;
      // Segment i uses a[i] and b[i], the latter belonging to point i + 1. At t = 1 the sum is p[i
      // + 1] itself, so the next segment starts where this one ends.
      linea.push_back(s * s * s * p[i] + 3 * t * s * s * a[i] + 3 * t * t * s * b[i] + t * t * t * p[i + 1]);
    }
  }
  return linea;
}

void DibujaGraficoXY(QPainter& pintor, double k, const GraficoXY& g) {
  pintor.save();
  pintor.setRenderHint(QPainter::Antialiasing, false);
  // The box is filled from the painter's origin, so the caller places the chart by translating the
  // painter first.
  pintor.fillRect(QRectF(0, 0, g.cajaTw.width() * k, g.cajaTw.height() * k), g.fondo);
  Pintor dibuja(pintor, k, g);
  for (const ElementoXY& e : g.elementos) std::visit(dibuja, e);
  pintor.restore();
}

QImage ImagenParaGrafico(QSize caja, double twipsPorPixel) {
  const QSize pixeles(std::max(1, Redondo(caja.width() / twipsPorPixel)),
                      std::max(1, Redondo(caja.height() / twipsPorPixel)));
  QImage imagen(pixeles, QImage::Format_RGB32);
  // Gives the image the resolution its scale implies, so fonts in points match the twips: 15 twips
  // per pixel is 96 dots per inch, or 3780 per metre.
  const int puntosPorMetro = Redondo(kTwipsPorPulgada / twipsPorPixel / 0.0254);
  imagen.setDotsPerMeterX(puntosPorMetro);
  imagen.setDotsPerMeterY(puntosPorMetro);
  imagen.fill(Qt::white);
  return imagen;
}

}  // namespace zev
