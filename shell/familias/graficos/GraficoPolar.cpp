/*
 * Maps each position and value to a point in twips and paints the chart in layers: background,
 * texts, axes and rings, then the polygon. The per cent overload only repacks its data with the
 * default scale and hands over to the general one. Points, rings and the starting dot share one
 * scale factor, so they stay in step at any chart width.
 */
#include "GraficoPolar.h"

#include "Numeros.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zev {
namespace {

// The direction of each position, y counted upwards.
constexpr double kG = 0.70710678118654752;
constexpr std::array<std::array<double, 2>, 8> kDirecciones = {
    {{-kG, kG}, {0, 1}, {kG, kG}, {1, 0}, {kG, -kG}, {0, -1}, {-kG, -kG}, {-1, 0}}};

// Twips per unit of value: half the width spans the limit plus the margin. A chart 2400 wide with
// the default scale gives 1200 / 120 = 10.
double Unidad(double anchoTw, const EscalaPolar& e) { return (anchoTw - anchoTw / 2) / (e.limite + e.margen); }

}  // namespace

// The vertical term is subtracted because y grows downwards on the painter. At width 2400 with the
// default scale, position 1 at value 100 lies at (1200, 200). A position outside 0 to 7 throws
// from at().
PuntoPolar PuntoEn(int posicion, double valor, double anchoTw, const EscalaPolar& escala) {
  const double c = anchoTw / 2;
  const double u = Unidad(anchoTw, escala);
  const auto& d = kDirecciones.at(posicion);
  return {c + u * d[0] * valor, c - u * d[1] * valor};
}

PuntoPolar PuntoDe(int posicion, int porCiento, double anchoTw) {
  return PuntoEn(posicion, porCiento, anchoTw, EscalaPolar{});
}

int AnillosPolar(const EscalaPolar& e) {
  if (e.paso <= 0 || e.limite <= 0) return 0;
  // The quotient is rounded to tenths before it is cut to a whole number, so a limit of 0.3 with
  // step 0.1 gives 3 rings even if the plain division falls just short of 3.
  return static_cast<int>(Int(RedondeaPar(e.limite * 10 / e.paso) / 10));
}

void DibujaGraficoPolar(QPainter& p, double anchoTw, const DatosPolar& datos) {
  ValoresPolar v;
  for (int k = 0; k < 8; ++k) v.valor[k] = datos.porCiento[k];
  v.activa = datos.activa;
  v.titulo = datos.titulo;
  DibujaGraficoPolar(p, anchoTw, v);
}

void DibujaGraficoPolar(QPainter& p, double anchoTw, const ValoresPolar& datos) {
  const EscalaPolar& e = datos.escala;
  const double c = anchoTw / 2;
  const double u = Unidad(anchoTw, e);
  const double r = e.limite * u;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(0, 0, anchoTw, anchoTw), e.fondo);
  QFont letra(QStringLiteral("Arial"));
  letra.setPointSizeF(8 * 20);  // 8 points in twips
  letra.setBold(e.tituloNegrita);
  p.setFont(letra);
  p.setPen(QColor(0, 0, 255));
  const double alto = QFontMetricsF(letra).ascent();
  p.drawText(QPointF(50, 50 + alto), e.prefijoTitulo + datos.titulo);
  p.drawText(QPointF(c + 0.74 * r, c - 0.8 * r + alto), e.textoLimite);

  QPen gris(QColor(64, 64, 64));
  // A cosmetic pen keeps its width in device pixels whatever scale turns twips into the device's
  // unit.
  gris.setCosmetic(true);
  gris.setWidth(1);
  p.setPen(gris);
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(c, c - r), QPointF(c, c + r));
  p.drawLine(QPointF(c - r, c), QPointF(c + r, c));
  const int anillos = AnillosPolar(e);
  for (int k = 1; k <= anillos; ++k) p.drawEllipse(QPointF(c, c), k * e.paso * u, k * e.paso * u);

  int inicio = 0;
  while (inicio < 8 && !datos.activa[inicio]) ++inicio;
  // The texts, axes and rings are already drawn, so a chart without data still shows its frame.
  if (!datos.conDatos || inicio == 8) {
    p.restore();
    return;
  }
  // From the first active position through each further one, and back.
  QPen azul(QColor(0, 0, 255));
  azul.setCosmetic(true);
  azul.setWidth(std::max(e.anchoLinea, 1));
  azul.setCapStyle(Qt::RoundCap);
  p.setPen(azul);
  const PuntoPolar a = PuntoEn(inicio, datos.valor[inicio], anchoTw, e);
  if (e.radioInicio > 0) {
    p.setBrush(QColor(0, 0, 255));
    p.drawEllipse(QPointF(a.x, a.y), e.radioInicio * u, e.radioInicio * u);
    p.setBrush(Qt::NoBrush);
  } else {
    p.drawPoint(QPointF(a.x, a.y));
  }
  QPointF previo(a.x, a.y);
  for (int q = inicio + 1; q < 8; ++q) {
    // The starting position is not subject to this test: a first active value of 0 is kept, at the
    // centre, even with saltaCeros. With 1, 3 and 4 active and a 0 at 3, the lines run 1 to 4 and
    // back to 1.
    if (!datos.activa[q] || (e.saltaCeros && datos.valor[q] == 0)) continue;
    const PuntoPolar b = PuntoEn(q, datos.valor[q], anchoTw, e);
    p.drawLine(previo, QPointF(b.x, b.y));
    previo = QPointF(b.x, b.y);
  }
  p.drawLine(previo, QPointF(a.x, a.y));
  p.restore();
}

}  // namespace zev
