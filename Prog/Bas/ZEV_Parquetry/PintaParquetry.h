#pragma once

// The parquetry's pieces drawn on a pixel board: an outline through the
// corners, then a flood fill from the piece's centre bounded by the
// outline's colour, no smoothing, so each piece's pixels keep its exact
// colour and a piece is picked by the colour under the pointer. The model
// in its colours or as a silhouette, the work field, the construction as
// corners only, and the frames of the transformation animation.

#include "ConstruccionParquetry.h"
#include "ModeloParquetry.h"

#include <QColor>

#include <vector>

namespace zev {
class TableroPixel;
}

namespace zev::parquetry {

struct ColoresDibujo {
  QColor fondo, silueta, perfil;
};

// One piece: outline through the corners in `linea` at a pen width, then
// filled from the seed (an offset from the picture's middle) bounded by
// `linea`.
void PintaPieza(TableroPixel& t, const std::vector<Punto>& vertices, int numeroVertices, double semillaX,
                double semillaY, const QColor& linea, const QColor& relleno, int ancho);

// Every model piece at its current centre and rotation on a picture of
// middle (cx, cy), scaled by (sx, sy) about the middle: in its colour with
// the outline at width 2, or, with `silueta`, all in the silhouette colour
// at width 1 so the pieces merge. The corners drawn are kept.
void PintaPiezasModelo(TableroPixel& t, Modelo& m, const MedidasPiezas& medidas, const ColoresDibujo& c,
                       bool silueta, int cx, int cy, double sx = 1, double sy = 1);
// The picture cleared, every piece put back at its stored centre and
// rotation, and drawn.
void PintaModelo(TableroPixel& t, Modelo& m, const MedidasPiezas& medidas, const ColoresDibujo& c, bool silueta);
// The work field cleared and every construction piece drawn in its colour.
void PintaCampo(TableroPixel& t, Construccion& k, const ColoresDibujo& c);
// The same from the corners only, filled with the silhouette colour while a
// silhouette answer is judged.
void PintaConstruccion(TableroPixel& t, Construccion& k, const ColoresDibujo& c, bool siluetaJuzgada);

// A frame of the turn animation: each piece's corners as first drawn
// (`iniciales`) turned by `angulo` about the middle, filled from its
// current centre turned the same way, which becomes its expected centre.
void PintaFotogramaGiro(TableroPixel& t, Modelo& m, const std::vector<std::vector<Punto>>& iniciales, double angulo,
                        const ColoresDibujo& c, bool silueta, int cx, int cy);

}  // namespace zev::parquetry
