#include "ProgresoAV.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace zev::av {
namespace {

std::vector<const PuntoProgreso*> Elegidos(const std::vector<PuntoProgreso>& puntos) {
  std::vector<const PuntoProgreso*> e;
  for (const PuntoProgreso& p : puntos)
    if (p.seleccionado) e.push_back(&p);
  return e;
}

}  // namespace

RangoProgreso CalculaRangoProgreso(const std::vector<PuntoProgreso>& puntos) {
  RangoProgreso r;
  for (const PuntoProgreso* p : Elegidos(puntos))
    for (double v : p->av) {
      r.menor = std::min(r.menor, v);
      r.mayor = std::max(r.mayor, v);
    }
  return r;
}

std::array<bool, 3> ChkProgreso_Click(std::array<bool, 3> marcadas, int pulsada) {
  if (pulsada < 0 || pulsada > 2) return marcadas;
  if (std::none_of(marcadas.begin(), marcadas.end(), [](bool m) { return m; })) marcadas[pulsada == 0 ? 1 : 0] = true;
  return marcadas;
}

std::vector<QPointF> LineaProgreso(const std::vector<PuntoProgreso>& puntos, int ojo, QSizeF area, RangoProgreso r) {
  const std::vector<const PuntoProgreso*> e = Elegidos(puntos);
  std::vector<QPointF> linea;
  const double alto = r.mayor - r.menor;
  if (e.empty() || alto <= 0) return linea;
  const double paso = e.size() > 1 ? area.width() / (e.size() - 1) : 0;
  for (size_t i = 0; i < e.size(); ++i) {
    const double v = e[i]->av[ojo];
    if (v == 0) continue;
    const double x = e.size() > 1 ? i * paso : area.width() / 2;
    linea.emplace_back(x, area.height() * (r.mayor - v) / alto);
  }
  return linea;
}

void DibujaProgresoAV(QPainter& pintor, QSizeF area, const std::vector<PuntoProgreso>& puntos,
                      const std::array<bool, 3>& marcadas) {
  pintor.save();
  pintor.fillRect(QRectF(QPointF(0, 0), area), kFondoProgreso);
  const RangoProgreso r = CalculaRangoProgreso(puntos);
  for (int ojo = 0; ojo < 3; ++ojo) {
    if (!marcadas[ojo]) continue;
    const std::vector<QPointF> linea = LineaProgreso(puntos, ojo, area, r);
    pintor.setPen(QPen(kColoresProgreso[ojo], 2));
    if (linea.size() == 1) pintor.drawPoint(linea.front());
    else pintor.drawPolyline(QPolygonF(QList<QPointF>(linea.begin(), linea.end())));
  }
  pintor.restore();
}

}  // namespace zev::av
