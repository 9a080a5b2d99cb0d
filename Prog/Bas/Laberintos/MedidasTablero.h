#pragma once

// The measures a board is drawn with, from the settings' grid and the
// board picture's size: the maze's line width and the path's road width by
// the grid's size, the cell side and the grid's corner, the exit boxes'
// scale and fonts by the columns, and which exit each box carries.

#include "GeneradorLaberinto.h"

#include <QString>

namespace zev::laberinto {

// 10; 8 past 14 columns or 10 rows; 6 past 25 or 18; 4 past 30 or 25 (a
// 15 x 19 maze gets 6).
int AnchoLineaLaberinto(int columnas, int filas);
// 14; 12 past 20 columns or 14 rows; 10 past 25 or 16; 8 past 30 or 18;
// then CLng(width x percentage) \ 100.
int AnchoCamino(int columnas, int filas, double porcentaje);

struct GeometriaTablero {
  double lado = 0;  // L, twips
  double x0 = 0;    // the grid's left and top, twips
  double y0 = 0;
};
// The maze: L the smaller of 0.7 W / C and 0.8 H / R, as a single.
GeometriaTablero GeometriaLaberinto(int anchoTw, int altoTw, int columnas, int filas);
// The path: L a whole number of twips, the smaller of CLng(0.8 H / R) and
// CLng(0.7 W / C).
GeometriaTablero GeometriaCamino(int anchoTw, int altoTw, int columnas, int filas);

struct CajasSalida {
  double escala = 1;
  int letraNumero = 48;
  int letraVeredicto = 26;
};
CajasSalida CajasDe(TipoTablero tipo, int columnas);

// Box i (1..4) carries exit S + 1 - i: the top exit is box S. Its caption
// " n ".
int SalidaDeCaja(int caja, int salidas);
QString CaptionCaja(int caja, int salidas);

}  // namespace zev::laberinto
