#pragma once

// The polar chart of a per cent per position of the tachistoscopes: the
// eight positions clockwise from the top left as eight directions, ten
// rings of 10 %, the axes, and the polygon through the active positions.
// Drawn in twips on any painter, so the same drawing serves the screen and
// a print.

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

}  // namespace zev
