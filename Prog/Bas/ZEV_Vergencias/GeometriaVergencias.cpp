/*
 * Places the two targets, paints them and moves their displacement as time passes. A displacement
 * in twips goes through ColocaBlancos to a pair of centres, which DibujaBlancos turns into pixels
 * as it paints. The free functions hold no state. Movimiento keeps the displacement and the last
 * time counted, and both kinds of motion share them, so Arranca or IniciaPaso has to come before
 * the first advance: elapsed time is measured from m_ultimoNs.
 */
#include "GeometriaVergencias.h"

#include "Prismas.h"

#include "Numeros.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zev::vergencias {

std::optional<double> DioptriasTwip(double anchoPantalla, bool pulgadas, double anchoFormaTw, double distanciaCm) {
  return DioptriasPorTwip(CentimetrosPantalla(anchoPantalla, pulgadas), anchoFormaTw, distanciaCm);
}

QPointF CentroBlancos(double anchoCampoTw, double altoCampoTw, double s) {
  return {RedondeaPar((anchoCampoTw - s) / 2), RedondeaPar((altoCampoTw - s) / 2)};
}

// Each target moves d, so they stand 2d apart; a negative d swaps their sides. An orientation
// other than 1 counts as horizontal.
PosicionesBlancos ColocaBlancos(QPointF c, double d, int orientacion) {
  if (orientacion == 1) return {{c.x(), c.y() + d}, {c.x(), c.y() - d}};
  return {{c.x() - d, c.y()}, {c.x() + d, c.y()}};
}

namespace {

void DibujaBlanco(QPainter& p, double t, QPointF centro, const QColor& color, const VistaBlancos& v) {
  const double x = centro.x(), y = centro.y(), s = v.s;
  const auto P = [t](double px, double py) { return QPointF(px / t, py / t); };
  switch (v.tipo) {
    case TipoBlanco::Cuadrado:
      p.fillRect(QRectF(P(x - s, y - s), P(x + s, y + s)), color);
      return;
    case TipoBlanco::Circulo:
      p.setPen(QPen(color, 1));
      p.setBrush(color);
      p.drawEllipse(P(x, y), s / t, s / t);
      p.setBrush(Qt::NoBrush);
      return;
    default:
      break;
  }
  // Flat caps end each stroke at its end point instead of half a pen width beyond. A thickness
  // below 1 is raised to 1 pixel.
  p.setPen(QPen(color, std::max(1, v.grosor), Qt::SolidLine, Qt::FlatCap));
  if (v.tipo == TipoBlanco::LetraA) {
    p.drawLine(P(x - s, y + s), P(x, y - s));
    p.drawLine(P(x, y - s), P(x + s, y + s));
    p.drawLine(P(x - 0.75 * s, y + 0.5 * s), P(x + 0.75 * s, y + 0.5 * s));
  } else if (v.tipo == TipoBlanco::LetraX) {
    p.drawLine(P(x - s, y - s), P(x + s, y + s));
    p.drawLine(P(x + s, y - s), P(x - s, y + s));
  } else {
    // The E is narrower than it is tall: s = 100 gives a half-width of 67. This branch also takes
    // any type value not handled above.
    const double e = RedondeaPar(0.67 * s);
    p.drawLine(P(x - e, y - s), P(x - e, y + s));
    for (const double yb : {y - s, y, y + s}) p.drawLine(P(x - e, yb), P(x + e, yb));
  }
}

}  // namespace

void DibujaBlancos(QImage& imagen, double t, const PosicionesBlancos& pos, const VistaBlancos& v) {
  // The background takes part in the OR too: bits set in it stay set under both targets.
  imagen.fill(v.fondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing, false);
  // Each target's pixels are OR-ed into what is there: an overlap shows
  // the sum of both colours.
  p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
  if (v.verdeEncendido) DibujaBlanco(p, t, pos.verde, v.verde, v);
  if (v.rojoEncendido) DibujaBlanco(p, t, pos.rojo, v.rojo, v);
}

// The limit comes before the cast because converting a double outside the range of int32_t is
// undefined.
int32_t TwipsEnteros(double d) { return static_cast<int32_t>(RedondeaPar(std::clamp(d, -2.0e9, 2.0e9))); }

// The 20 is 2 for the two targets, each displaced by d, times 10 to keep one decimal. With d =
// 152, k = 0.01 and sentido = 1, 30.4 rounds to 30 and gives 3.0.
double MarcaAutomatica(double d, double k, double sentido) { return RedondeaPar(20 * d * k * sentido) / 10; }

// With d = 130 and medioPaso = 50, 2.6 rounds to 3, so k = 1 leads to 200 and k = -1 to 100.
// medioPaso must not be 0.
double DestinoPaso(double d, double medioPaso, int k) { return medioPaso * RedondeaPar(d / medioPaso) + k * medioPaso; }

// A half-step of each target makes a whole step of the separation, so the count of half-steps
// multiplies paso directly: d = 150, medioPaso = 50 and paso = 0.5 give 1.5.
double LeyendaPaso(double d, double medioPaso, double sentidoBase, double paso) {
  return RedondeaPar(d / medioPaso) * sentidoBase * paso;
}

// Splits the interval at a reversal that has come due, so a late call loses nothing. At 100 twips
// per second, a reversal due at 1 s and a call at 1.5 s add 100 and then take away 50.
void Movimiento::Avanza(int64_t ahoraNs) {
  int64_t desde = m_ultimoNs;
  if (m_cambioNs && ahoraNs >= *m_cambioNs) {
    // A reversal due before the last time counted takes effect from that time; otherwise motion
    // already added would be counted backwards.
    const int64_t cambio = std::max(*m_cambioNs, desde);
    m_d += m_sentido * m_velocidad * static_cast<double>(cambio - desde) / 1e9;
    m_sentido = m_sentidoTrasCambio;
    m_cambioNs.reset();
    desde = cambio;
  }
  m_d += m_sentido * m_velocidad * static_cast<double>(std::max<int64_t>(ahoraNs - desde, 0)) / 1e9;
  m_ultimoNs = ahoraNs;
}

// Only one reversal can be pending: a second call replaces the first.
void Movimiento::ProgramaCambio(int64_t enNs, double sentidoTrasCambio) {
  m_cambioNs = enNs;
  m_sentidoTrasCambio = sentidoTrasCambio;
}

void Movimiento::IniciaPaso(int64_t ahoraNs, double destino, int k) {
  m_k = k >= 0 ? 1 : -1;
  m_destino = destino;
  // Positive when the destination lies in direction k. If it is 0 or less, the first AvanzaPaso
  // ends the step at once.
  m_distancia = m_k * (destino - m_d);
  m_recorrido = 0;
  m_ultimoNs = ahoraNs;
  m_pasoEnCurso = true;
}

// Runs on m_k and leaves m_sentido alone. With 70 twips to go and two advances of 40, the total of
// 80 passes 70 and the extra 10 is dropped. Without a step in progress it returns true and moves
// nothing.
bool Movimiento::AvanzaPaso(int64_t ahoraNs) {
  if (!m_pasoEnCurso) return true;
  const double delta = m_k * m_velocidad * static_cast<double>(std::max<int64_t>(ahoraNs - m_ultimoNs, 0)) / 1e9;
  m_ultimoNs = ahoraNs;
  m_d += delta;
  m_recorrido += std::abs(delta);
  if (m_recorrido < m_distancia) return false;
  // Arrived: the step ends on its point of the grid.
  m_d = m_destino;
  m_pasoEnCurso = false;
  return true;
}

}  // namespace zev::vergencias
