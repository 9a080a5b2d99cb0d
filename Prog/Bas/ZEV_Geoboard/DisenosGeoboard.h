#pragma once

// The geoboard's own toggle pictures, drawn in code: the side of the
// command panel beside a peg board, and the help button shown in play or
// not.

#include <QPixmap>

namespace zev::geoboard {

// The side: 0 the panel on the left of the board, 1 on the right.
QPixmap ImagenLado(int valor);
// The help: 0 a board with the help sign crossed out, 1 with it.
QPixmap ImagenAyuda(int valor);
// The report's toolbar button: a page of lines.
QPixmap ImagenInforme();

}  // namespace zev::geoboard
