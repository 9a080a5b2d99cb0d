#pragma once

// The geoboard's board: the peg step from the screen and the settings, the
// board's place, the pegs, the model placed from its figure, the colours
// derived from the twenty slots, and the two drawings on the pixel-exact
// board. DibujaTablero draws the live board and is also the pointer's hit
// test: it reads the pixel under a probe point back after each side and
// vertex it draws. DibujaGeoplano draws the preview of a figure, filled
// where a fill start stays inside its outline. All lengths in twips but
// line widths, in pixels.

#include "FigurasGeoboard.h"
#include "PrefeGeoboard.h"

#include <QColor>
#include <QPoint>
#include <QPointF>

#include <cstdint>
#include <optional>
#include <vector>

namespace zev {
class TableroPixel;
}

namespace zev::geoboard {

// The peg step: the board a = W x S / 100 wide and b = CLng(H x a) \ W
// high, the step the smaller of CLng(a) \ (C + 1) and CLng(b) \ (R + 1).
// In 64 bits, so that a very large screen lays its board out. 0 when the
// screen or the settings give no board.
int64_t CalculaPaso(double anchoForm, double altoForm, int tamano, int columnas, int filas);

// The step of play where the command panel stands at the form's edge: the
// board centred, the panel may cover its margin but no peg, so on a screen
// narrower than the design's the step is made as much smaller as that
// needs (never larger than the step given).
int64_t PasoJuntoAlPanel(int64_t paso, double anchoForm, double anchoPanel, int columnas);

struct LugarTablero {
  int64_t izquierda = 0, arriba = 0, ancho = 0, alto = 0;
};
// (C + 1) and (R + 1) steps, centred in the field (integer halving).
LugarTablero ColocaTablero(double anchoCampo, double altoCampo, int64_t paso, int columnas, int filas);

// The peg table: (step x column, step x row) for rows 1..R and columns
// 1..C; (0, 0) elsewhere.
QPoint Puntos(int64_t paso, int columnas, int filas, int columna, int fila);

// The model's vertices on the board: figure column c on board column
// c + C \ 2 + 1, figure row r on board row r + R \ 2 + 1.
std::vector<QPoint> ColocaModelo(const Figura& figura, int64_t paso, int columnas, int filas);

// The colours of the board: background, buttons, pegs, model sides; the
// model's vertices and fill with their red moved by one (down from 255, up
// otherwise), so that no pixel of a vertex or of the fill reads as a side.
struct ColoresTablero {
  QColor fondo, botones, puntos, lados, vertices, relleno;
};
ColoresTablero DerivaColores(const ColoresGeoplano& colores);

struct Poligono {
  std::vector<QPoint> vertices;
  QColor linea;
  QColor vertice;
};

struct Trazo {
  int columnas = 16;
  int filas = 14;
  int64_t paso = 0;
  int radio = 100;  // the discs of pegs and vertices, twips
  int grosor = 3;   // the lines, pixels
};

// Where the model's fill may start, in the order tried: the middles of the
// diagonals from vertex i to vertex i + 2 (i = 1 .. n - 1), then the
// centres of three vertices in a row (a triangle's diagonals are its
// sides, whose middles lie on the outline and fill nothing).
std::vector<QPoint> CandidatosRelleno(const std::vector<QPoint>& vertices);
// The first diagonal middle inside the model, or the last one tried when
// none is.
QPoint InicioRelleno(const std::vector<QPoint>& vertices);

// The live board in its order: background; the model's outline, the fill,
// the pegs, the model's vertices; every band but the selected one; the
// selected band last. With a probe point, the index of the last side or
// vertex drawn over it (side j ends at vertex j) of the model, and of the
// selected band (its sides and vertices counted alike); 0 when nothing
// covers it.
int DibujaTablero(TableroPixel& tablero, const Trazo& t, const ColoresTablero& c, const Poligono& modelo,
                  const std::vector<Poligono>& gomas, int seleccionada, std::optional<QPointF> sonda);

// The preview of a figure on a field of its own: as many pegs as the step
// fits, the figure at the middle peg; the fill in slot 4's colour from the
// first diagonal middle whose fill leaves the pixel (1, 1) as it was. When
// every start leaks, the outline and pegs without the fill. True when
// filled.
bool DibujaGeoplano(TableroPixel& campo, const Trazo& t, const ColoresGeoplano& colores, const Figura& figura);

}  // namespace zev::geoboard
