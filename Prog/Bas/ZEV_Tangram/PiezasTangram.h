#pragma once

// The seven tangram pieces as numbers: their sizes for a piece size, their
// vertices in each of the eight orientations, turning and mirroring, their
// colours one unit apart and their start layout. Pieces are numbered 1..7
// (1 square, 2 parallelogram, 3 and 4 large, 5 medium, 6 and 7 small
// triangles); index 0 of the arrays is unused. Coordinates are whole twips.

#include <QColor>
#include <QPoint>

#include <array>
#include <functional>
#include <vector>

namespace zev::tangram {

inline constexpr int kPiezas = 7;

// Rounding to the nearest whole number, halves to even.
int Redondea(double v);

struct MedidasPiezas {
  double E = 0;  // 15 x piece size %
  int L = 0;     // a small triangle's hypotenuse, the square's diagonal
  int D = 0;     // a large triangle's leg
  int S = 0;     // the square's side
  int radioCentro = 0;
  std::array<int, kPiezas + 1> radioZona{};
  double paso = 0;  // the solution check's scan step, L / 7
};
// From the piece size %, the circle size (twips at 100 %) and the central
// zone size %.
MedidasPiezas CalculaMedidasPiezas(double tamano, double circulo, double zona);

int VerticesDe(int pieza);
// The vertices of a piece with its centre at c in orientation 1..8.
std::vector<QPoint> CalculaVertices(int pieza, int codigo, QPoint c, const MedidasPiezas& m);

// A turn of 45 degrees: +1 counter-clockwise on the screen, -1 clockwise.
int GiraCodigo(int codigo, int paso);
// Mirrored top to bottom and left to right; the square keeps its code.
int EspejoVertical(int pieza, int codigo);
int EspejoHorizontal(int pieza, int codigo);

// The colour of each piece, one unit from the pieces colour in one or more
// channels (down where the channel is 255).
std::array<QColor, kPiezas + 1> ColoresPiezas(const QColor& piezas);

struct PiezaTangram {
  QPoint centro;
  int codigo = 1;
  QColor color;
  bool colocada = false;
  QPoint centroInicio;
  int codigoInicio = 1;
  std::vector<QPoint> vertices;
};
using Piezas = std::array<PiezaTangram, kPiezas + 1>;

// The start layout on a board of W x H: seven spots on the right and the
// bottom, centres exchanged seven times between two different pieces, a
// random orientation each; stored as the start places, placed flags
// cleared. `azar(n)` draws uniformly from 1..n.
void ColocaInicio(Piezas& piezas, double W, double H, const std::function<int(int)>& azar);

}  // namespace zev::tangram
