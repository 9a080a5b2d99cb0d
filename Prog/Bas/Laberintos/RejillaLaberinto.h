#pragma once

// The grid's size rules the data panel keeps: rows and columns are always
// odd, and the number of exits is capped by what the grid has room for.

namespace zev::laberinto {

// (v \ 2) x 2 + 1: an even value goes up by one, an odd one stays.
int HazImpar(int v);

// The most exits a grid of these rows and columns takes: 2 when rows < 7,
// or rows = 7 and columns >= 30; else 3 when rows <= 10, or rows = 11 and
// columns >= 32; else 4.
int MaximoSalidas(int filas, int columnas);

// A number of exits above the grid's maximum is lowered to it.
int LimitaSalidas(int salidas, int filas, int columnas);

}  // namespace zev::laberinto
