/*
 * Supplies the lookup tables that link exits to rows and a path cell's open sides to a shape code.
 */
#include "TablasLaberinto.h"

#include <cmath>

namespace zev::laberinto {

// The leading 0 lets exit n sit at index n: 19 rows with 4 exits give {0, 1, 7, 13, 19}.
std::vector<int> FilasSalida(int filas, int salidas) {
  const int R = filas;
  switch (salidas) {
    case 1: return {0, R};
    case 2: return {0, 1, R};
    case 3: return {0, 1, R / 2 + 1, R};
    default: return {0, 1, R / 3 + 1, (2 * R) / 3 + 1, R};
  }
}

// Splits the rows into equal bands: with 19 rows and 4 exits a band is 4.75, so row 13 gives
// floor(12 / 4.75) + 1 = 3.
int NumeroSalida(int y, int filas, int salidas) {
  const float franja = static_cast<float>(filas) / static_cast<float>(salidas);
  return static_cast<int>(std::floor(static_cast<float>(y - 1) / franja)) + 1;
}

int CodigoCamino(const CeldaLaberinto& c) {
  const bool i = c.Abierta(kIzquierda), b = c.Abierta(kAbajo), d = c.Abierta(kDerecha), a = c.Abierta(kArriba);
  // The first row of the table the cell's sides match, in the table's order.
  const struct {
    bool i, b, d, a;
    int codigo;
  } filas[] = {{1, 1, 1, 1, 7}, {1, 1, 1, 0, 11}, {1, 1, 0, 1, 8}, {1, 0, 1, 1, 10}, {0, 1, 1, 1, 9},
               {1, 0, 1, 0, 1}, {0, 1, 0, 1, 2},  {1, 1, 0, 0, 3}, {1, 0, 0, 1, 4},  {0, 0, 1, 1, 5},
               {0, 1, 1, 0, 6}, {1, 0, 0, 0, 12}, {0, 1, 0, 0, 13}, {0, 0, 1, 0, 14}, {0, 0, 0, 1, 15}};
  for (const auto& f : filas)
    if (f.i == i && f.b == b && f.d == d && f.a == a) return f.codigo;
  // The table holds every combination with an open side, so 0 means a cell closed all round.
  return 0;
}

// Row and column 0 are padding for indexes 1 to 4; within those, 0 marks the pairs 1-3 and 2-4,
// either way round.
TablaFormas CargaTablasCamino() {
  TablaFormas t{};
  t[1] = {0, 1, 6, 0, 5};
  t[2] = {0, 4, 2, 5, 0};
  t[3] = {0, 0, 3, 1, 4};
  t[4] = {0, 3, 0, 6, 2};
  return t;
}

}  // namespace zev::laberinto
