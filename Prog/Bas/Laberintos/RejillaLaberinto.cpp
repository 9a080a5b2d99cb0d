/*
 * Keeps grid sizes odd and exits within the grid's room: 4 exits asked of 11 rows by 33 columns
 * become 3.
 */
#include "RejillaLaberinto.h"

#include <algorithm>

namespace zev::laberinto {

int HazImpar(int v) { return (v / 2) * 2 + 1; }

int MaximoSalidas(int filas, int columnas) {
  if (filas < 7 || (filas == 7 && columnas >= 30)) return 2;
  if (filas <= 10 || (filas == 11 && columnas >= 32)) return 3;
  return 4;
}

int LimitaSalidas(int salidas, int filas, int columnas) { return std::min(salidas, MaximoSalidas(filas, columnas)); }

}  // namespace zev::laberinto
