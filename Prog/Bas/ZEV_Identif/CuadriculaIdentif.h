#pragma once

// The identification exercise's field: the screen divisions a run visits
// (2x2 or 3x3, numbered as the 3x3 grid, row by row from the top left),
// the invisible cells the field is cut into, and the plan of the target's
// cells, so that every active division is visited in rounds and no
// division comes twice in a row.

#include <array>
#include <vector>

namespace zev {
class Azar;
}

namespace zev::identif {

inline constexpr int kDivisiones = 9;
// Flags 1..9: the divisions of the 3x3 grid; 10..13: divisions 1, 3, 7, 9
// of the 2x2 grid. Entry 0 is not used.
using Mascara = std::array<bool, 14>;

struct Divisiones {
  int lado = 3;                     // g: 2 or 3
  std::array<int, 10> mapa{};       // division position 1..g x g -> its number
  std::array<bool, 10> activa{};    // by division number 1..9
  int puntos = 0;                   // targets planned in each active division
  int planeados = 0;                // T
  int NumeroActivas() const;
};

// From the grid option (0 = 2x2, 1 = 3x3), the mask and the points per
// division.
Divisiones MarcaDivisiones(int opcionCuadricula, const Mascara& mascara, int puntos);

// The rows of the field a whole multiple of the grid's side (2 or 3), the
// nearest one, halves to the even; a typed value (`conSuelo`) below the
// side becomes 6 - side.
double AjustaFilas(double valor, int lado, bool conSuelo);
// Column and row of division d inside its grid.
int ColumnaDivision(int d, int lado);
int FilaDivision(int d, int lado);

struct Cuadricula {
  int lado = 3;
  int filas = 0;
  int columnas = 0;
  int filasDivision = 0;
  int columnasDivision = 0;
  double anchoCeldaTw = 0;
  double altoCeldaTw = 0;
  int Celdas() const { return filas * columnas; }
};

// The cells of a field W x H twips with `divisionesVerticales` rows asked
// for (the data field's value), whole rounds of the grid's side.
Cuadricula CalculaCuadricula(double anchoTw, double altoTw, int lado, double divisionesVerticales);

struct Celda {
  int columna = 0;
  int fila = 0;
  bool operator==(const Celda&) const = default;
};

// The division a cell lies in (0 when the cell is outside the grid).
int DivisionDeCelda(const Celda& c, const Cuadricula& q, const Divisiones& d);
// The cell at a point of the field, in twips.
Celda CeldaEnPunto(double xTw, double yTw, const Cuadricula& q);

struct Objetivo {
  Celda celda;
  int division = 0;
};

// The plan of targets 1..T (entry 0 is target 1). One active division: a
// random cell of it each time, never the cell of the previous target (the
// first never the division's first cell), unless the division has a
// single cell. Two or more: rounds over every active division, shuffled,
// a round never starting where the last ended.
std::vector<Objetivo> PlanObjetivos(const Divisiones& d, const Cuadricula& q, Azar& azar);

}  // namespace zev::identif
