#include "GraficoPolar.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zev {
namespace {

// The direction of each position, y counted upwards.
constexpr double kG = 0.70710678118654752;
constexpr std::array<std::array<double, 2>, 8> kDirecciones = {
    {{-kG, kG}, {0, 1}, {kG, kG}, {1, 0}, {kG, -kG}, {0, -1}, {-kG, -kG}, {-1, 0}}};

double Unidad(double anchoTw) { return (anchoTw - anchoTw / 2) / 120; }

}  // namespace

PuntoPolar PuntoDe(int posicion, int porCiento, double anchoTw) {
  const double c = anchoTw / 2;
  const double u = Unidad(anchoTw);
  const auto& d = kDirecciones.at(posicion);
  return {c + u * d[0] * porCiento, c - u * d[1] * porCiento};
}

void DibujaGraficoPolar(QPainter& p, double anchoTw, const DatosPolar& datos) {
  const double c = anchoTw / 2;
  const double u = Unidad(anchoTw);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(0, 0, anchoTw, anchoTw), QColor(233, 237, 244));
  QFont letra(QStringLiteral("Arial"));
  letra.setPointSizeF(8 * 20);  // 8 points in twips
  letra.setBold(true);
  p.setFont(letra);
  p.setPen(QColor(0, 0, 255));
  const double alto = QFontMetricsF(letra).ascent();
  p.drawText(QPointF(50, 50 + alto), QStringLiteral("% ") + datos.titulo);
  p.drawText(QPointF(c + 74 * u, c - 80 * u + alto), QStringLiteral("100"));

  QPen gris(QColor(64, 64, 64));
  gris.setCosmetic(true);
  gris.setWidth(1);
  p.setPen(gris);
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(c, c - 100 * u), QPointF(c, c + 100 * u));
  p.drawLine(QPointF(c - 100 * u, c), QPointF(c + 100 * u, c));
  for (int r = 10; r <= 100; r += 10) p.drawEllipse(QPointF(c, c), r * u, r * u);

  // From position 0 when it is active, else 1 (one of them is in every set),
  // through each further active position, and back.
  const int inicio = datos.activa[0] ? 0 : 1;
  QPen azul(QColor(0, 0, 255));
  azul.setCosmetic(true);
  azul.setWidth(2);
  p.setPen(azul);
  const PuntoPolar a = PuntoDe(inicio, datos.porCiento[inicio], anchoTw);
  p.setBrush(QColor(0, 0, 255));
  p.drawEllipse(QPointF(a.x, a.y), 2 * u, 2 * u);
  p.setBrush(Qt::NoBrush);
  QPointF previo(a.x, a.y);
  for (int q = inicio + 1; q < 8; ++q) {
    if (!datos.activa[q]) continue;
    const PuntoPolar b = PuntoDe(q, datos.porCiento[q], anchoTw);
    p.drawLine(previo, QPointF(b.x, b.y));
    previo = QPointF(b.x, b.y);
  }
  p.drawLine(previo, QPointF(a.x, a.y));
  p.restore();
}

}  // namespace zev
