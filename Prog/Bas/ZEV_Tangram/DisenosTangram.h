#pragma once

// The tangram's own pictures, drawn in code: the two states of its centre,
// board-game and lines toggles, and the toolbar icons of the figure
// chooser, the figure-times panel and the report.

#include <QPixmap>

namespace zev::tangram {

// The centre mode: 0 a piece turning about a corner, 1 about its centre.
QPixmap ImagenCentro(int valor);
// The board-game mode: 0 a screen, 1 a board with a piece on it.
QPixmap ImagenMesa(int valor);
// The solution lines: 0 a plain silhouette, 1 the silhouette with its
// pieces' edges drawn.
QPixmap ImagenLineas(int valor);

// The toolbar: the chooser (a grid of small silhouettes), the figure-times
// panel (columns of cells), the report (a page of lines).
QPixmap ImagenFiguras();
QPixmap ImagenEsquema();
QPixmap ImagenInforme();
// The report board's buttons: its print (a printer with a page coming out)
// and its page step (two pages, the front one turning over).
QPixmap ImagenImprimeInforme();
QPixmap ImagenPagina();

// The exit of the figure chooser and of the figure-times panel: a door
// with an arrow leaving through it; the chooser's group steps: a plus and
// a minus sign.
QPixmap ImagenSalida();
QPixmap ImagenMas();
QPixmap ImagenMenos();

// The command column's picture buttons: a piece with a turning arrow
// (clockwise or counter-clockwise) and a piece with its mirror image
// across a line (top to bottom or left to right).
QPixmap ImagenGiro(bool derecha);
QPixmap ImagenEspejo(bool vertical);
// The board's pointer: a small hand-drawn arrow with a dark rim, its hot
// spot at the tip (0, 0).
QPixmap ImagenPuntero();

}  // namespace zev::tangram
