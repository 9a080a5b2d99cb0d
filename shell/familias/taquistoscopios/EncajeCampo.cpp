/*
 * Tests each box against the field's edges, the boxes after it and the field's other parts, and
 * words the message that names the settings to reduce.
 */
#include "EncajeCampo.h"

#include "TextosEjercicio.h"

#include <cmath>

namespace zev {

EncajeCampo EncajaCajas(const std::vector<QRectF>& cajas, double W, double H, const std::vector<QRectF>& otras) {
  EncajeCampo e;
  const auto tapa = [&e](const QRectF& r, const QRectF& s) {
    // Boxes that only share an edge do not intersect and so pass. For boxes that overlap, tops of
    // 100 and 100.5 give a horizontal clash, 100 and 101 a vertical one.
    if (r.intersects(s)) (std::abs(r.top() - s.top()) < 1 ? e.horizontal : e.vertical) = true;
  };
  for (size_t a = 0; a < cajas.size(); ++a) {
    const QRectF& r = cajas[a];
    if (r.top() < 0 || r.bottom() > H) e.vertical = true;
    if (r.left() < 0 || r.right() > W) e.horizontal = true;
    for (size_t b = a + 1; b < cajas.size(); ++b) tapa(r, cajas[b]);
    for (const QRectF& s : otras) tapa(r, s);
  }
  return e;
}

QString AvisoNoCabe(const TextosEjercicio& textos, const QStringList& datos) {
  return textos.Propio("Los caracteres no caben en la pantalla y se taparían. Reduzca: ",
                       "The characters do not fit on the screen and would cover one another. Reduce: ") +
         datos.join(QStringLiteral(", ")) + u'.';
}

}  // namespace zev
