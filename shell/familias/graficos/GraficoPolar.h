#pragma once

// The polar chart of a value per position: the eight positions clockwise
// from the top left as eight directions, rings at a fixed step up to the
// scale's limit, the axes, and the polygon through the active positions.
// The tachistoscopes chart a per cent (ten rings of 10 %), the
// identification exercise a mean time in seconds (a ring every 0.1 s).
// Drawn in twips on any painter, so the same drawing serves the screen and
// a print.

#include <QColor>
#include <QString>

#include <array>

class QPainter;

namespace zev {

struct DatosPolar {
  std::array<int, 8> porCiento{};     // 0..100 a position
  std::array<bool, 8> activa{};
  QString titulo;                     // drawn at the top left
};

// The point of position p at pct per cent, in twips, for a chart anchoTw wide.
struct PuntoPolar {
  double x = 0;
  double y = 0;
};
PuntoPolar PuntoDe(int posicion, int porCiento, double anchoTw);

// Draws on p, whose unit is the twip, a chart anchoTw wide and as high.
void DibujaGraficoPolar(QPainter& p, double anchoTw, const DatosPolar& datos);

// The scale and look of a chart; the defaults are the per cent chart's.
struct EscalaPolar {
  double limite = 100;   // the value of the outer ring
  double margen = 20;    // room beyond it to the edge, in the value's unit
  double paso = 10;      // one ring every step up to the limit
  QString textoLimite = QStringLiteral("100");
  QString prefijoTitulo = QStringLiteral("% ");
  QColor fondo = QColor(233, 237, 244);
  bool tituloNegrita = true;
  int anchoLinea = 2;    // the polygon's pen, in pixels
  // The first point as a dot of this radius in the value's unit; 0: a
  // point of the pen's width.
  double radioInicio = 2;
  // A further position of value 0 is left out of the polygon.
  bool saltaCeros = false;
};

struct ValoresPolar {
  std::array<double, 8> valor{};
  std::array<bool, 8> activa{};
  QString titulo;
  EscalaPolar escala;
  // False: the rings and axes only.
  bool conDatos = true;
};

// The point of position p at a value, in twips, for a chart anchoTw wide.
PuntoPolar PuntoEn(int posicion, double valor, double anchoTw, const EscalaPolar& escala);
// The number of rings the scale draws.
int AnillosPolar(const EscalaPolar& escala);
void DibujaGraficoPolar(QPainter& p, double anchoTw, const ValoresPolar& valores);

}  // namespace zev
