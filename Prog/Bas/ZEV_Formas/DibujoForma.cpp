#include "DibujoForma.h"

#include "AreaFill.h"

#include "Numeros.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace zev::formas {
namespace {

// The pentagon and star factors are single-precision values, as the
// figures were designed with them.
const double kPi = 4 * std::atan(1.0);
const double kC1 = static_cast<float>(std::cos(kPi / 10));
const double kS1 = static_cast<float>(std::sin(kPi / 10));
const double kC2 = static_cast<float>(std::cos(0.3 * kPi));
const double kS2 = static_cast<float>(std::sin(0.3 * kPi));
// The five-pointed star's inner points lie at 1 / 2.53 of the outer size.
constexpr double kQ = 2.53;

int Redondea(double x) { return static_cast<int>(RedondeaPar(x)); }

}  // namespace

std::vector<QPoint> VerticesForma(int codigo, int cx, int cy, int w, int h) {
  // Offsets with integer divisions of the rounded half-sizes.
  const auto p = [&](int dx, int dy) { return QPoint(cx + dx, cy + dy); };
  // Offsets that carry a factor, each coordinate rounded on its own.
  const auto f = [&](double fx, double fy) { return QPoint(Redondea(cx + w * fx), Redondea(cy + h * fy)); };
  switch (codigo) {
    case 1: return {p(w, -h), p(w, h), p(-w, h), p(-w, -h)};
    case 2: return {p(w / 2, -h), p(w, h), p(-w, h), p(-w / 2, -h)};
    case 3: return {p(0, -h), p(w, h), p(-w, h)};
    case 4: return {p(0, -h), p(w, 0), p(0, h), p(-w, 0)};
    case 5: return {p(w / 2, -h), p(w, 0), p(w / 2, h), p(-w / 2, h), p(-w, 0), p(-w / 2, -h)};
    case 6: return {p(0, -h), p(w, -h / 2), p(w, h / 2), p(0, h), p(-w, h / 2), p(-w, -h / 2)};
    case 7:
      return {p(0, -h), p(w / 5, -h / 5), p(w, 0), p(w / 5, h / 5),
              p(0, h), p(-w / 5, h / 5), p(-w, 0), p(-w / 5, -h / 5)};
    case 8:
      return {p(0, -h), p(w / 4, -h / 2), p(w, -h / 2), p(w / 2, 0), p(w, h / 2),   p(w / 4, h / 2),
              p(0, h),  p(-w / 4, h / 2), p(-w, h / 2), p(-w / 2, 0), p(-w, -h / 2), p(-w / 4, -h / 2)};
    case 9: return {p(0, -h), f(kC1, -kS1), f(kC2, kS2), f(-kC2, kS2), f(-kC1, -kS1)};
    case 10: return {f(-kC2, -kS2), f(-kC1, kS1), p(0, h), f(kC1, kS1), f(kC2, -kS2)};
    case 11:
      return {p(0, -h),          f(kC2 / kQ, -kS2 / kQ), f(kC1, -kS1),   f(kC1 / kQ, kS1 / kQ),
              f(kC2, kS2),       QPoint(cx, Redondea(cy + h / kQ)),     f(-kC2, kS2), f(-kC1 / kQ, kS1 / kQ),
              f(-kC1, -kS1),     f(-kC2 / kQ, -kS2 / kQ)};
    case 12: return {p(w, -h), p(w / 2, h), p(-w / 2, h), p(-w, -h)};
    case 13: return {p(w, -h), p(w / 2, h), p(-w, h), p(-w / 2, -h)};
    case 14:
      return {p(0, -h / 2), p(w / 2, -h),    p(w / 2, -h / 4), p(w, 0),  p(w / 2, h / 4),   p(w / 2, h),
              p(0, h / 2),  p(-w / 2, h),    p(-w / 2, h / 4), p(-w, 0), p(-w / 2, -h / 4), p(-w / 2, -h)};
    default: return {};
  }
}

void DibujaForma(QImage& imagen, double twipsPorPixel, const Figura& f, int codigo, const Trazo& trazo) {
  const int cx = Redondea(f.x);
  const int cy = Redondea(f.y);
  const int w = Redondea(f.w);
  const int h = Redondea(f.h);
  const QColor contorno = trazo.bordeDeBorde ? f.borde : f.relleno;
  const double escala = 1 / twipsPorPixel;
  const auto aPixel = [&](QPoint v) { return QPointF(v.x() * escala, v.y() * escala); };
  {
    QPainter p(&imagen);
    // Exact colours and no antialiasing: the fill stops at the outline's
    // colour, and the programs tell figures apart by single pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(contorno, trazo.grosorPixeles, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (codigo == 0) {
      // The ellipse is filled by its own drawing, whatever the fill flag.
      p.setBrush(f.relleno);
      p.drawEllipse(aPixel(QPoint(cx, cy)), w * escala, h * escala);
      return;
    }
    const std::vector<QPoint> v = VerticesForma(codigo, cx, cy, w, h);
    if (v.empty()) return;
    // From the last vertex through every one in turn: a closed outline.
    QPolygonF linea;
    linea << aPixel(v.back());
    for (const QPoint& q : v) linea << aPixel(q);
    p.drawPolyline(linea);
  }
  if (trazo.relleno && codigo != 0) {
    // The painter works in logical pixels; the fill reads device pixels.
    const double dpr = imagen.devicePixelRatio();
    const QPoint semilla(static_cast<int>(std::floor(cx * escala * dpr)), static_cast<int>(std::floor(cy * escala * dpr)));
    AreaFill(imagen, semilla, f.relleno, contorno);
  }
}

}  // namespace zev::formas
