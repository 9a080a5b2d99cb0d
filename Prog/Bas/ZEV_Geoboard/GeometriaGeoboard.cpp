/*
 * Measures polygons given as integer points and evaluates Pick's formula from two typed texts. The
 * point test chains cross and dot products into signed angles and adds them round the outline.
 * Area and perimeter walk the edges with the index wrapped, so callers don't repeat the first
 * vertex, and divide by the peg step to answer in board units. Nothing here keeps state.
 */
#include "GeometriaGeoboard.h"

#include "Numeros.h"

#include <cmath>
#include <cstdint>

namespace zev::geoboard {

float Pi() { return 4.0f * std::atan(1.0f); }

float CrossProductLength(float ax, float ay, float bx, float by, float cx, float cy) {
  return (ax - bx) * (cy - by) - (ay - by) * (cx - bx);
}

float DotProduct(float ax, float ay, float bx, float by, float cx, float cy) {
  return (ax - bx) * (cx - bx) + (ay - by) * (cy - by);
}

float ATan2(float opuesto, float adyacente) {
  // A near-zero adjacent side counts as a right angle, which also avoids dividing by zero.
  float angulo = std::abs(adyacente) < 0.0001f ? Pi() / 2 : std::abs(std::atan(opuesto / adyacente));
  // The arctangent was taken unsigned, so obtuse angles are mirrored here: 1 over -1 gives pi/4,
  // then 3pi/4.
  if (adyacente < 0) angulo = Pi() - angulo;
  return opuesto < 0 ? -angulo : angulo;
}

float GetAngle(float ax, float ay, float bx, float by, float cx, float cy) {
  return ATan2(CrossProductLength(ax, ay, bx, by, cx, cy), DotProduct(ax, ay, bx, by, cx, cy));
}

float SumaAngulos(float x, float y, const std::vector<QPoint>& vertices) {
  float suma = 0;
  const size_t n = vertices.size();
  for (size_t i = 0; i < n; ++i) {
    const QPoint& a = vertices[i];
    const QPoint& c = vertices[(i + 1) % n];
    suma += GetAngle(static_cast<float>(a.x()), static_cast<float>(a.y()), x, y, static_cast<float>(c.x()),
                     static_cast<float>(c.y()));
  }
  return suma;
}

bool PuntoInterior(float x, float y, const std::vector<QPoint>& vertices) {
  // The sum is near 2 pi either way round inside a simple outline and near 0 outside, so pi
  // separates them; no vertices gives false.
  return std::abs(SumaAngulos(x, y, vertices)) > Pi();
}

float AreaPoligono(const std::vector<QPoint>& vertices, double paso) {
  const size_t n = vertices.size();
  if (n < 3 || paso <= 0) return 0;
  float suma = 0;
  // From the last vertex (the wrap slot) round to the last again.
  for (size_t i = 0; i < n; ++i) {
    const QPoint& a = vertices[(i + n - 1) % n];
    const QPoint& b = vertices[i];
    const float t = (static_cast<float>(b.x()) - static_cast<float>(a.x())) *
                    (static_cast<float>(a.y()) + static_cast<float>(b.y()));
    const auto entero = static_cast<int64_t>(RedondeaPar(t));
    suma += static_cast<float>(entero / 2);
  }
  // The sign only reflects the vertex order. A 100 by 100 square with step 100 sums to 10000 in
  // size, giving 1.
  return std::abs(suma) / static_cast<float>(paso * paso);
}

float Perimetro(const std::vector<QPoint>& vertices, double paso) {
  const size_t n = vertices.size();
  // Two vertices pass, and their segment counts there and back.
  if (n < 2 || paso <= 0) return 0;
  float suma = 0;
  for (size_t j = 0; j < n; ++j) {
    const QPoint& a = vertices[j];
    const QPoint& b = vertices[(j + 1) % n];
    const double dx = a.x() - b.x(), dy = a.y() - b.y();
    suma += static_cast<float>(std::sqrt(dx * dx + dy * dy));
  }
  return suma / static_cast<float>(paso);
}

ResultadoPick CalculaPick(const QString& interior, const QString& borde, const SignosDecimales& signos) {
  ResultadoPick r;
  const Decimal i = Rdecimal(interior, kDecimalVacio, signos);
  const Decimal b = Rdecimal(borde, kDecimalVacio, signos);
  r.vaciaInterior = !i.numero;
  r.vaciaBorde = !b.numero;
  if (!i.numero || !b.numero) return r;
  // With 4 interior and 6 border pegs, 4 + 3 - 1 = 6.
  const float area = static_cast<float>(*i.numero) + static_cast<float>(*b.numero) / 2.0f - 1.0f;
  r.texto = QStringLiteral("A = ") + TextoLocal(area, signos);
  return r;
}

}  // namespace zev::geoboard
