#pragma once

// The boards drawn on the pixel-exact board: the maze as walls with its
// closed outline, the path as road pieces, the entry and exit arrows, and
// the way from the entry to the right exit, one cell at a time, so that
// the caller sets its pace (a refresh after each cell). Everything is in
// the board's twips; line widths are in pixels.

#include "GeneradorLaberinto.h"
#include "MedidasTablero.h"
#include "TablasLaberinto.h"

#include <QColor>
#include <QPointF>
#include <QRect>

#include <cstdint>
#include <functional>
#include <vector>

namespace zev {
class TableroPixel;
}

namespace zev::laberinto {

// The colours of the mode in force: the maze's six roles are background,
// walls, path, marker point, buttons and text; the path's background,
// walls, path, buttons, text and finish.
struct ColoresTablero {
  QColor fondo;
  QColor paredes;
  QColor camino;
  QColor punto;
  QColor botones;
  QColor texto;
  QColor meta;
};

// What a drawn board keeps: its size, the cell side and the grid's corner,
// the pen width.
struct DibujoTablero {
  int W = 0;
  int H = 0;
  GeometriaTablero g;
  int anchoLinea = 1;
};

// An arrow pointing right: its shaft from x - 0.1 L to x + 0.5 L at height
// y, an outlined head from x + 0.5 L to x + 0.83 L, 0.17 L either side.
void DibujaFlecha(TableroPixel& t, double x, double y, double L, const QColor& color, int ancho);
// The entry arrow left of the entry cell, and the arrow right of the exit
// in row `fila` of a board `columnas` wide.
void FlechaEntrada(TableroPixel& t, const DibujoTablero& d, int filaEntrada, const QColor& color);
void FlechaSalida(TableroPixel& t, const DibujoTablero& d, int columnas, int fila, const QColor& color);

// The maze on a board of W x H twips, the line width by the settings'
// grid: background, walls, the outline from the border flags, the entry
// arrow and an arrow at each exit, all as the maze is drawn.
DibujoTablero DibujaLaberinto(TableroPixel& t, const Tablero& b, int anchoLinea, const ColoresTablero& c);
// The path: every cell's road piece in the walls colour, the road width
// given, the arrows in the walls colour.
DibujoTablero DibujaCamino(TableroPixel& t, const Tablero& b, int anchoCamino, const ColoresTablero& c);
// One road piece of code `codigo` through the cell centred at (cx, cy).
void DibujaPieza(TableroPixel& t, int codigo, double cx, double cy, double J, const QColor& color, int ancho);

// One cell of the way: the cell, the direction of motion that entered it
// and the one that leaves it (its Solucion).
struct TramoSolucion {
  int x = 0;
  int y = 0;
  int entra = 0;
  int sale = 0;
};
// The way from the entry (moving right into it) along Solucion while the
// column is at most `columnas` and a direction is left; a chain that loops
// is cut after every cell of the grid has been passed once.
std::vector<TramoSolucion> RecorridoSolucion(const Tablero& b, int columnas);

// The maze's way: the band 0.2 L wide through the cell centres. Tramo k
// draws from the previous centre square (the entry cell's left edge for
// the first) into cell k; the end draws the band on to the exit cell's
// right edge.
class SolucionLaberinto {
 public:
  SolucionLaberinto(const DibujoTablero& d, int filaEntrada, QColor camino);
  void Tramo(TableroPixel& t, const TramoSolucion& s);
  void Fin(TableroPixel& t);

 private:
  DibujoTablero m_d;
  QColor m_camino;
  QPointF m_previo;
};

// The board pixels a cell of the way may change: the cell and the one it
// was entered from, with a margin for the pen; repainting only these keeps
// each cell's showing short.
QRect ZonaTramo(const TableroPixel& t, const DibujoTablero& d, const TramoSolucion& s);

// The path's way: each cell's corridor by the shape table, straight halves
// through the centre at a crossing, a T or a dead end.
void TramoCamino(TableroPixel& t, const DibujoTablero& d, const Tablero& b, const TablaFormas& formas,
                 const TramoSolucion& s, const QColor& camino);

// The way's pace: for each of n cells, `dibuja(k)`, then the hold until
// k + 1 periods after the start on the monotonic clock (the blocking wait,
// so input stays queued), then `muestra()`. Gives, per cell, how late its
// showing ended against its due moment, in nanoseconds.
std::vector<int64_t> DibujaAlPaso(int n, int64_t periodoNs, const std::function<void(int)>& dibuja,
                                  const std::function<void()>& muestra);

}  // namespace zev::laberinto
