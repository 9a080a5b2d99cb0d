#pragma once

// The tangram drawn on the pixel board: the model (its outline in the
// border colour, filled with the model colour from the seven solution
// centres), the pieces (each outlined and filled in its own colour, or in
// the plain look of a finished figure) and the scan that finds any model
// colour left uncovered.

#include "FiguraTangram.h"
#include "PiezasTangram.h"

#include <QColor>

namespace zev {
class TableroPixel;
}

namespace zev::tangram {

struct ColoresTablero {
  QColor fondo, piezas, punto, modelo, borde;
};

// How a piece is drawn: in its colour or the plain look, with the centre
// dot ("Centro") or the grab zone's circle (preview in "Esquinas").
struct EstiloPieza {
  bool coloreada = true;
  bool centro = false;
  bool muestra = false;
};

void DibujaModelo(TableroPixel& t, const FiguraTangram& f, const ColoresTablero& c);
// Computes the piece's vertices from its centre and orientation and draws it.
void DibujaPieza(TableroPixel& t, int k, PiezaTangram& p, const MedidasPiezas& m, const ColoresTablero& c,
                 EstiloPieza estilo);
// The board cleared, the model when one is loaded, the seven pieces over it
// in piece order.
void RedibujaTablero(TableroPixel& t, const FiguraTangram& f, Piezas& piezas, const MedidasPiezas& m,
                     const ColoresTablero& c, EstiloPieza estilo);
// Whether any scan point of the model's box still shows the model colour.
bool QuedaModelo(const TableroPixel& t, const FiguraTangram& f, double paso, const QColor& modelo);

}  // namespace zev::tangram
